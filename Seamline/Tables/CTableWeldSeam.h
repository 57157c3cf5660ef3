#pragma once
// The weld-seam table command (228): a host report over the drawing's weld designations,
// laid out by a style of "ReportWeld.vrl", placed with a phantom at one of nine base points
// and stored with an attribute that keeps its parameters. Its update (224) uses the same
// set-up of the process.
#include <cstdint>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "SLPropCtrlArrangTableSeam.h"
#include "SLPropCtrlGroupParamFrw.h"
#include "SLPropCtrlSaveTableSeam.h"
#include "SLPropCtrlServisTableSeam.h"
#include "SLPropCtrlSlideBox.h"
#include "SLPropCtrlStyleTableSeam.h"
#include "SLPropCtrlTypeTableSeam.h"
#include "SLPropInsertPointTableSeam.h"
#include "TableTabParam.h"

class CTableWeldSeam : public CBaseProcess {
 public:
  // Picture kinds of the table.
  enum slTypeFrw : int32_t { typeFrwKR_HOV = -1, typeFrwKR = 0, typeFrwHOV = 1 };
  // Target documents of a table made in a 3D model.
  enum slTypeSaveTableSeam : int32_t { typeSaveTableCDW = 0, typeSaveTableFRW = 1, typeSaveTableVDW = 2 };
  // One placed table found in the drawing with the parameters its attribute keeps.
  struct slParamTableUpdate {
    vtapi::IDrawingObjectPtr objTable;
    TableTabParam stTabParam{};
    DataTablWeldStyle stDataStyleUpdate{};
    std::vector<ParamColumnTable> arrParColumn;
    std::wstring wsNameTabl;
  };
  struct slLightTableNoAttr {
    vtapi::IDrawingObjectPtr objTable;
    bool bLight = false;
  };

  CTableWeldSeam();
  ~CTableWeldSeam() override;

  // -- the command (CTableWeldSeam.cpp)
  bool InitParamCommand(bool bLoad) override;
  bool SaveLoadDataParamTableWeldSeam(bool bSave);
  bool ExecuteCommand() override;
  void DeleteParamCommand() override;
  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;
  bool CreateReportGroup(vtapi::IVeltraDocument2DPtr doc2D);
  void SetPhatomBasePoint();
  void GetGabaritRectTableWeldSeam(vtapi::IDrawingGroupPtr& group, double& w, double& h);
  void InitXY();
  void CallBeckDynamic(double x, double y);
  void ReadInsertionPoint();
  void CallBeckStatic(double x, double y);
  bool StoreTableDoc(vtapi::IVeltraDocument2DPtr doc2D);
  // -- the target document of a table made in a model (CTableWeldSeamTarget.cpp)
  bool SetTableSeamCDW_FRW(bool bDrawing);
  // How a text document took the table.
  enum class slWriteVdw { written, refused, failed };
  slWriteVdw SetTableSeamVDW();
  void MessageCreateTable3D();
  uint32_t GetIDEditOboz() const { return iIDEditObozn_; }

  // -- report and styles (CTableWeldSeamReport.cpp)
  bool AddLibTableStyleWeldSeam(bool bAddStyle);
  bool LoadDataStyle(bool bAddStyle);
  bool LoadListTableStyleWeldSeam(vtapi::IPropertyListPtr& list);
  int32_t GetReportIndexStyle() const;
  vtapi::IReportPtr GetReportDoc();
  void LoadBDTypeOff();
  void SetTypeOff(bool bCreateTable);
  bool CreateReport(bool bDoc2D);
  bool IsSysColumnTable(vtapi::IReportStylePtr& style);
  // Whether the built table gets the hidden column of the designation kind after the style's own.
  bool IsAddSysColumn(vtapi::IReportStylePtr& style);
  bool CheckPropertyColumnTable();
  bool IsSetParamProperty(vtapi::NumericId id) const;
  static bool IsPropertyWeldSeam(vtapi::IPropertyMngPtr& mng, vtapi::IPropertyPtr& prop);
  // The descriptions of "SysWeld/PropertyWeld.vpl"; null when the file is missing or damaged.
  static vtapi::IPropertyMngPtr OpenPropertyLibraryWeld();
  // The picture-column flags of the chosen style.
  void CheckInsertFrwTable();

