/*
 * Keeps the objects picked for a weld in the lists of the current mode and turns them into
 * building parameters of seams. In trajectories mode each edge goes at once into a chain of
 * m_paths, which is split or merged as edges come and go. Surface inputs are converted and handed
 * to m_pathsBuilder by updatePaths, so a change to them takes effect only after that call. Sets of
 * curves are built when getResults asks for them. For sets of surfaces, a picked face and its
 * input stand at the same index of two lists, which have to change together.
 */
#include "WeldData/WeldingPathsMaker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/WeldingModel.h"

namespace weld_paths {

using Objects = WeldingPathsMaker::Objects;
using Inputs = WeldingPathsMaker::Inputs;

// The key is the address of the object's identity and serves for comparison only; it holds no
// reference. The object itself is kept by m_objs for as long as its key is in m_objKeys.
const void* IdentityKey(const vtapi::IModelObjectPtr& object) { return vtapi::IdentityOf(object).get(); }

// Equal pointers are accepted without asking the host, which also makes two nulls the same. A null
// and an object are different.
bool SameObject(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  return a.get() == b.get() || (a && b && vtapi::IsSameObject(a, b));
}

// Sets the reference unless it already names the same host object.
void Assign(vtapi::IModelObjectPtr& target, const vtapi::IModelObjectPtr& source) {
  // A null source clears a target that is set, because the two do not compare as the same.
  if (!SameObject(target, source)) target = source;
}

// Gives the size of the list when the object is not there, so callers test the result against
// size() before using it.
size_t IndexOf(const Objects& objects, const vtapi::IModelObjectPtr& object) {
  return static_cast<size_t>(std::find_if(objects.begin(), objects.end(),
                                          [&](const auto& entry) { return SameObject(entry, object); }) -
                             objects.begin());
}

// Only the face is compared; edge and extension play no part. A face that is not listed gives the
// size of the list.
size_t IndexOfFace(const Inputs& inputs, const vtapi::IModelObjectPtr& face) {
  return static_cast<size_t>(std::find_if(inputs.begin(), inputs.end(),
                                          [&](const auto& input) { return SameObject(input.m_surfaceObj, face); }) -
                             inputs.begin());
}

bool Contains(const Objects& objects, const vtapi::IModelObjectPtr& object) {
  return IndexOf(objects, object) < objects.size();
}

CompTrObject Wrap(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  // For a null object the lookup is left out and the wrapper stays as constructed, so lists keep
  // their length and order when converted.
  if (object) VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

CompTrObjects Wrap(const Objects& objects) {
  CompTrObjects wrappers;
  wrappers.reserve(objects.size());
  for (const auto& object : objects) wrappers.push_back(Wrap(object));
  return wrappers;
}

// An empty wrapper gives null, so a surface input without an edge comes back from the builder
// still without one.
vtapi::IModelObjectPtr Unwrap(const CompTrObject& wrapper) {
  return wrapper.object() ? vtapi::IModelObjectPtr(VeltraAppl::GetAPIObjectByWrap(wrapper)) : nullptr;
}

// The builders' form of an input.
WeldContourBySurfacesInputData Converted(const WeldContourBySurfacesAPIInputData& input) {
  return {Wrap(input.m_surfaceObj), Wrap(input.m_edgeObj), input.m_extension, input.m_mode};
}

std::vector<WeldContourBySurfacesInputData> Converted(const Inputs& inputs) {
  std::vector<WeldContourBySurfacesInputData> converted;
  converted.reserve(inputs.size());
  for (const auto& input : inputs) converted.push_back(Converted(input));
  return converted;
}

// Swaps the entry with its neighbour; the index of the moved entry, or none when it cannot move.
template <class List>
uint64_t Swap(List& list, uint64_t index, bool up) {
  // Moving up goes towards the front: index 2 becomes 1, and index 0 cannot move.
  if (up && index > 0 && index < list.size()) {
    std::swap(list[index], list[index - 1]);
    return index - 1;
  }
  // The size is tested before 1 is subtracted, because the unsigned result would wrap round to a
  // huge number for an empty list.
  if (!up && list.size() > 1 && index < list.size() - 1) {
    std::swap(list[index], list[index + 1]);
    return index + 1;
  }
  return NoIndex;
}

// An input of a seam's side in the list, unless its face is there already.
void AppendSide(const std::vector<ExtensionSurfaceParam>& side, Inputs& inputs) {
  for (const auto& param : side) {
    bool specified = false;
    const vtapi::IModelObjectPtr face = Unwrap(param.getSurface(specified));
    // The first input with a face wins, so a face shared by several seams keeps the edge and
    // extension of the seam read first.
    if (IndexOfFace(inputs, face) < inputs.size()) continue;
    inputs.emplace_back(face, Unwrap(param.getEdge()), param.getExtension(), param.getExtensionType());
  }
}

}  // namespace weld_paths


// The references go through Assign, so copying an input over one with the same face and edge
// leaves its pointers alone.
WeldContourBySurfacesAPIInputData& WeldContourBySurfacesAPIInputData::operator=(
    const WeldContourBySurfacesAPIInputData& other) {
  weld_paths::Assign(m_surfaceObj, other.m_surfaceObj);
  weld_paths::Assign(m_edgeObj, other.m_edgeObj);
  m_extension = other.m_extension;
  m_mode = other.m_mode;
  return *this;
}

bool WeldContourBySurfacesAPIInputData::operator==(const WeldContourBySurfacesAPIInputData& other) const {
  // Two inputs count as equal when they name the same face, even if their edges, extensions or
  // modes differ.
  return weld_paths::SameObject(m_surfaceObj, other.m_surfaceObj);
}

WeldingPathsMaker::WeldingPathsMaker(vtapi::IVeltraDocument3DPtr doc3D) : m_doc3D(std::move(doc3D)) {}

WeldingPathsMaker::~WeldingPathsMaker() = default;

// Empties the lists and builders but keeps the mode, the automatic extension flag and the active
// indices. initBySeamEditors relies on the mode staying; an index left from before reads as none
// while its list is empty.
void WeldingPathsMaker::clear() {
  m_objs.clear();
  m_objKeys.clear();
  m_paths.clear();
  m_bySurfacesObjs.clear();
  m_curves1.clear();
  m_curves2.clear();
  m_surfaces1.clear();
  m_surfaces2.clear();
  m_SetSurfaces1.clear();
  m_SetSurfaces2.clear();
  m_pathsBuilder.reset();
  m_builderByCurves.reset();
}

// ---- lists of the modes

bool WeldingPathsMaker::isSetsMode() const {
  return m_pathMode == WeldingModeType::sets_of_curves || m_pathMode == WeldingModeType::sets_of_surfaces;
}

// Zero means the first set and other values the second. Outside the curves mode the surface lists
// are returned, so callers check the mode where that matters.
WeldingPathsMaker::Objects& WeldingPathsMaker::setObjects(uint64_t set) {
  if (m_pathMode == WeldingModeType::sets_of_curves) return set ? m_curves2 : m_curves1;
  return set ? m_surfaces2 : m_surfaces1;
}

const WeldingPathsMaker::Objects& WeldingPathsMaker::setObjects(uint64_t set) const {
  return const_cast<WeldingPathsMaker*>(this)->setObjects(set);
}

// Outside the sets of surfaces mode the single list is returned and the set number has no effect.
WeldingPathsMaker::Inputs& WeldingPathsMaker::setInputs(uint64_t set) {
  if (m_pathMode == WeldingModeType::sets_of_surfaces) return set ? m_SetSurfaces2 : m_SetSurfaces1;
  return m_bySurfacesObjs;
}

const WeldingPathsMaker::Inputs& WeldingPathsMaker::setInputs(uint64_t set) const {
  return const_cast<WeldingPathsMaker*>(this)->setInputs(set);
}

// Null means there is no index to set: the set number is above 1, or the mode has no sets.
uint64_t* WeldingPathsMaker::activeSetIndex(uint64_t set) {
  if (set > 1) return nullptr;
  if (m_pathMode == WeldingModeType::sets_of_curves) return set ? &m_activeCurve2 : &m_activeCurve1;
  if (m_pathMode == WeldingModeType::sets_of_surfaces) return set ? &m_activeSurface2 : &m_activeSurface1;
  return nullptr;
}

// Null when the mode has no inputs, nothing is active or the index lies beyond the list. The
// pointer leads into the list itself, so it must not be kept across adding or removing inputs.
WeldContourBySurfacesAPIInputData* WeldingPathsMaker::activeInput(uint64_t set) {
  uint64_t index = NoIndex;
  if (m_pathMode == WeldingModeType::surfaces) index = m_activeSurface;
  else if (m_pathMode == WeldingModeType::sets_of_surfaces) index = set ? m_activeSurface2 : m_activeSurface1;
  Inputs& inputs = setInputs(set);
  return index < inputs.size() ? &inputs[index] : nullptr;
}

const WeldContourBySurfacesAPIInputData* WeldingPathsMaker::activeInput(uint64_t set) const {
  return const_cast<WeldingPathsMaker*>(this)->activeInput(set);
}

// Collects pointers, not copies, so that changes reach the lists. They hold only while no input is
// added or removed.
std::vector<WeldContourBySurfacesAPIInputData*> WeldingPathsMaker::currentInputs() {
  std::vector<WeldContourBySurfacesAPIInputData*> inputs;
  const auto take = [&](Inputs& list) {
    for (auto& input : list) inputs.push_back(&input);
  };
  if (m_pathMode == WeldingModeType::surfaces) take(m_bySurfacesObjs);
  if (m_pathMode == WeldingModeType::sets_of_surfaces) {
    take(m_SetSurfaces1);
    take(m_SetSurfaces2);
  }
  return inputs;
}

// ---- one list: trajectories and surfaces

bool WeldingPathsMaker::addRemoveObj(const vtapi::IModelObjectPtr& object, ActionType action, bool update) {
  if (!object) return false;
  size_t index = 0;
  bool found = false;
  if (m_pathMode == WeldingModeType::trajectories) {
    // The key set answers first, so the linear search for the index runs only for an edge that is
    // really listed.
    found = holdsObj(object);
    if (found) index = weld_paths::IndexOf(m_objs, object);
  } else if (m_pathMode == WeldingModeType::surfaces) {
    index = weld_paths::IndexOfFace(m_bySurfacesObjs, object);
    found = index < m_bySurfacesObjs.size();
  } else {
    if (update) updatePaths();
    return false;
  }
  // With neither restriction the call toggles. onlyAdd leaves a listed object in place, and
  // onlyRemove does not add a missing one.
  if (found && action != ActionType::onlyAdd) removeObj(index);
  if (!found && action != ActionType::onlyRemove) addObj(object);
  if (update) updatePaths();
  return !found;
}

void WeldingPathsMaker::addRemoveObjs(ActionType action, const Objects& objects) {
  for (const auto& object : objects) addRemoveObj(object, action, false);
  updatePaths();
}

void WeldingPathsMaker::addObj(const vtapi::IModelObjectPtr& object) {
  if (m_pathMode == WeldingModeType::trajectories) {
    pushObj(object);
    // The list and the chains hold the same edge separately, so both have to be updated here.
    addEdgeToChains(object);
  } else if (m_pathMode == WeldingModeType::surfaces) {
    m_bySurfacesObjs.emplace_back(object);
    // A new face can change where the contours run, so the automatic extensions of the other faces
    // are worked out again too. Passing false leaves the last rebuild to the caller.
    autoExtendAllSurfaces(false);
  }
}

void WeldingPathsMaker::removeObj(uint64_t index) {
  if (m_pathMode == WeldingModeType::trajectories && index < m_objs.size()) {
    // The chain and the key are dealt with first, because both lines still read the entry that is
    // erased after them.
    removeEdgeFromChains(m_objs[index]);
    m_objKeys.erase(weld_paths::IdentityKey(m_objs[index]));
    m_objs.erase(m_objs.begin() + static_cast<std::ptrdiff_t>(index));
  } else if (m_pathMode == WeldingModeType::surfaces && index < m_bySurfacesObjs.size()) {
    m_bySurfacesObjs.erase(m_bySurfacesObjs.begin() + static_cast<std::ptrdiff_t>(index));
    // Entries behind the erased one move down by one, so the old index could name a different
    // face.
    m_activeSurface = NoIndex;
  }
  updatePaths();
}

void WeldingPathsMaker::moveObj(uint64_t index, bool up) {
  if (m_pathMode == WeldingModeType::surfaces) {
    const uint64_t moved = weld_paths::Swap(m_bySurfacesObjs, index, up);
    // The active mark follows the moved entry. At the end of the list nothing moves and the mark
    // stays.
    if (moved != NoIndex) m_activeSurface = moved;
  }
  updatePaths();
}

void WeldingPathsMaker::addChain(const Objects& edges) {
  auto chain = std::make_unique<hlp22::EdgesCollector>(m_doc3D);
  // The chain is tested before anything is stored, so a refused one leaves m_objs and m_paths
  // unchanged. An accepted one stays a chain of its own and is not merged with its neighbours
  // here.
  if (!chain->setChain(edges)) return;
  for (const auto& edge : edges) pushObj(edge);
  m_paths.push_back(std::move(chain));
}

bool WeldingPathsMaker::getAllBodyEdgesByLastEdge(Objects& edges) const {
  if (m_objs.empty()) return false;
  const vtapi::IModelObjectPtr& last = m_objs.back();
  const vtapi::IModelObjectPtr owner = last->GetOwner();
  for (const auto& edge : VeltraAppl::GetEntityCollection(owner, vtapi::vt3d_edge, false))
    if (!weld_paths::SameObject(edge, last)) edges.push_back(edge);
  return false;
}

// The list gives the order and the key set a fast lookup. They must be changed together, since
// holdsObj asks only the keys.
void WeldingPathsMaker::pushObj(const vtapi::IModelObjectPtr& edge) {
  m_objs.push_back(edge);
  m_objKeys.insert(weld_paths::IdentityKey(edge));
}

bool WeldingPathsMaker::holdsObj(const vtapi::IModelObjectPtr& edge) const {
  return m_objKeys.count(weld_paths::IdentityKey(edge)) > 0;
}

// ---- edge chains

void WeldingPathsMaker::addEdgeToChains(const vtapi::IModelObjectPtr& edge) {
  // The edge goes to the first chain it joins. If that chain refuses it, the search stops and the
  // edge starts a new chain.
  for (const auto& chain : m_paths) {
    if (!chain->IsJoinPath(edge)) continue;
    if (chain->AddRemoveToPath(edge)) {
      // The added edge may close the gap to another chain: with chains a-b and d-e, adding c
      // between them can leave a single chain. The return must follow, because merging may erase
      // from the vector this loop walks through.
      mergeChain(chain.get());
      return;
    }
    break;
  }
  m_paths.push_back(std::make_unique<hlp22::EdgesCollector>(m_doc3D));
  m_paths.back()->AddRemoveToPath(edge);
  // Even a new chain is offered for merging, as it may still fit one that is already there.
  mergeChain(m_paths.back().get());
}

void WeldingPathsMaker::removeEdgeFromChains(const vtapi::IModelObjectPtr& edge) {
  for (const auto& chain : m_paths) {
    auto rest = std::make_unique<hlp22::EdgesCollector>(m_doc3D);
    if (!chain->split(edge, *rest)) continue;
    // Plain pointers are taken before push_back, which may move the vector's entries and leave the
    // loop's reference invalid. The collectors are allocated separately and stay where they are.
    hlp22::EdgesCollector* split = chain.get();
    if (!rest->empty()) {
      hlp22::EdgesCollector* restChain = rest.get();
      m_paths.push_back(std::move(rest));
      // Each part may fit another chain on its own. The first call can erase split but not
      // restChain, because mergeChain erases only the chain it is given.
      mergeChain(split);
      mergeChain(restChain);
    } else if (split->empty()) {
      // The removed edge was the only one of its chain, so the empty collector is dropped.
      eraseChain(split);
    }
    return;
  }
}

// The first other chain that fits absorbs the chain; at most one merge.
void WeldingPathsMaker::mergeChain(const hlp22::EdgesCollector* chain) {
  if (m_paths.size() < 2) return;
  for (const auto& other : m_paths) {
    if (other.get() == chain || !chain->fitChains(*other)) continue;
    *other += *chain;
    // This destroys the collector behind the pointer, so neither this function nor its caller may
    // use chain afterwards.
    eraseChain(chain);
    return;
  }
}

void WeldingPathsMaker::eraseChain(const hlp22::EdgesCollector* chain) {
  std::erase_if(m_paths, [&](const auto& entry) { return entry.get() == chain; });
}

// ---- sets

bool WeldingPathsMaker::addRemoveObj(uint64_t set, const vtapi::IModelObjectPtr& object) {
  if (set > 1 || !object) return false;
  // The reference leads to the picked objects; the extension data of surface sets lies in the list
  // from setInputs under the same index.
  Objects& objects = setObjects(set);
  const size_t index = weld_paths::IndexOf(objects, object);
  const bool surfaceSets = m_pathMode == WeldingModeType::sets_of_surfaces;
  if (index < objects.size()) {
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    Inputs& inputs = setInputs(set);
    // The input is erased at the same index as the face, otherwise later inputs would belong to
    // the wrong faces.
    if (surfaceSets && index < inputs.size()) inputs.erase(inputs.begin() + static_cast<std::ptrdiff_t>(index));
    updatePaths();
    return false;
  }
  objects.push_back(object);
  if (surfaceSets) {
    setInputs(set).emplace_back(object);
    // The faces of both sets are worked out again, not just those of the set that grew, since a
    // contour depends on both sides.
    autoExtendAllSurfaces(false);
  }
  updatePaths();
  return true;
}

void WeldingPathsMaker::addRemoveObjs(uint64_t set, const Objects& objects) {
  for (const auto& object : objects) addRemoveObj(set, object);
  updatePaths();
}

void WeldingPathsMaker::removeObj(uint64_t set, uint64_t index) {
  if (isSetsMode()) {
    Objects& objects = setObjects(set);
    if (index < objects.size()) objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    Inputs& inputs = setInputs(set);
    // Curves have no inputs, so only the surface sets need this second erase to keep the indices
    // matching.
    if (m_pathMode == WeldingModeType::sets_of_surfaces && index < inputs.size())
      inputs.erase(inputs.begin() + static_cast<std::ptrdiff_t>(index));
  }
  updatePaths();
}

void WeldingPathsMaker::moveObj(uint64_t set, uint64_t index, bool up) {
  if (!isSetsMode()) return;
  // The picked objects decide whether a move is possible, and the inputs then repeat the same
  // exchange.
  const uint64_t moved = weld_paths::Swap(setObjects(set), index, up);
  Inputs& inputs = setInputs(set);
  // The larger of the two indices is tested, which covers both: for a move from 2 to 3 the inputs
  // need at least four entries.
  if (m_pathMode == WeldingModeType::sets_of_surfaces && moved != NoIndex && std::max(index, moved) < inputs.size())
    std::swap(inputs[index], inputs[moved]);
  if (uint64_t* active = activeSetIndex(set); active && moved != NoIndex) *active = moved;
  updatePaths();
}

void WeldingPathsMaker::setActiveObj(uint64_t set, uint64_t index) {
  // The index is stored without a range test; getActiveObj and activeInput test it when it is
  // read.
  if (uint64_t* active = activeSetIndex(set)) *active = index;
}

uint64_t WeldingPathsMaker::getActiveObj(uint64_t set) const {
  const uint64_t* active = const_cast<WeldingPathsMaker*>(this)->activeSetIndex(set);
  // An index beyond the list, for example after its last entry was removed, reads as none.
  return active && *active < setObjects(set).size() ? *active : NoIndex;
}

// The second set is reported only when it has a valid active entry. In the other cases,
// single-list modes included, the answer is 0.
uint64_t WeldingPathsMaker::getIndActiveSet() const { return isSetsMode() && getActiveObj(1) != NoIndex ? 1 : 0; }

// ---- surface inputs

uint64_t WeldingPathsMaker::getActiveSurface(uint64_t set) const {
  // Unlike getActiveObj, this also serves the single surface list and measures the index against
  // the inputs instead of the picked objects.
  uint64_t index = NoIndex;
  if (m_pathMode == WeldingModeType::surfaces) index = m_activeSurface;
  else if (m_pathMode == WeldingModeType::sets_of_surfaces) index = set ? m_activeSurface2 : m_activeSurface1;
  return index < setInputs(set).size() ? index : NoIndex;
}

void WeldingPathsMaker::setEdge(uint64_t set, const vtapi::IModelObjectPtr& edge) {
  auto* input = activeInput(set);
  if (!input) return;
  // A null edge clears the one that was set.
  weld_paths::Assign(input->m_edgeObj, edge);
  updatePaths();
}

vtapi::IModelObjectPtr WeldingPathsMaker::getEdge(uint64_t set) const {
  const auto* input = activeInput(set);
  return input ? input->m_edgeObj : nullptr;
}

bool WeldingPathsMaker::isFitEdge(uint64_t set, const vtapi::IModelObjectPtr& edge) const {
  const auto* input = activeInput(set);
  if (!edge || !input) return false;
  Objects edges;
  // An edge fits only if it is among those of the active face, so an edge of a neighbouring face
  // is refused.
  VeltraAppl::GetEdges(input->m_surfaceObj, edges, false);
  return weld_paths::Contains(edges, edge);
}

void WeldingPathsMaker::setExtension(uint64_t set, double extension) {
  auto* input = activeInput(set);
  if (!input) return;
  input->m_extension = extension;
  updatePaths();
}

double WeldingPathsMaker::getExtension(uint64_t set) const {
  const auto* input = activeInput(set);
  return input ? input->m_extension : 0.0;
}

// Works as a switch: Manual goes back to Auto or Default, depending on the automatic extension
// flag, and any other mode becomes Manual. The edge and extension stay as they are, and nothing is
// rebuilt.
void WeldingPathsMaker::setManualModeExtension(uint64_t set) {
  auto* input = activeInput(set);
  if (!input) return;
  if (input->m_mode == ExtensionType::Manual) setAutoMode(*input);
  else input->m_mode = ExtensionType::Manual;
}

ExtensionType WeldingPathsMaker::getManualModeExtension(uint64_t set) const {
  const auto* input = activeInput(set);
  return input ? input->m_mode : ExtensionType::Default;
}

std::shared_ptr<const MbFace> WeldingPathsMaker::getActiveExtensionFace(uint64_t set) const {
  const auto* input = activeInput(set);
  // Without an edge and with an extension of practically zero the face would look the same, so
  // there is nothing to show. Either one alone is enough to ask the builder for a face.
  if (!input || (std::fabs(input->m_extension) < Math::LengthEps && !input->m_edgeObj)) return nullptr;
  return m_pathsBuilder.getFace(weld_paths::Converted(*input));
}

void WeldingPathsMaker::setAutoMode(WeldContourBySurfacesAPIInputData& input) const {
  input.m_mode = m_isAutoExtendSurfaces ? ExtensionType::Auto : ExtensionType::Default;
}

// Half the weld diameter with a tenth added: a diameter of 10 gives 10 * 0.5 * 1.1 = 5.5. The
// diameter is read from the curves builder in the surface modes as well.
double WeldingPathsMaker::autoExtensionSize() const { return m_builderByCurves.getWeldDiameter() * 0.5 * 1.1; }

void WeldingPathsMaker::autoExtendSurface(WeldContourBySurfacesAPIInputData& input,
                                          const std::vector<WeldContourBySurfacesResult>& results, double size) const {
  // A manual extension belongs to the user and is never overwritten here.
  if (input.m_mode == ExtensionType::Manual) return;
  // The builder changes a converted copy. Extension, edge and mode are then carried back, while
  // the face stays the input's own.
  WeldContourBySurfacesInputData converted = weld_paths::Converted(input);
  m_pathsBuilder.autoExtendSurface(converted, results, size);
  input.m_extension = converted.m_extension;
  weld_paths::Assign(input.m_edgeObj, weld_paths::Unwrap(converted.m_edgeObj));
  input.m_mode = converted.m_mode;
}

// Finds the extensions in two passes: a trial build with enlarged faces shows where contours can
// run, and each automatic face then gets the extension that the builder derives from those
// results. Manual inputs take part in the trial with their own values.
void WeldingPathsMaker::autoExtendAllSurfaces(bool update) {
  const auto inputs = currentInputs();
  for (auto* input : inputs)
    if (input->m_mode != ExtensionType::Manual) setAutoMode(*input);
  // With automatic extension off, only the modes are brought up to date; neither a trial nor a
  // rebuild is made.
  if (!m_isAutoExtendSurfaces) return;
  const double size = autoExtensionSize();
  // The contours are built with every automatic face grown by the size, in every direction.
  std::vector<WeldContourBySurfacesAPIInputData> copies;
  copies.reserve(inputs.size());
  for (auto* input : inputs) {
    // The copy is taken before the input is enlarged, so it holds the state to go back to after
    // the trial.
    copies.push_back(*input);
    if (input->m_mode != ExtensionType::Auto) continue;
    // Without an edge the extension applies to the whole face and not to one side of it.
    input->m_edgeObj = nullptr;
    input->m_extension = size;
  }
  updatePaths();
  // Ends the trial state. With a size of 5.5, an automatic face that had 3 goes to 5.5 for the
  // trial and then to 0, while a manual face with 2 has 2 throughout.
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (copies[i].m_mode == ExtensionType::Auto) {
      copies[i].m_edgeObj = nullptr;
      copies[i].m_extension = 0.0;
    }
    *inputs[i] = copies[i];
  }
  // Taken as a copy, so the same trial results serve each face whatever happens to the builder's
  // own list.
  const std::vector<WeldContourBySurfacesResult> results = m_pathsBuilder.m_results;
  for (auto* input : inputs) autoExtendSurface(*input, results, size);
  // Until this rebuild the builder still holds the contours of the enlarged faces, so a caller
  // that passes false has to call updatePaths itself.
  if (update) updatePaths();
}

