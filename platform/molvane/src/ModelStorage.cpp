#include "molvane/ModelStorage.h"

#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>

#include "vtapi/VtModel3D.h"

namespace {

constexpr uint32_t kWeldingModelTag = 0x4D57564D;  // "MVWM"
constexpr uint32_t kCompObjParamTag = 0x50434D4D;  // "MMCP"
constexpr uint32_t kSpotModelTag = 0x53524D4D;      // "MMRS"
constexpr uint32_t kSpotParamTag = 0x43524D4D;      // "MMRC"
constexpr uint16_t kFormatVersion = 1;

// ---------------------------------------------------------------- host references

// Resolves the object ids a record names within the model its host object lies in.
class ObjectIndex {
 public:
  explicit ObjectIndex(const CompTrObject& holder) : holder_(holder) {}

  CompTrObject Find(uint64_t id) {
    if (id == 0) return {};
    if (!built_) Build();
    const auto found = objects_.find(id);
    return found == objects_.end() ? CompTrObject() : CompTrObject(vtapi::IVeltraAPIObjectPtr(found->second));
  }

 private:
  void Add(const vtapi::IModelObjectCollectionPtr& collection) {
    for (int32_t i = 0; collection && i < collection->GetCount(); ++i)
      if (vtapi::IModelObjectPtr object = collection->GetItem(i)) objects_.emplace(object->GetId(), object);
  }

  void AddPart(const vtapi::IModelObjectPtr& partObject) {
    const vtapi::IPart3DPtr part = partObject;
    if (!part) return;
    objects_.emplace(partObject->GetId(), partObject);
    static constexpr vtapi::VeltraAPIObjectTypeEnum kKinds[] = {vtapi::vt3d_body,
                                                                vtapi::vt3d_planeXOY,
                                                                vtapi::vt3d_planeXOZ,
                                                                vtapi::vt3d_planeYOZ,
                                                                vtapi::vt3d_planeOffset,
                                                                vtapi::vt3d_curve3D,
                                                                vtapi::vt3d_Contour3D,
                                                                vtapi::vt3d_point3D,
                                                                vtapi::vt3d_UserFolder,
                                                                vtapi::vt3d_UserObjectOperation,
                                                                vtapi::vt3d_UserDesignationObject3D,
                                                                vtapi::vt3d_UserDesignationCompObj};
    for (const auto kind : kKinds) Add(part->GetObjects(kind));
    for (const auto kind : {vtapi::vt3d_face, vtapi::vt3d_edge, vtapi::vt3d_vertex})
      Add(part->GetEntityCollection(kind));
    const vtapi::IModelObjectCollectionPtr components = part->GetObjects(vtapi::vt3d_part);
    for (int32_t i = 0; components && i < components->GetCount(); ++i) AddPart(components->GetItem(i));
  }

  void Build() {
    built_ = true;
    const vtapi::IModelObjectPtr object = holder_.object();
    vtapi::IModelObjectPtr top = object ? object->GetPart() : nullptr;
    while (top && top->GetOwner()) top = top->GetOwner();
    AddPart(top);
  }

