#pragma once
// Record versions of the designation record and their conversion. Versions 0 to 4 use
// the old layout (ParamMacroOboznOld_0_4), versions 5 and 6 the current one. Reading
// brings any stored version to version 6; saving for an older host writes the old
// layout again. Also gives the bounded text copies and the unit conversions.
#include <cstddef>
#include <cstdint>

#include "BoundedTextCopy.h"
#include "ParamMacroOboznOld.h"
#include "UnitConversion.h"

// Bits of the conversion error word: a value had to be dropped on the way to version 2.
inline constexpr int kDataVerLostSecondSize = 1;  // main size and second size both set
inline constexpr int kDataVerLostMainSize = 2;    // main size and section length both set
inline constexpr int kDataVerLostNoMainSize = 4;    // no main size; second size and section length set
inline constexpr int kDataVerLostTwoSizes = 8;    // main size, second size and section length set

// Brings a record read in versionData to version 6 in stParMacro. Versions 0 to 4 come in
// stParMacroOld_0_4, versions 5 and 6 already in stParMacro; sizePar is the byte count
// that was read. A text of the old layout that fills its field without a terminator does
// not fit and is left out; the texts of the record kept are terminated within their
// fields. False, changing nothing, for a version outside 0 to 6 or a byte count that is
// not the size of the version's layout. Error bits of lost values are added to
// iDataVerError.
bool TransformDataVerToVer(int8_t versionData, ParamMacroObozn& stParMacro, uint32_t sizePar,
                           ParamMacroOboznOld_0_4& stParMacroOld_0_4, int& iDataVerError);

// Step to version 2 for one standard or non-standard part of an old record: the main
// size, the field that held a second size value, the section length, the size code.
void TransformDataVerToVer2(int32_t& lParamAll, wchar_t* lpwsParam, uint32_t sizeParam, wchar_t* lpwsWhow_vd1,
                            wchar_t* lpwsLhov, int32_t& lTypeParam, int& iDataVerError);
// ISO symbol renumbering of the step to version 3.
void TransformDataVerToVer3(int* lpiDopZnakIdentifLine, int* lpiDopZnakUp, int* lpiDopZnakDown);
// The layout change from the old record to the current one (version 5).
void TransformDataVerToVer5(ParamMacroOboznOld_0_4& stParMacroOld_0_4, ParamMacroObozn& stParMacro,
                            uint32_t sizePar);
// The step from version 5 to 6, in place: meniscus variables of standard seams.
void TransformDataVerToVer6(ParamMacroObozn& stParMacro, uint32_t sizePar);
// Joins the second variable of a pair into the first ("a/k", "5/3") and puts the
// meniscus variable in its place; nothing changes when the joined texts do not fit.
void DopTransformDataVerToVer6(wchar_t* lpwsPar10, wchar_t* lpwsPar11, wchar_t* lpwsPar20, wchar_t* lpwsPar21,
                               int32_t sizePar, const wchar_t* wsImePerMenisk);
// Sets a variable to the meniscus variable name with the value "0".
void MeniskTransformDataVerToVer6(wchar_t* lpwsPar, wchar_t* lpwsPar1, uint32_t sizePar,
                                  const wchar_t* wsImePerMenisk);

// Fills the old layout (cleared by the caller) from a current record. The caller sets
// the old record's version-and-size word.
void TransformDataVerToOldVer4(ParamMacroOboznOld_0_4& stParMacroOld_0_4, const ParamMacroObozn& stParMacro);

// The record version to write for the host's save target of a document
// (vtSaveDocumentVersionEnum): 4 for the targets 24 and 25, 5 for 26 and -1, else 6.
int GetSaveDataVersion(int32_t saveMode);
