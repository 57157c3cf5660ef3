#pragma once
// A running 3D process: started by a library, it lives on after Start returned; the user's
// picks, hot-point and manipulator drags, take-object results, panel and context-menu steps
// reach it through its handler until the library stops it or the host ends it.
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "Process.h"

namespace veltra {

class Manipulator3D final : public HostObject<vtapi::IManipulator3D> {
 public:
  explicit Manipulator3D(int32_t id) : id_(id) {}
  int32_t GetId() override { return id_; }
  MbPlacement3D GetPlacement() override { return placement_; }
  void SetPlacement(const MbPlacement3D& placement) override { placement_ = placement; }
  void SetVisibleAxisAndAngles(bool moveX, bool moveY, bool moveZ, bool rotateZ, bool rotateX, bool rotateY,
                               bool plane) override;
  void Activate(bool active) override { active_ = active; }
  void Show(bool visible) override { shown_ = visible; }
  bool IsShown() override { return shown_; }
  bool IsHandleVisible(vtapi::vtManipulatorPrimitiveEnum primitive) const;
  std::string Describe() const;

 private:
  int32_t id_;
  MbPlacement3D placement_;
  bool handles_[7] = {true, true, true, true, true, true, true};
  bool active_ = false;
  bool shown_ = false;
};

class DoubleEdit3D final : public HostObject<vtapi::IDoubleEdit3D> {
 public:
  explicit DoubleEdit3D(int32_t id) : id_(id) {}
  int32_t GetId() override { return id_; }
  void SetPlacement(const MbPlacement3D& placement) override { placement_ = placement; }
  double GetValue() override { return value_; }
  void SetValue(double value) override { value_ = value; }
  void SetRange(double minValue, double maxValue) override;
  void Show(bool visible) override { shown_ = visible; }
  bool IsShown() override { return shown_; }
  std::string Describe() const;

