#pragma once
// The list of the document's weld designations, made by the designation command on first need
// and owned by it.
class CParamWeldSymbols {
 public:
  CParamWeldSymbols() = default;
  virtual ~CParamWeldSymbols() = default;
  CParamWeldSymbols(const CParamWeldSymbols&) = delete;
  CParamWeldSymbols& operator=(const CParamWeldSymbols&) = delete;
};
