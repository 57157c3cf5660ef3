#include "QDialogParam2.h"

#include <QFileDialog>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <filesystem>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "NoticeWindowScope.h"
#include "ParamLibCommand.h"
#include "QDialogQuestion.h"
#include "RecordWeldPart.h"
#include "SLHelpers.h"
#include "ServiceFolderFiles.h"
#include "SettingsPageRegistry.h"
#include "SettingsPageLooks.h"
#include "ui_QDialogParam2.h"

namespace {

using namespace settings_pages;

namespace fs = std::filesystem;

constexpr size_t kLongestPath = 200;
constexpr size_t kFieldSize = 260;
constexpr const wchar_t* kTemplateLibrary = L"TemplateSvHov.vle";


bool Exists(const std::wstring& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(PathOf(path), error));
}

// A host text used as a format; a text whose fields do not fit the arguments is shown as it is.
template <class... Args>
QString FormatText(int id, const Args&... args) {
  const std::wstring pattern = LoadStr(id);
  try {
    return QString::fromStdWString(fmt::format(fmt::runtime(pattern), args...));
  } catch (const fmt::format_error&) {
    return QString::fromStdWString(pattern);
  }
}

bool Ask(int text, int comment, int accept, int acceptComment, int refuse, int refuseComment, QWidget* parent) {
  QDialogQuestion question(parent);
  question.SetTextDialogAndButton(text, comment, 0, nullptr);
  question.SetTextDialogAndButton(accept, acceptComment, 1, nullptr);
  question.SetTextDialogAndButton(refuse, refuseComment, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

void StoreFolder(wchar_t* field, const std::wstring& folder) { wcscpy_sSL(field, kFieldSize, folder.c_str()); }

std::wstring WithSlash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  return folder;
}

}  // namespace

QDialogParam2::QDialogParam2(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(2)), ui(new Ui::QDialogParam2) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &QDialogParam2::OnPatchDataWeld);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialogParam2::OnPatchDataWeldWrite);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam2::~QDialogParam2() { delete ui; }

void QDialogParam2::InitParamDialog() {
  for (QLabel* label : {ui->label_2, ui->label_4, ui->label_7, ui->label_9}) label->setStyleSheet(kInsetStyle);
}

void QDialogParam2::SetParamDialog() {
  SetInfoTextPathDataWeld();
  SetInfoTextPathDataWeldWrite();
}

void QDialogParam2::EnableFSSetting() { ui->pushButton_2->hide(); }

void QDialogParam2::ShowFolder(QLabel* label, const std::wstring& folder) {
  const QString shown = QString::fromStdWString(folder);
  label->setText(shown);
  SetTextToolTips(label, shown, QLoadStr(30041), kInsetStyle, false);
}

void QDialogParam2::SetInfoTextPathDataWeld() {
  const std::wstring folder = FieldString(Record().wsPathDataWeld);
  ShowFolder(ui->label_2, folder);
  const bool writable = g_CSeamline->IsWriteToDir(folder.c_str(), false);
  bool filesWritable = writable;
  for (const wchar_t* file : {kTemplateLibrary, L"ParamValue.db", L"ReportWeld.vrl"})
    filesWritable = filesWritable && CSeamline::IsFileEditWrite(folder.c_str(), file, nullptr);
  const std::wstring first = LoadStr(writable ? 30554 : 30553);
  const std::wstring second = LoadStr(!writable ? 30553 : filesWritable ? 31416 : 30862);
  ui->label_4->setText(FormatText(31415, first, second));
}

void QDialogParam2::SetInfoTextPathDataWeldWrite() {
  const std::wstring folder = FieldString(Record().wsPathDataWeldWrite);
  ShowFolder(ui->label_7, folder);
  const bool writable = g_CSeamline->IsWriteToDir(folder.c_str(), false);
  bool exists = false;
  const bool fileWritable = CSeamline::IsFileEditWrite(folder.c_str(), kTemplateLibrary, &exists);
  const std::wstring first = LoadStr(writable ? 30554 : 30553);
  const std::wstring second = LoadStr(exists ? 30554 : 30553);
  const std::wstring third = LoadStr(writable && exists ? (fileWritable ? 30861 : 30862) : 30553);
  ui->label_9->setText(FormatText(30860, first, second, third));
}

bool QDialogParam2::GetParamDialog() {
  ParamLibCommand& record = Record();
  if (!ui->label_2->text().isEmpty()) StoreFolder(record.wsPathDataWeld, ui->label_2->text().toStdWString());
  if (!ui->label_7->text().isEmpty()) StoreFolder(record.wsPathDataWeldWrite, ui->label_7->text().toStdWString());
  return true;
}

