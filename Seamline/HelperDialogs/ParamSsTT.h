#pragma once
// The remembered settings of the technical-requirements reference dialog, kept as the raw
// record of "DialogSsTT.cfg".
#include <cstddef>
#include <cstdint>

// What a link of a requirement item refers to (the item data of the dialog's source lists).
enum slSsTT : int32_t {
  slSsTTObjObozn = 0,     // a text of the designation's leader
  slSsTTObjProperty = 1,  // a property of the designation
  slSsTTSection = 2,      // the designation of a cut line
  slSsTTRemotElem = 3,    // the designation of a remote element
};

// The flags are single bytes (0 or 1 when written by the dialog), read as bytes: a file may hold
// any value there.
struct ParamSsTT {
  uint8_t bSaveLoad;  // 1: the record holds remembered settings
  uint8_t padding[3];
  int32_t iTypeIst1;  // source types of the two links (slSsTT)
  int32_t iTypeIst2;
  int32_t iIdLink1;  // rows chosen in the two link lists
  int32_t iIdLink2;
  uint8_t bBracket1;  // the links in brackets
  uint8_t bBracket2;
  uint8_t bNoLink1;  // the links inserted as plain text
  uint8_t bNoLink2;
  wchar_t wsTemplate[256];  // the template, terminated
};
static_assert(sizeof(wchar_t) == 4, "the record keeps 4-byte characters");
static_assert(sizeof(ParamSsTT) == 1048);
static_assert(offsetof(ParamSsTT, wsTemplate) == 24);

// A record read from a file: its template ends within the field.
inline void ApplyRecordRule(ParamSsTT& record) { record.wsTemplate[255] = L'\0'; }
