#include "CDataMacro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "CBufData.h"
#include "RecordTextFields.h"
#include "CSeamNumberIndex.h"
#include "CSeamline.h"
#include "CTextOtherConnect.h"
#include "LibraryAttributes.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"
#include "TransformDataVer.h"
#include "vtapi/VtObjectTypeCount.h"
#include "vtapi/VtUserDataPieces.h"

namespace {

constexpr int32_t kCommandWeld = 200;
constexpr uint32_t kVersionWord6 = 0x06001B80u;
constexpr uint32_t kVersionWord5 = 0x05001B80u;
constexpr uint32_t kVersionWordOld = 0x040009F0u;

constexpr uint32_t Bit(int n) { return 1u << n; }


void SetBit(int32_t& word, int n, bool on) {
  auto bits = static_cast<uint32_t>(word);
  bits = on ? (bits | Bit(n)) : (bits & ~Bit(n));
  word = static_cast<int32_t>(bits);
}

// The sums of the physical data lie in the part of the standard or the non-standard kind.
double* SumMass(ParamMacroObozn& record) {
  if (record.lTypeObozn == 0) return &record.unOb.stParGost.dMassSumm;
  if (record.lTypeObozn == 1) return &record.unOb.stParNoGost.dMassSumm;
  return nullptr;
}

double* SumLength(ParamMacroObozn& record) {
  if (record.lTypeObozn == 0) return &record.unOb.stParGost.dLwSeamSumm;
  if (record.lTypeObozn == 1) return &record.unOb.stParNoGost.dLwSeamSumm;
  return nullptr;
}

bool IsKindISO(int32_t kind) { return kind == 4 || kind == 5; }

// The kinds a stored designation record can hold: the seams' 0 to 5 and the other joints.
bool IsStoredKind(int32_t kind) { return (kind >= 0 && kind <= 5) || kind == kTypeOboznOther; }

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

// The numbers of a part packed to a byte lie at any address: each is copied out of its bytes,
// never read through a reference to a double.
bool AllFiniteAt(const void* part, size_t offset, size_t count) {
  const auto* bytes = static_cast<const unsigned char*>(part) + offset;
  for (size_t i = 0; i < count; ++i) {
    double value = 0;
    std::memcpy(&value, bytes + i * sizeof value, sizeof value);
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// Where the numbers of the other joints' part lie: the sizes of each row and the length.
struct NumbersPlace {
  size_t offset;
  size_t count;
};
constexpr NumbersPlace kOtherNumbers[] = {
    {offsetof(ParamOther, dThickness), sizeof(ParamOther::dThickness) / sizeof(double)},
    {offsetof(ParamOther, dLhov), sizeof(ParamOther::dLhov) / sizeof(double)},
    {offsetof(ParamOther, dWHhov), sizeof(ParamOther::dWHhov) / sizeof(double)},
    {offsetof(ParamOther, dLen), 1},
};

// Every number a record of its kind keeps is finite: a nan or an infinity is no length, mass or
// size, and would reach the properties and the tables as one.
bool HasOnlyFiniteNumbers(const ParamMacroObozn& r) {
  if (!AllFinite({r.dDlina, r.dMaterialDensity, r.dPartThickness, r.dSeamHeigh3D, r.dSeamMenisc3DObor,
                  r.dSeamMenisc3D, r.dSeamSize3DObor1, r.dSeamSize3D1, r.dSeamSize3DObor, r.dSeamSize3D,
                  r.dSection, r.dMassPerMeterOfSeam, r.dSeamDensity, r.dSeamMass, r.dLwObj, r.dLwSeam}))
    return false;
  switch (r.lTypeObozn) {
    case 0: return AllFinite({r.unOb.stParGost.dMassSumm, r.unOb.stParGost.dLwSeamSumm});
    case 1: return AllFinite({r.unOb.stParNoGost.dMassSumm, r.unOb.stParNoGost.dLwSeamSumm});
    case kTypeOboznOther: {
      const ParamOther& other = r.unOb.stParOther;
      return std::all_of(std::begin(kOtherNumbers), std::end(kOtherNumbers),
                         [&other](NumbersPlace place) { return AllFiniteAt(&other, place.offset, place.count); });
    }
    default: return true;
  }
}

int SeamNumber(const ParamMacroObozn& record) {
  return record.lTypeObozn == 0 ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov;
}

// The library and service of this library's designations.
bool IsAttributesSeamline(vtapi::IUserParametersPtr& attributes) {
  return attributes && IsMadeBySeamline(attributes);
}

// The last word of a record of the current layout: its byte count and version.
constexpr uint32_t kCurrentLayoutWord = kParamMacroOboznSize | (static_cast<uint32_t>(kParamMacroOboznVersion) << 24);

// A record of the current layout is taken as it is stored: its fields are read in place.
bool IsCurrentLayoutRecord(vtapi::IUserParametersPtr& attributes) {
  uint32_t word = 0;
  return attributes->GetUserDataSize() == kParamMacroOboznSize &&
         attributes->ReadUserData(kParamMacroOboznSize - sizeof word, &word, sizeof word) && word == kCurrentLayoutWord;
}

// A macro object holding a leader: counted only, since the check needs no leader object, and
// without a collection of the leaders where the host counts them itself.
bool CDataMacroHasLeader(vtapi::IMacroObjectPtr& macro) {
  if (const vtapi::IObjectTypeCountPtr counts = macro) return counts->CountObjectsOfType(vtapi::vtDrLeader) > 0;
  vtapi::ISymbols2DContainerPtr container = macro;
  vtapi::ILeadersPtr leaders = container ? container->GetLeaders() : nullptr;
  return leaders && leaders->GetCount() > 0;
}

}  // namespace

CDataMacro::CDataMacro(TabParWeldAndOther* pstTabPar, int32_t iIndexTypePolkaSave, int* piSummHov, int* piNumHov,
                       DATA_PHYSICAL_OBJ* pstDataPhysical)
    : pstTabPar_(pstTabPar),
      iIndexTypePolka_(iIndexTypePolkaSave),
      piSummHov_(piSummHov),
      piNumHov_(piNumHov),
      pstDataPhysical_(pstDataPhysical) {
  std::memset(&stParMacro_, 0, sizeof(stParMacro_));
  stParMacro_.lTypeObozn = kTypeOboznNone;
}

void CDataMacro::Init() {
  stParMacro_.lTypeObozn = kTypeOboznNone;
  iDataVerError_ = 0;
}

int CDataMacro::GetRefusalMessageId() const {
  switch (refusal_) {
    case slRecordRefusal::newerVersion: return 31457;
    case slRecordRefusal::unreadable: return pstTabPar_ ? 31566 : 0;
    default: return 0;
  }
}

bool CDataMacro::ReportRefusal() const {
  const int id = GetRefusalMessageId();
  if (id != 0) LibMessage(id, vtapi::vtMessageWarning, false);
  return id != 0;
}

bool CDataMacro::RefuseLoad(slRecordRefusal why) {
  refusal_ = why;
  return false;
}

bool CDataMacro::IsKindOther() const { return g_CSeamline && g_CSeamline->IsCommandOther(iNumberCommand_); }

bool CDataMacro::IsLeaderInMacro2D(vtapi::IMacroObjectPtr& macro) {
  vtapi::ILeaderPtr leader = CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrLeader);
  if (!leader) return false;
  iIndexTypePolka_ = CSeamline::GetIndexShelfDirection(leader->GetShelfDirection());
  return true;
}

int32_t CDataMacro::LoadMacroObozn2D(vtapi::IMacroObjectPtr& macro) {
  iNumberCommand_ = 0;
  if (!macro || !IsLeaderInMacro2D(macro)) return RefuseLoad(slRecordRefusal::notOurs), kTypeOboznNone;
  vtapi::IUserParametersPtr attributes = macro;
  if (!IsAttributesSeamline(attributes)) {
    RefuseLoad(slRecordRefusal::notOurs);
    return kTypeOboznNone;
  }
  iNumberCommand_ = attributes->GetCommandNumber();
  if (!LoadParamFromAttributes(attributes)) return kTypeOboznNone;
  if (IsKindISO(stParMacro_.lTypeObozn)) iIndexTypePolka_ = GetIndexShelfDirection(macro);
  return stParMacro_.lTypeObozn;
}

namespace {

bool IsDesignationMacro2D(vtapi::IMacroObjectPtr& macro, vtapi::IUserParametersPtr& attributes) {
  return macro && IsAttributesSeamline(attributes) && CDataMacroHasLeader(macro);
}

// The places of a record of the current layout that the quick reads take, each into its own
// place of a record: the header (kind and bit words), the per-kind part (seam number, sums, the
// other joints' sizes), the physical data up to the seam-table composition, and the last word.
// They hold every number the record check reads, so a quick read refuses what a load refuses.
struct CDataMacroQuickPlaces {
  static constexpr size_t kPartEnd = offsetof(ParamMacroObozn, rezerv1);
  static constexpr size_t kPhysicalAt = offsetof(ParamMacroObozn, dMaterialDensity);
  static constexpr size_t kPhysicalEnd = offsetof(ParamMacroObozn, lSostavTextTabl) + sizeof(int32_t);
  static constexpr size_t kWordAt = offsetof(ParamMacroObozn, ulVersionAndSizeDate);

