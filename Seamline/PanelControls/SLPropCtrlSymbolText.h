#pragma once
// The designation-text preview of the weld designation panel and the buttons that show or
// hide parts of the standard and the non-standard text.
#include "SLPropCtrlBase.h"

class CTextOboznSvHov;

class SLPropCtrlSymbolText : public SLPropCtrlBase {
 public:
  SLPropCtrlSymbolText() = default;
  ~SLPropCtrlSymbolText();

  bool CreatePropCtrlSymbolText(CBaseProcess* pProcess);
  void VisibleCtrlSymbolText(int iTypeHablon);
  void UpdateEnableCheckedStSp(int iTypeHablon, int iNumHov);
  void UpdateEnableCheckedNoStSp(int iTypeHablon, int iNumHov);
  void SetPreviewTextMenu();
  bool IsVisiblePreviewText() const { return editOb_ && editOb_->IsVisible(); }
  vtapi::IPropertyPreviewTextPtr& GetIPropertyPreviewText() { return editOb_; }
  vtapi::IMenuPtr& GetPreviewTextMenu() { return menuText_; }

 private:
  // One show/hide pair: the first button while the part is shown, the second while hidden.
  static void ShowPair(const vtapi::IPropertyMultiButtonPtr& buttons, int32_t shown, int32_t hidden, bool showFirst,
                       bool showSecond, bool enabled);
  static void UpdateSignPairs(const vtapi::IPropertyMultiButtonPtr& buttons, const CTextOboznSvHov& text,
                              int32_t firstSignButton);

  vtapi::IPropertyPreviewTextPtr editOb_;
  vtapi::IPropertyMultiButtonPtr multiButtonShow_;
  vtapi::IPropertyMultiButtonPtr multiButtonShowNoSt_;
  vtapi::IPropertySeparatorPtr separator_;
  vtapi::IMenuPtr menuText_;
};
