#pragma once
// Fixture of the settings tests: the drawing library loaded in the host and the test's copy of
// the library with its own application object on the plain defaults; the settings dialog run
// with the steps queued for it, and test pages put into the page registry for the test.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CSeamline.h"
#include "CoreFixture.h"
#include "ParamLibCommand.h"
#include "QDialogBaseParam.h"
#include "Settings/QDialogSetting.h"

namespace seamline::test {

// A page whose validation answers as told and counts the calls.
class TestPage : public QDialogBaseParam {
 public:
  TestPage(QWidget* parent, int id, bool valid, int* validations) : QDialogBaseParam(parent, id), valid_(valid),
                                                                    validations_(validations) {
    setFixedSize(470, 480);
  }
  bool GetParamDialog() override {
    if (validations_) ++*validations_;
    return valid_;
  }

 private:
  bool valid_;
  int* validations_;
};

class SettingsTest : public CoreTest {
 protected:
  SettingsTest() { startsWithSettings_ = false; }
  void SetUp() override;
  void TearDown() override;

  veltra::HostDialogs& dialogs() { return host().Dialogs(); }
  ParamLibCommand& settings() { return g_CSeamline->GetParLib(); }
  // Registers a test page at the id for this test (the shipped page, if any, comes back after).
  void RegisterTestPage(int id, bool valid = true, int* validations = nullptr);
  // Test pages at every id of the first-start steps that has no page of its own.
  void RegisterAllStepPages();
  // Runs the settings dialog at a page with the actions queued before; its result.
  int RunDialog(int page);
  // Queues a look at the dialog as it is at that moment.
  void Look(std::function<void(QDialogSetting&)> look);

  std::filesystem::path ConfigFile() const;
  std::filesystem::path ProfilesFolder() const { return stage_ / "Libs" / "Seamline" / "Profiles"; }
  bool WriteSettingsFile(const ParamLibCommand& record);
  ParamLibCommand ReadSettingsFile();
  static ParamLibCommand Defaults();
  std::wstring Wide(const QString& text) const { return text.toStdWString(); }
};

}  // namespace seamline::test
