// The application's user interface as libraries steer it: the interface switch (recorded in
// order) and the screen cursor, whose moves reach the running 2D process as cursor moves (a
// move made inside a placement handler lets a movement held meanwhile in first).
#include "Application.h"

namespace veltra {

namespace {

// The screen shows the sheet at 4 pixels a millimetre, as the pictures do.
constexpr double kMillimetresPerPixel = 0.25;

class ApplicationInterface final : public HostObject<vtapi::IApplicationInterface> {
 public:
  explicit ApplicationInterface(Application& app) : app_(app), hold_(static_cast<vtapi::IApplication*>(&app)) {}

  void SetInterfaceEnabled(bool enabled) override { app_.interfaceSwitches.push_back(enabled); }

  void MoveCursor(int32_t dx, int32_t dy) override {
    app_.cursorX += dx * kMillimetresPerPixel;
    app_.cursorY -= dy * kMillimetresPerPixel;
    if (!app_.runningProcess || !vtapi::IProcess2DPtr(app_.runningProcess)) return;
    ProcessEvent move;
    move.kind = ProcessEvent::Kind::Placement;
    move.dynamic = true;
    move.x = app_.cursorX;
    move.y = app_.cursorY;
    app_.processEvents.push_front(move);
    app_.ProcessHeldInput();
  }

 private:
  Application& app_;
  vtapi::IAPIObjectPtr hold_;
};

}  // namespace

vtapi::IAPIObjectPtr Application::NewApplicationInterface() {
  return MakeHostObject<vtapi::IApplicationInterface, ApplicationInterface>(*this);
}

}  // namespace veltra