  // -- the table attribute (CTableWeldSeamAttribute.cpp)
  void CreateParamTableDoc(vtapi::IVeltraDocument2DPtr doc2D, const std::wstring& wsNameTable);
  int32_t GetColumnsCountAttributTable();
  vtapi::IDrawingObjectPtr GetEndCreateTableWeldSeam(vtapi::IViewPtr view);
  bool CreateAttributTable(vtapi::IVeltraDocument2DPtr doc2D, vtapi::IDrawingObjectPtr table, int32_t n);
  void DeleteFileTmpFrw();
  bool GetAttributDoc(std::vector<vtapi::IAttributeTypePtr>& arrTypeAttr);
  void GetTableWeldSeamDoc(std::vector<slParamTableUpdate>& records, std::vector<vtapi::IAttributePtr>* attributes,
                           const std::vector<vtapi::IAttributeTypePtr>& types, vtapi::ICancelableProgressBarPtr bar,
                           int32_t& current);
  void GetTableWeldSeamSeletctGroup(const std::vector<vtapi::IVeltraAPIObjectPtr>& selected,
                                    std::vector<slParamTableUpdate>& records,
                                    std::vector<vtapi::IAttributePtr>& attributes,
                                    const std::vector<vtapi::IAttributeTypePtr>& types);
  bool InitParamTableUpdate(std::vector<slParamTableUpdate>& records, const std::vector<vtapi::IAttributePtr>& attributes);
  void GetParamTableWeldSeam(const TableTabParam& stTabParam, const std::vector<ParamColumnTable>& arrParColumn);

  // -- the picture columns (CTableWeldSeamPictures.cpp)
  bool CheckAddFrwTable(int32_t& iIndexColumnKR_HOV, int32_t& iIndexColumnKR, int32_t& iIndexColumnHOV);
  void InsertFrwTable(vtapi::IDrawingObjectPtr& table, int32_t iIndexColumn, slTypeFrw iTypeFrw);
  bool GetImeFileFrwParam(std::wstring& wsFilePath, const std::wstring& wsFile, slTypeFrw iTypeFrw);
  bool CopyFrwConstrToTmpFile(std::wstring& wsFilePath, const std::wstring& wsFile);
  bool CreateFileFrwSeamConstr(std::wstring& wsFilePath, int& iIDError);
  bool CreateFileFrwParam(std::wstring& wsFilePath, slTypeFrw iTypeFrw, int& iIDError);
  bool UpdateDocVariableValue(vtapi::IVeltraDocument2DPtr& docFrw, slTypeFrw iTypeFrw);
  void SetNamePerFrw(vtapi::IVeltraDocument2DPtr& docFrw, const std::wstring& wsNamePer);
  void SetNamePerFrw(vtapi::IDrawingObjectPtr& drawObj, std::wstring wsVar, const std::wstring& wsNamePer);
  void SetNamePerFrwText(vtapi::IDrawingObjectPtr& drawObj, const std::wstring& wsNamePer);
  void AddObjGroupLineClearAndDeleteObj(vtapi::IVeltraDocument2DPtr& docFrw, slTypeFrw iTypeFrw,
                                        std::vector<vtapi::IDrawingObjectPtr>& arrGrLine,
                                        vtapi::IDrawingGroupPtr& grClear);
  bool IsDeleteObjLayer(slTypeFrw iTypeFrw, int32_t iNumLayer) const;
  static bool SetParamRaznDetalWeldSeam(vtapi::IVariablePtr& par, bool bRaznRazmerNo, bool bRaznRazmerNull);
  // Whether a cell's text may name a template: a relative path below the data folder.
  static bool IsTemplatePathSafe(const std::wstring& relative);

