#pragma once
// What every object of a 3D model has: its kind, stable id, name, hidden and excluded states,
// the part it belongs to and its owner.
#include <string>

#include "Application.h"

namespace veltra {

class Model3D;
class ModelPart;

// The interfaces of a plain model object of one kind.
template <class... Extra>
class TypedModelBase : public HostObject<vtapi::IVeltraAPIObject, vtapi::IModelObject, Extra...> {
 public:
  explicit TypedModelBase(vtapi::VeltraAPIObjectTypeEnum type) : type_(type) {}
  vtapi::VeltraAPIObjectTypeEnum GetObjectType() override { return type_; }

 private:
  vtapi::VeltraAPIObjectTypeEnum type_;
};

// Implements IModelObject over a base that offers it (and IVeltraAPIObject).
template <class Base>
class ModelObjectImpl : public Base {
 public:
  template <class... BaseArgs>
  ModelObjectImpl(Model3D& model, vtapi::ObjectId id, ModelPart* part, BaseArgs&&... baseArgs)
      : Base(std::forward<BaseArgs>(baseArgs)...), model_(model), id_(id), part_(part) {}

  vtapi::ObjectId GetId() override { return id_; }
  std::wstring GetName() override { return name_; }
  void SetName(const std::wstring& name) override { name_ = name; }
  bool IsHidden() override { return hidden_; }
  void SetHidden(bool hidden) override { hidden_ = hidden; }
  bool IsExcluded() override { return excluded_; }
  void SetExcluded(bool excluded) override { excluded_ = excluded; }
  vtapi::IModelObjectPtr GetPart() override;
  vtapi::IModelObjectPtr GetOwner() override { return vtapi::IModelObjectPtr(owner_); }
  bool Delete() override;
  void EndUse() override {}

  ModelPart* Part() const { return part_; }
  void SetOwner(vtapi::IModelObject* owner) { owner_ = owner; }
  Model3D& Model() const { return model_; }
  // The name without a copy.
  const std::wstring& Name() const { return name_; }

 private:
  Model3D& model_;
  vtapi::ObjectId id_;
  ModelPart* part_;
  vtapi::IModelObject* owner_ = nullptr;  // owned by the model, outlives this object
  std::wstring name_;
  bool hidden_ = false;
  bool excluded_ = false;
};

template <class... Extra>
using PlainModelObject = ModelObjectImpl<TypedModelBase<Extra...>>;

}  // namespace veltra
