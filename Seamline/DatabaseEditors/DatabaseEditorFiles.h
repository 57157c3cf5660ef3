#pragma once
// What the editors of a standard's variable database share: the section folder of a standard,
// the graphic templates of a joint type or a kind letter, and the help pages of "InfoVar/".
#include <QString>
#include <QStringList>

#include <string>

namespace database_editors {

inline const QString kInsetStyle = QStringLiteral("QLabel{border-style: inset; border-width: 1px;}");
inline const QString kComboFocus = QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}");
inline const QString kCheckFocus = QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}");

// The text of a fixed, zero-terminated array of a row record.
inline QString Text(const wchar_t* field) { return QString::fromWCharArray(field); }

// The data root followed by the standard and "/"; empty when the standard is no single path
// component or there is no data root.
QString SectionFolder(const std::wstring& standard);

// A template of the joint type: one character, the type, then ".vfg" or "_", any text and
// ".vfg"; letters without case, nothing of the type read as a wildcard.
bool IsTemplateOfType(const QString& fileName, const QString& type);
// A template whose name begins with the kind letter and ends with ".vfg" (letters without case).
bool IsTemplateOfKind(const QString& fileName, const QString& letter);

// The names of the files directly in the folder (no subfolders) that the test accepts, in the
// order of the listing.
QStringList FilesIn(const QString& folder, bool (*accepts)(const QString& fileName, const QString& key),
                    const QString& key);

// The page "InfoVar/<name>_info.html" when the name is one path component and the page exists,
// else the general page of that file name.
QString InfoPage(const QString& variableName, const QString& generalPage);
// Opens a page of "InfoVar/" by the desktop's handler; warning 30281 when it cannot be opened.
void OpenInfoPage(const QString& page);

// Moves the type's templates of the section folder aside under their names with ".bak".
void SetTemplatesAside(const std::wstring& standard, const QString& type);

}  // namespace database_editors
