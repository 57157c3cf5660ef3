/*
 * Collects the work part's welding objects once, in init, and turns the variables stored on them
 * into a text report for the information window. runProcess settles the decimals and units first
 * and then builds the panel, whose filling already writes the first report. A changed list goes
 * through OnChangeControlValue to updateControls, which rewrites the whole report. That rewriting
 * also leaves the seams' total in m_summSeamsMass, which the panel button then stores in the part.
 * endExecute compares the settings with the copies taken when they were read and writes the
 * configuration only if they differ.
 */
#include "WeldedJoints/vp_seams_info.h"

#include <charconv>

#include "Frame/Configuration.h"
#include "vtapi/VtNumberText.h"
#include "Frame/LibraryHelpers.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldedJoints/SeamSolidProcessDataManager.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplBodies.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"

namespace seams_info {

constexpr int kSeamsInfoHelpTopic = 3;
constexpr int kSeamsInfoCommandId = 3;
// The highest number of decimals, inclusive: the list holds 0 to 10, eleven lines, so a line's
// index equals its number of decimals.
constexpr int32_t kSeamsInfoPrecisions = 10;

// The mass unit's text and the factor of the part's mass (grams); the seams' masses are
// kilograms, so their factor is 1000 times it.
std::pair<int, double> SeamsInfoMassUnit(MassUnits units) {
  // A unit other than mu_G is reported in kilograms. A part of 2500 g gives 2500 * 0.001 = 2.5 kg;
  // a seam of 2.5 kg gives 2.5 * 1000 * 0.001 = 2.5 kg, or 2500 with mu_G.
  return units == mu_G ? std::pair{IDS_G, 1.0} : std::pair{IDS_KG, 0.001};
}

// The length unit's text and the factor of a length in millimetres.
std::pair<int, double> SeamsInfoLengthUnit(LengthUnits units) {
  // A length of 250 mm becomes 25 cm, 2.5 dm or 0.25 m; a value outside the three cases is taken
  // as metres.
  switch (units) {
    case lu_MM: return {IDS_MM, 1.0};
    case lu_CM: return {IDS_CM, 0.1};
    case lu_DM: return {IDS_DM, 0.01};
    default: return {IDS_M, 0.001};
  }
}

// Null without a manager or when its configuration is of another class, so callers test the
// result. The raw pointer owns nothing and relies on the manager keeping its configuration alive.
Configuration* SeamsInfoConfiguration(const WeldingMngPtr& appMng) {
  return appMng ? dynamic_cast<Configuration*>(appMng->getConfiguration().get()) : nullptr;
}

}  // namespace seams_info

using namespace seams_info;

SeamsInfoProcess::SeamsInfoProcess(WeldingMngPtr appMng) : WeldingProcessBase(std::move(appMng)) {}

std::wstring SeamsInfoProcess::getProcessName() const { return LoadString(IDS_SEAM_INFO_PROCESS_CAPTION); }

int SeamsInfoProcess::getHintId() { return IDS_SEAM_INFO_PROCESS_HINT; }

// The list of seams is rebuilt only here; later reports walk the same list and do not search the
// part again. The collecting and the reading of the settings go ahead whatever the base class
// returned, and that result is passed on unchanged.
bool SeamsInfoProcess::init() {
  const bool result = WeldingProcessBase::init();
  m_docObjs.clear();
  auto appMng = getAppMng();
  if (const vtapi::IPartPtr part = appMng ? appMng->getWorkPart() : nullptr) {
    WeldingVisualCompObjEditor welding;
    for (const auto& object :
         VeltraAppl::GetEntityCollection(vtapi::IModelObjectPtr(part), vtapi::vt3d_UserDesignationObject3D, false))
      if (welding.isWeldingObj(object)) m_docObjs.push_back(object);
  }
  getParamsFromConfiguration();
  return result;
}

// Fills the working settings and their m_read copies together, so that endExecute sees a
// difference only after a change by the user. Without a configuration both keep their values, at
// first 0 decimals, kilograms and millimetres.
void SeamsInfoProcess::getParamsFromConfiguration() {
  const Configuration* configuration = SeamsInfoConfiguration(getAppMng());
  if (!configuration) return;
  const SeamsInfoParam& param = configuration->m_seamsInfoParam;
  m_precisionIndex = static_cast<int32_t>(param.m_precisionIndex);
  m_massUnitsIndex = param.m_massUnits;
  m_lengthUnitsIndex = param.m_lengthUnits;
  m_readPrecision = m_precisionIndex;
  m_readMassUnits = m_massUnitsIndex;
  m_readLengthUnits = m_lengthUnitsIndex;
}

