#pragma once
// The length-and-mass command (204): one row per weld designation of the document, checks of
// the set and its numbering, totals of seam length and mass per seam number (a designation with
// its identical and simplified seams), the length-and-mass table over the rows, and on
// confirmation the totals and edited values written into the designations and their properties,
// with the mass of the whole document.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "SLPropCtrlParamCalculeLM.h"
#include "SLPropCtrlServisCalculeLM.h"
#include "Tables/ParamObozLsM.h"

class CCalculeWeldLenMass;
struct ParamLibCommand;

// The counts gathered by the walk (all zero at its start).
struct CountObozLsM {
  int32_t iStNostNum = 0;    // standard and non-standard designations with a number
  int32_t iStNostNoNum = 0;  // the same without a number
  int32_t iOdinNum = 0;      // identical-seam designations with a number
  int32_t iOdinNoNum = 0;    // the same without a number
  int32_t iUpr = 0;          // simplified designations
  int32_t iIsoDin = 0;       // ISO designations (no row)
  int32_t iErrorParam = 0;   // objects of this library whose designation cannot be read
  int32_t iNullLwObj = 0;
  int32_t iNullLwSeam = 0;
  int32_t iNullM = 0;
  int32_t iNullSection = 0;
  int32_t iNullDensity = 0;
  int32_t iNullMassPer = 0;
};

// The length-and-mass table over the command's rows; it returns when the user closes it, with
// a command id (215 or 216) put into *next when it hands over. Empty: the table is not built.
using LengthMassTableOpener = std::function<void(CCalculeWeldLenMass&, uint32_t* next)>;
LengthMassTableOpener& LengthMassTable();

class CCalculeWeldLenMass : public CBaseProcess {
 public:
  CCalculeWeldLenMass();
  ~CCalculeWeldLenMass() override;

  bool InitParamCommand(bool bLoad) override;
  bool InitProcessDopParamCreateTab() override;
  void InitSpecToolBarType() override;
  bool ExecuteCommand() override;
  void DeleteParamCommand() override {}
  bool OnButtonClick(int32_t buttonId) override;
  bool OnButtonUpdate(int32_t buttonId, bool& enable, int& check) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonId) override;

  // The walk's callback: one call per designation object.
  void AddObjParLsM(const vtapi::IVeltraAPIObjectPtr& object, CountObozLsM* counters);
  // The analysis text; empty when there is nothing to report.
  std::wstring AnalizObozn(const CountObozLsM& counters);
  // Offers to add the length and mass totals to the property lists; false stops the command.
  bool AnalizPropertyObozn();
  void SetIndexArrayParamObozLsM();
  bool CreateTabCalcule();
  void LoadArrNumLsM(ArrayNumObozLsM& numbers) const;
  // Totals, and with bUpdateParam the write-back; false when no number is selected.
  bool CalculeLenMass(bool bCalculeAll, bool bUpdateParam);
  // Totals of one number, or of all with -1 (which also sums the document's mass).
  void CalculeSummLenMassNum(int32_t iNum);
  // The totals of the shown rows of a number (-1 every number) from their values as the table
  // has them now, pending ones first; the rows of numbers not chosen stay hidden.
  void RecalculeShownSums(int32_t iNum);
  double CalculeLenMassNum(size_t row, size_t count);
  // The list of numbers for a message: the text, then "№n" with line breaks after the numbers at
  // the positions start, start + step and start + 2 × step.
  static std::wstring GetFormatStrNumHov(const ArrayNumObozLsM& numbers, int32_t textId, int32_t start, int32_t step);
  void CreateDialogEditLsM();
  bool UpdateParamOboznLsM();
  void UpdateParamObozn(ParamMacroObozn* record, const ParamObozLsM& row, bool& changed) const;
  // The host properties of one designation; `seams` is the count of seams its totals add.
  void UpdatePropertyObozn(int32_t kind, const ParamMacroObozn* record, int32_t seams, vtapi::IPropertyMngPtr& lib,
                           vtapi::IPropertyMngPtr& doc, vtapi::IPropertyKeeperPtr& keeper, int64_t& errorCode);
  // Gives every weld designation of the active document the count of the seams its totals add
  // (its own and those of the identical and simplified designations the totals take in) as its
  // count property, so that a seam table shows the count beside the totals it describes; the
  // walk is that of `walker`, a running command. The designations themselves stay as they are.
  static void WriteSeamCountsOfTotals(CBaseProcess& walker);

  // -- what the length-and-mass table works on
  arrParamLsM& GetArrParamLsM() { return arrParLsM_; }
  void SetUpdateParam() { bUpdateParam_ = true; }
  bool IsUpdateParam() const { return bUpdateParam_; }
  int32_t GetIndexTextObozn() const { return stTabParam_.iTextObozn; }
  void SetIndexTextObozn(int32_t index) { stTabParam_.iTextObozn = index; }
  bool IsDensityListBook() const { return stTabParam_.bDensityListBool; }
  void SetDensityListBook(bool on) { stTabParam_.bDensityListBool = on; }
  // Standard or non-standard designation (kind below 2); false for a row out of range.
  bool IsStNoStObozn(size_t row) const { return row < arrParLsM_.size() && arrParLsM_[row].iTypeOboz < 2; }

  // -- read back by tests and benchmarks
  const TableTabParamLM& GetTabParam() const { return stTabParam_; }
  double GetAllMassDoc() const { return dAllMassDoc_; }
  bool IsRunDlg() const { return bRunDlg_; }
  bool IsCreateProp() const { return bCreateProp_; }
  // The walk, checks and linking of the preparation without message boxes or panel: the rows
  // and counters of the active document and its analysis text.
  std::wstring CollectRows(CountObozLsM& counters);

 private:
  void AnalizNumbers(ArrayNumObozLsM& duplicates, ArrayNumObozLsM& orphans, bool& duplicateText) const;
  std::wstring PropertyListQuestion(bool& missesStandard, bool& missesNonStandard) const;
  bool AppendTotalsTo(uint64_t* list, size_t size);
  void GoOnWithCommand(uint32_t commandId);
  void SelectNumbers(bool bCalculeAll, bool& anyChecked);
  void SumNumbers(int32_t iNum, bool shownOnly);
  void WriteDocumentMass(vtapi::IPropertyMngPtr& lib, vtapi::IPropertyMngPtr& doc, int64_t& errorCode);
  bool IsSelectedRow(const ParamObozLsM& row) const { return row.dMassSummNew > -1 || row.dLwSeamSummNew > -1; }

  bool bRunDlg_ = false;
  bool bCreateProp_ = false;
  bool bUpdateParam_ = false;
  double dAllMassDoc_ = 0;
  TableTabParamLM stTabParam_{};
  arrParamLsM arrParLsM_;
  SLPropCtrlParamCalculeLM ctrlParamCalculeLM_;
  SLPropCtrlServisCalculeLM ctrlServisCalculeLM_;
};