// The same trial for a single face: only this one is enlarged, and the others keep their present
// extensions.
void WeldingPathsMaker::autoExtendOneSurfaces(WeldContourBySurfacesAPIInputData& input) {
  if (!m_isAutoExtendSurfaces) return;
  const double size = autoExtensionSize();
  const vtapi::IModelObjectPtr edge = input.m_edgeObj;
  const double extension = input.m_extension;
  if (input.m_mode != ExtensionType::Manual) {
    input.m_edgeObj = nullptr;
    input.m_extension = size;
  }
  updatePaths();
  // The edge and extension from before the trial are put back, so the builder starts from them and
  // not from the enlarged face.
  weld_paths::Assign(input.m_edgeObj, edge);
  input.m_extension = extension;
  const std::vector<WeldContourBySurfacesResult> results = m_pathsBuilder.m_results;
  autoExtendSurface(input, results, size);
}

void WeldingPathsMaker::initSimilarSurfaces(uint64_t set, bool isSimilarObjects) {
  if (!isSimilarObjects) return;
  Inputs& inputs = setInputs(set);
  if (inputs.empty()) return;
  const auto* active = activeInput(set);
  // A copy is needed because the loops below write to the same list. Without an active input the
  // last one serves as the pattern.
  const WeldContourBySurfacesAPIInputData reference = active ? *active : inputs.back();
  Objects components;
  for (const auto& input : inputs) {
    // The search for similar objects is limited to the components the listed faces belong to, each
    // taken once.
    const auto component = VeltraAppl::GetComponentByObj(input.m_surfaceObj);
    if (component && !weld_paths::Contains(components, component)) components.push_back(component);
  }
  const auto takeReference = [&](WeldContourBySurfacesAPIInputData& input) {
    input.m_extension = reference.m_extension;
    input.m_mode = reference.m_mode;
  };
  Objects similar;
  if (!reference.m_edgeObj) {
    // Without an edge the faces themselves are compared, and each similar one takes the extension
    // and mode and loses its own edge.
    VeltraAppl::getSimilarObjects(reference.m_surfaceObj, components, similar);
    for (auto& input : inputs) {
      if (weld_paths::SameObject(input.m_surfaceObj, reference.m_surfaceObj) || !weld_paths::Contains(similar, input.m_surfaceObj)) continue;
      input.m_edgeObj = nullptr;
      takeReference(input);
    }
  } else {
    // With an edge the search is for similar edges, and a face takes part when one of them is its
    // own. Faces with no such edge keep their values.
    VeltraAppl::getSimilarObjects(reference.m_edgeObj, components, similar);
    for (auto& input : inputs) {
      if (weld_paths::SameObject(input.m_surfaceObj, reference.m_surfaceObj)) continue;
      Objects edges;
      VeltraAppl::GetEdges(input.m_surfaceObj, edges, true);
      // The last matching similar edge wins.
      for (const auto& edge : similar) {
        if (!weld_paths::Contains(edges, edge)) continue;
        weld_paths::Assign(input.m_edgeObj, edge);
        takeReference(input);
      }
    }
  }
  updatePaths();
}

