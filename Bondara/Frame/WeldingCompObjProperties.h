#pragma once
// The property page of a composite welding object (command 998).
#include "hlp22/BaseLibProperties.h"

class WeldingCompObjProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  using BaseLibProperties::BaseLibProperties;
  // Prepares the page before the host shows it.
  void init() {}
};
