/*
 * Writes the data of a weld designation into properties of the host document and builds the names
 * and numbers those properties show. CreatePropertyOboznWeld opens the property library, finds the
 * keeper of the object, writes the rows common to the kinds and then branches on lTypeObozn to the
 * rows of one kind. Those row writers go through PropertyWriter, which creates, fills, clears or
 * deletes a document property and remembers a failure. Settings come from the global g_CSeamline,
 * which has to exist before the naming functions are called. The common rows come first because
 * the section count of an intermittent seam depends on whether the length rows were kept.
 */
#include "WeldGenFunction.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CTextDopZnSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "UnitConversion.h"

namespace {

// Settings bits of the property groups.
constexpr int32_t kParComLengths = 0x2000000;      // lParCom: seam lengths
constexpr int32_t kParCom2Mass = 0x4;              // lParCom2: seam mass
constexpr int32_t kParCom2Sizes3D = 0x80000;       // 3D seam sizes
constexpr int32_t kParCom2MassMethod = 0x200000;   // mass-method group
constexpr int32_t kParCom2Thickness = 0x400000;    // part thicknesses
constexpr int32_t kParCom2All3D = 0x800000;        // write all 3D properties
constexpr int32_t kParCom1NumberBlank = 0x400000;  // lParCom1: blank after the identical-seam number
constexpr int32_t kParCom2OdinDash = 0x8000000;    // lParCom2: dash before an identical-seam length

// Properties 4, 9 and 14 must already exist in the document; a missing one is reported as an error
// and not created. Property 5 goes through Write and can be created from the library like the long
// ids.
constexpr NumericId kPropMaterial = 9;
constexpr NumericId kPropDesignation = 4;
constexpr NumericId kPropName = 5;
constexpr NumericId kPropSpecSection = 14;

// Taking the array by reference keeps its size in the type; a plain pointer would not compile
// here, so a wrong count cannot slip in.
template <size_t N>
int CountOf(const NumericId (&)[N]) {
  return static_cast<int>(N);
}


double Metres(double mm) { return LibValueMmToM(mm); }
// Inches written in metres when the designation is in inches, else millimetres.
double MetresOrInches(double value, bool inches) { return inches ? LibValueInchToM(value) : LibValueMmToM(value); }

// A number below 1 means the seam is unnumbered and gives an empty text, not "0".
std::wstring NumberText(int number) { return number >= 1 ? std::to_wstring(number) : std::wstring(); }
std::wstring NumberSignText(int number) { return number >= 1 ? fmt::format(L"№{}", number) : std::wstring(); }

// One designation's walk over its properties.
class PropertyWriter {
 public:
  // The settings and the progress bar are held by reference and must outlive the writer. The
  // keeper may be null: rows are then created in the document but receive no value.
  PropertyWriter(vtapi::IPropertyMngPtr lib, vtapi::IPropertyMngPtr doc, vtapi::IPropertyKeeperPtr keeper,
                 ParamLibCommand& settings, bool all3D, vtapi::ICancelableProgressBarPtr& bar)
      : lib_(std::move(lib)), doc_(std::move(doc)), keeper_(std::move(keeper)), settings_(settings),
        all3D_(all3D), bar_(bar) {}

  // readOnly matters only when the property has to be created; one already in the document keeps
  // its flag.
  void Write(NumericId id, const vtapi::PropertyValue& value, bool readOnly = true) {
    SetValueProperty(lib_, doc_, keeper_, id, value, error_, readOnly);
  }
  void WriteSystem(NumericId id, const vtapi::PropertyValue& value) {
    SetValueSysProperty(doc_, keeper_, id, value, error_);
  }
  void Delete(NumericId id) { DeleteProperty(doc_, id); }
  // A group of rows written when its settings bit is on (or all 3D), else deleted.
  bool Group(bool on, std::initializer_list<NumericId> ids) {
    // True tells the caller to write the rows itself. On false the rows are already gone, so the
    // caller must not write them afterwards, or they would be created again.
    if (on || all3D_) return true;
    for (NumericId id : ids) Delete(id);
    return false;
  }
  // An optional row: deleted, cleared or written by the composition lists.
  void Optional(NumericId id, int32_t kind, const vtapi::PropertyValue& value, bool all3D) {
    bool clear = false;
    // Three outcomes: deletion when no composition list names the row, an empty value of the same
    // type when only lists of other kinds name it, and the real value otherwise.
    if (IsDelValueProperty(id, kind, &settings_, &clear, all3D)) return Delete(id);
    Write(id, clear ? ClearedValue(value) : value);
  }
  void Optional(NumericId id, int32_t kind, const vtapi::PropertyValue& value) { Optional(id, kind, value, all3D_); }
  void Progress(int position) {
    if (bar_) bar_->SetProgress(position, L"");
  }
  vtapi::IPropertyMngPtr& Doc() { return doc_; }
  vtapi::IPropertyKeeperPtr& Keeper() { return keeper_; }
  bool All3D() const { return all3D_; }
  // Zero while nothing has failed, otherwise the id of the latest failure. A later success does
  // not reset it, so one bad row stays visible after the whole walk.
  int64_t Error() const { return error_; }
  void SetError(int64_t id) { error_ = id; }

