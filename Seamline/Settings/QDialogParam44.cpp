/*
 * Edits one property list per joint kind, with radio buttons choosing which list is on view. The
 * base class holds the kinds, switches between them and writes the ticks back; this page registers
 * the kinds and joins them to the record. Button ids, the order of the AddKind calls and the
 * number in iSs must agree, because one integer serves for all three.
 */
#include "QDialogParam44.h"

#include <QButtonGroup>

#include "PropertyCompositionIds.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam44.h"

namespace {

using Page44Form = Ui::QDialogParam44;
constexpr settings_pages::BoxBit<Page44Form> kPage44AllIn3D[] = {{&Page44Form::checkBox, &ParamLibCommand::lParCom4, 0x4}};
constexpr int kPage44Brackets = 3;  // the last kind the document's composition passes (riveted has no list)

// The kind a stored number shows: soldered unless 1-3 (riveted's button is hidden).
int Page44KindShown(int32_t stored) { return stored >= 1 && stored <= kPage44Brackets ? stored : 0; }

}  // namespace

QDialogParam44::QDialogParam44(QWidget* parent)
    : PropertyCompositionPage(parent, SettingsPageRegistry::PageId(44)), kinds_(new QButtonGroup(this)),
      ui(new Ui::QDialogParam44) {
  ui->setupUi(this);
  SetupDialog();
  ParamLibCommand& record = settings_pages::Record();
  // Ids run from 0 for radioButton_1 to 4 for radioButton_5, in the order of the AddKind calls
  // below.
  int id = 0;
  for (QRadioButton* button :
       {ui->radioButton_1, ui->radioButton_2, ui->radioButton_3, ui->radioButton_4, ui->radioButton_5})
    kinds_->addButton(button, id++);
  ui->radioButton_5->hide();
  AddKind(property_composition::kSoldering, record.uIdSvSoldering);
  AddKind(property_composition::kGlue, record.uIdSvGlue);
  // Sewn and bracket joints offer the same properties but keep their choices in separate record
  // arrays.
  AddKind(property_composition::kSewingAndBrackets, record.uIdSvSewing);
  AddKind(property_composition::kSewingAndBrackets, record.uIdSvBrackets);
  AddKind({}, record.uIdSvRiveting, std::size(record.uIdSvRiveting), {});
  SetListWidgets(ui->listWidget, ui->label_2);
  SetTextToolTips(ui->listWidget, 32107, 30114, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"), false);
  settings_pages::StyleBoxes(ui, kPage44AllIn3D);
  ui->pushButton_3->setEnabled(g_CSeamline && g_CSeamline->GetDoc());
  connect(kinds_, &QButtonGroup::idClicked, this, &QDialogParam44::OnSetTypeConnect);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &PropertyCompositionPage::OnCheckedAll);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &PropertyCompositionPage::OnUnCheckedAll);
  connect(ui->pushButton_3, &QPushButton::clicked, this, &QDialogParam44::OnLoadPropDoc);
  // A stored 2 selects the third button, while 4 or -1 selects the first, so the hidden button is
  // not chosen here.
  const int kind = Page44KindShown(record.iSs);
  kinds_->button(kind)->setChecked(true);
  settings_pages::ShowBits(ui, kPage44AllIn3D);
  // Checking a button from code does not emit idClicked, so the first list is loaded explicitly.
  if (!LoadSsList(kind)) LibMessage(30113, vtapi::vtMessageWarning, true);
}

QDialogParam44::~QDialogParam44() { delete ui; }

void QDialogParam44::OnSetTypeConnect(int kind) { SwitchKind(kind); }

// Selects the kind before ticking, since TickByDocument is not told which kind it works on.
// SwitchKind is called by hand because setChecked does not emit idClicked.
void QDialogParam44::SetCheckList(vtapi::IPropertyMng& document, int kind) {
  kinds_->button(kind)->setChecked(true);
  SwitchKind(kind);
  TickByDocument(document);
}

void QDialogParam44::OnLoadPropDoc() {
  vtapi::IPropertyMngPtr document = ActiveDocumentProperties();
  if (!document) return;
  // Runs 3, 2, 1, 0, so all four kinds with a list are visited and the page ends on soldered
  // joints.
  for (int kind = kPage44Brackets; kind >= 0; --kind) SetCheckList(*document, kind);
  LibMessage(31740, vtapi::vtMessageWarning, true);
}

bool QDialogParam44::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::StoreBits(ui, kPage44AllIn3D);
  WriteBack();
  if (Built()) record.iSs = ShownKind();  // without a list the kind stored stays
  return true;
}

SL_SETTINGS_PAGE(44, QDialogParam44)
