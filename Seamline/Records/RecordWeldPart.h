#pragma once
// Read-only views of the record's texts: a text field as a string bounded by its field, and
// the fields that the standard and the non-standard parts have in common.
#include <cwchar>
#include <string>
#include <string_view>

#include "ParamMacroObozn.h"

// The text of a field up to its terminator or its end.
template <size_t Size>
std::wstring FieldString(const wchar_t (&field)[Size]) {
  return std::wstring(field, wcsnlen(field, Size));
}

// A field's text in place, up to its terminator or its end.
template <size_t Size>
std::wstring_view FieldView(const wchar_t (&field)[Size]) {
  return {field, wcsnlen(field, Size)};
}

// The fields of a standard (kind 0) or non-standard (kind 1) part, viewed in the record (which
// must outlive them); empty for any other kind.
struct WeldFields {
  std::wstring_view wsTip, wsSposob, wsParam, wsParamObor, wsParamDop, wsLhov, wsHag, wsOverlap, wsDepth;
  int32_t lTypeParam = 0;
  int32_t iNumHov = 0;
};

template <typename Part>
WeldFields WeldFieldsOf(const Part& part) {
  return {FieldView(part.wsTip),     FieldView(part.wsSposob), FieldView(part.wsParam),
          FieldView(part.wsParamObor), FieldView(part.wsParamDop), FieldView(part.wsLhov),
          FieldView(part.wsHag),     FieldView(part.wsOverlap), FieldView(part.wsDepth),
          part.lTypeParam,           part.iNumHov};
}

inline WeldFields WeldPart(const ParamMacroObozn& record) {
  if (record.lTypeObozn == 0) return WeldFieldsOf(record.unOb.stParGost);
  if (record.lTypeObozn == 1) {
    WeldFields fields = WeldFieldsOf(record.unOb.stParNoGost);
    fields.wsParamDop = {};  // the non-standard kind has no additional size
    return fields;
  }
  return {};
}
