/*
 * Works out which volumes a part loses to its weld seams, and stores them with the seams in the
 * user data of a model object. The editor holds the current model: UpdateModel rebuilds each
 * listed seam, makes a tool from it, moves the tool into the part's coordinates and keeps its
 * common volume with each body. The free writeModel and readModel turn the model into a byte
 * record and back, and must agree on field order and widths. Seams are recorded by id and looked
 * up again on reading, while tool bodies are stored whole.
 */
#include "molvane/WeldingCutModel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kernel/MbSolidCut.h"
#include "molvane/ModelStorage.h"
#include "vtapi/VtPartOperations.h"

namespace {

constexpr uint32_t kCutModelTag = 0x4D434D4D;  // "MMCM"
constexpr uint16_t kCutFormatVersion = 1;
// The sag the seams are built at for their tools: the body, not its grids, is used.
constexpr double kCutSag = 0.5;
// A share of a tool smaller than this (mm³) is a touch, not a cut.
constexpr double kLeastCutVolume = 1e-6;

// Values are appended as their raw bytes in memory, with no padding between them. The type given
// to put therefore fixes the width in the record, and the reader must use a variable of the same
// width.
class CutRecordWriter {
 public:
  template <class T>
  void put(T value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
  }
  void putBytes(const std::vector<uint8_t>& bytes) {
    put<uint64_t>(bytes.size());
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  }
  const std::vector<uint8_t>& bytes() const { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

// Every read is checked against the record's end: a short or damaged record fails.
class CutRecordReader {
 public:
  // The reader keeps a reference, so the byte vector must outlive it.
  explicit CutRecordReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
  template <class T>
  bool get(T& value) {
    // m_at never passes the end, so this subtraction can't wrap around. Comparing with what is
    // left also avoids adding a huge count to m_at, which could overflow.
    if (m_bytes.size() - m_at < sizeof(T)) return false;
    std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
    m_at += sizeof(T);
    return true;
  }
  bool getBytes(std::vector<uint8_t>& bytes) {
    uint64_t count = 0;
    if (!get(count) || m_bytes.size() - m_at < count) return false;
    bytes.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                 m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + count));
    m_at += count;
    return true;
  }
  bool atEnd() const { return m_at == m_bytes.size(); }

 private:
  const std::vector<uint8_t>& m_bytes;
  size_t m_at = 0;
};

vtapi::IUserParametersPtr CutHolderParameters(const CompTrObject& wrapper) {
  return vtapi::IUserParametersPtr(vtapi::IAPIObjectPtr(wrapper.object()));
}

// The seam (a welding object) of that id in the model the holder lies in.
CompTrObject CutSeamById(const CompTrObject& holder, uint64_t id) {
  const vtapi::IModelObjectPtr object = holder.object();
  vtapi::IModelObjectPtr top = object ? object->GetPart() : nullptr;
  while (top && top->GetOwner()) top = top->GetOwner();
  std::vector<vtapi::IModelObjectPtr> parts{top};
  // The list grows while it is walked, so the search goes level by level from the topmost part
  // through all nested components. It uses an index because push_back may move the elements.
  for (size_t i = 0; i < parts.size(); ++i) {
    const vtapi::IPart3DPtr part = parts[i];
    if (!part) continue;
    const vtapi::IModelObjectCollectionPtr seams = part->GetObjects(vtapi::vt3d_UserDesignationObject3D);
    for (int32_t k = 0; seams && k < seams->GetCount(); ++k)
      if (vtapi::IModelObjectPtr seam = seams->GetItem(k); seam && seam->GetId() == id)
        return CompTrObject(vtapi::IVeltraAPIObjectPtr(seam));
    const vtapi::IModelObjectCollectionPtr components = part->GetObjects(vtapi::vt3d_part);
    for (int32_t k = 0; components && k < components->GetCount(); ++k) parts.push_back(components->GetItem(k));
  }
  return {};
}

}  // namespace

// Empty objects and repeats are ignored, so a seam is cut once however often it is added.
void WeldingCutModel::addSeam(const CompTrObject& seam) {
  if (!seam.object() || std::find(m_seams.begin(), m_seams.end(), seam) != m_seams.end()) return;
  m_seams.push_back(seam);
}

// The seam must have been updated first, since its solid and path are read here. By way, the
// weld's own solid is the tool, and the cut contours serve only when that solid is empty.
MbSolid WeldCutBuilder::seamTool(const WeldingModel& seam, SeamCutType type) {
  if (type != scm_CutContours && type != scm_ByWay) return MbSolid();
  if (type == scm_ByWay && !seam.getSolid().IsEmpty()) return seam.getSolid();
  const MbSweepPath& path = seam.getWeldPath();
  MbSweepSection section;
  section.contours = seam.getCutContours();
  if (path.IsEmpty() || section.contours.empty()) return MbSolid();
  // The cut runs over the whole path as one piece, even where the weld itself is intermittent.
  return SweepSection(path, section, {{0.0, path.Length()}});
}

// One tool can give several shares, one for each body it enters.
std::vector<MbSolid> WeldCutBuilder::toolsInBodies(const MbSolid& tool, const std::vector<MbSolid>& bodies) {
  std::vector<MbSolid> shares;
  if (tool.IsEmpty()) return shares;
  for (const MbSolid& body : bodies) {
    MbSolid share = CommonSolid(body, tool);
    if (!share.IsEmpty() && share.Volume() > kLeastCutVolume) shares.push_back(std::move(share));
  }
  return shares;
}

