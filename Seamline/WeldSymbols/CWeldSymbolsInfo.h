#pragma once
// The weld-info command (214): the designer points at weld designations of the active drawing
// to highlight them and read what they say in the process's information window, has the total
// seam mass of the drawing computed, optionally with every designation highlighted, and writes
// it as a property of the document. From its panel it also goes on to designation analysis
// (217), designation properties (219) or the library settings.
#include <cstdint>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "ParamMacroObozn.h"
#include "SLPropCtrlCalculMethodInfo.h"
#include "SLPropCtrlControlInfo.h"
#include "SLPropCtrlParamInfo.h"
#include "SLPropCtrlServisInfo.h"
#include "vtapi/VtAPI.h"

class CWeldSymbolsInfo : public CBaseProcess {
 public:
  CWeldSymbolsInfo();
  ~CWeldSymbolsInfo() override;

  bool InitParamCommand(bool bLoad) override;
  bool InitProcessDopParamCreateTab() override;
  void InitSpecToolBarType() override;
  bool ExecuteCommand() override;
  TabParWeldAndOther* GetTabPar() override { return &stTabPar_; }
  bool OnButtonClick(int32_t buttonID) override;
  bool OnButtonUpdate(int32_t, bool&, int&) override { return true; }
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;
  // The step of the mass walk: pvInParam points to whether the designation is highlighted too.
  void GetSeamMassaAll(void* pvInParam, const vtapi::IVeltraAPIObjectPtr& object) override;

  bool CreateTabInfo();
  void CallBeckProcCursorDynamicInfo(double x, double y);
  void CallBeckProcCursorStaticInfo(double x, double y);
  // Toggles the highlight of one designation (true: now highlighted); without one every
  // highlight goes.
  bool LightOboznInfo(const vtapi::IMacroObjectPtr& macro);
  void UpdateTextWindowInfo(bool bTextUpdate);
  void ShowVisibleWndInfo();
  void AddInfoHov(vtapi::IMacroObjectPtr& macro, std::wstring& text);
  // The total seam mass of the document's designations; with bAddArray every designation is
  // highlighted as well. False when no designation gives a mass.
  bool GetMassaAll(bool bAddArray);
  void CalculateMassaAll();
  void InfoHovAll();
  void CreatePropertyMassaAll();
  void SetTextMassaAll();
  std::wstring GetTextProperty();
  bool IsPropertyDoc(vtapi::NumericId id);

  const std::vector<vtapi::IMacroObjectPtr>& GetHighlighted() const { return arrInfo_; }
  double GetMassaAllValue() const { return dMassaAll_; }
  double GetMassaSpecify() const { return dMassaSpecify_; }
  bool IsParamSave() const { return bParamSave_; }

 private:
  void TotalMassAndText(bool bAddArray);
  void ResetHighlights();
  void GoOnWithCommand(uint32_t commandId);
  void OpenSettings();
  bool IsWindowVisible();
  // The window text the highlighted designations give, from the document header on.
  std::wstring HighlightedText();

  TabParWeldAndOther stTabPar_{};
  std::vector<vtapi::IMacroObjectPtr> arrInfo_;
  double dMassaAll_ = -1;
  double dMassaSpecify_ = -1;
  bool bParamSave_ = true;
  vtapi::IProcessInfoWindowPtr viewInfo_;
  SLPropCtrlCalculMethodInfo ctrlCalculMethodInfo_;
  SLPropCtrlParamInfo ctrlParamInfo_;
  SLPropCtrlControlInfo ctrlControlInfo_;
  SLPropCtrlServisInfo ctrlServisInfo_;
};
