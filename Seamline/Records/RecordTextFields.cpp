#include "RecordTextFields.h"

#include <cstdint>
#include <cstring>

#include "ParamMacroObozn.h"

namespace {

template <size_t Size>
void Terminate(wchar_t (&text)[Size]) {
  text[Size - 1] = L'\0';
}

template <size_t Rows, size_t Size>
void Terminate(wchar_t (&texts)[Rows][Size]) {
  for (auto& text : texts) Terminate(text);
}

template <typename... Texts>
void TerminateAll(Texts&... texts) {
  (Terminate(texts), ...);
}

// A flag byte that is neither 0 nor 1 reads as set.
void NormalizeFlag(bool& bFlag) {
  uint8_t byte = 0;
  std::memcpy(&byte, &bFlag, sizeof(byte));
  bFlag = byte != 0;
}

void TerminateTexts(ParamTipVariable& stPTV) {
  TerminateAll(stPTV.parF1, stPTV.parF2, stPTV.parO1, stPTV.parO2, stPTV.parFD1, stPTV.parFD2);
}

void TerminateTexts(ParamMacroSvHovISO& stSeam) {
  TerminateAll(stSeam.wsOsnRazmer, stSeam.wsNElemHov, stSeam.wsDlinaHov, stSeam.wsHagElemHov);
}

void TerminateTexts(ParISO& stPar) {
  TerminateAll(stPar.wsAngl_widthUp, stPar.wsAngl_widthDown, stPar.wsHerohUp, stPar.wsHerohDown,
               stPar.wsSposob_TT);
  TerminateTexts(stPar.stPsh1Up);
  TerminateTexts(stPar.stPsh2Up);
  TerminateTexts(stPar.stPsh1Down);
  TerminateTexts(stPar.stPsh2Down);
}

void TerminateTexts(ParGost& stPar) {
  TerminateAll(stPar.wsStandart, stPar.wsTip, stPar.wsSposob, stPar.wsParam, stPar.wsLhov, stPar.wsHag,
               stPar.wsOverlap, stPar.wsDepth, stPar.wsHerohUp, stPar.wsHerohDown, stPar.wsSuffiks,
               stPar.wsKatkontr, stPar.wsParamObor, stPar.wsParamDop, stPar.wsImeFrw, stPar.wsMaterial,
               stPar.wssSvz, stPar.wssSvz1, stPar.wssSvz3, stPar.wsSsSvz);
  TerminateTexts(stPar.stPTV);
}

void TerminateTexts(ParNoGost& stPar) {
  TerminateAll(stPar.wsTip, stPar.wsSposob, stPar.wsParam, stPar.wsLhov, stPar.wsHag, stPar.wsOverlap,
               stPar.wsDepth, stPar.wsText, stPar.wsHerohUp, stPar.wsHerohDown, stPar.wsSuffiks,
               stPar.wsKatkontr, stPar.wsParamObor, stPar.wsParamDop);
  TerminateTexts(stPar.stPTV);
}

void TerminateTexts(ParOdHov& stPar) {
  TerminateAll(stPar.wsLOdHov, stPar.wsText, stPar.wsHerohUp, stPar.wsHerohDown, stPar.wsKatkontr);
}

// The other-joint part is byte-packed: its members are written in place, not bound.
void TerminateTexts(ParamOther& stPar) {
  for (size_t i = 0; i < 5; ++i) stPar.wsObozn[i][63] = L'\0';
  stPar.wsHeroh[17] = L'\0';
  stPar.wsStandart[31] = L'\0';
  NormalizeFlag(stPar.bZnakHag);
  NormalizeFlag(stPar.bZnakHagH);
  NormalizeFlag(stPar.bHideStandart);
}

// Kinds without a part of their own have no texts there.
void TerminateKindPart(ParamMacroObozn& stRecord) {
  switch (stRecord.lTypeObozn) {
    case 0: TerminateTexts(stRecord.unOb.stParGost); break;
    case 1: TerminateTexts(stRecord.unOb.stParNoGost); break;
    case 2: TerminateTexts(stRecord.unOb.stParOdHov); break;
    case 4:
    case 5: TerminateTexts(stRecord.unOb.stParISO); break;
    default: break;
  }
}

}  // namespace

void TerminateStoredTexts(ParamMacroObozn& stParMacro) {
  TerminateKindPart(stParMacro);
  if (stParMacro.lTypeObozn == kTypeOboznOther) TerminateTexts(stParMacro.unOb.stParOther);
  TerminateAll(stParMacro.wsStrParam, stParMacro.wsStrZnParam, stParMacro.wsMaterial, stParMacro.wsLocation);
}