// The constructor, initModel and readModel each set a model, so m_model is never null and the
// other methods use it unchecked.
WeldingCutModelEditor::WeldingCutModelEditor() : m_model(std::make_shared<WeldingCutModel>()) {}

// Seams and tools are dropped, but the cut type chosen last carries over to the new model.
void WeldingCutModelEditor::initModel() {
  m_model = std::make_shared<WeldingCutModel>();
  m_model->setSeamCutType(m_cutType);
}

void WeldingCutModelEditor::setSeamCutType(SeamCutType type) {
  m_cutType = type;
  m_model->setSeamCutType(type);
}

bool WeldingCutModelEditor::UpdateModel(const CompTrObject& component) {
  // Old tools go first, so an early return leaves none from a previous state of the part.
  m_model->setToolBodies({});
  const vtapi::IPart3DPtr part(vtapi::IAPIObjectPtr(component.object()));
  const vtapi::IPartModelPtr partModel(part);
  if (!part || !partModel) return false;
  const std::vector<MbSolid> bodies = partModel->GetBodySolids();
  // The seams are built in the top part's coordinates, the tools kept in the part's own.
  const MbMatrix3D intoPart = part->GetInplaceMatrix().Inverted();
  std::vector<MbSolid> tools;
  for (const CompTrObject& seam : m_model->getSeams()) {
    WeldingModel weld;
    // A seam that can't be read or built is passed over, and the others still cut.
    if (!::readModel(seam, weld) || !weld.update(kCutSag)) continue;
    const MbSolid tool = WeldCutBuilder::seamTool(weld, m_model->getSeamCutType());
    for (MbSolid& share : WeldCutBuilder::toolsInBodies(tool.Transformed(intoPart), bodies))
      tools.push_back(std::move(share));
  }
  const bool cut = !tools.empty();
  m_model->setToolBodies(std::move(tools));
  return cut;
}

// The leading :: is needed because the member's name hides the free function.
bool WeldingCutModelEditor::writeModel(const CompTrObject& operation) const { return ::writeModel(operation, *m_model); }

// The model is replaced even when reading fails, and is then empty. The editor's cut type changes
// only on success.
bool WeldingCutModelEditor::readModel(const CompTrObject& operation) {
  auto model = std::make_shared<WeldingCutModel>();
  const bool read = ::readModel(operation, *model);
  m_model = model;
  if (read) m_cutType = model->getSeamCutType();
  return read;
}

bool writeModel(const CompTrObject& wrapper, const WeldingCutModel& model) {
  const vtapi::IUserParametersPtr parameters = CutHolderParameters(wrapper);
  if (!parameters) return false;
  // The record holds tag, version, cut type, seam count, seam ids, tool count and then each tool
  // with its length in front. One seam and no tools take 4 + 2 + 4 + 4 + 8 + 4 = 26 bytes.
  CutRecordWriter out;
  out.put(kCutModelTag);
  out.put(kCutFormatVersion);
  out.put<int32_t>(model.getSeamCutType());
  out.put<uint32_t>(static_cast<uint32_t>(model.getSeams().size()));
  for (const CompTrObject& seam : model.getSeams()) {
    const vtapi::IModelObjectPtr object = seam.object();
    out.put<uint64_t>(object ? object->GetId() : 0);
  }
  out.put<uint32_t>(static_cast<uint32_t>(model.getToolBodies().size()));
  for (const MbSolid& tool : model.getToolBodies()) out.putBytes(tool.ToBytes());
  return parameters->SetUserData(out.bytes());
}

bool readModel(const CompTrObject& wrapper, WeldingCutModel& model) {
  model = WeldingCutModel();
  const vtapi::IUserParametersPtr parameters = CutHolderParameters(wrapper);
  if (!parameters) return false;
  const std::vector<uint8_t> bytes = parameters->GetUserData();
  CutRecordReader in(bytes);
  uint32_t tag = 0, seamCount = 0, toolCount = 0;
  uint16_t version = 0;
  int32_t type = 0;
  if (!in.get(tag) || tag != kCutModelTag || !in.get(version) || version != kCutFormatVersion || !in.get(type) ||
      (type != scm_CutContours && type != scm_ByWay) || !in.get(seamCount))
    return false;
  // Everything is gathered in a local model and moved out at the end, so a failure midway leaves
  // the caller with an empty model, not half a one.
  WeldingCutModel read;
  read.setSeamCutType(static_cast<SeamCutType>(type));
  for (uint32_t i = 0; i < seamCount; ++i) {
    uint64_t id = 0;
    if (!in.get(id)) return false;
    // An id that is no longer found gives an empty object, which addSeam drops, so the model may
    // hold fewer seams than the record.
    read.addSeam(CutSeamById(wrapper, id));
  }
  if (!in.get(toolCount)) return false;
  std::vector<MbSolid> tools;
  for (uint32_t i = 0; i < toolCount; ++i) {
    std::vector<uint8_t> shape;
    std::string error;
    if (!in.getBytes(shape)) return false;
    std::optional<MbSolid> tool = MbSolid::FromBytes(shape, error);
    if (!tool) return false;
    tools.push_back(std::move(*tool));
  }
  // Bytes left over mean that the record doesn't match this layout, so it is refused.
  if (!in.atEnd()) return false;
  read.setToolBodies(std::move(tools));
  model = std::move(read);
  return true;
}