 private:
  vtapi::IPropertyMngPtr lib_;
  vtapi::IPropertyMngPtr doc_;
  vtapi::IPropertyKeeperPtr keeper_;
  ParamLibCommand& settings_;
  bool all3D_;
  vtapi::ICancelableProgressBarPtr& bar_;
  int64_t error_ = 0;
};

// The material as the host's material property takes it. Built as XML with escaped values,
// so that a quote, "<" or "&" in a name never breaks the text.
std::wstring EscapeXml(const wchar_t* text) {
  // One pass over the source, so the "&" of an inserted entity is not escaped a second time: A&B
  // gives A&amp;B. The text must be terminated and not null.
  std::wstring escaped;
  for (; *text; ++text) {
    switch (*text) {
      case L'&': escaped += L"&amp;"; break;
      case L'<': escaped += L"&lt;"; break;
      case L'>': escaped += L"&gt;"; break;
      case L'"': escaped += L"&quot;"; break;
      case L'\'': escaped += L"&apos;"; break;
      default: escaped += *text;
    }
  }
  return escaped;
}

std::wstring MaterialXml(const ParamMacroObozn& record) {
  return fmt::format(
      L"<property id=\"material\" value=\"{}\" type=\"string\"><property id=\"location\" value=\"{}\" "
      L"type=\"string\"/> </property>",
      EscapeXml(record.wsMaterial), EscapeXml(record.wsLocation));
}

// The conversion to the drawing interface yields an empty pointer for a document that does not
// offer it, and that is the whole test.
bool IsTwoD(const vtapi::IVeltraDocumentPtr& document) { return static_cast<bool>(vtapi::IVeltraDocument2DPtr(document)); }

// The common rows of every designation; returns whether the lengths were deleted.
bool WriteCommonRows(PropertyWriter& writer, const ParamMacroObozn& record, const vtapi::IVeltraDocumentPtr& document) {
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // Created empty and editable, and only when missing, so that a text already entered there is not
  // overwritten by the next update.
  if (!writer.Doc()->GetProperty(202944359954ull)) writer.Write(202944359954ull, TextValue(L""), false);
  writer.Write(134784853542ull, IntValue(record.lTypeObozn));
  writer.Write(207404723683ull, IntValue(record.iCountHov));
  writer.Progress(1);

  // The material is a host property and is not created from the library. Without a keeper there is
  // nothing to set, so only its presence in the document is checked.
  if (writer.Keeper()) {
    vtapi::IPropertyPtr material = writer.Doc()->GetProperty(kPropMaterial);
    if (!material || !writer.Keeper()->SetPropertyValue(material, TextValue(MaterialXml(record))))
      writer.SetError(static_cast<int64_t>(kPropMaterial));
  } else if (!writer.Doc()->GetProperty(kPropMaterial)) {
    writer.SetError(static_cast<int64_t>(kPropMaterial));
  }

  // The result is handed back inverted at the end of the function; WriteStNoStRows needs it to
  // decide whether a section count can be given.
  const bool lengths = writer.Group((settings.lParCom & kParComLengths) != 0, {143135688002ull, 148514943132ull});
  if (lengths) {
    writer.Write(143135688002ull, DoubleValue(Metres(record.dLwObj)));
    writer.Write(148514943132ull, DoubleValue(Metres(record.dLwSeam)));
  }
  if (writer.Group((settings.lParCom2 & kParCom2Mass) != 0, {306355507006ull}))
    writer.Write(306355507006ull, DoubleValue(record.dSeamMass));
  writer.Progress(2);

  if (writer.Group((settings.lParCom2 & kParCom2MassMethod) != 0,
                   {144213856131ull, 144167396638ull, 277814925733ull, 157928306159ull, 182861702170ull})) {
    std::wstring method = LoadStr(GetIDStrMassMethodCalculate(record.iMassMethod));
    // In a drawing, a record without bit 0x200 gets an addition to the method name; in other
    // documents the bit has no effect on the text.
    if (IsTwoD(document) && !(record.lParamDopAll & 0x200)) method += LoadStr(31666);
    writer.Write(144213856131ull, IntValue(record.iMassMethod));
    writer.Write(144167396638ull, TextValue(method));
    // Units change on the way out: a section of 50 mm2 is written as 0.00005 m2, and a density of
    // 0.00785 g/mm3 as 7850 kg/m3. The mass per metre goes out as stored.
    writer.Write(277814925733ull, DoubleValue(LibValueMm2ToM2(record.dSection)));
    writer.Write(157928306159ull, DoubleValue(LibValueGMm3ToKgM3(record.dSeamDensity)));
    writer.Write(182861702170ull, DoubleValue(record.dMassPerMeterOfSeam));
  }

  // The kind is tested before Group is called, so for kinds 4 and 5 these rows are neither written
  // nor deleted. Swapping the two conditions would make an ISO designation remove rows that other
  // seams in the document use.
  if (record.lTypeObozn < 4 &&
      writer.Group((settings.lParCom2 & kParCom2Sizes3D) != 0,
                   {230272790312ull, 243653796732ull, 276797966549ull, 230552626348ull, 238870015879ull,
                    272121372448ull, 264682777618ull, 219155433741ull})) {
    writer.Write(230272790312ull, DoubleValue(Metres(record.dSeamSize3D)));
    writer.Write(243653796732ull, DoubleValue(Metres(record.dSeamSize3D1)));
    writer.Write(276797966549ull, DoubleValue(Metres(record.dSeamMenisc3D)));
    writer.Write(230552626348ull, DoubleValue(Metres(record.dSeamSize3DObor)));
    writer.Write(238870015879ull, DoubleValue(Metres(record.dSeamSize3DObor1)));
    writer.Write(272121372448ull, DoubleValue(Metres(record.dSeamMenisc3DObor)));
    writer.Write(264682777618ull, DoubleValue(Metres(record.dSeamHeigh3D)));
    writer.Write(219155433741ull, IntValue(record.iCountLayers));
  }

  if (writer.Group((settings.lParCom2 & kParCom2Thickness) != 0, {324108467355ull, 285524358730ull, 281540224441ull})) {
    // The joint-size texts belong to standard seams; the other kinds carry the part thickness.
    const bool standard = record.lTypeObozn == 0;
    const ParGost& gost = record.unOb.stParGost;
    // The joint-size texts can have the form "name/value", and the value after the slash is taken:
    // "s/6" gives 6 mm, written as 0.006. For the other kinds the two further rows are set to 0,
    // so no old value remains.
    writer.Write(324108467355ull, DoubleValue(standard ? Metres(GetZnParam(gost.wssSvz, false)) : Metres(record.dPartThickness)));
    writer.Write(285524358730ull, DoubleValue(standard ? Metres(GetZnParam(gost.wssSvz1, false)) : 0.0));
    writer.Write(281540224441ull, DoubleValue(standard ? Metres(GetZnParam(gost.wssSvz3, false)) : 0.0));
  }
  writer.Progress(3);
  return !lengths;
}

bool IsNameWritten(bool bUpdatePropName) {
  // Interface bit 0x1000 protects the object's name from being rewritten; bUpdatePropName
  // overrides it for a single call.
  return !g_CSeamline->IsParInterfase(0x1000, 0) || bUpdatePropName;
}

// The object's name: property 5, and for a 3D object also its own name.
void WriteName(PropertyWriter& writer, const vtapi::IVeltraAPIObjectPtr& object, const std::wstring& name) {
  writer.Write(kPropName, TextValue(name));
  vtapi::IObject3DNamePtr named = object;
  if (named) named->SetName(name);
}

bool StopsAfterFixedRows(PropertyWriter& writer, bool bOunlySysProp, const NumericId* list) {
  // An id of 0 ends a composition list, so a 0 in first place means an empty list. With no
  // optional rows chosen the short update can end here, but not when all 3D properties are
  // requested.
  return !writer.All3D() && bOunlySysProp && list[0] == 0;
}

template <typename Part>
void WriteStNoStRows(PropertyWriter& writer, CDataMacro& data, const vtapi::IVeltraAPIObjectPtr& object,
                     const Part& part, bool standard, bool bOunlySysProp, bool bUpdatePropName, bool lengthsDeleted) {
  // The template serves kinds 0 and 1: part is the matching member of unOb, and the flag standard
  // guards the fields that only a standard seam has. Passing a part that does not fit lTypeObozn
  // would mix two designations.
  ParamMacroObozn& record = *data.GetParData();
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  const int32_t kind = record.lTypeObozn;
  std::wstring text;
  data.GetStringOboznTabWeld(text, nullptr, -1, true, standard ? nullptr : settings.wsTextTHNoStandart);
  writer.Write(300469453720ull, TextValue(text));
  data.GetStringFullOboznWeld(text, nullptr, false, true);
  writer.Write(323499895979ull, TextValue(text));
  data.GetStringFullOboznWeld(text, nullptr, false, false);
  // Property 4 is a host property, so it takes the system path and is not created if absent. It
  // gets its own text, requested with a different last argument than the library row above.
  writer.WriteSystem(kPropDesignation, TextValue(text));
  if (IsNameWritten(bUpdatePropName)) WriteName(writer, object, GetNameOboznWeldProperty(kind, &data, true));
  writer.Write(173963278744ull, IntValue(part.lTypeParam));
  if (standard) {
    writer.Write(183004976444ull, TextValue(record.wsStrParam));
    writer.Write(210711833808ull, TextValue(record.wsStrZnParam));
  }
  const int32_t bits = record.lParamAll;
  // Two bits become one number: 0x400 gives 1, 0x800 gives 2, neither gives 0. If both are set,
  // 0x400 wins.
  writer.Write(289203689011ull, IntValue((bits & 0x400) ? 1 : ((bits & 0x800) ? 2 : 0)));
  writer.Write(163553665343ull, IntValue(part.iNumHov));
  writer.Write(265534874050ull, TextValue(NumberText(part.iNumHov)));
  writer.Write(241637990644ull, TextValue(NumberSignText(part.iNumHov)));
  // The part's own total is preferred; below 1 it counts as not given and the count of the record
  // is used.
  writer.Write(123329257641ull, IntValue(part.iSummHov >= 1 ? part.iSummHov : record.iCountHov));
  writer.Progress(20);
  if (StopsAfterFixedRows(writer, bOunlySysProp, standard ? settings.uIdSvObSt : settings.uIdSvObNoSt)) return;

  data.GetStringFullOboznWeld(text, nullptr, true, true);
  writer.Optional(231023331527ull, kind, TextValue(text));
  if (standard) {
    const ParGost& gost = record.unOb.stParGost;
    writer.Optional(267333539741ull, kind, TextValue(gost.wsStandart));
    writer.Optional(144572929447ull, kind, TextValue(CSeamline::GetNumStandart(gost.wsStandart)));
  } else {
    // A non-standard seam has no standard to name, so both rows carry the same fixed text from the
    // resources.
    writer.Optional(267333539741ull, kind, TextValue(LoadStr(31630)));
    writer.Optional(144572929447ull, kind, TextValue(LoadStr(31630)));
  }
  writer.Optional(269655078337ull, kind, TextValue(part.wsTip));
  writer.Optional(264654842339ull, kind, TextValue(part.wsSposob));
  data.GetStringOsnRazmer(text, nullptr, settings.iTypeRazmTablHov, settings.wsSymbolRazd);
  writer.Optional(292873915341ull, kind, TextValue(text));
  data.GetStringDopRazmer(text);
  writer.Optional(292777307828ull, kind, TextValue(text));
  writer.Progress(50);
  writer.Optional(191047795167ull, kind, DoubleValue(Metres(data.GetZnahenKatetOsnovRazm(false))));
  writer.Optional(181310398405ull, kind, DoubleValue(Metres(data.GetZnahenKatetOsnovRazm(true))));
  // The face size is a seam width (kind 4) or a spot diameter (kind 3) for some joint types.
  const int faceSize = CSeamline::GetParamRazmHov(part.lTypeParam, typeRazmerH, typeParamHF);
  const double faceValue = Metres(GetZnParam(part.wsParam, false));
  // Both rows are always handled, and the one that does not apply gets 0. With "e/8" and face size
  // 4 the first receives 0.008 and the second 0, which also wipes a value left from an earlier
  // joint type.
  writer.Optional(139880623175ull, kind, DoubleValue(faceSize == 4 ? faceValue : 0.0));
  writer.Optional(136159039358ull, kind, DoubleValue(faceSize == 3 ? faceValue : 0.0));

  const double length = Metres(GetZnParam(part.wsLhov, false));
  // Bit 0x100 says that the length field holds an angle, and 0xC00 covers both intermittent
  // layouts, 0x400 and 0x800. One field thus feeds four rows. For "50" with only 0x400 set, the
  // plain and the intermittent length rows get 0.05 and the two angle rows get 0.
  const bool lengthAngle = bits & 0x100;
  const bool intermittent = bits & 0xC00;
  writer.Optional(148787017614ull, kind, DoubleValue(lengthAngle ? 0.0 : length));
  writer.Optional(281970576343ull, kind, DoubleValue(lengthAngle ? length : 0.0));
  writer.Optional(370900710357ull, kind, DoubleValue(!lengthAngle && intermittent ? length : 0.0));
  writer.Optional(323758126790ull, kind, DoubleValue(lengthAngle && intermittent ? length : 0.0));
  // Kept in millimetres, unlike length above, because it later divides dLwObj, which is in
  // millimetres too. Converting it here would make the section count a thousand times too large.
  const double pitch = GetZnParam(part.wsHag, false);
  const bool pitchAngle = bits & 0x200;
  writer.Optional(132325186133ull, kind, DoubleValue(pitchAngle ? 0.0 : Metres(pitch)));
  {
    // The number of sections of an intermittent seam: object length over pitch, a count.
    bool clear = false;
    const NumericId id = 288368506655ull;
    // Written out by hand because Optional would clear the row to 0, whereas here a continuous
    // seam must show -1 even when the row is cleared.
    if (IsDelValueProperty(id, kind, &settings, &clear, writer.All3D())) {
      writer.Delete(id);
    } else {
      double sections = -1.0;
      if (intermittent) {
        // These cases have no usable count: the pitch is an angle, the row is cleared, the pitch
        // is practically zero and would break the division, or the length rows were deleted.
        // Otherwise an object length of 1000 with a pitch of 200 gives 5. The quotient is not
        // rounded.
        const bool none = pitchAngle || clear || std::abs(pitch) < 1e-5 || lengthsDeleted;
        sections = none ? 0.0 : record.dLwObj / pitch;
      }
      writer.Write(id, DoubleValue(sections));
    }
  }
  writer.Optional(270575361503ull, kind, DoubleValue(pitchAngle ? Metres(pitch) : 0.0));
  writer.Optional(263032241709ull, kind, DoubleValue(Metres(GetZnParam(part.wsOverlap, false))));
  writer.Optional(259785282896ull, kind, DoubleValue(Metres(GetZnParam(part.wsDepth, false))));
  data.GetStringVspomogZnak(text, true);
  writer.Optional(273073470302ull, kind, TextValue(text));
  data.GetStringHeroh(text, true);
  writer.Optional(132943248574ull, kind, TextValue(text));
  writer.Optional(132278386330ull, kind, TextValue(part.wsKatkontr));
  writer.Optional(264182721888ull, kind, TextValue(part.wsSuffiks));
  writer.Optional(213980853038ull, kind, DoubleValue(Metres(part.dLwSeamSumm)));
  writer.Optional(220614527190ull, kind, DoubleValue(part.dMassSumm));
  writer.Progress(80);
  // What follows are names of fragment files, which exist only for standard seams; a non-standard
  // part has no such fields.
  if (!standard) return;

  const ParGost& gost = record.unOb.stParGost;
  const std::wstring frw = gost.wsImeFrw, standardName = gost.wsStandart, tip = gost.wsTip;
  // The suffix appears only for a bevel type other than 0, for example "_2".
  const std::wstring skos = gost.iTypeSkos != 0 ? fmt::format(L"_{}", gost.iTypeSkos) : std::wstring();
  const bool hasFrw = !frw.empty() && !standardName.empty();
  // With standard "S1", fragment "abc", type "T3" and bevel type 2 the three rows become
  // "S1/aT3.vfg", "S1/abc__кромка_2.vfg" and "S1/abc__шов_2.vfg". Only the first needs the type,
  // and it takes just the first letter of the fragment. If a needed piece is empty, the row gets
  // an empty text and not half a path.
  writer.Optional(255809499369ull, kind,
                  TextValue(hasFrw && !tip.empty() ? fmt::format(L"{}/{}{}{}{}", standardName, frw.substr(0, 1) + tip,
                                                                 L"", L"", L".vfg")
                                                   : std::wstring()));
  writer.Optional(259115252653ull, kind,
                  TextValue(hasFrw ? fmt::format(L"{}/{}{}{}{}", standardName, frw, L"__кромка", skos, L".vfg")
                                   : std::wstring()));
  writer.Optional(265981889984ull, kind,
                  TextValue(hasFrw ? fmt::format(L"{}/{}{}{}{}", standardName, frw, L"__шов", skos, L".vfg")
                                   : std::wstring()));
}

// The text of an identical-seams designation: number, text and length.
std::wstring IdenticalSeamsText(const ParOdHov& part) {
  // Text and length are joined before the number is put in front, so text "A", length "50" and
  // number 3 give "№3A-50", or "№3 A-50" with the blank enabled. A missing number leaves "A-50".
  std::wstring text = part.wsText;
  if (part.wsLOdHov[0] != 0) {
    if (!text.empty()) text += L"-";
    text += part.wsLOdHov;
  }
  if (part.iNumHov <= 0) return text;
  std::wstring number = NumberSignText(part.iNumHov);
  if (g_CSeamline->IsParCom1(kParCom1NumberBlank) && !text.empty() && text.front() != L' ') number += L" ";
  // Applies only when the length stands alone: number 3 and length "50" give "№3-50" instead of
  // "№350", which would read as another number.
  if (g_CSeamline->IsParCom2(kParCom2OdinDash) && part.wsText[0] == 0 && part.wsLOdHov[0] != 0) text = L"-" + text;
  return number + text;
}

void WriteIdenticalRows(PropertyWriter& writer, CDataMacro& data, const vtapi::IVeltraAPIObjectPtr& object,
                        bool bOunlySysProp, bool bUpdatePropName) {
  // Valid only while lTypeObozn is 2, which the switch in CreatePropertyOboznWeld ensures. The
  // kind is therefore passed on as the constant 2 below.
  const ParOdHov& part = data.GetParData()->unOb.stParOdHov;
  const std::wstring text = IdenticalSeamsText(part);
  writer.Write(163553665343ull, IntValue(part.iNumHov));
  writer.Write(265534874050ull, TextValue(NumberText(part.iNumHov)));
  writer.Write(241637990644ull, TextValue(NumberSignText(part.iNumHov)));
  writer.Write(323499895979ull, TextValue(text));
  writer.WriteSystem(kPropDesignation, TextValue(text));
  if (IsNameWritten(bUpdatePropName)) WriteName(writer, object, GetNameOboznWeldProperty(2, &data, false));
  writer.Progress(20);
  if (StopsAfterFixedRows(writer, bOunlySysProp, g_CSeamline->GetParLib().uIdSvObOdin)) return;
  std::wstring value;
  writer.Optional(229045259617ull, 2, TextValue(part.wsText));
  // The same property id as the seam length of standard and non-standard designations, so a table
  // can show both in one column.
  writer.Optional(148787017614ull, 2, DoubleValue(Metres(GetZnParam(part.wsLOdHov, false))));
  data.GetStringVspomogZnak(value, true);
  writer.Optional(273073470302ull, 2, TextValue(value));
  data.GetStringHeroh(value, true);
  writer.Optional(132943248574ull, 2, TextValue(value));
  writer.Optional(132278386330ull, 2, TextValue(part.wsKatkontr));
}

void WriteIsoRows(PropertyWriter& writer, CDataMacro& data, const vtapi::IVeltraAPIObjectPtr& object,
                  CDrawOboznSvHovISO* pCDrawISO, bool bOunlySysProp, bool bUpdatePropName) {
  ParamMacroObozn& record = *data.GetParData();
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  const int32_t kind = record.lTypeObozn;
  const ParISO& iso = record.unOb.stParISO;
  // An ISO designation can produce no text at all; the template name then stands in, so the
  // designation rows are not left empty when a name is available.
  const auto fallback = [&](std::wstring text) {
    return text.empty() ? GetNameOboznWeldDataMacro(kind, &data, false, false) : text;
  };
  std::wstring text;
  data.GetStringOboznTabWeld(text, pCDrawISO, -1, true, nullptr);
  writer.Write(300469453720ull, TextValue(text));
  data.GetStringFullOboznWeld(text, pCDrawISO, false, true);
  text = fallback(text);
  writer.Write(323499895979ull, TextValue(text));
  writer.WriteSystem(kPropDesignation, TextValue(text));
  if (IsNameWritten(bUpdatePropName)) WriteName(writer, object, GetNameOboznWeldProperty(kind, &data, false));
  writer.Progress(20);
  // Unlike the other kinds, the all-3D setting does not keep the walk going here, which matches
  // the false passed to Optional below.
  if (bOunlySysProp && settings.uIdSvObISO[0] == 0) return;

  const bool inches = record.lParamAll & 0x2000000;
  const bool angle = record.lParamAll & 0x400000;
  // Kind 4 is passed for kind 5 as well, since both use the ISO list. The last argument false
  // leaves the decision to the composition lists even when all 3D properties are requested.
  const auto optional = [&](NumericId id, const vtapi::PropertyValue& value) { writer.Optional(id, 4, value, false); };
  data.GetStringFullOboznWeld(text, pCDrawISO, true, true);
  optional(231023331527ull, TextValue(fallback(text)));
  data.GetStringOsnRazmer(text, pCDrawISO, settings.iTypeRazmTablHov, settings.wsSymbolRazd);
  optional(292873915341ull, TextValue(text));
  data.GetStringDopRazmer(text);
  optional(292777307828ull, TextValue(text));
  // Inch and millimetre designations use different property ids, but both store metres: 0.5 inch
  // is written as 0.0127 and 12 mm as 0.012. The row of the other unit is not touched.
  optional(inches ? 354310427305ull : 355745706203ull,
           DoubleValue(MetresOrInches(data.GetZnahenKatetOsnovRazm(false), inches)));
  optional(233012396947ull, IntValue(stoiSL(std::wstring(iso.stPsh1Up.wsNElemHov))));
  optional(inches ? 127642339515ull : 148787017614ull,
           DoubleValue(MetresOrInches(GetZnParam(iso.stPsh1Up.wsDlinaHov, false), inches)));
  optional(inches ? 347574861659ull : 352049642898ull,
           DoubleValue(MetresOrInches(GetZnParam(iso.stPsh1Up.wsHagElemHov, false), inches)));
  // One field holds either an angle or a width, and bit 0x400000 tells which. The angle is written
  // without a length conversion, and the row that does not apply gets 0.
  const double angleOrWidth = GetZnParam(iso.wsAngl_widthUp, false);
  optional(229517129629ull, DoubleValue(angle ? angleOrWidth : 0.0));
  optional(inches ? 121483672346ull : 122448888671ull,
           DoubleValue(angle ? 0.0 : MetresOrInches(angleOrWidth, inches)));
  data.GetStringHeroh(text, true);
  optional(132943248574ull, TextValue(text));
  optional(264182721888ull, TextValue(iso.wsSposob_TT));
}

// The property keeper of a designation object: a macro object of a drawing, or the product
// data of a 3D designation object.
vtapi::IPropertyKeeperPtr ObjectKeeper(const vtapi::IVeltraAPIObjectPtr& object, const vtapi::IVeltraDocumentPtr& document,
                                       const vtapi::IPropertyMngPtr& propMngDoc) {
  // Any interface that is not available on the way ends in a null keeper. The callers turn that
  // into -2 and write nothing.
  vtapi::IPropertyKeepersPtr keepers = propMngDoc;
  if (!keepers) return nullptr;
  if (IsTwoD(document)) {
    vtapi::IMacroObjectPtr macro = object;
    return macro ? keepers->GetPropertyKeeper(macro) : nullptr;
  }
  // In 3D the properties belong to the product data and not to the drawn object, so the way leads
  // through the welding parameters to their product data key.
  vtapi::IUserObject3DPtr userObject = object;
  vtapi::IWeldingParamPtr weldingParam = userObject ? userObject->GetParameters() : nullptr;
  return weldingParam ? keepers->GetProductDataKeeper(weldingParam->GetProductDataKey()) : nullptr;
}

// The descriptions of the property library. Result 0; -1 when its file is missing or damaged
// (the host names the line); -2 when the host cannot open what is there at all.
int64_t OpenPropertyLibrary(vtapi::IPropertyMngPtr& library) {
  const std::wstring path = GetFullImeFile(GetSysPathSeamline(nullptr, true).c_str(), L"SysWeld/PropertyWeld.vpl", true);
  vtapi::IPropertyLibrariesPtr libraries = vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp);
  if (path.empty()) return -1;
  if (!libraries) return -2;
  std::wstring error;
  // On failure the host fills error, which is shown as a warning before the return code is chosen.
  library = libraries->OpenPropertyLibrary(path, error);
  if (library) return 0;
  LibMessage(error, vtapi::vtMessageWarning, false);
  return IsFileExists(path) ? -1 : -2;
}

}  // namespace

