/*
 * Ends the text fields of a loaded record in place and makes its flag bytes valid, walking the
 * record by kind. The public call first handles the union part that lTypeObozn selects, then the
 * texts that lie outside the union, and a set of overloads follows the nested structs down to the
 * single arrays. Two further helpers read a bounded field as a string and repair one flag.
 */
#include "RecordTextFields.h"

#include <cstdint>
#include <cstring>

#include "ParamMacroObozn.h"

namespace {

void TerminateTexts(ParamTipVariable& stPTV) {
  TerminateTextFields(stPTV.parF1, stPTV.parF2, stPTV.parO1, stPTV.parO2, stPTV.parFD1, stPTV.parFD2);
}

void TerminateTexts(ParamMacroSvHovISO& stSeam) {
  TerminateTextFields(stSeam.wsOsnRazmer, stSeam.wsNElemHov, stSeam.wsDlinaHov, stSeam.wsHagElemHov);
}

void TerminateTexts(ParISO& stPar) {
  TerminateTextFields(stPar.wsAngl_widthUp, stPar.wsAngl_widthDown, stPar.wsHerohUp, stPar.wsHerohDown,
                      stPar.wsSposob_TT);
  TerminateTexts(stPar.stPsh1Up);
  TerminateTexts(stPar.stPsh2Up);
  TerminateTexts(stPar.stPsh1Down);
  TerminateTexts(stPar.stPsh2Down);
}

void TerminateTexts(ParGost& stPar) {
  // wsOverlap and wsDepth have no counterpart in the old layout, so a conversion leaves them as
  // they were; they are ended here all the same.
  TerminateTextFields(stPar.wsStandart, stPar.wsTip, stPar.wsSposob, stPar.wsParam, stPar.wsLhov, stPar.wsHag,
                      stPar.wsOverlap, stPar.wsDepth, stPar.wsHerohUp, stPar.wsHerohDown, stPar.wsSuffiks,
                      stPar.wsKatkontr, stPar.wsParamObor, stPar.wsParamDop, stPar.wsImeFrw, stPar.wsMaterial,
                      stPar.wssSvz, stPar.wssSvz1, stPar.wssSvz3, stPar.wsSsSvz);
  TerminateTexts(stPar.stPTV);
}

void TerminateTexts(ParNoGost& stPar) {
  TerminateTextFields(stPar.wsTip, stPar.wsSposob, stPar.wsParam, stPar.wsLhov, stPar.wsHag, stPar.wsOverlap,
                      stPar.wsDepth, stPar.wsText, stPar.wsHerohUp, stPar.wsHerohDown, stPar.wsSuffiks,
                      stPar.wsKatkontr, stPar.wsParamObor, stPar.wsParamDop);
  TerminateTexts(stPar.stPTV);
}

void TerminateTexts(ParOdHov& stPar) {
  TerminateTextFields(stPar.wsLOdHov, stPar.wsText, stPar.wsHerohUp, stPar.wsHerohDown, stPar.wsKatkontr);
}

// The other-joint part is byte-packed: its members are written in place, not bound.
void TerminateTexts(ParamOther& stPar) {
  // These indexes are written out by hand and must follow any change of the array sizes.
  for (size_t i = 0; i < 5; ++i) stPar.wsObozn[i][63] = L'\0';
  stPar.wsHeroh[17] = L'\0';
  stPar.wsStandart[31] = L'\0';
  NormalizeFlag(stPar.bZnakHag);
  NormalizeFlag(stPar.bZnakHagH);
  NormalizeFlag(stPar.bHideStandart);
}

// Kinds without a part of their own have no texts there.
void TerminateKindPart(ParamMacroObozn& stRecord) {
  // The parts share their bytes, so a terminator written through a part of another kind would
  // damage a number or a text.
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

std::wstring FieldText(const wchar_t* field, size_t capacity) {
  // The capacity counts characters, not bytes.
  if (!field) return {};
  return std::wstring(field, wcsnlen(field, capacity));
}

void NormalizeFlag(bool& bFlag) {
  uint8_t byte = 0;
  // The byte is copied out because reading a bool that holds, say, 5 is undefined; 5 becomes 1.
  std::memcpy(&byte, &bFlag, sizeof(byte));
  const bool bSet = byte != 0;
  std::memcpy(&bFlag, &bSet, sizeof(bSet));
}

void TerminateStoredTexts(ParamMacroObozn& stParMacro) {
  TerminateKindPart(stParMacro);
  if (stParMacro.lTypeObozn == kTypeOboznOther) TerminateTexts(stParMacro.unOb.stParOther);
  TerminateTextFields(stParMacro.wsStrParam, stParMacro.wsStrZnParam, stParMacro.wsMaterial, stParMacro.wsLocation);
}

void TerminateStoredTexts(ParamOther& stParOther) { TerminateTexts(stParOther); }
