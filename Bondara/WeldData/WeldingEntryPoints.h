#pragma once
// The check of welded structures for callers outside the library, by identifier texts.
#include <cstddef>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"
#include "vtapi/VtModel3D.h"

// The body of the exported CheckWelds (see WeldingModule3DApi.h): the host identifiers of the
// result objects as "[id,id]" in the buffer; false, with an empty text when a buffer is given,
// for bad arguments, an unknown part, no known component, an empty result, results without
// identifiers or a buffer too small.
bool CheckWeldsByIdentifiers(const wchar_t* partId, int seams, const wchar_t** componentIds, size_t componentCount,
                             bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                             wchar_t* outObjectIdsBuffer, size_t bufferSizeInWchars);

namespace welding_entry_points {

// The document's identifiers of the result objects joined as "[id,id]" into text; empty
// entries, objects that are no model objects and objects without an identifier in the document
// are left out. True when at least one identifier was written.
bool IdentifierText(const vtapi::IObjectIdentifiersPtr& document, const std::vector<vtapi::IVeltraAPIObjectPtr>& results,
                    std::wstring& text);

}  // namespace welding_entry_points
