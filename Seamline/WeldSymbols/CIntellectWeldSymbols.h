#pragma once
// The intelligent mode of the designation command (automatic number and count of identical
// seams); it exists only while the mode is switched on and is owned by the command.
class CIntellectWeldSymbols {
 public:
  CIntellectWeldSymbols() = default;
  virtual ~CIntellectWeldSymbols() = default;
  CIntellectWeldSymbols(const CIntellectWeldSymbols&) = delete;
  CIntellectWeldSymbols& operator=(const CIntellectWeldSymbols&) = delete;
};
