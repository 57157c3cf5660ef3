#pragma once
// The single application object of the drawing library: the settings record, the running
// command, its pending error, the active document as last seen, the hot-point objects of the
// designation under edit and the data the 3D library hands over.
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ParamLibCommand.h"
#include "VariableParam.h"
#include "SLCommandObjects.h"
#include "vtapi/VtAPI.h"

class HPEDITObjOther;
class QWidget;
class HPEDITObjWeld;
class CWeldSymbols;
class CDataMacro;
class CConstrWeldSeam;
class QListWidget;
class QWidget;

enum slPressKey : int32_t { slPressNo = 0, slPressDelete = 1, slPressShift = 2, slPressCtrl = 3 };

enum slWeldTypeFilter : int32_t {
  slWeldTypeFilterAll = 0,
  slWeldTypeFilterJoint = 1,
  slWeldTypeFilterAngle = 2,
  slWeldTypeFilterTee = 3,
  slWeldTypeFilterOverlap = 4,
  slWeldTypeFilterOthers = 5,
  slWeldTypeFilterContact = 6,
};

// What GetParamRazmHov reads from a packed size-type word.
enum slTypeParamRazmerHov : int32_t {
  typeRazmerH = 0,
  typeFormH = 1,
  typeZnakH = 2,
  typeIspH = 3,
  typeIsKatetH = 4,
  typeIsIspSymH = 5,
  typeIsIspShowH = 6,
};

// The sizes of a seam: face, back, additional, and the fourth size.
enum slHovParamRazmer : int32_t { typeParamHF = 0, typeParamHO = 1, typeParamHFD = 2, typeParamHR = 3 };

// How a face and a back size are set on the shelf.
enum slShowRazmerObozn : int32_t {
  slShowObOverUnderShelf = 0,
  slShowObFractionFullHeight = 1,
  slShowObFractionAverageHeight = 2,
  slShowObFractionSmollHeight = 3,
  slShowObThroughDivider = 4,
};

// How a face and a back size are set in one-line texts.
enum slShowRazmerTable : int32_t {
  slShowTabFractionFullHeight = 0,
  slShowTabFractionAverageHeight = 1,
  slShowTabFractionSmollHeight = 2,
  slShowTabThroughDivider = 3,
};

// The numbers of the 3D library's commands as this library runs them.
enum CommandsWeldingModule3D : int32_t {
  CreateWeldSymbols3D = 2,
  GetSeamsInfo = 3,
  CheckSeams = 4,
  CreateTeeSeam = 5,
  CreateAngleSeam = 6,
  CreateJointSeam = 7,
  CreateOverlapSeam = 8,
  ConvertWeldToBody = 16,
  WeldEdgePreparation = 17,
  GluedJoints = 18,
  CreateContactSeam = 19,
};

// Id of the silent status "cancelled by the user"; it wins over every other error.
constexpr int kErrorCancelled = -20;

class CSeamline {
 public:
  CSeamline();
  ~CSeamline();
  CSeamline(const CSeamline&) = delete;
  CSeamline& operator=(const CSeamline&) = delete;

  bool SetLibError(int iIdError, const wchar_t* wsErrorFunction);
  int MessageLibError();
  // Clears the pending error; a pending cancel stays.
  void ClearLibError();
  // Clears the pending error, a cancel included: every command run starts without one, and
  // without the warnings shown once per command.
  void ResetLibError() {
    iErrorId_ = 0;
    wsErrorFunction_.clear();
    shownOncePerCommand_.clear();
  }
  // True the first time a warning of this text is asked for since the command began: a missing
  // or damaged file that one command reads many times is reported once.
  bool IsFirstShowInCommand(const std::wstring& text) { return shownOncePerCommand_.insert(text).second; }
  // True the first time a warning of this text is asked for while the application object lives:
  // a fault found before every command is said once.
  bool IsFirstShowInSession(const std::wstring& text) { return shownOncePerSession_.insert(text).second; }
  bool CheckApplicationRun() const;
  bool IsSeamlineFirstStart();
  bool IsInitParamSeamline();
  bool InitParamSeamline();
  vtapi::IVeltraDocumentPtr GetActivateDocViewing();
  void SetActivateDocAfterViewing(vtapi::IVeltraDocumentPtr& docOld);
  bool ContextEditObjSeamline();
  int32_t GetCommandSelectedObj(vtapi::IMacroObjectPtr& macro);
  // The library command number stored in a macro of this library; 0 for any other object.
  static int32_t GetCommandMacroObj(vtapi::IMacroObjectPtr& macro);
  bool IsParInterfase(int32_t lParam, int iDopIntefase) const;
  static vtapi::vtShelfDirectionEnum GetRotateShelfDirection(vtapi::vtShelfDirectionEnum shelfDirection, bool bRotate);
  static QRect GetRectScreen();
  // Dialog services (Dialogs/CSeamlineDialogServices.cpp): help topics, tooltips, range texts.
  static void OpenHelpLib(int iIdHelp);
  void SetTextToolTips(QWidget* widget, const QString& text, const QString& title, const QString& styleSheet,
                       bool bTipsAll) const;
  static QString GetQStrZn(int iIdStr, double a, double b);
  bool GetTextInfoDoc(std::wstring& wstr);
  void GetIconFontSeamline();