// Changes only the configuration object in memory; endExecute calls writeConfiguration afterwards
// to store it.
void SeamsInfoProcess::setParamsInConfiguration() {
  Configuration* configuration = SeamsInfoConfiguration(getAppMng());
  if (!configuration) return;
  SeamsInfoParam& param = configuration->m_seamsInfoParam;
  param.m_precisionIndex = m_precisionIndex;
  param.m_massUnits = m_massUnitsIndex;
  param.m_lengthUnits = m_lengthUnitsIndex;
}

bool SeamsInfoProcess::runProcess() {
  if (!getAPIProcess()) return false;
  // The document's stored settings, which the framework reads only as it starts the process.
  if (auto appMng = getAppMng(); appMng && appMng->readConfiguration()) getParamsFromConfiguration();
  // The settings must be final by now: createControls ends in updateControls, which selects the
  // list lines from them and writes the first report.
  createControls();
  initSelection();
  // The text was set while the controls were made, so the window appears with its report already
  // in it.
  if (vtapi::IProcessInfoWindowPtr window = infoWindow()) {
    window->SetCaption(LoadString(IDS_SEAM_INFO_WND_CAPTION));
    window->SetSetting(1, true);
    window->SetSetting(2, true);
    window->SetVisible(true);
  }
  // The command takes the process as started when the framework runs it.
  return hlp22::ProcessBase::runProcess();
}

// The report settings changed in the run are the ones the next report starts with.
hlp22::CommandResult SeamsInfoProcess::endExecute() {
  // Compares values rather than noting edits, so a unit switched and switched back causes no
  // write.
  const bool changed = m_precisionIndex != m_readPrecision || m_massUnitsIndex != m_readMassUnits ||
                       m_lengthUnitsIndex != m_readLengthUnits;
  if (changed) {
    setParamsInConfiguration();
    if (auto appMng = getAppMng()) appMng->writeConfiguration();
  }
  // Cancel is the result in every case: the process builds no object, and the mass property is set
  // at the moment its button is pressed.
  return hlp22::Cancel;
}

int SeamsInfoProcess::contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring&) {
  enable = true;
  checked = commandId == kSeamsInfoCommandId;
  return commandId == kSeamsInfoCommandId;
}

bool SeamsInfoProcess::OnButtonClick(int32_t buttonID) {
  if (buttonID == hlp22::pbHelp) OnCommandHelp(kSeamsInfoHelpTopic);
  return false;
}

void SeamsInfoProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), kSeamsInfoHelpTopic); }

// Asks the panel anew at each call and gives null while there is no panel, which callers must
// check.
vtapi::IProcessInfoWindowPtr SeamsInfoProcess::infoWindow() {
  const vtapi::IProcessParamPtr& panel = getProcessTool().panel();
  return panel ? panel->GetInfoWindow() : nullptr;
}

void SeamsInfoProcess::createControls() {
  auto& tool = getProcessTool();
  tool.initPropertyControl(tool.createTab(IDS_SEAM_INFO_TAB_NAME, true, true), IDS_SEAM_INFO_TAB_NAME, false);
  vtapi::IPropertyListPtr precision = tool.createList(vtapi::vtControlListInt, 0.0, 10.0);
  tool.initPropertyControl(precision, IDC_PRECISION_LIST, true);
  // Filled only when empty, so lines already there are not doubled.
  if (precision && precision->GetItemCount() == 0)
    for (int32_t value = 0; value <= kSeamsInfoPrecisions; ++value) precision->AddIntItem(value);
  vtapi::IPropertyListPtr lengths = tool.createStringList();
  tool.initPropertyControl(lengths, IDC_LENGTH_UNITS_LIST, true);
  // The order of the lines must match the numeric values of LengthUnits, because the enum is cast
  // to a line index in updateControls and back in OnChangeControlValue.
  if (lengths)
    for (int id : {IDS_MILLIMETERS, IDS_CENTIMETERS, IDS_DECIMETERS, IDS_METERS}) lengths->AddStrItem(tool.text(id));
  vtapi::IPropertyListPtr masses = tool.createStringList();
  tool.initPropertyControl(masses, IDC_MASS_UNITS_LIST, true);
  // Grams must stay the first line: index 0 is read back as mu_G and a higher one as mu_KG.
  if (masses)
    for (int id : {IDS_GRAMS, IDS_KILOGRAMS}) masses->AddStrItem(tool.text(id));
  tool.createControl(vtapi::vtControlSeparator);
  tool.initPropertyControl(tool.createControl(vtapi::vtControlTextButton), IDB_SUMM_MASS_BTN, true);
  updateControls();
}

