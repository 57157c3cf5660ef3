#pragma once
// The property records of a document file: the document's property descriptions and the
// values its drawing objects keep (by the object's ref), written after the drawing's content.
//
//   property id=134784853542 name="Тип обозначения" type="int" unit="" readonly=1
//   intvalue ref=12 id=134784853542 value=0
//   realvalue ref=12 id=148514943132 value=0.95
//   textvalue ref=12 id=5 value="Шов"
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DocumentFile.h"
#include "DocumentServices.h"

namespace veltra {

class Document;

std::vector<KindSpec> PropertyRecordKinds();
bool IsPropertyRecord(std::string_view kind);
// The record kind of a value of that type ("intvalue", "realvalue", "textvalue"; empty for
// none), and the type a value record kind holds (none for any other kind); the model file
// names its values so too.
std::string_view ValueRecordKind(vtapi::vtPropertyTypeEnum type);
vtapi::vtPropertyTypeEnum ValueRecordType(std::string_view kind);

// The file text of a drawing or fragment: its content, then its property records.
std::string DrawingFileText(Document& document);

// The property records of a file, checked against the drawing read with them.
class StoredProperties {
 public:
  // False, with "line N: ..." in error, when a record does not fit the drawing.
  bool Read(const DocumentReadResult& read, std::string& error);
  void RestoreInto(PropertyManager& manager) const;

 private:
  // What is wrong with the record; empty when it is read.
  std::string ReadDescription(const Node& record);
  std::string ReadValue(const Node& record, const std::map<int64_t, Node*>& objects);

  vtapi::IPropertyMngPtr system_ = PropertyManager::NewDocumentProperties();  // the system properties' types
  std::vector<vtapi::IPropertyPtr> descriptions_;
  std::map<vtapi::NumericId, vtapi::vtPropertyTypeEnum> types_;
  PropertyManager::ObjectValueList values_;
  std::map<Node*, PropertyManager::Values*> kept_;  // each object's values in values_
};

}  // namespace veltra
