#pragma once
// The command that places and edits designations of soldered, glued, riveted, sewn and bracket
// joints. Each kind (CConnectSoldering ... CConnectBrackets) chooses its settings file, tab,
// prompts and leader sign; the settings, the edited designation, the panel and its events are
// common and live here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "CTextOtherConnect.h"
#include "ParamMacroObozn.h"
#include "SLPropCtrlInsert.h"
#include "SLPropCtrlLeaderParams.h"
#include "SLPropCtrlMaterial.h"
#include "SLPropCtrlOtherNum.h"
#include "SLPropCtrlOtherParam.h"
#include "SLPropCtrlOtherRazmer.h"
#include "SLPropCtrlOtherText.h"
#include "SLPropCtrlSlideBox.h"
#include "SLPropCtrlTypeBrackets.h"

// The record of an other-joint settings file, stored raw: 4088 bytes.
struct ParamFunkcLibOther {
  TabParWeldAndOther stTabPar;
  ParamOther stParOther;
  uint8_t padding[5];
  DATA_PHYSICAL_OBJ stDataPhysical;
};
static_assert(sizeof(ParamFunkcLibOther) == 4088);
static_assert(offsetof(ParamFunkcLibOther, stParOther) == 248);
static_assert(offsetof(ParamFunkcLibOther, stDataPhysical) == 1880);
static_assert(offsetof(ParamFunkcLibOther, stTabPar) + offsetof(TabParWeldAndOther, bEditPoint) == 2);
static_assert(offsetof(ParamFunkcLibOther, stDataPhysical) + offsetof(DATA_PHYSICAL_OBJ, dSeamMass) == 1904);
static_assert(offsetof(ParamFunkcLibOther, stDataPhysical) + offsetof(DATA_PHYSICAL_OBJ, dSeamMassSumm) == 2000);
static_assert(offsetof(ParamFunkcLibOther, stDataPhysical) + offsetof(DATA_PHYSICAL_OBJ, dSeamLenSumm) == 2008);

// Texts ended within their fields, kinds out of range back to 0.
void ApplyRecordRule(ParamFunkcLibOther& stRecord);

// Input steps of a placement.
enum slExecutionStep : int32_t {
  slStepStart = 0,
  slStepPointPolka = 1,
  slStepDirectPolka = 2,
  slStepNew = 3,
  slStepEdit = 4,
};

enum slEditStep : int32_t { slResetEnter = 0, slResetSearh = 1, slResetEdit = 2, slResetEsc = 3 };

// What sets a kind of other joint apart: its settings file and keep bits, its tab and prompts.
struct OtherJointKind {
  const wchar_t* settingsFile;
  int keepBit;              // lParCom3: keep panel options and physical data
  bool keepTexts;           // lParCom3 bit 31 keeps the texts too (soldering)
  int32_t tabId;
  const wchar_t* tabFailure;
  // Prompts: start (creating, editing), shelf point (with a direction, none), shelf direction, editing.
  int32_t prompts[6];
};

class CConnectOther : public CBaseProcess {
 public:
  CConnectOther();
  ~CConnectOther() override;

