// Test main of the dialog tests: the offscreen platform with one screen of 1920 x 1040 and no
// window frames, so that placement is exact.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  // One file per process: the test cases run as parallel processes.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("seamline-dialog-tests-screen-" + std::to_string(getpid()) + ".json");
  std::ofstream(config) << R"({"windowFrameMargins": false, "screens": [{"name": "screen", "x": 0, "y": 0,
    "width": 1920, "height": 1040, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const std::string platform = "offscreen:configfile=" + config.string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  QApplication application(argc, argv);
  std::error_code error;
  std::filesystem::remove(config, error);  // read by the platform when the application started
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
