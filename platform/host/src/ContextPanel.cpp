// The context panel of a process: what the library put into it, printed as the user sees it.
#include "PanelControl.h"
#include "Process.h"

namespace veltra {

namespace {

class ContextPanel final : public HostObject<vtapi::IProcessContextPanel> {
 public:
  bool AddControl(const vtapi::IPropertyControlPtr& control) override {
    PanelControl* found = PanelControl::From(control);
    if (!found) return false;
    lines_.push_back(found->Describe());
    return true;
  }
  bool AddSeparator() override {
    lines_.emplace_back("separator");
    return true;
  }
  int32_t GetCount() override { return static_cast<int32_t>(lines_.size()); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace

// Nothing is shown when no library fills the panel.
void Process::ShowContextPanel(ProcessParam& panel) {
  if (panel.fillContextPanel.items.empty()) return;
  auto* made = new ContextPanel;
  vtapi::IProcessContextPanelPtr held(made);
  const auto copy = panel.fillContextPanel.items;
  for (const auto& item : copy) item.second(held);
  std::string text = "  [panel] context panel";
  for (const std::string& line : made->Lines()) text += "\n    " + line;
  app_.transcript.push_back(text);
}

void ProcessParam::AddFillContextPanelHandler(const std::wstring& owner,
                                              std::function<void(const vtapi::IProcessContextPanelPtr&)> handler) {
  fillContextPanel.Add(owner, std::move(handler));
}

}  // namespace veltra
