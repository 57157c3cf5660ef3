// What libraries set on their processes before running them: the options of the process and
// of its parameters, the edit flag, the hand-over of the parameters, the preparation and the
// model's mode switch. The host keeps them in order and shows those of each run.
#include "Application.h"
#include "Document.h"
#include "Process.h"

namespace veltra {

namespace {

std::string OnOff(bool value) { return value ? "on" : "off"; }

}  // namespace

void ProcessParam::SetOption(int32_t option, bool value) {
  app_.processSettings.push_back("parameter option " + std::to_string(option) + " " + OnOff(value));
}

void Process::SetOption(int32_t option, bool value) {
  app_.processSettings.push_back("option " + std::to_string(option) + " " + OnOff(value));
}

// Only the flag a process starts with is a setting; ending a run clears it as well.
void Process::SetEditMode(bool editMode) {
  if (!running_) app_.processSettings.push_back("edit " + OnOff(editMode));
  editMode_ = editMode;
}

void Process::SetParameters(const vtapi::IProcessParamPtr& parameters) {
  if (parameters) app_.processSettings.push_back("parameters");
}

void Process::Prepare() { app_.processSettings.push_back("prepare"); }

void Document::SetModeSwitch(bool on) { app_.processSettings.push_back("model mode " + OnOff(on)); }

bool Process::ShowSettingsOfRun(const std::wstring& caption) {
  std::vector<std::string>& settings = app_.processSettings;
  if (app_.processSettingsShown >= settings.size()) return false;
  std::string line = caption.empty() ? "  [process] runs:" : "  [process] \"" + ToUtf8(caption) + "\" runs:";
  for (size_t i = app_.processSettingsShown; i < settings.size(); ++i) line += (i == app_.processSettingsShown ? " " : ", ") + settings[i];
  app_.processSettingsShown = settings.size();
  app_.transcript.push_back(line);
  return true;
}

const std::vector<std::string>& Host::ProcessSettings() const { return app_->processSettings; }

}  // namespace veltra