  CompTrObject holder_;
  bool built_ = false;
  std::unordered_map<uint64_t, vtapi::IModelObjectPtr> objects_;
};

// The fields of a designation, in their stored order.
constexpr std::wstring DesignationParam::*kDesignationTexts[] = {
    &DesignationParam::m_standard,
    &DesignationParam::m_standardNum,
    &DesignationParam::m_seamType,
    &DesignationParam::m_weldingMethod,
    &DesignationParam::m_textInTable,
    &DesignationParam::m_fullText,
    &DesignationParam::m_notFullText,
    &DesignationParam::m_basicSize,
    &DesignationParam::m_additionalSize,
    &DesignationParam::m_auxiliarySigns,
    &DesignationParam::m_roughness,
    &DesignationParam::m_controlCategory,
    &DesignationParam::m_seamNameText,
    &DesignationParam::m_seamNumberText,
    &DesignationParam::m_seamSymbolNumberText,
    &DesignationParam::m_massCalcMethodText,
    &DesignationParam::m_frwShapeEdgesSeam,
    &DesignationParam::m_frwShapeEdges,
    &DesignationParam::m_frwShapeSeam,
    &DesignationParam::m_frwShapePath,
    &DesignationParam::m_textAfterShelf,
    &DesignationParam::m_textIdenticalSeams,
};
constexpr double DesignationParam::*kDesignationNumbers[] = {
    &DesignationParam::m_firstThickness,    &DesignationParam::m_secondThickness,
    &DesignationParam::m_thirdThickness,    &DesignationParam::m_leg,
    &DesignationParam::m_legFlip,           &DesignationParam::m_widthSeamSuturalWeld,
    &DesignationParam::m_diameterWeldPoint, &DesignationParam::m_lengthWeld,
    &DesignationParam::m_lengthWeldAngle,   &DesignationParam::m_stepWeld,
    &DesignationParam::m_stepWeldAngle,     &DesignationParam::m_overlapWeld,
    &DesignationParam::m_depthWeld,         &DesignationParam::m_allLengthSeamNum,
    &DesignationParam::m_allMassSeamNum,    &DesignationParam::m_sizeFace,
    &DesignationParam::m_sizeBack,          &DesignationParam::m_sizeFace1,
    &DesignationParam::m_sizeBack1,         &DesignationParam::m_meniscFace,
    &DesignationParam::m_meniscBack,        &DesignationParam::m_height,
};
constexpr int DesignationParam::*kDesignationCounts[] = {&DesignationParam::m_seamAllCountNumber,
                                                         &DesignationParam::m_countLayers};

uint64_t IdOf(const CompTrObject& object) {
  const vtapi::IModelObjectPtr model = object.object();
  return model ? model->GetId() : 0;
}

// ---------------------------------------------------------------- byte streams

class Writer {
 public:
  void U8(uint8_t value) { bytes_.push_back(value); }
  void Bool(bool value) { U8(value ? 1 : 0); }
  void U32(uint32_t value) { Raw(&value, sizeof value); }
  void I32(int32_t value) { Raw(&value, sizeof value); }
  void U64(uint64_t value) { Raw(&value, sizeof value); }
  void F64(double value) { Raw(&value, sizeof value); }
  void Text(const std::wstring& text) {
    U32(static_cast<uint32_t>(text.size()));
    for (const wchar_t c : text) U32(static_cast<uint32_t>(c));
  }
  void Bytes(const std::vector<uint8_t>& data) {
    U32(static_cast<uint32_t>(data.size()));
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }
  void Ref(const CompTrObject& object) { U64(IdOf(object)); }
  template <typename Container, typename Item>
  void List(const Container& list, Item item) {
    U32(static_cast<uint32_t>(list.size()));
    for (const auto& element : list) item(element);
  }
  const std::vector<uint8_t>& Data() const { return bytes_; }

 private:
  void Raw(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);  // the host's byte order, as the host reads it
  }
  std::vector<uint8_t> bytes_;
};

class Reader {
 public:
  Reader(const std::vector<uint8_t>& data, ObjectIndex& index) : data_(data), index_(index) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return position_ == data_.size(); }

  uint8_t U8() {
    uint8_t value = 0;
    Raw(&value, sizeof value);
    return value;
  }
  bool Bool() {
    const uint8_t value = U8();
    if (value > 1) ok_ = false;
    return value == 1;
  }
  uint32_t U32() { return Read<uint32_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  double F64() {
    const double value = Read<double>();
    if (value != value) ok_ = false;  // a stored number is never NaN
    return value;
  }
  std::wstring Text() {
    const uint32_t size = Count(sizeof(uint32_t));
    std::wstring text;
    text.reserve(size);
    for (uint32_t i = 0; i < size && ok_; ++i) {
      const uint32_t c = U32();
      if (c > 0x10FFFF) ok_ = false;
      text.push_back(static_cast<wchar_t>(c));
    }
    return text;
  }
  std::vector<uint8_t> Bytes() {
    const uint32_t size = Count(1);
    std::vector<uint8_t> data;
    if (!ok_) return data;
    data.assign(data_.begin() + static_cast<std::ptrdiff_t>(position_),
                data_.begin() + static_cast<std::ptrdiff_t>(position_ + size));
    position_ += size;
    return data;
  }
  CompTrObject Ref() { return index_.Find(U64()); }
  template <typename Enum>
  Enum Enumerated(int32_t first, int32_t last) {
    const int32_t value = I32();
    if (value < first || value > last) ok_ = false;
    return static_cast<Enum>(value);
  }
  // A count of elements of at least that many bytes each, checked against what is left.
  uint32_t Count(size_t elementSize) {
    const uint32_t count = U32();
    if (ok_ && static_cast<uint64_t>(count) * elementSize > data_.size() - position_) ok_ = false;
    return ok_ ? count : 0;
  }
  template <typename Element>
  std::vector<Element> List(size_t elementSize, const std::function<Element()>& element) {
    const uint32_t count = Count(elementSize);
    std::vector<Element> list;
    for (uint32_t i = 0; i < count && ok_; ++i) list.push_back(element());
    return list;
  }

 private:
  template <typename T>
  T Read() {
    T value{};
    Raw(&value, sizeof value);
    return value;
  }
  void Raw(void* out, size_t size) {
    if (!ok_ || data_.size() - position_ < size) {
      ok_ = false;
      return;
    }
    std::memcpy(out, data_.data() + position_, size);
    position_ += size;
  }

  const std::vector<uint8_t>& data_;
  ObjectIndex& index_;
  size_t position_ = 0;
  bool ok_ = true;
};

vtapi::IUserParametersPtr UserParameters(const CompTrObject& wrapper) {
  return vtapi::IUserParametersPtr(wrapper.object());
}

}  // namespace

