// The record a construction element keeps in its macro object, and its object properties.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "CBufData.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "QDialogMessage.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtInteractive.h"
#include "UnitConversion.h"
#include "WeldGenFunction.h"

namespace {

// Size of the spare blocks inside a record. It is part of the stored format: another value would
// shift the items after each block, and records already saved would no longer read correctly.
constexpr size_t kConstrReserved = 256;
// One less than the 256 characters of a field, which leaves room for the terminating zero.
constexpr size_t kConstrNameLimit = 255;
constexpr int kConstrUnreadable = 30483;
constexpr int kConstrNoUserParameters = 30535;
constexpr int kConstrNotWritten = 30536;
constexpr int kConstrPropertyFailed = 30010;
constexpr int kConstrHostObjectMissing = 30011;
constexpr int32_t kConstrNoWaitMessage = 0x10000;   // lParCom: no notice while properties are written
constexpr int32_t kConstrKeepEdgeProperties = 0x4000;  // lParCom: edge constructions keep the joint's properties
constexpr int32_t kConstrAreaFromContour = 0x200;   // lParCom1: the section from the seam contour

// Ids 4 and 5 are written through SetValueSysProperty, which takes no library. The long ids below
// go through SetValueProperty, which is also given the property library.
constexpr vtapi::NumericId kConstrPropDesignation = 4;
constexpr vtapi::NumericId kConstrPropName = 5;
constexpr vtapi::NumericId kConstrPropNote = 202944359954ull;
constexpr vtapi::NumericId kConstrPropVariables = 210711833808ull;
constexpr vtapi::NumericId kConstrPropKind = 157977729053ull;
constexpr vtapi::NumericId kConstrPropOneLine = 227455031222ull;
constexpr vtapi::NumericId kConstrPropStandard = 267333539741ull;
constexpr vtapi::NumericId kConstrPropType = 269655078337ull;
constexpr vtapi::NumericId kConstrPropMethod = 264654842339ull;
constexpr vtapi::NumericId kConstrPropThickness1 = 324108467355ull;
constexpr vtapi::NumericId kConstrPropThickness2 = 285524358730ull;
constexpr vtapi::NumericId kConstrPropThickness3 = 281540224441ull;
constexpr vtapi::NumericId kConstrPropSection = 277814925733ull;
constexpr vtapi::NumericId kConstrPropFragmentBoth = 255809499369ull;
constexpr vtapi::NumericId kConstrPropFragmentEdge = 259115252653ull;
constexpr vtapi::NumericId kConstrPropFragmentSeam = 265981889984ull;

// The joint's fields of a record, items 4 to 12.
struct ConstrJointFields {
  std::wstring standard, type, method, material, fragment;
  int32_t selectedRow = 0, materialIndex = 0, extraPart = 0, bevel = 0;