vtapi::PropertyValue IntValue(int64_t value) {
  vtapi::PropertyValue result;
  result.SetInt(value);
  return result;
}
vtapi::PropertyValue DoubleValue(double value) {
  vtapi::PropertyValue result;
  result.SetDouble(value);
  return result;
}
vtapi::PropertyValue TextValue(std::wstring value) {
  vtapi::PropertyValue result;
  result.SetString(std::move(value));
  return result;
}
// The type is kept so that the property accepts the value: text becomes empty, a double 0.0, and
// everything else an integer 0.
vtapi::PropertyValue ClearedValue(const vtapi::PropertyValue& value) {
  if (value.GetType() == vtapi::vtPropertyTypeString) return TextValue(L"");
  if (value.GetType() == vtapi::vtPropertyTypeDouble) return DoubleValue(0.0);
  return IntValue(0);
}

int64_t CreatePropertyOboznWeld(const vtapi::IVeltraAPIObjectPtr& objectPtr, CDataMacro* pCDataMacro,
                                const vtapi::IVeltraDocumentPtr& kActivDoc, bool bOunlySysProp,
                                CDrawOboznSvHovISO* pCDrawISO, vtapi::ICancelableProgressBarPtr& barInd,
                                bool bUpdatePropName) {
  // Results are 0 for success, -1 or -2 when the work could not start, and otherwise the id of the
  // last property that failed. The rows after a failed one are still written.
  if (!g_CSeamline || !pCDataMacro) return -2;
  vtapi::IPropertyMngPtr propMngLib;
  // The library is opened before the document is touched, so a failure here leaves the document
  // unchanged.
  if (const int64_t opened = OpenPropertyLibrary(propMngLib); opened != 0) return opened;
  vtapi::IDocumentServicesPtr services = kActivDoc;
  vtapi::IPropertyMngPtr propMngDoc = services ? services->GetPropertyMng() : nullptr;
  if (!propMngDoc || !vtapi::IPropertyKeepersPtr(propMngDoc)) return -2;

  ParamMacroObozn& record = *pCDataMacro->GetParData();
  vtapi::IPropertyKeeperPtr keeper;
  if (objectPtr) {
    keeper = ObjectKeeper(objectPtr, kActivDoc, propMngDoc);
    // An object without a keeper is an error, while no object at all is a valid call that only
    // prepares the properties of the document. The two must not be confused, since a null keeper
    // silently skips the values.
    if (!keeper) return -2;
  } else {
    // This changes the caller's record, not a copy, so the kind it held before the call is lost.
    record.lTypeObozn = kTypeOboznNone;
  }
  // The setting for all 3D properties has no effect in a drawing; there the groups and lists
  // decide.
  const bool all3D = g_CSeamline->Is3Doc() && g_CSeamline->IsParCom2(kParCom2All3D);
  PropertyWriter writer(propMngLib, propMngDoc, keeper, g_CSeamline->GetParLib(), all3D, barInd);
  // The keeper is null on this path, so no value is set; the call only reports an error if
  // property 14 is missing from the document.
  if (!objectPtr && g_CSeamline->Is3Doc()) writer.WriteSystem(kPropSpecSection, IntValue(0));

  const bool lengthsDeleted = WriteCommonRows(writer, record, kActivDoc);
  switch (record.lTypeObozn) {
    case 0:
      WriteStNoStRows(writer, *pCDataMacro, objectPtr, record.unOb.stParGost, true, bOunlySysProp, bUpdatePropName,
                      lengthsDeleted);
      break;
    case 1:
      WriteStNoStRows(writer, *pCDataMacro, objectPtr, record.unOb.stParNoGost, false, bOunlySysProp,
                      bUpdatePropName, lengthsDeleted);
      break;
    case 2:
      WriteIdenticalRows(writer, *pCDataMacro, objectPtr, bOunlySysProp, bUpdatePropName);
      break;
    case 3:
      // Kind 3 has no rows of its own beyond the common ones. Its name needs no record, hence the
      // null data pointer.
      if (IsNameWritten(bUpdatePropName)) WriteName(writer, objectPtr, GetNameOboznWeldProperty(3, nullptr, false));
      break;
    case 4:
    case 5:
      WriteIsoRows(writer, *pCDataMacro, objectPtr, pCDrawISO, bOunlySysProp, bUpdatePropName);
      break;
    default:
      break;
  }
  writer.Progress(95);
  return writer.Error();
}

