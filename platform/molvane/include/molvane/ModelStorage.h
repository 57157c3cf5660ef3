#pragma once
// Welding models kept in host objects: a model, or the parameters of a composite object, as
// the user data of a library object. The stored form is versioned and read with bounds: a
// truncated or damaged record reads as nothing and leaves the model as it was.
#include <cstdint>
#include <map>
#include <memory>

#include "molvane/CompObjParam.h"
#include "molvane/CompTrObject.h"
#include "molvane/GluingModel.h"
#include "molvane/ResistanceModel.h"
#include "molvane/WeldingModel.h"

bool writeModel(const CompTrObject& wrapper, const WeldingModel& model);
bool readModel(const CompTrObject& wrapper, WeldingModel& model);
bool writeModel(const CompTrObject& wrapper, const CompObjParam& param);
bool readModel(const CompTrObject& wrapper, CompObjParam& param);
bool writeModel(const CompTrObject& wrapper, const ResistanceSingleObjModel& model);
bool readModel(const CompTrObject& wrapper, ResistanceSingleObjModel& model);
bool writeModel(const CompTrObject& wrapper, const ResistanceCompObjModelParam& param);
bool readModel(const CompTrObject& wrapper, ResistanceCompObjModelParam& param);
bool writeModel(const CompTrObject& wrapper, const GluingModel& model);
bool readModel(const CompTrObject& wrapper, GluingModel& model);
// The colour stored in a welding object (a seam's or a composite object's); 0 without one.
COLORREF getObjectColor(const CompTrObject& wrapper);

// The seam models of a composite welding object by seam id, with the host objects they are
// kept in.
class CommonCompObjModel {
 public:
  // Registers the seam; an id already registered keeps its entry.
  void addObject(uint32_t id, const CompTrObject& wrapper, WeldingModelPtr model = std::make_shared<WeldingModel>());
  WeldingModelPtr getModelByID(uint32_t id) const;
  const CompTrObject* getObjectByID(uint32_t id) const;
  bool deleteObj(uint32_t id);
  COLORREF getObjectColor(uint32_t id) const;
  void clear() { m_models.clear(); }
  size_t size() const { return m_models.size(); }
  // Writes the seam's model into the given host object.
  bool writeModel(uint32_t id, const CompTrObject& wrapper) const;
  // Writes every model into its own host object; false when one could not be written.
  bool writeModels() const;

 private:
  struct Entry {
    CompTrObject wrapper;
    WeldingModelPtr model;
  };
  std::map<uint32_t, Entry> m_models;
};
