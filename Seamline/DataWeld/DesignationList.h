#pragma once
// The readable list of designations that the build writes into example drawings: one
// designation a line, fields split by "|":
//   macro name | kind | record version | shelf (left, right, up, down) | field=value; ...
#include <cstdint>
#include <map>
#include <string>

#include "ParamMacroObozn.h"
#include "vtapi/VtAPI.h"

struct DesignationLine {
  std::wstring name;
  int32_t kind = 0;
  int version = 6;
  vtapi::vtShelfDirectionEnum shelf = vtapi::vtLSRight;
  std::map<std::wstring, std::wstring> fields;
};

// The number in the line's field of that key; 0 when it has none.
int FieldNumber(const DesignationLine& line, const wchar_t* key);
// The decimal value (point or comma) of that field; 0 when it has none.
double FieldValue(const DesignationLine& line, const wchar_t* key);
// False for a line of fewer than four fields; unknown shelves are "right", fields without "="
// are skipped.
bool ParseDesignationLine(const std::wstring& text, DesignationLine& line);
// The record of the line's kind with its fields; texts longer than a field are cut.
void FillDesignationRecord(ParamMacroObozn& record, const DesignationLine& line);
