/*
 * Plays a user's steps in a 3D command against the handler the library supplied, and notes refused
 * steps in the transcript. Start binds a panel and a handler and registers the process with the
 * application; from then on picks, drags, typed values, menu clicks and panel events go through
 * Step, which counts the handler calls in progress. A request to end that arrives during such a
 * call is held until the count is back to zero, and then Finish lets go of the handler and
 * notifies it. Objects built for a take-object request are added to the document's model first and
 * then handed to the handler. The Describe methods turn the resulting state into text.
 */
#include "Process3D.h"

#include <sstream>

#include "Document.h"
#include "Model3D.h"
#include "ModelPart.h"

namespace veltra {

namespace {

// Aperture of the search around a picked point, in the units of the model's coordinates. Pick and
// DragHotPoint both use it, and the handler receives it as the pick's value.
constexpr double kPickAperture = 0.5;

std::string Figures(const MbCartPoint3D& p) {
  std::ostringstream out;
  out << NumberText(p.x) << " " << NumberText(p.y) << " " << NumberText(p.z);
  return out.str();
}

std::string Figures(const MbVector3D& v) { return Figures(MbCartPoint3D(v.x, v.y, v.z)); }

// The cast holds only for documents made by this host. A null document gives a null model, so
// callers test the result.
Model3D* ModelOf(const vtapi::IVeltraDocumentPtr& document) {
  return document ? static_cast<Document*>(document.get())->Model() : nullptr;
}

// Copies the collection into a vector, so a loop over the result doesn't depend on the collection
// any more. A null collection gives an empty vector.
std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

}  // namespace

// ---------------------------------------------------------------- manipulator and value edit

void Manipulator3D::SetVisibleAxisAndAngles(bool moveX, bool moveY, bool moveZ, bool rotateZ, bool rotateX,
                                            bool rotateY, bool plane) {
  // The order of this list fixes the slots of handles_: moves at 0 to 2, rotations about Z, X, Y
  // at 3 to 5, the plane at 6. IsHandleVisible and the digits in Describe depend on it.
  const bool handles[7] = {moveX, moveY, moveZ, rotateZ, rotateX, rotateY, plane};
  std::copy(std::begin(handles), std::end(handles), handles_);
}

bool Manipulator3D::IsHandleVisible(vtapi::vtManipulatorPrimitiveEnum primitive) const {
  // The handles in the order of the switches: moves X, Y, Z, then rotations about Z, X, Y.
  constexpr int kHandle[] = {-1, 0, 1, 2, 4, 5, 3};
  // The range test must come first, because it keeps the -1 entry and values beyond the table from
  // being used as an index. Rotation about Z is the last primitive but sits in slot 3, hence the 3
  // that ends the table. Slot 6, the plane, is not reachable through a primitive.
  return primitive >= vtapi::vtMPMoveX && primitive <= vtapi::vtMPRotateZ && handles_[kHandle[primitive]];
}

std::string Manipulator3D::Describe() const {
  std::string text = "manipulator " + std::to_string(id_) + (shown_ ? " shown" : " hidden") +
                     (active_ ? " active" : "") + " at " + Figures(placement_.GetOrigin()) + " z " +
                     Figures(placement_.GetAxisZ()) + " handles ";
  // One digit per slot: all moves and the plane without rotations read 1110001.
  for (bool handle : handles_) text += handle ? '1' : '0';
  return text;
}

void DoubleEdit3D::SetRange(double minValue, double maxValue) {
  min_ = minValue;
  max_ = maxValue;
}

std::string DoubleEdit3D::Describe() const {
  return "value edit " + std::to_string(id_) + (shown_ ? " shown" : " hidden") + " value " + NumberText(value_) +
         " range " + NumberText(min_) + " " + NumberText(max_) + " at " + Figures(placement_.GetOrigin());
}

// ---------------------------------------------------------------- the process

RunningProcess3D::RunningProcess3D(Application& app, vtapi::IVeltraDocumentPtr document)
    : app_(app), document_(std::move(document)) {}

vtapi::IProcess3DPtr MakeRunningProcess3D(Application& app, vtapi::IVeltraDocumentPtr document) {
  return MakeHostObject<vtapi::IProcess3D, RunningProcess3D>(app, std::move(document));
}

// Gives null when no process is registered. The cast relies on RunningProcess3D being the class
// behind the IRunningProcess3D interface.
RunningProcess3D* RunningProcess(Application& app) {
  return static_cast<RunningProcess3D*>(vtapi::IRunningProcess3DPtr(app.running3D).get());
}

// The process is its own events object; the cast selects which of its interfaces the returned
// pointer refers to.
vtapi::IProcess3DEventsPtr RunningProcess3D::GetProcess3DEvents() {
  return vtapi::IProcess3DEventsPtr(static_cast<vtapi::IProcess3DEvents*>(this));
}

// Without a panel argument the one already set on the process is used. A process that still has a
// handler refuses to start again, and this is checked before any other process is ended, so a
// refused call changes nothing.
bool RunningProcess3D::Start(const vtapi::IProcessParamPtr& given, vtapi::IProcess3DHandler* handler) {
  const vtapi::IProcessParamPtr panel = given ? given : panel_;
  if (handler_ || !panel || !handler) return false;
  // Starting a command ends the one that runs.
  app_.EndRunningProcess3D();
  panel_ = panel;
  handler_ = handler;
  // Finish leaves this flag set, so without the reset a process started a second time would end
  // after its first Step.
  stopRequested_ = false;
  endedByHost_ = false;
  app_.errorCode_ = 0;
  app_.lastPanel = panel;
  app_.processesRun.push_back(panel->GetCaption());
  // Registered only after the previous process was told to end. If that one is still inside a
  // handler call, its Finish runs later and must find the new process here.
  app_.running3D = vtapi::IProcessPtr(static_cast<vtapi::IProcess*>(this));
  static_cast<ProcessParam*>(panel.get())->QueryButtonStates();
  return true;
}

// The process keeps a reference beside the caller's. When there are several manipulators, dragging
// and typing act on the one created last.
vtapi::IManipulator3DPtr RunningProcess3D::CreateManipulator(int32_t id) {
  manipulators_.emplace_back(new Manipulator3D(id));
  return manipulators_.back();
}

vtapi::IDoubleEdit3DPtr RunningProcess3D::CreateDoubleEdit(int32_t id) {
  edits_.emplace_back(new DoubleEdit3D(id));
  return edits_.back();
}

// An id occurs at most once: a known one is overwritten in its place, a new one is appended.
// Appending can move the vector's storage, so a pointer from FindHotPoint must not be used after
// this call.
void RunningProcess3D::SetHotPoint(int32_t id, const MbCartPoint3D& point, const MbVector3D& direction,
                                   bool visible) {
  for (HotPointView& hotPoint : hotPoints_)
    if (hotPoint.id == id) {
      hotPoint = {id, point, direction, visible};
      return;
    }
  hotPoints_.push_back({id, point, direction, visible});
}

const HotPointView* RunningProcess3D::FindHotPoint(int32_t id) const {
  for (const HotPointView& hotPoint : hotPoints_)
    if (hotPoint.id == id) return &hotPoint;
  return nullptr;
}

// Only records which kind of object is wanted, replacing an earlier request. The object is made
// later by one of the Build methods, which check this value and clear it.
bool RunningProcess3D::RunTakeObjectProcess(vtapi::ProcessTypeEnum type) {
  const bool known = type == vtapi::prCPlaneOffset || type == vtapi::prEquidistant3D || type == vtapi::prContour3D;
  if (!handler_ || !known) return false;
  takeObject_ = type;
  return true;
}

// Runs one call into the handler and returns its answer, or false when the process isn't running.
// A caller that must tell a refusal from an ended process has to look at handler_ afterwards.
template <class Call>
bool RunningProcess3D::Step(Call call) {
  if (!handler_) return false;
  // The handler may drop its reference or end the process while it runs.
  vtapi::IProcessPtr keep(static_cast<vtapi::IProcess*>(this));
  ++handlerCalls_;
  const bool taken = call(*handler_);
  --handlerCalls_;
  // If the handler re-enters the process, the count goes 1, 2, 1, 0, and a stop requested at 2
  // takes effect only at 0. The outer call thus never returns into a handler that was already told
  // it has ended.
  if (stopRequested_ && handlerCalls_ == 0) Finish();
  return taken;
}

// The caller holds a reference: the handler's ProcessEnded may release the library's last one.
void RunningProcess3D::Finish() {
  // The handler is taken out before it is notified, so an attempt to end the process from within
  // ProcessEnded finds null and does nothing. ProcessEnded is therefore called once per run.
  vtapi::IProcess3DHandler* handler = std::exchange(handler_, nullptr);
  if (!handler) return;
  // Another process may have been started while this one waited for its handler call to return;
  // its registration must stay.
  if (RunningProcess(app_) == this) app_.running3D = nullptr;
  takeObject_.reset();
  const bool byHost = std::exchange(endedByHost_, false);
  // The code is set just for the duration of ProcessEnded, where the library can tell an end
  // forced by the host from one of its own.
  if (byHost) app_.errorCode_ = vtapi::etLibraryClose;
  handler->ProcessEnded();
  if (byHost) app_.errorCode_ = 0;
  // The panel is released after the notice, so it is still attached while ProcessEnded runs. A
  // restart then needs a panel again.
  panel_ = nullptr;
}

void RunningProcess3D::EndByHost() {
  if (!handler_) return;
  endedByHost_ = true;
  // Within a handler's call the process ends once that call returns, never under the handler's feet.
  stopRequested_ = true;
  if (handlerCalls_ == 0) Finish();
}

void Application::EndRunningProcess3D(const vtapi::IVeltraDocumentPtr& document) {
  RunningProcess3D* process = RunningProcess(*this);
  // A null document ends whichever process runs; otherwise only a process working on that same
  // document is ended.
  if (!process || (document && !vtapi::IsSameObject(process->Document(), document))) return;
  // The host's reference outlives the handler's notice; it is the last thing dropped.
  const vtapi::IProcessPtr owner = running3D;
  process->EndByHost();
}

// ---------------------------------------------------------------- picks

vtapi::ProcPickData RunningProcess3D::PickAt(const MbCartPoint3D& point, const MbVector3D& direction,
                                             double aperture) {
  // Builds the pick data for a point. Without a model the pick is still marked valid, but its
  // object list is empty.
  vtapi::ProcPickData pick;
  pick.valid = true;
  pick.point = point;
  pick.direction = direction;
  pick.second = MbVector3D(1, 0, 0);
  pick.value = aperture;
  if (Model3D* model = ModelOf(document_)) {
    for (const auto& object : Items(model->FindObjectsAtPoint(point, aperture))) {
      pick.objects.push_back(object->GetId());
      vtapi::IModelGeometryPtr geometry = object;
      std::shared_ptr<const MbCurve3D> curve = geometry ? geometry->GetCurve() : nullptr;
      std::shared_ptr<const MbFace> face = geometry ? geometry->GetFace() : nullptr;
      // Pushed once for each object, so distances[i] belongs to objects[i]. A curve takes
      // precedence over a face, and an object with neither gets 0.
      pick.distances.push_back(curve ? curve->DistanceToPoint(point) : face ? face->DistanceToPoint(point) : 0);
    }
  }
  return pick;
}

bool RunningProcess3D::Pick(const MbCartPoint3D& point, const MbVector3D& direction) {
  Model3D* model = ModelOf(document_);
  if (!handler_ || !model) return false;
  // Candidates are offered to the filter in the order the model returned them, and the first one
  // accepted is taken; the rest are not asked.
  const vtapi::ProcPickData pick = PickAt(point, direction, kPickAperture);
  for (vtapi::ObjectId id : pick.objects) {
    vtapi::IModelObjectPtr object = model->FindObjectById(id);
    if (!Step([&](vtapi::IProcess3DHandler& handler) { return handler.FilterObject(object); })) {
      if (!handler_) return false;  // the filter ended the process
      continue;
    }
    // Move, press and placement change share one Step, so a handler that stops the process in
    // MouseDown still gets PlacementChange before ProcessEnded. If the filter accepted the object
    // but ended the process, this Step returns false.
    return Step([&](vtapi::IProcess3DHandler& handler) {
      handler.MouseMove(pick, object);
      handler.MouseDown(pick, object);
      handler.PlacementChange(object);
      return true;
    });
  }
  app_.transcript.push_back("  [model] nothing taken at " + Figures(point));
  return false;
}

bool RunningProcess3D::PickGroup(const std::vector<vtapi::IModelObjectPtr>& objects) {
  return Step([&](vtapi::IProcess3DHandler& handler) { return handler.GroupObjects(objects, 0); });
}

// ---------------------------------------------------------------- hot points

bool RunningProcess3D::DragHotPoint(int32_t id, const std::vector<MbCartPoint3D>& steps) {
  const HotPointView* hotPoint = FindHotPoint(id);
  if (!handler_ || !hotPoint || !hotPoint->visible) {
    app_.transcript.push_back("  [model] no hot point " + std::to_string(id) + " to drag");
    return false;
  }
  const MbVector3D direction(0, 0, -1);
  // Copied because the handler may add hot points while it is dragged, which can leave the
  // hotPoint pointer dangling.
  const MbCartPoint3D start = hotPoint->point;
  return Step([&](vtapi::IProcess3DHandler& handler) {
    bool moved = handler.BeginMouseMove(PickAt(start, direction, kPickAperture));
    // The call stands before "&& moved" so that each step reaches the handler even after one was
    // refused. Steps p1, p2 give a begin at the start point, drags to p1 and p2 and a release at
    // p2; with no steps the release is at the start point. The result is true only if the begin
    // and all drags were accepted.
    for (const MbCartPoint3D& step : steps) moved = handler.MouseDrag(PickAt(step, direction, kPickAperture)) && moved;
    const MbCartPoint3D end = steps.empty() ? start : steps.back();
    handler.MouseUp(end, direction, 1, true);
    return moved;
  });
}

bool RunningProcess3D::TypeHotPointValue(double value) {
  if (edits_.empty() || !edits_.back()->IsShown()) {
    app_.transcript.push_back("  [model] no value edit to type into");
    return false;
  }
  // Refers to the edit itself, not to its slot in edits_, so it stays usable if the handler
  // creates further edits.
  DoubleEdit3D& edit = *edits_.back();
  // Set before the handler is called, so that a handler which reads the edit finds the new value.
  // The vtMPUnknown passed below goes with a value that comes from no manipulator handle.
  edit.SetValue(value);
  return Step([&](vtapi::IProcess3DHandler& handler) {
    return handler.ChangeManipulatorValue(edit.GetId(), vtapi::vtMPUnknown, value);
  });
}

// ---------------------------------------------------------------- the manipulator

bool RunningProcess3D::DragManipulator(vtapi::vtManipulatorPrimitiveEnum primitive, const std::vector<double>& totals) {
  Manipulator3D* manipulator = manipulators_.empty() ? nullptr : manipulators_.back().get();
  if (!handler_ || !manipulator || !manipulator->IsShown() || !manipulator->IsHandleVisible(primitive)) {
    app_.transcript.push_back("  [model] no manipulator handle " + std::to_string(primitive) + " to drag");
    return false;
  }
  return Step([&](vtapi::IProcess3DHandler& handler) {
    bool taken = true;
    double before = 0;
    for (double total : totals) {
      // The totals count from the start of the drag, while the handler gets the difference to the
      // previous one: totals 10, 25, 20 are sent as steps 10, 15, -5.
      const double step = total - before;
      before = total;
      // Read anew for each step, because moving the manipulator is left to the handler and the
      // previous call may have changed its origin or axes.
      const MbPlacement3D place = manipulator->GetPlacement();
      const MbCartPoint3D o = place.GetOrigin();
      // Depends on the enum listing the rotations after the moves.
      if (primitive >= vtapi::vtMPRotateX) {
        const MbVector3D& axis = primitive == vtapi::vtMPRotateX   ? place.GetAxisX()
                                 : primitive == vtapi::vtMPRotateY ? place.GetAxisY()
                                                                   : place.GetAxisZ();
        taken = handler.RotateManipulator(manipulator->GetId(), o.x, o.y, o.z, axis.x, axis.y, axis.z, step, false) &&
                taken;
      } else {
        const MbVector3D& axis = primitive == vtapi::vtMPMoveX   ? place.GetAxisX()
                                 : primitive == vtapi::vtMPMoveY ? place.GetAxisY()
                                                                 : place.GetAxisZ();
        // The axis is the manipulator's own, not the model's: along an axis of (0, 1, 0) a step of
        // 15 becomes the vector (0, 15, 0).
        const MbVector3D move = axis * step;
        taken = handler.MoveManipulator(manipulator->GetId(), move.x, move.y, move.z, step, false) && taken;
      }
    }
    return taken;
  });
}

bool RunningProcess3D::TypeManipulatorValue(vtapi::vtManipulatorPrimitiveEnum primitive, double value) {
  if (manipulators_.empty()) return false;
  const int32_t id = manipulators_.back()->GetId();
  return Step([&](vtapi::IProcess3DHandler& handler) { return handler.ChangeManipulatorValue(id, primitive, value); });
}

// ---------------------------------------------------------------- take-object sub-processes

bool RunningProcess3D::BuildTakeObject(const std::wstring& basePlane, double offset) {
  Model3D* model = ModelOf(document_);
  // With no request pending takeObject_ is empty and compares unequal to any kind, so that case is
  // refused here too.
  if (!handler_ || !model || takeObject_ != vtapi::prCPlaneOffset) {
    app_.transcript.push_back("  [model] no plane is being built");
    return false;
  }
  vtapi::IModelGeometryPtr base;
  // Kinds are searched in this order and the first plane with the name wins, so a coordinate plane
  // hides an offset plane of the same name.
  for (auto kind : {vtapi::vt3d_planeXOY, vtapi::vt3d_planeXOZ, vtapi::vt3d_planeYOZ, vtapi::vt3d_planeOffset})
    for (const auto& object : model->ObjectsInPart(&model->Top(), kind))
      if (!base && object->GetName() == basePlane) base = object;
  MbPlacement3D placement;
  // Failing here leaves the request pending, so the step can be repeated with another plane name.
  if (!base || !base->GetPlacement(placement)) {
    app_.transcript.push_back("  [model] no plane \"" + ToUtf8(basePlane) + "\"");
    return false;
  }
  // The shift follows the base plane's normal: origin (0, 0, 0), Z axis (0, 0, 1) and offset 10
  // give the origin (0, 0, 10). A negative offset goes to the other side.
  placement.Move(placement.GetAxisZ() * offset);
  // Cleared before the handler is called, so that a new request made inside CreateTakeObject is
  // not wiped out.
  takeObject_.reset();
  vtapi::IModelObjectPtr plane(model->AddPlane(&model->Top(), vtapi::vt3d_planeOffset,
                                               L"Смещённая плоскость:" + std::to_wstring(model->NextId()), placement));
  model->Changed();
  return Step([&](vtapi::IProcess3DHandler& handler) { return handler.CreateTakeObject(plane); });
}

bool RunningProcess3D::BuildTakeCurve(const MbCartPoint3D& from, const MbCartPoint3D& to) {
  Model3D* model = ModelOf(document_);
  const bool curveKind = takeObject_ == vtapi::prEquidistant3D || takeObject_ == vtapi::prContour3D;
  // Two equal points would give a curve without length, so they are refused and the request stays
  // pending.
  if (!handler_ || !model || !curveKind || from == to) {
    app_.transcript.push_back("  [model] no curve is being built");
    return false;
  }
  // Must be worked out before the reset below, since the name depends on the pending kind.
  const std::wstring name = takeObject_ == vtapi::prContour3D ? L"Контур:" : L"Эквидистанта:";
  takeObject_.reset();
  vtapi::IModelObjectPtr curve(model->AddCurve(&model->Top(), name + std::to_wstring(model->NextId()), from, to));
  model->Changed();
  return Step([&](vtapi::IProcess3DHandler& handler) { return handler.CreateTakeObject(curve); });
}

bool RunningProcess3D::BuildTakeContour(const std::vector<MbCartPoint3D>& points) {
  Model3D* model = ModelOf(document_);
  bool distinct = points.size() >= 3;
  // Compares each point with its successor, and the last with the first. The caller must not
  // repeat the first point at the end: A, B, C passes, while A, B, C, A fails at i = 3, where A
  // meets A.
  for (size_t i = 0; distinct && i < points.size(); ++i)
    distinct = !(points[i] == points[(i + 1) % points.size()]);
  if (!handler_ || !model || takeObject_ != vtapi::prContour3D || !distinct) {
    app_.transcript.push_back("  [model] no contour is being built");
    return false;
  }
  takeObject_.reset();
  vtapi::IModelObjectPtr contour(model->AddContour(&model->Top(), L"Контур:" + std::to_wstring(model->NextId()), points));
  model->Changed();
  return Step([&](vtapi::IProcess3DHandler& handler) { return handler.CreateTakeObject(contour); });
}

// ---------------------------------------------------------------- context menu and panel

std::vector<std::pair<int32_t, bool>> RunningProcess3D::MenuStates() {
  std::vector<std::pair<int32_t, bool>> states;
  // The handler is tested on each round because answering for one item may end the process; the
  // list then stops short. Without a menu it is empty.
  for (int32_t i = 0; menu_ && handler_ && i < menu_->GetItemCount(); ++i) {
    const int32_t id = menu_->GetItemId(i);
    // An item the handler leaves alone counts as enabled and unchecked. The answers are written to
    // the menu as well, which is where ContextMenuText reads the check mark.
    bool enable = true;
    int32_t checked = 0;
    std::wstring reason;
    Step([&](vtapi::IProcess3DHandler& handler) {
      handler.ContextMenuState(id, enable, checked, reason);
      return true;
    });
    menu_->SetItemEnabled(id, enable);
    menu_->SetItemChecked(id, checked != 0);
    states.emplace_back(id, enable);
  }
  return states;
}

// Producing the text calls the handler for the items and updates the menu, so it is more than a
// read.
std::string RunningProcess3D::ContextMenuText() {
  std::string text = "context menu";
  for (const auto& [id, enable] : MenuStates())
    text += "\n  " + std::to_string(id) + " \"" + ToUtf8(menu_->GetItemCaption(id)) + "\"" +
            (enable ? "" : " disabled") + (menu_->IsItemChecked(id) ? " checked" : "");
  return text;
}

// A click on an enabled item is done whatever the process answers: its answer says whether it
// refreshed what it shows, and a switch that only changes later picks answers false.
bool RunningProcess3D::ContextMenuClick(int32_t command) {
  // States are queried again right before the click, so an item is judged by the handler's current
  // answer, not by what was last displayed.
  for (const auto& [id, enable] : MenuStates()) {
    if (id != command || !enable) continue;
    if (!Step([&](vtapi::IProcess3DHandler& handler) { return handler.ContextMenuClick(command); }))
      app_.transcript.push_back("  [process] menu item " + std::to_string(command) + " done, no refresh");
    return true;
  }
  app_.transcript.push_back("  [model] no menu item " + std::to_string(command) + " to click");
  return false;
}

bool RunningProcess3D::PanelStep(const ProcessEvent& event) {
  auto* panel = static_cast<ProcessParam*>(panel_.get());
  if (!handler_ || !panel) return false;
  if (event.kind == ProcessEvent::Kind::ButtonClick) {
    // The enabled flags date from the last query, so they are refreshed before the button is
    // judged.
    panel->QueryButtonStates();
    if (!panel->IsButtonEnabled(event.id)) {
      app_.transcript.push_back("  [panel] button " + std::to_string(event.id) + " is disabled");
      return false;
    }
    // The panel's own handlers are called, not the process handler, but still within Step: if one
    // of them stops the process, Finish releases the panel only after the call has returned.
    return Step([&](vtapi::IProcess3DHandler&) {
      panel->buttonClick.Call(event.id);
      return true;
    });
  }
  return Step([&](vtapi::IProcess3DHandler&) {
    Process::PlayOnControl(app_, event, *panel);
    return true;
  });
}

std::string RunningProcess3D::Describe() {
  std::string text = "process \"" + (panel_ ? ToUtf8(panel_->GetCaption()) : std::string()) + "\"" +
                     (handler_ ? " running" : " ended");
  if (selectionMode_ != vtapi::vtSelectionDefault) text += " selection-mode " + std::to_string(selectionMode_);
  // Options are numbered from 1 in the text, so options_[1] appears as "option 2".
  for (int option = 0; option < 2; ++option)
    if (options_[option]) text += " option " + std::to_string(option + 1);
  text += " placement " + Figures(placement_.GetOrigin());
  if (takeObject_) text += " building " + std::to_string(*takeObject_);
  if (!prompt_.empty()) text += " prompt \"" + ToUtf8(prompt_) + "\"";
  for (const HotPointView& hotPoint : hotPoints_)
    text += "\n  hot point " + std::to_string(hotPoint.id) + (hotPoint.visible ? " at " : " hidden at ") +
            Figures(hotPoint.point) + " along " + Figures(hotPoint.direction);
  for (const auto& manipulator : manipulators_) text += "\n  " + manipulator->Describe();
  for (const auto& edit : edits_) text += "\n  " + edit->Describe();
  // The information window the process shows beside the model.
  if (const vtapi::IProcessParamPtr parameters = panel_) {
    const std::string window = static_cast<ProcessInfoWindow*>(parameters->GetInfoWindow().get())->Describe("  ");
    // Counts on a non-empty window text ending in a line break, which is cut off so that the
    // description has no empty last line. A hidden window gives no text and adds nothing.
    if (!window.empty()) text += "\n" + window.substr(0, window.size() - 1);
  }
  return text;
}

}  // namespace veltra
