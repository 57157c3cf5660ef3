/*
 * Stores which seams a solid-model operation uses and finds the seam behind a body that the
 * operation made. The selection is kept as a small binary record in the operation's user data,
 * with seams named by the decimal text of their object id. The editor ties those names to live
 * objects in m_refs and falls back to searching the operation's part. readModel or writeModel also
 * sets the operation that getFirstSeam works on, so one of them comes first when seams have to be
 * looked up in the part.
 */
#include "molvane/WeldingSolidModel.h"

#include <algorithm>
#include <cstring>

#include "molvane/ModelStorage.h"
#include "vtapi/VtModel3D.h"

namespace {

// Tag and version open the record, and the reader refuses a record in which either differs. A
// change of layout therefore needs a new version number.
constexpr uint32_t kSolidModelTag = 0x53534D4D;  // "MMSS"
constexpr uint32_t kSolidModelVersion = 1;

// Numbers are written in the machine's own byte order, and SolidModelReader copies them back the
// same way. Field order and sizes in the two classes must stay matched.
class SolidModelWriter {
 public:
  void U32(uint32_t value) { Raw(&value, sizeof value); }
  void I32(int32_t value) { Raw(&value, sizeof value); }
  void Bool(bool value) { bytes_.push_back(value ? 1 : 0); }
  // Each character takes four bytes whatever the size of wchar_t, after a four-byte count. The
  // text "12" thus takes 4 + 2 * 4 = 12 bytes.
  void Text(const std::wstring& text) {
    U32(static_cast<uint32_t>(text.size()));
    for (const wchar_t c : text) U32(static_cast<uint32_t>(c));
  }
  const std::vector<uint8_t>& Data() const { return bytes_; }

 private:
  void Raw(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
  }
  std::vector<uint8_t> bytes_;
};

// Errors are sticky: after the first failure each read returns zero, so callers may read several
// fields and check Ok once. The reader keeps a reference to the bytes, which must outlive it.
class SolidModelReader {
 public:
  explicit SolidModelReader(const std::vector<uint8_t>& data) : data_(data) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return position_ == data_.size(); }
  uint32_t U32() { return Read<uint32_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  bool Bool() {
    const uint8_t value = Read<uint8_t>();
    // Only 0 and 1 are written for a flag, so any other byte means the record is not what it
    // should be.
    if (value > 1) ok_ = false;
    return value == 1;
  }
  // A count of elements of at least that many bytes each, checked against what is left.
  uint32_t Count(size_t elementSize) {
    const uint32_t count = U32();
    // The product is taken in 64 bits, because a count of 0x40000000 times 4 would wrap to 0 in 32
    // bits and pass. Checking before the loop keeps a damaged count from causing a huge list.
    if (ok_ && static_cast<uint64_t>(count) * elementSize > data_.size() - position_) ok_ = false;
    return ok_ ? count : 0;
  }
  std::wstring Text() {
    const uint32_t size = Count(sizeof(uint32_t));
    std::wstring text;
    for (uint32_t i = 0; i < size && ok_; ++i) {
      const uint32_t c = U32();
      if (c > 0x10FFFF) ok_ = false;
      text.push_back(static_cast<wchar_t>(c));
    }
    return text;
  }

 private:
  template <typename T>
  T Read() {
    T value{};
    // position_ never passes the end, since it moves only after this check, so the subtraction
    // cannot wrap below zero.
    if (!ok_ || data_.size() - position_ < sizeof value) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, data_.data() + position_, sizeof value);
    position_ += sizeof value;
    return value;
  }
  const std::vector<uint8_t>& data_;
  size_t position_ = 0;
  bool ok_ = true;
};

vtapi::IUserParametersPtr SolidModelParameters(const CompTrObject& wrapper) {
  return vtapi::IUserParametersPtr(wrapper.object());
}

std::wstring SolidModelIdText(const CompTrObject& object) {
  const vtapi::IModelObjectPtr model = object.object();
  return model ? std::to_wstring(model->GetId()) : std::wstring();
}