  // Reads in the same order as Write puts the items out. There are no tags between them, so a
  // field moved in one method has to move in the other. The first failed item ends the chain.
  bool Read(CBufData& buf) {
    return buf.GetString(standard) && buf.GetString(type) && buf.GetString(method) && buf.GetInt(selectedRow) &&
           buf.GetString(material) && buf.GetInt(materialIndex) && buf.GetString(fragment) && buf.GetInt(extraPart) &&
           buf.GetInt(bevel);
  }
  static bool Write(CBufData& buf, const CTextOboznSvHov& text) {
    return buf.SetString(text.m_sStandart) && buf.SetString(text.m_sTip) && buf.SetString(text.m_sSposob) &&
           buf.SetInt(text.m_iSelectStr) && buf.SetString(text.m_sMaterial) && buf.SetInt(text.m_iIndexMaterial) &&
           buf.SetString(text.m_sImeFrw) && buf.SetInt(text.m_iDopDetal) && buf.SetInt(text.m_iTypeSkos);
  }
  // The fields handed over to the joint, once the whole record was read.
  void MoveTo(CTextOboznSvHov& text) {
    // The strings are moved out, so this object is not to be used again afterwards.
    text.m_sStandart = std::move(standard);
    text.m_sTip = std::move(type);
    text.m_sSposob = std::move(method);
    text.m_iSelectStr = selectedRow;
    text.m_sMaterial = std::move(material);
    text.m_iIndexMaterial = materialIndex;
    text.m_sImeFrw = std::move(fragment);
    text.m_iDopDetal = extraPart;
    text.m_iTypeSkos = bevel;
  }
};

// Reads a spare block and drops its content, which brings the buffer to the next item. False means
// that the data ended too early.
bool SkipConstrReserved(CBufData& buf) {
  uint8_t reserved[kConstrReserved];
  return buf.GetParam(reserved, sizeof reserved);
}

bool WriteConstrReserved(CBufData& buf) {
  uint8_t reserved[kConstrReserved] = {};
  return buf.SetParam(reserved, sizeof reserved);
}

// A name or note of at most 255 characters into its field; a longer one leaves the field empty.
void CopyConstrLimited(wchar_t (&field)[256], const std::wstring& text) {
  if (text.size() > kConstrNameLimit) return;
  // The longest text accepted fills the indexes 0 to 254, and its zero goes to 255, the last place
  // in the field.
  std::copy(text.begin(), text.end(), field);
  field[text.size()] = 0;
}

// The deviation text of the first record versions: plus, "|", minus.
void SplitConstrDeviation(const std::wstring& text, double& plus, double& minus) {
  // "0.5|-0.3" gives plus 0.5 and minus -0.3. Without a bar the whole text is the plus value and
  // minus is 0; an empty text gives 0 for both.
  const size_t bar = text.find(L'|');
  plus = text.empty() ? 0 : stodSL(text.substr(0, bar));
  minus = bar == std::wstring::npos ? 0 : stodSL(text.substr(bar + 1));
}

// Compares the library attributes that SaveParamMacroConstr sets, so a macro of another command is
// turned away before its bytes are interpreted.
bool IsConstrIdentity(const vtapi::IUserParametersPtr& parameters) {
  return IsSeamlineObject(parameters, CConstrWeldSeam::kServiceName, CConstrWeldSeam::kCommandNumber);
}

// A notice window while many properties are written, with the host's interface off.
class ConstrPropertyNotice {
 public:
  explicit ConstrPropertyNotice(int text) {
    if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
    // With the setting on, the host is still prepared for the call, but no window appears and its
    // interface stays enabled. The destructor then finds a null interface_ and does nothing.
    if (g_CSeamline->IsParCom(kConstrNoWaitMessage)) return;
    notice_ = std::make_unique<QDialogMessage>(scope_.parent(), LoadStr(text).c_str(), LoadStr(30114).c_str());
    notice_->show();
    interface_ = g_VeltraApp ? vtapi::IApplicationInterfacePtr::Query(g_VeltraApp) : nullptr;
    if (interface_) interface_->SetInterfaceEnabled(false);
  }
  ~ConstrPropertyNotice() {
    if (interface_) interface_->SetInterfaceEnabled(true);
  }
  ConstrPropertyNotice(const ConstrPropertyNotice&) = delete;
  ConstrPropertyNotice& operator=(const ConstrPropertyNotice&) = delete;

 private:
  vtapi::IApplicationInterfacePtr interface_;
  DialogHostScope scope_;
  // Declared after scope_ and therefore destroyed before it, so the window is gone while the scope
  // that supplied its parent still exists.
  std::unique_ptr<QDialogMessage> notice_;
};

// Returns a started bar, or null when the service is missing. Callers test the pointer before
// Stop, and ConstrProgress accepts a null bar.
vtapi::ICancelableProgressBarPtr NewConstrBar(int32_t maximum) {
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr bar = service ? service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(30533))
                                                 : nullptr;
  if (bar) bar->Start(0, maximum, L"");
  return bar;
}

void ConstrProgress(const vtapi::ICancelableProgressBarPtr& bar, int32_t position) {
  if (bar) bar->SetProgress(position, L"");
}

}  // namespace

// ---------------------------------------------------------------- the record

