#include "WeldData/SectionDisposer.h"

#include <limits>

#include "WeldData/WeldingVisualProcessDataManager.h"
#include "kernel/MbPlacement3D.h"
#include "res/ResourceIds.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kFullTurn = 360;

// An angle past a whole turn comes back by one, so that the angle edit can show it.
double withinTurn(double degrees) {
  if (degrees > kFullTurn) return degrees - kFullTurn;
  if (degrees < -kFullTurn) return degrees + kFullTurn;
  return degrees;
}

void rotateAboutOwnZ(MbPlacement3D& place, double degrees) {
  MbVector3D axis = place.GetAxisZ();
  axis.Normalize();
  place.Rotate(place.GetOrigin(), axis, degrees * kDegreesToRadians);
}

}  // namespace

// ---------------------------------------------------------------- values

WeldingVisualEditor* SectionDisposer::activeEditor() const {
  const auto active = m_dataMng.getActiveVisualData();
  return active == m_dataMng.getActiveObjs().end() ? nullptr : active->second.m_maker.get();
}

bool SectionDisposer::mirrorSection() const {
  return m_forActive ? activeEditor()->isMirrorSection() : m_dataMng.isMirrorSection();
}

void SectionDisposer::setMirrorSection(bool mirror) {
  if (m_forActive)
    activeEditor()->setMirrorSection(mirror);
  else
    m_dataMng.setMirrorSection(mirror);
}

double SectionDisposer::rotateAngle() const {
  return m_forActive ? activeEditor()->getRotateAngle() : m_dataMng.getRotateAngle();
}

void SectionDisposer::setRotateAngle(double degrees) {
  if (m_forActive)
    activeEditor()->setRotateAngle(degrees);
  else
    m_dataMng.setRotateAngle(degrees);
}

double SectionDisposer::offsetX() const { return m_forActive ? activeEditor()->getOffsetX() : m_dataMng.getOffsetX(); }

void SectionDisposer::setOffsetX(double offset) {
  if (m_forActive)
    activeEditor()->setOffsetX(offset);
  else
    m_dataMng.setOffsetX(offset);
}

double SectionDisposer::offsetY() const { return m_forActive ? activeEditor()->getOffsetY() : m_dataMng.getOffsetY(); }

void SectionDisposer::setOffsetY(double offset) {
  if (m_forActive)
    activeEditor()->setOffsetY(offset);
  else
    m_dataMng.setOffsetY(offset);
}

// ---------------------------------------------------------------- controls

void SectionDisposer::createEdit(vtapi::ControlTypeEnum kind, int32_t id, double minValue, double maxValue) {
  vtapi::IPropertyEditPtr edit = m_processTool.createEdit(kind);
  if (!m_processTool.initPropertyControl(edit, id, true)) return;
  edit->SetMinMaxValue(minValue, maxValue);
  m_processTool.setPredefineNumber(edit);
}

void SectionDisposer::createControls() {
  m_processTool.beginPropertyGroup(IDC_SECTION_POSITION_GROUP, true);
  m_processTool.initPropertyControl(m_processTool.createCheckBox(false, false), IDC_MIRROR_SECTION_CHECK_BOX, true);
  createEdit(vtapi::vtControlEditAngle, IDC_ROTATE_ANGLE, -kFullTurn, kFullTurn);
  if (vtapi::IPropertyEditPtr angle = m_processTool.getPropertyControl(IDC_ROTATE_ANGLE)) angle->SetReadOnly(false);
  constexpr double kLargest = std::numeric_limits<double>::max();
  createEdit(vtapi::vtControlEditLength, IDC_EDIT_OFFSET_X, -kLargest, kLargest);
  createEdit(vtapi::vtControlEditLength, IDC_EDIT_OFFSET_Y, -kLargest, kLargest);
  m_processTool.endPropertyGroup();
}

