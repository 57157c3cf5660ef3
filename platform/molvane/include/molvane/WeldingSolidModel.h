#pragma once
// The model of a seam-solid operation: which welded seams of the part are turned into solid
// bodies (each with its mark), how they were chosen and whether they give one united body or a
// body per seam. The editor keeps the model with the host objects of its seams; the stored form
// is versioned and read with bounds, a damaged record reading as the default model.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "molvane/CompTrObject.h"
#include "molvane/WeldingRebuilder.h"

enum class SeamSelectMethod : int32_t { Seam = 0, Component = 1, ComponentsSeam = 2 };
enum class SeamSolidResultType : int32_t { Union = 0, MultiBody = 1 };

// A seam referred to by its identifier text in the model (its stable id).
struct RefByName {
  std::wstring m_name;
  bool operator==(const RefByName&) const = default;
};

class WeldingSolidModel {
 public:
  struct SeamMark {
    bool m_checked = true;
    RefByName m_seam;
    bool operator==(const SeamMark&) const = default;
  };

  std::vector<SeamMark> m_seams;
  SeamSelectMethod m_selectMethod = SeamSelectMethod::Seam;
  SeamSolidResultType m_resultType = SeamSolidResultType::MultiBody;

  bool operator==(const WeldingSolidModel&) const = default;
};

using WeldingSolidModelPtr = std::shared_ptr<WeldingSolidModel>;

// The stored form of the model as the user data of the operation.
std::vector<uint8_t> writeSolidModelBytes(const WeldingSolidModel& model);
// False, leaving the model as it was, for a record that is not whole.
bool readSolidModelBytes(const std::vector<uint8_t>& data, WeldingSolidModel& model);

class WeldingSolidModelEditor {
 public:
  WeldingSolidModelEditor() : m_model(std::make_shared<WeldingSolidModel>()) {}

  const WeldingSolidModelPtr& model() const { return m_model; }
  // The model stored in the operation; a missing or damaged record gives the default model
  // (false).
  bool readModel(const CompTrObject& operation);
  bool writeModel(const CompTrObject& operation) const;
  // Ties the seam to the model; answers its stored mark, or true for a seam the model does not
  // list yet (it is listed then, marked, unless the model was read from an operation: a seam
  // made after the solid stays out of it until the user marks it).
  bool addSeamObject(const CompTrObject& seam);
  // The marks of the seams in that order become the model's list.
  void syncChecked(const std::vector<std::pair<bool, CompTrObject>>& seams);
  // The seam whose solid the body of the operation is (the bodies are made in the order of the
  // marked seams; one united body stands for the first); none when no seam made it.
  std::shared_ptr<WeldingEditor> getSeamByBody(const CompTrObject& body) const;
  // The host object of that seam; empty when no seam made the body.
  CompTrObject getSeamObjectByBody(const CompTrObject& body) const;
  // The first marked seam of the model, none without one.
  std::shared_ptr<WeldingEditor> getFirstSeam() const;
  // The host objects of the marked seams, in the model's order (a seam no longer in the part is
  // left out).
  CompTrObjects checkedSeams(const CompTrObject& operation) const;

 private:
  std::shared_ptr<WeldingEditor> editorOf(const CompTrObject& seam) const;
  // The seam of the reference: one tied to the model, else the part's seam of that identifier.
  CompTrObject resolve(const RefByName& ref, const CompTrObject& inPart) const;

  WeldingSolidModelPtr m_model;
  // The reference container: the seams tied to the model, by their identifier text.
  std::vector<std::pair<RefByName, CompTrObject>> m_refs;
  bool m_read = false;
  // The operation last read or written, whose part the references are looked up in.
  mutable CompTrObject m_operation;
};