  // -- the update of placed tables (CTableWeldSeamUpdate.cpp)
  bool UpdateTableWeldSeam();
  bool CreateReportUpdate(bool bDoc2D, size_t indexArr);
  bool GetIndexStyleTableToDoc(size_t indexArr);
  void GetBaseXYTableWeldSeam(vtapi::IDrawingObjectPtr& objTable, vtapi::IVeltraDocument2DPtr& doc2D,
                              vtapi::IViewPtr& view);
  bool CreateReportGroupUpdate(vtapi::IVeltraDocument2DPtr& doc2D);

  // -- the tables without attribute (CTableWeldSeamNoAttr.cpp)
  void GetTableWeldSeamNoAttr(std::vector<slLightTableNoAttr>& arrTableNoAttr,
                              const std::vector<slParamTableUpdate>& arrParTableUpdate);
  int LightTableWeldSeamNoAttr(std::vector<slLightTableNoAttr>& arrTableNoAttr, bool bLigth,
                               const vtapi::IDrawingObjectPtr& objTable, bool bSetLight);
  void GetBaseXYDrawingTableWeldSeam(std::vector<slLightTableNoAttr>& arrTableNoAttr, vtapi::IVeltraDocument2DPtr& doc2D,
                                     vtapi::IViewPtr& view);
  void DeleteTableWeldSeamNoAttr(std::vector<slLightTableNoAttr>& arrTableNoAttr,
                                 const vtapi::IDrawingObjectPtr& selObjTable);
  static bool ExcludeArrTableWeldSeam(std::vector<slLightTableNoAttr>& arrTable, const vtapi::IDrawingObjectPtr& objTable);
  void CallBeckStaticUpdate(double x, double y);

  // -- the panel (CTableWeldSeamPanel.cpp, CTableWeldSeamPreview.cpp)
  bool InitProcessDopParamCreateTab() override;
  bool CreateTabTable();
  bool CreateTabRazm();
  void InitSpecToolBarType() override;
  bool OnButtonClick(int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int&) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  void UpdateViewZagTabl();

  // What tests and the columns dialog read.
  TableTabParam& TabParam() { return stTabParam_; }
  const std::vector<DataTablWeldStyle>& DataStyles() const { return arrDataStyle_; }
  const std::vector<ParamColumnTable>& ParColumns() const { return arrParColumn_; }
  std::vector<ParamColumnTable>& ParColumns() { return arrParColumn_; }
  const std::vector<uint64_t>& TypesOff() const { return arrTypeOff_; }
  vtapi::IReportPtr& ReportDoc() { return reportDoc_; }
  const std::wstring& WorkingFragment() const { return wsFileTmp_; }
  int32_t Phase() const { return iIDParamCreate_; }
  // The header preview's sample text position in a cell (x + 1, centred or x + w - text - 0.5).
  static double SampleTextX(int32_t align, int32_t cellStyleAlign, double x, double w, double textWidth);

