#pragma once
// The seam information process: the report of the work part's welded seams in the process's
// information window (the part's mass without seams, the seams' total, the mass with seams,
// and every seam's mass, curve length and length) in the chosen decimals and units, and a
// button that stores the seams' total mass (kilograms) in a property of the part.
#include <string>
#include <vector>

#include "Frame/GlobalDefines.h"
#include "Frame/WeldingProcessBase.h"

using WeldingObjsInDoc = std::vector<vtapi::IModelObjectPtr>;

class SeamsInfoProcess : public WeldingProcessBase {
 public:
  // The part property that keeps the seams' total mass.
  static constexpr vtapi::NumericId kSeamsMassPropertyId = 307894634301ULL;

  explicit SeamsInfoProcess(WeldingMngPtr appMng);

  bool OnButtonClick(int32_t buttonID) override;
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  int contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring& reason) override;
  bool runProcess() override;
  bool init() override;
  hlp22::CommandResult endExecute() override;
  std::wstring getProcessName() const override;
  bool FilterObject(const vtapi::IModelObjectPtr&) override { return false; }
  void resetState() override {}
  void OnCommandHelp(int topic) override;
  int getHintId() override;
  void createHotPoints() override {}
  bool updateHotPoints() override { return false; }
  void UpdateDoubleEdit() override {}

  void setParamsInConfiguration();
  void getParamsFromConfiguration();
  void updateInfoWindow();
  // One report line: with an index above 0 "<name><value name><index>  = <value> <unit>",
  // otherwise "<name><value name>= <value> <unit>", the value with the report's decimals.
  std::wstring getInfoStr(int nameId, int valueNameId, int index, double value, const std::wstring& unit) const;
  // The same with the two texts given.
  std::wstring getInfoStr(const std::wstring& name, const std::wstring& valueName, int index, double value,
                          const std::wstring& unit) const;
  void appendInfoStr(std::wstring& text, const std::wstring& name, const std::wstring& valueName, int index,
                     double value, const std::wstring& unit) const;

 private:
  void createControls();
  bool updateControls();
  vtapi::IProcessInfoWindowPtr infoWindow();

  WeldingObjsInDoc m_docObjs;
  int32_t m_precisionIndex = 0;
  MassUnits m_massUnitsIndex = mu_KG;
  LengthUnits m_lengthUnitsIndex = lu_MM;
  double m_summSeamsMass = 0.0;
  // The settings as read from the configuration, to store them when they changed.
  int32_t m_readPrecision = 0;
  MassUnits m_readMassUnits = mu_KG;
  LengthUnits m_readLengthUnits = lu_MM;
};