// A null collection gives an empty list, because the loop tests the pointer before it asks for the
// count.
std::vector<vtapi::IModelObjectPtr> SolidModelItems(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

// The bodies the operation gives, in the order the host made them.
std::vector<vtapi::IModelObjectPtr> SolidModelBodiesOf(const vtapi::IModelObjectPtr& operation) {
  const vtapi::IPart3DPtr part = operation ? operation->GetPart() : nullptr;
  std::vector<vtapi::IModelObjectPtr> bodies;
  if (!part) return bodies;
  for (auto& body : SolidModelItems(part->GetObjects(vtapi::vt3d_body)))
    if (body->GetOwner() && vtapi::IsSameObject(body->GetOwner(), operation)) bodies.push_back(body);
  return bodies;
}

}  // namespace

// The layout is tag, version, select method, result type and seam count, four bytes each, then a
// flag byte and a text for each seam. One seam named "7" gives 20 + 1 + 4 + 4 = 29 bytes.
std::vector<uint8_t> writeSolidModelBytes(const WeldingSolidModel& model) {
  SolidModelWriter out;
  out.U32(kSolidModelTag);
  out.U32(kSolidModelVersion);
  out.I32(static_cast<int32_t>(model.m_selectMethod));
  out.I32(static_cast<int32_t>(model.m_resultType));
  out.U32(static_cast<uint32_t>(model.m_seams.size()));
  for (const auto& mark : model.m_seams) {
    out.Bool(mark.m_checked);
    out.Text(mark.m_seam.m_name);
  }
  return out.Data();
}

// Decodes into a local model and moves it out only at the end, so on any failure the caller's
// model is unchanged. Empty data fails at the tag, since a read past the end gives 0.
bool readSolidModelBytes(const std::vector<uint8_t>& data, WeldingSolidModel& model) {
  SolidModelReader in(data);
  if (in.U32() != kSolidModelTag || in.U32() != kSolidModelVersion || !in.Ok()) return false;
  WeldingSolidModel read;
  const int32_t method = in.I32();
  const int32_t result = in.I32();
  // The ranges are checked before the casts, so no value outside them reaches the enums. A new
  // select method or result type has to widen these limits too.
  if (method < 0 || method > 2 || result < 0 || result > 1) return false;
  read.m_selectMethod = static_cast<SeamSelectMethod>(method);
  read.m_resultType = static_cast<SeamSolidResultType>(result);
  // The smallest seam mark is five bytes: one for the flag and four for the length of an empty
  // name.
  const uint32_t count = in.Count(5);
  for (uint32_t i = 0; i < count && in.Ok(); ++i) {
    WeldingSolidModel::SeamMark mark;
    mark.m_checked = in.Bool();
    mark.m_seam.m_name = in.Text();
    read.m_seams.push_back(std::move(mark));
  }
  // Bytes left over after the last seam also reject the record.
  if (!in.Ok() || !in.AtEnd()) return false;
  model = std::move(read);
  return true;
}

// Clears the old ties and model first, so a failed read leaves a default model. m_read is set
// either way, which changes how addSeamObject marks new seams.
bool WeldingSolidModelEditor::readModel(const CompTrObject& operation) {
  m_operation = operation;
  m_read = true;
  m_refs.clear();
  *m_model = WeldingSolidModel();
  const vtapi::IUserParametersPtr parameters = SolidModelParameters(operation);
  return parameters && readSolidModelBytes(parameters->GetUserData(), *m_model);
}

bool WeldingSolidModelEditor::writeModel(const CompTrObject& operation) const {
  // The operation is remembered although the method is const, so getFirstSeam afterwards looks in
  // the part of the operation just written.
  m_operation = operation;
  const vtapi::IUserParametersPtr parameters = SolidModelParameters(operation);
  return parameters && parameters->SetUserData(writeSolidModelBytes(*m_model));
}

// Returns whether the seam is checked. A seam already listed keeps its mark; a new one is checked
// before any readModel and unchecked after it, so seams met later do not join a stored selection
// by themselves. A seam without an id is refused.
bool WeldingSolidModelEditor::addSeamObject(const CompTrObject& seam) {
  const RefByName ref{SolidModelIdText(seam)};
  if (ref.m_name.empty()) return false;
  const auto tied = std::find_if(m_refs.begin(), m_refs.end(), [&](const auto& entry) { return entry.first == ref; });
  if (tied == m_refs.end()) m_refs.emplace_back(ref, seam);
  auto& seams = m_model->m_seams;
  const auto listed = std::find_if(seams.begin(), seams.end(), [&](const auto& mark) { return mark.m_seam == ref; });
  if (listed != seams.end()) return listed->m_checked;
  seams.push_back({!m_read, ref});
  return !m_read;
}

