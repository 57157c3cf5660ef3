#pragma once
// Text fields of stored records: a bounded copy between two fixed arrays, and the
// termination of every text field of a record that is kept as loaded from outside, so
// that no later reader runs past a field whose bytes carry no terminator.
#include <cstddef>
#include <cwchar>
#include <string>

#include "BoundedTextCopy.h"

struct ParamMacroObozn;
struct ParamOther;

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

// The text of a field that is NUL-terminated within its capacity (the whole field otherwise).
std::wstring FieldText(const wchar_t* field, size_t capacity);

template <size_t N>
std::wstring FieldText(const wchar_t (&field)[N]) {
  return FieldText(field, N);
}

// Ends a text field within its capacity: a text that fills the field loses its last character.
template <size_t Size>
void TerminateTextField(wchar_t (&text)[Size]) {
  text[Size - 1] = L'\0';
}

template <size_t Rows, size_t Size>
void TerminateTextField(wchar_t (&texts)[Rows][Size]) {
  for (auto& text : texts) TerminateTextField(text);
}

template <typename... Texts>
void TerminateTextFields(Texts&... texts) {
  (TerminateTextField(texts), ...);
}

// A flag byte that is neither 0 nor 1 (a bool must hold one of them) reads as set.
void NormalizeFlag(bool& bFlag);

// Terminates each text field that the record's kind uses within the field and turns every
// flag byte into 0 or 1. Terminated texts and flags of 0 or 1 stay as they are.
void TerminateStoredTexts(ParamMacroObozn& stParMacro);
// The same for the other-joint part alone (as a settings file stores it).
void TerminateStoredTexts(ParamOther& stParOther);
