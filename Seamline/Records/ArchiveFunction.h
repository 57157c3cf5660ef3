#pragma once
// The designation template library: a zip archive in the host's fragment-library layout. The
// fragment files lie at its root; "SysInfo" lists them and "FileInfo.ru" arranges them in the
// folders the user typed. Each operation opens the archive and closes it before returning.
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
namespace pugi {
class xml_node;
}

// Stores the fragment file frwName under the transliterated name of libFolderAndFrwName
// ("folder/.../name", '/' or '\') with the comment. A name already stored is replaced; a name
// whose entry is taken by another template is refused with a message. The result is whether the
// archive was written.
bool AddFragmentToLibrary(const std::wstring& libName, const std::wstring& libFolderAndFrwName,
                          const std::wstring& frwComm, const std::wstring& frwName);
// 1 when "SysInfo" lists the fragment of that name, 0 when not or the archive cannot be opened,
// -1 when "SysInfo" cannot be read.
int ExistFragmetToLibrary(const std::wstring& libName, const std::wstring& frwName);
// Adds the library's display name and its folder tree to the tree widget; false (nothing added)
// when the archive cannot be opened or "FileInfo.ru" cannot be read.
bool LoadTreeRazdelLibrary(const std::wstring& libName, QTreeWidget* treeRazdel);
// The folders below srcNode as child items of treeItem, depth first in document order.
void traverse(const pugi::xml_node& srcNode, QTreeWidgetItem* treeItem);
// Starts the host's library editor on the archive; false (warning) when it is not installed.
bool RunEditLibrary(const wchar_t* pLibName);
