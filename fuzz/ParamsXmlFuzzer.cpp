// The designation-parameter XML: the bytes are read as the editor's text (UTF-8), also nested far
// deeper than the editor takes (run with -max_len=1048576), every value is read, texts that UTF-8
// cannot carry are written into it, and what the editor writes must read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "XML/xml_editor.h"
#include "vtapi/VtText.h"

namespace {

void ReadEveryValue(SeamlineParamsXmlEditor& editor) {
  int number = 0;
  double value = 0, other = 0;
  bool flag = false;
  std::wstring text, more;
  editor.getWeldingType(number);
  editor.getSeamType(number);
  editor.getMassCalcMethod(number);
  editor.getDefaultSize(value);
  editor.getDefaultSizeFlip(value);
  editor.getSeamLength(value, other);
  editor.getSeamMass(value);
  editor.getAllSeamMassLength(value, other);
  editor.getSeamDensity(value);
  editor.getMassPerMeterOfSeam(value);
  editor.getSeamMaterial(text, more);
  editor.getSeamSizes(value, flag);
  (void)editor.getSeamNumber();
  (void)editor.getParamsType();
}

// The editor's text: the input as it is, or, when it begins with "nest", the rest of it nested in
// as many elements as its next three bytes say (up to about a million bytes of markup), so that
// deep documents far beyond the refused depth are read and rewritten every run.
std::string EditorText(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.rfind("nest", 0) != 0 || size < 7) return input;
  const size_t depth = (size_t{data[4]} << 16 | size_t{data[5]} << 8 | data[6]) % 150000;
  const std::string inner = input.substr(7);
  std::string text;
  text.reserve(depth * 7 + inner.size() + 64);
  text += "<DesignationParam TypeOfWeldedJoint=\"\" TextOnShelf=\"\">";
  for (size_t i = 0; i < depth; ++i) text += "<a>";
  text += inner;
  for (size_t i = 0; i < depth; ++i) text += "</a>";
  text += "</DesignationParam>";
  return text;
}

// The input's bytes as wide characters, any value included (lone surrogates, past U+10FFFF).
std::wstring RawWide(const uint8_t* data, size_t size) {
  std::wstring text(size / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data, text.size() * sizeof(wchar_t));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SeamlineParamsXmlEditor editor;
  if (editor.Read(vtapi::Utf8ToWide(EditorText(data, size)))) {
    ReadEveryValue(editor);
  } else if (!editor.Read(L"<DesignationParam TypeOfWeldedJoint=\"\" TextOnShelf=\"\"/>"
                          L"<PropertiesParam><Name PropDesignationID=\"1\" Value=\"\"/></PropertiesParam>")) {
    std::abort();
  }
  std::wstring text = RawWide(data, size);
  editor.setWeldJointType(text);
  editor.setText(0, text);
  editor.setPropString(L"Name", 1, text);
  std::wstring written;
  editor.Write(written);
  SeamlineParamsXmlEditor again;
  if (!again.Read(written)) std::abort();  // what the editor writes always reads back
  ReadEveryValue(again);
  // Once written by the editor, a text stays as it is through every further round.
  std::wstring rewritten, third;
  again.Write(rewritten);
  SeamlineParamsXmlEditor onceMore;
  if (!onceMore.Read(rewritten)) std::abort();
  onceMore.Write(third);
  if (third != rewritten) std::abort();
  return 0;
}
