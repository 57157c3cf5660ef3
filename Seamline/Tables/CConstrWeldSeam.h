#pragma once
// The construction-element command: the cross-section of a standard seam or the edge
// preparation of its parts drawn from the joint's template fragment and placed as one macro
// object that keeps the joint (202); the rewrite of the properties of every construction
// element of a drawing (220). Size editing (221, 614) is set up here and runs elsewhere.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "CBaseProcess.h"
#include "CTextOboznSvHov.h"
#include "SLPropCtrlAdditionConstrSeam.h"
#include "SLPropCtrlEditConstrSeam.h"
#include "SLPropCtrlOformlConstrSeam.h"
#include "SLPropCtrlOrientConstrSeam.h"
#include "SLPropCtrlParConstrSeam.h"
#include "SLPropCtrlPointConstrSeam.h"
#include "SLPropCtrlSlideBox.h"
#include "SLPropCtrlTextConstrSeam.h"
#include "SLPropCtrlTypeConstrSeam.h"
#include "Tables/TabParamConstr.h"
#include "vtapi/VtInteractive.h"

class CBufData;

class CConstrWeldSeam : public CBaseProcess {
 public:
  // The identity of a construction element's macro object.
  static constexpr wchar_t kLibraryName[] = L"libSeamline.vlb";
  static constexpr wchar_t kServiceName[] = L"ReraviVarovAdud";
  static constexpr int32_t kCommandNumber = 202;
  static constexpr int8_t kRecordVersion = 3;

  CConstrWeldSeam();
  ~CConstrWeldSeam() override;

  // -- the command (CConstrWeldSeam.cpp)
  bool InitParamCommand(bool bLoad) override;
  void InitParamDefault();
  void SetParamDocumentSceth();
  bool SaveLoadDataParamConstrWeldSeam(bool bSave);
  bool InitProcessDopParamCreateTab() override;
  bool IsStandartConstrWeldSeam();
  bool ExecuteCommand() override;
  void DeleteParamCommand() override;
  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;
  bool OnCallBeckDynamic(double x, double y);
  bool OnCallBeckStatic(double x, double y);
  // Places the element at the fixed point (a re-placed one is stored before the old one goes).
  void CreateConstrWeldSeam();
  // The fragment's name in edit 30495 and its file; with bInit the element is placed at once
  // unless the library asks for a click first.
  void SetTextImeFrw(bool bInit);
  ParamView* GetParamView() override { return &stParamView_; }
  TabParamConstr& GetTabParamConstr() { return stParConstr_; }
  // Renames the drawing-options control after the size-difference variables the fragment has
  // (bRazmNullDop: "nrf", bNull: "nrfn"); nothing before the control is made.
  virtual void UpdateNameCtrlOforml(bool bRazmNullDop, bool bNull);
  void InitXYbt(double x, double y) {
    Xbt_ = x;
    Ybt_ = y;
  }
  // Command 220: the properties of every construction element of the drawing written anew.
  void SetPropertyConstrParam();

  // -- the element's record and properties (CConstrWeldSeamRecord.cpp)
  void SaveParamMacroConstr(vtapi::IMacroObjectPtr& macro);
  // The record's bytes, version 3, with the command's options, joint, base point and angle.
  bool WriteRecord(std::vector<uint8_t>& bytes);
  // Reads an element: with pbTypeConstr only its kind is returned there and the command's own
  // options and the library settings stay as they are.
  bool LoadParamMacroConstr(vtapi::IMacroObjectPtr& macroConstr, CTextOboznSvHov& textOboznTmp,
                            bool* pbTypeConstr);
  bool LoadParamVariable(CBufData& buf, int32_t iCount, int8_t versionParam, ArrVariable& arrVar);
  void TransformParamVerToVer2(const TabParamConstrOld& old, TabParamConstr& converted) const;
  static double GetValueVariable(const ArrVariable& arrVar, std::wstring_view name);
  // 0 written; the id of a property that failed; -1 the property library is missing; -2 a host
  // object is missing.
  int64_t CreatePropertyConstr(vtapi::IMacroObjectPtr& macroConstr, CTextOboznSvHov& textOboznTmp,
                               ArrVariable& arrVarTmp, bool bTypeConstr, vtapi::ICancelableProgressBarPtr barInd);
  bool UpdatePropertyConstr(std::vector<vtapi::IMacroObjectPtr>& macros);
  void SavePropertyNameAndNote();

