#pragma once
// Helper functions on bodies and reports of 3D documents: the material and mass of a body, the
// header line of a report on a document.
#include <string>

#include "vtapi/VtAPI.h"

namespace VeltraAppl {

// Gives the body its material: the density in grams per cubic metre (as the material settings
// take it), the material's name and location, the name of the location's property and the
// settings' kind (the library's material settings are of kind 9), the library that sets them.
// The part's mass follows. False without a body or for a density not above 0.
bool SetMassInertiaParamsToBody(const vtapi::IModelObjectPtr& body, double density, const std::wstring& materialName,
                                const std::wstring& materialLocation, const std::wstring& locationPropertyName,
                                int32_t settingsKind, const std::wstring& libraryName);

// The header line of a report on the document: "Документ: " and the document's file name, or
// the name of its top part while it has no file; empty without a document.
std::wstring MakeHead(const vtapi::IVeltraDocument3DPtr& document);

}  // namespace VeltraAppl
