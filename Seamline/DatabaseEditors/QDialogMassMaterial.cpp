/*
 * Shows masses by thickness for a standard, a joint type and a welding method, and either returns
 * the chosen mass or opens the mass table for editing. InitStandartTipSposob must follow the
 * constructor, as it stores the presets and fills the dialog. Each choice then reloads what
 * depends on it: the standard reloads the types, the type reloads the methods, and both end in
 * OnLoadMassa, which reads the mass rows. The rows in param_ and in the thickness list share their
 * index, and this link gives the mass label and the result.
 */
#include "QDialogMassMaterial.h"

#include <QListWidget>
#include <QPushButton>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DatabaseEditorFiles.h"
#include "HostTextFormat.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogMassMetr.h"
#include "QDialogQuestion.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "ui_QDialogMassMaterial.h"

namespace {

constexpr int kMassMaterialId = 1614;
constexpr int kNoThickness = 30136, kNoDatabase = 32253, kFolderNotWritable = 31280, kNoTypeOrMethod = 32247;
constexpr int kCreateAsk = 32254, kCreateAskTail = 32255, kCreateYes = 32256, kCreateYesNote = 32257;
constexpr int kCreateNo = 32258, kCreateNoNote = 32259, kNotCreated = 32260;
constexpr int kEditButton = 30916, kExitButton = 30914;
// The column layout for every mass table made here, whether in a new database file or added to an
// existing one.
const char* const kMassColumns = "( sPart REAL, mPmPart REAL )";
const QString kListFocus = QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}");

void Warn(int id) { LibMessage(id, vtapi::vtMessageWarning, false); }
void Warn(const std::wstring& text) { LibMessage(text, vtapi::vtMessageWarning, false); }

// The designation of a standards-list entry: the text before its first three spaces.
QString DesignationOf(QString entry) {
  CSeamline::GetStrStandart(entry);
  return entry;
}

// Accepts a decimal comma or point: "1,25" becomes 1.25. A text that is no number, the empty one
// included, gives 0.
double NumberOf(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : 0;
}

}  // namespace

QDialogMassMaterial::QDialogMassMaterial(QWidget* parent, CWeldSymbols* pCWeld, double& dMassa, bool bStandart)
    : QDialogBase(parent, kMassMaterialId), pCWeld_(pCWeld), bStandart_(bStandart), dMassa_(dMassa),
      ui(new Ui::QDialogMassMaterial) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  connect(ui->pb_exit, &QPushButton::clicked, this, &QDialogMassMaterial::reject);
  connect(ui->pb_edit, &QPushButton::clicked, this, &QDialogMassMaterial::accept);
  connect(ui->pb_help, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  // textActivated, idClicked, clicked and itemClicked report user actions only, so code that
  // changes these widgets must call the handlers itself. currentRowChanged of the thickness list
  // also fires when code moves the row.
  connect(ui->cb_gost, &QComboBox::textActivated, this, &QDialogMassMaterial::OnUpdateParamStandart);
  connect(ui->rbGroup, &QButtonGroup::idClicked, this, &QDialogMassMaterial::OnUpdateListTipSposob);
  connect(ui->cb_all, &QCheckBox::clicked, this, &QDialogMassMaterial::OnEnableSposob);
  connect(ui->lw_type, &QListWidget::itemClicked, this, &QDialogMassMaterial::OnLoadSposob);
  connect(ui->lw_sposob, &QListWidget::itemClicked, this, &QDialogMassMaterial::OnLoadMassa);
  connect(ui->lw_thickness, &QListWidget::currentRowChanged, this, &QDialogMassMaterial::OnSelectThickness);
}

QDialogMassMaterial::~QDialogMassMaterial() { delete ui; }

// A null argument leaves its preset unchanged. The presets must be stored before InitDialog runs,
// because they decide the mode, the selected entries and which lists are locked.
void QDialogMassMaterial::InitStandartTipSposob(const wchar_t* pwsStandart, const wchar_t* pwsTip,
                                                const wchar_t* pwsSposob, const wchar_t* pwsS) {
  if (pwsStandart) qStandart_ = QString::fromWCharArray(pwsStandart);
  if (pwsTip) qTip_ = QString::fromWCharArray(pwsTip);
  if (pwsSposob) qSposob_ = QString::fromWCharArray(pwsSposob);
  if (pwsS) qS_ = QString::fromWCharArray(pwsS);
  InitDialog();
}

// With a seam or a preset standard the dialog returns a mass; with neither it edits the tables.
bool QDialogMassMaterial::ChoiceMode() const { return pCWeld_ != nullptr || !qStandart_.isEmpty(); }

