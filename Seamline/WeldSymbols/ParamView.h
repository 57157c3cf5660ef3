#pragma once
// The record of the designation preview window, stored in the weld designation settings file.
#include <cstddef>
#include <cstdint>

struct ParamView {
  int32_t iGeomHov;  // bit 0 the preview is shown, bit 1 the document preview
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  int32_t heightObozn;
  int32_t heightGrafik;
  int32_t iHovKromka;
  bool bObHov;
};

static_assert(sizeof(ParamView) == 36);
static_assert(offsetof(ParamView, heightGrafik) == 24);
static_assert(offsetof(ParamView, bObHov) == 32);