  ParamMacroObozn record{};
  std::array<vtapi::UserDataPiece, 3> Pieces() {
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    return {{{0, bytes, kPartEnd},
             {kPhysicalAt, bytes + kPhysicalAt, kPhysicalEnd - kPhysicalAt},
             {kWordAt, bytes + kWordAt, sizeof record.ulVersionAndSizeDate}}};
  }
  bool OfCurrentLayout(size_t size) const {
    return size == kParamMacroOboznSize && record.ulVersionAndSizeDate == kCurrentLayoutWord;
  }
  // The kind a load gives: -1 for a record it refuses.
  int32_t Kind() const {
    return IsStoredKind(record.lTypeObozn) && HasOnlyFiniteNumbers(record) ? record.lTypeObozn : kTypeOboznNone;
  }
};

// The places read in one call where the host offers it, else piece by piece; true for a record
// of the current layout.
bool ReadQuickPlaces(vtapi::IUserParametersPtr& attributes, CDataMacroQuickPlaces& places) {
  if (!attributes) return false;
  if (const vtapi::IUserDataPiecesPtr pieces = attributes) {
    size_t size = 0;
    return pieces->ReadUserDataPieces(places.Pieces(), size) && places.OfCurrentLayout(size);
  }
  if (!IsCurrentLayoutRecord(attributes)) return false;
  for (const vtapi::UserDataPiece& piece : places.Pieces())
    if (!attributes->ReadUserData(piece.offset, piece.buffer, piece.count)) return false;
  return true;
}

// The kind and composition of a macro object whose record's places were read (current: of the
// current layout); a record of another layout is loaded.
int32_t KindAndCompositionOf(vtapi::IMacroObjectPtr& macro, vtapi::IUserParametersPtr& attributes, bool current,
                             const CDataMacroQuickPlaces& places, int32_t& composition) {
  composition = 0;
  if (!IsDesignationMacro2D(macro, attributes)) return kTypeOboznNone;
  if (current) {
    const int32_t kind = places.Kind();
    if (kind != kTypeOboznNone) composition = places.record.lSostavTextTabl;
    return kind;
  }
  CDataMacro data;
  const int32_t kind = data.LoadMacroObozn2D(macro);
  composition = data.GetParData()->lSostavTextTabl;
  return kind;
}

}  // namespace

int32_t CDataMacro::GetKindAndCompositionMacroObozn2D(vtapi::IMacroObjectPtr& macro, int32_t& composition) {
  vtapi::IUserParametersPtr attributes = macro;
  CDataMacroQuickPlaces places;
  const bool current = ReadQuickPlaces(attributes, places);
  return KindAndCompositionOf(macro, attributes, current, places, composition);
}

// The places of the records are read as one run where the collection offers it, so that the host
// fetches the objects ahead rather than each when it is asked for.
void CDataMacro::ForEachKindAndCompositionMacroObozn2D(vtapi::IMacroObjectsPtr& macros,
                                                       const TakeKindAndComposition& take) {
  const int32_t count = macros ? macros->GetCount() : 0;
  const vtapi::IItemsUserDataPiecesPtr run = macros;
  if (!run) {
    for (int32_t i = 0; i < count; ++i) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(i);
      int32_t composition = 0;
      const int32_t kind = GetKindAndCompositionMacroObozn2D(macro, composition);
      if (!take(i, kind, composition)) return;
    }
    return;
  }
  CDataMacroQuickPlaces places;
  run->ReadItemsUserDataPieces(0, count, places.Pieces(), [&](int32_t index, size_t size, bool read) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(index);
    vtapi::IUserParametersPtr attributes = macro;
    int32_t composition = 0;
    const int32_t kind =
        KindAndCompositionOf(macro, attributes, read && places.OfCurrentLayout(size), places, composition);
    return take(index, kind, composition);
  });
}