  // -- the panel (CConstrWeldSeamPanel.cpp)
  bool CreateTabParam();
  bool CreateTabEdit();
  bool CreateTabChoiceObozn();
  void UpdateContrlConstrWeldSeam();
  void InitSpecToolBarType() override;
  bool CreateEventsProcess() override;
  bool OnButtonClick(int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int& check) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnChangeTabExpanded(int32_t tab) override;
  void OnUserMenuCommand(const vtapi::IPropertyControlPtr& control, int32_t menuID) override;
  vtapi::vtProcessContextMenuType OnGetContextMenuType(int32_t x, int32_t y) override;
  void OnFillContextPanel(const vtapi::IProcessContextPanelPtr& panel) override;

  // -- the joint (CConstrWeldSeamChoice.cpp)
  void DialogEditParam();
  void ChoiceObozn();
  bool OnCallBeckStaticChoice(double x, double y);
  bool OnCallBeckDynamicChoice(double x, double y);
  bool GetInfoStandartObozn(CDataMacro& record);

  // -- the drawing (CConstrWeldSeamDrawing.cpp)
  void UpdateFantomSvHov();
  void CreateFantomSvHov(vtapi::ICancelableProgressBarPtr& barInd, std::wstring& wsFileTmp);
  void ResetFantomConstr();
  bool ReadFragmentToGroup(const std::wstring& wsFileTmp);
  void ShowPhantomPreview(const std::wstring& wsFileTmp);
  void AddObjGroupLineClearAndDeleteObj(vtapi::IVeltraDocument2DPtr& docFrw,
                                        std::vector<vtapi::IDrawingObjectPtr>& arrLine, vtapi::IDrawingGroupPtr& grClear);
  void TransformLineBreakToContur(vtapi::IVeltraDocument2DPtr& docFrw);
  void SymmetryConstrWeldSeam(vtapi::IVeltraDocument2DPtr& docFrw);
  bool SetNewBasePoint(vtapi::IVeltraDocument2DPtr& docFrw, const std::wstring& wsFileTmp);
  // Size editing's placing step: the point edit's point taken and the element placed there.
  void SetPointDrawConstr();
  // Whether an object on the layer is dropped from the fragment by the drawing options.
  bool IsDeleteObjLayer(int32_t layer) const;
  // The joint's template fragment of the construction kind: the standard's data folder and the
  // fragment name, each one path component; empty when either is not.
  static std::wstring FragmentPath(const std::wstring& standard, const std::wstring& fragment, bool bTypeConstr,
                                   int32_t bevel);
  // A stored fragment name that began with the family letter alone takes the lower-case letter
  // in front, but only when its own template is missing and the repaired one exists.
  static std::wstring RepairFragmentName(const CTextOboznSvHov& text, bool bTypeConstr);

  // ---- size editing (CConstrWeldSeamSizes.cpp)
  static constexpr int32_t kNoSizesKind = -100;
  // The editing loop: nested runs of the host process, each pick followed by its edit.
  void EditSizesConstrWeldSeam();
  bool OnCallBeckDynamicEdit(double x, double y);
  bool OnCallBeckStaticEdit(double x, double y);
  // The size (or, with bReturnMacro or a kind that makes a size, the element) at the point.
  vtapi::IDrawingObjectPtr FindSizesWeldSeam(double x, double y, bool bReturnMacro);
  void SelectSizesWeldSeam(const vtapi::IDrawingObjectPtr& object);
  static bool CheckSizesWeldSeam(const vtapi::IDrawingObjectPtr& object);
  void SetTypeEditSezes(int kind);
  void UpdateButtomEditConstr(bool bOnlyChecked);
  // Sizes inside construction elements (true) or loose sizes of the drawing (free mode).
  bool IsEditConstrWeldSeam() const;
  // The prompt's string id for the kind and mode.
  int SetTextEditStrSoob() const;
  // The kind of size a button of the edit tab chooses (kNoSizesKind for any other button).
  static int32_t SizesKindOfButton(int32_t buttonID);
  void OnSizesButton(int32_t buttonID);
  int32_t EditTypeObjOld() const { return iEditTypeObjOld_; }
  const vtapi::IDrawingObjectPtr& EditSizesObject() const { return objEditSizes_; }
  // ---- end of size editing

  // What tests read.
  CTextOboznSvHov& TextObozn() { return textOboznStd_; }
  double BaseX() const { return Xbt_; }
  double BaseY() const { return Ybt_; }
  double Angle() const { return dAngleDraw_; }
  void SetAngle(double angle) { dAngleDraw_ = angle; }
  double PointX() const { return X_; }
  double PointY() const { return Y_; }
  int32_t LockS1() const { return iS1_S_; }
  int32_t LockL2() const { return iL2_L1_; }
  int32_t RunMode() const { return iNewBasePointOrEditSizes_; }
  vtapi::IDrawingGroupPtr& PhantomGroup() { return phantomGroup_; }
  const std::wstring& FragmentFile() const { return wsImeFile_; }

