// The designation's property values in the section PropertiesParam of the 3D parameter XML: the
// same values the drawing library writes as host properties of a drawing designation. A value
// that the property lists of the settings leave out of the designation's kind is written empty.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <string>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "UnitConversion.h"
#include "WeldGenFunction.h"
#include "XML/xml_editor.h"

namespace {

// When set, this bit overrides the other settings below: FillPropertiesToXML treats it like the
// method name, size and thickness bits all being set, and XmlPropertyWriter::Passes then accepts
// every id.
constexpr int32_t kAllProperties3DBit = 0x800000;  // lParCom2
constexpr int32_t kMassMethodNameBit = 0x200000;
constexpr int32_t kSeamSizes3DBit = 0x80000;
constexpr int32_t kPartThicknessBit = 0x400000;
constexpr int32_t kNameHiddenWhileEditingBit = 0x1000;  // interface option of the running command
constexpr int32_t kNonStandardName = 31630;

// Writes the properties of one designation kind; a value that does not pass is written as ""
// or 0.
class XmlPropertyWriter {
 public:
  XmlPropertyWriter(SeamlineParamsXmlEditor& editor, int32_t kind, bool all)
      : editor_(editor), kind_(kind), all_(all) {}

  // A value fails when IsDelValueProperty either returns true or sets clear. Both outcomes lead to
  // the same result here: the Passing methods still write the property, but with an empty text or
  // 0.
  bool Passes(NumericId id) const {
    if (all_) return true;
    bool clear = false;
    const bool remove = IsDelValueProperty(id, kind_, &g_CSeamline->GetParLib(), &clear, false);
    return !remove && !clear;
  }
  // Text, Double and Int write without asking Passes. A value that has to obey the property lists
  // must go through PassingText or PassingDouble instead.
  void Text(const wchar_t* name, NumericId id, std::wstring value) { editor_.setPropString(name, Id(id), value); }
  void Double(const wchar_t* name, NumericId id, double value) { editor_.setPropDouble(name, Id(id), value); }
  void Int(const wchar_t* name, NumericId id, int value) { editor_.setPropInt(name, Id(id), value); }
  void PassingText(const wchar_t* name, NumericId id, const std::wstring& value) {
    Text(name, id, Passes(id) ? value : std::wstring());
  }
  // A dropped number is written as 0, so in the XML it looks the same as a real value of 0.
  void PassingDouble(const wchar_t* name, NumericId id, double value) { Double(name, id, Passes(id) ? value : 0); }
  // A passing value written only where its condition holds, else 0.
  void PassingDouble(const wchar_t* name, NumericId id, bool condition, double value) {
    // A false condition gives 0 even when all_ is set, because all_ only switches off the property
    // lists. Callers use this to fill one property of a pair and zero the other.
    PassingDouble(name, id, condition ? value : 0);
  }

 private:
  // The ids go to the editor as double. Those used here have at most 12 digits, far below 2^53, so
  // the conversion is exact; an id above that limit could be rounded to a different one.
  static double Id(NumericId id) { return static_cast<double>(id); }

