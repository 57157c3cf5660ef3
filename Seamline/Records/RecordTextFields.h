#pragma once
// Text fields of stored records: a bounded copy between two fixed arrays, and the
// termination of every text field of a record that is kept as loaded from outside, so
// that no later reader runs past a field whose bytes carry no terminator.
#include <cstddef>
#include <cwchar>

#include "BoundedTextCopy.h"

struct ParamMacroObozn;

// Copies a text of a field of sourceSize characters into a field of targetSize. A text
// that does not fit, or one that fills its field without a terminator (its end is not
// known, so it does not fit either), is left out and the target keeps its content.
inline bool CopyTerminatedText(wchar_t* target, size_t targetSize, const wchar_t* source, size_t sourceSize) {
  if (wcsnlen(source, sourceSize) == sourceSize) return false;
  return wcscpy_sSL(target, targetSize, source);
}

template <size_t TargetSize, size_t SourceSize>
bool CopyTextField(wchar_t (&target)[TargetSize], const wchar_t (&source)[SourceSize]) {
  return CopyTerminatedText(target, TargetSize, source, SourceSize);
}

// Terminates each text field that the record's kind uses within the field and turns every
// flag byte into 0 or 1. Terminated texts and flags of 0 or 1 stay as they are.
void TerminateStoredTexts(ParamMacroObozn& stParMacro);