int32_t CDataMacro::GetKindMacroObozn2D(vtapi::IMacroObjectPtr& macro, int* piNumHov) {
  vtapi::IUserParametersPtr attributes = macro;
  if (!IsDesignationMacro2D(macro, attributes)) return kTypeOboznNone;
  CDataMacroQuickPlaces places;
  CDataMacro data;
  const bool current = ReadQuickPlaces(attributes, places);
  const int32_t kind = current ? places.Kind() : data.LoadMacroObozn2D(macro);
  if (piNumHov && (kind == 0 || kind == 1)) *piNumHov = SeamNumber(current ? places.record : *data.GetParData());
  return kind;
}

// A record of the current layout is read straight into the held one, without a copy of its
// bytes; any other is loaded from its copied bytes.
bool CDataMacro::LoadParamFromAttributes(vtapi::IUserParametersPtr& attributes) {
  if (sizePar_ != kParamMacroOboznSize || !IsCurrentLayoutRecord(attributes) ||
      !attributes->ReadUserData(0, &stParMacro_, kParamMacroOboznSize))
    return LoadParamByVector(attributes->GetUserData());
  return LoadedCurrentLayout();
}

// The current layout has nothing to convert, so nothing can fail.
bool CDataMacro::LoadedCurrentLayout() {
  ParamMacroOboznOld_0_4 old;
  int error = 0;
  TransformDataVerToVer(kParamMacroOboznVersion, stParMacro_, kParamMacroOboznSize, old, error);
  return Loaded(error);
}

