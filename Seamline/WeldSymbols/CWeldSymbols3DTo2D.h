#pragma once
// The conversion of 3D-made designations to 2D (223): the designer picks, in the active
// drawing, designations made in the 3D model or made in the drawing from it (by pointing, by a
// rectangle, by view or all of the document) and turns them into plain drawing designations,
// recalculating their seam length and mass from the drawing, or into drawing designations that
// keep the model's length and mass. Only the creation marks of the stored record change, and
// with recalculation its length and mass.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "CBaseProcess.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "SLPropCtrlParamSeam3DTo2D.h"
#include "SLPropCtrlSelectSeam3DTo2D.h"
#include "vtapi/VtAPI.h"

// Which designations can be picked.
enum slFindOboznHov : int32_t {
  slFind3D = 0,           // made in 3D
  slFind2DLM3D = 1,       // 2D made from 3D
  slFind3DAnd2DLM3D = 2,  // both
};

// The way of picking.
enum slSelectOboznHov : int32_t {
  slSelectUkaz = 0,   // one designation by pointing
  slSelectFrame = 1,  // by rectangle
  slSelectView = 2,   // every designation of a view
  slSelectDoc = 3,    // every designation of the document
};

// The options, stored raw as the whole file "Weld3DTo2D.cfg".
struct slPar3DTo2D {
  bool bCalculate;
  bool bSelectAssocativView;
  int32_t typeFind;  // slFindOboznHov
};
static_assert(sizeof(slPar3DTo2D) == 8, "Weld3DTo2D.cfg holds the 8-byte options record");

class CWeldSymbols3DTo2D : public CBaseProcess {
 public:
  CWeldSymbols3DTo2D();
  ~CWeldSymbols3DTo2D() override;

  bool InitParamCommand(bool bLoad) override;
  bool InitProcessDopParamCreateTab() override;
  void InitSpecToolBarType() override;
  bool ExecuteCommand() override;
  bool OnButtonClick(int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int& check) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;

  bool CreateTabTransform();
  void ExecuteTransformOboznWeld3DTo2D();

  // -- picking (CWeldSymbols3DTo2DPick.cpp)
  bool IsWeldSeamObozn3DOr2D3D(const vtapi::IVeltraAPIObjectPtr& macroObj, slCreationDesignation* ptypeCreate,
                               bool* pbViewNormal);
  vtapi::IMacroObjectPtr FindWeldSeamObozn3DOr2D3D(double x, double y);
  void SelectWeldSeamObozn3DOr2D3D(const vtapi::IMacroObjectPtr& macroObj);
  void CallBeckProcCursorDynamic3DTo2D(double x, double y);
  void CallBeckProcCursorStatic3DTo2D(double x, double y);
  void SetParamTransformOboznSvHov3DTo2D(bool bUpdatePhantom);
  void SelectGroupOboznSvHov3DTo2D(double x, double y, double x1, double y1);
  void SelectViewOboznSvHov3DTo2D(const vtapi::IViewPtr& view);
  void SelectDocOboznSvHov3DTo2D();
  bool ExcludeOboznSelect(const vtapi::IMacroObjectPtr& macroObj);
  void ExcludeOboznGroupSelect();

  // -- length and mass of a converted designation (CWeldSymbols3DTo2DLengthMass.cpp)
  bool UpdateArrayObjLenAndCalculate(vtapi::IMacroObjectPtr& macroObj, DATA_PHYSICAL_OBJ& stDataPhysical,
                                     ParamMacroObozn* pstParData, int iTypeObozn);
  bool AddObjGroupLenAndMass(double x, double y, vtapi::IBaseLeaderPtr& baseLeader2D);
  void CalculateLengthAndMassMaterialSeam(DATA_PHYSICAL_OBJ& stDataPhysical, ParamMacroObozn* pstParData,
                                          int iTypeObozn);

  const slPar3DTo2D& GetOptions() const { return stPar3DTo2D; }
  slCreationDesignation GetTypeCreate() const { return typeCreateOb_; }
  slSelectOboznHov GetTypeSelect() const { return typeSelect_; }
  const std::vector<vtapi::IMacroObjectPtr>& GetPicked() const { return arrSelectObj_; }
  const std::vector<DATA_LEN_OBJ>& GetArrLenObj() const { return arrLenObj_; }

 private:
  void SetTypeCreate() { typeCreateOb_ = stPar3DTo2D.bCalculate ? slCreateWeld2D : slCreateWeld2DLM3D; }
  void ShowPrompt(int32_t promptId);
  bool IsPicked(const vtapi::IAPIObjectPtr& object) const;
  // Appends and highlights a qualifying designation not picked yet.
  void AddPick(const vtapi::IMacroObjectPtr& macroObj);
  void ClearPicks();
  void ForgetPick(const vtapi::IMacroObjectPtr& macroObj);
  // Converts one chosen object; false when it is no readable designation or cannot be written.
  bool ConvertDesignation(const vtapi::IAPIObjectPtr& chosen, std::vector<vtapi::IViewPtr>& unlinkedViews,
                          bool& lengthProblem);
  // With the settings' switch, a converted designation gets the object properties a designation
  // made in the drawing has; false when they could not be written.
  static bool WriteConvertedProperties(vtapi::IMacroObjectPtr macro);
  // The identical-seam and simplified designations take the piece length and pitch of the
  // numbered designation, looked up once per number during one conversion.
  bool NumberedLengthTexts(int iNum, std::wstring& length, std::wstring& pitch);

  vtapi::IPhantom2DPtr phantom2D_;
  vtapi::IMacroObjectPtr macroTmp_;
  slPar3DTo2D stPar3DTo2D{false, false, slFind3D};
  slCreationDesignation typeCreateOb_ = slCreateWeld2D;
  slSelectOboznHov typeSelect_ = slSelectUkaz;
  std::vector<vtapi::IMacroObjectPtr> arrSelectObj_;
  std::unordered_set<const vtapi::IAPIObject*> pickedIds_;  // identities of arrSelectObj_
  std::vector<DATA_LEN_OBJ> arrLenObj_;
  std::vector<int> arrStyleLineSeam_;
  SLPropCtrlParamSeam3DTo2D ctrlParamSeam3DTo2D_;
  SLPropCtrlSelectSeam3DTo2D ctrlSelectSeam3DTo2D_;

  struct NumberedTexts {
    int iNum;
    bool found;
    std::wstring length, pitch;
  };
  std::vector<NumberedTexts> numberedCache_;
  bool bConverting_ = false;
};
