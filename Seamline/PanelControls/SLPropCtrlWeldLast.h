#pragma once
// The last designations of the weld designation command: per kind the ten designations made
// last, one file each in the configuration folder (index 0 the newest, index 10 the one pushed
// out of a full list), picked again with all their parameters; a check button on the list
// switches it to the distinct designations of the document.
#include <string>
#include <vector>

#include "SLPropCtrlBase.h"

struct ParamFunkcLibOboznWeld;

class SLPropCtrlWeldLast : public SLPropCtrlBase {
 public:
  SLPropCtrlWeldLast() = default;
  ~SLPropCtrlWeldLast();

  bool CreatePropCtrlWeldLast(CBaseProcess* pProcess);
  void LoadDataParamCreateWeld(int iTypeObozn, int iIndex);
  void AddObSvHovList();
  bool MoveDataParamCreateWeld(int iTypeObozn, int iIndex, bool bForward);
  bool DeleteDataParamCreateWeld(int iTypeObozn);
  bool DeleteFileTextObozn(int iIndex);
  void DeleteStringOboznList();
  void DeleteAllOboznList();
  void UpdateDataParamCreateWeld();
  bool IsWeldDocButtonChecked(bool bOboznDoc);
  void EnableButtonDel();
  void VisibleOboznList(int iIndexTypeObozn, int iTypeHablon);

 private:
  vtapi::IPropertyToolBarPtr ToolBar();
  void LoadDocumentList(int32_t kind, int iIndex, ParamFunkcLibOboznWeld& record);
  static bool ReadStoredEntry(int32_t kind, int32_t index, ParamFunkcLibOboznWeld& record);
  std::vector<std::wstring> StoredEntryTexts(int32_t kind);
  // The one-line name of the command's designation as it goes to the top of the list; empty
  // when the kind has no stored entries.
  std::wstring NewDesignationText(int32_t kind);
  // Puts entry `taken` (or none, -1) aside, shifts the others and writes entry 0; on a failure
  // every rename is undone. Returns whether all of it succeeded.
  bool StoreNewEntry(int32_t kind, int32_t taken, int32_t count);
  bool IsDocumentList() const;

  vtapi::IPropertyEditListPtr editListOb_;
  vtapi::IPropertySeparatorPtr separator_;
};