// The designation's own standard, type and method serve as presets for a standard seam.
bool QDialogMassMaterial::DesignationPresets() const { return pCWeld_ != nullptr && bStandart_; }

// Taken from the last standard record found, not from the text in the combo box, so after a failed
// lookup the lists still belong to the earlier standard.
QString QDialogMassMaterial::StandardDesignation() const {
  return DesignationOf(QString::fromWCharArray(stStandart_.name));
}

void QDialogMassMaterial::InitDialog() {
  const bool choice = ChoiceMode();
  if (!choice) {
    ui->pb_exit->setText(QLoadStr(kExitButton));
    ui->pb_edit->setText(QLoadStr(kEditButton));
    ui->label_thickness_1->hide();
    ui->label_thickness_2->hide();
  } else {
    // The caller's own standard takes precedence: its thickness is then used even when empty, and
    // the seam's is not consulted. The standard below is chosen in the same order.
    if (!qStandart_.isEmpty()) {
      qThickness_ = qS_;
    } else if (DesignationPresets() && pCWeld_->GetTextSt().m_iTypeSvz > 0) {
      qThickness_ = QString::fromStdWString(pCWeld_->GetTextSt().m_ssSvz);
    }
    ui->label_thickness_1->setText(qThickness_.isEmpty() ? QLoadStr(kNoThickness) : qThickness_);
    ui->label_thickness_1->setStyleSheet(database_editors::kInsetStyle);
  }
  ui->labelMass->clear();
  ui->labelMass->setStyleSheet(database_editors::kInsetStyle);

  LoadDBStandartName(ui->cb_gost, false, false, 1);
  QString wanted;
  if (!qStandart_.isEmpty()) {
    wanted = qStandart_;
  } else if (DesignationPresets()) {
    wanted = QString::fromStdWString(pCWeld_->GetTextSt().m_sStandart);
  }
  int index = -1;
  if (!wanted.isEmpty()) {
    // The designation itself first, so that a shorter name never takes a longer one's entry.
    const QString designation = DesignationOf(wanted);
    for (int i = 0; i < ui->cb_gost->count() && index < 0; ++i)
      if (DesignationOf(ui->cb_gost->itemText(i)).compare(designation, Qt::CaseInsensitive) == 0) index = i;
    for (int i = 0; i < ui->cb_gost->count() && index < 0; ++i)
      if (ui->cb_gost->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) index = i;
    const bool fromDesignation = qStandart_.isEmpty();
    ui->cb_gost->setCurrentIndex(index >= 0 ? index : (ui->cb_gost->count() > 0 ? 0 : -1));
    // A matched standard locks the box. When nothing matches, the first entry is shown, and the
    // box is open only if the wanted name came from the seam's designation.
    ui->cb_gost->setEnabled(index < 0 && fromDesignation);
  } else {
    ui->cb_gost->setCurrentIndex(ui->cb_gost->count() > 0 ? 0 : -1);
    ui->cb_gost->setEnabled(true);
  }
  SetTextToolTips(ui->cb_gost, 30045, 30278, database_editors::kComboFocus, false);
  ShowWholeTextInToolTip(ui->cb_gost);

  // The button ids must be set before OnUpdateParamStandart below, which reaches checkedId through
  // OnUpdateListTipSposob.
  InitFiltrTypeTip();
  ui->cb_all->setChecked(true);
  ui->cb_all->setStyleSheet(database_editors::kCheckFocus);
  // Selecting the index in code does not emit textActivated, so the chain of reloads is started by
  // hand. It fills param_, which the thickness search below needs.
  OnUpdateParamStandart(ui->cb_gost->currentText());

  if (choice && !qThickness_.isEmpty()) {
    // The row of the preset thickness becomes current, so OK gives what the mass label shows.
    for (size_t i = 0; i < param_.size(); ++i)
      if (param_[i].thickness == qThickness_) {
        ui->lw_thickness->setCurrentRow(static_cast<int>(i));
        ui->labelMass->setText(param_[i].mass);
        break;
      }
    EnableOk();
  }
  SetTextToolTips(ui->lw_type, 30279, 30274, kListFocus, false);
  SetTextToolTips(ui->lw_sposob, 30280, 30276, kListFocus, false);
  SetTextToolTips(ui->lw_thickness, 31096, 31095, kListFocus, false);
}

