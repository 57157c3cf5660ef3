#pragma once
// Length and mass of one weld designation: the object length Lo, the deposited length Ls and the
// deposited mass M, with the segment length L, pitch T, gap t and segment count n of an
// intermittent seam derived from one another. In designation mode it works on the weld
// designation command's physical data and may write L and T into the designation's text; in row
// mode (a row given) it reads a row of the length-and-mass command and writes only its new values.
#include <string>

#include "QDialogBase.h"
#include "vtapi/VtAPI.h"

class CBaseProcess;
class CWeldSymbols;
class CCalculeWeldLenMass;
class QComboBoxSL;
struct ParamObozLsM;

namespace Ui {
class QDialogInputMass;
}

class QDialogInputMass : public QDialogBase {
  Q_OBJECT

 public:
  QDialogInputMass(QWidget* parent, CBaseProcess* pProcess, bool& bAutoCalculate, bool& bSetLTObozn,
                   ParamObozLsM* pstParLsM);
  ~QDialogInputMass() override;

  QWidget* GetWidgetCB(slTypeComboBox type) override;
  // Lengths of the rule F: n = floor(Lo / T) pieces of length L, the rest of Lo adds at most L.
  static double CalculateLenSeamOnLo(double dLo, double dL, double dT, int& n);

 public slots:
  void accept() override;
  void OnAutoCalculateMassSeam();
  void OnReset();
  void OnCalculateMassSeam();
  void OnInfo();
  void OnZnakHag();
  void OnSetLs();
  void OnSetL();
  void OnSetLoToLs();
  void OnSetLsToLo();
  void OnChangedWayCalculationLen();
  void OnChangedWayCalculationMass();
  void OnValidateDoubleLen(const QString& text);
  void OnValidateDoubleHag(const QString& text);
  void OnValidateDoubleZazor(const QString& text);
  void OnValidateIntN(const QString& text);
  void OnValidateDoubleLo(const QString& text);
  void OnValidateDoubleLs(const QString& text);
  void OnValidateDoubleM(const QString& text);

 private:
  void ConnectForm();
  void InitDialog();
  void InitFields();
  void InitDesignationText();
  void ShowWriteBackBox();
  std::wstring KindDesignationText(bool& signUsable);
  std::wstring MainDesignationText(int32_t iNum, bool& signUsable);
  bool RowOfMainDesignation(std::wstring& text);
  void InitISOSizes();
  void LoadWayCalculation();
  void EnableParamDialog();
  int CurrentWay() const;
  bool CalculateLenSeam();
  void CalculateMassSeam();
  void SetParamInputMass(bool bOK);
  bool IsWriteLT();
  void WriteLTObozn();
  bool SetLTOdinOrUprObozn(vtapi::IMacroObjectPtr& macro);
  void ContextMenu(QComboBox* pCB, const QPoint& pos);
  bool IsErrorParamMessage(bool bNoErrorParam, bool bMessageTL);
  bool IsMassCalculation() const { return iMassMethod_ != 3; }
  bool IsOboznISODuim() const;
  void FormatStrLoLsM();
  void UpdateMassMethodWidgets();
  void UpdatePictures();
  static void FitCaption(QWidget* widget);
  bool IsGostFlag() const;
  double SourceSection() const;
  double SourceDensity() const;
  double SourceMassPerMeter() const;
  void ShowDouble(QComboBoxSL* field, std::wstring& member, double value);

  CWeldSymbols* pCWeld_ = nullptr;
  CCalculeWeldLenMass* pCCalcul_ = nullptr;
  ParamObozLsM* pstParLsM_ = nullptr;
  bool& bAutoCalculate_;
  bool& bSetLTObozn_;
  int iMassMethod_ = 1;
  int32_t iTypeObozn_ = 0;
  int iInterruptedWeld_ = 0;
  bool bISODIN_ = false;
  std::wstring wsLOb_, wsTOb_, wstOb_, wsnOb_;
  std::wstring wsLo_, wsLs_, wsM_;
  std::wstring wsLObInit_, wsTObInit_, wstObInit_, wsnObInit_;
  Ui::QDialogInputMass* ui;
};
