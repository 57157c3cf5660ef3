#pragma once
// Reading the words of a scenario step.
#include <sstream>
#include <string>

namespace veltra {

// The rest of the step's line, leading blanks skipped.
std::string Rest(std::istringstream& in);

}  // namespace veltra