// Writes and reads the records field by field, in one order for both directions.
class WeldingModelStream {
 public:
  static std::vector<uint8_t> Write(const WeldingModel& model);
  static std::optional<WeldingModel> ReadModel(const std::vector<uint8_t>& data, ObjectIndex& index);
  static std::vector<uint8_t> Write(const CompObjParam& param);
  static std::optional<CompObjParam> ReadParam(const std::vector<uint8_t>& data, ObjectIndex& index);
  static std::vector<uint8_t> Write(const ResistanceSingleObjModel& model);
  static std::optional<ResistanceSingleObjModel> ReadSpotModel(const std::vector<uint8_t>& data, ObjectIndex& index);
  static std::vector<uint8_t> Write(const ResistanceCompObjModelParam& param);
  static std::optional<ResistanceCompObjModelParam> ReadSpotParam(const std::vector<uint8_t>& data, ObjectIndex& index);

 private:
  static void Header(Writer& out, uint32_t tag) {
    out.U32(tag);
    out.U32(kFormatVersion);
  }
  static bool Header(Reader& in, uint32_t tag) { return in.U32() == tag && in.U32() == kFormatVersion && in.Ok(); }

  static void Refs(Writer& out, const CompTrObjects& list) {
    out.List(list, [&](const CompTrObject& object) { out.Ref(object); });
  }
  static CompTrObjects Refs(Reader& in) {
    return in.List<CompTrObject>(8, [&] { return in.Ref(); });
  }

  static void Style(Writer& out, const DisplayedParam& style) {
    out.I32(style.m_styleNumber);
    out.Text(style.m_styleName);
    out.Text(style.m_stylesLibPath);
  }
  static DisplayedParam Style(Reader& in) {
    DisplayedParam style;
    style.m_styleNumber = in.I32();
    style.m_styleName = in.Text();
    style.m_stylesLibPath = in.Text();
    return style;
  }

  static void Contour(Writer& out, const PlaneContour& contour) {
    out.List(contour.points, [&](const PlanePoint& point) {
      out.F64(point.x);
      out.F64(point.y);
    });
  }
  static PlaneContour Contour(Reader& in) {
    return {in.List<PlanePoint>(16, [&] {
      const double x = in.F64();
      return PlanePoint{x, in.F64()};
    })};
  }

  static void Section(Writer& out, const RealisticSectionParam& section) {
    out.List(section.m_sectionContours, [&](const SectionContour& contour) {
      Contour(out, contour.contour);
      for (const double value : {contour.placement.origin.x, contour.placement.origin.y, contour.placement.axisX.x,
                                 contour.placement.axisX.y})
        out.F64(value);
    });
    out.List(section.m_cutContours, [&](const PlaneContour& contour) { Contour(out, contour); });
    out.Text(section.m_fragmentFileName);
    out.List(section.m_params, [&](const SectionParameter& parameter) {
      out.Text(parameter.m_name);
      out.F64(parameter.m_value);
      out.Text(parameter.m_note);
    });
  }
  static RealisticSectionParam Section(Reader& in) {
    RealisticSectionParam section;
    section.m_sectionContours = in.List<SectionContour>(36, [&] {
      SectionContour contour;
      contour.contour = Contour(in);
      contour.placement.origin.x = in.F64();
      contour.placement.origin.y = in.F64();
      contour.placement.axisX.x = in.F64();
      contour.placement.axisX.y = in.F64();
      return contour;
    });
    section.m_cutContours = in.List<PlaneContour>(4, [&] { return Contour(in); });
    section.m_fragmentFileName = in.Text();
    section.m_params = in.List<SectionParameter>(16, [&] {
      SectionParameter parameter;
      parameter.m_name = in.Text();
      parameter.m_value = in.F64();
      parameter.m_note = in.Text();
      return parameter;
    });
    return section;
  }

  static void Orientation(Writer& out, const OrientationParam& orientation) {
    out.I32(orientation.m_positioningPoint);
    out.Bool(orientation.m_mirrorSection);
    out.F64(orientation.m_rotateAngle);
    out.F64(orientation.m_offsetX);
    out.F64(orientation.m_offsetY);
  }
  static OrientationParam Orientation(Reader& in) {
    OrientationParam orientation;
    orientation.m_positioningPoint = in.Enumerated<SpecificPointType>(sp_Unknown, sp_WeightCentre);
    orientation.m_mirrorSection = in.Bool();
    orientation.m_rotateAngle = in.F64();
    orientation.m_offsetX = in.F64();
    orientation.m_offsetY = in.F64();
    return orientation;
  }

