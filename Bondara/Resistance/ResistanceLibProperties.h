#pragma once
// The property page of a resistance-weld object (commands 989 and 990).
#include "hlp22/BaseLibProperties.h"

class ResistanceLibProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  using BaseLibProperties::BaseLibProperties;
  // Prepares the page before the host shows it.
  void init() {}
};
