/*
 * Merges seam figures from the parameter XML into a stored designation record, in three steps:
 * decode the bytes to the current layout, overwrite the figures in that one record, encode it for
 * the version being saved. Decoding and encoding both switch between the old and current layouts
 * at kParamMacroOboznOldVersion, so the two tests must stay in agreement.
 */
#include "SeamlineData.h"

#include "CBufData.h"
#include "TransformDataVer.h"
#include "XML/xml_editor.h"

namespace {

// The totals of all seams of the number: only standard (0) and non-standard (1) seams keep
// them, and a total of 0 or less keeps the stored one.
template <typename Part>
void SetPartTotals(Part& part, double totalMass, double totalLength) {
  if (totalMass > 0.0) part.dMassSumm = totalMass;
  if (totalLength > 0.0) part.dLwSeamSumm = totalLength;
}

// With lTypeObozn 0, a mass of 12.5 and a length of 0, stParGost gets dMassSumm 12.5 and keeps its
// dLwSeamSumm.
void SetSeamTotals(ParamMacroObozn& record, double totalMass, double totalLength) {
  if (record.lTypeObozn == 0) SetPartTotals(record.unOb.stParGost, totalMass, totalLength);
  if (record.lTypeObozn == 1) SetPartTotals(record.unOb.stParNoGost, totalMass, totalLength);
}

void SyncSeamValues(ParamMacroObozn& record, SeamlineParamsXmlEditor& editor) {
  // Start from the stored values, since the getters leave them alone when the element is absent.
  // Unlike the totals, a 0 read here does replace the stored value.
  double seamLength = record.dLwObj;
  double seamLengthByWeldingSeam = record.dLwSeam;
  double seamMass = record.dSeamMass;
  editor.getSeamLength(seamLength, seamLengthByWeldingSeam);
  editor.getSeamMass(seamMass);
  record.dLwObj = seamLength;
  record.dLwSeam = seamLengthByWeldingSeam;
  record.dSeamMass = seamMass;

  double totalMass = 0.0;
  double totalLength = 0.0;
  editor.getAllSeamMassLength(totalMass, totalLength);
  SetSeamTotals(record, totalMass, totalLength);
}

std::vector<uint8_t> EncodeRecord(const ParamMacroObozn& record, int version) {
  std::vector<uint8_t> bytes;
  CBufData writer(bytes, false);
  if (version <= kParamMacroOboznOldVersion) {
    ParamMacroOboznOld_0_4 oldRecord{};
    TransformDataVerToOldVer4(oldRecord, record);
    // Stamped after the conversion, so nothing it leaves in this field survives. Any version up to
    // the old one is written as kParamMacroOboznOldVersion.
    oldRecord.ulVersionAndSizeDate =
        CBufData::InitVersionAndSizeData(static_cast<int8_t>(kParamMacroOboznOldVersion), kParamMacroOboznOldSize);
    writer.SetParam(&oldRecord, sizeof(oldRecord));
    return bytes;
  }
  ParamMacroObozn current = record;
  current.ulVersionAndSizeDate = CBufData::InitVersionAndSizeData(static_cast<int8_t>(version), kParamMacroOboznSize);
  writer.SetParam(&current, sizeof(current));
  return bytes;
}

}  // namespace

bool TransformDataSyncParams(std::vector<uint8_t>& data2d, ParamMacroObozn& stParMacro) {
  if (data2d.size() < sizeof(uint32_t)) return false;
  // The record's last byte holds its version, which decides the size expected below.
  const int version = data2d.back();
  if (version > kParamMacroOboznVersion) return false;
  const bool oldLayout = version <= kParamMacroOboznOldVersion;
  // GetParam fills a whole structure, so the size must match exactly.
  if (data2d.size() != (oldLayout ? kParamMacroOboznOldSize : kParamMacroOboznSize)) return false;

  ParamMacroOboznOld_0_4 oldRecord{};
  CBufData reader(data2d, false);
  if (oldLayout) {
    reader.GetParam(&oldRecord, sizeof(oldRecord));
  } else {
    reader.GetParam(&stParMacro, sizeof(stParMacro));
  }
  // Only the structure of the stored layout has been filled; the version passed along tells which.
  int iDataVerError = 0;
  return TransformDataVerToVer(static_cast<int8_t>(version), stParMacro, static_cast<uint32_t>(data2d.size()),
                               oldRecord, iDataVerError);
}

bool SyncParams(int* version, std::vector<uint8_t>* data2d, std::wstring* params3d) {
  if (version == nullptr || data2d == nullptr || params3d == nullptr) return false;
  if (data2d->empty() || params3d->empty()) return false;

  SeamlineParamsXmlEditor editor;
  editor.Read(*params3d);  // a text that does not parse reads as an empty document

  ParamMacroObozn record{};
  if (!TransformDataSyncParams(*data2d, record)) return false;
  SyncSeamValues(record, editor);
  *data2d = EncodeRecord(record, GetSaveDataVersion(*version));
  return true;
}
