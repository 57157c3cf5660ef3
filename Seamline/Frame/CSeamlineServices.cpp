// File, folder and text services of the application object: write access, backups, the
// standards' documents, the library's message box and tooltips, standard names, the host
// codes of roughness signs and size markers, and the packed size-type word.
#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <fmt/format.h>
#include <fmt/xchar.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseText.h"
#include "RecordWeldPart.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kProbeName = L"_R@4O65F_85";
constexpr int kIdsFolderReadOnly = 32163;
constexpr int kIdsFolderFull = 32931;

// Any file-system entry counts; a path that cannot be examined counts as missing.
bool EntryExists(const std::wstring& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(PathOf(path), error);
  return !error && fs::exists(status);
}

}  // namespace

std::wstring FormatOneField(const std::wstring& pattern, const std::wstring& value) {
  size_t fields = 0;
  for (size_t at = pattern.find(L'{'); at != std::wstring::npos; at = pattern.find(L'{', at + 1)) {
    if (pattern.compare(at, 2, L"{}") != 0) return pattern;
    ++fields;
  }
  if (fields != 1 || pattern.find(L'}') != pattern.find(L"{}") + 1) return pattern;
  if (std::count(pattern.begin(), pattern.end(), L'}') != 1) return pattern;
  return fmt::format(fmt::runtime(pattern), value);
}

// ---------------------------------------------------------------- files and folders

// The probe has a unique name, created exclusively, so that no existing file is touched.
bool CSeamline::IsWriteToDir(const wchar_t* pwcPathDir, bool bMessage) {
  const std::wstring folder = pwcPathDir ? pwcPathDir : L"";
  std::string probe = ToUtf8(folder + kProbeName) + "XXXXXX";
  bool writable = false;
  int failure = 0;
  const int fd = mkstemp(probe.data());
  if (fd >= 0) {
    fchmod(fd, 0644);
    writable = write(fd, "0", 1) == 1;
    if (!writable) failure = errno;
    close(fd);
    unlink(probe.c_str());
  } else {
    failure = errno;
  }
  // A full disk is no missing right: the user is told which of the two stops the write.
  const bool full = failure == ENOSPC || failure == EFBIG || failure == EDQUOT;
  if (!writable && bMessage)
    LibMessage(FormatOneField(LoadStr(full ? kIdsFolderFull : kIdsFolderReadOnly), folder), vtapi::vtMessageWarning, false);
  return writable;
}

// Editable means this user may write the file.
bool CSeamline::IsFileEditWrite(const wchar_t* pwcPathDir, const wchar_t* pwcFile, bool* pbIsFile) {
  const std::wstring path = std::wstring(pwcPathDir ? pwcPathDir : L"") + (pwcFile ? pwcFile : L"");
  const bool exists = EntryExists(path);
  if (pbIsFile) *pbIsFile = exists;
  return exists && access(ToUtf8(path).c_str(), W_OK) == 0;
}

void CSeamline::DeleteToBakFile(const std::wstring& wsFileToBak, const bool bDel) {
  if (!EntryExists(wsFileToBak)) return;
  const fs::path file = PathOf(wsFileToBak);
  const fs::path backup = PathOf(wsFileToBak + L".bak");
  std::error_code error;
  if (bDel) {
    fs::rename(file, backup, error);
  } else {
    fs::copy_file(file, backup, fs::copy_options::overwrite_existing, error);
  }
}

// Looked up where it is opened: under the data root.
bool CSeamline::IsFileStandartPdf(std::wstring& strStandart) {
  return IsPlainComponent(strStandart) &&
         EntryExists(GetSysPathSeamline(nullptr, true) + L"StandartPdf/" + strStandart + L".pdf");
}

bool CSeamline::IsFolderConstrWeldSeam(const wchar_t* wsStandart) const {
  return HasStandardDataBase(wsStandart ? wsStandart : L"");
}

bool CSeamline::IsLibBondara(bool bMessage) {
  vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
  if (!settings) return false;
  std::wstring path = settings->GetSystemPath(vtapi::vtApplications) + L"/Bondara/libBondara.vlb";
  FixPathSeparatorSL(path);
  if (EntryExists(path)) return true;
  if (bMessage) LibMessage(LoadStr(31004) + path, vtapi::vtMessageWarning, false);
  return false;
}

// ---------------------------------------------------------------- texts, box and tooltips

int CSeamline::LibMessageBox(QString qTitle, QString qStr, QMessageBox::StandardButtons buttons,
                             QMessageBox::Icon icon, QWidget* pWidget) {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  QMessageBox box(pWidget);
  box.setWindowFlag(Qt::Tool);
  box.setIcon(icon);
  box.setStandardButtons(buttons);
  box.setText(qStr + QStringLiteral("\n"));
  const std::pair<QMessageBox::StandardButton, int> labels[] = {
      {QMessageBox::Yes, 30832}, {QMessageBox::No, 30831}, {QMessageBox::Cancel, 30545}};
  for (const auto& [button, id] : labels) {
    if (QAbstractButton* present = box.button(button)) present->setText(QLoadStr(id));
  }
  box.show();
  const int width = box.geometry().width();
  const int ratio32 = static_cast<int>(std::trunc(box.devicePixelRatioF() * 32));
  const QFontMetrics metrics(box.font());
  const int titleWidth = metrics.horizontalAdvance(qTitle);
  const int spaceWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
  const int c = (width - ratio32 - titleWidth) / spaceWidth;
  const int spaces = c >= -1 ? c / 2 + 1 : 0;
  box.setWindowTitle(QStringLiteral("≡") + QString(spaces, QLatin1Char(' ')) + qTitle);
  box.activateWindow();
  return box.exec();
}

