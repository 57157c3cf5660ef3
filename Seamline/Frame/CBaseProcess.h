#pragma once
// Base of every interactive drawing command (its drawing services, the preview document and the
// document's views among them, come from CBaseProcessDrawing): it decides whether the command needs a host
// process, takes the document context, builds the process and its property panel, wires the
// panel and placement events to virtual operations, runs the command, saves its parameters
// and tears everything down. The dispatcher creates one object per command run:
//   construct; CreateParamCommand(); only when it succeeded ExecuteCommandLib(); delete.
#include <cstdint>
#include <string>
#include <vector>

#include "CBaseProcessDrawing.h"
#include "CSeamNumberIndex.h"
#include "vtapi/VtAPI.h"

struct TabParWeldAndOther;
struct ParamView;
class CDataMacro;
class CTextOboznSvHov;

// The purposes of a walk over all designation objects of the active document.
enum slTypeLoadParamObozn : int32_t {
  slLoadAddListStrParam = 0,
  slSetTextTableSeamsInParam = 1,
  slSetPropertySeamsInParam = 2,
  slLoadAddParamWeldSymbols = 3,
  slGetParamAnalizOboznGost = 4,
  slGetSeamMassaAll = 5,
  slGetCountAndMassSvHovNum = 6,
  slAddIntellectArrayOboznHov = 7,
  slSetPropertyConctrInParam = 8,
  slLoadParamListParamLsM = 9,
};

// The string shown for a field left empty.
constexpr int kEmptyFieldText = 30809;

// The construction-element macros a walk for slSetPropertyConctrInParam collects.
using ArrayMacroConstr = std::vector<vtapi::IMacroObjectPtr>;

class CBaseProcess : public vtapi::IPropertiesManagerEvents, public CBaseProcessDrawing {
 public:
  CBaseProcess();
  ~CBaseProcess() override;
  CBaseProcess(const CBaseProcess&) = delete;
  CBaseProcess& operator=(const CBaseProcess&) = delete;

  // The object's lifetime belongs to the dispatcher, not to reference counts.
  void AddRef() override {}
  void Release() override {}
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;

