/*
 * Prepares an application object loaded from the configuration file for a settings test, runs the
 * settings dialog on scripted steps, and moves the raw settings record to and from disk. The steps
 * are queued through dialogs() first, because RunDialog blocks in exec() while they are played.
 * Pages that a test registers sit in a shared registry until TearDown resets it.
 */
#include "SettingsFixture.h"

#include <cstring>
#include <memory>

#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "Settings/SettingsPageRegistry.h"
#include "Settings/SettingsPageTable.h"

namespace seamline::test {

namespace fs = std::filesystem;

void SettingsTest::SetUp() {
  CoreTest::SetUp();
  ASSERT_TRUE(CreateCSeamline(false));
  LoadParamCommLibFileConfig(&settings());
}

void SettingsTest::TearDown() {
  // The registered factories hold a pointer to the test's own validation counter, so they have to
  // go before the next test starts.
  SettingsPageRegistry::Instance().Reset();
  delete g_CSeamline;
  g_CSeamline = nullptr;
  CoreTest::TearDown();
}

void SettingsTest::RegisterTestPage(int id, bool valid, int* validations) {
  SettingsPageRegistry::Instance().Add(
      id, [id, valid, validations](QWidget* parent) { return new TestPage(parent, id, valid, validations); });
}

void SettingsTest::RegisterAllStepPages() {
  for (int step = settings_pages::kFirstStep; step <= settings_pages::kLastStep; ++step) {
    const int id = settings_pages::StepPage(step);
    if (!SettingsPageRegistry::Instance().Has(id)) RegisterTestPage(id);
  }
}

int SettingsTest::RunDialog(int page) {
  QDialogSetting dialog(nullptr, page);
  return dialog.exec();
}

void SettingsTest::Look(std::function<void(QDialogSetting&)> look) {
  dialogs().Call([look](QWidget& window) { look(static_cast<QDialogSetting&>(window)); });
}

fs::path SettingsTest::ConfigFile() const { return fs::path(ToUtf8(GetPathLibConfigFile(L"Seamline.cfg"))); }

bool SettingsTest::WriteSettingsFile(const ParamLibCommand& record) {
  return SaveLoadParamCommLibFileConfig(const_cast<ParamLibCommand*>(&record), sizeof record, true, 2, L"Seamline.cfg");
}

ParamLibCommand SettingsTest::ReadSettingsFile() {
  ParamLibCommand record;
  // Zeroed first, so the caller gets defined bytes even when the load fails and the expectation
  // below reports it.
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  EXPECT_TRUE(SaveLoadParamCommLibFileConfig(&record, sizeof record, false, 2, L"Seamline.cfg"));
  return record;
}

ParamLibCommand SettingsTest::Defaults() {
  ParamLibCommand record;
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  InitParamLibCommand(&record, 0, false);
  return record;
}

}  // namespace seamline::test