  // -- the clear area under seam contours (CConstrWeldSeamClearArea*.cpp)
  // The picked contours' area cleared on a working layer of their view; false when it could
  // not be done (the caller warns), true when done, cancelled, restored or nothing to do.
  bool ClearConturSvHov();
  bool CopyObjLayerToNewLayer(vtapi::ILayerPtr& layerSource, int32_t iNumLayer);
  vtapi::IDrawingGroupPtr SelectObjToGroupClearIntra(vtapi::IViewPtr& view, int32_t iNumLayer);
  vtapi::IDrawingGroupPtr SelectObjToGroupClearExtra(vtapi::IDrawingGroupPtr& grIntra,
                                                     vtapi::IVeltraDocument2DPtr& doc2D);
  // Picking contours (size kind -2): a closed main-line curve; a click on one (Ctrl adds or
  // removes it, a plain click ends the run to clear); the clear after the run (warning 31297
  // when it fails, the list emptied either way).
  bool IsClearAreaContour(const vtapi::IDrawingObjectPtr& object);
  void OnClickClearArea(const vtapi::IDrawingObjectPtr& object);
  void RunClearArea();
  // The clear-area kind is in force and seam contours are listed.
  bool IsClearAreaPicked() const { return iEditTypeObj_ == -2 && !arrObjClearArea_.empty(); }
  void AddOrDeleteObjClearAreaArray(const vtapi::IDrawingObjectPtr& object, bool bCtrl);
  void LightObjClearAreaArray(bool bLight, bool bClearArr);
  bool IsObjClearAreaArray(const vtapi::IDrawingObjectPtr& object, int& index) const;
  bool IsViewObjClearAreaArray(const vtapi::IDrawingObjectPtr& object) const;
  const std::vector<vtapi::IDrawingObjectPtr>& ClearAreaContours() const { return arrObjClearArea_; }
  int32_t EditTypeObj() const { return iEditTypeObj_; }
  void SetEditTypeObjClearArea() { iEditTypeObj_ = -2; }
  bool IsEditSizesRequested() const { return bEditSizes_; }
  // -- end of the clear area

  TabParamConstr stParConstr_{};

 private:
  bool IsEditing() { return !IsModeCreate(); }
  bool ReadRecordBody(CBufData& buf, int8_t version, CTextOboznSvHov& textOboznTmp, bool* pbTypeConstr,
                      double macroAngle, ArrVariable& arrVar);
  void RestoreSketchOverrides();

  void SetRunMode(int32_t mode);
  // The run of the placing loop ends with mode 0: the command ends.
  bool RunPlacingPass();
  void AfterPass();
  void DoneAfterPlacing();
  void ApplyPhantom(double x, double y);
  bool PlaceLoose(vtapi::IDrawingGroupPtr& group);
  bool PlaceMacro(vtapi::IDrawingGroupPtr& group);
  bool MakeElementView();
  double AskViewScale(bool& cancelled);
  std::vector<vtapi::IDrawingObjectPtr> GroupItems(vtapi::IDrawingGroupPtr& group);
  vtapi::IDrawingGroupPtr CopyPhantomToDocument();
  bool IsPointFixed();
  void SetDetailFlag(int32_t buttonID);
  void RedrawIfPhantom();
  void TurnPhantom(double angle);

  // ---- size editing (CConstrWeldSeamSizes.cpp)
  struct SizesPlacement {
    double x = 0, y = 0, angle = 0;
    bool mirrored = false;
  };
  void RefreshSizesPrompt();
  void ForgetSizeObject();
  void ShowSizesTab(bool editing);
  bool RunSizesPass(bool twoTabs);
  void DoSizesEdit();
  void UpdateSizesKindButton();
  void EditSizeInElement(const vtapi::IInteractiveObjectsPtr& interactive);
  bool SizesMousePoint(double& x, double& y);
  static SizesPlacement SizesPlacementOf(const vtapi::IMacroFramePtr& frame);
  void PlaceSizesObject(const vtapi::IDrawingObjectPtr& object, const SizesPlacement& placement, bool intoView);
  // The placed element's placement: its point, the angle and the mirrors the drawing was made with.
  void SetElementPlacement(vtapi::IMacroObjectPtr& macro);
  // ---- end of size editing

