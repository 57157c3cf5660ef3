#pragma once
// Questions about the welded structure of a part or assembly: which components no seam joins,
// which are welded to chosen components, which seams touch chosen components, which components
// chosen seams touch, and which components one seam curve joins. The components, the seams and
// the pairs of a component and a seam touching it are collected once per init, geometrically or
// from the welded parts each welded joint records; each check is a set computation over them.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "WeldingModule3DApi.h"
#include "vtapi/VtModel3D.h"

class WeldsChecker {
 public:
  // The identifier texts of the objects the checker met, each read once.
  using Identifiers = std::unordered_map<const void*, std::wstring>;

  // Orders by identifier text, the greater first (a text that begins another is the smaller);
  // objects without identifier are told apart by identity.
  class cmpIUnknown {
   public:
    explicit cmpIUnknown(std::shared_ptr<Identifiers> identifiers) : m_identifiers(std::move(identifiers)) {}
    bool operator()(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) const;
    const std::wstring& identifierOf(const vtapi::IModelObjectPtr& object) const;

   private:
    std::shared_ptr<Identifiers> m_identifiers;
  };

  using WeldComps = std::set<vtapi::IModelObjectPtr, cmpIUnknown>;
  using Seams = std::vector<vtapi::IModelObjectPtr>;
  using CompsWithSeams = std::multimap<vtapi::IModelObjectPtr, vtapi::IModelObjectPtr, cmpIUnknown>;

  WeldsChecker();

  // Collects the components, seams and their pairs of the part; rapidly from the welded parts
  // the joints record, else by contact tests. Chosen objects stay; the result is emptied.
  void init(vtapi::IPartPtr workPart, bool checkUnVisibleComps, bool rapidCalculate);
  void checkWelds(CheckSeamsEnum chekType, bool checkCommon);
  // The curve's own component and the one it touches most.
  void checkIntersectCompWithCurv(vtapi::IModelObjectPtr curv);
  // Chooses the object, or unchooses it when it is chosen.
  void addRemoveCheckObj(vtapi::IModelObjectPtr obj);
  void clearCheckObjects();

  void getAllComponents(WeldComps& out) const { out = m_allComponents; }
  void getCheckComponents(WeldComps& out) const { out = m_checkComponents; }
  void setCheckComponents(WeldComps& in);
  void getResultsWeldComponents(WeldComps& out) const { out = m_resultsWeldComponents; }
  const Seams& getSeams() const { return m_seams; }
  const CompsWithSeams& getCompsWithSeams() const { return m_compWithSeam; }
  // An empty set ordered as the checker's sets.
  WeldComps newEmptySet() const { return newSet(); }
  double getAccuracy() const { return m_Accuracy; }
  void setAccuracy(double accuracy) { m_Accuracy = accuracy; }

 private:
  WeldComps newSet() const { return WeldComps(cmpIUnknown(m_identifiers)); }
  WeldComps minus(const WeldComps& a, const WeldComps& b) const;
  // The seams paired with the component (by identifier).
  std::vector<vtapi::IModelObjectPtr> seamsOf(const vtapi::IModelObjectPtr& component) const;
  bool linked(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) const;
  void addPair(const vtapi::IModelObjectPtr& component, const vtapi::IModelObjectPtr& seam);
  void collectComponents(const vtapi::IPartPtr& workPart, bool checkUnVisibleComps);
  void collectRecordedPairs(const std::vector<vtapi::IModelObjectPtr>& welds,
                            const std::vector<Seams>& seamsOfWelds);
  void collectTouchingPairs(const std::vector<Seams>& seamsOfWelds);
  void checkComponents(CheckSeamsEnum chekType, bool checkCommon);
  void checkSeamsOfComponents(bool checkCommon);
  void checkComponentsOfSeams(bool checkCommon);

  std::shared_ptr<Identifiers> m_identifiers;
  WeldComps m_allComponents;
  Seams m_seams;
  WeldComps m_weldComps;
  CompsWithSeams m_compWithSeam;
  WeldComps m_checkComponents;
  WeldComps m_resultsWeldComponents;
  double m_Accuracy = 0.0;
  double m_MaxDistance = 100.0;
  // The components each seam touches, by the seam's identity.
  std::unordered_map<const void*, std::vector<vtapi::IModelObjectPtr>> m_compsOfSeam;
};