int64_t WritePropertyOboznWeld(const vtapi::IVeltraAPIObjectPtr& objectPtr, const vtapi::IVeltraDocumentPtr& kActivDoc,
                               NumericId uId, const vtapi::PropertyValue& propValue) {
  if (!objectPtr) return -2;
  vtapi::IPropertyMngPtr propMngLib;
  if (const int64_t opened = OpenPropertyLibrary(propMngLib); opened != 0) return opened;
  vtapi::IDocumentServicesPtr services = kActivDoc;
  vtapi::IPropertyMngPtr propMngDoc = services ? services->GetPropertyMng() : nullptr;
  vtapi::IPropertyKeeperPtr keeper = propMngDoc ? ObjectKeeper(objectPtr, kActivDoc, propMngDoc) : nullptr;
  if (!keeper) return -2;
  int64_t error = 0;
  // Writes a single row with the same create-if-missing path as the full update. A property
  // created here is read-only, and the id comes back if the value is refused.
  SetValueProperty(propMngLib, propMngDoc, keeper, uId, propValue, error, true);
  return error;
}

void SetValueProperty(const vtapi::IPropertyMngPtr& propMngLib, vtapi::IPropertyMngPtr& propMngDoc,
                      vtapi::IPropertyKeeperPtr& propKeeper, NumericId uId, const vtapi::PropertyValue& propValue,
                      int64_t& iIdError, bool bReadOnly) {
  // The document is asked first, and the library serves only as the source for creating a missing
  // property. A value can thus be set even without the library, provided the property already
  // exists.
  vtapi::IPropertyPtr property = propMngDoc->GetProperty(uId);
  vtapi::IPropertyKeepersPtr keepers = propMngDoc;
  if (!property && propMngLib && keepers) {
    vtapi::IPropertyPtr description = propMngLib->GetProperty(uId);
    vtapi::IPropertyPtr created = description ? keepers->NewPropertyFrom(description) : nullptr;
    if (created) {
      // Set before ApplyProperty, so that the property is added to the document with the flag
      // already on it.
      if (bReadOnly) created->SetReadOnly(true);
      // Fetched again by id, because the value has to be set on the document's property and not on
      // the object used to create it.
      if (keepers->ApplyProperty(created)) property = propMngDoc->GetProperty(uId);
    }
  }
  if (!property) {
    iIdError = static_cast<int64_t>(uId);
    return;
  }
  // A null keeper counts as success once the property exists. iIdError is written only on failure,
  // so the caller must set it to 0 first and can collect errors over several calls.
  if (propKeeper && !propKeeper->SetPropertyValue(property, propValue)) iIdError = static_cast<int64_t>(uId);
}

