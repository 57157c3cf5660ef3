/*
 * Lets the user drag markers along fixed lines to change numeric values. A HotPoint converts
 * between a position and a signed distance along its line. HotPointProcess finds the active marker
 * near the mouse ray, turns a move, a typed value or a picked object into such a distance and
 * offers it to applyValueFromHotPoint; only an accepted value moves the marker. Markers reach the
 * host once they are attached to a running process.
 */
#include "hlp22/HotPointProcess.h"

#include <cmath>

#include "hlp22/VeltraApplModel.h"

namespace hlp22 {

HotPoint::HotPoint(vtapi::IVeltraDocument3DPtr document, int32_t id, bool valueMode, bool changed, bool visible)
    : m_document(std::move(document)), m_id(id), m_valueMode(valueMode), m_changed(changed), m_visible(visible) {}

void HotPoint::setLine(const MbCartPoint3D& origin, const MbVector3D& direction) {
  m_origin = origin;
  m_point = origin;
  m_direction = direction;
  // Unit length is what makes valueAt a distance and updateByValue its inverse.
  m_direction.Normalize();
}

// Projects the point on the line. With origin (10,0,0) and direction (0,0,1), the point (13,0,7)
// gives 7, and updateByValue(7) puts the marker at (10,0,7).
double HotPoint::valueAt(const MbCartPoint3D& point) const { return (point - m_origin) | m_direction; }

void HotPoint::updateByValue(double value) { m_point = m_origin + m_direction * value; }

void HotPoint::setVisible(bool visible) {
  m_visible = visible;
  refresh();
}

void HotPoint::refresh() {
  if (m_process) m_process->SetHotPoint(m_id, m_point, m_direction, m_visible);
}

void HotPoint::attach(vtapi::IRunningProcess3DPtr process) {
  m_process = std::move(process);
  refresh();
}

// The base refuses each value, so markers stay where they are unless a derived class overrides
// this.
bool HotPointProcess::applyValueFromHotPoint(int32_t, double) { return false; }

double HotPointProcess::getValueForHotPoint(int32_t) { return 0; }

void HotPointProcess::getHPRangeToDoubleEdit(int32_t, double&, double&) {}

void HotPointProcess::correctHPValueToDoubleEdit(int32_t, double&) {}

bool HotPointProcess::isVisibleHotPoints(int32_t) { return true; }

bool HotPointProcess::isSuitableObject(const vtapi::IModelObjectPtr& object) {
  return m_active && (VeltraAppl::IsPoint(object) || VeltraAppl::IsPlane(object));
}

void HotPointProcess::attachHotPoints(const vtapi::IRunningProcess3DPtr& process) {
  for (auto& hotPoint : m_hotPoints) hotPoint->attach(process);
}

void HotPointProcess::setVisibleHotPoints(bool visible) {
  for (auto& hotPoint : m_hotPoints) hotPoint->setVisible(visible);
}

bool HotPointProcess::setActiveHotPoint(const vtapi::IRunningProcess3DPtr& process, const MbCartPoint3D& point,
                                        const MbVector3D& direction, double aperture) {
  m_active = nullptr;
  MbVector3D ray = direction;
  if (ray.IsZero()) return false;
  ray.Normalize();
  for (auto& hotPoint : m_hotPoints) {
    if (!hotPoint->isVisible()) continue;
    const MbVector3D away = hotPoint->getPoint() - point;
    // Distance from the line of the ray, whatever the depth: for a ray along Z from the origin, a
    // marker at (3,4,50) is 5 away. The first visible marker within the aperture wins, not the
    // nearest.
    const MbVector3D across = away - ray * (away | ray);
    if (across.Length() <= aperture) {
      m_active = hotPoint;
      break;
    }
  }
  if (m_active && process) m_active->attach(process);
  return m_active != nullptr;
}

bool HotPointProcess::moveActiveHotPoint(const MbCartPoint3D& point, const MbVector3D&, const MbVector3D&, double) {
  if (!m_active) return false;
  const double value = m_active->valueAt(point);
  if (!applyValueFromHotPoint(m_active->getId(), value)) return false;
  m_active->updateByValue(value);
  m_active->refresh();
  return true;
}

void HotPointProcess::finishDragActiveHotPoint() {
  m_dragging = false;
  m_active = nullptr;
}

bool HotPointProcess::resetCurrentSubActiveHotPoint() {
  if (!m_active) return false;
  // The sub-active point survives finishDragActiveHotPoint, so the edit field still has a target
  // after the drag.
  m_subActive = m_active;
  return true;
}

void HotPointProcess::setRangeToSubActiveHotPoint() {
  EditWidgetWrapPtr edit = getEdit();
  if (!edit || !m_subActive) return;
  // These limits stand if the hook leaves them untouched, as the base one does.
  double minValue = 0, maxValue = 0;
  getHPRangeToDoubleEdit(m_subActive->getId(), minValue, maxValue);
  edit->setRange(minValue, maxValue);
}

bool HotPointProcess::OnEndEdit() {
  EditWidgetWrapPtr edit = getEdit();
  if (!edit || !m_subActive) return false;
  const double value = edit->getValue();
  if (!applyValueFromHotPoint(m_subActive->getId(), value)) return false;
  m_subActive->updateByValue(value);
  m_subActive->setChanged(true);
  m_subActive->refresh();
  return true;
}

bool HotPointProcess::setHPValueByObject(const vtapi::IModelObjectPtr& object) {
  vtapi::IModelGeometryPtr geometry = object;
  MbCartPoint3D point;
  if (!m_active || !geometry || !geometry->GetPoint(point)) return false;
  const double value = m_active->valueAt(point);
  if (!applyValueFromHotPoint(m_active->getId(), value)) return false;
  m_active->updateByValue(value);
  m_active->refresh();
  return true;
}

}  // namespace hlp22