 private:
  int32_t id_;
  MbPlacement3D placement_;
  double value_ = 0;
  double min_ = 0, max_ = 0;
  bool shown_ = false;
};

struct HotPointView {
  int32_t id = 0;
  MbCartPoint3D point;
  MbVector3D direction;
  bool visible = false;
};

class RunningProcess3D final
    : public HostObject<vtapi::IProcess, vtapi::IProcess3D, vtapi::IProcess3DEvents, vtapi::IRunningProcess3D> {
 public:
  RunningProcess3D(Application& app, vtapi::IVeltraDocumentPtr document);

  // IProcess: this kind is started, not run.
  bool Run(const vtapi::IProcessParamPtr&) override { return false; }
  // Ends the process once the step being handled is done.
  void Stop() override { stopRequested_ = true; }
  void SetEditMode(bool editMode) override { editMode_ = editMode; }
  bool IsEditMode() override { return editMode_; }
  void SetCursorText(const std::wstring& text) override { cursorText_ = text; }
  std::wstring GetCursorText() override { return cursorText_; }
  void RefreshCursorText() override {}
  void SetOption(int32_t option, bool value) override {
    if (option == 1 || option == 2) options_[option - 1] = value;
  }
  // The panel Start takes when it is given none.
  void SetParameters(const vtapi::IProcessParamPtr& parameters) override {
    if (!handler_) panel_ = parameters;
  }
  // Start prepares the process.
  void Prepare() override {}
  void SetPrompt(const std::wstring& prompt) override { prompt_ = prompt; }
  std::wstring GetPrompt() override { return prompt_; }
  // IProcess3D, IProcess3DEvents
  vtapi::IProcess3DEventsPtr GetProcess3DEvents() override;
  void RemoveAllHandlers(const std::wstring&) override {}
  // IRunningProcess3D
  bool Start(const vtapi::IProcessParamPtr& panel, vtapi::IProcess3DHandler* handler) override;
  bool IsRunning() override { return handler_ != nullptr; }
  vtapi::IManipulator3DPtr CreateManipulator(int32_t id) override;
  vtapi::IDoubleEdit3DPtr CreateDoubleEdit(int32_t id) override;
  void SetHotPoint(int32_t id, const MbCartPoint3D& point, const MbVector3D& direction, bool visible) override;
  void RemoveHotPoints() override { hotPoints_.clear(); }
  bool RunTakeObjectProcess(vtapi::ProcessTypeEnum type) override;
  void SetContextMenu(const vtapi::IMenuPtr& menu) override { menu_ = menu; }
  void SetSelectionMode(vtapi::vtSelectionModeEnum mode) override { selectionMode_ = mode; }
  vtapi::vtSelectionModeEnum GetSelectionMode() override { return selectionMode_; }
  MbPlacement3D GetPlacement() override { return placement_; }
  void SetPlacement(const MbPlacement3D& placement) override { placement_ = placement; }

  // -- the user's side; each answers whether a handler took the step
  bool Pick(const MbCartPoint3D& point, const MbVector3D& direction);
  bool PickGroup(const std::vector<vtapi::IModelObjectPtr>& objects);
  bool DragHotPoint(int32_t id, const std::vector<MbCartPoint3D>& steps);
  bool TypeHotPointValue(double value);
  // Steps of a drag as the handle's total travel (degrees or model units); each step hands the
  // process its increment.
  bool DragManipulator(vtapi::vtManipulatorPrimitiveEnum primitive, const std::vector<double>& totals);
  bool TypeManipulatorValue(vtapi::vtManipulatorPrimitiveEnum primitive, double value);
  // The user builds the object of the pending take-object sub-process.
  bool BuildTakeObject(const std::wstring& basePlane, double offset);
  bool BuildTakeCurve(const MbCartPoint3D& from, const MbCartPoint3D& to);
  bool BuildTakeContour(const std::vector<MbCartPoint3D>& points);
  // The context menu as the library fills it; a click on one of its items.
  std::string ContextMenuText();
  bool ContextMenuClick(int32_t command);
  // A panel step (button, control value or command, list selection).
  bool PanelStep(const ProcessEvent& event);
  // The host ends the process (etLibraryClose); during a handler's call, once that call returns.
  void EndByHost();

  const vtapi::IVeltraDocumentPtr& Document() const { return document_; }
  std::string Describe();

 private:
  vtapi::ProcPickData PickAt(const MbCartPoint3D& point, const MbVector3D& direction, double aperture);
  const HotPointView* FindHotPoint(int32_t id) const;
  std::vector<std::pair<int32_t, bool>> MenuStates();
  void Finish();
  // Runs a handler call and ends the process when the library stopped it meanwhile.
  template <class Call>
  bool Step(Call call);

  Application& app_;
  vtapi::IVeltraDocumentPtr document_;
  vtapi::IProcessParamPtr panel_;
  vtapi::IProcess3DHandler* handler_ = nullptr;
  bool stopRequested_ = false;
  bool endedByHost_ = false;
  int handlerCalls_ = 0;
  bool editMode_ = false;
  bool options_[2] = {false, false};
  std::wstring cursorText_;
  std::wstring prompt_;
  std::vector<vtapi::SmartPtr<Manipulator3D>> manipulators_;
  std::vector<vtapi::SmartPtr<DoubleEdit3D>> edits_;
  std::vector<HotPointView> hotPoints_;
  std::optional<vtapi::ProcessTypeEnum> takeObject_;
  vtapi::IMenuPtr menu_;
  vtapi::vtSelectionModeEnum selectionMode_ = vtapi::vtSelectionDefault;
  MbPlacement3D placement_;
};

vtapi::IProcess3DPtr MakeRunningProcess3D(Application& app, vtapi::IVeltraDocumentPtr document);
// The running 3D process of the application, or null.
RunningProcess3D* RunningProcess(Application& app);

}  // namespace veltra
