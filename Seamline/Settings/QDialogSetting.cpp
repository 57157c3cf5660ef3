#include "QDialogSetting.h"

#include <QKeyEvent>
#include <QTreeWidget>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "QDialogBaseParam.h"
#include "RecordWeldPart.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SettingsPageRegistry.h"
#include "SettingsPageTable.h"
#include "SettingsPageLooks.h"
#include "ui_QDialogSetting.h"

namespace {

using namespace settings_pages;

constexpr int kPageRole = Qt::UserRole;


bool HasRegisteredPage(const SettingsTreeNode& node) {
  if (node.page) return SettingsPageRegistry::Instance().Has(SettingsPageRegistry::PageId(node.page));
  for (const SettingsTreeNode& child : node.children)
    if (HasRegisteredPage(child)) return true;
  return false;
}

}  // namespace

QDialogSetting::QDialogSetting(QWidget* parent, int idd) : QDialogBase(parent, 1601), ui(new Ui::QDialogSetting) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  ui->label->setStyleSheet(QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"));
  ui->treeWidget->setStyleSheet(QStringLiteral(
      "QTreeWidget:focus{border: 2px solid #00FFFF;}QTreeWidget::branch:has-children {image: "
      "url(:/images/res/close.ico)}QTreeWidget::branch:open {image: url(:/images/res/open.ico);}"));
  QFont header = ui->treeWidget->headerItem()->font(0);
  header.setPointSize(10);
  header.setBold(true);
  ui->treeWidget->headerItem()->setText(0, QStringLiteral("Параметры:"));
  ui->treeWidget->headerItem()->setFont(0, header);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogSetting::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogSetting::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogSetting::OnOpenHelpSetting);
  connect(ui->prevButton, &QPushButton::clicked, this, &QDialogSetting::OnBack);
  connect(ui->treeWidget, &QTreeWidget::itemSelectionChanged, this, &QDialogSetting::OnSelectItem);
  connect(this, &QDialogSetting::signalRunDialog, this, &QDialogSetting::OnRunDialog);
  connect(this, &QDialogSetting::signalVisibleOK, this, &QDialogSetting::OnVisibleOK);

  SetupDialog(true, false, QPoint(), QSize());
  ParamLibCommand& record = Record();
  const std::wstring templateStandard = FieldString(record.wsStrStHablon);
  if (!templateStandard.empty()) wsStandart_ = templateStandard;
  bAppBoard_ = (record.lParCom3 & kAppBoardBit) != 0;
  xIDD = ui->frame->frameGeometry().x();
  yIDD = ui->frame->frameGeometry().y();
  ui->prevButton->hide();

  if (g_CSeamline->GetFirstStart() == 1) {
    ui->treeWidget->hide();
    g_CSeamline->SetFirstStart(2);
    record.iFSParam = 1;  // slFSProfile
    record.bSettingStandart = true;
    iIndexFS_ = settings_pages::kFirstStep;
    MasterSetting();
    return;
  }
  ui->textEdit->hide();
  CreateTreeWidget(idd);
}

QDialogSetting::~QDialogSetting() {
  delete lpQDialogParam_;
  lpQDialogParam_ = nullptr;
  delete ui;
}

// ---------------------------------------------------------------- the wizard request

void QDialogSetting::GetParamHablon(std::wstring& wsStH, std::wstring& wsCommH, int& iTypeH) const {
  if (iTypeHablon_ < 0 || wsStandart_.empty() || wsComm_.empty()) {
    wsStH.clear();
    return;
  }
  wsStH = wsStandart_;
  wsCommH = wsComm_;
  iTypeH = iTypeHablon_;
}

void QDialogSetting::SetParamHablon(const std::wstring& wsStH, const std::wstring& wsCommH, int iTypeH) {
  wsStandart_ = wsStH;
  wsComm_ = wsCommH;
  iTypeHablon_ = iTypeH;
}

// ---------------------------------------------------------------- the tree

void QDialogSetting::CreateTreeWidget(int idd) {
  QTreeWidgetItem* selected = nullptr;
  for (const SettingsTreeNode& group : settings_pages::Tree()) AddTreeNode(group, nullptr, idd, selected);
  SelectAndExpandedItem(selected);
}

// Groups without a registered page below them are left out, as are pages not registered.
QTreeWidgetItem* QDialogSetting::AddTreeNode(const SettingsTreeNode& node, QTreeWidgetItem* rootItem, int idd,
                                             QTreeWidgetItem*& selected) {
  if (!HasRegisteredPage(node)) return nullptr;
  const int pageId = node.page ? SettingsPageRegistry::PageId(node.page) : 0;
  QTreeWidgetItem* item = AddItemTreeWidget(node.textId, pageId, rootItem, node.tip);
  if (pageId && pageId == idd) selected = item;
  for (const SettingsTreeNode& child : node.children) AddTreeNode(child, item, idd, selected);
  return item;
}

QTreeWidgetItem* QDialogSetting::AddItemTreeWidget(int iIdStr, int idd, QTreeWidgetItem* rootItem, bool bSetTips) {
  auto* item = new QTreeWidgetItem;
  const QString text = QLoadStr(iIdStr);
  item->setText(0, text);
  item->setData(0, kPageRole, idd);
  if (bSetTips) item->setToolTip(0, text);
  if (idd >= 1) {
    if (rootItem) rootItem->addChild(item);
    return item;
  }
  QFont font = item->font(0);
  font.setPointSize(font.pointSize() + 1);
  item->setFont(0, font);
  if (rootItem) {
    rootItem->addChild(item);
  } else {
    ui->treeWidget->addTopLevelItem(item);
  }
  return item;
}