bool CConstrWeldSeam::WriteRecord(std::vector<uint8_t>& bytes) {
  // Writes the record from start to end into bytes. The initial integer 0 merely holds the place
  // of the version and size word, which is known only when everything else has been written.
  bytes.clear();
  CBufData buf(bytes, true);
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // Packs two settings into one integer: bit 0 comes from lParCom3 and bit 31 from lParCom2. If
  // lParCom3 is 5 and the top bit of lParCom2 is set, the result is 0x80000001. ReadRecordBody
  // takes them apart with the same masks.
  const uint32_t flags = (static_cast<uint32_t>(settings.lParCom3) & 1u) |
                         (static_cast<uint32_t>(settings.lParCom2) & 0x80000000u);
  // The options are stored as the raw bytes of the structure. A change to the layout of
  // TabParamConstr therefore changes the record and calls for a new version with its own
  // conversion, as version 1 has.
  bool written = buf.SetInt(0) && buf.SetParam(&stParConstr_, sizeof stParConstr_) && WriteConstrReserved(buf) &&
                 ConstrJointFields::Write(buf, textOboznStd_) && buf.SetDouble(Xbt_) && buf.SetDouble(Ybt_) &&
                 buf.SetDouble(dAngleDraw_) && buf.SetInt(static_cast<int>(flags)) &&
                 buf.SetDouble(settings.dRazmRazn) && WriteConstrReserved(buf) &&
                 buf.SetInt(static_cast<int>(textOboznStd_.m_arrVar.size()));
  for (const VariableParam& variable : textOboznStd_.m_arrVar) {
    if (!written) break;
    written = buf.SetDouble(variable.value) && buf.SetString(variable.name) && buf.SetString(variable.note) &&
              buf.SetDouble(variable.devPlus) && buf.SetDouble(variable.devMinus);
  }
  // The version and the size share one 32-bit word, so a record of 16777216 bytes or more is
  // refused rather than written with a size that does not fit.
  if (!written || bytes.size() >= (1u << 24)) return false;
  const uint32_t word = CBufData::InitVersionAndSizeData(kRecordVersion, static_cast<uint32_t>(bytes.size()));
  // Replaces the placeholder at the front with the real word. LoadParamMacroConstr checks it
  // before it reads anything else.
  return buf.SetFirstVersionAndSizeData(&word);
}

void CConstrWeldSeam::SaveParamMacroConstr(vtapi::IMacroObjectPtr& macro) {
  vtapi::IUserParametersPtr parameters = macro;
  // A macro that cannot carry user data could not be recognised or edited later, so it is deleted
  // from the drawing and a warning is shown.
  if (!parameters) {
    vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
    if (operations && macro) operations->DeleteObjects({vtapi::IDrawingObjectPtr(macro)});
    LibMessage(kConstrNoUserParameters, vtapi::vtMessageWarning, false);
    return;
  }
  // These three values are what IsConstrIdentity looks for when the element is loaded.
  parameters->SetLibraryAttributes(kLibraryName, kServiceName, kCommandNumber);
  std::vector<uint8_t> bytes;
  if (!WriteRecord(bytes) || !parameters->SetUserData(bytes)) {
    LibMessage(kConstrNotWritten, vtapi::vtMessageWarning, false);
    return;
  }
  int64_t result = 0;
  {
    // The inner block ends the notice before a possible message below, so the host's interface is
    // enabled again by the time the message appears.
    ConstrPropertyNotice notice(31184);
    vtapi::ICancelableProgressBarPtr bar = NewConstrBar(100);
    result = CreatePropertyConstr(macro, textOboznStd_, textOboznStd_.m_arrVar, stParConstr_.bTypeConstr != 0, bar);
    if (bar) bar->Stop();
  }
  // A positive result is an error code and is put into the message text.
  if (result > 0) LibMessage(fmt::format(fmt::runtime(LoadStr(kConstrPropertyFailed)), result), vtapi::vtMessageWarning, false);
}

