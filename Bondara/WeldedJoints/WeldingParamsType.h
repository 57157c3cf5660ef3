#pragma once
// The parameters of the welded-joint process that its depth hot points drive.
enum WeldingParamsType : int {
  wpt_BeginDepth = 1,  // distance of the seam start from the start of the weld curve
  wpt_EndDepth = 2,    // distance of the seam end from the end of the weld curve
};