  // Held by reference, so a writer must not outlive its editor. Each fill method makes its own
  // writer on the stack for the editor it was given.
  SeamlineParamsXmlEditor& editor_;
  int32_t kind_;
  bool all_;
};

// A number below 1 means no number and gives an empty text, not "0".
std::wstring NumberText(int number) { return number >= 1 ? std::to_wstring(number) : std::wstring(); }
std::wstring NumberSignText(int number) { return number >= 1 ? fmt::format(L"№{}", number) : std::wstring(); }

// The fragment paths of a standard seam's construction element, relative to the data folder.
void WriteFragmentPaths(XmlPropertyWriter& writer, const ParGost& gost) {
  // Worked example: standard "A", wsImeFrw "B1", tip "C7" and iTypeSkos 2 give "A/BC7.vfg",
  // "A/B1__кромка_2.vfg" and "A/B1__шов_2.vfg". With iTypeSkos 0 the "_2" is left out.
  const std::wstring frw = FieldText(gost.wsImeFrw);
  const std::wstring standard = FieldText(gost.wsStandart);
  const std::wstring tip = FieldText(gost.wsTip);
  const std::wstring bevel = gost.iTypeSkos != 0 ? fmt::format(L"_{}", gost.iTypeSkos) : std::wstring();
  // Without the fragment name or the standard all three paths are empty, so no partial path is
  // written. A missing tip empties only the seam type path.
  const bool hasFrw = !frw.empty() && !standard.empty();
  // Only the first character of the fragment name is used here, followed by the tip; the bevel
  // suffix does not take part in this path.
  const std::wstring seamType = hasFrw && !tip.empty() ? standard + L"/" + frw.substr(0, 1) + tip + L".vfg" : L"";
  writer.PassingText(L"FrwShapeEdgesSeamText", 255809499369ull, seamType);
  writer.PassingText(L"FrwShapeEdgesText", 259115252653ull,
                     hasFrw ? standard + L"/" + frw + L"__кромка" + bevel + L".vfg" : L"");
  writer.PassingText(L"FrwShapeSeamText", 265981889984ull,
                     hasFrw ? standard + L"/" + frw + L"__шов" + bevel + L".vfg" : L"");
}

// What the standard and the non-standard parts of a record hold alike.
template <class Part>
void WriteSeamPart(XmlPropertyWriter& writer, CDataMacro& data, const Part& part) {
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // These flags decide whether length and pitch are linear or angular: 0x100 for the length, 0x200
  // for the pitch.
  const int32_t bits = data.GetParData()->lParamAll;
  // One buffer serves all the GetString calls below. Each result must be written before the next
  // call reuses it.
  std::wstring text;
  writer.PassingText(L"StandardSeamTypeText", 269655078337ull, FieldText(part.wsTip));
  writer.PassingText(L"StandardWeldingMethodText", 264654842339ull, FieldText(part.wsSposob));
  data.GetStringOsnRazmer(text, nullptr, settings.iTypeRazmTablHov, settings.wsSymbolRazd);
  writer.PassingText(L"BasicSizeText", 292873915341ull, text);
  data.GetStringDopRazmer(text);
  writer.PassingText(L"AdditionalSizeText", 292777307828ull, text);
  // The same size goes to the width when the kind is 4 and to the point diameter when it is 3.
  // Size 6 with kind 4 writes width 6 and diameter 0; any other kind writes 0 to both.
  const int32_t faceKind = CSeamline::GetParamRazmHov(part.lTypeParam, typeRazmerH, typeParamHF);
  const double size = GetZnParam(FieldText(part.wsParam), false);
  writer.PassingDouble(L"WidthSeamSuturalWeldDouble", 139880623175ull, faceKind == 4, size);
  writer.PassingDouble(L"DiameterWeldPointDouble", 136159039358ull, faceKind == 3, size);
  const double length = GetZnParam(FieldText(part.wsLhov), false);
  const bool lengthAngle = (bits & 0x100) != 0;
  // Both length properties are written each time, so a value left from the other form is
  // overwritten. Length 30 with the 0x100 bit set gives 0 here and 30 in the Angl property; the
  // pitch below works alike.
  writer.PassingDouble(L"LengthSeamDouble", 148787017614ull, !lengthAngle, length);
  writer.PassingDouble(L"LengthSeamDoubleAngl", 281970576343ull, lengthAngle, length);
  const double pitch = GetZnParam(FieldText(part.wsHag), false);
  const bool pitchAngle = (bits & 0x200) != 0;
  writer.PassingDouble(L"StepSeamDouble", 132325186133ull, !pitchAngle, pitch);
  writer.PassingDouble(L"StepSeamDoubleAngl", 270575361503ull, pitchAngle, pitch);
  writer.PassingDouble(L"OverlapSeamDouble", 263032241709ull, GetZnParam(FieldText(part.wsOverlap), false));
  writer.PassingDouble(L"DepthSeamDouble", 259785282896ull, GetZnParam(FieldText(part.wsDepth), false));
  data.GetStringVspomogZnak(text, true);
  writer.PassingText(L"AuxiliarySignsText", 273073470302ull, text);
  data.GetStringHeroh(text, true);
  writer.PassingText(L"RoughnessText", 132943248574ull, text);
  writer.PassingText(L"SeamControlCategoryText", 132278386330ull, FieldText(part.wsKatkontr));
  writer.PassingText(L"TextBehindShelfText", 264182721888ull, FieldText(part.wsSuffiks));
}

}  // namespace

// ---------------------------------------------------------------- every kind

