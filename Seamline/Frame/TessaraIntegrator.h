/*
 * Pairs an abstract query interface with an implementation that has no data source, so callers can
 * be written against ITessaraIntegrator and still run here. They get it through
 * getTessaraIntegrator and see only the interface. The implementation holds no state, so queries
 * can come in any order and none prepares another. showBalloon does not use the integrator and
 * goes to the host application.
 */
#pragma once
// Access to the reference-data product. On this platform the integrator is absent: every
// query answers with an empty result, so that callers fall back to their own choices.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtEnums.h"

class ITessaraIntegrator {
 public:
  virtual ~ITessaraIntegrator() = default;
  virtual int32_t GetStatus() const = 0;
  virtual std::vector<std::wstring> SelectMaterial(std::wstring location, const std::vector<std::wstring>&) const = 0;
  virtual std::wstring GetConfiguration(std::wstring location) const = 0;
  virtual std::wstring ChooseMainObjects(std::wstring location, std::vector<std::wstring> propCodes) const = 0;
  virtual std::vector<std::wstring> GetSplitConnectElements(std::wstring primElemsLocation,
                                                            std::vector<std::wstring> propNames,
                                                            std::vector<std::wstring> elmGroupsPropertyNames) const = 0;
  virtual std::wstring GetMainElementsByGroups(std::vector<std::wstring> groupLocations,
                                               std::vector<std::wstring> propNames) const = 0;
  virtual std::wstring GetFileName(std::wstring primElemsLocation) const = 0;
  virtual std::wstring GetVariables(std::wstring primElemsLocation) const = 0;
  virtual std::wstring GetGroups(std::wstring location, std::wstring groupsPropName) const = 0;
  virtual std::wstring GetProperties(std::wstring objLocation, std::vector<std::wstring> propCodes) const = 0;
  virtual std::vector<uint8_t> GetPicture(std::wstring elementLocation) const = 0;
  // The list is passed by non-const reference, so an implementation may change the caller's list;
  // the one below leaves it as it is.
  virtual std::vector<std::vector<uint8_t>> GetPictures(std::vector<std::wstring>&) const = 0;
  // Answers partly through its parameters: the location is a reference the implementation may
  // rewrite, so a caller that still needs its old text has to copy it first.
  virtual std::wstring ChooseGluing(std::wstring& sLocationStr, double&) const = 0;
};

class TessaraIntegrator final : public ITessaraIntegrator {
 public:
  // Not part of the interface, so it can be called only through the concrete type; it has nothing
  // to set up.
  bool init() { return true; }
  int32_t GetStatus() const override { return 0; }
  std::vector<std::wstring> SelectMaterial(std::wstring, const std::vector<std::wstring>&) const override { return {}; }
  std::wstring GetConfiguration(std::wstring) const override { return {}; }
  std::wstring ChooseMainObjects(std::wstring, std::vector<std::wstring>) const override { return {}; }
  std::vector<std::wstring> GetSplitConnectElements(std::wstring, std::vector<std::wstring>,
                                                    std::vector<std::wstring>) const override {
    return {};
  }
  std::wstring GetMainElementsByGroups(std::vector<std::wstring>, std::vector<std::wstring>) const override {
    return {};
  }
  std::wstring GetFileName(std::wstring) const override { return {}; }
  std::wstring GetVariables(std::wstring) const override { return {}; }
  std::wstring GetGroups(std::wstring, std::wstring) const override { return {}; }
  std::wstring GetProperties(std::wstring, std::vector<std::wstring>) const override { return {}; }
  std::vector<uint8_t> GetPicture(std::wstring) const override { return {}; }
  std::vector<std::vector<uint8_t>> GetPictures(std::vector<std::wstring>&) const override { return {}; }
  // Empties the caller's location as well as returning an empty string, so both places agree that
  // nothing was chosen. The number keeps the value the caller gave it.
  std::wstring ChooseGluing(std::wstring& sLocationStr, double&) const override {
    sLocationStr.clear();
    return {};
  }
};

// The reference is to a function-local static: it stays valid until program exit and must not be
// deleted.
ITessaraIntegrator& getTessaraIntegrator();

// Shows the message in the host's message box with an empty caption; true when the answer
// is OK or Yes.
bool showBalloon(std::wstring message, vtapi::vtMessageTypeEnum dialogType,
                 vtapi::vtMessageButtonSetEnum dialogButtons, bool showModal);