bool CConstrWeldSeam::LoadParamMacroConstr(vtapi::IMacroObjectPtr& macroConstr, CTextOboznSvHov& textOboznTmp,
                                           bool* pbTypeConstr) {
  vtapi::IUserParametersPtr parameters = macroConstr;
  // Loads in two ways. With a null pbTypeConstr the element becomes the command's own: options,
  // base point, angle and position are taken over. With a pointer, just the joint and the
  // element's kind are handed out, as UpdatePropertyConstr needs for many elements in turn.
  if (!parameters) return false;
  // The placement with the macro's own angle, which a first-version record adds to its own.
  double x = 0, y = 0, macroAngle = 0;
  bool mirrored = false;
  // Without the frame interface just the position is known, and the macro's angle stays 0.
  if (vtapi::IMacroFramePtr frame = macroConstr) {
    frame->GetFullPlacement(x, y, macroAngle, mirrored);
  } else {
    macroConstr->GetPlacement(x, y);
  }
  if (!IsConstrIdentity(parameters)) return false;
  std::vector<uint8_t> bytes = parameters->GetUserData();
  CBufData buf(bytes, true);
  int8_t version = 0;
  uint32_t size = 0;
  // Refuses a damaged header, an empty record and versions outside 1 to kRecordVersion, so the
  // reader below deals with known layouts alone.
  if (!buf.GetVersionAndSizeData(&version, &size, true) || size == 0 || version < 1 || version > kRecordVersion)
    return false;
  // Read aside and swapped in: a failed read changes nothing, and a rewrite of many elements
  // reuses the two lists' room.
  if (!ReadRecordBody(buf, version, textOboznTmp, pbTypeConstr, macroAngle, readVariables_)) return false;
  std::swap(textOboznTmp.m_arrVar, readVariables_);
  // The position belongs to the command, so it is left alone when the caller asked just for the
  // kind.
  if (!pbTypeConstr) {
    X_ = x;
    Y_ = y;
  }
  return true;
}

// Reads into temporaries and changes the command, the joint and the settings only once the
// whole record was read.
bool CConstrWeldSeam::ReadRecordBody(CBufData& buf, int8_t version, CTextOboznSvHov& textOboznTmp,
                                     bool* pbTypeConstr, double macroAngle, ArrVariable& arrVar) {
  TabParamConstr options{};
  // Version 1 stored another options structure. It is read in its own size and converted, which
  // leaves the buffer at the right place for the items that follow.
  if (version == 1) {
    TabParamConstrOld old{};
    if (!buf.GetParam(&old, sizeof old)) return false;
    TransformParamVerToVer2(old, options);
  } else if (!buf.GetParam(&options, sizeof options)) {
    return false;
  }
  ConstrJointFields joint;
  if (!SkipConstrReserved(buf) || !joint.Read(buf)) return false;
  double baseX = 0, baseY = 0, angle = 0, difference = 0;
  int flags = 0, count = 0;
  // The two layouts differ after the joint. Version 1 has the spare block, base point, angle and
  // count. Later versions have the base point, angle, flags, difference, spare block and count.
  if (version == 1) {
    if (!SkipConstrReserved(buf) || !buf.GetDouble(baseX) || !buf.GetDouble(baseY) || !buf.GetDouble(angle) ||
        !buf.GetInt(count))
      return false;
    // A first-version record without variables is reported as a library error, and the result of
    // that call is returned.
    if (count < 1) return g_CSeamline->SetLibError(31719, L"");
    // With 30 in the record and a macro turned by 15, the element's angle becomes 45.
    angle += macroAngle;
  } else if (!buf.GetDouble(baseX) || !buf.GetDouble(baseY) || !buf.GetDouble(angle) || !buf.GetInt(flags) ||
             !buf.GetDouble(difference) || !SkipConstrReserved(buf) || !buf.GetInt(count)) {
    return false;
  }
  // The last step that can fail. From here on the values go to their targets, so a damaged record
  // leaves the joint, the options and the settings as they were.
  if (!LoadParamVariable(buf, count, version, arrVar)) return false;
  // Names of the first records began with the family letter alone; such a name is repaired only
  // when its own template is missing and the repaired one exists.
  joint.MoveTo(textOboznTmp);
  textOboznTmp.m_sImeFrw = RepairFragmentName(textOboznTmp, options.bTypeConstr != 0);
  if (pbTypeConstr) {
    *pbTypeConstr = options.bTypeConstr != 0;
    return true;
  }
  stParConstr_ = options;
  Xbt_ = baseX;
  Ybt_ = baseY;
  dAngleDraw_ = angle;
  // Version 1 holds neither the flags nor the difference, so the current settings stay. For later
  // versions the masks replace bit 31 of lParCom2 and bit 0 of lParCom3 and leave the other bits
  // alone.
  if (version >= 2) {
    ParamLibCommand& settings = g_CSeamline->GetParLib();
    settings.lParCom2 = static_cast<int32_t>((static_cast<uint32_t>(settings.lParCom2) & 0x7FFFFFFFu) |
                                             (static_cast<uint32_t>(flags) & 0x80000000u));
    settings.lParCom3 = (settings.lParCom3 & ~1) | (flags & 1);
    settings.dRazmRazn = difference;
  }
  return true;
}

