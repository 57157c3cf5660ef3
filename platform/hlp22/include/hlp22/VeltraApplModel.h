#pragma once
// Helper functions on 3D models: bodies, components and their elements, names and ids, user
// objects and their variables, kinds of objects, in-place matrices and tessellation lists.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/MbFloatGrid.h"
#include "vtapi/VtAPI.h"

namespace VeltraAppl {

// The top part of the document.
vtapi::IPartPtr GetWorkPart(const vtapi::IVeltraDocument3DPtr& document);
// The body of a face, edge or vertex, the body itself, or the first body of a part.
vtapi::IModelObjectPtr GetBodyObj(const vtapi::IModelObjectPtr& object);
// The component (a part placed in an assembly) the object belongs to; null in the top part.
vtapi::IModelObjectPtr GetComponentByObj(const vtapi::IModelObjectPtr& object);
vtapi::IModelObjectPtr getOwnInstanceByBody(const vtapi::IModelObjectPtr& body);
// The faces, edges or vertices of a part, body, feature or element; only the shown ones with
// onlyVisible. For a part and another kind, the part's objects of that kind and its components'.
std::vector<vtapi::IModelObjectPtr> GetEntityCollection(const vtapi::IModelObjectPtr& object,
                                                        vtapi::VeltraAPIObjectTypeEnum type, bool onlyVisible);
// The edges of a face, in the face's order when ordered is set, otherwise by their ids.
bool GetEdges(const vtapi::IModelObjectPtr& face, std::vector<vtapi::IModelObjectPtr>& edges, bool ordered);
// The faces (for a face) or edges (for an edge) of the components whose geometry, each in its
// own component's coordinates, is that of the object in its own: the same face or edge of
// equal parts placed apart. The object itself when its component is among them.
void getSimilarObjects(const vtapi::IModelObjectPtr& object, const std::vector<vtapi::IModelObjectPtr>& components,
                       std::vector<vtapi::IModelObjectPtr>& similar);
// The bodies a part, feature or user operation gives (not excluded).
void GetResultBodies(const vtapi::IModelObjectPtr& object, std::vector<vtapi::IModelObjectPtr>& bodies);
// The components directly in a part.
std::vector<vtapi::IModelObjectPtr> GetPartCollection(const vtapi::IPartPtr& part);
// The object's stable id as text (empty for no object).
std::wstring GetObjectId(const vtapi::IModelObjectPtr& object);
// The object's name; with full, prefixed by the names of the components it lies in.
bool GetObjectName(const vtapi::IModelObjectPtr& object, bool full, std::wstring& name);

// -- user objects
vtapi::IModelObjectPtr NewEntity(const vtapi::IPartPtr& part, vtapi::VeltraAPIObjectTypeEnum type);
bool SetUserFeatureIcon(const vtapi::IModelObjectPtr& object, uint32_t icon, const std::wstring& font);
bool SetUDOParamsModified(const vtapi::IModelObjectPtr& object);
// Whether the part rebuilds at once (true) or waits until it is marked true again (false).
bool SetNeedRebuild(const vtapi::IPartPtr& part, bool need);
// Whether the host's property panel lets the user change the object; false for an object the
// panel cannot edit.
bool SetPropertyObjectEditable(const vtapi::IAPIObjectPtr& object, bool editable);
// The variable of a part or user object whose parameter note is the text.
std::optional<vtapi::ModelVariable> FindFeatureVarByParameterNote(const vtapi::IModelObjectPtr& feature,
                                                                  const std::wstring& note, bool ignoreCase);
// The variables of a part or user object (none for other objects), read once for several
// FindVarByParameterNote look-ups.
std::vector<vtapi::ModelVariable> FeatureVariables(const vtapi::IModelObjectPtr& feature);
// The variable among these whose parameter note is the text.
const vtapi::ModelVariable* FindVarByParameterNote(const std::vector<vtapi::ModelVariable>& variables,
                                                   const std::wstring& note, bool ignoreCase);
// The user objects of that type in the feature tree below a part, a user folder or a
// composite object (the objects whose seam list or folder names it), up to the depth.
void FillOperationsByFeatureTree(const vtapi::IModelObjectPtr& feature, vtapi::VeltraAPIObjectTypeEnum type,
                                 std::vector<vtapi::IModelObjectPtr>& operations, bool onlyVisible, uint32_t depth,
                                 bool includeExcluded, bool reverse);

// The sub-features of a feature: the seams a composite object lists, in its order (an id the
// model no longer has is left out); none for other objects. The flags are the helper's own.
std::vector<vtapi::IModelObjectPtr> SubFeatureCollection(const vtapi::IModelObjectPtr& feature, bool direct,
                                                         bool withHidden);
// The text followed by the index, with a space between when asked.
std::wstring indexName(const std::wstring& text, int index, bool withSpace);

// -- kinds and geometry
bool IsPlane(const vtapi::IModelObjectPtr& object);
// A vertex of a body or a 3D point of the model.
bool IsPoint(const vtapi::IModelObjectPtr& object);
// The object a point is built on: the face or edge of a 3D point (none for a free one or one
// whose face or edge is gone); the body of a body's vertex.
vtapi::IModelObjectPtr GetParentReferenceByPoint(const vtapi::IModelObjectPtr& point);
// The body a body or a part stands for (a part: its first body); nothing for other objects.
vtapi::IModelObjectPtr filterPartBody(const vtapi::IModelObjectPtr& object);
std::shared_ptr<const MbCurve3D> GetCurve3DFromObj(const vtapi::IModelObjectPtr& object);
std::shared_ptr<const MbFace> getFaceFromPlane(const vtapi::IModelObjectPtr& object);

// -- placements and tessellation lists for phantoms
// The matrix from the edited part into the document (the identity while the top part is edited).
MbMatrix3D GetInplaceMatrix(const vtapi::IVeltraDocument3DPtr& document);
// 16 doubles per matrix.
std::vector<double> CreateVectorFromMatrixes(const std::vector<MbMatrix3D>& matrixes);
// Every placement (16 doubles) followed by the in-place matrix.
void TransformByInplace(const vtapi::IVeltraDocument3DPtr& document, std::vector<double>& placements);
std::vector<float> CopyVectorToVariant(const std::vector<MbFloatPoint3D>& points);
std::vector<int32_t> FillTriangles(const std::vector<MbFloatTriangle>& triangles);
// Loops as (first point, point count): per loop its count, then its point indexes.
std::vector<int32_t> FillGridPolygons(const std::vector<std::pair<uint32_t, uint32_t>>& loops);

}  // namespace VeltraAppl
