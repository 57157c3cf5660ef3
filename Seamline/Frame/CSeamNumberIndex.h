#pragma once
// The standard and non-standard seams of a drawing with their numbers, in view order, for the
// look-ups of the designation of a number (cursor tips, identical-seam texts) that a command
// makes again and again: built on the first look-up and built again once the drawing's
// designations changed.
#include <cstdint>
#include <vector>

#include "vtapi/VtAPI.h"

class CSeamNumberIndex {
 public:
  struct Seam {
    vtapi::IMacroObjectPtr macro;
    int number = 0;
  };

  // The seams of the views' macro objects, views and macros in index order.
  const std::vector<Seam>& Seams(const vtapi::IViewsPtr& views);
  void Clear();

  // Every index is out of date: designations were created, rewritten, moved or deleted (by the
  // library's own writes and by the host's edit operations it is told of).
  static void DesignationsChanged() { ++changeCount_; }

 private:
  bool IsCurrent(const vtapi::IViewsPtr& views);
  void Build(const vtapi::IViewsPtr& views);

  static inline uint64_t changeCount_ = 0;
  bool built_ = false;
  uint64_t builtAt_ = 0;
  vtapi::IViewsPtr views_;
  std::vector<int32_t> macroCounts_;  // per view, -1 for a view without macro objects
  std::vector<Seam> seams_;
};
