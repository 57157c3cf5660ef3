#include "QDialogParam8.h"

#include <QButtonGroup>

#include "PropertyCompositionIds.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam8.h"

namespace {

using Page8Box = settings_pages::BoxBit<Ui::QDialogParam8>;
using Page8Form = Ui::QDialogParam8;

constexpr Page8Box kPage8Boxes[] = {
    {&Page8Form::checkBox_1, &ParamLibCommand::lParCom2, 0x00800000},
    {&Page8Form::checkBox_2, &ParamLibCommand::lParCom, 0x02000000},
    {&Page8Form::checkBox_3, &ParamLibCommand::lParCom2, 0x4},
    {&Page8Form::checkBox_4, &ParamLibCommand::lParCom2, 0x00200000},
    {&Page8Form::checkBox_5, &ParamLibCommand::lParCom2, 0x00080000},
    {&Page8Form::checkBox_6, &ParamLibCommand::lParCom2, 0x00400000},
};
constexpr int kPage8Kinds = 4;
constexpr int kPage8NonStandardComment = 31629;  // rows 2 and 3 of the non-standard kind

// The kind a stored number shows: anything but 1-3 is the standard kind.
int Page8KindShown(int32_t stored) { return stored >= 1 && stored < kPage8Kinds ? stored : 0; }

}  // namespace

QDialogParam8::QDialogParam8(QWidget* parent)
    : PropertyCompositionPage(parent, SettingsPageRegistry::PageId(8)), kinds_(new QButtonGroup(this)),
      ui(new Ui::QDialogParam8) {
  ui->setupUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam8::~QDialogParam8() { delete ui; }

void QDialogParam8::InitParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  int id = 0;
  for (QRadioButton* button : {ui->radioButton_1, ui->radioButton_2, ui->radioButton_3, ui->radioButton_4})
    kinds_->addButton(button, id++);
  AddKind(property_composition::kStandard, record.uIdSvObSt);
  AddKind(property_composition::kNonStandard, record.uIdSvObNoSt,
          {{1, kPage8NonStandardComment}, {2, kPage8NonStandardComment}});
  AddKind(property_composition::kIdentical, record.uIdSvObOdin);
  AddKind(property_composition::kIso, record.uIdSvObISO);
  SetListWidgets(ui->listWidget, ui->label_2);
  SetTextToolTips(ui->listWidget, 30115, 30114, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"), false);
  settings_pages::StyleBoxes(ui, kPage8Boxes);
  ui->pushButton_3->setEnabled(g_CSeamline && g_CSeamline->GetDoc());
  connect(kinds_, &QButtonGroup::idClicked, this, &QDialogParam8::OnSetTypeObozn);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &PropertyCompositionPage::OnCheckedAll);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &PropertyCompositionPage::OnUnCheckedAll);
  connect(ui->pushButton_3, &QPushButton::clicked, this, &QDialogParam8::OnLoadPropDoc);
}

void QDialogParam8::SetParamDialog() {
  const int kind = Page8KindShown(settings_pages::Record().iSs);
  kinds_->button(kind)->setChecked(true);
  settings_pages::ShowBits(ui, kPage8Boxes);
  if (!LoadSsList(kind)) LibMessage(30113, vtapi::vtMessageWarning, true);
}

void QDialogParam8::OnSetTypeObozn(int kind) { SwitchKind(kind); }

void QDialogParam8::SetCheckList(vtapi::IPropertyMng& document, int kind) {
  kinds_->button(kind)->setChecked(true);
  SwitchKind(kind);
  TickByDocument(document);
}

void QDialogParam8::OnLoadPropDoc() {
  vtapi::IPropertyMngPtr document = ActiveDocumentProperties();
  if (!document) return;
  ui->checkBox_2->setChecked(IsPresent(*document, {143135688002ull, 148514943132ull}));
  ui->checkBox_3->setChecked(IsPresent(*document, {306355507006ull}));
  ui->checkBox_4->setChecked(
      IsPresent(*document, {144213856131ull, 144167396638ull, 277814925733ull, 157928306159ull, 182861702170ull}));
  ui->checkBox_5->setChecked(IsPresent(*document, {230272790312ull, 243653796732ull, 276797966549ull, 230552626348ull,
                                                   238870015879ull, 272121372448ull, 264682777618ull, 219155433741ull}));
  ui->checkBox_6->setChecked(IsPresent(*document, {324108467355ull, 285524358730ull, 281540224441ull}));
  for (int kind = kPage8Kinds - 1; kind >= 0; --kind) SetCheckList(*document, kind);
  LibMessage(31740, vtapi::vtMessageWarning, true);
}

bool QDialogParam8::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::StoreBits(ui, kPage8Boxes);
  WriteBack();
  if (Built()) record.iSs = ShownKind();  // without a list the kind stored stays
  return true;
}

SL_SETTINGS_PAGE(8, QDialogParam8)
