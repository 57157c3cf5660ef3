#pragma once
// The model of a 3D document: every object by its stable id, the top part, phantoms.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ModelObject.h"
#include "kernel/MbSolid.h"

namespace veltra {

class ModelBody;
class ModelPart;
class ModelUserObject;
class ModelLeader3D;
class ModelTopology;

// Hidden or excluded itself, in a hidden or excluded body, or in a hidden or excluded part.
bool IsOutOfSight(vtapi::IModelObject& object);

class Model3D final : public HostObject<vtapi::IModel3D, vtapi::IExternalTessellationManager, vtapi::IObjectIdentifiers> {
 public:
  Model3D(bool assembly, const std::wstring& topName);
  ~Model3D() override;

  // IObjectIdentifiers
  vtapi::IModelObjectPtr FindObjectByIdentifier(const std::wstring& identifier) override;
  std::wstring GetObjectIdentifier(const vtapi::IAPIObjectPtr& object) override;

  // IModel3D
  vtapi::IModelObjectCollectionPtr FindObjectsAtPoint(const MbCartPoint3D& point, double distance) override;
  vtapi::IModelObjectPtr FindObjectById(vtapi::ObjectId id) override;
  vtapi::IModelObjectPtr NewUserObject(vtapi::VeltraAPIObjectTypeEnum type, const vtapi::IModelObjectPtr& part) override;
  vtapi::IModelObjectPtr NewUserFolder(const std::wstring& name, const vtapi::IModelObjectPtr& part) override;
  void SetBatchMode(bool batch) override;
  bool IsBatchMode() override { return batch_; }
  bool Rebuild() override;
  int32_t GetRebuildCount() override { return rebuildCount_; }

  // IExternalTessellationManager
  vtapi::IExternalTessellationObjectPtr CreateObject() override;
  int32_t GetObjectCount() override { return static_cast<int32_t>(phantoms_.size()); }

  ModelPart& Top() const { return *top_; }
  // Every object in id order (the order they were made in).
  const std::map<vtapi::ObjectId, vtapi::IModelObjectPtr>& Objects() const { return objects_; }
  // The objects of one kind, in id order.
  std::vector<vtapi::IModelObjectPtr> ObjectsOfKind(vtapi::VeltraAPIObjectTypeEnum type) const;
  template <class T>
  std::vector<T*> ObjectsOf(vtapi::VeltraAPIObjectTypeEnum type) const;
  std::vector<vtapi::IModelObjectPtr> ObjectsInPart(const ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type) const;
  const std::vector<vtapi::IExternalTessellationObjectPtr>& Phantoms() const { return phantoms_; }
  void DropPhantom(vtapi::IExternalTessellationObject* phantom);

  // -- building (ids are given when an object is restored from a file, 0 gives a new one)
  vtapi::ObjectId NewId(vtapi::ObjectId wanted = 0);
  vtapi::ObjectId NextId() const { return nextId_; }
  void SetNextId(vtapi::ObjectId next) { nextId_ = std::max(next, nextId_); }
  ModelPart* AddPart(ModelPart* parent, const std::wstring& name, bool assembly, const MbPlacement3D& placement,
                     vtapi::ObjectId id = 0);
  // A body in the part, made by a feature of that name.
  ModelBody* AddBody(ModelPart* part, const std::wstring& name, const MbSolid& solid, const std::wstring& feature,
                     vtapi::ObjectId featureId = 0, vtapi::ObjectId bodyId = 0, vtapi::ObjectId firstTopologyId = 0);
  // The three planes of a new part: XOY, XOZ, YOZ.
  void AddStandardPlanes(ModelPart* part, vtapi::ObjectId firstId = 0);
  vtapi::IModelObject* AddPlane(ModelPart* part, vtapi::VeltraAPIObjectTypeEnum kind, const std::wstring& name,
                                const MbPlacement3D& placement, vtapi::ObjectId id = 0);
  vtapi::IModelObject* AddCurve(ModelPart* part, const std::wstring& name, const MbCartPoint3D& from,
                                const MbCartPoint3D& to, vtapi::ObjectId id = 0);
  // A 3D contour closed through the points in order.
  vtapi::IModelObject* AddContour(ModelPart* part, const std::wstring& name, const std::vector<MbCartPoint3D>& points,
                                  vtapi::ObjectId id = 0);
  // A 3D point at the position (in the part's coordinates) built on the face or edge of that id,
  // or free (parent 0).
  vtapi::IModelObject* AddPoint(ModelPart* part, const std::wstring& name, const MbCartPoint3D& position,
                                vtapi::ObjectId parentId, vtapi::ObjectId id = 0);
  ModelUserObject* AddUserObject(ModelPart* part, vtapi::VeltraAPIObjectTypeEnum type, vtapi::ObjectId id = 0);
  vtapi::IModelObject* AddFolder(ModelPart* part, const std::wstring& name, vtapi::ObjectId id = 0);
  ModelLeader3D* AddLeader3D(ModelPart* part);
  void Remove(vtapi::ObjectId id);
  // "Объект:N", N one past the highest number the objects of the kind carry.
  std::wstring NextUserObjectName(vtapi::VeltraAPIObjectTypeEnum type);
  // A library object of the kind changed its name (an empty one for none).
  void UserObjectRenamed(vtapi::VeltraAPIObjectTypeEnum type, const std::wstring& from, const std::wstring& to);
  // Marks a change: in batch mode the model is rebuilt when the batch ends.
  void Changed();
  // What the host does to a library's object when it is updated or the model rebuilt.
  void SetUserObjectRebuilder(std::function<void(ModelUserObject&)> rebuilder) { userObjectRebuilder_ = std::move(rebuilder); }
  void RebuildUserObject(ModelUserObject& object) {
    if (userObjectRebuilder_) userObjectRebuilder_(object);
  }
  // Every library object to be rebuilt, as after opening the model; each is built when its body
  // or variables are next asked for.
  void RebuildUserObjects();
  // The document that holds the model (it outlives the model's use by libraries).
  void SetDocument(vtapi::IVeltraDocument* document) { document_ = document; }
  vtapi::IVeltraDocument* Document() const { return document_; }
  // What a variable of a part or operation has beyond its name, value and note.
  struct VariableTraits {
    std::wstring expression;
    bool boolean = false;
  };
  using VariableKey = std::pair<vtapi::ObjectId, std::wstring>;
  std::map<VariableKey, VariableTraits>& VariableTraitsMap() { return variableTraits_; }