void SetValueSysProperty(vtapi::IPropertyMngPtr& propMngDoc, vtapi::IPropertyKeeperPtr& propKeeper, NumericId uId,
                         const vtapi::PropertyValue& propValue, int64_t& iIdError) {
  vtapi::IPropertyPtr property = propMngDoc->GetProperty(uId);
  // A missing system property is an error here and is not created. With a null keeper the call is
  // a mere check of presence.
  if (!property || (propKeeper && !propKeeper->SetPropertyValue(property, propValue)))
    iIdError = static_cast<int64_t>(uId);
}

void DeleteProperty(const vtapi::IPropertyMngPtr& propMngDoc, NumericId uId) {
  vtapi::IPropertyKeepersPtr keepers = propMngDoc;
  // Removes the property from the whole document, not from one object. An absent property is
  // accepted silently, so repeated calls do no harm.
  if (keepers && propMngDoc->GetProperty(uId)) keepers->RemoveProperty(uId);
}

// The sense is inverse to what one may expect: true means that the id is not in the list. A null
// or empty list therefore gives true, and the first 0 ends the search: in {5, 7, 0, 9} the id 7
// gives false but 9 gives true.
bool IsValueProperty(NumericId uId, const NumericId* puIDProperty, int iCountProperty) {
  if (iCountProperty <= 0 || !puIDProperty) return true;
  for (int i = 0; i < iCountProperty && puIDProperty[i] != 0; ++i)
    if (puIDProperty[i] == uId) return false;
  return true;
}

