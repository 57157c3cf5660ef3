#pragma once
// What the sources of the weld designation commands share: string and control ids, settings
// bits, and small questions on the running library.
#include <cstdint>

#include "CSeamline.h"
#include "SLHelpers.h"

namespace weld_symbols {

constexpr int32_t kErrorHostObject = 30024;  // a host object could not be had
constexpr int32_t kProgressCaption = 32219;  // the caption of a walk's progress bar
constexpr int32_t kDensityEdit = 30820;      // the density edit of the mass tab
constexpr int32_t kMassPerMeterEdit = 30823; // the mass-per-metre edit of the mass tab
constexpr int32_t kStepEdit = 5;             // the cursor step of editing a placed designation
constexpr int32_t kFromTemplate = 6;         // the designation kind made from a template
constexpr int32_t kIntellectOnBit = static_cast<int32_t>(0x80000000u);  // lParCom1: intelligent mode on
constexpr double kFindRadius = 5.0;          // how far from the cursor an object is found
constexpr const wchar_t* kSettingsFile = L"WeldSymbols.cfg";

inline bool IsIsoKind(int32_t kind) { return kind == 4 || kind == 5; }
inline bool Is2DDrawing() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc(); }

}  // namespace weld_symbols
