#pragma once
// The welded-joint process on the tee of two plates, started as a seam-type button starts it.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "WeldedJoints/vp_welded_joint.h"
#include "WeldingFixture.h"
#include "veltra/Scenario.h"

namespace bondara::test {

class WeldedJointProcessFixture : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = MakeTee();
  }
  void TearDown() override {
    host().EndProcess3D();
    process_.reset();
    WeldingCodeTest::TearDown();
  }
  // The shipped section archives in the host's library folder, for the realistic sections.
  std::filesystem::path CopySectionArchives() {
    const std::filesystem::path libraries = stage_ / "Libs" / "Bondara";
    std::filesystem::create_directories(libraries);
    for (const char* archive : {"C_welds.vle", "Y_welds.vle", "T_welds.vle", "H_welds.vle"})
      std::filesystem::copy_file(seamline::test::BuildStage() / "Libs" / "Bondara" / archive, libraries / archive,
                                 std::filesystem::copy_options::overwrite_existing);
    return libraries;
  }
  // Starts the process as the command of the seam-type button does; false when it does not run.
  bool Start(int32_t seamTypeButton) {
    manager_ = std::make_shared<WeldingMng>(document_);
    process_ = std::make_shared<WeldedJointVisualProcess>(manager_);
    if (seamTypeButton) process_->OnButtonClick(seamTypeButton);
    return process_->init() && process_->runProcess();
  }
  void Command(int32_t control, int32_t sub) {
    veltra::ProcessEvent event;
    event.kind = veltra::ProcessEvent::Kind::ControlCommand;
    event.id = control;
    event.buttonId = sub;
    host().Process3DPanelStep(event);
  }

  vtapi::IVeltraDocumentPtr document_;
  WeldingMngPtr manager_;
  std::shared_ptr<WeldedJointVisualProcess> process_;
};

}  // namespace bondara::test