bool IsDelValueProperty(NumericId uId, int32_t iTypeObozn, ParamLibCommand* pstParamLib, bool* bClearValueProperty,
                        bool bUpdate3DAllValueProperty) {
  // Reset first, so the caller's flag is defined on each return path, including the early one
  // below.
  if (bClearValueProperty) *bClearValueProperty = false;
  if (bUpdate3DAllValueProperty || !pstParamLib) return false;
  const ParamLibCommand& s = *pstParamLib;
  struct KindList {
    int32_t kind;
    const NumericId* list;
    int count;
  };
  const KindList lists[] = {
      {0, s.uIdSvObSt, CountOf(s.uIdSvObSt)},         {1, s.uIdSvObNoSt, CountOf(s.uIdSvObNoSt)},
      {2, s.uIdSvObOdin, CountOf(s.uIdSvObOdin)},     {4, s.uIdSvObISO, CountOf(s.uIdSvObISO)},
      {202, s.uIdSvConstr, CountOf(s.uIdSvConstr)},   {206, s.uIdSvSoldering, CountOf(s.uIdSvSoldering)},
      {207, s.uIdSvGlue, CountOf(s.uIdSvGlue)},       {208, s.uIdSvRiveting, CountOf(s.uIdSvRiveting)},
      {209, s.uIdSvSewing, CountOf(s.uIdSvSewing)},   {210, s.uIdSvBrackets, CountOf(s.uIdSvBrackets)},
  };
  // Deletion affects the whole document, so it is allowed only when no kind uses the row. An id
  // found only in the list of kind 1 gives false for a kind 0 seam, with the clear flag set: the
  // row stays for others and is emptied for this seam.
  const bool absentEverywhere = std::all_of(std::begin(lists), std::end(lists), [uId](const KindList& entry) {
    return IsValueProperty(uId, entry.list, entry.count);
  });
  if (absentEverywhere) return true;
  // Kind 5 has no list of its own and shares the one of kind 4. A kind without an entry, such as
  // 3, matches nothing and leaves the flag false.
  const int32_t kind = iTypeObozn == 5 ? 4 : iTypeObozn;
  for (const KindList& entry : lists)
    if (entry.kind == kind && IsValueProperty(uId, entry.list, entry.count) && bClearValueProperty)
      *bClearValueProperty = true;
  return false;
}

