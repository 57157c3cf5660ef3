#pragma once
// A drawing open in the emulated host, the application object, and designation macros in it.
#include <cstring>
#include <memory>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "CoreFixture.h"
#include "RecordWeldPart.h"
#include "SLHelpers.h"

namespace seamline::test {

class HolderTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app_ = std::make_unique<CSeamline>();
    g_CSeamline = app_.get();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    app_->InitParamSeamline();
  }
  void TearDown() override {
    g_CSeamline = nullptr;
    app_.reset();
    CoreTest::TearDown();
  }
  vtapi::IDrawingContainerPtr View() {
    vtapi::IVeltraDocument2DPtr document2D = document_;
    return document2D->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // A macro in the current view, with a leader of that shelf direction unless withLeader is false.
  vtapi::IMacroObjectPtr NewMacro(bool withLeader = true, vtapi::vtShelfDirectionEnum shelf = vtapi::vtLSRight) {
    vtapi::IMacroObjectPtr macro = View()->GetMacroObjects()->Add(0);
    if (withLeader) {
      vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
      leader->SetShelfDirection(shelf);
    }
    return macro;
  }
  static void SetData(vtapi::IMacroObjectPtr& macro, const std::vector<uint8_t>& bytes,
                      const std::wstring& service = kServiceName, int32_t command = 200) {
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, service, command);
    vtapi::IUserParametersPtr(macro)->SetUserData(bytes);
  }
  static std::vector<uint8_t> Bytes(const ParamMacroObozn& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {bytes, bytes + sizeof(record)};
  }
  // A current record of the kind, with the version word of version 6.
  static ParamMacroObozn Record(int32_t kind) {
    ParamMacroObozn record;
    std::memset(&record, 0, sizeof(record));
    record.lTypeObozn = kind;
    record.ulVersionAndSizeDate = 0x06001B80u;
    return record;
  }
  ParamLibCommand& Lib() { return app_->GetParLib(); }

  std::unique_ptr<CSeamline> app_;
  vtapi::IVeltraDocumentPtr document_;
};

template <size_t N>
void Put(wchar_t (&field)[N], const wchar_t* text) {
  wcscpy_sSL(field, N, text);
}

}  // namespace seamline::test
