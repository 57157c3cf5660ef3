#include "DesignationList.h"

#include <sstream>
#include <vector>

#include "BoundedTextCopy.h"
#include "CTextOtherConnect.h"
#include "SLHelpers.h"

namespace {


std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  std::wstringstream in(text);
  for (std::wstring part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

vtapi::vtShelfDirectionEnum Shelf(const std::wstring& name) {
  if (name == L"left") return vtapi::vtLSLeft;
  if (name == L"up") return vtapi::vtLSUp;
  if (name == L"down") return vtapi::vtLSDown;
  if (name == L"none") return vtapi::vtLSNone;
  return vtapi::vtLSRight;
}

}  // namespace

int FieldNumber(const DesignationLine& line, const wchar_t* key) {
  const auto found = line.fields.find(key);
  return found == line.fields.end() ? 0 : stoiSL(found->second);
}

double FieldValue(const DesignationLine& line, const wchar_t* key) {
  const auto found = line.fields.find(key);
  return found == line.fields.end() ? 0 : stodSL(found->second);
}

bool ParseDesignationLine(const std::wstring& text, DesignationLine& line) {
  const std::vector<std::wstring> parts = Split(text, L'|');
  if (parts.size() < 4) return false;
  line.name = parts[0];
  line.kind = stoiSL(parts[1]);
  line.version = stoiSL(parts[2]);
  line.shelf = Shelf(parts[3]);
  if (parts.size() < 5) return true;
  for (const std::wstring& field : Split(parts[4], L';')) {
    const size_t equal = field.find(L'=');
    if (equal == std::wstring::npos) continue;
    line.fields[field.substr(0, equal)] = field.substr(equal + 1);
  }
  return true;
}

namespace {

template <size_t N>
void Put(wchar_t (&target)[N], const std::map<std::wstring, std::wstring>& fields, const wchar_t* key) {
  const auto found = fields.find(key);
  if (found == fields.end()) return;
  const std::wstring cut = found->second.substr(0, N - 1);
  wcscpy_sSL(target, N, cut.c_str());
}

template <typename Part>
void FillWeldPart(Part& part, const DesignationLine& line) {
  Put(part.wsTip, line.fields, L"tip");
  Put(part.wsSposob, line.fields, L"sposob");
  Put(part.wsParam, line.fields, L"param");
  Put(part.wsParamObor, line.fields, L"paramObor");
  Put(part.wsLhov, line.fields, L"lhov");
  Put(part.wsHag, line.fields, L"hag");
  Put(part.wsHerohUp, line.fields, L"heroh");
  part.iNumHov = FieldNumber(line, L"num");
  part.iSummHov = FieldNumber(line, L"summ");
  part.dLwSeamSumm = FieldValue(line, L"lwSeamSumm");
  part.dMassSumm = FieldValue(line, L"massSumm");
  part.lTypeParam = FieldNumber(line, L"typeParam");
}

// A joint other than a weld: its number, the solder (or glue) of its first entry and the
// standard, set through the joint's text model as its command sets them.
void FillOtherJoint(ParamOther& joint, const DesignationLine& line) {
  CTextOtherConnect text;
  text.SetParam(joint);
  text.SetNum(FieldNumber(line, L"num"));
  if (const auto found = line.fields.find(L"solder"); found != line.fields.end())
    text.SetObozn(found->second.c_str(), slNum0);
  if (const auto found = line.fields.find(L"standard"); found != line.fields.end())
    text.SetStandart(found->second.c_str());
  text.GetParam(joint);
}

}  // namespace

void FillDesignationRecord(ParamMacroObozn& record, const DesignationLine& line) {
  record.lTypeObozn = line.kind;
  record.lParamAll = FieldNumber(line, L"paramAll");
  record.lParamDopAll = FieldNumber(line, L"paramDopAll");
  record.iTypeZnHerhUp = FieldNumber(line, L"herohKind");
  record.dSeamMass = FieldNumber(line, L"massGrams") / 1000.0;
  if (line.fields.contains(L"mass")) record.dSeamMass = FieldValue(line, L"mass");
  record.iCountHov = FieldNumber(line, L"count");
  record.iMassMethod = FieldNumber(line, L"method");
  record.dSection = FieldValue(line, L"section");
  record.dSeamDensity = FieldValue(line, L"density");
  record.dMassPerMeterOfSeam = FieldValue(line, L"massPerMetre");
  record.dLwObj = FieldValue(line, L"lwObj");
  record.dLwSeam = FieldValue(line, L"lwSeam");
  Put(record.wsMaterial, line.fields, L"material");
  Put(record.wsLocation, line.fields, L"location");
  ParData& data = record.unOb;
  switch (line.kind) {
    case 0:
      FillWeldPart(data.stParGost, line);
      Put(data.stParGost.wsStandart, line.fields, L"standard");
      Put(data.stParGost.wsImeFrw, line.fields, L"frw");
      break;
    case 1:
      FillWeldPart(data.stParNoGost, line);
      Put(data.stParNoGost.wsText, line.fields, L"text");
      break;
    case 2:
      Put(data.stParOdHov.wsText, line.fields, L"text");
      Put(data.stParOdHov.wsLOdHov, line.fields, L"lodhov");
      data.stParOdHov.iNumHov = FieldNumber(line, L"num");
      break;
    case 4:
    case 5:
      Put(data.stParISO.stPsh1Up.wsOsnRazmer, line.fields, L"iso");
      data.stParISO.stPsh1Up.iOsnZnak = FieldNumber(line, L"symbol");
      data.stParISO.stPsh1Up.iSimvolUglHov = FieldNumber(line, L"letter");
      data.stParISO.iIdentifLine = FieldNumber(line, L"identLine");
      break;
    case kTypeOboznOther: FillOtherJoint(data.stParOther, line); break;
    default: break;
  }
}