// Fills arrVar from the buffer and returns false on a count of 0, an unknown version or a short
// read. The list may be partly filled after a failure, which is why the caller passes a spare list
// and swaps it in on success.
bool CConstrWeldSeam::LoadParamVariable(CBufData& buf, int32_t iCount, int8_t versionParam, ArrVariable& arrVar) {
  if (iCount == 0) return false;
  arrVar.clear();
  if (versionParam > kRecordVersion || versionParam < 1) return false;
  // A variable takes at least its value and a count; a count beyond the bytes left is damage.
  constexpr size_t kSmallestVariable = sizeof(double) + 2 * sizeof(int32_t);
  // One variable needs at least 8 + 2 * 4 = 16 bytes, so 160 bytes left allow no more than 10. The
  // test comes before reserve, so a damaged count cannot request a huge amount of memory.
  if (iCount > 0 && static_cast<size_t>(iCount) > buf.BytesLeft() / kSmallestVariable) return false;
  if (iCount > 0) arrVar.reserve(static_cast<size_t>(iCount));
  for (int32_t i = 0; i < iCount; ++i) {
    // Filled where it stands: a variable is two kilobytes.
    VariableParam& variable = arrVar.emplace_back();
    std::wstring name, note;
    if (!buf.GetDouble(variable.value) || !buf.GetString(name)) return false;
    CopyConstrLimited(variable.name, name);
    // Version 3 stores the note and two numbers for the deviations. Earlier ones store a single
    // deviation text and no note, so the note is made from a fixed text and the variable's name.
    if (versionParam == 3) {
      if (!buf.GetString(note) || !buf.GetDouble(variable.devPlus) || !buf.GetDouble(variable.devMinus)) return false;
      CopyConstrLimited(variable.note, note);
    } else {
      std::wstring deviation;
      if (!buf.GetString(deviation)) return false;
      SplitConstrDeviation(deviation, variable.devPlus, variable.devMinus);
      CopyConstrLimited(variable.note, LoadStr(32313) + variable.name);
    }
  }
  return true;
}

void CConstrWeldSeam::TransformParamVerToVer2(const TabParamConstrOld& old, TabParamConstr& converted) const {
  // Starts from default options and copies field by field, because the two structures differ in
  // layout. Options that are not copied, such as bRazmHov, keep their default values.
  converted = TabParamConstr{};
  converted.bTypeConstr = old.bTypeConstr;
  converted.bDetal1 = old.bDetal1;
  converted.bDetal2 = old.bDetal2;
  converted.bDetal3 = old.bDetal3;
  converted.bCromka = old.bCromka;
  converted.bHtrix = old.bHtrix;
  converted.bRazm = old.bRazm;
  converted.bDelNullRazm = old.bDelNullRazm;
  converted.bSetParLin = old.bSetParLin;
  converted.bSetParam = old.bSetParam;
  converted.bMacro = old.bMacro;
  converted.bNoMacro = old.bNoMacro;
  converted.bXX = old.bXX;
  converted.bYY = old.bYY;
  std::wstring standard;
  // Stops at the first zero or before the last element, so an array without a terminator is not
  // read past its end. Each unit is widened to wchar_t separately.
  for (size_t i = 0; i + 1 < std::size(old.wsStrGost) && old.wsStrGost[i] != 0; ++i)
    standard += static_cast<wchar_t>(old.wsStrGost[i]);
  converted.SetStandardText(standard);
  converted.bCursorInfo = old.bCursorInfo;
  converted.bEditConstr = old.bEditConstr;
  converted.bRunClerArea = old.bRunClerArea;
}

// Returns the first variable whose name matches exactly, case included. A missing variable gives
// 0, which the caller cannot tell from a stored 0.
double CConstrWeldSeam::GetValueVariable(const ArrVariable& arrVar, std::wstring_view name) {
  for (const VariableParam& variable : arrVar)
    if (name == variable.name) return variable.value;
  return 0;
}

// ---------------------------------------------------------------- properties