  void InitSpecToolBarType() override;
  bool CreateEventsProcess() override;
  bool ExecuteCommand() override;
  void DeleteParamCommand() override;
  TabParWeldAndOther* GetTabPar() override { return &m_stTabPar; }
  bool OnButtonClick(int32_t id) override;
  bool OnButtonUpdate(int32_t id, bool& enable, int& check) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonId) override;
  vtapi::vtProcessContextMenuType OnGetContextMenuType(int32_t, int32_t) override;
  void OnFillContextPanel(const vtapi::IProcessContextPanelPtr& panel) override;
  void OnUserMenuCommand(const vtapi::IPropertyControlPtr& control, int32_t menuId) override;
  virtual std::wstring GetStrPromptOther() { return {}; }
  virtual vtapi::vtLeaderSignEnum GetSignType() { return vtapi::vtLSignNone; }

  bool SaveLoadDataParamOther(bool bSave, const wchar_t* fileName, bool bLoadSavePar, bool bLoadSaveText);
  static void InitParamFunkcLibOther(ParamFunkcLibOther& stRecord);
  void InitParamOther();
  bool InitEditParamOther();
  void CreateEditParamOther();
  bool InitProcessDopParamCreateTabOther();
  bool CreateTabOther();
  void ClearBaseLeader();
  void DeleteEditHotPoint() {}
  bool IsEnableEnter() const;
  void AnalizZnHag(int32_t buttonId);
  void EditOtherTTWindow();
  // -- placement (CConnectOtherPlacement.cpp)
  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;
  bool OnCallBeckEditPointDynamic(double, double) { return true; }
  bool OnCallBeckEditPointStatic(double, double) { return true; }
  bool SetStartParamCursor(double x, double y);
  void SetDlinaStrelki(double x, double y);
  void SetNapravleniePolkaAuto(double x, double y);
  bool SetNapravleniePolkaAutoPlus(double x, double y);
  bool IsAcuteAngle();
  void RotateShelf(bool bRotate) override;
  bool IsCommandRotateShelf() const;
  vtapi::vtShelfDirectionEnum GetShelfDirection() const;
  void ResetPointOtherObozn(slEditStep kind);
  void SetInfoCursorOther();
  // The arrow length between the settings (sheet units) and the view of the designation.
  void NormalDlinaVievScale(bool bLoad);
  void UpdateObozn(bool bUpdateScreen);
  void UpdatePhantom();
  void SetTextOboznahenie();
  static void AlingCentrTextShelf(const vtapi::ITextPtr& text);
  void UpdateWndViewObozn();
  void DrawPreview();

  // -- the designation object and its properties (CConnectOtherObject.cpp)
  void AutoCreateOtherObozn();
  bool Create2DMacroOtherObozn();
  void SaveMacroProperty(vtapi::IMacroObjectPtr& macro, CDataMacro* holder);
  int64_t CreatePropertyOboznOther(const vtapi::IVeltraAPIObjectPtr& object, CDataMacro& holder, bool bUpdatePropName);
  // An other-joint designation of the document with the record the walk read from it.
  struct OtherDesignation {
    vtapi::IVeltraAPIObjectPtr object;
    std::unique_ptr<CDataMacro> holder;
  };
  bool UpdatePropertyObznOther(std::vector<OtherDesignation>& designations);
  bool SetPropertyOtherParam();
  void SetPropertySeamsInParam(void* pvInParam, const vtapi::IVeltraAPIObjectPtr& object) override;

  CTextOtherConnect& GetTextOther() { return textOther_; }
  DATA_PHYSICAL_OBJ& GetDataPhysical() { return m_stDataPhysical; }
  slExecutionStep GetStep() const { return slStep_; }
  vtapi::IBaseLeaderPtr GetLeader() const { return m_baseLeader2D; }

 protected:
  // The common steps of the kinds.
  bool InitParamCommandOther(const OtherJointKind& kind, bool bLoad);
  bool CreateTabOtherKind(const OtherJointKind& kind);
  std::wstring PromptOther(const OtherJointKind& kind) const;

  vtapi::IDocumentFramePtr m_docFrame;
  vtapi::IPhantom2DPtr m_phantom2D;
  vtapi::IDrawingGroupPtr m_phantomGroup;
  vtapi::IBaseLeaderPtr m_baseLeader2D;
  vtapi::ILeaderPtr m_leader;
  vtapi::IBranchsPtr m_branchs2D;
  TabParWeldAndOther m_stTabPar{};
  DATA_PHYSICAL_OBJ m_stDataPhysical{};
  slExecutionStep slStep_ = slStepStart;
  slEditStep slEditStep_ = slResetEnter;
  bool bEditPoint_ = false;
  bool bInit_ = true;
  double dScaleView_ = 1;
  CTextOtherConnect textOther_;
  vtapi::IPropertyGroupBeginPtr groupProp_;
  bool bUpdateShelfAutoP_ = false;
  int iAcuteAngle_ = 0;
  bool bRunEditOtherTT_ = false;
  SLPropCtrlMaterial ctrlMaterial_;
  SLPropCtrlLeaderParams ctrlLeaderParams_;
  SLPropCtrlInsert ctrlInsert_;
  SLPropCtrlSlideBox ctrlSlideBox_;
  SLPropCtrlOtherParam ctrlOtherParam_;
  SLPropCtrlOtherRazmer ctrlOtherRazmer_;
  SLPropCtrlOtherNum ctrlOtherNum_;
  SLPropCtrlOtherText ctrlOtherText_;
  SLPropCtrlTypeBrackets ctrlTypeBrackets_;

 private:
  struct PropertySources;
  int64_t WriteOtherProperties(const PropertySources& sources, const vtapi::IVeltraAPIObjectPtr& object,
                               CDataMacro& holder, bool bUpdatePropName);
  bool OnCallBeckDynamic(double x, double y);
  bool OnCallBeckStatic(double x, double y);
  void OnShelfPointClick(double x, double y);
  void RefreshPrompt();
  void TakeViewScale(double scale);
  bool BranchEnd(double& x, double& y);
  bool IsArrowInRange(double length) const;
  void ApplyLeaderLook(const vtapi::ILeaderPtr& leader);
  void RemoveWheelHandler();
  int32_t wheelRegistration_ = 0;
  vtapi::IDocumentFrameEventsPtr frameEvents_;
  void RefreshPreview(bool bUpdateMenu);
  void OnDirectionButton(int32_t buttonId);
  void OnSizeEntryCommand(int32_t buttonId);
  void OnRoughnessMenu(int32_t menuId);
  void EditKindList(bool bDesignations);
};