// Id 0 stands for all kinds. Ids 1 to 5 follow the order of the letters in GetStrRTip and, less
// one, of the bFiltrTip flags, so the three orders must change together.
void QDialogMassMaterial::InitFiltrTypeTip() {
  const std::array<QPushButton*, 6> buttons{ui->rb_all, ui->rb_c, ui->rb_u, ui->rb_t, ui->rb_n, ui->rb_pr};
  const int tips[6] = {30895, 30896, 30897, 30898, 30899, 32115};
  for (int i = 0; i < 6; ++i) {
    ui->rbGroup->setId(buttons[static_cast<size_t>(i)], i);
    SetTextToolTips(buttons[static_cast<size_t>(i)], tips[i], 30894, QString(), false);
  }
  ui->rb_all->setChecked(true);
}

// Id 3 gives the third letter, "Т"; 0 and ids outside 1 to 5 give an empty text. The letters are
// Cyrillic, and a Latin look-alike would not compare equal.
QString QDialogMassMaterial::GetStrRTip(int idRTip) {
  static const QString kLetters[5] = {QStringLiteral("С"), QStringLiteral("У"), QStringLiteral("Т"),
                                      QStringLiteral("Н"), QStringLiteral("П")};
  return idRTip >= 1 && idRTip <= 5 ? kLetters[idRTip - 1] : QString();
}

void QDialogMassMaterial::AddListRow(QListWidget* listWidget, QString qStr) { listWidget->addItem(qStr); }

void QDialogMassMaterial::OnUpdateParamStandart(QString qStr) {
  CSeamline::GetStrStandart(qStr);
  stDBStandart record{};
  if (!qStr.isEmpty()) GetSysParamStandart(qStr.toStdWString(), slTypeParamAll, nullptr, &record);
  if (record.name[0] != L'\0') stStandart_ = record;  // no standard found: the record stays
  // The flags start from false for the new standard and are filled again by LoadTip, so the kind
  // buttons can be enabled only after OnUpdateListTipSposob has run.
  for (bool& flag : stStandart_.bFiltrTip) flag = false;
  iFiltrTip_ = 0;
  // OnUpdateListTipSposob reads the checked button, not iFiltrTip_, so resetting the number alone
  // would keep the old filter.
  ui->rb_all->setChecked(true);
  OnUpdateListTipSposob();
  // A type preset by the caller fixes the kind too, so all the filter buttons are switched off.
  const bool locked = !qTip_.isEmpty();
  const std::array<QPushButton*, 5> kinds{ui->rb_c, ui->rb_u, ui->rb_t, ui->rb_n, ui->rb_pr};
  ui->rb_all->setEnabled(!locked);
  for (size_t i = 0; i < kinds.size(); ++i) kinds[i]->setEnabled(!locked && stStandart_.bFiltrTip[i]);
  // OnLoadMassa sets this flag at the end of the reload. It is reported here alone, so the user is
  // warned on a change of standard and not on each click on a type or method.
  if (bErrorMessageBD_) {
    Warn(kNoDatabase);
    bErrorMessageBD_ = false;
  }
}

void QDialogMassMaterial::OnUpdateListTipSposob() {
  // checkedId is -1 when no button is checked; this is treated as 0, all kinds.
  iFiltrTip_ = std::max(ui->rbGroup->checkedId(), 0);
  LoadTip();
  OnEnableSposob();
}

void QDialogMassMaterial::LoadTip() {
  CSeamline::ClearListWidget(ui->lw_type);
  std::vector<stDBTipSposob> rows;
  const QString standard = StandardDesignation();
  if (!standard.isEmpty()) LoadDataBase(slBDTipSposob, &rows, standard.toStdString(), {}, true, {});
  const QString letter = GetStrRTip(iFiltrTip_);
  QString last;
  for (const stDBTipSposob& row : rows) {
    const QString tip = QString::fromWCharArray(row.tip);
    if (tip == QLatin1String("*")) continue;
    // Done before the filter test, so kinds hidden by the current filter are still registered for
    // the standard.
    SetFiltrTip(stStandart_, row.typeTip);
    if (iFiltrTip_ != 0 && QString::fromWCharArray(row.typeTip) != letter) continue;
    // Only neighbouring repeats are dropped: С1, С1, С2 lists С1 and С2, but С1, С2, С1 would list
    // С1 twice. The rows of one type therefore need to come together.
    if (tip == last) continue;
    AddListRow(ui->lw_type, tip);
    last = tip;
  }
  QString preset = qTip_;
  if (preset.isEmpty() && DesignationPresets()) preset = QString::fromStdWString(pCWeld_->GetTextSt().m_sTip);
  ui->lw_type->setEnabled(true);
  if (!preset.isEmpty()) {
    const QList<QListWidgetItem*> found = ui->lw_type->findItems(preset, Qt::MatchExactly);
    // A preset found in the list is selected and locked. If it is absent, for example hidden by
    // the filter, the list stays open and starts at its first row.
    if (!found.isEmpty()) {
      ui->lw_type->setCurrentItem(found.front());
      ui->lw_type->setEnabled(false);
      return;
    }
  }
  if (ui->lw_type->count() > 0) ui->lw_type->setCurrentRow(0);
}