void CWeldSymbols::FillPropertiesToXML(SeamlineParamsXmlEditor& editor, int32_t kind) {
  // FillParamsToWeldingXML calls this after the parameters of the kind are set and before
  // editor.Write, so the values reach the XML text only with that later Write.
  const bool all = g_CSeamline->IsParCom2(kAllProperties3DBit);
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  XmlPropertyWriter writer(editor, kind, all);
  const bool methodName = all || g_CSeamline->IsParCom2(kMassMethodNameBit);
  // Written ahead of the kind check, so the method name property is set even for a kind outside 0
  // to 3.
  writer.Text(L"PropAllDesignationMetodStr", 144167396638ull,
              methodName ? LoadStr(GetIDStrMassMethodCalculate(p.iMassMethod)) : std::wstring());
  // This check lets the default branch of the switch below stand for kind 3 alone.
  if (kind < 0 || kind > 3) return;
  // The sizes and thicknesses depend on these two group switches, not on the property lists. A
  // group that is off is written as 0, which replaces what the XML held.
  const bool sizes = all || g_CSeamline->IsParCom2(kSeamSizes3DBit);
  const bool thickness = all || g_CSeamline->IsParCom2(kPartThicknessBit);
  writer.Double(L"PropAllDesignationSizeFront", 230272790312ull, sizes ? p.dSeamSize3D : 0);
  writer.Double(L"PropAllDesignationSizeFront1", 243653796732ull, sizes ? p.dSeamSize3D1 : 0);
  writer.Double(L"PropAllDesignationMeniscFront", 276797966549ull, sizes ? p.dSeamMenisc3D : 0);
  writer.Double(L"PropAllDesignationSizeBack", 230552626348ull, sizes ? p.dSeamSize3DObor : 0);
  writer.Double(L"PropAllDesignationSizeBack1", 238870015879ull, sizes ? p.dSeamSize3DObor1 : 0);
  writer.Double(L"PropAllDesignationMeniscBack", 272121372448ull, sizes ? p.dSeamMenisc3DObor : 0);
  writer.Double(L"PropAllDesignationSizeHeigh", 264682777618ull, sizes ? p.dSeamHeigh3D : 0);
  writer.Int(L"PropAllDesignationCountLayers", 219155433741ull, sizes ? p.iCountLayers : 0);
  writer.Double(L"FirstPartThickness", 324108467355ull, thickness ? p.dPartThickness : 0);
  // The second and third thickness are kept as text in textSt_ and have to be parsed, while the
  // first is already a number in the physical data.
  writer.Double(L"SecondPartThickness", 285524358730ull, thickness ? GetZnParam(textSt_.m_ssSvz1, false) : 0);
  writer.Double(L"ThirdPartThickness", 281540224441ull, thickness ? GetZnParam(textSt_.m_ssSvz3, false) : 0);
  switch (kind) {
    case 0: FillStandartPropertyToXML(editor, all); break;
    case 1: FillNoStandartPropertyToXML(editor, all); break;
    case 2: FillIdentPropertyToXML(editor, all); break;
    default: FillUprPropertyToXML(editor); break;
  }
}

// An existing designation being edited keeps its name when the running command's interface
// option asks for it.
bool CWeldSymbols::IsDesignationNameHidden() {
  // In creation mode the option is not even asked, so a new designation gets its name. On true the
  // callers write an empty text into the name property.
  return !IsModeCreate() && g_CSeamline->IsParInterfase(kNameHiddenWhileEditingBit, -1);
}

// ---------------------------------------------------------------- by kind

void CWeldSymbols::FillStandartPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D) {
  FillSeamPropertyToXML(editor, bCreateProp3D, 0);
}

void CWeldSymbols::FillNoStandartPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D) {
  FillSeamPropertyToXML(editor, bCreateProp3D, 1);
}

