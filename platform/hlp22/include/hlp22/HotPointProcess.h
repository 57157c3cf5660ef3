#pragma once
// Hot points of a process: handles on a line in the model whose position stands for a value;
// dragging one, or typing into the value edit, hands the process the new value.
#include <memory>
#include <vector>

#include "hlp22/ProcessTool.h"
#include "vtapi/VtAPI.h"

namespace hlp22 {

class HotPoint {
 public:
  // valueMode: the point stands at its value along its line (else the process places it).
  HotPoint(vtapi::IVeltraDocument3DPtr document, int32_t id, bool valueMode, bool changed, bool visible);

  int32_t getId() const { return m_id; }
  // The line the point moves on: through the origin along the direction.
  void setLine(const MbCartPoint3D& origin, const MbVector3D& direction);
  const MbCartPoint3D& getPoint() const { return m_point; }
  const MbVector3D& getDirection() const { return m_direction; }
  // The distance along the line from its origin to the point's projection.
  double valueAt(const MbCartPoint3D& point) const;
  void updateByValue(double value);
  bool isValueMode() const { return m_valueMode; }
  void setValueMode(bool valueMode) { m_valueMode = valueMode; }
  bool isChanged() const { return m_changed; }
  void setChanged(bool changed) { m_changed = changed; }
  bool isVisible() const { return m_visible; }
  void setVisible(bool visible);
  // Shows the point in the running process.
  void refresh();
  void attach(vtapi::IRunningProcess3DPtr process);

 private:
  vtapi::IVeltraDocument3DPtr m_document;
  vtapi::IRunningProcess3DPtr m_process;
  int32_t m_id;
  bool m_valueMode;
  bool m_changed;
  bool m_visible;
  MbCartPoint3D m_origin, m_point;
  MbVector3D m_direction{0, 0, 1};
};
using HotPointPtr = std::shared_ptr<HotPoint>;

class HotPointProcess {
 public:
  HotPointProcess() = default;
  virtual ~HotPointProcess() = default;
  HotPointProcess(const HotPointProcess&) = delete;
  HotPointProcess& operator=(const HotPointProcess&) = delete;

  virtual vtapi::IVeltraDocument3DPtr getDocument() = 0;
  virtual EditWidgetWrapPtr getEdit() = 0;
  virtual void createHotPoints() {}
  virtual bool updateHotPoints() { return false; }
  virtual void UpdateDoubleEdit() {}
  virtual bool applyValueFromHotPoint(int32_t hpType, double value);
  virtual double getValueForHotPoint(int32_t hpType);
  virtual void getHPRangeToDoubleEdit(int32_t hpType, double& minValue, double& maxValue);
  virtual void correctHPValueToDoubleEdit(int32_t hpType, double& value);
  virtual bool isVisibleHotPoints(int32_t hpType);
  // Ends the value edit: the typed value goes to the current hot point.
  virtual bool OnEndEdit();
  // An object that can give the active hot point its value: a vertex or a plane.
  virtual bool isSuitableObject(const vtapi::IModelObjectPtr& object);

  // The hot point under the pick becomes the active one; false when there is none.
  bool setActiveHotPoint(const vtapi::IRunningProcess3DPtr& process, const MbCartPoint3D& point,
                         const MbVector3D& direction, double aperture);
  HotPointPtr getActiveHotPoint() const { return m_active; }
  HotPointPtr getSubActiveHotPoint() const { return m_subActive; }
  void beginDragActiveHotPoint() { m_dragging = m_active != nullptr; }
  bool isDragging() const { return m_dragging; }
  // Moves the active hot point to the pick and hands its value to the process.
  bool moveActiveHotPoint(const MbCartPoint3D& point, const MbVector3D& direction, const MbVector3D& second,
                          double aperture);
  void finishDragActiveHotPoint();
  // The active hot point becomes the current one of the value edit.
  bool resetCurrentSubActiveHotPoint();
  void setRangeToSubActiveHotPoint();
  // The active hot point takes its value from the object (a vertex: its place on the line).
  bool setHPValueByObject(const vtapi::IModelObjectPtr& object);

  std::vector<HotPointPtr>& hotPoints() { return m_hotPoints; }
  // The running process shows the hot points.
  void attachHotPoints(const vtapi::IRunningProcess3DPtr& process);
  // Shows or hides every hot point.
  void setVisibleHotPoints(bool visible);
  // Hides every hot point: nothing of them stays drawn.
  void clearPhantom() { setVisibleHotPoints(false); }

 private:
  std::vector<HotPointPtr> m_hotPoints;
  HotPointPtr m_active;
  HotPointPtr m_subActive;
  bool m_dragging = false;
};

}  // namespace hlp22
