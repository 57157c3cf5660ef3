#pragma once
// Where the database files lie: the data root, the files below it, and the checks made before
// a name taken from data becomes part of a path.
#include <optional>
#include <string>

// The data root; when there is none, warning 32164 is shown and the result is empty.
std::optional<std::wstring> FindDataRoot();

// The root followed by a path relative to it, with one "/" between them.
std::wstring JoinDataPath(const std::wstring& root, const std::wstring& relative);

// True when the name can stand as one path component; shows nothing.
bool IsPlainComponent(const std::wstring& name);

// True when the name can stand as one path component: not empty, not "." or "..", and free of
// separators and control characters. Otherwise the refusal is shown and the result is false.
bool CheckPathComponent(const std::wstring& name);

// True when a path given relative to the data root stays below it: not absolute, and no
// component is empty, ".", ".." or holds a control character. Otherwise the refusal is shown.
bool CheckRelativeDataPath(const std::wstring& relative);

// True when something exists at the path; otherwise warning 30572 followed by the path.
bool ExistsForRead(const std::wstring& path);

// The standard's own database relative to the data root: the folder named by the standard and
// in it the file named by the standard followed by ".db".
std::wstring StandardFileRelative(const std::wstring& standard);

// The full path of the standard's own database: the data root found (32164) and the name
// checked as a path component; empty after a warning.
std::optional<std::wstring> StandardFilePath(const std::wstring& standard);

// True when the standard of this name (its designation, the text before three spaces) has
// its own database. Shows nothing.
bool HasStandardDataBase(const std::wstring& standardName);