// Brings the lists in line with the members and then rewrites the report, so a setting must be
// stored in its member before this call. A control that does not exist is passed over.
bool SeamsInfoProcess::updateControls() {
  auto& tool = getProcessTool();
  if (vtapi::IPropertyListPtr precision(tool.getPropertyControl(IDC_PRECISION_LIST)); precision)
    precision->SetCurrentIndex(m_precisionIndex);
  if (vtapi::IPropertyListPtr lengths(tool.getPropertyControl(IDC_LENGTH_UNITS_LIST)); lengths)
    lengths->SetCurrentIndex(static_cast<int32_t>(m_lengthUnitsIndex));
  if (vtapi::IPropertyListPtr masses(tool.getPropertyControl(IDC_MASS_UNITS_LIST)); masses)
    masses->SetCurrentIndex(static_cast<int32_t>(m_massUnitsIndex));
  updateInfoWindow();
  return true;
}

bool SeamsInfoProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  vtapi::IPropertyListPtr list(control);
  if (!list) return false;
  const int32_t index = list->GetCurrentIndex();
  switch (control->GetId()) {
    case IDC_LENGTH_UNITS_LIST:
      // A negative index means that no line is chosen; the old unit stays and no report is
      // written.
      if (index < 0) return false;
      m_lengthUnitsIndex = static_cast<LengthUnits>(std::min(index, 3));
      break;
    case IDC_MASS_UNITS_LIST:
      if (index < 0) return false;
      m_massUnitsIndex = index == 0 ? mu_G : mu_KG;
      break;
    case IDC_PRECISION_LIST: {
      // Takes the number in the line, not its index; a number outside 0 to 10 is refused and the
      // old decimals stay.
      const int32_t value = list->GetIntValue();
      if (value < 0 || value > kSeamsInfoPrecisions) return false;
      m_precisionIndex = value;
      break;
    }
    default:
      return false;
  }
  updateControls();
  return true;
}

// Stores the total found by the last updateInfoWindow; nothing is summed again here.
bool SeamsInfoProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t) {
  if (!control || control->GetId() != IDB_SUMM_MASS_BTN) return false;
  auto appMng = getAppMng();
  const vtapi::IPartPtr part = appMng ? appMng->getWorkPart() : nullptr;
  vtapi::IDocumentServicesPtr services = vtapi::IAPIObjectPtr(getDocument());
  vtapi::IPropertyKeepersPtr keepers = services ? vtapi::IAPIObjectPtr(services->GetPropertyMng()) : nullptr;
  vtapi::IPropertyKeeperPtr keeper = keepers && part ? keepers->GetPropertyKeeper(vtapi::IAPIObjectPtr(part)) : nullptr;
  // One test covers the whole chain above: a missing part, document service or property manager
  // ends in a null keeper.
  if (!keeper) return false;
  vtapi::IPropertyPtr property = VeltraAppl::CheckDocumentCashByProperty(L"", kSeamsMassPropertyId, true);
  if (!property) return false;
  vtapi::PropertyValue value;
  // The total goes in as summed from the seams' variables, in kilograms, whatever mass unit and
  // decimals the report shows.
  value.SetDouble(m_summSeamsMass);
  keeper->SetPropertyValue(property, value);
  return false;
}

std::wstring SeamsInfoProcess::getInfoStr(int nameId, int valueNameId, int index, double value,
                                          const std::wstring& unit) const {
  return getInfoStr(LoadString(nameId), LoadString(valueNameId), index, value, unit);
}

std::wstring SeamsInfoProcess::getInfoStr(const std::wstring& name, const std::wstring& valueName, int index,
                                          double value, const std::wstring& unit) const {
  std::wstring line;
  appendInfoStr(line, name, valueName, index, value, unit);
  return line;
}

// Appends the line of getInfoStr; the number is written without the locale (a point before the
// decimals).
void SeamsInfoProcess::appendInfoStr(std::wstring& text, const std::wstring& name, const std::wstring& valueName,
                                     int index, double value, const std::wstring& unit) const {
  // With 2 decimals, index 3, value 1.25 and unit kg the line ends in "3  = 1.25 kg"; with index 0
  // the number is left out and it ends in "= 1.25 kg".
  const std::string digits = vtapi::FixedDecimalText(value, m_precisionIndex);
  text += name;
  text += valueName;
  if (index > 0) {
    // Sixteen characters hold any positive 32-bit int, which has at most 10 digits. to_chars
    // writes no terminating zero, so the loop runs to the returned end pointer.
    char indexDigits[16];
    const char* indexEnd = std::to_chars(indexDigits, indexDigits + sizeof indexDigits, index).ptr;
    for (const char* c = indexDigits; c != indexEnd; ++c) text += static_cast<wchar_t>(*c);
    text += L"  = ";
  } else {
    text += L"= ";
  }
  text.append(digits.begin(), digits.end());
  text += L' ';
  text += unit;
  text += L"\r\n";
}