  static void Mass(Writer& out, const WeldingMassParam& mass) {
    out.I32(mass.m_calcMethod);
    out.Text(mass.m_calcMethodText);
    std::vector<std::pair<MassCalculationMethod, MassCalcParam>> params;
    for (const auto& [method, param] : mass.m_massCalcParams)
      if (param) params.emplace_back(method, *param);
    out.List(params, [&](const auto& entry) {
      out.I32(entry.first);
      out.F64(entry.second.m_value);
      out.I32(entry.second.m_areaMethod);
    });
    out.I32(mass.m_densityParam.m_densityType);
    out.F64(mass.m_densityParam.m_densityTypeParam.m_density);
    out.Text(mass.m_densityParam.m_densityTypeParam.m_materialName);
    out.Text(mass.m_densityParam.m_densityTypeParam.m_materialLocation);
  }
  static WeldingMassParam Mass(Reader& in) {
    WeldingMassParam mass;
    mass.m_calcMethod = in.Enumerated<MassCalculationMethod>(mcm_Unknown, mcm_ByWeightPerMeterOfSeam);
    mass.m_calcMethodText = in.Text();
    const uint32_t count = in.Count(16);
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
      const auto method = in.Enumerated<MassCalculationMethod>(mcm_Unknown, mcm_ByWeightPerMeterOfSeam);
      const double value = in.F64();
      const auto areaMethod = in.Enumerated<CrossSectionalAreaMethod>(csa_Unknown, csa_ByModule2D);
      mass.m_massCalcParams[method] = std::make_shared<MassCalcParam>(MassCalcParam{value, areaMethod});
    }
    mass.m_densityParam.m_densityType = in.Enumerated<WeldingDensityType>(wdt_Unknown, wdt_FromMaterial);
    mass.m_densityParam.m_densityTypeParam.m_density = in.F64();
    mass.m_densityParam.m_densityTypeParam.m_materialName = in.Text();
    mass.m_densityParam.m_densityTypeParam.m_materialLocation = in.Text();
    return mass;
  }

  static void Designation(Writer& out, const WeldingModuleTransParam& block) {
    out.I32(block.GetSize());
    out.I32(block.GetVersion());
    out.Bytes(block.GetParams2D());
    out.Text(block.Get3DParams());
  }
  static WeldingModuleTransParam Designation(Reader& in) {
    WeldingModuleTransParam block;
    block.SetSize(in.I32());
    block.SetVersion(in.I32());
    block.SetParams2D(in.Bytes());
    block.Set3DParams(in.Text());
    return block;
  }

  static void Designated(Writer& out, const DesignationParam& designation) {
    for (const auto text : kDesignationTexts) out.Text(designation.*text);
    for (const auto number : kDesignationNumbers) out.F64(designation.*number);
    for (const auto count : kDesignationCounts) out.I32(designation.*count);
  }
  static DesignationParam Designated(Reader& in) {
    DesignationParam designation;
    for (const auto text : kDesignationTexts) designation.*text = in.Text();
    for (const auto number : kDesignationNumbers) designation.*number = in.F64();
    for (const auto count : kDesignationCounts) designation.*count = in.I32();
    return designation;
  }

  static void Surfaces(Writer& out, const std::vector<ExtensionSurfaceParam>& params) {
    out.List(params, [&](const ExtensionSurfaceParam& param) {
      out.Ref(param.m_surface);
      out.Ref(param.m_edge);
      out.F64(param.m_extension);
      out.I32(static_cast<int32_t>(param.m_extensionType));
    });
  }
  static std::vector<ExtensionSurfaceParam> Surfaces(Reader& in) {
    return in.List<ExtensionSurfaceParam>(28, [&] {
      ExtensionSurfaceParam param;
      param.m_surface = in.Ref();
      param.m_edge = in.Ref();
      param.m_extension = in.F64();
      param.m_extensionType = in.Enumerated<ExtensionType>(0, 2);
      return param;
    });
  }

  static void Building(Writer& out, const BuildingParamPtr& param) {
    out.I32(param ? param->getBuildingType() : wbt_Unknown);
    if (!param) return;
    Refs(out, param->getPath());
    Refs(out, param->getPath2());
    Surfaces(out, param->getParams1());
    Surfaces(out, param->getParams2());
  }
  static BuildingParamPtr Building(Reader& in) {
    const auto type = in.Enumerated<WeldingBuildType>(wbt_Unknown, wbt_Spot);
    if (type == wbt_Unknown || !in.Ok()) return nullptr;
    auto param = std::make_shared<BuildingParam>(type);
    param->setPath(Refs(in));
    param->setPath2(Refs(in));
    param->setParams1(Surfaces(in));
    param->setParams2(Surfaces(in));
    return param;
  }
};