  // Seam-section fragments from templates (CSeamlineFragments.cpp).
  // Copies the template into the working folder, opens the copy, switches on its layers,
  // writes the variables, rebuilds and writes the deviations into its dimensions. Without
  // pConstrWeld the copy is saved and closed; with it the copy stays open, unsaved.
  bool CreateFrwSvHov(vtapi::IVeltraDocument2DPtr& docFrwOut, ArrVariable* pArrVar,
                      vtapi::ICancelableProgressBarPtr& barInd, std::wstring& wsImeFile, std::wstring& wsFileTmp,
                      CConstrWeldSeam* pConstrWeld);
  // The copy of the template in the working folder (kind 2), its path in wsFileTmp.
  bool CopyFrwConstrWeldSeam(std::wstring& wsImeFile, std::wstring& wsFileTmp);
  // Layer 0 made current, layers 3, 7, 11 and 13 switched on.
  static void SetActiveStateLayer(vtapi::IViewPtr& view);
  // False only when the document cannot be rebuilt (it is then closed unsaved).
  bool UpdateDocVariableValue(vtapi::IVeltraDocument2DPtr& docFrw, vtapi::IViewPtr& view, ArrVariable* pArrVar,
                              CConstrWeldSeam* pConstrWeld);
  // Sets the size-difference variables "nrb", "nrf" and "nrfn"; false for any other variable.
  bool SetParamRaznDetalWeldSeam(vtapi::IViewPtr& view, vtapi::IVariablePtr& variable, ArrVariable* pArrVar,
                                 const bool bRaznDetal, const bool bRaznDop, bool& bRazmNullDop, bool& bNull,
                                 CConstrWeldSeam* pConstrWeld);
  double GetSizeNullMaxTolerance(vtapi::IViewPtr& view, ArrVariable* pArrVar, const bool bNullVariableBase);
  // Writes the deviations of the variables into the dimensions they drive; true when a linear
  // dimension with a fixed nominal was met.
  static bool SetTextDopRazmer(vtapi::IViewPtr& view, const ArrVariable* arrVar);
  static void SetTextDopRazmer(vtapi::IDimensionTextPtr& dimText, const std::wstring& wsDopMax,
                               const std::wstring& wsDopMin);
  // Each name, "=" and its value, the pairs joined by ";" (for example "b=2;e=12.5").
  static std::wstring GetStrZnParam(ArrVariable& arrVarTmp);

  // Designation objects, windows and the user's view (CSeamlineWindows.cpp).
  static vtapi::IDrawingObjectPtr GetFirstObjFromMacro(vtapi::IMacroObjectPtr& macro,
                                                       const vtapi::DrawingObjectTypeEnum drawSeartch);
  vtapi::IDocumentFramePtr GetDocFrame();
  void InitZoomXYScale(double& dX, double& dY, double& dScale, std::wstring& wsNamePject,
                       std::vector<double>* pArrMatrix);
  void ShowOboznWindow2D(vtapi::IVeltraAPIObjectPtr& oboznObj, const double scale, const double scaleOld);
  void ShowOboznWindow3D(vtapi::IVeltraAPIObjectPtr& oboznObj, const double scale, const double scaleOld);
  void SelectOboznWindow(vtapi::IVeltraAPIObjectPtr& oboznObj);
  vtapi::IVeltraAPIObjectPtr ClearSelectOboznAndShowOldWindow(vtapi::IVeltraAPIObjectPtr& oboznObj,
                                                              const double scaleOld, const double xOld,
                                                              const double yOld, std::wstring wsNamePject,
                                                              std::vector<double>* pArrMatrix);
  void DeleteAndSetCurrentViewProject(const std::wstring wsNamePject, const double scaleOld,
                                      std::vector<double>* pArrMatrix);

