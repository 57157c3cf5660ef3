/*
 * Collects the components of a part, its seams and the pairs of a component and a seam that belong
 * together, then answers questions about them with set operations. init comes first: it empties
 * the old collection and fills the pairs from the joints' records or from contact tests. The
 * caller then chooses objects, and checkWelds leaves its answer in the result set, replacing the
 * former one. The checker's sets share one ordering and one identifier cache, which the set
 * algorithms rely on. Pairs are kept in both directions, by component and by seam.
 */
#include "WeldData/WeldsChecker.h"

#include <algorithm>

#include "Frame/GlobalDefines.h"
#include "Frame/WeldingMng.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/WrapIntersect.h"

namespace welds_checker {

using Objects = std::vector<vtapi::IModelObjectPtr>;

// The address serves as a lookup key and owns nothing, so two references to one host object lead
// to the same entry.
const void* IdentityKey(const vtapi::IModelObjectPtr& object) { return vtapi::IdentityOf(object).get(); }

// Two empty references count as the same, while an empty and a filled one do not.
bool SameObject(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  return a.get() == b.get() || (a && b && vtapi::IsSameObject(a, b));
}

bool Contains(const Objects& objects, const vtapi::IModelObjectPtr& object) {
  return std::any_of(objects.begin(), objects.end(), [&](const auto& entry) { return SameObject(entry, object); });
}

std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

CompTrObject WrapComponent(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

CompTrObject WrapSeam(const vtapi::IModelObjectPtr& seam) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seam), wrapper);
  return wrapper;
}

// A body that a seam-solid operation gives is a seam made solid, not a component to weld.
bool IsSeamSolidBody(const vtapi::IModelObjectPtr& body) {
  const vtapi::IModelObjectPtr owner = body ? body->GetOwner() : nullptr;
  const vtapi::IVeltraAPIObjectPtr typed = owner;
  const vtapi::IModelUserObjectPtr user = owner;
  // Both the object type and the class id must match, because other plugins can own operations of
  // the same type. A body without an owner fails the first test.
  return typed && user && typed->GetObjectType() == vtapi::vt3d_UserObjectOperation &&
         user->GetClassId() == WELDING_SOLIDS_PLUGIN_GUID;
}

}  // namespace welds_checker

// Identifiers decide first, the greater in front: "b" sorts before "a". Objects with the same
// non-empty identifier are equivalent, so a set keeps one of them; identity separates objects when
// both identifiers are empty.
bool WeldsChecker::cmpIUnknown::operator()(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) const {
  const std::wstring& idA = identifierOf(a);
  // This lookup may add to the cache and rehash it, but references to the elements of an
  // unordered_map survive that, so idA stays usable.
  const std::wstring& idB = identifierOf(b);
  if (idA != idB) return idA > idB;
  return idA.empty() && welds_checker::IdentityKey(a) < welds_checker::IdentityKey(b);
}

// Reads an identifier at its first use and keeps it. Sets ordered by it therefore keep a steady
// order even if the host's text changes, until init clears the cache.
const std::wstring& WeldsChecker::cmpIUnknown::identifierOf(const vtapi::IModelObjectPtr& object) const {
  const void* key = welds_checker::IdentityKey(object);
  auto found = m_identifiers->find(key);
  if (found == m_identifiers->end()) found = m_identifiers->emplace(key, VeltraAppl::GetObjectId(object)).first;
  return found->second;
}

WeldsChecker::WeldsChecker()
    : m_identifiers(std::make_shared<Identifiers>()),
      m_allComponents(newSet()),
      m_weldComps(newSet()),
      m_compWithSeam(cmpIUnknown(m_identifiers)),
      m_checkComponents(newSet()),
      m_resultsWeldComponents(newSet()) {}

// ---- collecting