  // The box of each face, edge and vertex in the top part's coordinates, in id order; made
  // again after a change (ModelPickIndex.cpp).
  // The boxes are kept apart from the elements, so a pick's pass over them stays compact.
  struct PickBounds {
    MbCartPoint3D min, max;
    bool Near(const MbCartPoint3D& p, double d) const {
      return p.x >= min.x - d && p.x <= max.x + d && p.y >= min.y - d && p.y <= max.y + d && p.z >= min.z - d &&
             p.z <= max.z + d;
    }
  };
  struct PickBox {
    ModelTopology* element = nullptr;
    // A vertex, a straight edge's ends or a flat polygonal face's triangles are the element
    // itself, so its distance from a point is measured on them; a curved element is measured
    // by the kernel.
    enum class Shape { Curved, Point, Segment, Triangles };
    Shape shape = Shape::Curved;
    std::vector<MbCartPoint3D> points;
    // The distance of the point from the element.
    double DistanceTo(const MbCartPoint3D& point) const;
  };
  const std::vector<PickBox>& PickIndex();
  const std::vector<PickBounds>& PickIndexBounds() {
    PickIndex();
    return pickBounds_;
  }

 private:
  template <class T, class... Args>
  T* Make(vtapi::ObjectId id, Args&&... args);

  std::map<vtapi::ObjectId, vtapi::IModelObjectPtr> objects_;
  // The same objects by kind, and by kind and the part they belong to, in id order, so that a
  // part's objects of one kind are found without walking every object of the model. An object's
  // kind and part never change.
  using KindInPart = std::pair<vtapi::VeltraAPIObjectTypeEnum, const ModelPart*>;
  void Index(vtapi::ObjectId id, const vtapi::IModelObjectPtr& object);
  void Unindex(vtapi::ObjectId id);
  std::map<vtapi::VeltraAPIObjectTypeEnum, std::map<vtapi::ObjectId, vtapi::IModelObject*>> objectsByType_;
  std::map<KindInPart, std::map<vtapi::ObjectId, vtapi::IModelObject*>> objectsByPart_;
  std::map<vtapi::ObjectId, KindInPart> indexedAs_;
  // The numbers N of the names "Объект:N" the library objects of each kind carry, so that the
  // next free name is found without reading every name.
  std::map<vtapi::VeltraAPIObjectTypeEnum, std::multiset<unsigned>> userObjectNumbers_;
  std::vector<vtapi::IExternalTessellationObjectPtr> phantoms_;
  vtapi::ObjectId nextId_ = 1;
  ModelPart* top_ = nullptr;
  bool batch_ = false;
  bool pendingRebuild_ = false;
  std::vector<PickBox> pickIndex_;
  std::vector<PickBounds> pickBounds_;
  bool pickIndexValid_ = false;
  int32_t rebuildCount_ = 0;
  std::function<void(ModelUserObject&)> userObjectRebuilder_;
  vtapi::IVeltraDocument* document_ = nullptr;
  std::map<VariableKey, VariableTraits> variableTraits_;
};

// The implementation behind a model object reference of this model, or null.
template <class T>
T* ModelImpl(const vtapi::IModelObjectPtr& object) {
  return dynamic_cast<T*>(object.get());
}

template <class T>
std::vector<T*> Model3D::ObjectsOf(vtapi::VeltraAPIObjectTypeEnum type) const {
  std::vector<T*> found;
  for (const auto& [id, object] : objects_) {
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed && typed->GetObjectType() == type) found.push_back(typed);
  }
  return found;
}

// A list of model objects handed to a library.
class ModelObjectCollection final : public HostObject<vtapi::IModelObjectCollection> {
 public:
  explicit ModelObjectCollection(std::vector<vtapi::IModelObjectPtr> items) : items_(std::move(items)) {}
  int32_t GetCount() override { return static_cast<int32_t>(items_.size()); }
  vtapi::IModelObjectPtr GetItem(int32_t index) override {
    if (index < 0 || index >= GetCount()) return nullptr;
    return items_[static_cast<size_t>(index)];
  }

 private:
  std::vector<vtapi::IModelObjectPtr> items_;
};

inline vtapi::IModelObjectCollectionPtr MakeCollection(std::vector<vtapi::IModelObjectPtr> items) {
  return MakeHostObject<vtapi::IModelObjectCollection, ModelObjectCollection>(std::move(items));
}

}  // namespace veltra