  // -- command dispatch: true from a member means the command was handled
  // Dispatches uCommandId_; true when it refuses the command (an unknown id, or a
  // parts-list or text document).
  bool ExecuteCommand(bool& bDocNoGraphic);
  bool ExecuteCommandWeldSymbols();
  bool ExecuteCommandWeldInfo();
  bool ExecuteCommandWeldTrasform();
  void ExecuteLibraryCommandBondara(int32_t number);
  bool ExecuteCommandCalculeWeldLenMass();
  bool ExecuteCommandWeldSeam();
  bool ExecuteCommandConstrWeldSeam();
  bool ExecuteCommandTableWeldSeam();
  bool ExecuteCommandUpdateTableWeldSeam();
  bool ExecuteCommandConnectSoldering();
  bool ExecuteCommandConnectGlue();
  bool ExecuteCommandConnectRiveting();
  bool ExecuteCommandConnectSewing();
  bool ExecuteCommandConnectBrackets();
  bool ExecuteCommandConnectUpdateProp();
  bool ServisSymbolsWeldSeam();
  int CheckSymbolsTableWeldSeam(uint32_t iIDEditObozn);

  // Files, folders, texts and small questions (CSeamlineServices.cpp).
  bool IsWriteToDir(const wchar_t* pwcPathDir, bool bMessage);
  static bool IsFileEditWrite(const wchar_t* pwcPathDir, const wchar_t* pwcFile, bool* pbIsFile);
  static void DeleteToBakFile(const std::wstring& wsFileToBak, const bool bDel);
  bool IsFileStandartPdf(std::wstring& strStandart);
  bool IsFolderConstrWeldSeam(const wchar_t* wsStandart) const;
  bool IsLibBondara(bool bMessage);
  static int LibMessageBox(QString qTitle, QString qStr, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                           QWidget* pWidget);
  static void ClearListWidget(QListWidget* listWidget);
  static bool GetStrStandart(std::wstring& wsStrStandart);
  static bool GetStrStandart(QString& qStrStandart);
  static std::wstring GetNumStandart(std::wstring wsStrStandart);
  std::wstring GetStrZnHerh(const int iTypeZnHerh, const bool bUpDown, const bool bGost) const;
  static void GetSpZnakRazmer(std::wstring& sSpZnStart, std::wstring& sSpZnEnd, const int iTypeRazm,
                              const bool bTypeRazmOb);
  static int32_t GetParamRazmHov(int32_t lTypeParamRazm, const slTypeParamRazmerHov typeParamRazm,
                                 const slHovParamRazmer typeHov);
  std::wstring GetTextOdinHovList(CDataMacro& data, const bool bTextFull);
  static bool IsTessaraHelper() { return false; }
  bool IsCommandOther(const int32_t iNumberCommand) const;
  static int32_t GetIndexShelfDirection(vtapi::vtShelfDirectionEnum typeShelf);
  bool IsDownKey(const slPressKey pressKey) const { return pressKey > slPressNo && pressKey == pressKey_; }

  // Settings dialog and its template wizards.
  void ExecuteCommandSettings(int IDD);
  void OpenInfoLib();
  // Whether the 3D library's file exists; warning 31004 with the path when it does not.

