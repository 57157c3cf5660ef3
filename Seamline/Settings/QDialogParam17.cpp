#include "QDialogParam17.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "QDialogSetting.h"
#include "RecordWeldPart.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SettingsPageRegistry.h"
#include "SettingsProfile.h"
#include "SettingsPageLooks.h"
#include "ui_QDialogParam17.h"

namespace {

using namespace settings_pages;

namespace fs = std::filesystem;

constexpr int32_t kTrailingZerosBit = 0x8;  // lParCom4 bit 3


bool FolderExists(const std::wstring& folder) {
  std::error_code error;
  return !folder.empty() && fs::is_directory(fs::path(ToUtf8(folder)), error);
}

QString ProfileFilter() { return QLoadStr(31709); }

// A folder of a profile that this computer does not have becomes the current data root.
template <size_t N>
void LocalFolder(wchar_t (&field)[N]) {
  if (FolderExists(FieldString(field))) return;
  std::wstring folder = GetSysPathSeamline(nullptr, true);
  FixPathSeparatorSL(folder);
  wcscpy_sSL(field, N, folder.c_str());
}

template <size_t N>
void CopyField(wchar_t (&target)[N], const wchar_t (&source)[N]) {
  std::copy(source, source + N, target);
}

}  // namespace

QDialogParam17::QDialogParam17(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(17)), ui(new Ui::QDialogParam17) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &QDialogParam17::OnSave);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialogParam17::OnDelete);
  connect(ui->pushButton_3, &QPushButton::clicked, this, &QDialogParam17::OnSet);
  connect(ui->pushButton_4, &QPushButton::clicked, this, &QDialogParam17::OnResetParam17);
  connect(ui->comboBox_1, qOverload<int>(&QComboBox::activated), this, &QDialogParam17::OnSelectProfile);
  connect(ui->label_4, &QLabel::linkActivated, this, &QDialogParam17::OnDialogStandart);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam17::~QDialogParam17() { delete ui; }

void QDialogParam17::InitParamDialog() {
  for (QCheckBox* box : {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3}) box->setStyleSheet(kFocusStyle);
  ui->label_6->setStyleSheet(kInsetStyle);
  wsProfilesDir_ = GetSysPathSeamline(nullptr, false) + L"Profiles/";
  LoadProfiles();
  SetTextToolTips(ui->comboBox_1, 30970, 30969, QString(), false);
  ui->comboBox_2->addItem(QLoadStr(31912));
  ui->comboBox_2->addItem(QLoadStr(31913));
  SetTextToolTips(ui->comboBox_2, 31915, 31914, QString(), false);
  SetTextToolTips(ui->comboBox_3, 32286, 32285, QString(), false);
  InitAppBoardChoice();
  ui->checkBox_1->setChecked(false);
  ui->checkBox_2->setChecked(false);
  ui->checkBox_3->setChecked((Record().lParCom4 & kTrailingZerosBit) != 0);
}

// The panel variant can be chosen only when both panel folders may be written; without the 3D
// library the 2D3D variant is the only one.
void QDialogParam17::InitAppBoardChoice() {
  if (!g_CSeamline->IsLibBondara(false)) {
    Record().lParCom3 |= kAppBoardBit;
    ui->comboBox_2->setCurrentIndex(1);
    ui->comboBox_2->setEnabled(false);
    LibMessage(31916, vtapi::vtMessageWarning, true);
    return;
  }
  vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
  const std::wstring hostLibraries = settings ? settings->GetSystemPath(vtapi::vtApplications) : std::wstring();
  if (hostLibraries.empty()) return;
  std::wstring bondaraFolder = hostLibraries + L"/Bondara/";
  FixPathSeparatorSL(bondaraFolder);
  const std::wstring libraryFolder = GetSysPathSeamline(nullptr, false);
  if (g_CSeamline->IsWriteToDir(bondaraFolder.c_str(), false) && g_CSeamline->IsWriteToDir(libraryFolder.c_str(), false))
    return;
  ui->comboBox_2->setEnabled(false);
  LibMessage(31917, vtapi::vtMessageWarning, true);
}

