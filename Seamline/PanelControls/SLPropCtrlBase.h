#pragma once
// Base of the panel controls: a wrapper bound to its owning command that finds host controls
// by id (tab by tab, control by control, no cache) and reads or changes them. Unbound, or for
// a missing control or one of another kind, every operation does nothing or returns the
// caller's default.
#include <cstdint>
#include <string>

#include "vtapi/VtAPI.h"

class CBaseProcess;
class CWeldSymbols;

// The designation kind drawn simplified, among the kinds the panels offer.
constexpr int kSimplifiedDesignationKind = 3;

class SLPropCtrlBase {
 public:
  SLPropCtrlBase() = default;
  ~SLPropCtrlBase() { m_pProcess = nullptr; }
  SLPropCtrlBase(const SLPropCtrlBase&) = delete;
  SLPropCtrlBase& operator=(const SLPropCtrlBase&) = delete;

  void InitPropCtrlBase(CBaseProcess* pProcess) { m_pProcess = pProcess; }
  bool IsCreatePropCtrl() const { return m_pProcess != nullptr; }
  bool IsNoCreatePropCtrl() const { return m_pProcess == nullptr; }
  CWeldSymbols* GetWeldSymbols() const;

  vtapi::IPropertyControlPtr GetControl(int controlID) const;
  vtapi::IPropertyMultiButtonPtr GetMultiButton(int controlID) const { return GetControl(controlID); }
  vtapi::IPropertyListPtr GetControlList(int controlID) const { return GetControl(controlID); }
  vtapi::IPropertyEditPtr GetControlEdit(int controlID) const { return GetControl(controlID); }
  vtapi::IPropertySpinEditPtr GetControlSpinEdit(int controlID) const { return GetControl(controlID); }

  void SetControlVisible(int controlID, bool bVisible);
  void SetControlEnable(int controlID, bool bEnable);
  bool IsControlVisible(int controlID) const;
  void MultiButtonChecked(int controlID, int buttonID, bool bChecked);
  bool IsMultiButtonChecked(int controlID, int buttonID) const;
  void MultiButtonVisible(int controlID, int buttonID, bool bVisible);
  void MultiButtonEnable(int controlID, int buttonID, bool bEnable);
  void SetPreviewText(int controlID, std::wstring& text);
  std::wstring GetPreviewText(int controlID) const;
  void AdditionButtonChecked(int controlID, int buttonID, bool bChecked);
  void AdditionButtonVisible(int controlID, int buttonID, bool bVisible);
  void AdditionButtonEnable(int controlID, int buttonID, bool bEnable);
  void SetListIdString(int controlID, const std::wstring& wsParam);
  void SetListIdDouble(int controlID, double dParam);
  void SetListIdInt(int controlID, int iParam);
  void SetListString(vtapi::IPropertyListPtr list, const std::wstring& wsParam);
  void SetListDouble(vtapi::IPropertyListPtr list, double dParam);
  void SetListInt(vtapi::IPropertyListPtr list, int iParam);
  std::wstring GetListString(int controlID, int index);
  double GetListDouble(int controlID, int index);
  int GetListInt(int controlID, int index);
  int GetListCurrentStringIndex(int controlID) const;
  void SetEditDouble(int controlID, double dParam);
  double GetEditDouble(int controlID, double dOld) const;
  void SetEditString(int controlID, std::wstring& wsParam);
  std::wstring GetEditString(int controlID, std::wstring& wsOld) const;
  void SetEditState(int controlID, vtapi::CheckStateEnum cParam);
  vtapi::CheckStateEnum GetEditState(int controlID, vtapi::CheckStateEnum cOld) const;
  void SetSpinEditDouble(int controlID, double dParam);
  double GetSpinEditDouble(int controlID, double dOld) const;
  void SetSpinEditInt(int controlID, int iParam);
  int GetSpinEditInt(int controlID, int iOld) const;
  bool IsCheckBox(int controlID, bool bOld) const;
  void SetCheckBox(int controlID, bool bCheck);

 protected:
  // The document conditions the wrappers test (from the application object).
  static bool Is2DDocActive();
  static bool Is3DDocActive();
  // A drawing, not a fragment, is the active 2D document.
  static bool IsDrawingActive();

  CBaseProcess* m_pProcess = nullptr;

 private:
  // Item `index` becomes current when it is 0 or more; the list of that id, or null.
  vtapi::IPropertyListPtr ListAt(int controlID, int index);
};