  uint32_t GetCommandId() const { return uCommandId_; }
  void SetCommandId(uint32_t id) { uCommandId_ = id; }
  ParamLibCommand& GetParLib() { return stParamLib_; }
  const std::wstring& GetFontIcon() const { return wstrFontIcon_; }
  int GetFirstStart() const { return iIdFirstStart_; }
  void SetFirstStart(int value) { iIdFirstStart_ = value; }
  int GetFiltrStandart() const { return iFiltrStandart_; }
  void SetFiltrStandart(int value) { iFiltrStandart_ = value; }
  bool IsLoadParamLib() const { return bStartLoadParamLib_; }
  void SetLoadParamLib(bool value) { bStartLoadParamLib_ = value; }
  int32_t GetIndexFile() const { return iIndexFile_; }
  void AddIndexFile() { ++iIndexFile_; }
  void SetWeldTypeFilter(int value) { iWeldTypeFilter_ = value; }
  int GetWeldTypeFilter() const { return iWeldTypeFilter_; }
  int GetLibError() const { return iErrorId_; }
  bool IsLibError() const { return iErrorId_ != 0; }
  const std::wstring& GetLibErrorFunction() const { return wsErrorFunction_; }
  vtapi::IVeltraDocumentPtr GetDoc() const { return kActivDoc_; }
  vtapi::IVeltraDocument2DPtr Get2Doc() const { return kActiv2Doc_; }
  vtapi::IVeltraDocument3DPtr Get3Doc() const { return kActiv3Doc_; }
  void Set3Doc(const vtapi::IVeltraDocument3DPtr& document) { kActiv3Doc_ = document; }
  bool IsDoc() const { return static_cast<bool>(kActivDoc_); }
  bool Is2Doc() const { return static_cast<bool>(kActiv2Doc_); }
  bool Is3Doc() const { return static_cast<bool>(kActiv3Doc_); }
  bool IsDrawing() const { return kActiv2Doc_ && bActivDrawing_; }
  bool IsFrw() const { return kActiv2Doc_ && !bActivDrawing_; }
  slPressKey GetDownKey() const { return pressKey_; }
  void SetDownKey(slPressKey key) { pressKey_ = key; }
  void SetHPEDITObjOther(HPEDITObjOther* object) { pvCHPObjOther_ = object; }
  HPEDITObjOther* GetHPEDITObjOther() const { return pvCHPObjOther_; }
  void SetHPEDITObjWeld(HPEDITObjWeld* object) { pvCHPObjWeld_ = object; }
  HPEDITObjWeld* GetHPEDITObjWeld() const { return pvCHPObjWeld_; }
  void SetCWeldSymbols(CWeldSymbols* command) { pvCWeldSymbols_ = command; }
  CWeldSymbols* GetCWeldSymbols() const { return pvCWeldSymbols_; }
  int32_t* GetVersion3D() const { return pVersion_; }
  std::vector<uint8_t>* GetData3D() const { return pData2d_; }
  std::wstring* GetParam3D() const { return pParams3d_; }
  bool IsData3D() const { return pVersion_ && pData2d_ && pParams3d_; }
  void SetData3D(int32_t* version, std::vector<uint8_t>* data, std::wstring* params) {
    pVersion_ = version;
    pData2d_ = data;
    pParams3d_ = params;
  }
  void ClearParam3D() { SetData3D(nullptr, nullptr, nullptr); }
  // The 3D library's hand-over for one export call (CSeamlineParam3D.cpp): false, keeping
  // nothing, without a document to work in.
  bool SetParam3D(int32_t& version, std::vector<uint8_t>& data2d, std::wstring& params3d);
  int32_t FillDesignationParam();
  int32_t UpdateSymbolTexts();
  bool IsParCom(int32_t lParam) const { return (stParamLib_.lParCom & lParam) != 0; }
  bool IsParCom1(int32_t lParam) const { return (stParamLib_.lParCom1 & lParam) != 0; }
  bool IsParCom2(int32_t lParam) const { return (stParamLib_.lParCom2 & lParam) != 0; }
  bool IsParCom3(int32_t lParam) const { return (stParamLib_.lParCom3 & lParam) != 0; }
  bool IsParCom4(int32_t lParam) const { return (stParamLib_.lParCom4 & lParam) != 0; }

 private:
  // The common run of a command object; true when it succeeded or reported a positive error.
  bool RunCommandObject(slCommandObject kind);
  // Runs the loop of a 2D command whose id commands change, with the services between passes.
  bool RunGroupA(bool& bDocNoGraphic);
  bool RunAfterDesignation();
  void RunSettingsWizard(const SLSettingsChoice& choice, std::wstring& type);

  uint32_t uCommandId_ = 0;
  int iErrorId_ = 0;
  std::wstring wsErrorFunction_;
  std::set<std::wstring> shownOncePerCommand_;
  std::set<std::wstring> shownOncePerSession_;
  ParamLibCommand stParamLib_{};
  bool bStartLoadParamLib_ = false;
  int iIdFirstStart_ = 0;
  int iWeldTypeFilter_ = slWeldTypeFilterAll;
  int iFiltrStandart_ = 0;
  std::wstring wstrFontIcon_;
  vtapi::IVeltraDocumentPtr kActivDoc_;
  vtapi::IVeltraDocument2DPtr kActiv2Doc_;
  vtapi::IVeltraDocument3DPtr kActiv3Doc_;
  bool bActivDrawing_ = false;
  slPressKey pressKey_ = slPressNo;
  int32_t iIndexFile_ = 0;
  HPEDITObjOther* pvCHPObjOther_ = nullptr;
  HPEDITObjWeld* pvCHPObjWeld_ = nullptr;
  CWeldSymbols* pvCWeldSymbols_ = nullptr;
  int32_t* pVersion_ = nullptr;
  std::vector<uint8_t>* pData2d_ = nullptr;
  std::wstring* pParams3d_ = nullptr;
  bool bUpdateParamDoc_ = true;
};

// Whether the running command's interface option is set in the settings; false while the
// library is not started.
bool IsRunningInterfaceOption(int32_t bit);
// The command the library runs now; 0 while it is not started.
uint32_t RunningCommandId();
// Records the library error of a failed step of the function; false, to be returned.
bool FailLibStep(int32_t id, const wchar_t* function);