bool CDataMacro::Loaded(int error) {
  // A record of a kind this library does not know, or one holding a number that is no finite
  // one, is damaged: it is refused as unreadable and left as it is stored.
  if (!IsStoredKind(stParMacro_.lTypeObozn) || !HasOnlyFiniteNumbers(stParMacro_)) {
    stParMacro_.lTypeObozn = kTypeOboznNone;
    return RefuseLoad(slRecordRefusal::unreadable);
  }
  iDataVerError_ = error;
  refusal_ = slRecordRefusal::none;
  if (pstTabPar_) pstTabPar_->lIndexTypeObozn = stParMacro_.lTypeObozn;
  return true;
}

bool CDataMacro::LoadParamByVector(const vectorBufData& vectorData) {
  static_assert(sizeof(ParamMacroObozn) == kParamMacroOboznSize && sizeof(ParamMacroOboznOld_0_4) == kParamMacroOboznOldSize);
  // The byte count, and the version in the top byte of the last word; the stream only reads, so it
  // works on the caller's bytes without a copy.
  CBufData stream(const_cast<vectorBufData&>(vectorData), false);
  int8_t version = 0;
  uint32_t size = 0;
  // Too short for the version word: in a macro that names this library, its service and the
  // designation command the record is one of ours that lost its bytes, elsewhere no record.
  if (!stream.GetVersionAndSizeData(&version, &size, false))
    return RefuseLoad(iNumberCommand_ == kCommandWeld ? slRecordRefusal::unreadable : slRecordRefusal::notOurs);
  if (version > kParamMacroOboznVersion || version < 0) return RefuseLoad(slRecordRefusal::newerVersion);
  const bool oldLayout = version <= kParamMacroOboznOldVersion;
  if (size != (oldLayout ? kParamMacroOboznOldSize : sizePar_)) return RefuseLoad(slRecordRefusal::unreadable);
  if (version == kParamMacroOboznVersion) {
    std::memcpy(&stParMacro_, vectorData.data(), size);
    return LoadedCurrentLayout();
  }
  int error = 0;
  ParamMacroOboznOld_0_4 old;
  // Each layout's bytes fill their record whole; an old record is converted over the one held.
  ParamMacroObozn record;
  if (oldLayout) {
    record = stParMacro_;
    std::memcpy(&old, vectorData.data(), size);
  } else {
    std::memcpy(&record, vectorData.data(), size);
  }
  if (!TransformDataVerToVer(version, record, size, old, error)) return RefuseLoad(slRecordRefusal::unreadable);
  std::memcpy(&stParMacro_, &record, sizeof record);
  return Loaded(error);
}

