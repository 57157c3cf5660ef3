#pragma once
// Whether an object was made by this library's designation service, read from its library
// attributes: compared in place when the host offers it, else on the copied texts.
#include "vtapi/VtAPI.h"

bool IsMadeBySeamline(const vtapi::IUserParametersPtr& attributes);