void QDialogMassMaterial::OnEnableSposob() {
  const bool methods = stStandart_.sposob != 0;
  ui->labelSposb->setEnabled(methods);
  ui->cb_all->setEnabled(methods);
  // The method list is open only if the standard has methods and the box for all of them is
  // unchecked.
  ui->lw_sposob->setEnabled(methods && !ui->cb_all->isChecked());
  if (!ui->lw_type->currentItem() && ui->lw_type->count() > 0) ui->lw_type->setCurrentRow(0);
  OnLoadSposob(ui->lw_type->currentItem());
}

// The item is null when the type list is empty; the method list is then left empty and the mass
// rows are still refreshed. While all methods are taken together, the methods are listed but none
// is selected.
void QDialogMassMaterial::OnLoadSposob(QListWidgetItem* item) {
  CSeamline::ClearListWidget(ui->lw_sposob);
  if (stStandart_.sposob != 0 && item) LoadSposob(item->text());
  if (ui->lw_sposob->count() > 0 && !ui->cb_all->isChecked()) {
    QString preset = qSposob_;
    if (preset.isEmpty() && DesignationPresets()) preset = QString::fromStdWString(pCWeld_->GetTextSt().m_sSposob);
    const QList<QListWidgetItem*> found =
        preset.isEmpty() ? QList<QListWidgetItem*>() : ui->lw_sposob->findItems(preset, Qt::MatchExactly);
    if (!found.isEmpty()) {
      ui->lw_sposob->setCurrentItem(found.front());
      ui->lw_sposob->setEnabled(false);
    } else {
      ui->lw_sposob->setCurrentRow(0);
    }
  }
  // Selecting a method in code does not emit itemClicked, so the masses are loaded directly.
  OnLoadMassa();
}

// A type can take several rows, so the scan goes through all of them and collects every method
// that is not empty. Repeated methods are listed again.
void QDialogMassMaterial::LoadSposob(QString qStr) {
  std::vector<stDBTipSposob> rows;
  LoadDataBase(slBDTipSposob, &rows, StandardDesignation().toStdString(), {}, true, {});
  for (const stDBTipSposob& row : rows) {
    if (QString::fromWCharArray(row.tip) != qStr) continue;
    for (const wchar_t* method : MethodsOf(row))
      if (method[0] != L'\0') AddListRow(ui->lw_sposob, QString::fromWCharArray(method));
  }
}

// The table of the current type, with "_" and the current method when the methods count.
QString QDialogMassMaterial::TableName(bool withEmptyMethod) const {
  const QListWidgetItem* type = ui->lw_type->currentItem();
  QString table = type ? type->text() : QString();
  if (ui->cb_all->isChecked()) return table;
  const QListWidgetItem* method = ui->lw_sposob->currentItem();
  const QString text = method ? method->text() : QString();
  // With type С2 and method Р the name is "С2_Р". Without a method it is "С2_" if the empty method
  // is asked for, and "С2" otherwise.
  if (withEmptyMethod || !text.isEmpty()) {
    if (withEmptyMethod || ui->lw_sposob->count() > 0) table += QLatin1Char('_') + text;
  }
  return table;
}

void QDialogMassMaterial::OnLoadMassa() {
  // Dropping the current row first makes OnSelectThickness clear the mass label while the old rows
  // are still in place, before the list and param_ are emptied.
  ui->lw_thickness->setCurrentRow(-1);
  CSeamline::ClearListWidget(ui->lw_thickness);
  param_.clear();
  if (!ui->lw_type->currentItem() && ui->lw_type->count() > 0) ui->lw_type->setCurrentRow(0);
  const QString table = TableName(false);
  const QString standard = StandardDesignation();
  const std::wstring file = GetSysPathSeamline(nullptr, true) + L"MassMaterial/" + standard.toStdWString() + L".db";
  // The designation becomes part of a file path, so it has to pass as a single path component
  // before the disk is queried. A standard that is unnamed or does not pass is not reported as a
  // missing database.
  const bool named = !standard.isEmpty() && CheckPathComponent(standard.toStdWString());
  bErrorMessageBD_ = named && !IsFileExists(file);
  if (named && !bErrorMessageBD_ && !table.isEmpty()) {
    // param_ is filled before the list rows are added, so a row that becomes current already has
    // its record at the same index.
    LoadDataBase(slBDMassMaterialPM, &param_, standard.toStdString(), table.toStdString(), true, {});
    for (const stBDMassPM& row : param_) AddListRow(ui->lw_thickness, row.thickness);
  }
  EnableOk();
}

