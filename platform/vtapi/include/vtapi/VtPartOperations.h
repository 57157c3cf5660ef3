#pragma once
// The operations of a part and its variables as objects: the user-object operations a part
// holds (their tool bodies change the part's bodies at its rebuild), the part's document,
// rebuild and update, its label, and the variables of parts and operations with their
// expressions and boolean property.
#include <string>
#include <vector>

#include "kernel/MbSolid.h"
#include "vtapi/VtModel3D.h"

namespace vtapi {

class IVeltraDocument;
VTAPI_SMART_PTR(IVeltraDocument);

// A variable of a part or an operation. An operation's variable with an expression naming a
// variable of its part takes that variable's value at the part's rebuild.
class IFeatureVariable : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7060);
  virtual std::wstring GetName() = 0;
  virtual double GetValue() = 0;
  virtual void SetValue(double value) = 0;
  virtual std::wstring GetNote() = 0;
  virtual std::wstring GetExpression() = 0;
  virtual void SetExpression(const std::wstring& expression) = 0;
  // A boolean variable switches something on (non-zero) or off (0).
  virtual bool IsBoolean() = 0;
  virtual void SetBoolean(bool boolean) = 0;
};
VTAPI_SMART_PTR(IFeatureVariable);

// The variables of a part or an operation, in the order they were made.
class IVariableOwner : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7061);
  // onlyExternal: only those of a boolean or expression kind; withOwned: a part's list also
  // holds the variables of its operations.
  virtual std::vector<IFeatureVariablePtr> GetVariables(bool onlyExternal, bool withOwned) = 0;
  // A new variable; the one already present when the name is taken (exactly, case kept).
  virtual IFeatureVariablePtr AddVariable(const std::wstring& name, double value, const std::wstring& note) = 0;
};
VTAPI_SMART_PTR(IVariableOwner);

// The variables of a part or a user object (offered by both).
class IHasVariables : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7064);
  virtual IVariableOwnerPtr GetVariableOwner() = 0;
};
VTAPI_SMART_PTR(IHasVariables);

// The user-object operations (vt3d_UserObjectOperation) of a part, in the order they were made.
class IModelContainer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7062);
  virtual IModelObjectCollectionPtr GetUserObjectOperations() = 0;
};
VTAPI_SMART_PTR(IModelContainer);

// A part's own document services (offered by parts).
class IPartModel : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7063);
  // The document the part is edited in: the document of the model that holds it.
  virtual IVeltraDocumentPtr GetPartDocument() = 0;
  virtual IModelContainerPtr GetModelContainer() = 0;
  // Rebuilds the part's operations and bodies (full also rebuilds the model's other objects);
  // false while the part waits, marked as not to be rebuilt.
  virtual bool RebuildModel(bool full) = 0;
  // The part's update in its parent; with redraw the windows are told.
  virtual bool Update(bool redraw) = 0;
  // While marked false, rebuilds of the part wait until it is marked true again.
  virtual void SetNeedRebuild(bool need) = 0;
  // The text the model tree labels the part with.
  virtual std::wstring GetLabelText() = 0;
  // The bodies as built, before the part's operations, in the part's own coordinates.
  virtual std::vector<MbSolid> GetBodySolids() = 0;
};
VTAPI_SMART_PTR(IPartModel);

}  // namespace vtapi
