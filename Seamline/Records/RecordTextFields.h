#pragma once
// Text fields of stored records: a bounded copy between two fixed arrays, and the
// termination of every text field of a record loaded from outside, so that no later
// reader runs past a field whose bytes carry no terminator.
#include <cstddef>
#include <cwchar>

#include "BoundedTextCopy.h"

struct ParamMacroObozn;
struct ParamMacroOboznOld_0_4;

// Copies a text field into another; a text that does not fit, or a source that holds no
// terminated text, is left out and the target keeps its content.
template <size_t TargetSize, size_t SourceSize>
bool CopyTextField(wchar_t (&target)[TargetSize], const wchar_t (&source)[SourceSize]) {
  if (wcsnlen(source, SourceSize) == SourceSize) return false;
  return wcscpy_sSL(target, TargetSize, source);
}

// Terminates each text field that the record's kind uses and turns every flag byte into
// 0 or 1. Terminated texts and flags of 0 or 1 stay as they are.
void TerminateStoredTexts(ParamMacroObozn& stParMacro);
void TerminateStoredTexts(ParamMacroOboznOld_0_4& stParMacroOld);
