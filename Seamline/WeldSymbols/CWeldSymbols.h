#pragma once
// The weld designation command: creates and edits one weld designation in a drawing or as a
// 3D leader, and is the object through which the library's other designation services run.
// The dispatcher makes one object per host command and deletes it when the command ends;
// while it lives the application object points to it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "CDrawOboznSvHovISO.h"
#include "CTextDopZnSvHov.h"
#include "CTextOboznSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "ParamFunkcLibOboznWeld.h"
#include "ParamMacroObozn.h"
#include "ParamView.h"
#include "SLPropCtrlArrowType.h"
#include "SLPropCtrlAuxiliarySigns.h"
#include "SLPropCtrlInsert.h"
#include "SLPropCtrlIntelMode.h"
#include "SLPropCtrlLeaderParams.h"
#include "SLPropCtrlMassLength.h"
#include "SLPropCtrlMaterial.h"
#include "SLPropCtrlRazm3D.h"
#include "SLPropCtrlWeldLast.h"
#include "SLPropCtrlNumAndSumm.h"
#include "SLPropCtrlSelectWeldLib.h"
#include "SLPropCtrlSlideBox.h"
#include "SLPropCtrlSymbolText.h"
#include "SLPropCtrlWeldType.h"
#include "SLPropCtrlWidthFactor.h"
#include "vtapi/VtAPI.h"

class CParamWeldSymbols;
class CIntellectWeldSymbols;
class CEditPointLeader;
class QDialogBaseWeld;
class QWidget;
struct DATA_ADD_DOC3D;
struct DATA_ANALIZ_OBOZN;
class SeamlineParamsXmlEditor;

// A drawing object of the seam and its length.
struct DATA_LEN_OBJ {
  vtapi::IDrawingObjectPtr drawObj;
  double dLenObj = 0;
};

// The analysis record of one designation (designation analysis and numbering dialog).
struct ANALYS_OBOZNSVHOV {
  wchar_t wsObObj[256];
  wchar_t wsObObjCount[256];
  vtapi::IVeltraAPIObjectPtr macroObj;
  int32_t iNum;
  int32_t iCount;
  int32_t iSumm;
  int32_t iTypeObozn;
  int32_t iSostavTextTabl;
  int32_t iStr;
  int32_t iHideObozn;
  int32_t iDataVerError;
  bool bOboznUpDown;
  bool bNoTipSt;
  bool bCreate2D;
  double dWeldSize3D;
  double dWeldSizeOb;
  bool bCalculateMass;
  bool bInputLwSeam;
  int32_t iMassMethod;
  double dSection;
  double dMassPerMeterOfSeam;
  double dSeamDensity;
  double dSeamMass;
  double dMassSumm;
  double dLwSeam;
  double dLwSeamSumm;
};

// Kind 3, the simplified designation: its data live in the panel record and the stored bits.
struct TextUpr {};

// Material class of a designation's standard, by the standard's filter bits.
enum class slMaterialClass { none, steel, steelNarrow, aluminium, plastic };

class CWeldSymbols : public CBaseProcess {
 public:
  CWeldSymbols();
  ~CWeldSymbols() override;

