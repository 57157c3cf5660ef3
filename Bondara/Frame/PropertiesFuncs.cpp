#include "Frame/PropertiesFuncs.h"

#include "hlp22/VeltraAppl.h"

namespace PropertiesFuncs {

void addDescriptionOfProperties() {
  bool flag = false;
  for (const uint64_t id : kDesignationPropertyIds) {
    VeltraAppl::CheckDocumentCashByProperty(std::wstring(), id, flag);  // the description itself is not needed
    flag = true;
  }
}

}  // namespace PropertiesFuncs
