/*
 * Resolves the folders, template files and help pages that the database editors work with. Paths
 * start from DataFolder: SectionFolder and InfoPage build on it, FilesIn lists a folder and
 * filters the names through one of the two IsTemplate tests, and SetTemplatesAside chains these to
 * move a type's templates away. A standard that gives no folder yields an empty string, which
 * FilesIn turns into an empty list, so nothing is touched in that case.
 */
#include "DatabaseEditorFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "CSeamline.h"
#include "ODBC/DataBaseFiles.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace database_editors {

namespace {

constexpr int kPageNotOpened = 30281;
const QString kTemplateExtension = QStringLiteral(".vfg");

QString DataFolder(const wchar_t* folder) { return QString::fromStdWString(GetSysPathSeamline(folder, true)); }

}  // namespace

QString SectionFolder(const std::wstring& standard) {
  if (!IsPlainComponent(standard)) return {};
  const QString root = DataFolder(nullptr);
  if (root.isEmpty()) return {};
  return root + QString::fromStdWString(standard) + QLatin1Char('/');
}

bool IsTemplateOfType(const QString& fileName, const QString& type) {
  // The shortest match is one character, the type and the extension: for the type C1 that makes 7
  // characters, as in XC1.vfg. An empty type matches nothing.
  if (type.isEmpty() || fileName.size() < 1 + type.size() + kTemplateExtension.size()) return false;
  if (fileName.mid(1, type.size()).compare(type, Qt::CaseInsensitive) != 0) return false;
  const QString rest = fileName.mid(1 + type.size());
  if (rest.compare(kTemplateExtension, Qt::CaseInsensitive) == 0) return true;
  // The underscore ends the type, so for C1 the name XC1_a.vfg passes, while XC12.vfg, whose rest
  // is 2.vfg, does not.
  return rest.startsWith(QLatin1Char('_')) && rest.endsWith(kTemplateExtension, Qt::CaseInsensitive);
}

bool IsTemplateOfKind(const QString& fileName, const QString& letter) {
  if (letter.size() != 1 || fileName.size() < 1 + kTemplateExtension.size()) return false;
  return fileName.startsWith(letter, Qt::CaseInsensitive) && fileName.endsWith(kTemplateExtension, Qt::CaseInsensitive);
}

QStringList FilesIn(const QString& folder, bool (*accepts)(const QString&, const QString&), const QString& key) {
  QStringList names;
  if (folder.isEmpty()) return names;
  const QDir dir(folder);
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
    if (accepts(file.fileName(), key)) names << file.fileName();
  return names;
}

QString InfoPage(const QString& variableName, const QString& generalPage) {
  const QString folder = DataFolder(L"InfoVar/");
  if (!variableName.isEmpty() && IsPlainComponent(variableName.toStdWString())) {
    const QString own = folder + variableName + QStringLiteral("_info.html");
    if (QFileInfo::exists(own)) return own;
  }
  // The general page is returned without a test; OpenInfoPage checks that it exists.
  return folder + generalPage;
}

void OpenInfoPage(const QString& page) {
  if (!QFileInfo::exists(page) || !QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
    LibMessage(kPageNotOpened, vtapi::vtMessageWarning, false);
}

void SetTemplatesAside(const std::wstring& standard, const QString& type) {
  const QString folder = SectionFolder(standard);
  // The names are collected in full before the first file is moved, so the moves cannot disturb
  // the listing.
  for (const QString& name : FilesIn(folder, IsTemplateOfType, type))
    CSeamline::DeleteToBakFile((folder + name).toStdWString(), true);
}

}  // namespace database_editors