int32_t CDataMacro::GetIndexShelfDirection(vtapi::IMacroObjectPtr& macro) {
  vtapi::IMacroObjectPtr inner = CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrMacro);
  vtapi::IDrawingObjectPtr object = CSeamline::GetFirstObjFromMacro(inner, vtapi::vtDrAnnLineSeg);
  vtapi::ILineSegmentPtr segment = object;
  if (!object || !object->IsValid() || !segment) return stParMacro_.lIndexTypePolka;
  const double x1 = segment->GetX1(), y1 = segment->GetY1(), x2 = segment->GetX2(), y2 = segment->GetY2();
  const double a = Angle(x1, y1, x2, y2);
  if (x2 > x1 && (a < 45 || a > 315)) return 2;
  if (a >= 135 && a < 225 && x1 > x2) return 1;
  if (a >= 45 && a < 135 && y1 < y2) return 3;
  return 4;
}

// ---------------------------------------------------------------- record to the caller

void CDataMacro::GetPhysical() {
  DATA_PHYSICAL_OBJ& p = *pstDataPhysical_;
  const ParamMacroObozn& r = stParMacro_;
  p.dLwObj = r.dLwObj;
  p.dLwSeam = r.dLwSeam;
  p.iCountLayers = r.iCountLayers;
  p.iMassMethod = r.iMassMethod;
  p.dSeamMass = r.dSeamMass;
  p.dSeamDensity = r.dSeamDensity;
  p.dMaterialDensity = r.dMaterialDensity;
  p.dMassPerMeterOfSeam = r.dMassPerMeterOfSeam;
  p.dSection = r.dSection;
  p.dPartThickness = r.dPartThickness;
  p.dSeamHeigh3D = r.dSeamHeigh3D;
  p.dSeamMenisc3DObor = r.dSeamMenisc3DObor;
  p.dSeamMenisc3D = r.dSeamMenisc3D;
  p.dSeamSize3DObor1 = r.dSeamSize3DObor1;
  p.dSeamSize3D1 = r.dSeamSize3D1;
  p.dSeamSize3DObor = r.dSeamSize3DObor;
  p.dSeamSize3D = r.dSeamSize3D;
  if (const double* mass = SumMass(stParMacro_)) p.dSeamMassSumm = *mass;
  if (const double* length = SumLength(stParMacro_)) p.dSeamLenSumm = *length;
  CopyTextField(p.wsMaterial, r.wsMaterial);
  CopyTextField(p.wsLocation, r.wsLocation);
}

