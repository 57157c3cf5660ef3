#pragma once
// The 3D model of a part or assembly document: parts placed as components, bodies with their
// faces, edges and vertices, construction planes, curves, variables, user objects of libraries,
// the objects at a point, and phantom tessellation objects drawn over the model.
// Geometry comes as kernel objects in the coordinates of the document's top part.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/MbCurve3D.h"
#include "kernel/MbFace.h"
#include "kernel/MbPlacement3D.h"
#include "vtapi/VtEnums.h"
#include "vtapi/VtObject.h"

namespace vtapi {

class IPart;
class IModelObject;
VTAPI_SMART_PTR(IModelObject);

// Stable in its document: kept through saving and reopening.
using ObjectId = uint64_t;

// Any object of a 3D model; its kind through IVeltraAPIObject::GetObjectType.
class IModelObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(320);
  virtual ObjectId GetId() = 0;
  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& name) = 0;
  virtual bool IsHidden() = 0;
  virtual void SetHidden(bool hidden) = 0;
  // Excluded from the model's calculation (its geometry does not count).
  virtual bool IsExcluded() = 0;
  virtual void SetExcluded(bool excluded) = 0;
  // The part the object belongs to (a part answers itself).
  virtual IModelObjectPtr GetPart() = 0;
  // The body of a face, edge or vertex; the feature that made a body; the part a component
  // is placed in; null otherwise.
  virtual IModelObjectPtr GetOwner() = 0;
  // Removes the object (and what it owns) from the model; false for objects that cannot go.
  virtual bool Delete() = 0;
  // The library is done with the object: a library object still new (no update of it, or of a
  // composite listing it, took it into the model) leaves the model; any other object stays.
  virtual void EndUse() = 0;
};

class IModelObjectCollection : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(321);
  virtual int32_t GetCount() = 0;
  virtual IModelObjectPtr GetItem(int32_t index) = 0;
};
VTAPI_SMART_PTR(IModelObjectCollection);

// The geometry of a face, edge, vertex, curve or plane in the top part's coordinates.
class IModelGeometry : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(322);
  virtual std::shared_ptr<const MbFace> GetFace() = 0;        // faces
  virtual std::shared_ptr<const MbCurve3D> GetCurve() = 0;    // edges and curves
  virtual bool GetPoint(MbCartPoint3D& point) = 0;            // vertices
  virtual bool GetPlacement(MbPlacement3D& placement) = 0;    // planes
  // The faces, edges or vertices of the same body that touch this face, edge or vertex (the
  // edges of a face in the face's order).
  virtual IModelObjectCollectionPtr GetConnected(VeltraAPIObjectTypeEnum type) = 0;
};
VTAPI_SMART_PTR(IModelGeometry);

struct MassProperties {
  double volume = 0;   // mm³
  double area = 0;     // mm²
  double mass = 0;     // kg
  double density = 0;  // kg/mm³
  MbCartPoint3D centre;
};

// A variable of a part or a feature.
struct ModelVariable {
  std::wstring name;
  double value = 0;
  std::wstring note;  // the parameter it stands for
  bool operator==(const ModelVariable&) const = default;
};

// A part or assembly: its components, bodies and further objects.
class IPart3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(323);
  virtual bool IsAssembly() = 0;
  // The objects of that kind directly in this part (vt3d_part gives its components).
  virtual IModelObjectCollectionPtr GetObjects(VeltraAPIObjectTypeEnum type) = 0;
  // The faces, edges or vertices of all bodies of this part and its components.
  virtual IModelObjectCollectionPtr GetEntityCollection(VeltraAPIObjectTypeEnum type) = 0;
  // Local to the parent part; the identity for the top part.
  virtual MbPlacement3D GetPlacement() = 0;
  virtual void SetPlacement(const MbPlacement3D& placement) = 0;
  // Local to the top part (the in-place matrix of a component).
  virtual MbMatrix3D GetInplaceMatrix() = 0;
  // Tessellation sag of the part's bodies.
  virtual double GetSag() = 0;
  virtual void SetSag(double sag) = 0;
  virtual MassProperties GetMassProperties() = 0;
  virtual void SetDensity(double density) = 0;
  virtual std::vector<ModelVariable> GetVariables() = 0;
  virtual void SetVariable(const ModelVariable& variable) = 0;
  // The features of the part in tree order (bodies' features, user objects, folders).
  virtual IModelObjectCollectionPtr GetFeatureTree() = 0;
};
VTAPI_SMART_PTR(IPart3D);

// A library's object in the model (vt3d_UserDesignationObject3D 607,
// vt3d_UserDesignationCompObj 611, vt3d_UserObjectOperation 584); its library path, name,
// command and data bytes through IUserParameters.
class IModelUserObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(324);
  virtual std::wstring GetClassId() = 0;
  virtual void SetClassId(const std::wstring& classId) = 0;
  // The seams (their object ids) the object stands for.
  virtual std::vector<ObjectId> GetSeamList() = 0;
  virtual void SetSeamList(const std::vector<ObjectId>& seams) = 0;
  virtual std::wstring GetIcon() = 0;
  virtual void SetIcon(const std::wstring& icon) = 0;
  virtual uint32_t GetColor() = 0;
  virtual void SetColor(uint32_t color) = 0;
  // Counts the changes of the object's parameters.
  virtual int32_t GetModifiedCount() = 0;
  virtual void SetModified() = 0;
  virtual std::vector<ModelVariable> GetVariables() = 0;
  virtual void SetVariables(const std::vector<ModelVariable>& variables) = 0;
  // The user folder holding the object, or null.
  virtual IModelObjectPtr GetFolder() = 0;
  virtual void SetFolder(const IModelObjectPtr& folder) = 0;
};
VTAPI_SMART_PTR(IModelUserObject);