std::vector<uint8_t> WeldingModelStream::Write(const WeldingModel& m) {
  Writer out;
  Header(out, kWeldingModelTag);
  Building(out, m.m_buildingParam);
  Refs(out, m.m_weldObjs1);
  Refs(out, m.m_weldObjs2);
  Refs(out, m.m_weldedParts);
  out.Ref(m.m_plane);
  out.I32(static_cast<int32_t>(m.m_sectionWay));
  out.F64(m.m_weldDiameter);
  out.F64(m.m_weldDiameterFlip);
  Section(out, m.m_realisticSection);
  Orientation(out, m.m_orientation);
  out.F64(m.m_beginDepth);
  out.F64(m.m_endDepth);
  out.F64(m.m_bypassingCorners);
  out.I32(static_cast<int32_t>(m.m_intermittentType));
  out.I32(m.m_intermittentWeldDir);
  out.F64(m.m_intermittentLength);
  out.F64(m.m_intermittentStep);
  out.Bool(m.m_intermittentEvenly);
  Mass(out, m.m_massParam);
  Designation(out, m.m_params2D);
  out.I32(m.m_designationType);
  out.I32(m.m_seamNumber);
  out.I32(static_cast<int32_t>(m.m_seamType));
  for (const std::wstring& text : m.m_texts) out.Text(text);
  out.Bool(m.m_sideSeam);
  out.Bool(m.m_arround);
  out.U32(m.m_signType);
  out.Text(m.m_macroLibFileName);
  out.Text(m.m_macroLibName);
  out.U32(m.m_macroEditCommand);
  Designated(out, m.m_designation);
  out.Bool(m.m_createObj2D);
  out.Bool(m.m_drawSeam);
  out.Bool(m.m_designationFlag);
  out.Text(m.m_name);
  out.U32(m.m_color);
  Style(out, m.m_curveStyle);
  return out.Data();
}

std::optional<WeldingModel> WeldingModelStream::ReadModel(const std::vector<uint8_t>& data, ObjectIndex& index) {
  Reader in(data, index);
  if (!Header(in, kWeldingModelTag)) return std::nullopt;
  WeldingModel m;
  m.m_buildingParam = Building(in);
  m.m_weldObjs1 = Refs(in);
  m.m_weldObjs2 = Refs(in);
  m.m_weldedParts = Refs(in);
  m.m_plane = in.Ref();
  m.m_sectionWay = in.Enumerated<SectionWay>(0, 1);
  m.m_weldDiameter = in.F64();
  m.m_weldDiameterFlip = in.F64();
  m.m_realisticSection = Section(in);
  m.m_orientation = Orientation(in);
  m.m_beginDepth = in.F64();
  m.m_endDepth = in.F64();
  m.m_bypassingCorners = in.F64();
  m.m_intermittentType = in.Enumerated<IntermittentType>(0, 2);
  m.m_intermittentWeldDir = in.Enumerated<IntermittentWeldDirection>(iwd_Inverse, iwd_Normal);
  m.m_intermittentLength = in.F64();
  m.m_intermittentStep = in.F64();
  m.m_intermittentEvenly = in.Bool();
  m.m_massParam = Mass(in);
  m.m_params2D = Designation(in);
  m.m_designationType = in.Enumerated<DesignationType>(dt_Error, dt_Simplified);
  m.m_seamNumber = in.I32();
  m.m_seamType = in.Enumerated<WeldingSeamTypeEnum>(0, 4);
  for (std::wstring& text : m.m_texts) text = in.Text();
  m.m_sideSeam = in.Bool();
  m.m_arround = in.Bool();
  m.m_signType = in.U32();
  m.m_macroLibFileName = in.Text();
  m.m_macroLibName = in.Text();
  m.m_macroEditCommand = in.U32();
  m.m_designation = Designated(in);
  m.m_createObj2D = in.Bool();
  m.m_drawSeam = in.Bool();
  m.m_designationFlag = in.Bool();
  m.m_name = in.Text();
  m.m_color = in.U32();
  m.m_curveStyle = Style(in);
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  return m;
}

std::vector<uint8_t> WeldingModelStream::Write(const CompObjParam& p) {
  Writer out;
  Header(out, kCompObjParamTag);
  Refs(out, p.m_plane);
  Refs(out, p.m_weldedParts);
  out.Text(p.m_objName);
  out.U32(p.m_objColor);
  Style(out, p.m_curveStyle);
  out.I32(static_cast<int32_t>(p.m_sectionWay));
  Section(out, p.m_realisticSectionParam);
  Designation(out, p.m_commonDesignationParam);
  out.U32(p.m_fullDesignationSeam);
  out.F64(p.m_weldDiameter);
  out.F64(p.m_weldDiameterFlip);
  out.F64(p.m_bypassingCorners);
  out.I32(static_cast<int32_t>(p.m_intermittentType));
  out.F64(p.m_intermittentLength);
  out.F64(p.m_intermittentStep);
  out.I32(p.m_intermittentWeldDir);
  out.Bool(p.m_intermittentEvenly);
  Mass(out, p.m_compMassParam);
  Orientation(out, p.m_orientationParam);
  out.I32(static_cast<int32_t>(p.m_weldingMode));
  out.I32(static_cast<int32_t>(p.m_seamType));
  out.Bool(p.m_createObj2DFlag);
  out.Bool(p.m_drawSeamFlag);
  out.F64(p.m_maxGapBetweenComponents);
  out.F64(p.m_beginDepth);
  out.F64(p.m_endDepth);
  return out.Data();
}