 private:
  bool IsUpdateCommand() const;
  bool IsTableCommand() const { return !IsUpdateCommand(); }
  bool RunPanelLoop(bool bDoc2D, bool& bEnd);
  bool PlaceTable(bool bDoc2D);
  bool RunPlacement(vtapi::IVeltraDocument2DPtr& doc2D);
  bool MakeTableView(vtapi::IVeltraDocument2DPtr& doc2D);
  void ReleaseTables();
  std::wstring NewWorkingFragment();
  void RemoveWorkingFragment();
  // A file of the host's temporary files given back (removed when the host did not give it).
  static void RemoveTemporaryFile(const std::wstring& file);
  // A template copy opened as a fragment of its own, and closed with its changes.
  static vtapi::IVeltraDocument2DPtr OpenTemplateCopy(const std::wstring& wsFilePath, vtapi::IVeltraDocumentPtr& before);
  static void CloseTemplateCopy(vtapi::IVeltraDocument2DPtr& fragment, vtapi::IVeltraDocumentPtr& before);
  static std::vector<vtapi::IDrawingObjectPtr> TemplateObjects(vtapi::IVeltraDocument2DPtr& fragment);
  static bool IsZeroLinearDimension(vtapi::IDrawingObjectPtr& object);
  // Layers of the seam picture: the parts' lines (seam lines and the clear group) and hatches.
  static bool IsSeamLineLayer(int32_t layer);
  static bool IsSeamClearLayer(int32_t layer);
  bool AskQuestion(int text, int button1, int hint1, int button2, int hint2, const std::wstring& name,
                   int comment = 0);
  // In a model: the drawing or fragment the table is placed in, or none (a text document takes
  // it at once, or there is no target).
  vtapi::IVeltraDocument2DPtr ChooseTargetDocument();
  bool ChooseTargetFile();
  // The placement process of the target document of a model's table, and the model's own back.
  bool StartPlacementInTarget(vtapi::IVeltraDocument2DPtr& doc2D);
  bool EndPlacementInTarget();
  // The library's document context follows the active document.
  static void TakeActiveDocument(vtapi::IVeltraDocumentPtr document);
  void WriteAttributeValues(vtapi::IAttributePtr& attribute, int32_t n, bool& written);
  static std::wstring ModelFileName(const vtapi::IVeltraDocumentPtr& document);
  void DrawHeaderPreview(vtapi::IReportStylePtr& style);
  // The update's report of record indexArr, in the drawing or the table's model.
  bool RebuildReport(size_t indexArr);
  vtapi::IVeltraDocument3DPtr OpenUpdateModel(const std::wstring& fileName);
  void CloseUpdateModels();
  bool ReplaceTable(slParamTableUpdate& record, std::vector<slLightTableNoAttr>& tablesNoAttr, bool& firstChoice);

  vtapi::ILibItemSettingsPtr libItemSettings_;
  vtapi::IAssociationTablePtr assTable_;
  vtapi::IReportPtr reportAssTable_;
  // The table the report is built in before it is saved as the working fragment; it leaves the
  // drawing once the placed table is finished.
  vtapi::IDrawingObjectPtr buildTable_;
  vtapi::IReportPtr reportDoc_;
  vtapi::IPropertyPtr propSys_;
  std::vector<DataTablWeldStyle> arrDataStyle_;
  std::vector<uint64_t> arrTypeOff_;
  std::vector<ParamColumnTable> arrParColumn_;
  std::vector<slLightTableNoAttr>* pArrTableNoAttr_ = nullptr;
  std::vector<std::wstring> arrFileDel_;
  std::vector<slParamTableUpdate> arrParTableUpdate_;
  // The models the update opened; closed at the end of its run.
  std::vector<vtapi::IVeltraDocumentPtr> modelsOpened_;
  TableTabParam stTabParam_{};
  vtapi::IPhantom2DPtr phantom2D_;
  vtapi::IDrawingGroupPtr phantomGroup_;
  // The model a table is made from while it is placed in another document.
  vtapi::IVeltraDocument3DPtr model3D_;
  std::wstring wsFileSave_;
  std::wstring wsFileTmp_;
  uint32_t iIDEditObozn_ = 228;
  int32_t iIDParamCreate_ = 0;
  double X_ = 0, Y_ = 0;
  SLPropCtrlStyleTableSeam ctrlStyleTableSeam_;
  SLPropCtrlSlideBox ctrlSlideBox_;
  SLPropCtrlTypeTableSeam ctrlTypeTableSeam_;
  SLPropCtrlGroupParamFrw ctrlGroupParamFrw_;
  SLPropCtrlArrangTableSeam ctrlArrangTableSeam_;
  SLPropCtrlSaveTableSeam ctrlSaveTableSeam_;
  SLPropCtrlServisTableSeam ctrlServisTableSeam_;
  SLPropInsertPointTableSeam ctrlInsertPointTableSeam_;
};