void QDialogParam17::SetParamDialog() {
  ui->comboBox_1->setCurrentIndex(0);
  ui->comboBox_2->setCurrentIndex((Record().lParCom3 & kAppBoardBit) ? 1 : 0);
  ui->comboBox_3->clear();
  ui->comboBox_3->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  ui->comboBox_3->setCurrentIndex(2);
  ui->comboBox_3->setEnabled(false);
}

void QDialogParam17::LoadProfiles() {
  ui->comboBox_1->clear();
  arrProfiles_.clear();
  ui->comboBox_1->addItem(QString());
  const QDir folder(QString::fromStdWString(wsProfilesDir_));
  const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.slpfl")}, QDir::Files, QDir::Unsorted | QDir::IgnoreCase);
  for (const QFileInfo& file : files) {
    ui->comboBox_1->addItem(file.baseName());
    arrProfiles_.push_back(file.absoluteFilePath());
  }
  ui->comboBox_1->addItem(QLoadStr(30964));
  VisibleButton(true);
}

int QDialogParam17::SelectedProfile() const {
  const int index = ui->comboBox_1->currentIndex();
  return index >= 1 && index <= ui->comboBox_1->count() - 2 ? index - 1 : -1;
}

void QDialogParam17::VisibleButton(bool bNoSel) {
  if (bNoSel) ui->comboBox_1->setCurrentIndex(0);
  const int selected = SelectedProfile();
  const bool isSelected = selected >= 0;
  ui->pushButton_2->setEnabled(isSelected && bSetting_);
  ui->pushButton_3->setEnabled(isSelected);
  ui->checkBox_2->setChecked(false);
  ui->checkBox_2->setVisible(isSelected && bSetting_);
  ui->pushButton_4->setEnabled(!isSelected && bSetting_);
  QString path = isSelected ? arrProfiles_[static_cast<size_t>(selected)] : QString();
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  ui->label_6->setText(path);
  SetTextToolTips(ui->label_6, path, QLoadStr(30971), kInsetStyle, false);
}

bool QDialogParam17::IsImeProfilesList(const QString& path) const {
  return std::find(arrProfiles_.begin(), arrProfiles_.end(), path) != arrProfiles_.end();
}

int QDialogParam17::AddProfileEntry(const QString& path) {
  arrProfiles_.push_back(path);
  const int entry = ui->comboBox_1->count() - 1;
  ui->comboBox_1->insertItem(entry, QFileInfo(path).baseName());
  return entry;
}

void QDialogParam17::OnSelectProfile(int index) {
  ui->comboBox_1->setCurrentIndex(index);
  VisibleButton(false);
  if (index != ui->comboBox_1->count() - 1) return;
  const QString path = QFileDialog::getOpenFileName(this, QLoadStr(30965), QString::fromStdWString(wsProfilesDir_),
                                                    ProfileFilter(), nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) {
    VisibleButton(true);
    return;
  }
  const auto listed = std::find(arrProfiles_.begin(), arrProfiles_.end(), path);
  const int entry = listed != arrProfiles_.end() ? static_cast<int>(listed - arrProfiles_.begin()) + 1 : AddProfileEntry(path);
  ui->comboBox_1->setCurrentIndex(entry);
  VisibleButton(false);
}

