#pragma once
// The 2D content of a drawing or fragment and the document operations on it. A Drawing is
// part of its document: it answers for the document's IDocument2DOperations and shares the
// document's reference count and identity.
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <vector>

#include "DrawModel.h"
#include "Expression.h"

namespace veltra {

class Application;

struct FrameZoom {
  double x = 0, y = 0, scale = 1;
  // The last rectangle the frame was zoomed to (x1, y1, x2, y2), for those who watch it.
  double rect[4] = {0, 0, 0, 0};
  bool zoomedToRect = false;
};

class Drawing final : public vtapi::IDocument2DOperations {
 public:
  // document: the identity of the owning document; root: the document node.
  Drawing(Application& app, vtapi::IAPIObject& document, NodeRef root);
  ~Drawing() override;
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // IAPIObject: delegated to the document
  void AddRef() override { document_.AddRef(); }
  void Release() override { document_.Release(); }
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override { return document_.QueryInterface(id); }

  // IDocument2DOperations
  vtapi::IDrawingGroupsPtr GetDrawingGroups() override;
  vtapi::IStylesManagerPtr GetStylesManager() override;
  vtapi::IChooseManagerPtr GetChooseManager() override;
  vtapi::IAPIObjectPtr CreateObject(vtapi::vtObjectKindEnum kind) override;
  void SetUpdate(bool on) override {
    update_ = on;
    ++(on ? updateSwitchedOn_ : updateSwitchedOff_);
  }
  // How often the update switch went off and on since the drawing was made.
  int UpdateSwitchedOff() const { return updateSwitchedOff_; }
  int UpdateSwitchedOn() const { return updateSwitchedOn_; }
  bool IsUpdate() override { return update_; }
  void PushLocalSystem(double x, double y, double angle, double scaleX, double scaleY) override;
  bool PopLocalSystem() override;
  bool ApplyGroup(const vtapi::IDrawingGroupPtr& source, const vtapi::IDrawingGroupPtr& target,
                  int32_t mode) override;
  bool ClearArea(const vtapi::IDrawingGroupPtr& objects, const vtapi::IDrawingGroupPtr& contours,
                 int32_t mode) override;
  bool MoveObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, double dx, double dy) override;
  bool MirrorObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, double x1, double y1, double x2,
                     double y2) override;
  std::vector<vtapi::IDrawingObjectPtr> CopyObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects,
                                                    const vtapi::ICopyObjectParamPtr& param) override;
  std::vector<vtapi::IDrawingObjectPtr> FindObjects(double x, double y, double radius,
                                                    const vtapi::IFindObjectParamPtr& param) override;
  std::vector<vtapi::IDrawingObjectPtr> FindObjectsInRegion(double x1, double y1, double x2, double y2,
                                                            vtapi::vtRegionTypeEnum region) override;
  vtapi::IDrawingObjectPtr FindNearestObject(double x, double y, double radius,
                                             const vtapi::IFindObjectParamPtr& param) override;
  bool DeleteObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects) override;
  bool DestroyObjectList(const std::vector<vtapi::IAPIObjectPtr>& objects) override;
  vtapi::IAPIObjectPtr DestroyObjects(const std::vector<vtapi::IAPIObjectPtr>& objects, int32_t mode,
                                      int32_t option) override;
  void SetBatchState(bool on) override { batchCalls_.push_back(on); }
  // The batch-state calls in order, and the destroy calls with a mode: (objects, mode, option).
  const std::vector<bool>& BatchCalls() const { return batchCalls_; }
  struct DestroyCall {
    size_t objects = 0;
    int32_t mode = 0, option = 0;
  };
  const std::vector<DestroyCall>& DestroyCalls() const { return destroyCalls_; }
  std::vector<vtapi::IDrawingObjectPtr> TakeOutOfMacro(const std::vector<vtapi::IDrawingObjectPtr>& objects) override;
  bool GetBoundingRect(const std::vector<vtapi::IDrawingObjectPtr>& objects, double& x1, double& y1, double& x2,
                       double& y2) override;
  void ConvertPoint(double& x, double& y) override;
  double GetTextWidth(const std::wstring& text, int32_t textStyle) override;

  // -- the model
  Node& Root() { return *root_.node; }
  Application& App() { return app_; }
  vtapi::IAPIObject& Document() { return document_; }
  int64_t NextReference() { return ++lastReference_; }
  int64_t LastReference() const { return lastReference_; }
  // The modes of the window redraws asked for, in order.
  std::vector<int32_t>& RedrawModes() { return redrawModes_; }
  // The views and the current view; a drawing always has its system view.
  std::vector<Node*> Views();
  Node* CurrentView();
  void MakeCurrent(Node* view);
  vtapi::IViewsPtr ViewsCollection();
  // A new drawing object of the kind for a container: numbered, on the view's current
  // layer, and placed in the local system in force.
  NodeRef NewObject(std::string_view kind);
  // Applies an object's pending local system (its first update).
  void Updated(Node& node);
  void DeleteNode(Node& node);
  // Deletes the nodes at once: group memberships, attribute owners and highlights of all of
  // them go in one pass each, and each parent loses its deleted children in one pass.
  void DeleteNodes(const std::vector<Node*>& nodes);
  // The drawing object of a reference (objects inside groups stand for members and are not
  // found); the first in tree order when several share it.
  Node* FindByReference(int64_t reference);
  // The reference index follows the tree: nodes joining or leaving it, a reference changed.
  void Index(Node& node);
  void Unindex(Node& node);
  void IndexTree(Node& node);
  void UnindexTree(Node& node);
  // The macro objects of the current view, gathered again only after its children changed.
  const std::vector<Node*>& CurrentMacros();
  // From a view's coordinates to the sheet's.
  static Transform ViewToSheet(const Node& view);
  // The highlighted objects (their identities) in the order they were chosen.
  const std::vector<vtapi::IAPIObjectPtr>& Chosen() const;
  void Choose(const vtapi::IAPIObjectPtr& object);
  // Without an object every highlight goes.
  void Unchoose(const vtapi::IAPIObjectPtr& object);
  bool IsChosen(const vtapi::IAPIObjectPtr& object) const;
  // Whether a view made from a model still follows it (views of other types never do), and how
  // often the destroy operation unlinked one.
  bool FollowsModel(const Node& view) const;
  int UnlinkCount() const { return unlinkCount_; }
  std::vector<vtapi::IDrawingObjectPtr> FindInContainer(Node& container, double x, double y, double radius,
                                                        vtapi::DrawingObjectTypeEnum type);
  // Character height of a text style (the default height unless set).
  double TextStyleHeight(int32_t textStyle) const;
  void SetTextStyleHeight(int32_t textStyle, double height) {
    textHeights_[textStyle] = height;
    TouchGeometry();
  }
  // Line step of a text style: baseline to baseline (the default step unless set).
  double TextStyleLineStep(int32_t textStyle) const;
  void SetTextStyleLineStep(int32_t textStyle, double step) {
    lineSteps_[textStyle] = step;
    TouchGeometry();
  }
  // A transform given in the local system in force, as it acts on view coordinates.
  Transform InLocalSystem(const Transform& local) const;

 private:
  Node* Adopt(const vtapi::IDrawingObjectPtr& object);
  void TransformObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, const Transform& transform);

  Application& app_;
  vtapi::IAPIObject& document_;
  NodeRef root_;
  int64_t lastReference_ = 0;
  std::vector<int32_t> redrawModes_;
  bool update_ = true;
  int updateSwitchedOff_ = 0;
  int updateSwitchedOn_ = 0;
  std::vector<Transform> localSystems_;
  // The drawing objects of a view with their extents (view coordinates), in view order; kept
  // until the geometry changes, so that finding objects at a point looks only at those near it.
  struct Extent {
    Rect box;
    Node* node;
  };
  const std::vector<Extent>& ExtentsOf(Node& view);
  // The extent of any node, kept in the node as long as the extents of the views.
  Rect ExtentOf(Node& node);
  void DropStaleExtents();
  uint64_t extentsRevision_ = ~uint64_t{0};
  std::map<const Node*, std::vector<Extent>> extents_;
  // The stamp of the extents measured since they were last dropped, which the nodes keep with
  // their own extent; unique across drawings.
  uint64_t extentsStamp_ = 0;
  // Unchosen objects leave a hole, closed when the list is read next, so that taking many
  // highlights off one by one stays linear.
  void CloseChosenHoles() const;
  mutable std::vector<vtapi::IAPIObjectPtr> chosen_;
  mutable std::unordered_map<const vtapi::IAPIObject*, size_t> chosenIndex_;
  mutable size_t chosenHoles_ = 0;
  std::vector<const Node*> unlinkedViews_;
  int unlinkCount_ = 0;
  std::unordered_map<int64_t, std::unordered_set<Node*>> byReference_;
  struct MacroList {
    vtapi::IAPIObjectPtr hold;  // the view stays while it is cached, so its address is not reused
    const Node* view = nullptr;
    uint64_t revision = 0;
    std::vector<Node*> macros;
  } currentMacros_;
  std::map<int32_t, double> textHeights_;
  std::map<int32_t, double> lineSteps_;
  std::vector<bool> batchCalls_;
  std::vector<DestroyCall> destroyCalls_;
};

// The window of a document showing its zoom; hold keeps the document alive.
vtapi::IDocumentFramePtr NewDocumentFrame(FrameZoom& zoom, vtapi::IAPIObjectPtr hold);
// The plane math and expressions of the application, on its shared expression names.
vtapi::IMath2DPtr NewMath2D(std::shared_ptr<ExpressionNames> names);

// The node's drawing-object interface.
vtapi::IDrawingObjectPtr ObjectOf(Node* node);

}  // namespace veltra
