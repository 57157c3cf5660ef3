// Stored designation records of every version: the bytes of a macro object's user data are
// decoded as a record holder does and brought to version 6; every text of the result is read.
// Then the holder loads them as a drawing's designation is loaded and, when it takes them, its
// consumers read the record: the texts of the shelf, the seam table and the sizes, the identity
// of identical seams, the text models of the kind and the names its properties are written
// under. A record the holder takes is of a known kind and holds finite numbers only.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "CBufData.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "CTextDopZnSvHov.h"
#include "CTextOboznSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "ParamLibCommand.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "TransformDataVer.h"
#include "WeldGenFunction.h"

namespace {

CSeamline& Library() {
  static CSeamline* library = [] {
    auto* app = new CSeamline();
    InitParamLibCommand(&app->GetParLib(), 0, false);
    g_CSeamline = app;
    return app;
  }();
  return *library;
}

void Transform(const uint8_t* data, size_t size) {
  vectorBufData bytes(data, data + size);
  CBufData reader(bytes, false);
  int8_t version = 0;
  uint32_t sizeData = 0;
  if (!reader.GetVersionAndSizeData(&version, &sizeData, false)) return;
  ParamMacroObozn record{};
  ParamMacroOboznOld_0_4 oldRecord{};
  if (version <= kParamMacroOboznOldVersion) {
    reader.GetParam(&oldRecord, std::min<size_t>(sizeData, sizeof oldRecord));
  } else {
    reader.GetParam(&record, std::min<size_t>(sizeData, sizeof record));
  }
  int error = 0;
  if (!TransformDataVerToVer(version, record, sizeData, oldRecord, error)) return;
  // The record kept must hold terminated texts: reading them runs to no foreign byte.
  volatile size_t length = wcslen(record.wsMaterial) + wcslen(record.wsLocation) + wcslen(record.wsStrParam);
  (void)length;
  ParamMacroOboznOld_0_4 written{};
  TransformDataVerToOldVer4(written, record);
}

void ReadTextModel(CDataMacro& holder, int32_t kind) {
  if (kind == 0 || kind == 1) {
    auto model = std::make_unique<CTextOboznSvHov>();
    kind == 0 ? holder.GetParamStdHov(model.get()) : holder.GetParamNoStdHov(model.get());
  } else if (kind == 2) {
    auto model = std::make_unique<CTextDopZnSvHov>();
    holder.GetParamOdinHov(model.get());
  } else if (kind == 4 || kind == 5) {
    auto model = std::make_unique<CTextOboznSvHovISO>();
    holder.GetParamISOHov(model.get());
  }
}

void ReadConsumers(CDataMacro& holder) {
  const int32_t kind = holder.GetParData()->lTypeObozn;
  if (!((kind >= 0 && kind <= 5) || kind == kTypeOboznOther)) std::abort();
  std::wstring text;
  size_t total = 0;
  holder.GetStringFullOboznWeld(text, nullptr, true, true);
  total += text.size();
  for (int32_t composition : {-1, 0, 60, 255}) {
    holder.GetStringOboznTabWeld(text, nullptr, composition, true, L"ТТ");
    total += text.size();
  }
  for (int sizes = 0; sizes < 4; ++sizes) {
    total += holder.GetStringRazmerOboznWeld(sizes, L"/", true).size();
    total += holder.GetStrSposobWeld(sizes, sizes % 2 == 0).size();
  }
  total += holder.GetStringCountOboznWeld().size();
  holder.GetStringDopRazmer(text);
  holder.GetStringHeroh(text, true);
  holder.GetStringVspomogZnak(text, true);
  holder.GetStringVspomogZnakHeroh(text, false);
  total += text.size();
  if (!std::isfinite(holder.GetZnahenKatetOsnovRazm(true)) || !std::isfinite(holder.GetZnahenKatetOsnovRazm(false)))
    std::abort();
  total += holder.IdentityKeyAs(holder).size();
  ReadTextModel(holder, kind);
  for (bool full : {false, true}) {
    total += GetNameOboznWeldProperty(kind, &holder, full).size();
    total += GetNameOboznWeldDataMacro(kind, &holder, full, !full).size();
  }
  volatile size_t length = total;
  (void)length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Library();
  Transform(data, size);
  TabParWeldAndOther block{};
  CDataMacro holder(&block);
  if (holder.LoadParamByVector(vectorBufData(data, data + size))) {
    ReadConsumers(holder);
  } else if (holder.GetRefusal() == slRecordRefusal::none) {
    std::abort();  // a record not taken always says why
  }
  return 0;
}
