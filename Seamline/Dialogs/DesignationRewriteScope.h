#pragma once
// A rewrite of many designations: the document's update bracket, the notice window with the
// main window disabled (the notice only without lParCom bit 16), the application's interface
// switched off while the notice shows, and the progress indicator; all undone however the run
// ends.
#include <cstddef>
#include <memory>

#include "NoticeWindowScope.h"
#include "vtapi/VtAPI.h"

class DesignationRewriteScope {
 public:
  DesignationRewriteScope(int progressText, size_t count);
  ~DesignationRewriteScope();
  DesignationRewriteScope(const DesignationRewriteScope&) = delete;
  DesignationRewriteScope& operator=(const DesignationRewriteScope&) = delete;

  void Advance(size_t done);

 private:
  vtapi::IPropertyKeepersPtr keepers_;
  std::unique_ptr<NoticeWindowScope> notice_;
  vtapi::IApplicationInterfacePtr interface_;
  vtapi::ICancelableProgressBarPtr bar_;
};