// ---- rebuilding and results

void WeldingPathsMaker::updatePaths() {
  // Trajectories and sets of curves need nothing here: chains are kept up to date with each edge,
  // and curves are built in getResults.
  if (m_pathMode == WeldingModeType::surfaces) {
    m_paths.clear();
    m_pathsBuilder.makeWeldContoursBySurfaces(weld_paths::Converted(m_bySurfacesObjs), false);
  } else if (m_pathMode == WeldingModeType::sets_of_surfaces) {
    m_paths.clear();
    m_pathsBuilder.makeWeldContoursBySetsOfSurfaces(weld_paths::Converted(m_SetSurfaces1), weld_paths::Converted(m_SetSurfaces2));
  }
}

void WeldingPathsMaker::initBySeamEditors(const std::vector<std::shared_ptr<WeldingVisualEditor>>& editors) {
  // The lists must be empty first, because AppendSide skips faces that are already there and would
  // keep old values for them.
  clear();
  // Filled with the parameter records of the seams, which decide at the end which of the rebuilt
  // contours are included.
  std::set<BuildingParamPtr> records;
  for (const auto& editor : editors) {
    if (!editor) continue;
    std::vector<ExtensionSurfaceParam> side;
    editor->getExtensionParams1(side);
    records.insert(editor->getBuildingParams());
    if (m_pathMode == WeldingModeType::surfaces) weld_paths::AppendSide(side, m_bySurfacesObjs);
    if (m_pathMode == WeldingModeType::sets_of_surfaces) weld_paths::AppendSide(side, m_SetSurfaces1);
    editor->getExtensionParams2(side);
    records.insert(editor->getBuildingParams());
    weld_paths::AppendSide(side, m_SetSurfaces2);
    // A surfaces joint picks both sides' faces in its one list.
    if (m_pathMode == WeldingModeType::surfaces) weld_paths::AppendSide(side, m_bySurfacesObjs);
  }
  // The picked faces are listed again from the inputs in the same order, so that both lists match
  // by index.
  for (const auto& input : m_SetSurfaces1) m_surfaces1.push_back(input.m_surfaceObj);
  for (const auto& input : m_SetSurfaces2) m_surfaces2.push_back(input.m_surfaceObj);
  updatePaths();
  // The faces can give more contours than the joint has seams. If four are found and two equal a
  // stored record, those two are included and the others are switched off.
  for (size_t i = 0; i < m_pathsBuilder.m_results.size(); ++i) {
    const BuildingParamPtr& found = m_pathsBuilder.m_results[i].m_surfaceParam;
    // The records are compared by content, since the builder has just made new parameter objects.
    // A null on either side counts as no match.
    const bool included = found && std::any_of(records.begin(), records.end(), [&](const BuildingParamPtr& record) {
                            return record && *record == *found;
                          });
    m_pathsBuilder.setIncludeResult(i, included);
  }
}

void WeldingPathsMaker::getResults(std::vector<BuildingParamPtr>& results) {
  // Cleared first, so a mode without a case below returns an empty list.
  results.clear();
  switch (m_pathMode) {
    case WeldingModeType::trajectories:
      for (const auto& chain : m_paths) {
        // Each chain becomes one record, so three separate chains give three seams.
        BuildingParamPtr param = WeldingModel::createParam(wbt_WeldingPath);
        if (!param) continue;
        param->setPath(weld_paths::Wrap(chain->edges()));
        results.push_back(std::move(param));
      }
      break;
    case WeldingModeType::sets_of_curves:
      // Sets of curves are built on this call, since updatePaths does nothing for them; the result
      // therefore follows the current lists.
      m_builderByCurves.makeWeldContoursByCurves(weld_paths::Wrap(m_curves1), weld_paths::Wrap(m_curves2));
      results = m_builderByCurves.m_params;
      break;
    case WeldingModeType::surfaces:
    case WeldingModeType::sets_of_surfaces:
      // Contours that were switched off with setIncludeResult remain in the builder but are left
      // out here.
      for (const auto& result : m_pathsBuilder.m_results)
        if (result.m_include) results.push_back(result.m_surfaceParam);
      break;
    default:
      break;
  }
}