  // -- the clear area's steps (CConstrWeldSeamClearArea.cpp)
  bool AskClearArea(bool associated, bool restore);
  vtapi::ILayerPtr MakeClearAreaLayer(vtapi::IViewPtr& view, vtapi::ILayerPtr& layer0);
  void DeleteClearAreaLayers(vtapi::IViewPtr& view);
  bool ClearAreaOnLayer(vtapi::IViewPtr& view, int32_t iNumLayer, vtapi::IVeltraDocument2DPtr& doc2D);
  // The last intra group gathered and the objects it was given.
  std::pair<vtapi::IDrawingGroupPtr, std::vector<vtapi::IDrawingObjectPtr>> intraObjects_;
  // -- end of the clear area's steps

  vtapi::IPhantom2DPtr phantom2D_;
  vtapi::IDrawingGroupPtr phantomGroup_;
  ParamView stParamView_{};
  CTextOboznSvHov textOboznStd_;
  int32_t iS1_S_ = 1;
  int32_t iL2_L1_ = 1;
  int32_t iFiltrTip_ = 0;
  int32_t iTypeHovView_ = 0;
  bool bRun_ = false;
  bool bTypeTypeConstrOld_ = false, bMacroOld_ = false, bNoMacroOld_ = false, bSetParLinOld_ = false,
       bSetParamOld_ = false;
  std::wstring wstrName_, wstrNote_;
  std::wstring wsImeFile_;
  double X_ = 0, Y_ = 0;
  double Xbt_ = 0, Ybt_ = 0;
  double Xit_ = 0, Yit_ = 0;
  double dAngleDraw_ = 0;
  int32_t xm_ = 0, ym_ = 0;
  int32_t iNewBasePointOrEditSizes_ = 0;
  bool bSetSizeConstrWeldSeam_ = false;
  bool bCreate_ = false;
  int32_t iEditTypeObj_ = -1;
  int32_t iEditTypeObjOld_ = -1;
  bool bEditSizes_ = false;
  vtapi::IDrawingObjectPtr objEditSizes_;
  std::vector<vtapi::IDrawingObjectPtr> arrObjClearArea_;
  double dSs_ = 0;
  vtapi::IDocumentFramePtr docFrame_;
  SLPropCtrlTextConstrSeam ctrlTextConstr_;
  SLPropCtrlTypeConstrSeam ctrlTypeConstr_;
  SLPropCtrlParConstrSeam ctrlParConstr_;
  SLPropCtrlOformlConstrSeam ctrlOformlConstr_;
  SLPropCtrlAdditionConstrSeam ctrlAdditionConstr_;
  SLPropCtrlOrientConstrSeam ctrlOrientConstr_;
  SLPropCtrlPointConstrSeam ctrlPointConstr_;
  SLPropCtrlSlideBox ctrlSlideBox_;
  SLPropCtrlEditConstrSeam ctrlEditConstr_;
  // While every element's properties are rewritten: the property library, opened once.
  struct RewriteScope {
    explicit RewriteScope(CConstrWeldSeam& command);
    ~RewriteScope();
    RewriteScope(const RewriteScope&) = delete;
    RewriteScope& operator=(const RewriteScope&) = delete;
    int64_t status = 0;

   private:
    CConstrWeldSeam& command_;
    vtapi::IPropertyKeepersPtr keepers_;
  };
  vtapi::IPropertyMngPtr rewriteLibrary_;
  // The variables of the record read last, before they are handed to the joint.
  ArrVariable readVariables_;
  // Of each optional property, during a rewrite: deleted, and else cleared (the settings hold).
  std::map<vtapi::NumericId, std::pair<bool, bool>> propertyDecisions_;
  // Texts that follow from a few fields of a joint only. During a rewrite each is made once per
  // joint; a drawing has few joints, so a short list is searched without making a key.
  template <class Fields, class Texts>
  class JointTexts {
   public:
    template <class Tie, class Make>
    const Texts& Get(bool keep, const Tie& fields, Make make) {
      if (!keep) entries_.clear();
      for (const auto& [known, texts] : entries_)
        if (known == fields) return texts;
      return entries_.emplace_back(Fields(fields), make()).second;
    }
    void clear() { entries_.clear(); }

   private:
    std::vector<std::pair<Fields, Texts>> entries_;
  };
  // The one-line designation: by standard, type and method.
  JointTexts<std::tuple<std::wstring, std::wstring, std::wstring>, std::wstring> oneLineTexts_;
  const std::wstring& OneLineDesignation(CTextOboznSvHov& text);
  // The fragment names of both parts, of the edge and of the seam: by standard, fragment, type
  // and bevel kind.
  using FragmentNames = std::array<std::wstring, 3>;
  JointTexts<std::tuple<std::wstring, std::wstring, std::wstring, int32_t>, FragmentNames> fragmentNames_;
  const FragmentNames& FragmentNamesOf(const CTextOboznSvHov& text);
};