// The property library opened and the document's properties bracketed once for a rewrite.
CConstrWeldSeam::RewriteScope::RewriteScope(CConstrWeldSeam& command) : command_(command) {
  vtapi::IDocumentServicesPtr services = g_CSeamline->GetDoc();
  keepers_ = services ? vtapi::IPropertyKeepersPtr(services->GetPropertyMng()) : nullptr;
  status = OpenDesignationPropertyLibrary(command_.rewriteLibrary_);
  // An opened library is not enough: the document's keepers are needed too, and their absence gets
  // the same code, -2, that CreatePropertyConstr uses for a missing object.
  if (status == 0 && (!command_.rewriteLibrary_ || !keepers_)) status = -2;
  if (status == 0) keepers_->UpdateDocument(true, false);
}

CConstrWeldSeam::RewriteScope::~RewriteScope() {
  // Closes the bracket under the same condition that opened it, so a failed start leaves no
  // unmatched call.
  if (status == 0) keepers_->UpdateDocument(false, true);
  // A null library tells the other methods that no rewrite is running. The caches are emptied with
  // it, since what they hold counts for one rewrite alone.
  command_.rewriteLibrary_ = nullptr;
  command_.oneLineTexts_.clear();
  command_.fragmentNames_.clear();
  command_.propertyDecisions_.clear();
}

// The one-line text depends on the standard, the type and the method only.
const std::wstring& CConstrWeldSeam::OneLineDesignation(CTextOboznSvHov& text) {
  // The first argument turns caching on just during a rewrite. The key has to list everything the
  // text depends on, or elements with different joints would share one text.
  return oneLineTexts_.Get(static_cast<bool>(rewriteLibrary_), std::tie(text.m_sStandart, text.m_sTip, text.m_sSposob),
                           [&text] { return text.GetOboznTextImeHablon(1, true); });
}

const CConstrWeldSeam::FragmentNames& CConstrWeldSeam::FragmentNamesOf(const CTextOboznSvHov& text) {
  const auto make = [&text] {
    // The order is both, edges, seam. CreatePropertyConstr reads the entries by the indexes 0, 1
    // and 2, so the two places must stay in step.
    return FragmentNames{text.GetGostAndFrw(-1), text.GetGostAndFrw(1), text.GetGostAndFrw(0)};
  };
  return fragmentNames_.Get(static_cast<bool>(rewriteLibrary_),
                            std::tie(text.m_sStandart, text.m_sImeFrw, text.m_sTip, text.m_iTypeSkos), make);
}