std::optional<CompObjParam> WeldingModelStream::ReadParam(const std::vector<uint8_t>& data, ObjectIndex& index) {
  Reader in(data, index);
  if (!Header(in, kCompObjParamTag)) return std::nullopt;
  CompObjParam p;
  p.m_plane = Refs(in);
  p.m_weldedParts = Refs(in);
  p.m_objName = in.Text();
  p.m_objColor = in.U32();
  p.m_curveStyle = Style(in);
  p.m_sectionWay = in.Enumerated<SectionWay>(0, 1);
  p.m_realisticSectionParam = Section(in);
  p.m_commonDesignationParam = Designation(in);
  p.m_fullDesignationSeam = in.U32();
  p.m_weldDiameter = in.F64();
  p.m_weldDiameterFlip = in.F64();
  p.m_bypassingCorners = in.F64();
  p.m_intermittentType = in.Enumerated<IntermittentType>(0, 2);
  p.m_intermittentLength = in.F64();
  p.m_intermittentStep = in.F64();
  p.m_intermittentWeldDir = in.Enumerated<IntermittentWeldDirection>(iwd_Inverse, iwd_Normal);
  p.m_intermittentEvenly = in.Bool();
  p.m_compMassParam = Mass(in);
  p.m_orientationParam = Orientation(in);
  p.m_weldingMode = in.Enumerated<WeldingModeType>(0, 4);
  p.m_seamType = in.Enumerated<WeldingSeamTypeEnum>(0, 4);
  p.m_createObj2DFlag = in.Bool();
  p.m_drawSeamFlag = in.Bool();
  p.m_maxGapBetweenComponents = in.F64();
  p.m_beginDepth = in.F64();
  p.m_endDepth = in.F64();
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  return p;
}

// ---------------------------------------------------------------- resistance welds

namespace {

void Spots(Writer& out, const ResistanceSectionParameters& p) {
  out.U32(p.m_spotDiameter);
  out.U32(p.m_pointCount);
  out.F64(p.m_stepLength);
  out.F64(p.m_beginDepth);
  out.F64(p.m_endDepth);
  out.Bool(p.m_autoDepth);
  out.Bool(p.m_invertedNorm);
}

ResistanceSectionParameters Spots(Reader& in) {
  ResistanceSectionParameters p;
  p.m_spotDiameter = in.U32();
  p.m_pointCount = in.U32();
  p.m_stepLength = in.F64();
  p.m_beginDepth = in.F64();
  p.m_endDepth = in.F64();
  p.m_autoDepth = in.Bool();
  p.m_invertedNorm = in.Bool();
  return p;
}

}  // namespace

std::vector<uint8_t> WeldingModelStream::Write(const ResistanceSingleObjModel& m) {
  Writer out;
  Header(out, kSpotModelTag);
  out.I32(m.m_methodType);
  Spots(out, m.m_sectionParameters);
  out.I32(m.m_placementType);
  out.I32(m.m_sectionWay);
  out.Bool(m.m_transferToSurface);
  out.Ref(m.m_contactPlane);
  out.Ref(m.m_plane);
  out.Ref(m.m_refLeader);
  Refs(out, m.m_weldObjs);
  out.I32(m.m_seamDirection);
  out.I32(m.m_designationType);
  for (const auto& text : m.m_leaderTexts) out.Text(text);
  out.Bool(m.m_createObj2D);
  out.Bool(m.m_drawSeam);
  out.Text(m.m_macroObject.m_libFileName);
  out.Text(m.m_macroObject.m_libName);
  out.U32(m.m_macroObject.m_editCommand);
  out.Bytes(m.m_macroObject.m_params2D);
  return out.Data();
}

std::optional<ResistanceSingleObjModel> WeldingModelStream::ReadSpotModel(const std::vector<uint8_t>& data,
                                                                          ObjectIndex& index) {
  Reader in(data, index);
  if (!Header(in, kSpotModelTag)) return std::nullopt;
  ResistanceSingleObjModel m;
  m.m_methodType = in.Enumerated<ResistanceMethodType>(rmt_Unknown, rmt_ByPointes);
  m.m_sectionParameters = Spots(in);
  m.m_placementType = in.Enumerated<ResistancePlacementType>(rpt_Unknown, rpt_ByStep);
  m.m_sectionWay = in.Enumerated<ResistanceSectionWay>(rsw_Unknown, rsw_Seam);
  m.m_transferToSurface = in.Bool();
  m.m_contactPlane = in.Ref();
  m.m_plane = in.Ref();
  m.m_refLeader = in.Ref();
  m.m_weldObjs = Refs(in);
  m.m_seamDirection = in.Enumerated<ResistanceSeamDirectionType>(rsdt_Unknown, rsdt_ByV);
  m.m_designationType = in.Enumerated<DesignationType>(dt_Error, dt_Simplified);
  for (auto& text : m.m_leaderTexts) text = in.Text();
  m.m_createObj2D = in.Bool();
  m.m_drawSeam = in.Bool();
  m.m_macroObject.m_libFileName = in.Text();
  m.m_macroObject.m_libName = in.Text();
  m.m_macroObject.m_editCommand = in.U32();
  m.m_macroObject.m_params2D = in.Bytes();
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  return m;
}

