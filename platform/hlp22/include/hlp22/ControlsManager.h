/*
 * Declares two stateless interfaces that do not refer to each other, so a class may implement
 * either one or both. Every operation is pure virtual, and a class must define the whole set
 * before it can be instantiated.
 */
#pragma once
// Parts of a process's panel and model handles that a process hands its events to: a group of
// controls it makes and fills, and the 3D manipulator's drags.
#include <cstdint>

#include "vtapi/VtAPI.h"

namespace hlp22 {

class IControlsManager {
 public:
  virtual bool updateControls() = 0;
  virtual void createControls() = 0;
  virtual void setVisibleControls(bool visible) = 0;
  virtual void setEnableControls(bool enable) = 0;

 protected:
  // Protected, so code that holds just this interface cannot delete the object through it;
  // destruction stays with whoever owns the concrete type.
  virtual ~IControlsManager() = default;
};

class IManipulatorManager {
 public:
  // The axis arrives as a point and a direction in separate components, and the id lets one
  // handler serve several manipulators.
  virtual bool RotateManipulator(int32_t manipulatorId, double x0, double y0, double z0, double axisX, double axisY,
                                 double axisZ, double angle, bool fromEdit) = 0;
  virtual bool MoveManipulator(int32_t manipulatorId, double vx, double vy, double vz, double delta,
                               bool fromEdit) = 0;
  virtual bool ClickManipulatorPrimitive(int32_t manipulatorId, vtapi::vtManipulatorPrimitiveEnum primitive,
                                         bool doubleClick) = 0;
  virtual bool BeginDragManipulator(int32_t manipulatorId, vtapi::vtManipulatorPrimitiveEnum primitive) = 0;
  virtual bool EndDragManipulator(int32_t manipulatorId, vtapi::vtManipulatorPrimitiveEnum primitive) = 0;
  virtual bool CreateManipulatorEdit(int32_t manipulatorId, vtapi::vtManipulatorPrimitiveEnum primitive) = 0;
  virtual bool DestroyManipulatorEdit(int32_t manipulatorId) = 0;
  virtual bool ChangeManipulatorValue(int32_t manipulatorId, vtapi::vtManipulatorPrimitiveEnum primitive,
                                      double value) = 0;
  // Takes no id, unlike the event methods above, so the implementer itself must know which
  // manipulators to refresh.
  virtual void updateManipulator() = 0;

 protected:
  virtual ~IManipulatorManager() = default;
};

}  // namespace hlp22
