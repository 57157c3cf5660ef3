#pragma once
// Running 3D processes: a process that keeps running after it was started and receives the
// user's picks, hot-point drags, manipulator drags, take-object results and context-menu
// commands through its handler; the manipulator and the value edit shown in the model; the
// highlighting, undo steps and edited feature of a 3D document. Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/MbPlacement3D.h"
#include "vtapi/VtModel3D.h"
#include "vtapi/VtObject.h"

namespace vtapi {

class IMenu;
class IProcessParam;

// Construction sub-processes a running process can start; the object the user builds arrives
// through the handler's CreateTakeObject.
enum ProcessTypeEnum : int32_t {
  prCPlaneOffset = 20034,   // a plane offset from a plane
  prEquidistant3D = 20118,  // a curve equidistant to a curve
  prContour3D = 20170,      // a 3D contour through points
};

// Colour sets of highlighting.
enum vtChooseManagerTypeEnum : int32_t {
  vtChMLevel1ColorBase = 0,
  vtChMLevel1Color1 = 1,
  vtChMLevel2Color1 = 101,
  vtChMLevel2Color2 = 102,
  vtChMAllColors = -1,  // every set at once
};

// What a click on empty space does: the default, or a selection band when no object is near.
enum vtSelectionModeEnum : int32_t { vtSelectionDefault = 0, vtSelectionWhenNoNearestObject = 2 };

enum vtManipulatorPrimitiveEnum : int32_t {
  vtMPUnknown = 0,
  vtMPMoveX = 1,
  vtMPMoveY = 2,
  vtMPMoveZ = 3,
  vtMPRotateX = 4,
  vtMPRotateY = 5,
  vtMPRotateZ = 6,
};

// The error code of the application while the host ends a process it did not start the end
// of (document closed, library unloaded, another command started).
constexpr int32_t etLibraryClose = -4;

// One pick of the user: where and along which direction the cursor pointed.
struct ProcPickData {
  bool valid = false;  // the cursor flag: the pick is in use
  MbCartPoint3D point;
  MbVector3D direction;
  MbVector3D second;  // the view's horizontal direction
  double value = 0;   // the pick's aperture in model units
  std::vector<ObjectId> objects;   // the objects under the cursor, lower dimension first
  std::vector<double> distances;   // their distances from the point
};

// The library's side of a running process. Every call comes from the host's user-interface
// thread; after ProcessEnded the host calls the handler no more.
class IProcess3DHandler {
 public:
  virtual bool FilterObject(const IModelObjectPtr& object) = 0;
  virtual bool MouseMove(const ProcPickData& pick, const IModelObjectPtr& object) = 0;
  virtual bool MouseDown(const ProcPickData& pick, const IModelObjectPtr& object) = 0;
  virtual bool PlacementChange(const IModelObjectPtr& object) = 0;
  virtual bool GroupObjects(const std::vector<IModelObjectPtr>& objects, int32_t selectionType) = 0;
  virtual bool BeginMouseMove(const ProcPickData& pick) = 0;
  virtual bool MouseDrag(const ProcPickData& pick) = 0;
  virtual bool MouseUp(const MbCartPoint3D& point, const MbVector3D& direction, double scale, bool endDrag) = 0;
  virtual bool CreateTakeObject(const IModelObjectPtr& object) = 0;
  virtual bool RotateManipulator(int32_t id, double x0, double y0, double z0, double axisX, double axisY,
                                 double axisZ, double angle, bool fromEdit) = 0;
  virtual bool MoveManipulator(int32_t id, double vx, double vy, double vz, double delta, bool fromEdit) = 0;
  virtual bool ChangeManipulatorValue(int32_t id, vtManipulatorPrimitiveEnum primitive, double value) = 0;
  // The state of a context-menu command; the host passes the item's current state.
  virtual int32_t ContextMenuState(int32_t command, bool& enable, int32_t& checked, std::wstring& reason) = 0;
  virtual bool ContextMenuClick(int32_t command) = 0;
  // The process ended: by the library's Stop, or by the host with the error code etLibraryClose.
  virtual void ProcessEnded() = 0;

