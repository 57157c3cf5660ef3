#pragma once
// The text fields of the other-joint panel: the requirement-item list, the preview of the
// designation text, the lists of standards, designations and roughness values, and the menus
// of the designation and roughness fields.
#include <string>
#include <vector>

#include "SLPropCtrlBase.h"
#include "vtapi/VtTechnicalDemand.h"

class CTextOtherConnect;

class SLPropCtrlOtherText : public SLPropCtrlBase {
 public:
  SLPropCtrlOtherText() = default;
  ~SLPropCtrlOtherText();

  bool CreatePropCtrlOtherText(CBaseProcess* pProcess, const CTextOtherConnect& textOther);
  void LoadListSsilkTT();
  static bool LoadOtherText(const CTextOtherConnect& textOther, std::vector<std::wstring>& arrStrStandart,
                            std::vector<std::wstring>& arrStrObozn);
  void LoadOtherHerohov(CBaseProcess* pProcess);
  void UpdateMenuText(const CTextOtherConnect& textOther);
  void UpdateMenuHerohov(int iTypeZnHeroh, bool bLoad);
  static std::wstring FindStrToArrStr(const std::wstring& wstr, const std::vector<std::wstring>& arrStr);
  void ClearParam(bool bNumTT, bool bObozn, bool bHeroh, bool bStandart);
  void UpdateListObozn(const CTextOtherConnect& textOther);
  void UpdateListTT();

  // The items of list 32075 from the drawing's numbered requirement paragraphs: "n text", cut
  // to 45 characters and "..." from 49 characters on; the first item is empty.
  static std::vector<std::wstring> RequirementItems(vtapi::ITechnicalDemand& tt);
  // The database table of the running kind's standards and designations; empty for riveting.
  static std::string KindTable();
  // The joint's standard when it is one of the running kind's standards, else empty.
  static std::wstring KnownStandard(const CTextOtherConnect& textOther);

 private:
  bool CreateStandardLists(CBaseProcess& process, const CTextOtherConnect& textOther);
  bool CreateRoughnessList(CBaseProcess& process, const CTextOtherConnect& textOther);
  void FillRoughness(int kind);
  static std::vector<std::wstring> RequirementItemsOfDrawing();
  static void FillList(const vtapi::IPropertyListPtr& list, const std::vector<std::wstring>& items);

  vtapi::IPropertyListPtr listNumTT_;
  vtapi::IPropertyPreviewTextPtr editOb_;
  vtapi::IPropertyListPtr listStandart_;
  vtapi::IPropertyListPtr listObozn_;
  vtapi::IPropertyListPtr listHerohv_;
  vtapi::IMenuPtr menuObozn_;
  vtapi::IMenuPtr menuHer_;
};