void CDataMacro::SetPhysical(const DATA_PHYSICAL_OBJ& p) {
  ParamMacroObozn& r = stParMacro_;
  r.dLwObj = p.dLwObj;
  r.dLwSeam = p.dLwSeam;
  r.iCountLayers = p.iCountLayers;
  r.iMassMethod = p.iMassMethod;
  r.dSeamMass = p.dSeamMass;
  r.dSeamDensity = p.dSeamDensity;
  r.dMaterialDensity = p.dMaterialDensity;
  r.dMassPerMeterOfSeam = p.dMassPerMeterOfSeam;
  r.dSection = p.dSection;
  r.dPartThickness = p.dPartThickness;
  r.dSeamHeigh3D = p.dSeamHeigh3D;
  r.dSeamMenisc3DObor = p.dSeamMenisc3DObor;
  r.dSeamMenisc3D = p.dSeamMenisc3D;
  r.dSeamSize3DObor1 = p.dSeamSize3DObor1;
  r.dSeamSize3D1 = p.dSeamSize3D1;
  r.dSeamSize3DObor = p.dSeamSize3DObor;
  r.dSeamSize3D = p.dSeamSize3D;
  if (double* mass = SumMass(stParMacro_)) *mass = p.dSeamMassSumm;
  if (double* length = SumLength(stParMacro_)) *length = p.dSeamLenSumm;
  CopyTextField(r.wsMaterial, p.wsMaterial);
  CopyTextField(r.wsLocation, p.wsLocation);
}

void CDataMacro::GetParamBlock() {
  TabParWeldAndOther& t = *pstTabPar_;
  const ParamMacroObozn& r = stParMacro_;
  const int32_t all = r.lParamAll;
  const int32_t kind = r.lTypeObozn;
  const int stateDlina = IsBit(all, 3) ? 2 : 3;
  if (IsKindISO(kind)) {
    t.bSvKonturISO = IsBit(all, 0);
    t.iMontHovISO = IsBit(all, 1) ? 1 : (IsBit(all, 2) ? 2 : 0);
  } else {
    t.bSvKontur = IsBit(all, 0);
    t.bMontHov = IsBit(all, 1);
    t.bOboznUpDown = IsBit(all, 5);
  }
  if (kind == 3) {
    t.iStateDlinaUpr = stateDlina;
    t.dDlinaUpr = r.dDlina;
  } else {
    t.iStateDlina = stateDlina;
    t.dDlina = r.dDlina;
  }
  if (kind >= 0 && kind <= 3) t.bStrelka = IsBit(all, 4);
  if (kind == 0) t.iGostStHov = IsBit(all, 18) ? 1 : 0;
  if (kind == 1) t.iGostNoStHov = IsBit(all, 18) ? 1 : 0;
  if (kind == 2) t.iGostOdinHov = IsBit(all, 23) ? 1 : 0;
  if (kind >= 0) {
    t.bCalculLenMassSvHov = IsBit(r.lParamDopAll, 9);
    t.bInputLenMassSvHov = IsBit(r.lParamDopAll, 10);
  }
}

