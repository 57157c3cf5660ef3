#pragma once
// Seam paths from what the designer picks: chains of connected edges or curves, seams where
// picked faces meet (faces extended automatically or by hand to reach each other) and seams
// between two sets of curves or faces. One building parameter per seam; the welded-joint
// process hands them to the data manager. Editing restores the inputs from the seams.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "hlp22/EdgesCollector.h"
#include "molvane/WeldPathBuilders.h"
#include "molvane/WeldingEnums.h"
#include "vtapi/VtModel3D.h"

class WeldingVisualEditor;

// An active index that names no entry. An index at or past the end of its list counts as none.
inline constexpr uint64_t NoIndex = 0xFFFFFFFF;

// What a pick does: toggle, add only, remove only.
enum class ActionType : int32_t { addRemove = 0, onlyAdd = 1, onlyRemove = 2 };

// One picked face, with the boundary edge it is extended beyond and who set the extension.
// Inputs are equal when their faces are the same object.
struct WeldContourBySurfacesAPIInputData {
  WeldContourBySurfacesAPIInputData() = default;
  explicit WeldContourBySurfacesAPIInputData(vtapi::IModelObjectPtr surface) : m_surfaceObj(std::move(surface)) {}
  WeldContourBySurfacesAPIInputData(vtapi::IModelObjectPtr surface, vtapi::IModelObjectPtr edge, double extension,
                                    ExtensionType mode)
      : m_surfaceObj(std::move(surface)), m_edgeObj(std::move(edge)), m_extension(extension), m_mode(mode) {}
  WeldContourBySurfacesAPIInputData(const WeldContourBySurfacesAPIInputData&) = default;
  // Copies all four fields; a reference already naming the same host object stays as it is.
  WeldContourBySurfacesAPIInputData& operator=(const WeldContourBySurfacesAPIInputData& other);
  bool operator==(const WeldContourBySurfacesAPIInputData& other) const;

  vtapi::IModelObjectPtr m_surfaceObj;
  vtapi::IModelObjectPtr m_edgeObj;
  double m_extension = 0;
  ExtensionType m_mode = ExtensionType::Default;
};

class WeldingPathsMaker {
 public:
  using Objects = std::vector<vtapi::IModelObjectPtr>;
  using Inputs = std::vector<WeldContourBySurfacesAPIInputData>;

  explicit WeldingPathsMaker(vtapi::IVeltraDocument3DPtr doc3D);
  ~WeldingPathsMaker();
  WeldingPathsMaker(const WeldingPathsMaker&) = delete;
  WeldingPathsMaker& operator=(const WeldingPathsMaker&) = delete;

  // -- whole state
  // Empties every list and both builders; mode, auto-extension and active indices stay.
  void clear();
  WeldingModeType getPathMode() const { return m_pathMode; }
  void setPathMode(WeldingModeType mode) { m_pathMode = mode; }
  void setWeldDiameter(double diameter) { m_builderByCurves.setWeldDiameter(diameter); }
  bool getAutoExtendSurfaces() const { return m_isAutoExtendSurfaces; }
  void setAutoExtendSurfaces(bool autoExtend) { m_isAutoExtendSurfaces = autoExtend; }
  // One building parameter per seam of the current mode.
  void getResults(std::vector<BuildingParamPtr>& results);

  // -- trajectories and surfaces (one list)
  // True when the object was not in the list yet (whether or not it was then added).
  bool addRemoveObj(const vtapi::IModelObjectPtr& object, ActionType action, bool update);
  void addRemoveObjs(ActionType action, const Objects& objects);
  void addObj(const vtapi::IModelObjectPtr& object);
  void removeObj(uint64_t index);
  void moveObj(uint64_t index, bool up);
  void getObjs(Objects& objects) const { objects = m_objs; }
  // Restores one chain as a whole, without merging; a chain the helper refuses is dropped.
  void addChain(const Objects& edges);
  // Every edge of the last picked edge's owner but that edge; always false.
  bool getAllBodyEdgesByLastEdge(Objects& edges) const;
  void setActiveSurface(uint64_t index) { m_activeSurface = index; }

  // -- sets (set index 0 or 1)
  bool addRemoveObj(uint64_t set, const vtapi::IModelObjectPtr& object);
  void addRemoveObjs(uint64_t set, const Objects& objects);
  void removeObj(uint64_t set, uint64_t index);
  void moveObj(uint64_t set, uint64_t index, bool up);
  void setActiveObj(uint64_t set, uint64_t index);
  uint64_t getActiveObj(uint64_t set) const;
  // 1 when set 2 has an active entry, else 0.
  uint64_t getIndActiveSet() const;
  void getObjs(uint64_t set, Objects& objects) const { objects = setObjects(set); }