int64_t CConstrWeldSeam::CreatePropertyConstr(vtapi::IMacroObjectPtr& macroConstr, CTextOboznSvHov& textOboznTmp,
                                              ArrVariable& arrVarTmp, bool bTypeConstr,
                                              vtapi::ICancelableProgressBarPtr barInd) {
  // Returns 0 on success, -2 when a host object is missing, the library's own code when it cannot
  // be opened, and otherwise the status gathered by the setters.
  vtapi::IDocumentServicesPtr services = g_CSeamline->GetDoc();
  vtapi::IPropertyMngPtr doc = services ? services->GetPropertyMng() : nullptr;
  vtapi::IPropertyKeeperPtr keeper = DesignationPropertyKeeper(vtapi::IAPIObjectPtr(macroConstr), g_CSeamline->GetDoc(), doc);
  if (!keeper) return -2;
  // A rewrite of many elements opens the library once.
  vtapi::IPropertyMngPtr lib = rewriteLibrary_;
  if (!lib) {
    const int64_t opened = OpenDesignationPropertyLibrary(lib);
    if (opened != 0) return opened;
  }
  vtapi::IPropertyKeepersPtr keepers = doc;
  if (!lib || !doc || !keepers) return -2;
  // A single element brackets its own document update. During a rewrite RewriteScope has already
  // done so for all elements, and a second bracket per element is left out.
  const bool bracket = !rewriteLibrary_;
  if (bracket) keepers->UpdateDocument(true, false);
  int64_t status = 0;
  const bool isNew = g_CSeamline->GetCommandId() == kCommandNumber && IsModeCreate();
  auto option = [](int32_t value) { return g_CSeamline->IsParInterfase(value, -1); };

  std::wstring name = LoadStr(30534);
  // The name is chosen by priority: the kept name for an existing element under option 0x4000,
  // then the file name under 256, then the designation with a prefix under 512, and otherwise the
  // standard text.
  if (!isNew && option(0x4000)) {
    name = wstrName_;
  } else if (option(256)) {
    name = textOboznStd_.GetRazdLibProsmotr(true) + L".vfg";
  } else if (option(512)) {
    name = LoadStr(31027) + OneLineDesignation(textOboznTmp);
  }
  // The name is left untouched in one case: an existing element under option 0x4000 for which no
  // kept name is known. Writing then would replace its name with an empty one.
  if (isNew || !wstrName_.empty() || !option(0x4000)) SetValueSysProperty(doc, keeper, kConstrPropName, TextValue(name), status);
  ConstrProgress(barInd, 5);
  const std::wstring oneLine = OneLineDesignation(textOboznTmp);
  SetValueSysProperty(doc, keeper, kConstrPropDesignation, TextValue(oneLine), status);
  ConstrProgress(barInd, 10);
  // The note is written if the document has no such property yet, or if an edited element brings a
  // note along. Otherwise the existing note stays.
  if (!doc->GetProperty(kConstrPropNote) || (!isNew && IsEditing() && !wstrNote_.empty()))
    SetValueProperty(lib, doc, keeper, kConstrPropNote, TextValue(wstrNote_), status, false);
  SetValueProperty(lib, doc, keeper, kConstrPropVariables, TextValue(CSeamline::GetStrZnParam(arrVarTmp)), status, true);
  SetValueProperty(lib, doc, keeper, kConstrPropKind, IntValue(bTypeConstr ? 1 : 0), status, true);

  // Edge elements lose the properties of the joint unless the setting keeps them. Every property
  // that goes through optional below is then deleted.
  const bool drop = !bTypeConstr && !g_CSeamline->IsParCom(kConstrKeepEdgeProperties);
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  // Deletes a property, writes it, or writes it as a cleared value. For seams, and for edges that
  // keep their properties, IsDelValueProperty decides between these; with drop set it is not
  // asked.
  auto optional = [&](vtapi::NumericId id, const vtapi::PropertyValue& value, int progress) {
    bool clear = false, del = false;
    if (!drop) {
      // A rewrite of many elements decides each property once.
      auto cached = rewriteLibrary_ ? propertyDecisions_.find(id) : propertyDecisions_.end();
      if (cached != propertyDecisions_.end()) {
        std::tie(del, clear) = cached->second;
      } else {
        del = IsDelValueProperty(id, kCommandNumber, &settings, &clear, false);
        // Both answers are stored together, because a cached entry has to restore clear as well as
        // del for the next element.
        if (rewriteLibrary_) propertyDecisions_[id] = {del, clear};
      }
    }
    if (drop || del) {
      DeleteProperty(doc, id);
    } else {
      SetValueProperty(lib, doc, keeper, id, clear ? ClearedValue(value) : value, status, true);
    }
    if (progress > 0) ConstrProgress(barInd, progress);
  };
  auto thickness = [&](const wchar_t* variable) {
    // A joint without the variable gets a thickness of 0, since GetValueVariable returns 0 for an
    // unknown name.
    return DoubleValue(LibValueMmToM(GetValueVariable(arrVarTmp, variable)));
  };
  optional(kConstrPropOneLine, TextValue(oneLine), 15);
  optional(kConstrPropStandard, TextValue(textOboznTmp.m_sStandart), 30);
  optional(kConstrPropType, TextValue(textOboznTmp.m_sTip), 45);
  optional(kConstrPropMethod, TextValue(textOboznTmp.m_sSposob), 60);
  optional(kConstrPropThickness1, thickness(L"s"), 70);
  optional(kConstrPropThickness2, thickness(L"s1"), 80);
  optional(kConstrPropThickness3, thickness(L"s2"), 90);
  double section = 0;
  if (bTypeConstr) {
    // The stored variable is the starting value. The area computed from the contour replaces it
    // when the setting asks for it and the value is not practically zero.
    section = GetValueVariable(arrVarTmp, L"Ss");
    if (g_CSeamline->IsParCom1(kConstrAreaFromContour) && std::fabs(dSs_) >= 1e-5) section = dSs_;
  }
  // The division turns square millimetres into square metres: 50 becomes 0.00005. Edge elements
  // that keep their properties get 0.
  optional(kConstrPropSection, DoubleValue(section / 1e6), 0);
  if (drop) {
    // Deleted directly rather than through optional, so the three fragment names need not be built
    // for values that would be thrown away.
    for (vtapi::NumericId id : {kConstrPropFragmentBoth, kConstrPropFragmentEdge, kConstrPropFragmentSeam}) DeleteProperty(doc, id);
  } else {
    const FragmentNames& fragments = FragmentNamesOf(textOboznTmp);
    optional(kConstrPropFragmentBoth, TextValue(fragments[0]), 0);
    optional(kConstrPropFragmentEdge, TextValue(fragments[1]), 0);
    optional(kConstrPropFragmentSeam, TextValue(fragments[2]), 0);
  }
  if (bracket) keepers->UpdateDocument(false, true);
  return status;
}

