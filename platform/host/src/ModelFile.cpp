/*
 * Turns a 3D document into text with one record per line, and builds a document from such text.
 * Writing goes through the model's objects, then the stored user data, then the property
 * descriptions and values. Reading splits a line into Fields and hands it to one ModelReader,
 * which looks up the kind of record and adds to the document as it goes. Records refer to each
 * other by id, so a part must come before its contents, and a body before its elements. Property
 * values are the exception: they are held back and checked together after the end record. The
 * first problem stops the reading and is reported with its line.
 */
#include "ModelFile.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Document.h"
#include "DocumentPropertyFile.h"
#include "DocumentServices.h"
#include "ModelBody.h"
#include "ModelPart.h"
#include "ModelPoint.h"
#include "ModelUserObject.h"

namespace veltra {

namespace {

// ReadModelText compares the whole first line with this text, so a file with another number or
// with extra characters on that line is refused before its records are looked at.
constexpr const char* kHeader = "veltra-model 1";

// ---------------------------------------------------------------- writing

std::string Number(double value) {
  // to_chars without a precision gives the shortest text that reads back to the same double,
  // whatever the locale: 0.1 becomes "0.1". The longest such text, like -2.2250738585072014e-308,
  // has 24 characters, so 32 are enough.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Gives the UTF-8 text in quotes, in the form Fields::Parse undoes: a"b becomes "a\"b". The quotes
// are written for an empty text too, because Fields::Text refuses a value without them.
std::string Quoted(const std::wstring& text) {
  std::string quoted = "\"";
  for (char c : ToUtf8(text)) {
    // The backslash has to be escaped as well as the quote: a backslash followed by the letter n
    // in the text would otherwise be read back as a line break.
    if (c == '"' || c == '\\') quoted += '\\';
    // A record is one line, so a raw line break would cut it in two; it is written as a backslash
    // and an n.
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

// Two lower-case digits for a byte, the high half first: the bytes 10 and 255 give "0aff". No
// bytes give "-", as Fields::Bytes refuses an empty value; the extra one in the reserve is room
// for that dash.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2 + 1);
  text += bytes.empty() ? "-" : "";
  for (uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// CRC-32 (the polynomial of zip and PNG) of the shape bytes, written beside them: damaged shape
// data is refused before the kernel's reader sees it.
std::string ShapeChecksum(const std::vector<uint8_t>& bytes) {
  // Works bit by bit, lowest bit first. 0u - (crc & 1u) is all ones when the lowest bit is set and
  // zero otherwise, so the polynomial is mixed in just when a one is shifted out.
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  // The final value is the complement, written high byte first as eight digits. With no bytes crc
  // stays 0xFFFFFFFF and the result is "00000000"; the bytes of "123456789" give "cbf43926".
  return Hex({static_cast<uint8_t>(~crc >> 24), static_cast<uint8_t>(~crc >> 16), static_cast<uint8_t>(~crc >> 8),
              static_cast<uint8_t>(~crc)});
}

// Twelve numbers: the X, Y and Z axes, then the origin. ReadPlacement relies on this order. A
// placement at the origin with unturned axes is "1,0,0,0,1,0,0,0,1,0,0,0".
std::string Placement(const MbPlacement3D& place) {
  std::string text;
  for (const auto* v : {&place.GetAxisX(), &place.GetAxisY(), &place.GetAxisZ()})
    text += Number(v->x) + "," + Number(v->y) + "," + Number(v->z) + ",";
  const MbCartPoint3D& o = place.GetOrigin();
  return text + Number(o.x) + "," + Number(o.y) + "," + Number(o.z);
}

std::string Point(const MbCartPoint3D& p) { return Number(p.x) + "," + Number(p.y) + "," + Number(p.z); }

// The ids 5 and 7 give "5,7"; an empty list gives "-", which Fields::IdList turns back into an
// empty list.
std::string Ids(const std::vector<vtapi::ObjectId>& ids) {
  std::string text;
  for (vtapi::ObjectId id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text.empty() ? "-" : text;
}

// The fields ModelReader::Header expects in records of objects that belong to a part. The text
// starts with a space so that it can follow the record's kind directly. The object must have a
// part, as its id is taken without a check.
std::string Common(vtapi::IModelObject& object) {
  return " id=" + std::to_string(object.GetId()) + " part=" + std::to_string(object.GetPart()->GetId()) +
         " name=" + Quoted(object.GetName()) + " hidden=" + std::to_string(object.IsHidden()) +
         " excluded=" + std::to_string(object.IsExcluded());
}

// A variable's expression and boolean property, when it has them, follow its value.
void WriteVariables(std::ostream& out, Model3D& model, vtapi::ObjectId owner,
                    const std::vector<vtapi::ModelVariable>& variables) {
  // Call this after the owner's own record is written: ReadVariable looks the owner up by id and
  // refuses a variable whose owner is not there yet.
  for (const auto& variable : variables) {
    out << "variable owner=" << owner << " name=" << Quoted(variable.name) << " value=" << Number(variable.value)
        << " note=" << Quoted(variable.note);
    // Expressions and boolean marks are kept in the model, not in the variable, under the pair of
    // owner id and variable name. Two objects can therefore have variables of the same name with
    // different expressions.
    const auto traits = model.VariableTraitsMap().find({owner, variable.name});
    if (traits != model.VariableTraitsMap().end())
      out << " expression=" << Quoted(traits->second.expression) << " boolean=" << traits->second.boolean;
    out << "\n";
  }
}

// Writes the record of one object and the records that hang on it. An object that fits no branch
// gives no output; faces, edges and vertices are among these, since they are written along with
// their body.
void WriteObject(std::ostream& out, const vtapi::IModelObjectPtr& object) {
  const auto type = vtapi::IVeltraAPIObjectPtr(object)->GetObjectType();
  if (auto* part = ModelImpl<ModelPart>(object)) {
    // The top part has no parent and gets parent=0. ReadPart demands that 0 of the first part
    // record and looks the parent up by id for later ones.
    out << "part id=" << part->GetId() << " parent=" << (part->Parent() ? part->Parent()->GetId() : 0)
        << " assembly=" << part->IsAssembly() << " name=" << Quoted(part->GetName()) << " hidden=" << part->IsHidden()
        << " excluded=" << part->IsExcluded() << " sag=" << Number(part->GetSag())
        << " density=" << Number(part->Density()) << " place=" << Placement(part->GetPlacement()) << "\n";
    WriteVariables(out, part->Model(), part->GetId(), part->GetVariables());
  } else if (auto* body = ModelImpl<ModelBody>(object)) {
    const vtapi::IModelObjectPtr feature = body->GetOwner();
    // A library operation's bodies are made again from its model when the file is opened.
    if (vtapi::IVeltraAPIObjectPtr(feature)->GetObjectType() != vtapi::vt3d_feature) return;
    // The feature's id and name travel in the body's record, and AddBody gets them back from
    // there. For the elements the first id is enough, because they take consecutive ids from it
    // on.
    out << "body" << Common(*body) << " feature=" << feature->GetId() << " feature-name=" << Quoted(feature->GetName())
        << " topology=" << body->FirstTopologyId();
    // This is the built solid, not the one cut by the part's operations. The element ids count
    // through the built solid's faces, edges and vertices, so saving the cut one would shift them.
    const std::vector<uint8_t> shape = body->Solid().ToBytes();
    out << " shape=" << Hex(shape) << " shape-crc=" << ShapeChecksum(shape) << "\n";
    // An element with no name and neither mark set needs no record: rebuilding the body makes it
    // again with the same id. The others follow the body's record so that ReadElement can find
    // them.
    for (const auto& element : body->Topology())
      if (!element->GetName().empty() || element->IsHidden() || element->IsExcluded())
        out << "element" << Common(*element) << "\n";
  } else if (auto* user = ModelImpl<ModelUserObject>(object)) {
    out << "user" << Common(*user) << " type=" << type << " class=" << Quoted(user->GetClassId())
        << " library=" << Quoted(user->GetLibraryFileName()) << " service=" << Quoted(user->GetServiceName())
        << " command=" << user->GetCommandNumber() << " icon=" << Quoted(user->GetIcon())
        << " color=" << user->GetColor() << " modified=" << user->GetModifiedCount() << " folder=" << user->FolderId()
        << " product=" << Quoted(user->GetProductDataKey())
        << " seams=" << Ids(user->GetSeamList()) << " data=" << Hex(user->GetUserData());
    // Left out when 0, and ReadUser then takes 0 for a missing field, so both forms mean that the
    // object has no owner.
    if (user->OwnerFeatureId() != 0) out << " owner=" << user->OwnerFeatureId();
    std::vector<uint8_t> parameters;  // a designation's stored record, when it has one
    if (user->GetParamData(parameters)) out << " param=" << Hex(parameters);
    out << "\n";
    WriteVariables(out, user->Model(), user->GetId(), user->GetVariables());
  } else if (auto* construction = ModelImpl<ModelConstruction>(object)) {
    // One class serves for curves, contours and planes, and the object's type tells which of its
    // data members are in use. Whatever is neither a curve nor a contour is written as a plane,
    // with its type as the kind.
    if (type == vtapi::vt3d_curve3D) {
      out << "curve" << Common(*construction) << " from=" << Point(construction->from)
          << " to=" << Point(construction->to) << "\n";
    } else if (type == vtapi::vt3d_Contour3D) {
      // The points get numbered fields, p0, p1 and so on, because Fields refuses a repeated name
      // and keeps no order. The count tells the reader how many to ask for.
      out << "contour" << Common(*construction) << " points=" << construction->points.size();
      for (size_t i = 0; i < construction->points.size(); ++i)
        out << " p" << i << "=" << Point(construction->points[i]);
      out << "\n";
    } else
      out << "plane" << Common(*construction) << " kind=" << type << " place=" << Placement(construction->placement)
          << "\n";
  } else if (auto* point = ModelImpl<ModelPoint>(object)) {
    out << "point" << Common(*point) << " at=" << Point(point->Position()) << " on=" << point->ParentId() << "\n";
  } else if (type == vtapi::vt3d_UserFolder) {
    out << "folder" << Common(*object) << "\n";
  }
}

// The document's property descriptions, then the values of its designations' product data in
// the order of the designations (values of keys no designation of the model carries are not
// written).
void WriteProperties(std::ostream& out, PropertyManager& properties, const Model3D& model) {
  // The descriptions need not come before the values for the reader's sake, since it checks values
  // at the end.
  for (int32_t i = 0; i < properties.GetPropertyCount(); ++i) {
    vtapi::IPropertyPtr property = properties.GetPropertyByIndex(i);
    // A property that offers no description interface is still written, with the name of the type
    // "none" and an empty unit.
    vtapi::IPropertyDescriptionPtr description = property;
    out << "property id=" << property->GetId() << " name=" << Quoted(property->GetName())
        << " type=" << PropertyTypeName(description ? description->GetValueType() : vtapi::vtPropertyTypeNone)
        << " unit=" << Quoted(description ? description->GetUnit() : std::wstring())
        << " read-only=" << property->IsReadOnly() << "\n";
  }
  // Going through the objects rather than the stored keys is what leaves out values whose
  // designation is no longer in the model. Objects that are not user objects get an empty key here
  // and are passed over.
  for (const auto& [id, object] : model.Objects()) {
    auto* user = ModelImpl<ModelUserObject>(object);
    const std::wstring key = user ? user->GetProductDataKey() : std::wstring();
    const PropertyManager::Values* values = key.empty() ? nullptr : properties.ProductDataValues(key);
    if (!values) continue;
    for (const auto& [propertyId, value] : *values) {
      // The kind of the record carries the type of the value, so ReadValue can parse it before the
      // property's description is known.
      out << ValueRecordKind(value.GetType()) << " product=" << Quoted(key)
          << " id=" << propertyId << " value=";
      switch (value.GetType()) {
        case vtapi::vtPropertyTypeInt: out << value.GetInt(); break;
        case vtapi::vtPropertyTypeDouble: out << Number(value.GetDouble()); break;
        // Types other than whole and real numbers are written as quoted text, which the default
        // branch of ReadValue reads back.
        default: out << Quoted(value.GetString()); break;
      }
      out << "\n";
    }
  }
}

// ---------------------------------------------------------------- reading

class Fields {
 public:
  // Splits "kind key=value ..."; false when the line is not of that form.
  bool Parse(const std::string& line, std::string& problem);
  const std::string& Kind() const { return kind_; }
  bool Has(const std::string& key) const { return values_.contains(key); }
  // Like the readers below, sets the problem on failure and leaves it alone on success. It gives
  // the unescaped value whether or not it stood in quotes.
  std::optional<std::string> Raw(const std::string& key, std::string& problem) const;
  bool Text(const std::string& key, std::wstring& value, std::string& problem) const;
  // Takes bool as well as whole number types; a bool must be written as 0 or 1. Look at the result
  // before using the value: "12x" fails but has already put 12 into it.
  template <class T>
  bool Whole(const std::string& key, T& value, std::string& problem) const;
  bool Real(const std::string& key, double& value, std::string& problem) const;
  bool Reals(const std::string& key, std::vector<double>& values, size_t count, std::string& problem) const;
  bool Bytes(const std::string& key, std::vector<uint8_t>& bytes, std::string& problem) const;
  bool IdList(const std::string& key, std::vector<vtapi::ObjectId>& ids, std::string& problem) const;

 private:
  std::string kind_;
  std::map<std::string, std::string> values_;
  // Tells which values stood in quotes, so that Text can refuse name=5 and accept name="5". Parse
  // fills it together with values_, so both hold the same keys.
  std::map<std::string, bool> quoted_;
};

// For the line: curve id=5 name="a b" the kind is curve, id is 5 and name is a b. The fields of an
// earlier call are not cleared and would count as repeats, so take a new object for each line.
bool Fields::Parse(const std::string& line, std::string& problem) {
  // Without a space the whole line is the kind: find gives npos, substr then takes everything and
  // the loop is not entered.
  size_t at = line.find(' ');
  kind_ = line.substr(0, at);
  while (at != std::string::npos && at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    // Spaces at the end of the line are allowed and end the loop without a problem.
    if (at >= line.size()) break;
    const size_t equals = line.find('=', at);
    if (equals == std::string::npos) {
      problem = "a field without a value";
      return false;
    }
    const std::string key = line.substr(at, equals - at);
    at = equals + 1;
    std::string value;
    const bool quoted = at < line.size() && line[at] == '"';
    if (quoted) {
      // Runs to the first quote that is not escaped. Spaces and equals signs inside the quotes
      // belong to the value.
      for (++at; at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) {
          ++at;
          // Undoes Quoted: an escaped n is a line break, and any other escaped character stands
          // for itself, which covers the quote and the backslash.
          value += line[at] == 'n' ? '\n' : line[at];
        } else {
          value += line[at];
        }
      }
      // The loop ran out of text instead of stopping at a quote, so the closing one is missing.
      if (at >= line.size()) {
        problem = "an unclosed quote in " + key;
        return false;
      }
      ++at;
    } else {
      const size_t end = line.find(' ', at);
      value = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
      // For the last field this is npos, which ends the outer loop.
      at = end;
    }
    // A repeated field is refused, not overwritten, so it never depends on the order in the line
    // which value counts.
    if (values_.count(key)) {
      problem = "the field " + key + " twice";
      return false;
    }
    values_[key] = value;
    quoted_[key] = quoted;
  }
  return true;
}

std::optional<std::string> Fields::Raw(const std::string& key, std::string& problem) const {
  const auto found = values_.find(key);
  if (found != values_.end()) return found->second;
  problem = "no field " + key;
  return std::nullopt;
}

bool Fields::Text(const std::string& key, std::wstring& value, std::string& problem) const {
  const auto raw = Raw(key, problem);
  if (!raw) return false;
  // at() cannot throw here: Raw has found the key, and Parse enters a key in both maps.
  if (!quoted_.at(key)) {
    problem = "the field " + key + " is not a quoted text";
    return false;
  }
  value = FromUtf8(*raw);
  return true;
}

template <class T>
bool Fields::Whole(const std::string& key, T& value, std::string& problem) const {
  const auto raw = Raw(key, problem);
  if (!raw) return false;
  if constexpr (std::is_same_v<T, bool>) {
    if (*raw == "0" || *raw == "1") {
      value = *raw == "1";
      return true;
    }
    problem = "the field " + key + " is not 0 or 1";
    return false;
  } else {
    // The number must use up the whole text. "12x" stops at the x and is refused; an empty text or
    // a number too large for T is refused through the error code.
    const auto result = std::from_chars(raw->data(), raw->data() + raw->size(), value);
    if (result.ec == std::errc() && result.ptr == raw->data() + raw->size()) return true;
    problem = "the field " + key + " is not a whole number";
    return false;
  }
}

// Goes through Reals with a count of one, so a list such as "1,2" is refused where one number is
// expected.
bool Fields::Real(const std::string& key, double& value, std::string& problem) const {
  std::vector<double> values;
  if (!Reals(key, values, 1, problem)) return false;
  value = values[0];
  return true;
}

// Reads exactly count numbers separated by commas, with a point for decimals in any locale.
bool Fields::Reals(const std::string& key, std::vector<double>& values, size_t count, std::string& problem) const {
  const auto raw = Raw(key, problem);
  if (!raw) return false;
  values.clear();
  const char* at = raw->data();
  const char* end = raw->data() + raw->size();
  while (at < end) {
    double value = 0;
    const auto result = std::from_chars(at, end, value);
    if (result.ec != std::errc()) break;
    values.push_back(value);
    at = result.ptr;
    if (at < end && *at == ',') ++at;
    else break;
  }
  // Both tests are needed. For three numbers, "1,2,x" stops before the end of the text, while
  // "1,2" reaches the end with too few.
  if (at == end && values.size() == count) return true;
  problem = "the field " + key + " is not " + std::to_string(count) + (count == 1 ? " number" : " numbers");
  return false;
}

// Reverses Hex: "0aff" gives 10 and 255, and "-" gives no bytes. An empty value, an odd number of
// digits and capital letters are refused. After a failure the bytes may hold part of the data and
// must not be used.
bool Fields::Bytes(const std::string& key, std::vector<uint8_t>& bytes, std::string& problem) const {
  const auto raw = Raw(key, problem);
  if (!raw) return false;
  bytes.clear();
  if (*raw == "-") return true;
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  // The even length also keeps the index i + 1 below inside the text.
  bool valid = !raw->empty() && raw->size() % 2 == 0;
  for (size_t i = 0; valid && i < raw->size(); i += 2) {
    const int high = digit((*raw)[i]), low = digit((*raw)[i + 1]);
    valid = high >= 0 && low >= 0;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  if (!valid) problem = "the field " + key + " is not hexadecimal bytes";
  return valid;
}

// "5,7" gives 5 and 7. An item that is not wholly a number fails the list, as does the empty one
// in "5,,7". The ids are not looked up here.
bool Fields::IdList(const std::string& key, std::vector<vtapi::ObjectId>& ids, std::string& problem) const {
  const auto raw = Raw(key, problem);
  if (!raw) return false;
  ids.clear();
  if (*raw == "-") return true;
  std::istringstream list(*raw);
  std::string item;
  while (std::getline(list, item, ',')) {
    vtapi::ObjectId id = 0;
    const auto result = std::from_chars(item.data(), item.data() + item.size(), id);
    if (result.ec != std::errc() || result.ptr != item.data() + item.size()) {
      problem = "the field " + key + " is not a list of ids";
      return false;
    }
    ids.push_back(id);
  }
  return true;
}

std::optional<MbPlacement3D> ReadPlacement(const Fields& fields, std::string& problem) {
  std::vector<double> v;
  if (!fields.Reals("place", v, 12, problem)) return std::nullopt;
  MbMatrix3D matrix;
  // The numbers fill the matrix row by row: rows 0 to 2 are the axes and row 3 is the origin. The
  // origin's y, for instance, is row 3, column 1, which is v[10].
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column) matrix.SetEl(row, column, v[static_cast<size_t>(row * 3 + column)]);
  return MbPlacement3D::FromMatrix(matrix);
}

std::optional<MbCartPoint3D> ReadPoint(const Fields& fields, const std::string& key, std::string& problem) {
  std::vector<double> v;
  if (!fields.Reals(key, v, 3, problem)) return std::nullopt;
  return MbCartPoint3D(v[0], v[1], v[2]);
}

// Reads the records of one model into a document.
class ModelReader {
 public:
  // Keeps references to the document, its model and its properties, so the document must have a
  // model and must outlive the reader.
  explicit ModelReader(Document& document)
      : document_(document),
        model_(*document.Model()),
        properties_(*static_cast<PropertyManager*>(document.GetPropertyMng().get())) {}
  // Takes the records in the order of the file. After a false the document may hold a part of the
  // model, so the caller has to give it up.
  bool Record(const Fields& fields, size_t line, std::string& problem);
  // Checks the values against the objects and descriptions read and keeps them; false, with
  // the line of the value at fault, when one does not fit.
  bool Finish(size_t& line, std::string& problem);

 private:
  bool ReadPart(const Fields& f, std::string& problem);
  bool ReadBody(const Fields& f, std::string& problem);
  bool ReadElement(const Fields& f, std::string& problem);
  bool ReadUser(const Fields& f, std::string& problem);
  bool ReadPlaneOrCurve(const Fields& f, std::string& problem);
  bool ReadFolder(const Fields& f, std::string& problem);
  bool ReadModelPoint(const Fields& f, std::string& problem);
  bool ReadVariable(const Fields& f, std::string& problem);
  bool ReadStorage(const Fields& f, std::string& problem);
  bool ReadProperty(const Fields& f, std::string& problem);
  bool ReadValue(const Fields& f, std::string& problem);
  bool ReadProductKey(const Fields& f, vtapi::VeltraAPIObjectTypeEnum kind, std::wstring& key, std::string& problem);
  std::string CheckValue(const std::wstring& key, vtapi::NumericId id, const vtapi::PropertyValue& value,
                         std::map<std::wstring, PropertyManager::Values>& kept);
  // The common fields; the part the object belongs to.
  ModelPart* Header(const Fields& f, vtapi::ObjectId& id, std::wstring& name, bool& hidden, bool& excluded,
                    std::string& problem);
  bool NewId(vtapi::ObjectId id, std::string& problem);
  static void Apply(vtapi::IModelObject& object, const std::wstring& name, bool hidden, bool excluded);

  // A value record, checked when every record is read.
  struct StoredValue {
    // Kept because Finish runs after the last line is read and still has to name the line at
    // fault.
    size_t line;
    std::wstring key;
    vtapi::NumericId id;
    vtapi::PropertyValue value;
  };

  Document& document_;
  Model3D& model_;
  PropertyManager& properties_;
  // Set once the top part's record is read; later part records must then name a parent.
  bool topRead_ = false;
  size_t line_ = 0;
  // The types of the properties described in the file, by id. It finds repeated descriptions and
  // gives CheckValue the type to test against.
  std::map<vtapi::NumericId, vtapi::vtPropertyTypeEnum> described_;
  // The keys of the designations read so far. A key may appear once, and a value must belong to
  // one of them.
  std::set<std::wstring> productKeys_;
  std::vector<StoredValue> values_;
};

bool ModelReader::Record(const Fields& f, size_t line, std::string& problem) {
  line_ = line;
  // Tested before the table because the names of value records come from ValueRecordType, so a
  // kind added there needs no entry below.
  if (ValueRecordType(f.Kind()) != vtapi::vtPropertyTypeNone) return ReadValue(f, problem);
  using Reader = bool (ModelReader::*)(const Fields&, std::string&);
  // Built on the first call and shared by later ones. Planes, curves and contours go to one
  // method, which looks at the kind again to tell them apart.
  static const std::map<std::string, Reader> readers = {
      {"part", &ModelReader::ReadPart},         {"body", &ModelReader::ReadBody},
      {"element", &ModelReader::ReadElement},   {"user", &ModelReader::ReadUser},
      {"plane", &ModelReader::ReadPlaneOrCurve}, {"curve", &ModelReader::ReadPlaneOrCurve},
      {"contour", &ModelReader::ReadPlaneOrCurve}, {"point", &ModelReader::ReadModelPoint},
      {"folder", &ModelReader::ReadFolder},     {"variable", &ModelReader::ReadVariable},
      {"storage", &ModelReader::ReadStorage},   {"property", &ModelReader::ReadProperty},
  };
  const auto reader = readers.find(f.Kind());
  if (reader == readers.end()) {
    problem = "unknown record \"" + f.Kind() + "\"";
    return false;
  }
  return (this->*reader->second)(f, problem);
}

// The id 0 stands for "none" in fields such as parent and owner, so no object may have it. This
// only looks; the id is taken when the object is added, so the check has to come before the Add
// call.
bool ModelReader::NewId(vtapi::ObjectId id, std::string& problem) {
  if (id == 0 || model_.FindObjectById(id)) {
    problem = "the id " + std::to_string(id) + (id ? " is used twice" : " is not valid");
    return false;
  }
  return true;
}

void ModelReader::Apply(vtapi::IModelObject& object, const std::wstring& name, bool hidden, bool excluded) {
  object.SetName(name);
  object.SetHidden(hidden);
  object.SetExcluded(excluded);
}

// Reads what Common writes and finds the part, which must have been read already. The id is not
// checked here, because an element record names an object that exists while the other records need
// a new id.
ModelPart* ModelReader::Header(const Fields& f, vtapi::ObjectId& id, std::wstring& name, bool& hidden,
                               bool& excluded, std::string& problem) {
  vtapi::ObjectId partId = 0;
  if (!f.Whole("id", id, problem) || !f.Whole("part", partId, problem) || !f.Text("name", name, problem) ||
      !f.Whole("hidden", hidden, problem) || !f.Whole("excluded", excluded, problem))
    return nullptr;
  auto* part = ModelImpl<ModelPart>(model_.FindObjectById(partId));
  if (!part) problem = "no part with the id " + std::to_string(partId);
  return part;
}

bool ModelReader::ReadPart(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0, parentId = 0;
  bool assembly = false, hidden = false, excluded = false;
  std::wstring name;
  double sag = 0, density = 0;
  if (!f.Whole("id", id, problem) || !f.Whole("parent", parentId, problem) || !f.Whole("assembly", assembly, problem) ||
      !f.Text("name", name, problem) || !f.Whole("hidden", hidden, problem) || !f.Whole("excluded", excluded, problem) ||
      !f.Real("sag", sag, problem) || !f.Real("density", density, problem))
    return false;
  const auto place = ReadPlacement(f, problem);
  if (!place) return false;
  ModelPart* part = nullptr;
  if (!topRead_) {
    // The first part is the document's top part.
    if (parentId != 0) {
      problem = "the first part is not the top part";
      return false;
    }
    // The document already has its top part, so the record fills that one in and adds none. Its
    // assembly mark has to agree with the document kind from the file's second line.
    part = &model_.Top();
    if (part->IsAssembly() != assembly) {
      problem = "the top part does not match the document kind";
      return false;
    }
    topRead_ = true;
  } else {
    auto* parent = ModelImpl<ModelPart>(model_.FindObjectById(parentId));
    if (!parent) {
      problem = "no parent part with the id " + std::to_string(parentId);
      return false;
    }
    if (!NewId(id, problem)) return false;
    part = model_.AddPart(parent, name, assembly, *place, id);
  }
  // The top part keeps the id it got with the document, so the file must carry the same one;
  // otherwise references to it would miss.
  if (part->GetId() != id) {
    problem = "the top part's id is not " + std::to_string(part->GetId());
    return false;
  }
  Apply(*part, name, hidden, excluded);
  // The top part did not go through AddPart, so its placement is set here along with the values
  // that AddPart does not take.
  part->SetSag(sag);
  part->SetDensity(density);
  part->SetPlacement(*place);
  return true;
}

bool ModelReader::ReadBody(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0, featureId = 0, topologyId = 0;
  std::wstring name, featureName;
  bool hidden = false, excluded = false;
  std::vector<uint8_t> shape;
  ModelPart* part = Header(f, id, name, hidden, excluded, problem);
  // Everything in the record is checked before AddBody is called, so a refused record leaves no
  // half-made body.
  if (!part || !f.Whole("feature", featureId, problem) || !f.Text("feature-name", featureName, problem) ||
      !f.Whole("topology", topologyId, problem) || !f.Bytes("shape", shape, problem) || !NewId(id, problem) ||
      !NewId(featureId, problem))
    return false;
  const auto checksum = f.Raw("shape-crc", problem);
  if (!checksum) return false;
  if (*checksum != ShapeChecksum(shape)) {
    problem = "the shape data is damaged: its checksum does not match";
    return false;
  }
  std::string shapeError;
  const auto solid = MbSolid::FromBytes(shape, shapeError);
  if (!solid) {
    problem = shapeError;
    return false;
  }
  // The number of ids comes from the solid itself. With 6 faces, 12 edges and 8 vertices and
  // topology=100, the ids 100 to 125 must be free: faces from 100, edges from 106, vertices from
  // 118.
  const size_t elements = solid->FacesCount() + solid->EdgesCount() + solid->VerticesCount();
  for (vtapi::ObjectId element = topologyId; element < topologyId + elements; ++element)
    if (!NewId(element, problem)) return false;
  ModelBody* body = model_.AddBody(part, name, *solid, featureName, featureId, id, topologyId);
  Apply(*body, name, hidden, excluded);
  return true;
}

// Adds nothing: the element was made with its body, and the record only gives it its name and
// marks. That is why the id must exist here and NewId is not called.
bool ModelReader::ReadElement(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0;
  std::wstring name;
  bool hidden = false, excluded = false;
  if (!Header(f, id, name, hidden, excluded, problem)) return false;
  auto* element = ModelImpl<ModelTopology>(model_.FindObjectById(id));
  if (!element) {
    problem = "no face, edge or vertex with the id " + std::to_string(id);
    return false;
  }
  Apply(*element, name, hidden, excluded);
  return true;
}

bool ModelReader::ReadUser(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0, folder = 0;
  std::wstring name, classId, library, service, icon;
  bool hidden = false, excluded = false;
  int32_t type = 0, command = 0, modified = 0;
  uint32_t color = 0;
  std::vector<vtapi::ObjectId> seams;
  std::vector<uint8_t> data;
  ModelPart* part = Header(f, id, name, hidden, excluded, problem);
  if (!part || !f.Whole("type", type, problem) || !f.Text("class", classId, problem) ||
      !f.Text("library", library, problem) || !f.Text("service", service, problem) ||
      !f.Whole("command", command, problem) || !f.Text("icon", icon, problem) || !f.Whole("color", color, problem) ||
      !f.Whole("modified", modified, problem) || !f.Whole("folder", folder, problem) ||
      !f.IdList("seams", seams, problem) || !f.Bytes("data", data, problem) || !NewId(id, problem))
    return false;
  vtapi::ObjectId owner = 0;  // only an owned object has the field
  if (f.Has("owner") && !f.Whole("owner", owner, problem)) return false;
  std::vector<uint8_t> parameters;  // only a designation with a stored record has the field
  if (f.Has("param") && !f.Bytes("param", parameters, problem)) return false;
  // The number from the file may match no enumerator, so it is compared with the three accepted
  // types before anything is made from it.
  const auto kind = static_cast<vtapi::VeltraAPIObjectTypeEnum>(type);
  if (kind != vtapi::vt3d_UserDesignationObject3D && kind != vtapi::vt3d_UserDesignationCompObj &&
      kind != vtapi::vt3d_UserObjectOperation) {
    problem = "the user object type " + std::to_string(type) + " is not known";
    return false;
  }
  std::wstring key;
  // Comes after the other checks because it also enters the key as used.
  if (!ReadProductKey(f, kind, key, problem)) return false;
  ModelUserObject* user = model_.AddUserObject(part, kind, id);
  user->SetProductDataKey(key);
  Apply(*user, name, hidden, excluded);
  user->SetClassId(classId);
  user->SetLibraryAttributes(library, service, command);
  user->SetIcon(icon);
  user->SetColor(color);
  user->SetModifiedCount(modified);
  // The folder, the owner and the seams are kept as plain ids and not looked up here, so their
  // records may come later in the file.
  user->SetFolderId(folder);
  user->SetOwnerFeatureId(owner);
  user->SetSeamList(seams);
  user->SetUserData(data);
  // An empty record in the file is treated like a missing field.
  if (!parameters.empty()) user->SetParamData(parameters);
  return true;
}

bool ModelReader::ReadPlaneOrCurve(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0;
  std::wstring name;
  bool hidden = false, excluded = false;
  ModelPart* part = Header(f, id, name, hidden, excluded, problem);
  if (!part) return false;
  vtapi::IModelObject* object = nullptr;
  if (f.Kind() == "curve") {
    const auto from = ReadPoint(f, "from", problem);
    // The second point is read only when the first one was, so the problem names the first field
    // at fault.
    const auto to = from ? ReadPoint(f, "to", problem) : std::nullopt;
    if (!to || !NewId(id, problem)) return false;
    object = model_.AddCurve(part, name, *from, *to, id);
  } else if (f.Kind() == "contour") {
    int32_t count = 0;
    if (!f.Whole("points", count, problem)) return false;
    // A contour is closed through its points in order, and fewer than three cannot enclose an
    // area.
    if (count < 3) {
      problem = "a contour of " + std::to_string(count) + " points";
      return false;
    }
    std::vector<MbCartPoint3D> points;
    // The count is not used to set memory aside, and the loop ends at the first missing field:
    // points=1000 with only p0 to p2 stops with "no field p3".
    for (int32_t i = 0; i < count; ++i) {
      const auto point = ReadPoint(f, "p" + std::to_string(i), problem);
      if (!point) return false;
      points.push_back(*point);
    }
    if (!NewId(id, problem)) return false;
    object = model_.AddContour(part, name, points, id);
  } else {
    int32_t kind = 0;
    const auto place = f.Whole("kind", kind, problem) ? ReadPlacement(f, problem) : std::nullopt;
    if (!place) return false;
    // The kind must lie between these two enumerators, both included, so the check depends on the
    // plane types standing together in the enumeration.
    if (kind < vtapi::vt3d_planeXOY || kind > vtapi::vt3d_planeOffset) {
      problem = "the plane kind " + std::to_string(kind) + " is not known";
      return false;
    }
    if (!NewId(id, problem)) return false;
    object = model_.AddPlane(part, static_cast<vtapi::VeltraAPIObjectTypeEnum>(kind), name, *place, id);
  }
  Apply(*object, name, hidden, excluded);
  return true;
}

// A point keeps the id of the face or edge it is built on; it is looked up when asked for.
bool ModelReader::ReadModelPoint(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0, parent = 0;
  std::wstring name;
  bool hidden = false, excluded = false;
  ModelPart* part = Header(f, id, name, hidden, excluded, problem);
  const auto at = part ? ReadPoint(f, "at", problem) : std::nullopt;
  // The id of the parent is not checked for existence; 0 or an id that is not in the model is kept
  // as it is.
  if (!at || !f.Whole("on", parent, problem) || !NewId(id, problem)) return false;
  Apply(*model_.AddPoint(part, name, *at, parent, id), name, hidden, excluded);
  return true;
}

bool ModelReader::ReadFolder(const Fields& f, std::string& problem) {
  vtapi::ObjectId id = 0;
  std::wstring name;
  bool hidden = false, excluded = false;
  ModelPart* part = Header(f, id, name, hidden, excluded, problem);
  if (!part || !NewId(id, problem)) return false;
  Apply(*model_.AddFolder(part, name, id), name, hidden, excluded);
  return true;
}

bool ModelReader::ReadVariable(const Fields& f, std::string& problem) {
  vtapi::ObjectId owner = 0;
  vtapi::ModelVariable variable;
  if (!f.Whole("owner", owner, problem) || !f.Text("name", variable.name, problem) ||
      !f.Real("value", variable.value, problem) || !f.Text("note", variable.note, problem))
    return false;
  // The two fields go together: with an expression the boolean mark is required, and without one
  // no traits are kept.
  if (f.Has("expression")) {
    Model3D::VariableTraits traits;
    if (!f.Text("expression", traits.expression, problem) || !f.Whole("boolean", traits.boolean, problem)) return false;
    // Stored under the same pair that WriteVariables looks up, so the expression is found again at
    // the next save.
    model_.VariableTraitsMap()[{owner, variable.name}] = traits;
  }
  const auto object = model_.FindObjectById(owner);
  if (auto* part = ModelImpl<ModelPart>(object)) {
    part->SetVariable(variable);
    return true;
  }
  if (auto* user = ModelImpl<ModelUserObject>(object)) {
    // A user object takes its variables as a whole list, so the new one is added to a copy and the
    // list is put back. The variables keep the order of their records.
    auto variables = user->GetVariables();
    variables.push_back(variable);
    user->SetVariables(variables);
    return true;
  }
  problem = "no part or user object with the id " + std::to_string(owner);
  return false;
}

bool ModelReader::ReadStorage(const Fields& f, std::string& problem) {
  std::wstring name, password, value;
  if (!f.Text("name", name, problem) || !f.Text("password", password, problem) || !f.Text("value", value, problem))
    return false;
  // Values go in as text, the form in which WriteModelText takes them out.
  document_.GetUserDataStorage()->WriteValue(name, password, vtapi::StorageValue(value));
  return true;
}

// A designation's key, given once in the model; other user objects have none.
bool ModelReader::ReadProductKey(const Fields& f, vtapi::VeltraAPIObjectTypeEnum kind, std::wstring& key,
                                 std::string& problem) {
  if (!f.Text("product", key, problem)) return false;
  // True in both wrong cases: an empty key on a designation, and a key on an object that is not
  // one.
  if (key.empty() == ModelUserObject::IsDesignation(kind)) {
    problem = key.empty() ? "a designation without a product key" : "a product key of an object that is no designation";
    return false;
  }
  if (!key.empty() && !productKeys_.insert(key).second) {
    problem = "the product key \"" + ToUtf8(key) + "\" is used twice";
    return false;
  }
  return true;
}

bool ModelReader::ReadProperty(const Fields& f, std::string& problem) {
  vtapi::NumericId id = 0;
  std::wstring name, unit;
  bool readOnly = false;
  if (!f.Whole("id", id, problem) || !f.Text("name", name, problem) || !f.Text("unit", unit, problem) ||
      !f.Whole("read-only", readOnly, problem))
    return false;
  const auto typeName = f.Raw("type", problem);
  vtapi::vtPropertyTypeEnum type = vtapi::vtPropertyTypeNone;
  if (!typeName) return false;
  if (!PropertyTypeFromName(*typeName, type)) {
    problem = "unknown property type \"" + *typeName + "\"";
    return false;
  }
  // emplace does not replace an entry, so a false here means the id was described before, and the
  // first type stays.
  if (!described_.emplace(id, type).second) {
    problem = "property " + std::to_string(id) + " is described twice";
    return false;
  }
  auto description = MakeHostObject<vtapi::IProperty, Property>(id, name, type, unit);
  description->SetReadOnly(readOnly);
  properties_.AddDescription(description);
  return true;
}

bool ModelReader::ReadValue(const Fields& f, std::string& problem) {
  // Takes the line from Record, since the fields themselves do not know it.
  StoredValue stored{line_, {}, 0, {}};
  if (!f.Text("product", stored.key, problem) || !f.Whole("id", stored.id, problem)) return false;
  switch (ValueRecordType(f.Kind())) {
    case vtapi::vtPropertyTypeInt: {
      int64_t value = 0;
      if (!f.Whole("value", value, problem)) return false;
      stored.value.SetInt(value);
      break;
    }
    case vtapi::vtPropertyTypeDouble: {
      double value = 0;
      if (!f.Real("value", value, problem)) return false;
      stored.value.SetDouble(value);
      break;
    }
    default: {
      std::wstring value;
      if (!f.Text("value", value, problem)) return false;
      stored.value.SetString(value);
      break;
    }
  }
  // Only kept for now: the designation with this key or the property's description may still
  // follow in the file.
  values_.push_back(std::move(stored));
  return true;
}

// What is wrong with a value; empty when it is kept.
std::string ModelReader::CheckValue(const std::wstring& key, vtapi::NumericId id, const vtapi::PropertyValue& value,
                                    std::map<std::wstring, PropertyManager::Values>& kept) {
  if (!productKeys_.count(key)) return "no designation has the product key \"" + ToUtf8(key) + "\"";
  vtapi::vtPropertyTypeEnum type = vtapi::vtPropertyTypeNone;
  // A description from the file comes first; a property it does not describe is looked up among
  // those the document already knows, so such properties can have values without a record.
  if (const auto described = described_.find(id); described != described_.end()) {
    type = described->second;
  } else if (vtapi::IPropertyDescriptionPtr system = properties_.GetProperty(id)) {
    type = system->GetValueType();
  } else {
    return "property " + std::to_string(id) + " is not described";
  }
  if (!AcceptsValue(type, value)) return "the value of property " + std::to_string(id) + " is not of its type";
  // Reached only when the key, the property and the type are right. A second value for the same
  // property of the same key is an error, even if it is equal to the first.
  if (!kept[key].emplace(id, value).second)
    return "property " + std::to_string(id) + " of \"" + ToUtf8(key) + "\" is given twice";
  return {};
}

// Call it once, after the last record. Values are gathered in a separate map and handed over only
// when every one has passed, so a bad value leaves the document's product data as it was.
bool ModelReader::Finish(size_t& line, std::string& problem) {
  std::map<std::wstring, PropertyManager::Values> kept;
  for (const StoredValue& stored : values_) {
    problem = CheckValue(stored.key, stored.id, stored.value, kept);
    if (problem.empty()) continue;
    line = stored.line;
    return false;
  }
  properties_.RestoreProductData(std::move(kept));
  return true;
}

// The records rebuild the model from scratch: the planes a new document starts with go.
void DropStandardPlanes(Model3D& model) {
  // Has to run before the first record is read: a plane in the file with the id of one of these
  // would be refused by NewId as used twice.
  for (auto kind : {vtapi::vt3d_planeXOY, vtapi::vt3d_planeXOZ, vtapi::vt3d_planeYOZ})
    for (auto& plane : model.ObjectsInPart(&model.Top(), kind)) model.Remove(plane->GetId());
}

// The document kinds that have a 3D model, under the names the document record uses. Another kind
// is refused before a document is made.
const std::map<std::string, vtapi::DocumentTypeEnum> kModelKinds = {
    {"part", vtapi::vtDocumentPart},
    {"assembly", vtapi::vtDocumentAssembly},
    {"technology-assembly", vtapi::vtDocumentTechnologyAssembly},
};

}  // namespace

std::string WriteModelText(Document& document) {
  std::ostringstream out;
  Model3D& model = *document.Model();
  out << kHeader << "\n";
  // The next free id is saved so that numbering goes on from the same place after loading and does
  // not fall back to an id the file does not show as used.
  out << "document type=" << DocumentTypeName(document.GetDocumentType()) << " name=" << Quoted(document.GetFileName())
      << " next-id=" << model.NextId() << "\n";
  for (const auto& [id, object] : model.Objects()) WriteObject(out, object);
  auto* storage = static_cast<UserDataStorage*>(document.GetUserDataStorage().get());
  for (const auto& [name, stored] : storage->Values())
    out << "storage name=" << Quoted(name) << " password=" << Quoted(stored.password)
        << " value=" << Quoted(stored.value.GetString()) << "\n";
  vtapi::IPropertyMngPtr properties = document.GetPropertyMng();
  WriteProperties(out, *static_cast<PropertyManager*>(properties.get()), model);
  // Marks the text as complete. A file cut off between two records would otherwise look like a
  // smaller but valid model.
  out << "end\n";
  return out.str();
}

vtapi::IVeltraDocumentPtr ReadModelText(Application& app, const std::string& text, std::wstring& error) {
  std::istringstream lines(text);
  std::string line;
  size_t number = 0;
  // Reads the line number at the moment it is called, so the number must be up to date before each
  // call.
  auto fail = [&](const std::string& problem) {
    error = FromUtf8("line " + std::to_string(number) + ": " + problem);
    return nullptr;
  };
  // Counted before the line is read, so a missing line is reported under the number it would have
  // had.
  ++number;
  if (!std::getline(lines, line) || line != kHeader) return fail("not a model file of this version");
  ++number;
  Fields header;
  std::string problem;
  std::wstring name;
  vtapi::ObjectId nextId = 0;
  std::string type;
  if (!std::getline(lines, line) || !header.Parse(line, problem) || header.Kind() != "document")
    return fail(problem.empty() ? "no document record" : problem);
  if (!header.Text("name", name, problem) || !header.Whole("next-id", nextId, problem)) return fail(problem);
  const auto typeText = header.Raw("type", problem);
  const auto kind = typeText ? kModelKinds.find(*typeText) : kModelKinds.end();
  if (kind == kModelKinds.end()) return fail(typeText ? "not a 3D document kind" : problem);
  auto document = MakeHostObject<vtapi::IVeltraDocument, Document>(app, kind->second, name, false);
  auto* impl = static_cast<Document*>(document.get());
  DropStandardPlanes(*impl->Model());
  ModelReader reader(*impl);
  bool ended = false;
  while (std::getline(lines, line)) {
    ++number;
    // Even an empty line after the end record is refused. The line break that closes the end
    // record itself does not count, as getline gives no further line for it.
    if (ended) return fail("text after the end record");
    if (line == "end") {
      ended = true;
      continue;
    }
    Fields fields;
    if (!fields.Parse(line, problem) || !reader.Record(fields, number, problem)) return fail(problem);
  }
  if (!ended) {
    ++number;  // the line that is missing
    return fail("the file ends before its end record");
  }
  // The number is passed by reference and moves back to the line of the value at fault, which is
  // the one the error then names.
  if (!reader.Finish(number, problem)) return fail(problem);
  // Set after the objects are added, so that the saved number holds whatever adding them did to
  // the counter.
  impl->Model()->SetNextId(nextId);
  return document;
}

}  // namespace veltra