int GetIDStrMassMethodCalculate(int iMassMethod) {
  // Methods 1 to 3 map to the strings 31621 to 31623; other values, negative ones included, fall
  // back to 31620.
  return iMassMethod >= 1 && iMassMethod <= 3 ? 31620 + iMassMethod : 31620;
}

// Reads a number from a size text that may be "name/value" or a pair. "5/3" gives 5 with bToValue
// and 3 without it; "5,5" gives 5.5 without it. Text that is no number gives 0, so the result
// cannot tell a bad text from a real zero.
double GetZnParam(std::wstring wstr, bool bToValue) {
  if (wstr.empty()) return 0.0;
  // from_chars accepts only a point, whatever the locale, so a decimal comma must be replaced
  // first.
  std::replace(wstr.begin(), wstr.end(), L',', L'.');
  const size_t slash = wstr.find(L'/');
  if (slash == std::wstring::npos) {
    // Without a slash the whole text is the value, and there is no part in front to return.
    if (bToValue) return 0.0;
  } else {
    wstr = bToValue ? wstr.substr(0, slash) : wstr.substr(slash + 1);
  }
  // The number must fill the text but for blanks around it.
  const size_t first = wstr.find_first_not_of(L" \t");
  const size_t last = wstr.find_last_not_of(L" \t");
  if (first == std::wstring::npos) return 0.0;
  const std::string number = ToUtf8(wstr.substr(first, last - first + 1));
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // The end pointer must reach the end of the text, otherwise "12 mm" would pass as 12 and "5/3",
  // left over from a text with two slashes, as 5.
  const bool read = result.ec == std::errc() && result.ptr == number.data() + number.size();
  return read && std::isfinite(value) ? value : 0.0;  // "inf" and "nan" are no sizes
}