void WeldsChecker::init(vtapi::IPartPtr workPart, bool checkUnVisibleComps, bool rapidCalculate) {
  // Leaves before anything is cleared, so an empty part keeps the former collection.
  if (!workPart) return;
  m_seams.clear();
  m_weldComps.clear();
  m_compWithSeam.clear();
  m_compsOfSeam.clear();
  m_resultsWeldComponents.clear();
  m_allComponents.clear();
  // Identifiers are read again for this collection; the chosen objects keep their places.
  const WeldComps chosen(m_checkComponents.begin(), m_checkComponents.end(), m_checkComponents.key_comp());
  m_identifiers->clear();
  // A fresh set is filled instead of keeping the old one, because identifiers read anew may sort
  // differently and a set whose keys changed their order can no longer be searched.
  m_checkComponents = newSet();
  for (const auto& object : chosen) m_checkComponents.insert(object);

  WeldingMng manager(workPart);
  const vtapi::IUserFolderPtr folder(manager.getWorkFolder());
  if (!folder) return;
  const auto welds = welds_checker::Items(folder->GetObjects());
  std::vector<Seams> seamsOfWelds;
  for (const auto& weld : welds) {
    Seams seams;
    VeltraAppl::FillOperationsByFeatureTree(weld, vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true, false);
    // m_seams takes excluded seams too, while the lists used for pairing drop them just below.
    // getSeams can therefore return a seam that has no pair.
    m_seams.insert(m_seams.end(), seams.begin(), seams.end());
    std::erase_if(seams, [](const auto& seam) { return !seam || seam->IsExcluded(); });
    // Pushed even when empty, so that seamsOfWelds[i] belongs to welds[i]; collectRecordedPairs
    // depends on the equal indexes.
    seamsOfWelds.push_back(std::move(seams));
  }
  collectComponents(workPart, checkUnVisibleComps);
  if (rapidCalculate) collectRecordedPairs(welds, seamsOfWelds);
  else collectTouchingPairs(seamsOfWelds);
}

// Without checkUnVisibleComps hidden bodies are left out, and so are hidden or excluded parts.
// Bodies of seam solids stay out under either setting.
void WeldsChecker::collectComponents(const vtapi::IPartPtr& workPart, bool checkUnVisibleComps) {
  std::vector<vtapi::IModelObjectPtr> bodies;
  VeltraAppl::GetResultBodies(vtapi::IModelObjectPtr(workPart), bodies);
  for (const auto& body : bodies)
    if (body && (checkUnVisibleComps || !body->IsHidden()) && !welds_checker::IsSeamSolidBody(body))
      m_allComponents.insert(body);
  for (const auto& item : VeltraAppl::GetPartCollection(workPart)) {
    if (!vtapi::IPartPtr(item)) continue;
    if (checkUnVisibleComps || (!item->IsHidden() && !item->IsExcluded())) m_allComponents.insert(item);
  }
}

// Fills both directions together; a pair entered in one alone would make the component checks and
// the seam checks disagree.
void WeldsChecker::addPair(const vtapi::IModelObjectPtr& component, const vtapi::IModelObjectPtr& seam) {
  m_compWithSeam.emplace(component, seam);
  m_compsOfSeam[welds_checker::IdentityKey(seam)].push_back(component);
}

// The welded parts each joint records, read from its stored parameters alone.
void WeldsChecker::collectRecordedPairs(const std::vector<vtapi::IModelObjectPtr>& welds,
                                        const std::vector<Seams>& seamsOfWelds) {
  for (size_t i = 0; i < welds.size(); ++i) {
    WeldingVisualCompObjEditor composite;
    if (!composite.addCompObject(welds[i])) continue;
    std::vector<vtapi::IModelObjectPtr> parts;
    composite.getWeldedParts(parts);
    for (const auto& part : parts) {
      if (!part) continue;
      // The part counts as welded even if the joint has no seam left for pairing. Otherwise it is
      // paired with each seam of the joint: 2 parts and 3 seams give 6 pairs.
      m_weldComps.insert(part);
      for (const auto& seam : seamsOfWelds[i]) addPair(part, seam);
    }
  }
}

