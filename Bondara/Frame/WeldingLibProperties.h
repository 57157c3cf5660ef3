#pragma once
// The property page of a single welding object (command 999).
#include "hlp22/BaseLibProperties.h"

class WeldingLibProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  using BaseLibProperties::BaseLibProperties;
  // Prepares the page before the host shows it.
  void init() {}
};
