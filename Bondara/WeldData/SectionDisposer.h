#pragma once
// The placement of a seam's section on its path: mirrored, turned about the path and shifted in
// its own plane, through four panel controls or the manipulator at the active seam's section.
// The values go to the active seam only or to all seams of the data manager.
#include <cstdint>
#include <string>

#include "hlp22/ControlsManager.h"
#include "hlp22/EventWatchers.h"
#include "hlp22/ProcessTool.h"
#include "kernel/MbCartPoint3D.h"
#include "kernel/MbMatrix3D.h"
#include "vtapi/VtProperties.h"

class WeldingVisualEditor;
class WeldingVisualProcessDataManager;

class SectionDisposer : public hlp22::IControlsManager,
                        public vtEvent::IPropertyManagerEventHandler,
                        public hlp22::IManipulatorManager {
 public:
  SectionDisposer(hlp22::ProcessTool& processTool, WeldingVisualProcessDataManager& dataMng)
      : m_processTool(processTool), m_dataMng(dataMng) {}
  ~SectionDisposer() override = default;
  SectionDisposer(const SectionDisposer&) = delete;
  SectionDisposer& operator=(const SectionDisposer&) = delete;

  bool getForActive() const { return m_forActive; }
  void setForActive(bool forActive) { m_forActive = forActive; }
  bool getUseManipulator() const { return m_useManipulator; }
  void setUseManipulator(bool useManipulator) { m_useManipulator = useManipulator; }

  // -- controls
  bool updateControls() override;
  void createControls() override;
  void setVisibleControls(bool) override {}
  void setEnableControls(bool) override {}

  // -- manipulator
  void updateManipulator() override;
  bool RotateManipulator(int32_t manipulatorId, double x0, double y0, double z0, double axisX, double axisY,
                         double axisZ, double angle, bool fromEdit) override;
  bool MoveManipulator(int32_t manipulatorId, double vx, double vy, double vz, double delta, bool fromEdit) override;
  bool ClickManipulatorPrimitive(int32_t, vtapi::vtManipulatorPrimitiveEnum, bool) override { return false; }
  bool BeginDragManipulator(int32_t, vtapi::vtManipulatorPrimitiveEnum) override { return false; }
  bool EndDragManipulator(int32_t, vtapi::vtManipulatorPrimitiveEnum) override { return false; }
  bool CreateManipulatorEdit(int32_t, vtapi::vtManipulatorPrimitiveEnum) override { return false; }
  bool DestroyManipulatorEdit(int32_t) override { return false; }
  bool ChangeManipulatorValue(int32_t, vtapi::vtManipulatorPrimitiveEnum, double) override { return false; }

  // -- panel events: only a changed value of one of the four controls is taken
  virtual vtapi::IProcessParamPtr getAPIProcessParam() const { return nullptr; }
  virtual bool OnButtonClick(int32_t) { return false; }
  virtual bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control);
  virtual bool OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t) { return false; }
  virtual bool OnButtonUpdate(int32_t, bool&, int&) { return false; }
  virtual bool ProcessActivate() { return false; }
  virtual bool ProcessDeactivate() { return false; }
  virtual bool OnCheckItem(const vtapi::IPropertyControlPtr&, int32_t, bool) { return false; }
  virtual bool OnSelectItem(const vtapi::IPropertyControlPtr&, int32_t, bool) { return false; }
  virtual bool OnEditFocus(const vtapi::IPropertyControlPtr&, bool) { return false; }
  virtual bool OnUserMenuCommand(const vtapi::IPropertyControlPtr&, int32_t) { return false; }
  virtual bool OnChangeTabExpanded(int32_t) { return false; }
  virtual void OnPropertyChanged(const std::wstring&, const vtapi::PropertyValue&) {}
  virtual vtapi::vtProcessContextMenuType GetContextMenuType(int32_t, int32_t) {
    return vtapi::vtProcessContextMenuHide;
  }
  virtual bool OnFillContextPanel(const vtapi::IProcessContextPanelPtr&) { return false; }
  virtual bool OnFillContextIconMenu(const vtapi::IProcessContextPanelPtr&) { return false; }
  virtual bool OnEndEditItem(const vtapi::IPropertyControlPtr&, int32_t) { return false; }
  virtual bool OnDoubleClickItem(const vtapi::IPropertyControlPtr&, int32_t) { return false; }
  int contextMenuState(int32_t, bool&, int32_t&, std::wstring&) override { return 0; }

 private:
  // The active seam's editor, or null when there is no active seam or it has none.
  WeldingVisualEditor* activeEditor() const;
  // The values are read and written in the active seam's editor in for-active mode, in the
  // data manager otherwise; for-active mode without an editor reaches nothing.
  bool canChangeValues() const { return !m_forActive || activeEditor(); }
  bool mirrorSection() const;
  void setMirrorSection(bool mirror);
  double rotateAngle() const;
  void setRotateAngle(double degrees);
  double offsetX() const;
  void setOffsetX(double offset);
  double offsetY() const;
  void setOffsetY(double offset);
  void createEdit(vtapi::ControlTypeEnum kind, int32_t id, double minValue, double maxValue);

  hlp22::ProcessTool& m_processTool;
  WeldingVisualProcessDataManager& m_dataMng;
  bool m_forActive = false;
  bool m_useManipulator = true;
};

// The move between two points.
class TransfofrmMatrixManager {
 public:
  TransfofrmMatrixManager(const MbCartPoint3D& basePoint, const MbCartPoint3D& destPoint)
      : basePoint_(basePoint), destPoint_(destPoint) {}
  // The translation carrying the base point onto the destination point.
  void GetMoveMatrix(MbMatrix3D& matrix) const;

 private:
  MbCartPoint3D basePoint_;
  MbCartPoint3D destPoint_;
};