std::vector<uint8_t> WeldingModelStream::Write(const ResistanceCompObjModelParam& p) {
  Writer out;
  Header(out, kSpotParamTag);
  out.I32(p.m_methodType);
  Spots(out, p.m_sectionParameters);
  out.I32(p.m_placementType);
  out.I32(p.m_sectionWay);
  out.Bool(p.m_transferToSurface);
  out.I32(p.m_designationType);
  out.Ref(p.m_contactPlane);
  out.Ref(p.m_plane);
  out.Ref(p.m_refLeader);
  Refs(out, p.m_weldedParts);
  out.Text(p.m_name);
  out.U32(p.m_color);
  out.Bool(p.m_createObj2D);
  Designation(out, p.m_commonDesignation);
  out.I32(p.m_fullDesignationIndex);
  out.Bool(p.m_singleSeamEditing);
  out.I32(p.m_activeSpotIndex);
  return out.Data();
}

std::optional<ResistanceCompObjModelParam> WeldingModelStream::ReadSpotParam(const std::vector<uint8_t>& data,
                                                                             ObjectIndex& index) {
  Reader in(data, index);
  if (!Header(in, kSpotParamTag)) return std::nullopt;
  ResistanceCompObjModelParam p;
  p.m_methodType = in.Enumerated<ResistanceMethodType>(rmt_Unknown, rmt_ByPointes);
  p.m_sectionParameters = Spots(in);
  p.m_placementType = in.Enumerated<ResistancePlacementType>(rpt_Unknown, rpt_ByStep);
  p.m_sectionWay = in.Enumerated<ResistanceSectionWay>(rsw_Unknown, rsw_Seam);
  p.m_transferToSurface = in.Bool();
  p.m_designationType = in.Enumerated<DesignationType>(dt_Error, dt_Simplified);
  p.m_contactPlane = in.Ref();
  p.m_plane = in.Ref();
  p.m_refLeader = in.Ref();
  p.m_weldedParts = Refs(in);
  p.m_name = in.Text();
  p.m_color = in.U32();
  p.m_createObj2D = in.Bool();
  p.m_commonDesignation = Designation(in);
  p.m_fullDesignationIndex = in.I32();
  p.m_singleSeamEditing = in.Bool();
  p.m_activeSpotIndex = in.I32();
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  return p;
}

namespace {

template <typename Record>
bool WriteRecord(const CompTrObject& wrapper, const Record& record) {
  const vtapi::IUserParametersPtr parameters = UserParameters(wrapper);
  return parameters && parameters->SetUserData(WeldingModelStream::Write(record));
}

// The record replaces the given one only when it reads whole.
template <typename Record, typename Read>
bool ReadRecord(const CompTrObject& wrapper, Record& record, Read read) {
  const vtapi::IUserParametersPtr parameters = UserParameters(wrapper);
  if (!parameters) return false;
  ObjectIndex index(wrapper);
  std::optional<Record> stored = read(parameters->GetUserData(), index);
  if (!stored) return false;
  record = std::move(*stored);
  return true;
}

}  // namespace

bool writeModel(const CompTrObject& wrapper, const WeldingModel& model) { return WriteRecord(wrapper, model); }
bool readModel(const CompTrObject& wrapper, WeldingModel& model) {
  return ReadRecord(wrapper, model, WeldingModelStream::ReadModel);
}
bool writeModel(const CompTrObject& wrapper, const CompObjParam& param) { return WriteRecord(wrapper, param); }
bool readModel(const CompTrObject& wrapper, CompObjParam& param) {
  return ReadRecord(wrapper, param, WeldingModelStream::ReadParam);
}

bool writeModel(const CompTrObject& wrapper, const ResistanceSingleObjModel& model) { return WriteRecord(wrapper, model); }
bool readModel(const CompTrObject& wrapper, ResistanceSingleObjModel& model) {
  return ReadRecord(wrapper, model, WeldingModelStream::ReadSpotModel);
}
bool writeModel(const CompTrObject& wrapper, const ResistanceCompObjModelParam& param) { return WriteRecord(wrapper, param); }
bool readModel(const CompTrObject& wrapper, ResistanceCompObjModelParam& param) {
  return ReadRecord(wrapper, param, WeldingModelStream::ReadSpotParam);
}

COLORREF getObjectColor(const CompTrObject& wrapper) {
  WeldingModel model;
  if (readModel(wrapper, model)) return model.getColor();
  CompObjParam param;
  if (readModel(wrapper, param)) return param.getObjectColor();
  return 0;
}

// ---------------------------------------------------------------- registry

void CommonCompObjModel::addObject(uint32_t id, const CompTrObject& wrapper, WeldingModelPtr model) {
  m_models.emplace(id, Entry{wrapper, model ? std::move(model) : std::make_shared<WeldingModel>()});
}

