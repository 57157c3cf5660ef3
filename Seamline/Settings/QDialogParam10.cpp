#include "QDialogParam10.h"

#include "PropertyCompositionIds.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam10.h"

namespace {

using Page10Form = Ui::QDialogParam10;
constexpr settings_pages::BoxBit<Page10Form> kPage10Edges[] = {{&Page10Form::checkBox, &ParamLibCommand::lParCom, 0x4000}};

}  // namespace

QDialogParam10::QDialogParam10(QWidget* parent)
    : PropertyCompositionPage(parent, SettingsPageRegistry::PageId(10)), ui(new Ui::QDialogParam10) {
  ui->setupUi(this);
  SetupDialog();
  AddKind(property_composition::kConstruction, settings_pages::Record().uIdSvConstr);
  SetListWidgets(ui->listWidget, ui->label_2);
  SetTextToolTips(ui->listWidget, 30476, 30114, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"), false);
  settings_pages::StyleBoxes(ui, kPage10Edges);
  ui->pushButton_3->setEnabled(g_CSeamline && g_CSeamline->GetDoc());
  connect(ui->pushButton_1, &QPushButton::clicked, this, &PropertyCompositionPage::OnCheckedAll);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &PropertyCompositionPage::OnUnCheckedAll);
  connect(ui->pushButton_3, &QPushButton::clicked, this, &QDialogParam10::OnLoadPropDoc);
  if (!LoadSsList(0)) LibMessage(30113, vtapi::vtMessageWarning, true);
  settings_pages::ShowBits(ui, kPage10Edges);
}

QDialogParam10::~QDialogParam10() { delete ui; }

void QDialogParam10::OnLoadPropDoc() {
  vtapi::IPropertyMngPtr document = ActiveDocumentProperties();
  if (!document) return;
  TickByDocument(*document);
  LibMessage(31741, vtapi::vtMessageWarning, true);
}

// Without a list (no property library) the stored composition stays as it is.
bool QDialogParam10::GetParamDialog() {
  WriteBack();
  settings_pages::StoreBits(ui, kPage10Edges);
  return true;
}

SL_SETTINGS_PAGE(10, QDialogParam10)