 protected:
  ~IProcess3DHandler() = default;
};

// The manipulator of a running process: a placement with move and rotate handles.
class IManipulator3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(740);
  virtual int32_t GetId() = 0;
  virtual MbPlacement3D GetPlacement() = 0;
  virtual void SetPlacement(const MbPlacement3D& placement) = 0;
  // Move along X, Y, Z, rotate about Z (in the XY plane), X and Y, and the plane handle.
  virtual void SetVisibleAxisAndAngles(bool moveX, bool moveY, bool moveZ, bool rotateZ, bool rotateX,
                                       bool rotateY, bool plane) = 0;
  virtual void Activate(bool active) = 0;
  virtual void Show(bool visible) = 0;
  virtual bool IsShown() = 0;
};
VTAPI_SMART_PTR(IManipulator3D);

// The value edit shown in the model beside a hot point.
class IDoubleEdit3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(741);
  virtual int32_t GetId() = 0;
  virtual void SetPlacement(const MbPlacement3D& placement) = 0;
  virtual double GetValue() = 0;
  virtual void SetValue(double value) = 0;
  virtual void SetRange(double minValue, double maxValue) = 0;
  virtual void Show(bool visible) = 0;
  virtual bool IsShown() = 0;
};
VTAPI_SMART_PTR(IDoubleEdit3D);

// A process that runs after Start returned (offered by the processes of 3D documents made as
// vtProcess3DRunning).
class IRunningProcess3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(742);
  // Starts the process with its panel; false when it runs already. The handler must live
  // until ProcessEnded.
  virtual bool Start(const SmartPtr<IProcessParam>& panel, IProcess3DHandler* handler) = 0;
  virtual bool IsRunning() = 0;
  virtual IManipulator3DPtr CreateManipulator(int32_t id) = 0;
  virtual IDoubleEdit3DPtr CreateDoubleEdit(int32_t id) = 0;
  // Shows a hot point at the point with its drag line along the direction.
  virtual void SetHotPoint(int32_t id, const MbCartPoint3D& point, const MbVector3D& direction, bool visible) = 0;
  virtual void RemoveHotPoints() = 0;
  virtual bool RunTakeObjectProcess(ProcessTypeEnum type) = 0;
  virtual void SetContextMenu(const SmartPtr<IMenu>& menu) = 0;
  virtual void SetSelectionMode(vtSelectionModeEnum mode) = 0;
  virtual vtSelectionModeEnum GetSelectionMode() = 0;
  virtual MbPlacement3D GetPlacement() = 0;
  virtual void SetPlacement(const MbPlacement3D& placement) = 0;
};
VTAPI_SMART_PTR(IRunningProcess3D);

// Highlighting of a 3D document's objects in colour sets (offered by 3D documents).
class IHighlight3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(743);
  virtual void Highlight(const IModelObjectPtr& object, vtChooseManagerTypeEnum colorSet) = 0;
  virtual void Unhighlight(const IModelObjectPtr& object) = 0;
  virtual void UnhighlightAll() = 0;
  // Ends the highlighting of the objects of one colour set (of all with vtChMAllColors).
  virtual void UnhighlightColorSet(vtChooseManagerTypeEnum colorSet) = 0;
  virtual int32_t GetHighlightCount() = 0;
  // Counts the window's refreshes.
  virtual void RefreshWindow() = 0;
};
VTAPI_SMART_PTR(IHighlight3D);

// Undo steps of a 3D document (offered by 3D documents). Steps nest: what is done between the
// outermost Begin and its End is one step; a step opened with record false records nothing.
class IUndo3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(744);
  virtual void BeginUndoStep(bool record) = 0;
  virtual void EndUndoStep() = 0;
  virtual int32_t GetUndoCount() = 0;
  virtual bool Undo() = 0;
  // The feature the host edits (empty when none).
  virtual void SetEditFeature(const IModelObjectPtr& feature) = 0;
  virtual IModelObjectPtr GetEditFeature() = 0;
  // The current local coordinate system flag: new objects are made in the current local
  // coordinate system while it is set (it is, in a new document).
  virtual void SetCurrentLCSFlag(bool set) = 0;
  virtual bool GetCurrentLCSFlag() = 0;
};
VTAPI_SMART_PTR(IUndo3D);

}  // namespace vtapi