bool SectionDisposer::updateControls() {
  if (!activeEditor()) return true;
  if (vtapi::IPropertyCheckBoxPtr mirror = m_processTool.getPropertyControl(IDC_MIRROR_SECTION_CHECK_BOX))
    mirror->SetChecked(mirrorSection());
  const std::pair<int32_t, double> edits[] = {
      {IDC_ROTATE_ANGLE, rotateAngle()}, {IDC_EDIT_OFFSET_X, offsetX()}, {IDC_EDIT_OFFSET_Y, offsetY()}};
  for (const auto& [id, value] : edits)
    if (vtapi::IPropertyEditPtr edit = m_processTool.getPropertyControl(id)) edit->SetValue(value);
  return true;
}

bool SectionDisposer::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control || !activeEditor()) return false;
  const vtapi::IPropertyEditPtr edit = control;
  switch (control->GetId()) {
    case IDC_ROTATE_ANGLE:
      if (!edit) return false;
      setRotateAngle(edit->GetValue());
      return true;
    case IDC_EDIT_OFFSET_X:
      if (!edit) return false;
      setOffsetX(edit->GetValue());
      return true;
    case IDC_EDIT_OFFSET_Y:
      if (!edit) return false;
      setOffsetY(edit->GetValue());
      return true;
    case IDC_MIRROR_SECTION_CHECK_BOX: {
      const vtapi::IPropertyCheckBoxPtr box = control;
      if (!box) return false;
      setMirrorSection(box->IsChecked());
      return true;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------- manipulator

bool SectionDisposer::RotateManipulator(int32_t, double, double, double, double, double, double, double angle, bool) {
  const hlp22::Manipulator3DHelperPtr& manipulator = m_processTool.manipulator();
  if (!manipulator || !canChangeValues()) return true;
  const double before = rotateAngle();
  MbPlacement3D place = manipulator->getPlacement();
  rotateAboutOwnZ(place, angle);
  manipulator->setPlacement(place);
  setRotateAngle(withinTurn(before + angle));
  updateControls();
  return true;
}

bool SectionDisposer::MoveManipulator(int32_t, double vx, double vy, double vz, double, bool) {
  const hlp22::Manipulator3DHelperPtr& manipulator = m_processTool.manipulator();
  if (!manipulator || !canChangeValues()) return true;
  const double angle = rotateAngle();
  const double oldX = offsetX(), oldY = offsetY();
  MbPlacement3D place = manipulator->getPlacement();
  rotateAboutOwnZ(place, -angle);
  const MbVector3D move(vx, vy, vz);
  MbVector3D axisX = place.GetAxisX(), axisY = place.GetAxisY();
  const double dx = move | axisX.Normalize();
  const double dy = move | axisY.Normalize();
  place.SetOrigin(place.PointOn(dx, dy, 0));
  rotateAboutOwnZ(place, angle);
  manipulator->setPlacement(place);
  setOffsetX(oldX + dx);
  setOffsetY(oldY + dy);
  updateControls();
  return true;
}

void SectionDisposer::updateManipulator() {
  const hlp22::Manipulator3DHelperPtr& manipulator = m_processTool.manipulator();
  if (!manipulator) return;
  manipulator->setVisibleAxisAndAngles(true, true, true, true, false, false, true);
  manipulator->activate();
  const WeldingVisualEditor* editor = activeEditor();
  MbPlacement3D place;
  if (!editor || !m_useManipulator) {
    manipulator->hide();
    return;
  }
  editor->getPlace(place);
  manipulator->setPlacement(place);
  manipulator->show();
}

// ---------------------------------------------------------------- move matrix

void TransfofrmMatrixManager::GetMoveMatrix(MbMatrix3D& matrix) const {
  const MbMatrix3D inverse = MbPlacement3D(basePoint_, MbVector3D(0, 0, 1), MbVector3D(1, 0, 0)).GetMatrixFrom().Inverted();
  MbPlacement3D moved(destPoint_, MbVector3D(0, 0, 1), MbVector3D(1, 0, 0));
  moved.Transform(inverse);
  matrix = moved.GetMatrixFrom();
}