void SeamsInfoProcess::updateInfoWindow() {
  vtapi::IProcessInfoWindowPtr window = infoWindow();
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  auto appMng = getAppMng();
  const vtapi::IPart3DPtr part = appMng ? vtapi::IAPIObjectPtr(appMng->getWorkPart()) : nullptr;
  // Leaves before the total is reset, so m_summSeamsMass keeps its last value when there is
  // nothing to report on.
  if (!window || !document || !part) return;
  const auto [massUnitId, partFactor] = SeamsInfoMassUnit(m_massUnitsIndex);
  const auto [lengthUnitId, lengthFactor] = SeamsInfoLengthUnit(m_lengthUnitsIndex);
  const std::wstring massUnit = LoadString(massUnitId);
  const std::wstring lengthUnit = LoadString(lengthUnitId);
  // Seam masses are in kilograms while partFactor expects grams: the product is 1 for kilograms
  // and 1000 for grams.
  const double seamFactor = 1000.0 * partFactor;
  const std::wstring massNote = LoadString(IDS_SEAM_MASS_VARIABLE_NAME);
  const std::wstring curveNote = LoadString(IDS_CURVE_SEAM_LENGTH_VARIABLE_NAME);
  const std::wstring lengthNote = LoadString(IDS_SEAM_LENGTH_VARIABLE_NAME);

  // The texts of the seams' lines, read once for all seams.
  const std::wstring massName = LoadString(IDS_MEASURE_MASS), massValue = LoadString(IDS_MEASURE_CURRENT_SEAM_MASS_VALUE);
  const std::wstring curveName = LoadString(IDS_MEASURE_CURVE_SEAM_LENGTH),
                     curveValue = LoadString(IDS_MEASURE_CURRENT_CURVE_SEAM_LENGTH);
  const std::wstring lengthName = LoadString(IDS_MEASURE_SEAM_LENGTH),
                     lengthValue = LoadString(IDS_MEASURE_CURRENT_SEAM_LENGTH);

  // The report is rebuilt on every change of a setting; without this reset the seams would be
  // added to the total again each time.
  m_summSeamsMass = 0;
  std::wstring seams;
  int index = 0;
  for (const auto& object : m_docObjs) {
    // Null entries are skipped before the count goes up, so the seams are numbered from 1 without
    // gaps.
    if (!object) continue;
    ++index;
    seams += object->GetName() + L"\r\n";
    const std::vector<vtapi::ModelVariable> variables = VeltraAppl::FeatureVariables(object);
    // The variable is found by its note, whose text comes from the resources. A seam without it
    // gets no mass line and adds nothing to the total; the two lengths below are left out in the
    // same way.
    if (const auto mass = VeltraAppl::FindVarByParameterNote(variables, massNote, true)) {
      // Sums the unscaled kilograms; only the printed value is converted, so the total does not
      // depend on the chosen unit.
      m_summSeamsMass += mass->value;
      appendInfoStr(seams, massName, massValue, index, mass->value * seamFactor, massUnit);
    }
    if (const auto curve = VeltraAppl::FindVarByParameterNote(variables, curveNote, true))
      appendInfoStr(seams, curveName, curveValue, index, curve->value * lengthFactor, lengthUnit);
    if (const auto length = VeltraAppl::FindVarByParameterNote(variables, lengthNote, true))
      appendInfoStr(seams, lengthName, lengthValue, index, length->value * lengthFactor, lengthUnit);
    seams += L"\r\n";
  }
  // The host gives the part's mass in kilograms; the report takes it in grams. Seams already
  // made into solid bodies are in the part's mass: their bodies are taken out of it, so that
  // each seam counts once, by its own mass.
  const double solidsMass = SeamSolidProcessDataManager::seamSolidsMass(appMng->getWorkPart());
  // With a host mass of 12 kg of which 2 kg are seam solids, this gives (12 - 2) * 1000 * 0.001 =
  // 10 kg; seams of 2 kg then bring the mass with seams back to 12 kg.
  const double partMass = partFactor * (part->GetMassProperties().mass - solidsMass) * 1000.0;
  const double seamsMass = seamFactor * m_summSeamsMass;
  std::wstring report = VeltraAppl::MakeHead(document) + L"\r\n\r\n";
  report += getInfoStr(IDS_MEASURE_MASS_WITHOUT_SEAMS, IDS_MEASURE_MASS_WITHOUT_SEAMS_VALUE, 0, partMass, massUnit) + L"\r\n\n";
  report += getInfoStr(IDS_MEASURE_MASS, IDS_MEASURE_MASS_SEAMS_VALUE, 0, seamsMass, massUnit) + L"\r\n\n";
  // Both terms are already in the displayed unit, so they are added without another factor.
  report += getInfoStr(IDS_MEASURE_MASS_WITH_SEAMS, IDS_MEASURE_MASS_WITH_SEAMS_VALUE, 0, partMass + seamsMass, massUnit) +
            L"\r\n\n";
  report += seams;
  window->SetText(report);
}