// Copies the texts of the kind into a CDataMacro record and builds the properties from that
// record. Kind 0 reads textSt_; any other value is handled as non-standard, so callers pass only 0
// or 1.
void CWeldSymbols::FillSeamPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D, int32_t kind) {
  const bool standard = kind == 0;
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // The normalised count lives in a local, so iSummHov_ keeps its own value. The local is declared
  // before data, which receives its address, and so outlives it.
  int count = NormalCount(iSummHov_);
  CDataMacro data(nullptr, 0, &count, &iNumHov_, nullptr);
  // A reference into data, valid only as long as data lives. The kind is set and the texts are
  // loaded before any GetString call reads the record.
  ParamMacroObozn& record = *data.GetParData();
  record.lTypeObozn = kind;
  if (standard) {
    data.SetParamStdHov(&textSt_);
  } else {
    data.SetParamNoStdHov(&textNoSt_);
  }
  XmlPropertyWriter writer(editor, kind, bCreateProp3D);
  std::wstring text;
  data.GetStringOboznTabWeld(text, nullptr, standard ? settings.lSostavTabGost : settings.lSostavTabNoGost, true,
                             standard ? nullptr : settings.wsTextTHNoStandart);
  // The designation texts, name, numbers and count up to the full designation use the plain
  // writers, so the property lists cannot empty them.
  writer.Text(L"DesignationInTableOfSeamsText", 300469453720ull, text);
  data.GetStringFullOboznWeld(text, nullptr, false, true);
  writer.Text(L"WeldNotFullDesignationText", 323499895979ull, text);
  writer.Text(L"PropAllDesignationName", 5,
              IsDesignationNameHidden() ? std::wstring() : GetNameOboznWeldProperty(kind, &data, true));
  writer.Text(L"SeamNumberIntText", 265534874050ull, NumberText(iNumHov_));
  writer.Text(L"SeamNumberText", 241637990644ull, NumberSignText(iNumHov_));
  // A total below 2 is written as 1, so a count of 0 still reads as one seam; 5 stays 5.
  writer.Int(L"SeamTotalWidthNumberInt", 123329257641ull, iSummHov_ < 2 ? 1 : iSummHov_);
  data.GetStringFullOboznWeld(text, nullptr, true, true);
  writer.PassingText(L"WeldFullDesignationText", 231023331527ull, text);
  // A non-standard seam has no standard to name, so the loaded text fills both StandardText and
  // StandardNumText. GetNumStandart is applied only to a real standard name.
  const std::wstring standardName = standard ? FieldText(record.unOb.stParGost.wsStandart) : LoadStr(kNonStandardName);
  writer.PassingText(L"StandardText", 267333539741ull, standardName);
  writer.PassingText(L"StandardNumText", 144572929447ull,
                     standard ? CSeamline::GetNumStandart(standardName) : standardName);
  // This choice must match the one between SetParamStdHov and SetParamNoStdHov above, since the
  // part read here is the one belonging to the record's kind.
  if (standard) {
    WriteSeamPart(writer, data, record.unOb.stParGost);
  } else {
    WriteSeamPart(writer, data, record.unOb.stParNoGost);
  }
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  writer.PassingDouble(L"TotalLengthSeamNumDouble", 213980853038ull, LibValueMmToM(p.dSeamLenSumm));
  writer.PassingDouble(L"TotalMassSeamNumDouble", 220614527190ull, p.dSeamMassSumm);
  // A non-standard seam ends here: its fragment paths and data folder are not touched.
  if (!standard) return;
  WriteFragmentPaths(writer, record.unOb.stParGost);
  // The fragment paths are relative, so the folder they start from is handed over separately,
  // whether or not the paths passed the lists.
  std::wstring dataFolder = FieldText(settings.wsPathDataWeld);
  editor.setFrwShapePath(dataFolder);
}

void CWeldSymbols::FillIdentPropertyToXML(SeamlineParamsXmlEditor& editor, bool bCreateProp3D) {
  CDataMacro data(nullptr, 0, nullptr, &iNumHov_, nullptr);
  data.GetParData()->lTypeObozn = 2;
  data.SetParamOdinHov(&textOdin_);
  // Also a reference into data; its fields are read only after SetParamOdinHov has loaded
  // textOdin_.
  const ParOdHov& part = data.GetParData()->unOb.stParOdHov;
  XmlPropertyWriter writer(editor, 2, bCreateProp3D);
  writer.Text(L"SeamNumberIntText", 265534874050ull, NumberText(iNumHov_));
  writer.Text(L"SeamNumberText", 241637990644ull, NumberSignText(iNumHov_));
  // FillIdentParamsToXML makes its plain text with the same call and arguments. Change both
  // together, or the property and the shown text will differ.
  writer.Text(L"WeldNotFullDesignationText", 323499895979ull, GetNameOboznOdinWeld(&textOdin_, iNumHov_, true, false));
  writer.Text(L"PropAllDesignationName", 5,
              IsDesignationNameHidden() ? std::wstring() : GetNameOboznWeldProperty(2, &data, false));
  writer.PassingText(L"TextIdenticalSeamText", 229045259617ull, FieldText(part.wsText));
  // An identical seam has no linear or angular choice here, so its length goes straight to the
  // linear property.
  writer.PassingDouble(L"LengthSeamDouble", 148787017614ull, GetZnParam(FieldText(part.wsLOdHov), false));
  std::wstring text;
  data.GetStringVspomogZnak(text, true);
  writer.PassingText(L"AuxiliarySignsText", 273073470302ull, text);
  data.GetStringHeroh(text, true);
  writer.PassingText(L"RoughnessText", 132943248574ull, text);
  writer.PassingText(L"SeamControlCategoryText", 132278386330ull, FieldText(part.wsKatkontr));
}

void CWeldSymbols::FillUprPropertyToXML(SeamlineParamsXmlEditor& editor) {
  // The false has no effect as long as only Text is used, because Text does not consult the lists.
  // Kind 3 has no record, hence the null data in the name call.
  XmlPropertyWriter writer(editor, 3, false);
  writer.Text(L"PropAllDesignationName", 5,
              IsDesignationNameHidden() ? std::wstring() : GetNameOboznWeldProperty(3, nullptr, false));
}