std::wstring QDialogParam2::ChooseFolder(int captionId, const std::wstring& start) {
  const QString chosen = QFileDialog::getExistingDirectory(this, QLoadStr(captionId), QString::fromStdWString(start),
                                                           QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return {};
  if (static_cast<size_t>(chosen.size()) > kLongestPath) {
    LibMessage(32167, vtapi::vtMessageWarning, true);
    return {};
  }
  std::wstring folder = chosen.toStdWString();
  FixPathSeparatorSL(folder);
  return folder;
}

void QDialogParam2::OnPatchDataWeld() {
  const std::wstring chosen = ChooseFolder(30039, FieldString(Record().wsPathDataWeld));
  if (chosen.empty()) return;
  const std::wstring folder = ServiceFolderFor(chosen);
  if (!folder.empty()) {
    StoreFolder(Record().wsPathDataWeld, folder);
    StoreFolder(Record().wsPathDataWeldWrite, folder);
  }
  SetInfoTextPathDataWeld();
  SetInfoTextPathDataWeldWrite();
}

// A folder of service files is taken as it is, or after granting access; any other folder gets
// a new "DataWeld" with a copy of the current data.
std::wstring QDialogParam2::ServiceFolderFor(const std::wstring& chosen) {
  std::wstring base = chosen;
  if (base.size() > 1 && base.back() == L'/') base.pop_back();
  const std::wstring folder = WithSlash(base);
  if (!Exists(folder + L"SysWeld/Standart.db")) return NewDataFolder(base);
  if (CSeamline::IsFileEditWrite(folder.c_str(), L"ParamValue.db", nullptr) &&
      CSeamline::IsFileEditWrite(folder.c_str(), kTemplateLibrary, nullptr))
    return folder;
  if (!Ask(31423, 31424, 31419, 31425, 31421, 31426, this)) return {};
  GrantOwnerAccess(PathOf(folder));
  return folder;
}

std::wstring QDialogParam2::NewDataFolder(const std::wstring& base) {
  const std::wstring created = base + L"/DataWeld";
  if (Exists(created)) {
    LibMessage(FormatText(31430, created), vtapi::vtMessageWarning, true);
    return {};
  }
  if (!Ask(31427, 31428, 31223, 31429, 31225, 30040, this)) return {};
  bool copied = false;
  {
    const NoticeWindowScope notice(this, LoadStr(31433), LoadStr(31432));
    copied = CopyServiceFolder(PathOf(FieldString(Record().wsPathDataWeld)), PathOf(created));
  }
  if (!copied) {
    LibMessage(31431, vtapi::vtMessageWarning, true);
    return {};
  }
  const std::wstring folder = created + L"/";
  GrantOwnerAccess(PathOf(folder));
  return folder;
}

void QDialogParam2::OnPatchDataWeldWrite() {
  const std::wstring chosen = ChooseFolder(30859, FieldString(Record().wsPathDataWeldWrite));
  if (chosen.empty()) return;
  const std::wstring folder = WithSlash(chosen);
  if (g_CSeamline->IsWriteToDir(folder.c_str(), true) && AcceptsWritableFolder(folder))
    StoreFolder(Record().wsPathDataWeldWrite, folder);
  SetInfoTextPathDataWeldWrite();
}

// The template library there is made writable for this user, or copied from the service files.
bool QDialogParam2::AcceptsWritableFolder(const std::wstring& folder) {
  bool exists = false;
  if (CSeamline::IsFileEditWrite(folder.c_str(), kTemplateLibrary, &exists)) return true;
  const fs::path library = PathOf(folder + kTemplateLibrary);
  std::error_code error;
  if (exists) {
    if (!Ask(31417, 31418, 31419, 31420, 31421, 31422, this)) return false;
    fs::permissions(library, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    return true;
  }
  if (!Ask(30863, 31222, 31223, 31224, 31225, 31226, this)) return false;
  fs::copy_file(PathOf(FieldString(Record().wsPathDataWeld) + kTemplateLibrary), library,
                fs::copy_options::overwrite_existing, error);
  if (error) {
    LibMessage(30864, vtapi::vtMessageWarning, true);
    return false;
  }
  fs::permissions(library, fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove, error);
  fs::permissions(library, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  return true;
}

SL_SETTINGS_PAGE(2, QDialogParam2)