void CSeamline::ClearListWidget(QListWidget* listWidget) {
  if (!listWidget) return;
  listWidget->setCurrentRow(-1);
  listWidget->clear();  // every item deleted in one step, not row by row
}

bool CSeamline::GetStrStandart(std::wstring& wsStrStandart) {
  const std::wstring cut = StandardDesignation(wsStrStandart);
  if (cut.size() == wsStrStandart.size()) return false;
  wsStrStandart = cut;
  return true;
}

bool CSeamline::GetStrStandart(QString& qStrStandart) {
  std::wstring text = qStrStandart.toStdWString();
  if (!GetStrStandart(text)) return false;
  qStrStandart = QString::fromStdWString(text);
  return true;
}

std::wstring CSeamline::GetNumStandart(std::wstring wsStrStandart) {
  const size_t digit = wsStrStandart.find_first_of(L"0123456789");
  return digit == std::wstring::npos ? std::wstring() : wsStrStandart.substr(digit);
}

std::wstring CSeamline::GetStrZnHerh(const int iTypeZnHerh, const bool bUpDown, const bool bGost) const {
  const bool national = bGost && IsParCom4(1 << 4);
  const int row = iTypeZnHerh == 1 ? 1 : (iTypeZnHerh == 2 ? 2 : 0);
  static const int codes[3][3] = {{171, 458, 280}, {172, 459, 360}, {364, 460, 365}};
  const int column = bUpDown ? 0 : (national ? 1 : 2);
  return fmt::format(L"@+{}~ ", codes[row][column]);
}

void CSeamline::GetSpZnakRazmer(std::wstring& sSpZnStart, std::wstring& sSpZnEnd, const int iTypeRazm,
                                const bool bTypeRazmOb) {
  const int index = bTypeRazmOb ? iTypeRazm - 1 : iTypeRazm;
  static const wchar_t* const opening[] = {L"$bl", L"$bm", L"$bs"};
  if (index < 0 || index > 2) return;
  sSpZnStart = opening[index];
  sSpZnEnd = L"$";
}

int32_t CSeamline::GetParamRazmHov(int32_t lTypeParamRazm, const slTypeParamRazmerHov typeParamRazm,
                                   const slHovParamRazmer typeHov) {
  const auto word = static_cast<uint32_t>(lTypeParamRazm);
  const bool side = typeHov >= typeParamHF && typeHov <= typeParamHR;
  const int shift = 4 * static_cast<int>(typeHov);
  switch (typeParamRazm) {
    case typeRazmerH: return side ? static_cast<int32_t>((word >> shift) & 7u) : -1;
    case typeIsKatetH: return side && ((word >> shift) & 7u) == 2 ? 1 : 0;
    case typeFormH: return side ? static_cast<int32_t>((word >> (shift + 3)) & 1u) : -1;
    case typeZnakH: return static_cast<int32_t>(word & 7u);
    case typeIspH: return static_cast<int32_t>((word >> 20) & 3u);
    case typeIsIspSymH: return static_cast<int32_t>((word >> 22) & 1u);
    case typeIsIspShowH: return static_cast<int32_t>((word >> 23) & 1u);
    default: return -1;
  }
}

std::wstring CSeamline::GetTextOdinHovList(CDataMacro& data, const bool bTextFull) {
  const ParOdHov& part = data.GetParData()->unOb.stParOdHov;
  const bool spacing = IsParCom1(1 << 22);
  std::wstring text;
  if (part.iNumHov > 0) text = fmt::format(L"№{}", part.iNumHov);
  std::wstring free = FieldString(part.wsText);
  if (!free.empty()) {
    if (part.iNumHov == 0 || spacing) TrimLeft(free, L' ');
    if (spacing) text += L" ";
    text += free;
  }
  const std::wstring suffix = FieldString(part.wsLOdHov);
  if (!suffix.empty()) text += (text.empty() ? L"" : L"-") + suffix;
  if (bTextFull) {
    std::wstring part1;
    data.GetStringVspomogZnak(part1, false);
    text += part1;
    data.GetStringHeroh(part1, false);
    text += part1;
  }
  return text.empty() ? LoadStr(30876) : text;
}

// ---------------------------------------------------------------- questions

bool CSeamline::IsCommandOther(const int32_t iNumberCommand) const {
  auto other = [](int64_t id) { return id >= 206 && id <= 210; };
  return other(uCommandId_) || other(iNumberCommand);
}

int32_t CSeamline::GetIndexShelfDirection(vtapi::vtShelfDirectionEnum typeShelf) {
  switch (typeShelf) {
    case vtapi::vtLSLeft: return 1;
    case vtapi::vtLSRight: return 2;
    case vtapi::vtLSUp: return 3;
    case vtapi::vtLSDown: return 4;
    default: return 0;
  }
}
