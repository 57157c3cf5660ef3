/*
 * Keeps the settings as one XML text in a document's user data storage. writeConfig serialises the
 * members through saveXML and stores the text; readConfig fetches it and hands it to loadXML. Both
 * sides must use the same node and attribute names, and the same password and getCfgName, to find
 * what the other wrote.
 */
#include "Frame/Configuration.h"

#include <sstream>

#include "hlp22/VeltraAppl.h"
#include "vtapi/VtText.h"

namespace {

// The names are wide strings, while the pugixml calls here take UTF-8.
std::string Utf8(const std::wstring& name) { return vtapi::WideToUtf8(name); }

// A missing attribute comes back as an empty handle, which as_uint reads as 0 and as_bool as
// false.
pugi::xml_attribute Attribute(const pugi::xml_node& node, const std::wstring& name) {
  return node.attribute(Utf8(name).c_str());
}

void AppendAttribute(pugi::xml_node& node, const std::wstring& name, unsigned value) {
  node.append_attribute(Utf8(name).c_str()).set_value(value);
}

void AppendAttribute(pugi::xml_node& node, const std::wstring& name, bool value) {
  node.append_attribute(Utf8(name).c_str()).set_value(value);
}

}  // namespace

Configuration::~Configuration() = default;

void Configuration::readConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) {
  vtapi::StorageValue value;
  // The false flag makes this a read that fills value; writeConfig passes true to store.
  VeltraAppl::ReadWritePropStorageValue(password, getCfgName(), storage, false, value);
  loadXML(value.GetString());
}

void Configuration::writeConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) {
  std::wstring text;
  saveXML(text);
  vtapi::StorageValue value(text);
  VeltraAppl::ReadWritePropStorageValue(password, getCfgName(), storage, true, value);
}

void Configuration::saveXML(std::wstring& out) const {
  pugi::xml_document document;
  pugi::xml_node configuration = document.append_child(Utf8(configurationNodeName).c_str());
  configuration.append_child(Utf8(massParamNodeName).c_str()).text().set(Utf8(m_massParam).c_str());
  m_seamsInfoParam.writeToStream(configuration);
  // The casts select the unsigned overload, so colour and enums are saved as numbers, while the
  // bool members are saved as true or false. Renumbering an enum would change the meaning of
  // stored configurations.
  AppendAttribute(configuration, colorAttrName, static_cast<unsigned>(m_objectColor));
  AppendAttribute(configuration, weldingBuildTypeAttrName, static_cast<unsigned>(m_buildType));
  AppendAttribute(configuration, createObj2DAttrName, m_createObj2D);
  AppendAttribute(configuration, drawSeamAttrName, m_drawSeam);
  AppendAttribute(configuration, pathModeAttrName, static_cast<unsigned>(m_pathMode));
  // Printing the nodes, unlike saving the document, writes no declaration.
  std::wostringstream stream;
  document.print(stream, "\t", pugi::format_indent, pugi::encoding_auto);
  out = stream.str();
}

void Configuration::loadXML(const std::wstring& in) {
  pugi::xml_document document;
  // A damaged text (cut short, say) keeps the configuration as it is rather than half of it.
  if (!document.load_string(Utf8(in).c_str())) return;
  pugi::xml_node configuration = document.child(Utf8(configurationNodeName).c_str());
  // Text with another root element also leaves every member untouched.
  if (!configuration) return;
  // Without this node the previous mass setting stays, unlike the attributes below, which fall
  // back to 0 or false when absent.
  if (const pugi::xml_node massParam = configuration.child(Utf8(massParamNodeName).c_str()))
    m_massParam = vtapi::Utf8ToWide(massParam.text().get());
  m_seamsInfoParam.readFromStream(configuration);
  m_objectColor = Attribute(configuration, colorAttrName).as_uint();
  m_buildType = static_cast<WeldingBuildType>(Attribute(configuration, weldingBuildTypeAttrName).as_uint());
  m_pathMode = static_cast<WeldingModeType>(Attribute(configuration, pathModeAttrName).as_uint());
  m_createObj2D = Attribute(configuration, createObj2DAttrName).as_bool();
  m_drawSeam = Attribute(configuration, drawSeamAttrName).as_bool();
}