void QDialogMassMaterial::OnSelectThickness(int row) {
  // Row -1, sent when nothing is current, and any index beyond param_ clear the label instead of
  // reading outside the vector.
  ui->labelMass->setText(row >= 0 && static_cast<size_t>(row) < param_.size() ? param_[static_cast<size_t>(row)].mass
                                                                             : QString());
  EnableOk();
}

void QDialogMassMaterial::EnableOk() {
  // Only with a seam does the button wait for a mass. In editing mode it opens the table editor,
  // which needs no thickness.
  if (pCWeld_) ui->pb_edit->setEnabled(!ui->labelMass->text().isEmpty());
}

void QDialogMassMaterial::accept() {
  if (ChoiceMode()) {
    // Without a chosen thickness the caller's value stays as it came.
    const int row = ui->lw_thickness->currentRow();
    if (row >= 0 && static_cast<size_t>(row) < param_.size()) dMassa_ = NumberOf(param_[static_cast<size_t>(row)].mass);
    QDialogBase::accept();
    return;
  }
  // The base accept is not called in editing mode, so the dialog stays open and further tables can
  // be edited.
  PrepareTable();
}

// Editing mode: the folder must be writable, the type (and the method where one is needed)
// chosen; a missing database is made on request, a missing table at once; then the table's
// editor, after which the rows are read again.
void QDialogMassMaterial::PrepareTable() {
  const std::wstring folder = GetSysPathSeamline(nullptr, true) + L"MassMaterial/";
  // The null test comes first because the folder check is a call on that object.
  if (!g_CSeamline || !g_CSeamline->IsWriteToDir(folder.c_str(), false)) {
    Warn(LoadStr(kFolderNotWritable) + folder);
    return;
  }
  const QListWidgetItem* type = ui->lw_type->currentItem();
  const QListWidgetItem* method = ui->lw_sposob->currentItem();
  const bool needsMethod = stStandart_.sposob != 0 && !ui->cb_all->isChecked();
  if (!type || type->text().isEmpty() || (needsMethod && (!method || method->text().isEmpty()))) {
    Warn(kNoTypeOrMethod);
    return;
  }
  // This has to give the same name as TableName(false), as OnLoadMassa reads the table by that
  // name after editing.
  const QString table = needsMethod ? type->text() + QLatin1Char('_') + method->text() : type->text();
  const QString standard = StandardDesignation();
  if (standard.isEmpty() || !CheckPathComponent(standard.toStdWString())) {
    Warn(kNotCreated);
    return;
  }
  std::wstring file = folder + standard.toStdWString() + L".db";
  if (!IsFileExists(file)) {
    QDialogQuestion question(this);
    const std::wstring text = FormatHostTextW(kCreateAsk, standard.toStdWString()) + L"." + LoadStr(kCreateAskTail);
    question.SetTextDialogAndButton(text.c_str(), L"", 0, nullptr);
    // The texts are kept in named strings so that the pointers passed on stay valid until exec
    // returns.
    const std::wstring yes = LoadStr(kCreateYes);
    const std::wstring note = FormatHostTextW(kCreateYesNote, standard.toStdWString());
    question.SetTextDialogAndButton(yes.c_str(), note.c_str(), 1, nullptr);
    question.SetTextDialogAndButton(kCreateNo, kCreateNoNote, 2, nullptr);
    // Declining creates nothing and shows no warning; the dialog simply stays as it was.
    if (question.exec() != QDialog::Accepted) return;
    if (!CreateDataBase(file, table.toStdString(), kMassColumns)) {
      Warn(kNotCreated);
      return;
    }
  } else if (!IsDataBaseTable(file, table.toStdString()) && !CreateDataBase(file, table.toStdString(), kMassColumns)) {
    Warn(kNotCreated);
    return;
  }
  std::wstring gost = standard.toStdWString();
  std::wstring tableName = table.toStdWString();
  QDialogMassMetr editor(this, gost, tableName);
  editor.exec();
  // The rows are read again whatever the editor returned, since the table may be new even if
  // nothing was entered. This also drops the current thickness.
  OnLoadMassa();
}