// A user folder of the model tree and the library objects it holds.
class IUserFolder : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(329);
  // The library objects in the folder, in the order they were made.
  virtual IModelObjectCollectionPtr GetObjects() = 0;
  // A new library object of that kind (607, 611 or 584) in the folder's part, placed in the folder.
  virtual IModelObjectPtr NewObject(VeltraAPIObjectTypeEnum type) = 0;
  // Places the library objects in the folder; false when one of them is none.
  virtual bool AddObjects(const std::vector<IModelObjectPtr>& objects) = 0;
};
VTAPI_SMART_PTR(IUserFolder);

// The colour of a model object, 0x00BBGGRR.
class IColorParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(330);
  virtual uint32_t GetColor() = 0;
  virtual void SetColor(uint32_t color) = 0;
};
VTAPI_SMART_PTR(IColorParam);

// Whether the host's property panel lets the user change the object's properties.
class IPropertyEditable : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(331);
  virtual bool IsPropertyEditable() = 0;
  virtual void SetPropertyEditable(bool editable) = 0;
};
VTAPI_SMART_PTR(IPropertyEditable);

// The model of a 3D document, offered by the document.
class IModel3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(325);
  // The model's objects within the distance of the point: vertices, then edges, then faces,
  // then bodies; nearer first within each kind.
  virtual IModelObjectCollectionPtr FindObjectsAtPoint(const MbCartPoint3D& point, double distance) = 0;
  virtual IModelObjectPtr FindObjectById(ObjectId id) = 0;
  // A new user object of that kind in the part (the top part when null), or in a user folder.
  virtual IModelObjectPtr NewUserObject(VeltraAPIObjectTypeEnum type, const IModelObjectPtr& part) = 0;
  virtual IModelObjectPtr NewUserFolder(const std::wstring& name, const IModelObjectPtr& part) = 0;
  // While on, changes are gathered and the model is rebuilt once when it is switched off.
  virtual void SetBatchMode(bool batch) = 0;
  virtual bool IsBatchMode() = 0;
  virtual bool Rebuild() = 0;
  virtual int32_t GetRebuildCount() = 0;
};
VTAPI_SMART_PTR(IModel3D);

// ---------------------------------------------------------------- phantoms

// Geometry drawn over the model and never stored in it.
class IExternalTessellationObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(326);
  // Points (x y z per point), triangles (three point indexes each), normals per point and
  // colours per triangle (may be empty); four empty lists clear the object.
  virtual void SetTriangles(const std::vector<float>& points, const std::vector<int32_t>& triangles,
                            const std::vector<float>& normals, const std::vector<uint32_t>& colors) = 0;
  // Points and polylines: per polyline its point count, then its point indexes.
  virtual void SetPolylines(const std::vector<float>& points, const std::vector<int32_t>& polylines,
                            const std::vector<uint32_t>& colors) = 0;
  // 16 doubles per placement (a matrix as MbMatrix3D::Elements); drawn once per placement.
  virtual void SetPlacements(const std::vector<double>& placements) = 0;
  virtual void SetPolylineAttributes1(const std::vector<int32_t>& attributes) = 0;
  virtual void SetPolylineAttributes2(const std::vector<int32_t>& attributes) = 0;
  // Colour 0x00BBGGRR and the optical numbers: ambient, diffuse, specularity, shininess,
  // transparency, emission.
  virtual void SetColor(uint32_t color, double ambient, double diffuse, double specularity, double shininess,
                        double transparency, double emission) = 0;
  virtual void Show(bool visible) = 0;
  virtual void SetDisplayOption(int32_t option, bool on) = 0;
  virtual void Remove() = 0;
};
VTAPI_SMART_PTR(IExternalTessellationObject);

class IExternalTessellationManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(327);
  virtual IExternalTessellationObjectPtr CreateObject() = 0;
  virtual int32_t GetObjectCount() = 0;
};
VTAPI_SMART_PTR(IExternalTessellationManager);

// The identifier texts of a 3D document's objects: an object's stable id as text, and the object
// of that text.
class IObjectIdentifiers : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7020);
  // The document's object whose identifier the text is; null when there is none.
  virtual IModelObjectPtr FindObjectByIdentifier(const std::wstring& identifier) = 0;
  // The identifier of an object of this document; empty for none or another document's object.
  virtual std::wstring GetObjectIdentifier(const SmartPtr<IAPIObject>& object) = 0;
};
VTAPI_SMART_PTR(IObjectIdentifiers);

}  // namespace vtapi