// Rewrites the properties of many elements in one bracket. A negative result ends the loop at
// once, while a positive one is remembered and the loop goes on, so one bad property does not stop
// the others.
bool CConstrWeldSeam::UpdatePropertyConstr(std::vector<vtapi::IMacroObjectPtr>& macros) {
  int64_t result = 0, lastError = 0;
  {
    ConstrPropertyNotice notice(30023);
    vtapi::ICancelableProgressBarPtr bar = NewConstrBar(static_cast<int32_t>(macros.size()));
    // Created after the notice and therefore destroyed before it: the document update is finished
    // while the host's interface is still off.
    RewriteScope rewrite(*this);
    if (rewrite.status < 0) {
      if (bar) bar->Stop();
      // A status of -1 ends the rewrite without a message; lower values report a missing host
      // object.
      if (rewrite.status < -1) LibMessage(kConstrHostObjectMissing, vtapi::vtMessageWarning, false);
      return false;
    }
    CTextOboznSvHov model;
    for (size_t i = 0; i < macros.size() && result >= 0; ++i) {
      // The model is reused for all elements, so it is reset each time and carries nothing over
      // from the one before.
      model.Init();
      model.SetSpZnHerTypeRObRTablSymRazd();
      bool kind = false;
      // Passing kind keeps the command's own options, base point and position unchanged. An
      // element that cannot be read gets a warning and is skipped; it does not change the returned
      // value.
      if (!LoadParamMacroConstr(macros[i], model, &kind)) {
        LibMessage(kConstrUnreadable, vtapi::vtMessageWarning, false);
      } else {
        // The bar counts elements here; the steps of one element belong to a placement's bar.
        result = CreatePropertyConstr(macros[i], model, model.m_arrVar, kind, nullptr);
        if (result != 0) lastError = result;
      }
      if (bar) bar->SetProgress(static_cast<int32_t>(i + 1), L"");
    }
    if (bar) bar->Stop();
  }
  if (result < 0) {
    if (result < -1) LibMessage(kConstrHostObjectMissing, vtapi::vtMessageWarning, false);
    return false;
  }
  // Reached when no negative code occurred. If several elements failed, the message names the last
  // positive code.
  if (lastError > 0) {
    LibMessage(fmt::format(fmt::runtime(LoadStr(kConstrPropertyFailed)), lastError), vtapi::vtMessageWarning, false);
    return false;
  }
  return true;
}

// Name and note of the element being edited, read whenever an element is edited, so that the
// element made anew keeps them.
void CConstrWeldSeam::SavePropertyNameAndNote() {
  // Emptied first, so that an exit below cannot leave the name or note of an element edited
  // earlier.
  wstrName_.clear();
  wstrNote_.clear();
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  vtapi::IPropertyMngPtr doc = services ? services->GetPropertyMng() : nullptr;
  vtapi::IPropertyKeeperPtr keeper = doc ? DesignationPropertyKeeper(vtapi::IAPIObjectPtr(m_editMacro), g_CSeamline->GetDoc(), doc)
                                         : nullptr;
  if (!keeper) return;
  vtapi::PropertyValue value;
  vtapi::IPropertyPtr name = doc->GetProperty(kConstrPropName);
  if (name && keeper->GetPropertyValue(kConstrPropName, value)) wstrName_ = value.GetString();
  vtapi::IPropertyPtr note = doc->GetProperty(kConstrPropNote);
  // If both ids lead to the same property object, the value is the name and is not taken as a note
  // as well.
  if (note && !vtapi::IsSameObject(note, name) && keeper->GetPropertyValue(kConstrPropNote, value))
    wstrNote_ = value.GetString();
}