// Every component tested against every seam.
void WeldsChecker::collectTouchingPairs(const std::vector<Seams>& seamsOfWelds) {
  // Seams are wrapped once before the loops, because each wrapper is used again for every
  // component: 10 components and 20 seams need 200 contact tests but 20 seam wrappers.
  WrapIntersect intersect(m_Accuracy, m_MaxDistance);
  std::vector<std::pair<vtapi::IModelObjectPtr, CompTrObject>> seams;
  for (const auto& weldSeams : seamsOfWelds)
    for (const auto& seam : weldSeams) seams.emplace_back(seam, welds_checker::WrapSeam(seam));
  for (const auto& component : m_allComponents) {
    const CompTrObject wrapper = welds_checker::WrapComponent(component);
    bool touched = false;
    for (const auto& [seam, seamWrapper] : seams) {
      if (!intersect.checkIntersectCompWithSeam(wrapper, seamWrapper)) continue;
      addPair(component, seam);
      touched = true;
    }
    if (touched) m_weldComps.insert(component);
  }
}

// ---- chosen objects

void WeldsChecker::addRemoveCheckObj(vtapi::IModelObjectPtr obj) {
  if (!obj) return;
  // Found through the set's ordering, so another reference with the same identifier also unchooses
  // the object.
  const auto found = m_checkComponents.find(obj);
  if (found != m_checkComponents.end()) m_checkComponents.erase(found);
  else m_checkComponents.insert(std::move(obj));
}

void WeldsChecker::clearCheckObjects() { m_checkComponents.clear(); }

// Objects are inserted one by one instead of assigning the set, since assignment would also bring
// in the other set's comparator and its cache. Empty references are dropped.
void WeldsChecker::setCheckComponents(WeldComps& in) {
  m_checkComponents.clear();
  for (const auto& object : in)
    if (object) m_checkComponents.insert(object);
}

// ---- checks

WeldsChecker::WeldComps WeldsChecker::minus(const WeldComps& a, const WeldComps& b) const {
  // set_difference needs both inputs sorted by the comparator it is given, which holds for sets
  // made by newSet, as they share the cache.
  WeldComps result = newSet();
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(result, result.end()), a.key_comp());
  return result;
}

std::vector<vtapi::IModelObjectPtr> WeldsChecker::seamsOf(const vtapi::IModelObjectPtr& component) const {
  std::vector<vtapi::IModelObjectPtr> seams;
  const auto [from, to] = m_compWithSeam.equal_range(component);
  for (auto it = from; it != to; ++it) seams.push_back(it->second);
  return seams;
}

// Two components are linked when at least one seam is paired with both; a chain through a third
// component does not count.
bool WeldsChecker::linked(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) const {
  const auto seamsOfB = seamsOf(b);
  for (const auto& seam : seamsOf(a))
    if (welds_checker::Contains(seamsOfB, seam)) return true;
  return false;
}

void WeldsChecker::checkWelds(CheckSeamsEnum chekType, bool checkCommon) {
  // Emptied before the choice, so a kind without a case leaves an empty result.
  m_resultsWeldComponents.clear();
  switch (chekType) {
    case CheckSeamsEnum::ShowNotWelded:
    case CheckSeamsEnum::CompsToSelect:
      checkComponents(chekType, checkCommon);
      break;
    case CheckSeamsEnum::SeamsToSelect:
      checkSeamsOfComponents(checkCommon);
      break;
    case CheckSeamsEnum::SeamsToComps:
      checkComponentsOfSeams(checkCommon);
      break;
    default:
      break;
  }
}