bool CDataMacro::GetParamMacroObozn(int32_t lTypeObozn, void* pvParamTextData) {
  if (lTypeObozn != stParMacro_.lTypeObozn) return false;
  if (lTypeObozn < 0 && !IsKindOther()) return false;
  if (pstTabPar_) pstTabPar_->lIndexTypePolka = iIndexTypePolka_;
  if (pstDataPhysical_) GetPhysical();
  if (pstTabPar_) GetParamBlock();
  if (piSummHov_ && lTypeObozn == 0) *piSummHov_ = stParMacro_.unOb.stParGost.iSummHov;
  if (piSummHov_ && lTypeObozn == 1) *piSummHov_ = stParMacro_.unOb.stParNoGost.iSummHov;
  if (piNumHov_ && lTypeObozn == 0) *piNumHov_ = stParMacro_.unOb.stParGost.iNumHov;
  if (piNumHov_ && lTypeObozn == 1) *piNumHov_ = stParMacro_.unOb.stParNoGost.iNumHov;
  if (piNumHov_ && lTypeObozn == 2) *piNumHov_ = stParMacro_.unOb.stParOdHov.iNumHov;
  GetParamTextModel(pvParamTextData);
  return pvParamTextData != nullptr;
}

// ---------------------------------------------------------------- the caller to the record

// Writes the bits the parameter block owns; each is cleared before it is set, so a sign
// switched off is stored off. The bits of the text models are left as they are.
void CDataMacro::SetParamBlock() {
  const TabParWeldAndOther& t = *pstTabPar_;
  ParamMacroObozn& r = stParMacro_;
  const int32_t kind = r.lTypeObozn;
  const bool iso = IsKindISO(kind);
  SetBit(r.lParamAll, 0, iso ? t.bSvKonturISO : t.bSvKontur);
  SetBit(r.lParamAll, 1, iso ? t.iMontHovISO == 1 : t.bMontHov);
  if (iso) SetBit(r.lParamAll, 2, t.iMontHovISO != 0 && t.iMontHovISO != 1);
  SetBit(r.lParamAll, 3, (kind == 3 ? t.iStateDlinaUpr : t.iStateDlina) == 2);
  if (!iso && kind != kTypeOboznOther) SetBit(r.lParamAll, 4, t.bStrelka);
  if (!iso) SetBit(r.lParamAll, 5, t.bOboznUpDown);
  if (kind == 0) SetBit(r.lParamAll, 18, t.iGostStHov != 0);
  if (kind == 1) SetBit(r.lParamAll, 18, t.iGostNoStHov != 0);
  if (kind == 2) SetBit(r.lParamAll, 23, t.iGostOdinHov != 0);
  if (kind < 0) return;
  SetBit(r.lParamDopAll, 9, t.bCalculLenMassSvHov);
  SetBit(r.lParamDopAll, 10, t.bInputLenMassSvHov);
  if (t.typeCreateOb == slCreateWeld2DLM3D) SetBit(r.lParamAll, 30, true);
}

bool CDataMacro::SetParamMacroObozn(void* pvParamTextSave) {
  const int32_t kind = stParMacro_.lTypeObozn;
  if ((kind < 0 || kind > 5) && !IsKindOther()) return true;
  if (pstTabPar_) SetParamBlock();
  if (kind == 3) return false;
  if (kind == kTypeOboznOther && pvParamTextSave) {
    static_cast<const CTextOtherConnect*>(pvParamTextSave)->GetParam(stParMacro_.unOb.stParOther);
    return false;
  }
  SetParamTextModel(pvParamTextSave);
  return pvParamTextSave == nullptr;
}