void QDialogParam17::OnSave() {
  const QString path = QFileDialog::getSaveFileName(this, QLoadStr(31932), QString::fromStdWString(wsProfilesDir_),
                                                    ProfileFilter(), nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  if (!WriteSettingsProfile(path.toStdWString(), Record())) {
    LibMessage(30966, vtapi::vtMessageWarning, true);
    return;
  }
  if (!IsImeProfilesList(path)) {
    const int current = ui->comboBox_1->currentIndex();
    AddProfileEntry(path);
    ui->comboBox_1->setCurrentIndex(current);
  }
  LibMessage(30976, vtapi::vtMessageWarning, true);
}

// The file goes first: a file that stays keeps its entry.
void QDialogParam17::OnDelete() {
  const int selected = SelectedProfile();
  if (selected < 0) return;
  const QString path = arrProfiles_[static_cast<size_t>(selected)];
  std::error_code error;
  const fs::path file(path.toStdString());
  fs::remove(file, error);
  std::error_code gone;
  if (error && fs::exists(fs::symlink_status(file, gone))) {
    LibMessage(path.toStdWString() + L"\n" + FromUtf8(error.message()), vtapi::vtMessageWarning, true);
    return;
  }
  ui->comboBox_1->removeItem(selected + 1);
  arrProfiles_.erase(arrProfiles_.begin() + selected);
  VisibleButton(true);
  LibMessage(30977, vtapi::vtMessageWarning, true);
}

void QDialogParam17::OnSet() {
  const int selected = SelectedProfile();
  if (selected < 0) return;
  ApplyProfile(arrProfiles_[static_cast<size_t>(selected)]);
  VisibleButton(true);
  if (bSetting_) ui->checkBox_1->setChecked(false);
}

// The first-start fields never come from a profile; the interface words and the folders only
// when asked for.
void QDialogParam17::ApplyProfile(const QString& path) {
  auto buffer = std::make_unique<ParamLibCommand>();
  const slProfileRead read = ReadSettingsProfile(path.toStdWString(), *buffer);
  if (read != slProfileRead::Read) {
    LibMessage(read == slProfileRead::OtherFormat ? 31039 : 30967, vtapi::vtMessageWarning, true);
    return;
  }
  LocalFolder(buffer->wsPathDataWeld);
  LocalFolder(buffer->wsPathDataWeldWrite);
  ParamLibCommand& record = Record();
  auto kept = std::make_unique<ParamLibCommand>(record);
  record = *buffer;
  const bool foldersFromProfile = ui->checkBox_2->isChecked() && FolderExists(FieldString(record.wsPathDataWeld)) &&
                                  FolderExists(FieldString(record.wsPathDataWeldWrite));
  if (!foldersFromProfile) {
    CopyField(record.wsPathDataWeld, kept->wsPathDataWeld);
    CopyField(record.wsPathDataWeldWrite, kept->wsPathDataWeldWrite);
    if (ui->checkBox_2->isChecked()) LibMessage(31017, vtapi::vtMessageWarning, true);
  }
  record.iFSParam = kept->iFSParam;
  record.bSettingStandart = kept->bSettingStandart;
  record.bIsSaveDataWeld = kept->bIsSaveDataWeld;
  if (!ui->checkBox_1->isChecked())
    std::copy(std::begin(kept->lInterfaseParCom), std::end(kept->lInterfaseParCom), std::begin(record.lInterfaseParCom));
  LibMessage(30968, vtapi::vtMessageWarning, true);
  if (!bSetting_)
    if (auto* dialog = qobject_cast<QDialogSetting*>(parentWidget())) emit dialog->signalVisibleOK();
}

void QDialogParam17::OnResetParam17() {
  InitParamLibCommand(&Record(), ui->checkBox_1->isChecked() ? 0 : -1, false);
  ui->checkBox_1->setChecked(false);
}

void QDialogParam17::OnDialogStandart() {
  if (auto* dialog = qobject_cast<QDialogSetting*>(parentWidget())) emit dialog->signalRunDialog(SettingsPageRegistry::PageId(16));
}

bool QDialogParam17::GetParamDialog() {
  ParamLibCommand& record = Record();
  record.lParCom3 = ui->comboBox_2->currentIndex() != 0 ? (record.lParCom3 | kAppBoardBit) : (record.lParCom3 & ~kAppBoardBit);
  record.lParCom4 = ui->checkBox_3->isChecked() ? (record.lParCom4 | kTrailingZerosBit) : (record.lParCom4 & ~kTrailingZerosBit);
  return true;
}

void QDialogParam17::EnableFSSetting() {
  bSetting_ = false;
  ui->pushButton_1->setEnabled(false);
  ui->checkBox_1->setChecked(true);
  ui->label_4->hide();
  ui->comboBox_1->setCurrentIndex(3);
  VisibleButton(false);
}

SL_SETTINGS_PAGE(17, QDialogParam17)