WeldingModelPtr CommonCompObjModel::getModelByID(uint32_t id) const {
  const auto found = m_models.find(id);
  return found == m_models.end() ? nullptr : found->second.model;
}

const CompTrObject* CommonCompObjModel::getObjectByID(uint32_t id) const {
  const auto found = m_models.find(id);
  return found == m_models.end() ? nullptr : &found->second.wrapper;
}

bool CommonCompObjModel::deleteObj(uint32_t id) { return m_models.erase(id) > 0; }

COLORREF CommonCompObjModel::getObjectColor(uint32_t id) const {
  const WeldingModelPtr model = getModelByID(id);
  return model ? model->getColor() : 0;
}

bool CommonCompObjModel::writeModel(uint32_t id, const CompTrObject& wrapper) const {
  const WeldingModelPtr model = getModelByID(id);
  return model && ::writeModel(wrapper, *model);
}

bool CommonCompObjModel::writeModels() const {
  bool written = true;
  for (const auto& [id, entry] : m_models) written = ::writeModel(entry.wrapper, *entry.model) && written;
  return written;
}

// ---------------------------------------------------------------- glued joints

namespace {
constexpr uint32_t kGluingModelTag = 0x4C474D4D;  // "MMGL"
}  // namespace

class GluingModelStream {
 public:
  static std::vector<uint8_t> Write(const GluingModel& m) {
    Writer out;
    out.U32(kGluingModelTag);
    out.U32(kFormatVersion);
    out.I32(m.m_buildType);
    for (const CompTrObjects& side : m.m_objs) Refs(out, side);
    Refs(out, m.m_gluedParts);
    out.Ref(m.m_plane);
    out.Bool(m.m_planeSpecified);
    out.Ref(m.m_refLeader);
    for (const auto& text : m.m_leaderTexts) out.Text(text);
    out.Text(m.m_materialXml);
    out.Text(m.m_materialName);
    out.Text(m.m_materialLocation);
    for (const auto* value : {&m.m_density, &m.m_thickness, &m.m_kFilling}) {
      out.Bool(value->has_value());
      out.F64(value->value_or(0));
    }
    out.Bool(m.m_arround);
    out.Bool(m.m_drawGlue);
    out.Bool(m.m_createObj2D);
    out.U32(static_cast<uint32_t>(m.m_excludedAreas.size()));
    for (const uint32_t area : m.m_excludedAreas) out.U32(area);
    out.Text(m.m_areaVarName);
    out.Text(m.m_massVarName);
    return out.Data();
  }

  static std::optional<GluingModel> Read(const std::vector<uint8_t>& data, ObjectIndex& index) {
    Reader in(data, index);
    if (in.U32() != kGluingModelTag || in.U32() != kFormatVersion || !in.Ok()) return std::nullopt;
    GluingModel m;
    m.m_buildType = in.Enumerated<GluingBuildType>(gbt_Unknown, gbt_ByContours);
    for (CompTrObjects& side : m.m_objs) side = Refs(in);
    m.touchSides();
    m.m_gluedParts = Refs(in);
    m.m_plane = in.Ref();
    m.m_planeSpecified = in.Bool();
    m.m_refLeader = in.Ref();
    for (auto& text : m.m_leaderTexts) text = in.Text();
    m.m_materialXml = in.Text();
    m.m_materialName = in.Text();
    m.m_materialLocation = in.Text();
    for (auto* value : {&m.m_density, &m.m_thickness, &m.m_kFilling}) {
      const bool present = in.Bool();
      const double number = in.F64();
      *value = present ? std::optional<double>(number) : std::nullopt;
    }
    m.m_arround = in.Bool();
    m.m_drawGlue = in.Bool();
    m.m_createObj2D = in.Bool();
    for (uint32_t i = 0, count = in.Count(4); i < count && in.Ok(); ++i) m.m_excludedAreas.insert(in.U32());
    m.m_areaVarName = in.Text();
    m.m_massVarName = in.Text();
    if (!in.Ok() || !in.AtEnd()) return std::nullopt;
    return m;
  }

 private:
  static void Refs(Writer& out, const CompTrObjects& list) {
    out.U32(static_cast<uint32_t>(list.size()));
    for (const CompTrObject& object : list) out.Ref(object);
  }
  static CompTrObjects Refs(Reader& in) {
    CompTrObjects list;
    for (uint32_t i = 0, count = in.Count(8); i < count && in.Ok(); ++i) list.push_back(in.Ref());
    return list;
  }
};

bool writeModel(const CompTrObject& wrapper, const GluingModel& model) {
  const vtapi::IUserParametersPtr parameters = UserParameters(wrapper);
  return parameters && parameters->SetUserData(GluingModelStream::Write(model));
}

bool readModel(const CompTrObject& wrapper, GluingModel& model) {
  return ReadRecord(wrapper, model, GluingModelStream::Read);
}