  // The host interface's registrations: the base registers on the host's events object instead.
  void RemoveAllHandlers(const std::wstring&) override {}
  void AddButtonClickHandler(const std::wstring&, std::function<bool(int32_t)>) override {}
  void AddButtonUpdateHandler(const std::wstring&, std::function<bool(int32_t, bool&, int&)>) override {}
  void AddControlCommandHandler(const std::wstring&,
                                std::function<void(const vtapi::IPropertyControlPtr&, int32_t)>) override {}
  void AddChangeControlValueHandler(const std::wstring&,
                                    std::function<void(const vtapi::IPropertyControlPtr&)>) override {}
  void AddSelectItemHandler(const std::wstring&,
                            std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)>) override {}
  void AddCheckItemHandler(const std::wstring&,
                           std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)>) override {}
  void AddUserMenuCommandHandler(const std::wstring&,
                                 std::function<void(const vtapi::IPropertyControlPtr&, int32_t)>) override {}
  void AddMenuCommandUpdateHandler(const std::wstring&,
                                   std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool&, bool&)>) override {}
  void AddGetContextMenuTypeHandler(const std::wstring&,
                                    std::function<vtapi::vtProcessContextMenuType(int32_t, int32_t)>) override {}
  void AddFillContextPanelHandler(const std::wstring&,
                                  std::function<void(const vtapi::IProcessContextPanelPtr&)>) override {}

  // -- the steps of a command
  virtual bool InitParamCommand(bool /*bInit*/) { return true; }
  virtual bool InitProcessDopParamCreateTab() { return true; }
  virtual void InitSpecToolBarType() {}
  virtual bool CreateEventsProcess();
  virtual bool ExecuteCommand() { return true; }
  virtual void DeleteParamCommand() {}
  virtual TabParWeldAndOther* GetTabPar() { return nullptr; }
  virtual ParamView* GetParamView() { return nullptr; }
  virtual void GetPosCursor(double& /*x*/, double& /*y*/) {}
  virtual void UpdateObjArrayLenEditLeader() {}
  // Callbacks of the designation walker.
  virtual void SetPropertySeamsInParam(void*, const vtapi::IVeltraAPIObjectPtr&) {}
  virtual void SetTextTableSeamsInProperties(void*, void*, const vtapi::IVeltraAPIObjectPtr&) {}
  virtual void GetParamAnalizOboznGost(void*, void*, const vtapi::IVeltraAPIObjectPtr&) {}
  virtual void GetCountAndMassWeldNum(void*, void*, const vtapi::IVeltraAPIObjectPtr&, bool) {}
  virtual void GetSeamMassaAll(void*, const vtapi::IVeltraAPIObjectPtr&) {}
  virtual std::wstring SetInfoCursor(bool) { return {}; }
  // -- panel and process events
  virtual bool OnButtonClick(int32_t) { return true; }
  virtual bool OnButtonUpdate(int32_t, bool&, int&) { return true; }
  virtual void OnChangeControlValue(const vtapi::IPropertyControlPtr&) {}
  virtual bool OnChangeTabExpanded(int32_t) { return true; }
  virtual void OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t) {}
  virtual void OnDoubleClickItem(const vtapi::IPropertyControlPtr&, int32_t) {}
  virtual vtapi::vtProcessContextMenuType OnGetContextMenuType(int32_t, int32_t) {
    return vtapi::vtProcessContextMenuHide;
  }
  virtual void OnFillContextPanel(const vtapi::IProcessContextPanelPtr&) {}
  virtual void OnFillContextIconMenu(vtapi::IProcessContextIconMenuPtr&) {}
  virtual void OnEndEditItem(const vtapi::IPropertyControlPtr&, int32_t) {}
  virtual void OnProcessActivater() {}
  virtual void OnProcessDeactivate() {}
  virtual void OnSelectItem(const vtapi::IPropertyControlPtr&, int32_t, bool) {}
  virtual void OnCheckItem(const vtapi::IPropertyControlPtr&, int32_t, bool) {}
  virtual void OnEditFocus(const vtapi::IPropertyControlPtr&, bool) {}
  virtual void OnUserMenuCommand(const vtapi::IPropertyControlPtr&, int32_t) {}
  virtual void OnSelectCell(const vtapi::IPropertyControlPtr&, int32_t, int32_t) {}
  virtual void OnContextMenuRequest(const vtapi::IPropertyControlPtr&) {}
  virtual void OnMenuCommandUpdate(const vtapi::IPropertyControlPtr&, int32_t, bool&, bool&) {}
  virtual void RotateShelf(bool) {}
  // The wheel over the document window: with Ctrl held it turns the shelf; always handled.
  bool OnMouseWheel(const vtapi::IPressedKeysPtr& keys, int32_t zDelta);
  virtual bool OnPlacementChangedHandler(double, double, double, bool) { return true; }
  virtual bool OnExecuteCommandHandler(int32_t) { return true; }
  virtual bool OnRunHandler() { return true; }
  virtual bool OnStopHandler() { return true; }
  virtual bool OnActivateHandler() { return true; }
  virtual bool OnDeactivateHandler() { return true; }
  virtual bool OnEndProcessHandler() { return true; }
  virtual bool OnGetMouseEnterLeavePointHandler(const vtapi::IPropertyControlPtr&, int32_t, int32_t,
                                                vtapi::IMouseEnterLeaveParametersPtr&) {
    return true;
  }
  virtual bool OnAbortProcessHandler() { return true; }
  virtual bool OnPlacementChangedHandler(const vtapi::IVeltraAPIObjectPtr&) { return true; }
  virtual bool OnFilterObjectsHandler(const vtapi::IVeltraAPIObjectPtr&) { return true; }
  virtual bool OnCreateTakeObjectHandler(const vtapi::IModelObjectPtr&) { return true; }
  virtual bool OnProcessingGroupObjectsHandler(const std::vector<vtapi::IVeltraAPIObjectPtr>&, int32_t) {
    return true;
  }

  // -- the designation walker (CBaseProcessWalker.cpp)
  // Visits every macro object of every view of the active drawing (the designation objects of
  // the top part in a 3D model) and hands each to the purpose's callee; always true.
  bool LoadParamAllObozn(slTypeLoadParamObozn typeLoad, void* pvInParam, void* pvInOutParam, void* pvClassFuc);
  bool RunFuncParamAllObozn(slTypeLoadParamObozn typeLoad, const vtapi::IViewPtr& viewObj,
                            const vtapi::IVeltraAPIObjectPtr& objectPtr, bool bEditObj, void* pvInParam,
                            void* pvInOutParam, void* pvClassFuc);
  int32_t GetParamObjToDataMacro(const vtapi::IVeltraAPIObjectPtr& objectPtr, CDataMacro& dataObj);
  bool SetParamObjToDataMacro(const vtapi::IVeltraAPIObjectPtr& objectPtr, CDataMacro& dataObj);
  int GetCreateObozn2Dor3D(vtapi::IMacroObjectPtr& editMacro);

  // -- designation texts and the cursor tip (CBaseProcessTexts.cpp)
  // The unit text of a length unit (0 mm, 1 cm, 2 dm, 3 m) and its factor from millimetres.
  std::wstring GetTextUnitsLen(int iIdUnitsLen, double& dMultiplier);
  // The value with the panel's decimals, a space and the unit text.
  std::wstring GetFormatTextZnCommaAndUnits(const wchar_t* pwUnits, double dZn);
  std::wstring GetTextMassa(double dMassa);
  std::wstring GetTextNumAndSummHov(int iNum, int iSumm, bool bStartNSpace);
  std::wstring GetTextMessageRazmer(int iTypeHov, int typeParamRazmer, bool bOneSeam, bool bShowVar, bool bMenisk);
  // The full text and count of the weld designation with that number (the only unnumbered
  // one for 0); its count, 0 when none or, without a number, more than one was found.
  int GetOboznWeldStrNumAndIntSumm(std::wstring& wstr, int iNum, vtapi::IMacroObjectPtr& macro);
  void SetInfoCursorObozn(double x, double y, bool bInfoHov);
  // Clears the cursor tip of the designation it showed and forgets that designation; with
  // bResetAbsolute also a tip shown for no designation.
  void ResetInfoCursor(bool bResetAbsolute);
  std::wstring GetTextInfoCursor(vtapi::IMacroObjectPtr& macroObj, bool bInfoHov, bool bInfoHovAll);
  // The explanatory lines of a standard seam: material and fragment, the seam's sizes, the joint's
  // sizes (each line begins with a line break).
  std::wstring GetTextStandartObWeld(CTextOboznSvHov* pCTextObGost, int iSvz, bool bShowAllParam);

  // -- the protocol
  bool CreateParamCommand();
  bool ExecuteCommandLib();
  void ExitCommandLib();
  bool IsInitProcess() const;
  bool IsModeCreate();
  bool IsClearSelectGroup() const;
  vtapi::IMenuPtr GetMenu(int32_t idMenu);
  bool CreateTab(int32_t iTabID, bool bVisible);
  bool GetVisibleActivePropertyTab(vtapi::IPropertyTabPtr tab);
  bool IsVisibleActivePropertyTab();
  // Writes count lines of arrStr as new paragraphs of the active document's requirements.
  void CreateItemTT(std::vector<std::wstring>& arrStr, int count);

  // -- control factories: each adds a control to the tab created last
  void InitPropertyControl(vtapi::IPropertyControlPtr& control, int32_t iCtrlID, bool bEnable, bool bVisible);
  vtapi::IPropertySeparatorPtr CreateSeparator(int32_t iCtrlID);
  vtapi::IPropertyPreviewTextPtr CreatePreviewText(int32_t iCtrlID);
  vtapi::IPropertyBmpListPtr CreateStringBmpList(int32_t iCtrlID);
  vtapi::IPropertyLinkButtonPtr CreateButtonLink(int32_t iCtrlID);
  vtapi::IPropertyTextButtonPtr CreateTextButton(int32_t iCtrlID);
  vtapi::IPropertyMultiButtonPtr CreateMultiButton(vtapi::ButtonTypeEnum type, int32_t iCtrlID);
  vtapi::IPropertyGroupBeginPtr CreateGroupBegin(int32_t iCtrlID, bool bExpanding, bool bExpanded);
  vtapi::IPropertyGroupEndPtr CreateGroupEnd();
  vtapi::IPropertyCheckBoxPtr CreateCheckBox(int32_t iCtrlID, bool bChecked, vtapi::vtCheckBoxVisualStyleEnum style);
  vtapi::IPropertyTwinSwitcherPtr CreateTwinSwitcher(int32_t iCtrlID, int iChecked, const wchar_t* pStrLabel);
  vtapi::IPropertyEditPtr CreateEditStr(int32_t iCtrlID, const wchar_t* pwsStrDefine);
  vtapi::IPropertyEditCheckBoxPtr CreateEditCheckBox(int32_t iCtrlID, const wchar_t* pwsStrDefine, bool bIsLinkValue,
                                                     bool bEnableDeleteValue);
  vtapi::IPropertyEditPtr CreateEditReal(int32_t iCtrlID, double dValue, double dMinVal, double dMaxVal);
  vtapi::IPropertyEditPtr CreateEditPoint(int32_t iCtrlID);
  vtapi::IPropertyEditPtr CreateEditLength(int32_t iCtrlID);
  vtapi::IPropertyEditPtr CreateEditAngle(int32_t iCtrlID);
  vtapi::IPropertySpinEditPtr CreateSpinEditInt(int32_t iCtrlID, int iMinVal, int iMaxVal, int iStep);
  vtapi::IPropertySpinEditPtr CreateSpinEditReal(int32_t iCtrlID, double dMinVal, double dMaxVal, double dStep);
  vtapi::IPropertyListPtr CreateListInt(int32_t iCtrlID, int iMinVal, int iMaxVal);
  vtapi::IPropertyListPtr CreateListReal(int32_t iCtrlID, double dMinVal, double dMaxVal);
  vtapi::IPropertyListPtr CreateListStr(int32_t iCtrlID);
  vtapi::IPropertyEditListPtr CreateEditList(int32_t iCtrlID);
  vtapi::IPropertyGridPtr CreateGrid(int32_t iCtrlID);
  vtapi::IPropertySlideBoxPtr CreateSlideBox(int32_t iCtrlID, int32_t iHeight);
  vtapi::IPropertyBasePointPtr CreateBasePoint(int32_t iCtrlID, int32_t value);
  // -- companions of the factories
  void AddButton(vtapi::IPropertyMultiButtonPtr& buttons, int32_t iBtnID, int32_t iFontIconID, bool bCheched,
                 bool bVeltraFontIcon);
  void AddButton(vtapi::IPropertyToolBarPtr& toolBar, int32_t iBtnID, int32_t iFontIconID, bool bEnable,
                 const wchar_t* wsTips);
  void AddAdditionButton(vtapi::IPropertyControlPtr control, int32_t iBtnID, int32_t iFontIconID,
                         bool bIconFontSeamline, const wchar_t* pStrTips);
  void AddAdditionCheckButton(vtapi::IPropertyControlPtr control, int32_t iBtnID, int32_t iFontIconCheckID,
                              int32_t iFontIconUnCheckID, bool bIconFontSeamline, const wchar_t* pStrTips);
  void AddStrList(vtapi::IPropertyBmpListPtr& listIcon, int32_t iStrID, int32_t iFontIconID, bool bIconFontSeamline);
  void AddSpecButton(int32_t iBtnID, int32_t iFontIconID, int iTipsID, bool bIconFontSeamline);

  vtapi::IProcessParamPtr m_procParam;
  vtapi::IProcessPtr m_process;
  vtapi::IProcess2DPtr m_process2D;
  vtapi::IProcess3DPtr m_process3D;
  vtapi::IPropertyTabsPtr m_propTabs;
  vtapi::IPropertyControlsPtr m_curentCollection;
  vtapi::IMacroObjectPtr m_editMacro;
  vtapi::IMacroObject3DPtr m_editMacro3D;
  vtapi::IUserDesignationCompObjPtr m_editCompObj;
  vtapi::IMacroObjectPtr m_createMacro;
  bool m_bModeEditXML3D = false;
  vtapi::IVeltraDocumentPtr veltraNewDoc_;
  vtapi::IMacroObjectPtr macroCursorInfo_;
  // The drawing's seams by number, kept across the look-ups of one command run.
  CSeamNumberIndex seamNumbers_;

 private:
  bool TakeDocumentContext(bool bInitProc);
  bool CreateProcessAndPanel();
  void RemoveHandlers();
  // A new control of a kind in the current collection, with the common set-up.
  vtapi::IPropertyControlPtr AddControl(vtapi::ControlTypeEnum kind, int32_t iCtrlID);
  const std::wstring& IconFont(bool library) const;
  // One view's macro objects and the designation objects of a 3D model, for the walker.
  bool WalkView(slTypeLoadParamObozn typeLoad, const vtapi::IViewPtr& view, vtapi::ICancelableProgressBarPtr& bar,
                void* pvInParam, void* pvInOutParam, void* pvClassFuc);
  bool WalkModel(slTypeLoadParamObozn typeLoad, vtapi::ICancelableProgressBarPtr& bar, void* pvInParam,
                 void* pvInOutParam, void* pvClassFuc);
  // Parts of the cursor tip (CBaseProcessTexts.cpp).
  const TabParWeldAndOther& TextSettings();
  std::wstring LengthText(double dLengthMm);
  std::wstring WeldKindText(CDataMacro& data, bool bInfoHov, bool bInfoHovAll);
  std::wstring IdenticalSeamsText(CDataMacro& data, bool bInfoHov, bool bInfoHovAll);
  std::wstring PhysicalText(CDataMacro& data, bool bDetail);
  // Parts of the explanatory lines of a standard seam (CBaseProcessSeamSizes.cpp).
  std::wstring SizeLines(int sizeType, int side, bool oneSeam, const std::wstring& size, const wchar_t (&pair)[2][10],
                        int pairLabel);
  std::wstring SeamSizesText(const CTextOboznSvHov& model);
  std::wstring JointSizesText(const CTextOboznSvHov& model);
};