  // -- the steps driven by the command base
  bool InitParamCommand(bool bLoad) override;
  bool ExecuteCommand() override;
  void DeleteParamCommand() override;
  TabParWeldAndOther* GetTabPar() override { return &stTabPar_; }
  ParamView* GetParamView() override { return &stParamView_; }
  void UpdateObjArrayLenEditLeader() override;
  bool OnButtonClick(int32_t id) override;
  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int& check) override;
  void GetPosCursor(double& x, double& y) override;

  // -- the process and its designation tab (CWeldSymbolsPanel.cpp)
  void InitSpecToolBarType() override;
  bool InitProcessDopParamCreateTab() override;
  bool CreateTabWeld();
  bool CreateEventsProcess() override;
  // The cursor information of the current designation; with bCursorInfo it goes to the
  // process and the result is empty.
  std::wstring SetInfoCursor(bool bCursorInfo) override;
  // Shows the controls that apply to the designation kind and refreshes their states.
  void UpdateContrlTypeWeld();
  // The width-factor items of the text preview's menu.
  void UpdateMenuTextWidthFactor();
  // The designation text in the panel's text preview.
  void SetOboznTextControl();

  // -- the designation and its kind
  // How the edited drawing designation was made (slCreationDesignation); 0 when nothing is
  // edited or a 3D model is active.
  int32_t GetCreateObozn2Dor3D();
  // The kind, or the template's kind for a designation made from a template.
  int32_t GetTypeOboznWeld() const;
  // The text model of a kind; null for a kind without one.
  void* GetTextDataOboznWeld(int32_t iTypeObozn);
  void CheckWeldSeamType();
  void CheckWeldSeamFeatures();
  void DeleteEditHotPoint();

  // -- the settings file "WeldSymbols.cfg"
  bool SaveLoadDataParamWeld(bool bSave);
  bool IsSaveLoadParam3D(bool bSaveLoadText) const;

  // -- densities and mass per metre of the material class
  double GetInitDensityOrMassPerMeter(bool bDensity);
  bool SetDensityOrMassPerMeter(double dValue, bool bDensity, bool bMessage);
  void InitLenAndMassMatSeamOnEditObozn();

  // -- seam length and mass
  void UpdateObjArrayLen();
  bool UpdateArrayObjLenAndCalculate(bool bMessage);
  void ResetParamLenAndMassMatSeam(bool bInitEditObozn);
  void ResetLengthAndMassMaterialSeam();
  std::wstring GetStrLenMassaWeld(bool bAllInfo, bool bNoMassa);
  int GetCountCreateObozn(bool bCreate);
  static void InitParamMacroObozn(ParamMacroObozn* pstParam);
  void InitDataPhysicalObj();
  void CalculateLengthAndMassMaterialSeam(bool bCalculate);
  int32_t AddObjGroupLenAndMass(double x, double y, bool bMessage, bool bCalculate);
  bool IsLenSvHovObozn(int32_t iTypeObozn, bool bIsLenObozn, wchar_t* pwsObozn, wchar_t* pwsLhov, wchar_t* pwsHag,
                       wchar_t* pwsNElm, int32_t* piCountHov);
  std::wstring GetStrLenObznAndLenObj(int32_t iTypeObozn, const wchar_t* pwsLhov, const wchar_t* pwsHag,
                                      const wchar_t* pwsNElm, double* pdLhov);
  void IlluminateSeamCurves(bool bIlluminate);
  // The panel's density and mass-per-metre fields (with bInitParam the material class's defaults).
  void SetEditDensityAndMassPerMeter(bool bInitParam);

  // -- the analysis of all designations of the drawing
  // Gathering (CWeldSymbolsAnalysisData.cpp): the records of the drawing's designations, the
  // linked assembly's counts, then the checks and the report over pParent (none without it).
  // The number of standard and non-standard designations.
  int32_t AnalizOboznWeld(QWidget* pParent);
  void GetParamAnalizOboznGost(void* pvInParam, void* pvInOutParam, const vtapi::IVeltraAPIObjectPtr& obj) override;
  // The full text of a standard or non-standard designation as the analysis report shows it.
  std::wstring GetFullOboznForAnalysis(const vtapi::IVeltraAPIObjectPtr& obj);
  void GetNumSheet(const vtapi::IViewPtr& view, const vtapi::IMacroObjectPtr& macroObj, int* piSheetView,
                   int* piSheetObj);
  // The document's sheets laid out left to right, read once for a walk over many designations.
  struct SheetSpan {
    double left = 0;
    double right = 0;
    double height = 0;
  };
  std::vector<SheetSpan> GetSheetSpans();
  void GetNumSheet(const std::vector<SheetSpan>& sheets, const vtapi::IViewPtr& view,
                   const vtapi::IMacroObjectPtr& macroObj, int* piSheetView, int* piSheetObj);
  static void GetParamSheet(const vtapi::ISheetFormatPtr& format, double* pdWSheet, double* pdHSheet);
  void GetParamAddDoc3DToDoc2D(DATA_ADD_DOC3D& data);
  void CalculationAddDoc3DToDoc2D(vtapi::IVeltraDocument3DPtr& doc3D, DATA_ANALIZ_OBOZN& data);
  // Checks and report (CWeldSymbolsAnalysis.cpp); the result code is left in iErrorCheckObozn_.
  void AnalizObznGost(std::vector<ANALYS_OBOZNSVHOV>& arrAnaliz, DATA_ANALIZ_OBOZN& stDataAnaliz, QWidget* pParent);
  static int32_t GetErrorCalculationMassNumHov(const ANALYS_OBOZNSVHOV& a, const ANALYS_OBOZNSVHOV& b);
  static bool IsProperty(const std::vector<vtapi::IPropertyPtr>& arrProp, int count, vtapi::NumericId uId);
  std::vector<int32_t>& GetArrStyleLineSeam() { return arrStyleLineSeam_; }
  CDrawOboznSvHovISO& GetDrawISO() { return drawISO_; }

  // -- leaders (CWeldSymbolsLeader.cpp)
  // Takes over the leader of the edited drawing designation.
  void CreateEditLeader2D();
  void ClearBaseLeader();
  // The leader the cursor steps placed becomes the designation's phantom leader.
  void SetPhantomLeader(const vtapi::IBaseLeaderPtr& leader);
  // Writes the designation texts into the leader; bUpdateNumer keeps the branch's lower
  // text and the text after the shelf.
  void SetTextOboznahenie(bool bUpdateNumer, bool bUpdateIntell);
  void UpdateObozn(bool bUpdateScreen);
  void UpdateOboznIntellect();
  // Leader lengths: loading gives model units, saving paper millimetres for state 2.
  void NormalDlinaVievScale(bool bLoad);

  // -- number, count and the five leader texts (CWeldSymbolsTexts.cpp)
  static std::wstring GetTextCountAndNumHov(int32_t iTypeObozn, int iNum, int iSumm, bool bShowNum);
  void UpdateTextOnBranch(int32_t iTypeObozn);
  void UpdateTextOnShelf(int32_t iTypeObozn);
  void UpdateTextUnderShelf(int32_t iTypeObozn);
  void UpdateTextUnderBranch(int32_t iTypeObozn);
  void UpdateTextAfterShelf(int32_t iTypeObozn);
  void UpdateTextOnUnderShelfNoShowOboznUp(CTextOboznSvHov* model, vtapi::ITextPtr& text);
  void UpdateTextOnUnderShelfNoShowOboznDown(CTextOboznSvHov* model, vtapi::ITextPtr& text);
  void UpdateTextOnUnderShelfCountAndNumHovUpDown(CTextDopZnSvHov* model, vtapi::ILeaderPtr& leader,
                                                  vtapi::ITextPtr& text, bool bUpDown);
  void UpdateTextOnUnderShelfNoShowObozn(vtapi::ITextPtr& text, std::wstring& wstr, int iNum, int iSumm, bool bEmpty);
  bool UpdateTextNumCountOboznWeld(vtapi::IMacroObjectPtr& macroObj, CDataMacro* pCData, bool bNewNum,
                                   bool bNewSumm);
  void UpdateTextNumCountNoShowOboznWeld(CDataMacro* pCData, const ParamMacroObozn* pstPar,
                                         vtapi::ITextPtr& textOnShelf, vtapi::ITextPtr& textUnderShelf);
  // 0 success, -1 failure (nothing stored), else the error of a property update.
  int64_t UpdateNumOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iNumNew);
  int64_t UpdateCountOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iCountNew);
  // The identical-seam counts editor; *next gets the command it hands over to (215, 204) or 0.
  void EditCountWeldNum(int* next);
  int64_t UpdateSysPropertyOboznWeld(vtapi::IMacroObjectPtr& macroObj, vtapi::NumericId id,
                                     const vtapi::PropertyValue& value);
  void SetNumHovEditOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iNum);
  void SetSummCountEditOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iCount);
  // -- width factors of the shelf and branch texts
  void SetWidthFactor(vtapi::ILeaderPtr& leader, double dWidthShelf, double dWidthBrench);
  void SetWidthFactor(vtapi::ITextPtr& text, double dWidthFactor);
  double GetWidthFactorTextObozn(vtapi::ITextPtr& text, bool bShelf);
  void GetWidthFactorTextObozn();

  // -- panel buttons and leader editing (CWeldSymbolsButtons.cpp)
  bool IsEnableEnter();
  bool RunBondara(uint32_t uIdCommand);
  void EditPointAndOtvetvl(int iRegim);
  void ResetPointAndOtvetvl(int iTypeReset, int iRegimEdit);
  bool IsCreateWindowEditParam();
  void CreateWindowEditParam();
  void AnalizZnakKonturHov(int iSet);
  bool IsNoTipStandartObozn(int32_t iTypeObozn);
  bool IsSelectObjects();
  void CreateEditHotPoint();

  // -- completing a designation (CWeldSymbolsCreate.cpp)
  void AutoCreateOboznWeld();
  // Stores the placed (or edited) designation in its macro object with its name, record and
  // properties; true when stored, or when leader-line-only mode has nothing to store.
  bool Create2DMacroOboznWeld();
  // The designation's object properties, then the technical-requirement reference.
  void SaveMacroProperty(vtapi::IMacroObjectPtr macro, CDataMacro* data);

  // -- placing with the cursor (CWeldSymbolsCursor.cpp)
  void CallBeckProcCursorStatic(double x, double y);
  void CallBeckProcCursorDynamic(double x, double y);
  void CallBeckProcEditPointStatic(double x, double y);
  void CallBeckProcEditPointDynamic(double x, double y);
  void CallBeckProcEditOtvetvlStatic(double x, double y);
  void CallBeckProcEditOtvetvlDynamic(double x, double y);
  // Builds the leader (in a new designation macro) at the first point; false when none can be had.
  bool SetStartParamCursor(double& x, double& y);
  void SetDlinaStrelki(double x, double y);
  void SetNapravleniePolkaAuto(double x, double y);
  bool SetNapravleniePolkaAutoPlus(double x, double y);
  bool IsAcuteAngle();
  vtapi::vtShelfDirectionEnum GetShelfDirection();
  void UpdateAutoArrow();
  // The half arrow the designation gets by itself: the lower one (true) or the upper one, for a
  // branch ending left of the base point or not, a leader with or without text, its shelf
  // direction and the designation on the back side of the seam.
  static bool IsLowerAutoArrow(bool tipLeft, bool text, vtapi::vtShelfDirectionEnum shelf, bool backSide);
  bool IsTextOboznWeld();
  void AlingCentrTextShelf(vtapi::ITextPtr text);
  void RotateShelf(bool bRotate) override;
  bool IsCommandRotateShelf();
  bool OnMouseMove(const vtapi::IPressedKeysPtr& keys, int x, int y);
  // The handle size factor of the point editor for a screen width in pixels.
  static double HandleSizeFactor(int screenWidth);
  int32_t GetAcuteAngle() const { return iAcuteAngle_; }
  void SetAcuteAngle(int32_t state) { iAcuteAngle_ = state; }

  // -- the document designation list and the intelligent mode (CWeldSymbolsIntellect.cpp)
  bool CreateParamWeldSymbols();
  CParamWeldSymbols* GetParamWeldSymbols() const { return pCParamWeld_; }
  // Registers a new designation in the document's designation list (warning 30694 when the
  // list cannot be made).
  void AddParamWeldSymbols2D(vtapi::IMacroObjectPtr& macroObj);
  bool CreateDeleteIntellect(bool bCreate, bool bExitWeldSymbols);
  void RecreateIntellect();
  void SetTipIntellect();
  bool UpdateParamIntellect(bool bCreate, bool bDelBranch);
  void AddOboznHovIntellect(vtapi::IMacroObjectPtr& macroObj, CDataMacro& macro);
  void SetCountHov(int32_t iSummHov, bool bUpdateText);
  CIntellectWeldSymbols* GetIntellect() const { return pCIntellect_; }

  // -- the preview box (CWeldSymbolsPreview.cpp)
  void UpdateWndViewObozn();

  // -- the designation dialogs (CWeldSymbolsDialogs.cpp)
  // Opens the kind's dialog modally; true when it was accepted. A kind without a dialog, or a
  // dialog that cannot be made, gives false.
  bool CreateDialogTextObozn(int32_t iTypeObozn);
  // Called by the open designation dialog when it closes (true: OK): OK takes its texts over and
  // creates (or updates) the designation; unless Ctrl was held last, the command then ends.
  void UpdateEditTextObozn(bool bUpdate);
  void UpdateContrlFromDialogTextSeam(int32_t iTypeObozn);
  QDialogBaseWeld* GetOpenDesignationDialog() const { return pQDialogWeld_; }

  // -- designation templates (CWeldSymbolsTemplates.cpp)
  // Saves the designation edited in a dialog (its text record: a CTextOboznSvHov for kinds 0
  // and 1, a CTextOboznSvHovISO for 4 and 5) as a template of the template library.
  void SaveFrwToLibHablon(QWidget* parent, const wchar_t* name, void* textRecord);
  // Draws the designation into the fragment as a designation object; true when it was stored.
  bool CreateOboznSvHovToFrw(vtapi::IVeltraDocument2DPtr& doc2D, void* textRecord);
  // Taking a designation from the template library is not offered: both answer false.
  bool ChoiceOboznFromLib();
  bool LoadOboznSvHovToFrw();

  // -- technical requirements (CWeldSymbolsRequirements.cpp)
  // The template lines the user chooses; false when the list was closed or is to be edited.
  static bool GetStringTemplate(std::vector<std::wstring>& arrText);
  // The designation of a requirement line, in the dialog of its kind; iTypeObozn gets the kind
  // (0, 1, 2) or -1. False when the dialog was cancelled.
  bool CreateTextOboznTT(int32_t& iTypeObozn);
  // The designation text of kind 0, 1 or 2 for the technical requirements; empty for others.
  std::wstring GetOboznText(int32_t iTypeObozn);
  // The technical-requirement reference of a designation.
  void EditTTLinkWindow(vtapi::IMacroObjectPtr macro, CDataMacro* data);
  // Inserts requirement lines into the drawing: bInputTT for command 201, false for the
  // insertion group of the panel.
  void EditTTWindow(bool bInputTT);

  // -- state read by dialogs, controls and tests
  int32_t GetNumHov() const { return iNumHov_; }
  // The command's number, shown in the number field.
  void SetNumHov(int32_t iNumHov);
  int32_t GetSummHov() const { return iSummHov_; }
  // A count of identical seams below two is kept as none.
  static int NormalCount(int count) { return count < 2 ? 0 : count; }
  void SetSummHov(int32_t count) { iSummHov_ = count; }
  int32_t GetErrorCheckObozn() const { return iErrorCheckObozn_; }
  DATA_PHYSICAL_OBJ& GetDataPhysical() { return stDataPhysical_; }
  CTextOboznSvHov& GetTextSt() { return textSt_; }
  // The lock states "s1 = s" and "L2 = L1" the joint selection hands back.
  int32_t* GetLockS1_S() { return &iS1_S_; }
  int32_t* GetLockL2_L1() { return &iL2_L1_; }
  CTextOboznSvHov& GetTextNoSt() { return textNoSt_; }
  CTextDopZnSvHov& GetTextOdin() { return textOdin_; }
  CTextOboznSvHovISO& GetTextISO() { return textISO_; }
  int32_t GetTypeHablon() const { return iTypeHablon_; }
  void SetTypeHablon(int32_t kind) { iTypeHablon_ = kind; }
  int32_t GetRunCommand() const { return iRunCommand_; }
  void SetRunCommand(int32_t request) { iRunCommand_ = request; }
  void SetRunEditTT(bool run) { bRunEditTT_ = run; }
  int32_t GetTypeRunCursor() const { return iTypeRunCursor_; }
  void SetTypeRunCursor(int32_t step) { iTypeRunCursor_ = step; }
  void SetTypeEditCursor(int32_t step) { iTypeEditCursor_ = step; }
  std::vector<DATA_LEN_OBJ>& GetArrLenObj() { return arrLenObj_; }
  vtapi::IBranchsPtr GetBranchs2D() const { return branchs2D_; }
  double GetWidthFactorShelf() const { return dksuTextShelf_; }
  double GetWidthFactorBranch() const { return dksuTextBrench_; }
  void SetWidthFactors(double shelf, double branch) {
    dksuTextShelf_ = shelf;
    dksuTextBrench_ = branch;
  }
  vtapi::ILeaderPtr GetLeader() const { return leader_; }
  vtapi::IBaseLeader3DPtr GetBaseLeader3D() const { return baseLeader3D_; }
  int32_t GetTypeEditCursor() const { return iTypeEditCursor_; }
  int32_t GetDrawOdinOb() const { return iDrawOdinOb_; }
  double GetScaleView() const { return dScaleView_; }
  void SetCursorPosition(double x, double y) {
    xi_ = x;
    yi_ = y;
  }
  SLPropCtrlSlideBox& GetCtrlSlideBox() { return ctrlSlideBox_; }
  SLPropCtrlNumAndSumm& GetCtrlNumAndSumm() { return ctrlNumAndSumm_; }
  SLPropCtrlWeldType& GetCtrlWeldType() { return ctrlWeldType_; }
  SLPropCtrlSymbolText& GetCtrlSymbolText() { return ctrlSymbolText_; }
  SLPropCtrlMassLength& GetCtrlMassLength() { return ctrlMassLength_; }
  SLPropCtrlMaterial& GetCtrlMaterial() { return ctrlMaterial_; }
  SLPropCtrlLeaderParams& GetCtrlLeaderParams() { return ctrlLeaderParams_; }
  SLPropCtrlRazm3D& GetCtrlRazm3D() { return ctrlRazm3D_; }
  bool IsModeEditXML3D() const { return m_bModeEditXML3D; }

  // -- the modes of one dialog or one pass (CWeldSymbolsDialogModes.cpp)
  bool RunWeldSetText3D();
  bool RunWeldSetParam(bool bSet2D);
  void SetTextObznTabWeldParam();
  void SetTextTableSeamsInProperties(void* pvInParam, void* pvInOutParam,
                                     const vtapi::IVeltraAPIObjectPtr& object) override;

  // -- the panel handlers (CWeldSymbolsHandlers.cpp, CWeldSymbolsHandlersMass.cpp)
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonId) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  void OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) override;
  void UpdateTypeObozn(int32_t iTypeObozn);
  // A new seam number from the document's designations; 0 when there is none to give.
  int GetNewNumberWeld(bool bNew);
  void AnalyzeEmptyRowOdinHov(int32_t iTypeObozn);
  bool IsVisibleView(int32_t iTypeObozn) const;
  bool IsISODIN() const;

  // -- menus and the context panel (CWeldSymbolsMenus.cpp)
  void OnUserMenuCommand(const vtapi::IPropertyControlPtr& control, int32_t menuId) override;
  void OnMenuCommandUpdate(const vtapi::IPropertyControlPtr& control, int32_t commandId, bool& enable,
                           bool& checked) override;
  vtapi::vtProcessContextMenuType OnGetContextMenuType(int32_t x, int32_t y) override;
  void OnFillContextPanel(const vtapi::IProcessContextPanelPtr& panel) override;

  // -- counts of identical seams and sums per seam number (CWeldSymbolsCounts.cpp)
  // Filled by one walk over the document's designations for one seam number.
  struct DATA_COUNT_MASS_OBOZN {
    int iCountStNoStObozn = 0;
    int iCountOdinObozn = 0;
    int iCountNumAll = 0;
    int iCountOsnObozn = 0;
    int iCountErrorNumNull = 0;
    int iCountErrorNumIdent = 0;
    int iCountErrorNumDiffer = 0;
    int iCountNumOrNullHovAll = 0;
    int iCountOdinOboznNull = 0;
    bool bUprError = false;
    bool bOdinNumI = false;
    bool bNumDiffer = false;
    double dLenSumm = 0;
    double dMassaSumm = 0;
    int iErrorParam = 0;
    bool bCalculateLenMass = false;
    bool bDialogEditCountOrLenMass = false;
    int iNumI = 0;
    int Errors() const { return iCountErrorNumNull + iCountErrorNumIdent + iCountErrorNumDiffer; }
  };
  void GetCountAndMassWeldNum(void* pvInParam, void* pvInOutParam, const vtapi::IVeltraAPIObjectPtr& object,
                              bool bEditObj) override;
  int GetCountWeldNum(bool bDialogEdit, int iNumI, CDataMacro& dataObjI, int* piIdError);
  // One designation added to the counts of a seam number against the reference record.
  void CountDesignation(CDataMacro& referenceRecord, DATA_COUNT_MASS_OBOZN& counts, CDataMacro& data, int32_t kind,
                        bool bEditObj);
  // The count of the counts editor and the numbering dialog (GetCountWeldNum with bDialogEdit)
  // from what one walk over the document's designations gathered, for every row of a dialog:
  // Add each designation in the walk's order, then ask Count for as many numbers as needed.
  class SeamCountsIndex {
   public:
    explicit SeamCountsIndex(CWeldSymbols& command) : command_(command) {}
    // A designation in the walk's order; for a standard or non-standard one its place, which
    // CountAt takes for its record (its identity read once), else -1.
    int Add(int32_t kind, const CDataMacro& record);
    int Count(CDataMacro& reference, int iNumI, int* piIdError);
    int CountAt(int place, int iNumI, int* piIdError);
    // Whether the numbering errors of the last count were only designations identical to the
    // reference under other numbers (none but the reference carries its number).
    bool OnlyOtherNumbers() const { return onlyOtherNumbers_; }

   private:
    struct Entry {
      size_t order = 0;
      int number = 0;
      int seams = 0;
    };
    struct Bucket {
      std::vector<Entry> all;
      std::map<int, std::vector<Entry>> byNumber;
    };
    // The shapes a reference of kind 0 or 1 can have (0: none).
    static constexpr int kShapes[2][3] = {{1, 2, 3}, {10, 11, 0}};
    struct Identity {
      int32_t kind = 0;
      int shape = 0;
      bool numbersDiffer = true;
      Entry entry;
      std::wstring keys[3];  // by the kind's shapes
    };
    using Buckets = std::map<std::wstring, Bucket>;
    static const std::wstring* KeyOf(const Identity& identity, int shape);
    Buckets& BucketsOf(int32_t kind, int shape);
    int CountWith(const std::wstring* key, int32_t kind, int shape, bool numbersDiffer, int iNumI, int* piIdError);

    CWeldSymbols& command_;
    size_t order_ = 0;
    int standardOrNot_ = 0, identical_ = 0, identicalUnnumbered_ = 0, unnumberedSeams_ = 0, simplifiedSeams_ = 0;
    bool simplified_ = false;
    bool onlyOtherNumbers_ = false;
    std::vector<Identity> identities_;
    std::vector<size_t> placesOf_[2];  // the places of each kind in the walk's order
    std::map<int, std::vector<Entry>> identicalByNumber_;
    std::map<std::pair<int32_t, int>, Buckets> buckets_;
  };
  int GetCalculateLenAndMassWeldNum(bool bEditLenMass, int iNumI, CDataMacro& dataObjI, double* pdLenSumm,
                                    double* pdMassSumm);
  // The designation being made or edited as a record (kinds 0 and 1); false for other kinds
  // and, with warning 31056, for a standard designation without standard.
  bool GetCurrentDesignationRecord(CDataMacro& record);

  // -- properties and seam-table texts of all designations (CWeldSymbolsProperties.cpp)
  int SetPropertyWeldParam();
  void SetPropertySeamsInParam(void* pvInParam, const vtapi::IVeltraAPIObjectPtr& object) override;
  bool UpdatePropertyObznWeld(std::vector<vtapi::IVeltraAPIObjectPtr>& arrObj);
  bool UpdateTextOboznTabWeld(std::vector<vtapi::IVeltraAPIObjectPtr>& arrObj);

  // -- the last designations of a kind (CWeldSymbolsLastDesignations.cpp)
  // "WeldList-{kind}_{index}.cfg"
  static std::wstring LastDesignationFileName(int32_t kind, int32_t index);
  bool SaveDataParamCreateWeld(int32_t iTypeObozn);
  std::wstring InitParamOboznListLast(int32_t iTypeObozn, ParamFunkcLibOboznWeld& rec, bool bInit);
  // Whether the record slot of the kind holds a designation the record holder reads.
  static bool IsLastDesignationReadable(int32_t iTypeObozn, ParamFunkcLibOboznWeld& rec);
  // The designation record of a kind in a last-designation record; null for other kinds.
  static ParamMacroObozn* LastDesignationSlot(ParamFunkcLibOboznWeld& rec, int32_t iTypeObozn);
  void LoadLastDesignationText(int32_t iTypeObozn, CDataMacro& holder);
  void LoadLastDesignationPhysical(int32_t iTypeObozn, const ParamMacroObozn& entry);
  SLPropCtrlWeldLast& GetCtrlWeldLast() { return ctrlWeldLast_; }

  // -- the 3D seam sizes (CWeldSymbolsSize3D.cpp)
  void SetSizeParamSeam3D(ParamTipVariable* pstPTV, const wchar_t* pwssSvz);
  void SetSeamSizeAndUpdatePropCtrl(int32_t iTypeObozn);

  // -- the services for the 3D library (CWeldSymbolsServices3D.cpp): each works on the call-in
  // data of the application object and writes the record bytes and the XML back
  bool FillDesignationParamSync();
  bool UpdateSymbolTexts();
  bool FillDesignationParam();
  bool CreateLeader3D();

  // -- the designation in the 3D parameter XML (CWeldSymbolsXml3D.cpp)
  void TakeParamsByWeldingXML(bool bSetFiltrStandart);
  void TakeJointKindByWeldingXML();
  void InitSeamSize3DFromXML(slHovParamRazmer side);
  void FillParamsToWeldingXML();
  void FillStandartParamsToXML(SeamlineParamsXmlEditor& editor);
  void FillNoStandartParamsToXML(SeamlineParamsXmlEditor& editor);
  void FillIdentParamsToXML(SeamlineParamsXmlEditor& editor);
  void FillUprParamsToXML(SeamlineParamsXmlEditor& editor);
  void TextUnBrenthToOUnShelf(std::wstring& wstrOnShelf, std::wstring& wstrUnShelf, const std::wstring& wstrUnBranch);
  std::wstring GetTextOboznWeld3D(std::wstring& wstrOnBranch, const std::wstring& wstrOnShelf);

  // -- the designation's properties in the 3D parameter XML (CWeldSymbolsXmlProperties.cpp)
  void FillPropertiesToXML(SeamlineParamsXmlEditor& editor, int32_t kind);
  void FillStandartPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D);
  void FillNoStandartPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D);
  void FillIdentPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D);
  void FillUprPropertyToXML(SeamlineParamsXmlEditor& editor);

 private:
  bool RunInteractive();
  bool RunMode(uint32_t id, int32_t& iRunEditID);
  // The numbering dialog on this command: edit mode with the command to run next, or pick mode
  // giving iNumHov_; true when accepted.
  bool RunNumberingDialog(bool bEdit, int32_t* piRunEditID);
  bool RunTableCheck(uint32_t id);
  void CountLinkedAssembly(DATA_ANALIZ_OBOZN& data);
  void RunHostCommandsAfter();
  // -- panel handlers
  void ClickSide(bool bUp);
  void SetLeadersArrow(bool bDown);
  void ClickArrow(bool bDown);
  void SetShelfDirectionIndex(int32_t index);
  void ClickKind(int32_t buttonId);
  bool ClickShowHide(int32_t buttonId);
  void ClickDesignationDialog();
  void ClickLengthMassInfo();
  void ClickLengthMassInput();
  void ClickCalculate();
  void ClickDensityFromMaterialChoice();
  void ClickMassPerMeterFromDatabase();
  void ClickSectionFormulaHelp();
  void ChangeDensityOrMassPerMeter(int32_t id, bool bDensity);
  void ChangeNumber();
  void SetCountAndField(int count);
  void RecomputeLengthAndMass();
  void RedrawWhenEditing();
  bool AddCursorDesignationToCount(DATA_COUNT_MASS_OBOZN& d);
  bool ReportCountOfNumber(DATA_COUNT_MASS_OBOZN& d, int errors, bool unnumberedOrSimplified, bool sums);
  int FinishCount(bool bDialogEdit, DATA_COUNT_MASS_OBOZN& d, int* piIdError);
  static bool IsKnownMenuItem(int32_t item);
  void RunMenuItem(int32_t item);
  void SetSeamLengthFromObject(int decimals);
  void SumLengthAndMassOfNumber();
  void ClearDesignationText(bool bKeepStandard);
  // -- clicks (CWeldSymbolsCursor.cpp)
  void OnBasePointClick(double x, double y);
  void OnShelfDirectionClick(double x, double y);
  bool IsDialogDueAtBasePoint(int32_t kind);
  bool OpenDialogAtBasePoint(int32_t kind);
  void TakeOverAcceptedDialog(int32_t kind);
  // Signs, texts, seam size, the standard joint's section and the length and mass after the
  // standard or non-standard seam dialog was accepted.
  void ApplyAcceptedSeamDialog(int32_t kind);
  void FinishPlacingStep();
  void StartPointEditing();
  void AddBranchAt(double x, double y);
  void MoveLastBranchEnd(double x, double y);
  void SetPromptAndRefresh(int32_t id);
  bool BranchTip(double& x, double& y);
  void TakeViewScale(const vtapi::IViewPtr& view);
  void TakeSeamSideFromLine(const vtapi::IDrawingObjectPtr& seam, double x, double y);
  void ApplyShelfDirection(vtapi::vtShelfDirectionEnum direction, bool baseLeader);
  // -- storing (CWeldSymbolsCreate.cpp)
  bool StoreDesignation(vtapi::IMacroObjectPtr& macro, CDataMacro& data);
  void CloseLeaderPhantom();
  // -- settings (CWeldSymbolsSettings.cpp)
  bool TakeDocFrame();
  bool TakeCreationTarget();
  void ApplyTextSettings();
  bool LoadNewOrModel();
  bool LoadCallInData();
  bool LoadEditedDesignation();
  void FinishLoading();
  void SaveNewDesignationState();
  void SetDefaultParam();
  void ReadFileRecord(const ParamFunkcLibOboznWeld& record);
  void WriteFileRecord(ParamFunkcLibOboznWeld& record);
  bool IsPanelPartStored() const;
  bool IsTextPartStored() const;
  // -- densities (CWeldSymbolsDensity.cpp)
  slMaterialClass GetMaterialClass() const;
  bool AskDensityOutOfRange(slMaterialClass materialClass, double dValue);
  bool AskKeepRecollectedLength(const DATA_PHYSICAL_OBJ& stored);
  // -- length and mass (CWeldSymbolsLengthMass.cpp)
  std::wstring GetPanelLenMassLine(int32_t kind, bool bNoMassa);
  bool IsLenMassShown();
  void UpdateLengthMenu(int32_t kind);
  std::wstring GetReportLenMass(int32_t kind, bool bNoMassa);
  void ClearArrLenObj();
  bool FindNumberedDesignation(int32_t number, CDataMacro& found);
  void ReadNumberedDesignations();
  void PieceAndPitch(int32_t kind, double& piece, double& pitch);
  const CParamOboznSvHovISO& IsoSeamOfLength(bool bByLowerSymbol) const;
  bool IsLenIsoObozn(bool bIsLenObozn, wchar_t* pwsLhov, wchar_t* pwsHag, wchar_t* pwsNElm, int32_t* piCountHov);
  bool IsEdited();
  // -- the process and its tab (CWeldSymbolsPanel.cpp)
  int32_t PromptId();
  bool CreatePhantom();
  bool CreateTabKindControls();
  bool CreateTabPropertiesGroup();
  bool CreateTabPlacementControls();
  std::wstring ControlTextOfKind(int32_t kind);
  void RemoveFrameHandlers();
  std::wstring InfoCursorStandard(int32_t kind);
  std::wstring InfoCursorIdentical();
  std::wstring InfoCursorSimplified();
  std::wstring InfoCursorIso(int32_t kind);
  // -- the 3D parameter XML (CWeldSymbolsXml3D.cpp, CWeldSymbolsXmlProperties.cpp)
  void DropConstructionLink();
  void FillSeamParamsToXML(SeamlineParamsXmlEditor& editor, CTextOboznSvHov& text, int32_t kind);
  void TakeShelfTexts(CTextOboznSvHov& text, std::wstring& onShelf, std::wstring& underShelf);
  void FillSeamPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D, int32_t kind);
  bool IsDesignationNameHidden();
  // -- the services for the 3D library (CWeldSymbolsServices3D.cpp)
  bool HasCallInData(const wchar_t* function);
  bool ReturnDesignation3D();
  bool LoadRecordForTexts();
  void AddToLastDesignations();
  // -- leaders and texts
  void TakeOverIsoGraphics();
  void FinishLeader3D();
  void DestroyLeader3D();
  void UpdateIntellectBeforeText();
  void DrawIsoPhantom();
  void RedrawDocumentWindow();
  bool MeasureEditedLeader();
  void SaveLength(double& length, int32_t state, double paperFallback) const;
  CTextOboznSvHov* StandardTextModel(int32_t kind);
  void UpdateTextOnUnderShelfNoShowObozn(bool bUp, CTextOboznSvHov* model, vtapi::ITextPtr& text);
  void WriteHiddenNumberLine(vtapi::ITextPtr& text, const std::wstring& number, const std::wstring& wstr);
  void WriteIdenticalNumberTexts(CDataMacro& data, vtapi::ITextPtr& onShelf, vtapi::ITextPtr& underShelf);
  int64_t ChangeNumOrCount(vtapi::IMacroObjectPtr& macroObj, bool number, int value);
  bool IsEditedMacro(const vtapi::IMacroObjectPtr& macroObj) const;
  // -- buttons
  void PressPreviewText();
  bool IsSimplifiedRecordOfCaller() const;
  bool ClickEnter();
  void ClickEscape();
  // With the 3D library's call-in data: this command's designation goes back to the caller
  // (Enter, or the dialog's OK), or the call ends cancelled (Esc, the dialog's Cancel).
  void HandBackDesignation3D();
  void CancelCallIn3D();
  void ClickNewDesignation();
  void ClickPointEditing();
  void SwitchPointEditing();
  void ClickBranchAdding();
  void AddBranchAtCursor();
  void DeleteCursorBranch();
  void SwitchEditMode(int iRegimEdit);
  bool IsDialogCtrlPressed() const;
  // -- templates and requirements
  // The kind's dialog run modally: 1 accepted, 0 cancelled, -1 no dialog for the kind or none
  // could be made.
  int32_t ExecDesignationDialog(int32_t iTypeObozn);
  // The joint selection dialog on the standard seam's text; false when cancelled.
  bool ChooseJoint();
  bool SaveTemplateFragment(const std::wstring& library, const std::wstring& name, const std::wstring& comment,
                            void* textRecord);
  void DrawTemplateLeaderTexts(vtapi::IVeltraDocument2DPtr& doc2D, vtapi::IBaseLeaderPtr& baseLeader,
                               CTextOboznSvHov& text);
  void DrawTemplateIsoGraphics(vtapi::IVeltraDocument2DPtr& doc2D, vtapi::IBaseLeaderPtr& baseLeader,
                               vtapi::IMacroObjectPtr& macro, vtapi::IViewPtr& view, CTextOboznSvHovISO& text);
  bool CollectRequirementLines(bool bInputTT, int32_t& kind, std::vector<std::wstring>& lines);
  bool EditSingleRequirementLine(std::vector<std::wstring>& lines);
  // -- completing
  bool FinishLeader2D();
  bool IsIntellectAcceptingCreation();
  void AdvanceNumber(const vtapi::IMacroObjectPtr& kept);
  void AddToRecentDesignations();
  void ResetRoughnessKinds();
  // -- preview
  void DrawPreviewIso(vtapi::IBaseLeaderPtr& baseLeader, vtapi::IBranchsPtr& branches);
  void WritePreviewTexts(int32_t kind, vtapi::ILeaderPtr& leader, vtapi::IBranchsPtr& branches);

  TabParWeldAndOther stTabPar_{};
  CTextOboznSvHov textSt_;
  CTextOboznSvHov textNoSt_;
  CTextDopZnSvHov textOdin_;
  TextUpr textUpr_;
  CTextOboznSvHovISO textISO_;
  CDrawOboznSvHovISO drawISO_;
  DATA_PHYSICAL_OBJ stDataPhysical_{};
  CParamWeldSymbols* pCParamWeld_ = nullptr;
  CIntellectWeldSymbols* pCIntellect_ = nullptr;
  CEditPointLeader* pCEditPointLeader_ = nullptr;
  int32_t iTypeHablon_ = -1;
  int32_t iS1_S_ = 0;
  int32_t iL2_L1_ = 0;
  ParamView stParamView_{};
  double dScaleView_ = 1.0;
  bool bRunEditTT_ = false;
  bool bRunDialog_ = false;
  QDialogBaseWeld* pQDialogWeld_ = nullptr;
  // The open designation dialog was opened from the panel: its closing neither places the
  // designation nor ends the command.
  bool bDialogFromPanel_ = false;
  vtapi::IDocumentFramePtr docFrame_;
  vtapi::IDrawingGroupPtr phantomGroup_;
  vtapi::IPhantom2DPtr phantom2D_;
  vtapi::IBaseLeaderPtr baseLeader2D_;
  vtapi::ILeaderPtr leader_;
  vtapi::IBranchsPtr branchs2D_;
  // The command's 3D leader in the model's symbols, from CreateLeader3D to the command's end.
  vtapi::IBaseLeader3DPtr baseLeader3D_;
  vtapi::IBranchs3DPtr branchs3D_;
  wchar_t wsStrFrwHablon_[1024] = {};
  int32_t iTypeRunCursor_ = 0;
  int32_t iTypeEditCursor_ = 0;
  bool bUpdateShelfAutoP_ = false;
  int32_t iAcuteAngle_ = 0;
  int32_t iDrawOdinOb_ = -1;
  int32_t iRunCommand_ = 0;
  int32_t iSummHov_ = 0;
  int32_t iNumHov_ = 1;
  int32_t iErrorCheckObozn_ = 0;
  double dksuTextShelf_ = 1.0;
  double dksuTextBrench_ = 1.0;
  double xi_ = 0;
  double yi_ = 0;
  std::vector<DATA_LEN_OBJ> arrLenObj_;
  std::vector<int32_t> arrStyleLineSeam_;
  // The panel controls; they are bound to the panel when its tab is built.
  SLPropCtrlIntelMode ctrlIntelMode_;
  SLPropCtrlWeldType ctrlWeldType_;
  SLPropCtrlSelectWeldLib ctrlSelectWeldLib_;
  SLPropCtrlNumAndSumm ctrlNumAndSumm_;
  SLPropCtrlSymbolText ctrlSymbolText_;
  SLPropCtrlWidthFactor ctrlWidthFactor_;
  SLPropCtrlArrowType ctrlArrowType_;
  SLPropCtrlAuxiliarySigns ctrlAuxiliarySigns_;
  SLPropCtrlMassLength ctrlMassLength_;
  SLPropCtrlMaterial ctrlMaterial_;
  SLPropCtrlLeaderParams ctrlLeaderParams_;
  SLPropCtrlInsert ctrlInsert_;
  SLPropCtrlSlideBox ctrlSlideBox_;
  SLPropCtrlRazm3D ctrlRazm3D_;
  SLPropCtrlWeldLast ctrlWeldLast_;
  // The drawing's standard and non-standard designations by their number: read once per
  // command run and again after a designation was stored.
  std::map<int32_t, ParamMacroObozn> numberedDesignations_;
  bool numberedDesignationsRead_ = false;
};