std::wstring GetNameOboznStNoStWeld(std::wstring& wtext, int iCountHov, int iNumHov) {
  std::wstring name;
  // Count 4, number 2 and text "T3" give "4 №2 / T3". Zero leaves a part out together with its
  // separator, and callers use that to switch parts off.
  if (iCountHov >= 1) name += std::to_wstring(iCountHov);
  if (iNumHov > 0) {
    if (!name.empty()) name += L" ";
    name += fmt::format(L"№{}", iNumHov);
  }
  if (!name.empty() && !wtext.empty()) name += L" / ";
  return name + wtext;
}

std::wstring GetNameOboznWeldDataMacro(int32_t iTypeObozn, CDataMacro* pvDataMacro, bool bFull, bool bSysPropNaim) {
  // Handled before the null check, because this name is a fixed text and needs no record.
  if (iTypeObozn == 3) return LoadStr(31018);
  if (!pvDataMacro || iTypeObozn < 0 || iTypeObozn > 5) return {};
  const ParamMacroObozn& record = *pvDataMacro->GetParData();
  if (iTypeObozn == 2) {
    const ParOdHov& part = record.unOb.stParOdHov;
    std::wstring number = NumberSignText(part.iNumHov);
    return bFull ? number + part.wsText : number;
  }
  if (iTypeObozn >= 4) {
    CTextOboznSvHovISO iso;
    iso.SetZnTypeZnHerh(g_CSeamline->GetParLib().iTypeZnHerh);
    // If the record cannot be transferred into the ISO text object, the name is empty;
    // WriteIsoRows then has no replacement for an empty designation.
    if (!pvDataMacro->GetParamMacroObozn(iTypeObozn, &iso)) return {};
    return iso.GetOboznTextImeHablon(false);
  }
  std::wstring text;
  pvDataMacro->GetStringFullOboznWeld(text, nullptr, bFull, false);
  const bool standard = iTypeObozn == 0;
  const int summ = standard ? record.unOb.stParGost.iSummHov : record.unOb.stParNoGost.iSummHov;
  const int num = standard ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov;
  // Count and number appear only if the caller asks for them and the interface bit is on, 0x8000
  // for the count and 0x4000 for the number. Otherwise 0 is passed, which drops the part.
  const bool count = bSysPropNaim && g_CSeamline->IsParInterfase(0x8000, 0);
  const bool number = bSysPropNaim && g_CSeamline->IsParInterfase(0x4000, 0);
  return GetNameOboznStNoStWeld(text, count ? summ : 0, number ? num : 0);
}

std::wstring GetNameOboznWeldProperty(int32_t iTypeObozn, CDataMacro* pvDataMacro, bool bSysPropName) {
  struct NameIds {
    int kindName;  // with 0x100
    int plain;     // otherwise
  };
  static constexpr NameIds kNames[] = {{31023, 30020}, {31024, 30019}, {31025, 30017},
                                       {31018, 30018}, {31455, 31454}, {31026, 30016}};
  if (iTypeObozn < 0 || iTypeObozn > 5) return {};
  const NameIds& ids = kNames[iTypeObozn];
  // The order of the tests sets the priority: bit 0x100 wins and gives a fixed name by kind, then
  // bit 0x200 selects the name built from the record. With neither bit, or without data, the plain
  // name is used.
  if (g_CSeamline->IsParInterfase(0x100, 0)) return LoadStr(ids.kindName);
  if (iTypeObozn == 3) return LoadStr(g_CSeamline->IsParInterfase(0x200, 0) ? 31018 : 30018);
  if (!g_CSeamline->IsParInterfase(0x200, 0) || !pvDataMacro) return LoadStr(ids.plain);
  // Count and number are meaningful for standard and non-standard seams only, so the flag is
  // dropped for the other kinds.
  return GetNameOboznWeldDataMacro(iTypeObozn, pvDataMacro, false, iTypeObozn <= 1 && bSysPropName);
}

std::wstring GetNameOboznOdinWeld(CTextDopZnSvHov* textDopZnSvHov, int iNumHov, bool bSpSimbol, bool bFull) {
  if (!textDopZnSvHov) return {};
  std::wstring base = bFull ? textDopZnSvHov->GetTextControl(true, bSpSimbol) : std::wstring();
  std::wstring name = L"№" + std::to_wstring(iNumHov);
  // The same two settings as in IdenticalSeamsText, given here as plain numbers; a change to
  // kParCom1NumberBlank or kParCom2OdinDash has to be repeated here.
  if (g_CSeamline->IsParCom1(0x400000) && !base.empty() && base.front() != L' ') name += L" ";
  if (g_CSeamline->IsParCom2(0x8000000) && textDopZnSvHov->m_sText.empty() && !textDopZnSvHov->m_sLOdHov.empty())
    base = L"-" + base;
  return name + base;
}

std::wstring GetNameOboznOtherProperty(std::wstring wsObozn) {
  // Word 4: bit 1 the generic name, bit 2 a soldered joint named by its designation text.
  const bool kindNamesOff = g_CSeamline->IsParInterfase(0x2, 4);
  switch (g_CSeamline->GetCommandId()) {
    case 206:
      // Tested before the generic name, so for command 206 bit 0x4 takes priority over bit 0x2 and
      // returns the text passed in unchanged.
      if (g_CSeamline->IsParInterfase(0x4, 4)) return wsObozn;
      return LoadStr(kindNamesOff ? 32110 : 32049);
    case 207: return LoadStr(kindNamesOff ? 32110 : 32048);
    case 208: return LoadStr(kindNamesOff ? 32110 : 32052);
    case 209: return LoadStr(kindNamesOff ? 32110 : 32050);
    case 210: return LoadStr(kindNamesOff ? 32110 : 32051);
    default: return LoadStr(32110);
  }
}

// This and the two functions below expose helpers of the unnamed namespace, so that code outside
// gets the same error codes, keeper lookup and escaping as the designation update itself.
int64_t OpenDesignationPropertyLibrary(vtapi::IPropertyMngPtr& library) { return OpenPropertyLibrary(library); }

vtapi::IPropertyKeeperPtr DesignationPropertyKeeper(const vtapi::IVeltraAPIObjectPtr& object,
                                                    const vtapi::IVeltraDocumentPtr& document,
                                                    const vtapi::IPropertyMngPtr& propMngDoc) {
  return ObjectKeeper(object, document, propMngDoc);
}

std::wstring DesignationMaterialXml(const ParamMacroObozn& record) { return MaterialXml(record); }