  // -- surface inputs (the set index is not used in surfaces mode)
  uint64_t getActiveSurface(uint64_t set) const;
  void getSurfaces(uint64_t set, Inputs& inputs) const { inputs = setInputs(set); }
  void getSurfacesResults(std::vector<WeldContourBySurfacesResult>& results) const { results = m_pathsBuilder.m_results; }
  void setIncludeResult(uint64_t index, bool include) { m_pathsBuilder.setIncludeResult(index, include); }
  void setEdge(uint64_t set, const vtapi::IModelObjectPtr& edge);
  vtapi::IModelObjectPtr getEdge(uint64_t set) const;
  // The edge bounds the active input's face.
  bool isFitEdge(uint64_t set, const vtapi::IModelObjectPtr& edge) const;
  void setExtension(uint64_t set, double extension);
  double getExtension(uint64_t set) const;
  // Manual becomes Auto (auto-extension on) or Default; any other mode becomes Manual.
  void setManualModeExtension(uint64_t set);
  ExtensionType getManualModeExtension(uint64_t set) const;
  // The face the active input is extended on; none without extension or edge.
  std::shared_ptr<const MbFace> getActiveExtensionFace(uint64_t set) const;
  // Carries the reference input's extension over to the inputs whose faces or edges are
  // similar to its own within the components involved.
  void initSimilarSurfaces(uint64_t set, bool isSimilarObjects);
  void autoExtendAllSurfaces(bool update);
  void autoExtendOneSurfaces(WeldContourBySurfacesAPIInputData& input);
  void setAutoMode(WeldContourBySurfacesAPIInputData& input) const;

  // -- editing existing seams: the inputs back from the seams (a map of seam number to seam
  // data holding its editor in m_maker), in seam-number order.
  template <class SeamMap>
  void initBySeams(const SeamMap& seams) {
    std::vector<std::shared_ptr<WeldingVisualEditor>> editors;
    for (const auto& seam : seams) editors.push_back(seam.second.m_maker);
    initBySeamEditors(editors);
  }
  void initBySeamEditors(const std::vector<std::shared_ptr<WeldingVisualEditor>>& editors);

 private:
  bool isSetsMode() const;
  Objects& setObjects(uint64_t set);
  const Objects& setObjects(uint64_t set) const;
  Inputs& setInputs(uint64_t set);
  const Inputs& setInputs(uint64_t set) const;
  uint64_t* activeSetIndex(uint64_t set);
  // The active surface input of the set; null without one.
  WeldContourBySurfacesAPIInputData* activeInput(uint64_t set);
  const WeldContourBySurfacesAPIInputData* activeInput(uint64_t set) const;
  // The surface inputs of the mode: the list, or set 1 followed by set 2.
  std::vector<WeldContourBySurfacesAPIInputData*> currentInputs();

  void addEdgeToChains(const vtapi::IModelObjectPtr& edge);
  void removeEdgeFromChains(const vtapi::IModelObjectPtr& edge);
  void mergeChain(const hlp22::EdgesCollector* chain);
  void eraseChain(const hlp22::EdgesCollector* chain);
  void pushObj(const vtapi::IModelObjectPtr& edge);
  bool holdsObj(const vtapi::IModelObjectPtr& edge) const;

  void updatePaths();
  void autoExtendSurface(WeldContourBySurfacesAPIInputData& input, const std::vector<WeldContourBySurfacesResult>& results,
                         double size) const;
  double autoExtensionSize() const;

  vtapi::IVeltraDocument3DPtr m_doc3D;
  WeldingModeType m_pathMode = WeldingModeType::unknown;
  Objects m_objs;
  std::vector<std::unique_ptr<hlp22::EdgesCollector>> m_paths;
  Inputs m_bySurfacesObjs;
  uint64_t m_activeSurface = NoIndex;
  WeldedJointBySurfacesBuilder m_pathsBuilder;
  bool m_isAutoExtendSurfaces = true;
  Objects m_curves1, m_curves2;
  uint64_t m_activeCurve1 = NoIndex, m_activeCurve2 = NoIndex;
  WeldedByCurvesBuilder m_builderByCurves;
  Objects m_surfaces1, m_surfaces2;
  Inputs m_SetSurfaces1, m_SetSurfaces2;
  uint64_t m_activeSurface1 = NoIndex, m_activeSurface2 = NoIndex;
  // The picked edges by identity, so that a pick does not walk every edge picked before.
  std::unordered_set<const void*> m_objKeys;
};
