// The application's services of temporary files and its text-editing dialog, and the handling
// of a pending error.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "Application.h"

namespace veltra {

namespace {

// Temporary files lie in the host's temporary folder; each is made empty and exclusively, for
// this user only, so that no other file is ever taken over.
class TemporaryFiles final : public HostObject<vtapi::ITemporaryFiles> {
 public:
  explicit TemporaryFiles(Application& app) : app_(app) {}

  std::wstring GetTemporaryFileName() override {
    std::error_code error;
    std::filesystem::create_directories(app_.paths.temporary, error);
    std::string name = (app_.paths.temporary / "veltra-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    app_.temporaryFilesGiven.emplace_back(name);
    app_.temporaryFilesHeld.emplace_back(name);
    return FromUtf8(name);
  }

  bool ReleaseTemporaryFileName(const std::wstring& fullFileName) override {
    const std::filesystem::path file(ToUtf8(fullFileName));
    auto& held = app_.temporaryFilesHeld;
    const auto found = std::find(held.begin(), held.end(), file);
    if (found == held.end()) return false;
    held.erase(found);
    std::error_code error;
    std::filesystem::remove(file, error);
    return true;
  }

 private:
  Application& app_;
};

// Answered by the user's queued edits (HostDialogs); without one the dialog is cancelled.
class TextEditDialog final : public HostObject<vtapi::ITextEditDialog> {
 public:
  explicit TextEditDialog(Application& app) : app_(app) {}
  bool Edit(uintptr_t parentWindow, std::wstring& text) override {
    return app_.dialogs.NextTextEdit(text, parentWindow);
  }

 private:
  Application& app_;
};

// Answered by the user's queued file dialog answers (HostDialogs); without one it is cancelled.
class FileOpenDialog final : public HostObject<vtapi::IFileOpenDialog> {
 public:
  explicit FileOpenDialog(Application& app) : app_(app) {}
  std::wstring ChooseFile(uintptr_t, const std::wstring& filter, const std::wstring& title,
                          const std::wstring&) override {
    return PathText(app_.dialogs.NextFileChoice(title, filter));
  }

 private:
  Application& app_;
};

}  // namespace

vtapi::IAPIObjectPtr Application::NewFileOpenDialog() {
  return MakeHostObject<vtapi::IFileOpenDialog, FileOpenDialog>(*this);
}

vtapi::IAPIObjectPtr Application::NewTemporaryFiles() {
  return MakeHostObject<vtapi::ITemporaryFiles, TemporaryFiles>(*this);
}

vtapi::IAPIObjectPtr Application::NewTextEditDialog() {
  return MakeHostObject<vtapi::ITextEditDialog, TextEditDialog>(*this);
}

void Application::HandleError() {
  if (errorCode_ == 0) return;
  messages.push_back({L"Ошибка " + std::to_wstring(errorCode_), std::wstring(), vtapi::vtMessageError,
                      vtapi::vtButtonSetOk, true});
  errorCode_ = 0;
}

}  // namespace veltra