bool CDataMacro::InitParamMacroObozn(vectorBufData& vectorData, void* pvParamTextSave) {
  if (pvParamTextSave && SetParamMacroObozn(pvParamTextSave)) return false;
  vectorData.clear();
  stParMacro_.ulVersionAndSizeDate = kVersionWord6;
  if (iSaveDocVersion_ >= 0 && iSaveDocVersion_ <= kParamMacroOboznOldVersion) {
    ParamMacroOboznOld_0_4 old{};
    TransformDataVerToOldVer4(old, stParMacro_);
    old.ulVersionAndSizeDate = kVersionWordOld;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&old);
    vectorData.assign(bytes, bytes + kParamMacroOboznOldSize);
    return vectorData.size() == kParamMacroOboznOldSize;
  }
  if (iSaveDocVersion_ == 5) stParMacro_.ulVersionAndSizeDate = kVersionWord5;
  if (iSaveDocVersion_ != 5 && iSaveDocVersion_ != kParamMacroOboznVersion) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&stParMacro_);
  vectorData.assign(bytes, bytes + kParamMacroOboznSize);
  return vectorData.size() == kParamMacroOboznSize;
}

bool CDataMacro::SaveMacroObozn2D(vtapi::IMacroObjectPtr& macro, void* pvParamTextSave, int32_t lTypeObozn,
                                  double dDlina, int32_t lSostavObTabSvHov, int iCountHov,
                                  const DATA_PHYSICAL_OBJ* pstDataPhysical) {
  if (pvParamTextSave && !pstTabPar_) return false;
  vtapi::IUserParametersPtr attributes = macro;
  if (!attributes) return false;
  int32_t command = kCommandWeld;
  if (lTypeObozn < kTypeOboznNone) {
    command = iNumberCommand_ != 0 ? iNumberCommand_
                                   : static_cast<int32_t>(g_CSeamline ? g_CSeamline->GetCommandId() : 0);
  }
  iNumberCommand_ = command;
  if (pvParamTextSave) {
    stParMacro_.lTypeObozn = lTypeObozn;
    stParMacro_.lIndexTypePolka = iIndexTypePolka_;
    stParMacro_.dDlina = dDlina;
    stParMacro_.lSostavTextTabl = lSostavObTabSvHov;
    stParMacro_.iCountHov = iCountHov;
    if (pstDataPhysical) SetPhysical(*pstDataPhysical);
  } else if (pstTabPar_) {
    const TabParWeldAndOther& t = *pstTabPar_;
    SetBit(stParMacro_.lParamAll, 0, t.bSvKontur || t.bSvKonturISO);
    SetBit(stParMacro_.lParamAll, 1, t.bMontHov || t.iMontHovISO == 1);
    SetBit(stParMacro_.lParamAll, 2, t.iMontHovISO != 0 && t.iMontHovISO != 1);
    SetBit(stParMacro_.lParamAll, 4, t.bStrelka);
    SetBit(stParMacro_.lParamAll, 5, t.bOboznUpDown);
  }
  vectorBufData bytes;
  if (!InitParamMacroObozn(bytes, pvParamTextSave)) return false;
  // The bytes first: a failed write never leaves a macro that claims to be a designation.
  if (!attributes->SetUserData(bytes)) return false;
  CSeamNumberIndex::DesignationsChanged();
  attributes->SetLibraryAttributes(kLibFileName, kServiceName, command);
  return true;
}

bool CDataMacro::SaveParamToVector(void* pvParamTextSave, const int32_t lTypeObozn, vectorBufData& vectorData,
                                   const int iCreate3D, const int32_t iSostavObTabSvHov, const int iCountHov,
                                   const double dDlina) {
  if (pvParamTextSave) {
    stParMacro_.lTypeObozn = lTypeObozn;
    stParMacro_.lIndexTypePolka = iIndexTypePolka_;
    if (iCreate3D >= 0) SetBit(stParMacro_.lParamAll, 31, iCreate3D > 0);
    if (iSostavObTabSvHov >= 0) stParMacro_.lSostavTextTabl = iSostavObTabSvHov;
    if (iCountHov >= 0) stParMacro_.iCountHov = iCountHov;
    if (dDlina > -1) stParMacro_.dDlina = dDlina;
    if (pstDataPhysical_) SetPhysical(*pstDataPhysical_);
  }
  return InitParamMacroObozn(vectorData, pvParamTextSave);
}
