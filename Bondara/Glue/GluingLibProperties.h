#pragma once
// The property page of a glued-joint object (commands 993 and 994).
#include "hlp22/BaseLibProperties.h"

class GluingLibProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  using BaseLibProperties::BaseLibProperties;
  // Prepares the page before the host shows it.
  void init() {}
};
