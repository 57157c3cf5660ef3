/*
 * Caches the macro objects of kind 0 or 1 from all views, each with its number. Seams rebuilds the
 * list when the views object, a view's macro count or the change count differs from the last
 * build. The returned reference points to the cache itself, so a later rebuild or Clear changes
 * what it shows.
 */
#include "CSeamNumberIndex.h"

#include "CDataMacro.h"

namespace {

vtapi::IMacroObjectsPtr MacrosOfView(const vtapi::IViewsPtr& views, int32_t index) {
  vtapi::IDrawingContainerPtr container = views->GetItem(index);
  return container ? container->GetMacroObjects() : nullptr;
}

// The macro count of every view; a view without macro objects counts -1.
std::vector<int32_t> MacroCounts(const vtapi::IViewsPtr& views) {
  std::vector<int32_t> counts;
  const int32_t viewCount = views ? views->GetCount() : 0;
  counts.reserve(static_cast<size_t>(viewCount));
  for (int32_t v = 0; v < viewCount; ++v) {
    vtapi::IMacroObjectsPtr macros = MacrosOfView(views, v);
    counts.push_back(macros ? macros->GetCount() : -1);
  }
  return counts;
}

}  // namespace

const std::vector<CSeamNumberIndex::Seam>& CSeamNumberIndex::Seams(const vtapi::IViewsPtr& views) {
  if (!IsCurrent(views)) Build(views);
  return seams_;
}

void CSeamNumberIndex::Clear() {
  built_ = false;
  views_ = nullptr;
  macroCounts_.clear();
  seams_.clear();
}

// Objects added or removed by anyone change a view's count; the rest is told by the change count.
bool CSeamNumberIndex::IsCurrent(const vtapi::IViewsPtr& views) {
  // The cheap tests come first, so the macros of every view are counted only if these pass.
  return built_ && builtAt_ == changeCount_ && vtapi::IsSameObject(views_, views) && MacroCounts(views) == macroCounts_;
}

void CSeamNumberIndex::Build(const vtapi::IViewsPtr& views) {
  Clear();
  built_ = true;
  builtAt_ = changeCount_;
  views_ = views;
  macroCounts_ = MacroCounts(views);
  for (int32_t v = 0; v < static_cast<int32_t>(macroCounts_.size()); ++v) {
    // Skips empty views and those counted as -1, so macros below is fetched only where objects
    // were found.
    if (macroCounts_[static_cast<size_t>(v)] <= 0) continue;
    vtapi::IMacroObjectsPtr macros = MacrosOfView(views, v);
    for (int32_t i = 0; i < macroCounts_[static_cast<size_t>(v)]; ++i) {
      Seam seam{macros->GetItem(i), 0};
      // The call also fills seam.number, so it must precede the move into the list.
      const int32_t kind = CDataMacro::GetKindMacroObozn2D(seam.macro, &seam.number);
      if (kind == 0 || kind == 1) seams_.push_back(std::move(seam));
    }
  }
}