void QDialogSetting::SelectAndExpandedItem(QTreeWidgetItem* item) {
  if (!item) return;
  if (QTreeWidgetItem* parent = item->parent()) {
    parent->setExpanded(true);
    if (QTreeWidgetItem* grandparent = parent->parent()) grandparent->setExpanded(true);
  }
  item->setSelected(true);
}

bool QDialogSetting::SelectItemTreeWidget(int idd) {
  const QList<QTreeWidgetItem*> items =
      ui->treeWidget->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive, 0);
  for (QTreeWidgetItem* item : items) {
    if (item->data(0, kPageRole).toInt() != idd) continue;
    if (QTreeWidgetItem* current = ui->treeWidget->currentItem()) current->setSelected(false);
    ui->treeWidget->clearSelection();
    ui->treeWidget->setCurrentItem(item);
    SelectAndExpandedItem(item);
    return true;
  }
  return !items.isEmpty();
}

void QDialogSetting::OnSelectItem() {
  const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
  if (selected.size() != 1) return;
  CreateDialogParam(selected.front()->data(0, kPageRole).toInt());
}

// ---------------------------------------------------------------- pages

bool QDialogSetting::DeleteDialogParam(bool bGetParam) {
  if (!lpQDialogParam_) return true;
  bErrorPar_ = false;
  if (bGetParam && !lpQDialogParam_->GetParamDialog()) {
    bErrorPar_ = true;
    return false;
  }
  delete lpQDialogParam_;
  lpQDialogParam_ = nullptr;
  return true;
}

// The re-selection of the page's item is the dialog's own: it is absorbed (bErrorPar_) and does
// not validate the page again; the next choice of the user does.
void QDialogSetting::KeepShownPage() {
  if (IDD_ >= 1) {
    const QSignalBlocker blocker(ui->treeWidget);
    SelectItemTreeWidget(IDD_);
  }
  bErrorPar_ = false;
  if (lpQDialogParam_) {
    lpQDialogParam_->activateWindow();
    lpQDialogParam_->setFocus();
  }
}

void QDialogSetting::CreateDialogParam(int idd) {
  if (lpQDialogParam_ && !DeleteDialogParam(true)) {
    KeepShownPage();
    return;
  }
  IDD_ = idd;
  lpQDialogParam_ = SettingsPageRegistry::Instance().Create(idd, this);
  if (!lpQDialogParam_) {
    ui->label->clear();
    return;
  }
  if (Record().iFSParam != 0) lpQDialogParam_->EnableFSSetting();
  lpQDialogParam_->move(xIDD, yIDD);
  lpQDialogParam_->show();
  ui->label->setText(QLoadStr(settings_pages::TitleId(idd)));
}

void QDialogSetting::OnRunDialog(int idd) {
  if (lpQDialogParam_ && !DeleteDialogParam(true)) {
    KeepShownPage();
    return;
  }
  ui->label->clear();
  if (SelectItemTreeWidget(idd) && !lpQDialogParam_ && Record().iFSParam == 0) CreateDialogParam(idd);
}

// ---------------------------------------------------------------- OK, Cancel, keys, help

void QDialogSetting::accept() {
  if (lpQDialogParam_ && !DeleteDialogParam(true)) {
    KeepShownPage();
    return;
  }
  ParamLibCommand& record = Record();
  const FirstStartState setup{record.iFSParam, record.bSettingStandart, record.bIsSaveDataWeld};
  const bool saveProfile = record.iFSParam < 0;
  if (saveProfile) record.iFSParam = -record.iFSParam;
  if (record.iFSParam != 0 && iIndexFS_ != settings_pages::kLastStep) {
    ++iIndexFS_;
    MasterSetting();
    return;
  }
  g_CSeamline->SetFirstStart(2);
  if (iIndexFS_ == settings_pages::kLastStep && saveProfile) SaveProfile();
  ResetParamMasterSetting();
  wcscpy_sSL(record.wsStrStHablon, sizeof record.wsStrStHablon / sizeof(wchar_t), wsStandart_.c_str());
  if (!SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 2, L"Seamline.cfg",
                                      ConfigWriteFailure::CallerSays)) {
    // The next command would read the old file again: the dialog stays so that nothing is lost.
    LibMessage(30857, vtapi::vtMessageWarning, true);
    if (setup.iFSParam != 0) KeepFirstStartAfterFailedWrite(setup);
    return;
  }
  const bool appBoard = (record.lParCom3 & kAppBoardBit) != 0;
  if (appBoard != bAppBoard_) UpdateAppBoard(appBoard);
  QDialogBase::accept();
}

void QDialogSetting::reject() {
  DeleteDialogParam(false);
  ParamLibCommand& record = Record();
  if (record.iFSParam != 0) g_CSeamline->SetFirstStart(-1);
  LoadParamCommLibFileConfig(&record);
  ResetParamMasterSetting();
  QDialogBase::reject();
}

void QDialogSetting::ResetParamMasterSetting() {
  ParamLibCommand& record = Record();
  record.iFSParam = 0;
  record.bSettingStandart = false;
  record.bIsSaveDataWeld = false;
}

void QDialogSetting::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OnOpenHelpSetting();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    reject();
    event->accept();
  }
}

void QDialogSetting::OnOpenHelpSetting() { OpenHelpDialog(lpQDialogParam_ ? lpQDialogParam_->GetHelpID() : 0); }

void QDialogSetting::OnVisibleOK() { ui->okButton->show(); }