void WeldsChecker::checkComponents(CheckSeamsEnum chekType, bool checkCommon) {
  // Starts with the components that have no seam, then adds welded ones by their link to the
  // chosen. Say seams join A to B and B to C, D is loose and A is chosen: D starts the result, B
  // is linked to A and stays out, C is added, giving C and D.
  WeldComps result = minus(minus(m_allComponents, m_weldComps), m_checkComponents);
  if (!m_checkComponents.empty())
    for (const auto& welded : minus(m_weldComps, m_checkComponents)) {
      // Without checkCommon: welded to none of the chosen; with it: not welded to one of them.
      bool joins = !checkCommon;
      for (const auto& chosen : m_checkComponents) {
        const bool isLinked = linked(welded, chosen);
        if (!checkCommon && isLinked) {
          joins = false;
          break;
        }
        if (checkCommon && !isLinked) {
          joins = true;
          break;
        }
      }
      if (joins) result.insert(welded);
    }
  // The selection is the complement: in the example above, all four without C, D and the chosen A
  // leaves B.
  if (chekType == CheckSeamsEnum::CompsToSelect) result = minus(minus(m_allComponents, result), m_checkComponents);
  m_resultsWeldComponents = std::move(result);
}

void WeldsChecker::checkSeamsOfComponents(bool checkCommon) {
  for (const auto& chosen : m_checkComponents)
    for (const auto& seam : seamsOf(chosen)) {
      if (!checkCommon) {
        m_resultsWeldComponents.insert(seam);
        continue;
      }
      WeldComps components = newSet();
      const auto found = m_compsOfSeam.find(welds_checker::IdentityKey(seam));
      if (found != m_compsOfSeam.end()) components.insert(found->second.begin(), found->second.end());
      WeldComps common = newSet();
      std::set_intersection(components.begin(), components.end(), m_checkComponents.begin(), m_checkComponents.end(),
                            std::inserter(common, common.end()), components.key_comp());
      // set_intersection matches by identifier and copies from the seam's components. Equal sizes
      // show that each chosen object found a partner; the comparison by identity then makes sure
      // the partners are the chosen objects themselves.
      const bool all = common.size() == m_checkComponents.size() &&
                       std::equal(common.begin(), common.end(), m_checkComponents.begin(), welds_checker::SameObject);
      if (all) m_resultsWeldComponents.insert(seam);
    }
}

// The chosen objects are seams here, looked up by identity. With checkCommon a component must be
// met once per chosen seam: for two seams joining A to B and B to C, B counts 2 and is kept, while
// A and C count 1 and are not.
void WeldsChecker::checkComponentsOfSeams(bool checkCommon) {
  std::vector<std::pair<vtapi::IModelObjectPtr, size_t>> counters;
  for (const auto& chosen : m_checkComponents) {
    const auto found = m_compsOfSeam.find(welds_checker::IdentityKey(chosen));
    if (found == m_compsOfSeam.end()) continue;
    for (const auto& component : found->second) {
      if (!checkCommon) {
        m_resultsWeldComponents.insert(component);
        continue;
      }
      auto counter = std::find_if(counters.begin(), counters.end(),
                                  [&](const auto& entry) { return welds_checker::SameObject(entry.first, component); });
      if (counter == counters.end()) counters.emplace_back(component, 1);
      else ++counter->second;
    }
  }
  for (const auto& [component, count] : counters)
    if (count == m_checkComponents.size()) m_resultsWeldComponents.insert(component);
}

void WeldsChecker::checkIntersectCompWithCurv(vtapi::IModelObjectPtr curv) {
  m_resultsWeldComponents.clear();
  if (!curv) return;
  const vtapi::IModelObjectPtr owner = VeltraAppl::GetComponentByObj(curv);
  if (owner) m_resultsWeldComponents.insert(owner);
  const CompTrObject curve = welds_checker::WrapComponent(curv);
  const WrapIntersect intersect(m_Accuracy, m_MaxDistance);
  vtapi::IModelObjectPtr most;
  size_t largest = 0;
  for (const auto& component : m_allComponents) {
    // The curve's owner is already in the result and would touch its own curve, so it must not
    // compete for the most contacts.
    if (welds_checker::SameObject(component, owner)) continue;
    const size_t contacts = intersect.checkIntersectCompWithCurv(welds_checker::WrapComponent(component), curve);
    // The strict comparison keeps the first of equals and ignores components without contact:
    // counts of 2, 5 and 5 choose the second component.
    if (contacts > largest) {
      largest = contacts;
      most = component;
    }
  }
  if (most) m_resultsWeldComponents.insert(most);
}