// Replaces the whole list in the order given, which matters because getSeamObjectByBody matches
// bodies to seams by position. Ties in m_refs are only added, so a seam dropped from the list can
// still be resolved.
void WeldingSolidModelEditor::syncChecked(const std::vector<std::pair<bool, CompTrObject>>& seams) {
  std::vector<WeldingSolidModel::SeamMark> marks;
  for (const auto& [checked, seam] : seams) {
    const RefByName ref{SolidModelIdText(seam)};
    if (ref.m_name.empty()) continue;
    if (std::none_of(m_refs.begin(), m_refs.end(), [&](const auto& entry) { return entry.first == ref; }))
      m_refs.emplace_back(ref, seam);
    marks.push_back({checked, ref});
  }
  m_model->m_seams = std::move(marks);
}

// Ties made in this session win; only then are the designation objects of the part searched for
// one whose id has the same text. An empty object means that neither found it.
CompTrObject WeldingSolidModelEditor::resolve(const RefByName& ref, const CompTrObject& inPart) const {
  for (const auto& [name, seam] : m_refs)
    if (name == ref) return seam;
  const vtapi::IModelObjectPtr holder = inPart.object();
  const vtapi::IPart3DPtr part = holder ? holder->GetPart() : nullptr;
  if (!part) return {};
  for (auto& seam : SolidModelItems(part->GetObjects(vtapi::vt3d_UserDesignationObject3D)))
    if (std::to_wstring(seam->GetId()) == ref.m_name) return CompTrObject(vtapi::IVeltraAPIObjectPtr(seam));
  return {};
}

CompTrObjects WeldingSolidModelEditor::checkedSeams(const CompTrObject& operation) const {
  CompTrObjects seams;
  for (const auto& mark : m_model->m_seams) {
    if (!mark.m_checked) continue;
    const CompTrObject seam = resolve(mark.m_seam, operation);
    if (seam.object()) seams.push_back(seam);
  }
  return seams;
}

std::shared_ptr<WeldingEditor> WeldingSolidModelEditor::editorOf(const CompTrObject& seam) const {
  if (!seam.object()) return nullptr;
  auto model = std::make_shared<WeldingModel>();
  // The leading :: picks the free function, since inside this class the plain name would find the
  // member readModel.
  if (!::readModel(seam, *model)) return nullptr;
  return std::make_shared<WeldingEditor>(model);
}

// Bodies and checked seams are paired by position: with bodies A, B, C and checked seams s1, s2,
// body B gives s2 and body C gives nothing. For a union the first checked seam stands for
// whichever body is asked about.
CompTrObject WeldingSolidModelEditor::getSeamObjectByBody(const CompTrObject& body) const {
  const vtapi::IModelObjectPtr bodyObject = body.object();
  const vtapi::IModelObjectPtr operation = bodyObject ? bodyObject->GetOwner() : nullptr;
  if (!operation) return {};
  const auto bodies = SolidModelBodiesOf(operation);
  const auto at = std::find_if(bodies.begin(), bodies.end(),
                               [&](const auto& item) { return vtapi::IsSameObject(item, bodyObject); });
  if (at == bodies.end()) return {};
  const CompTrObjects seams = checkedSeams(CompTrObject(vtapi::IVeltraAPIObjectPtr(operation)));
  const bool united = m_model->m_resultType == SeamSolidResultType::Union;
  const size_t index = united ? 0 : static_cast<size_t>(at - bodies.begin());
  return index < seams.size() ? seams[index] : CompTrObject();
}

std::shared_ptr<WeldingEditor> WeldingSolidModelEditor::getSeamByBody(const CompTrObject& body) const {
  return editorOf(getSeamObjectByBody(body));
}

std::shared_ptr<WeldingEditor> WeldingSolidModelEditor::getFirstSeam() const {
  const CompTrObjects seams = checkedSeams(m_operation);
  return seams.empty() ? nullptr : editorOf(seams.front());
}
