// STEP export and import of the tee: named components, placements and volumes kept; damaged
// files change nothing.
#include <fstream>

#include "TeeFixture.h"

namespace seamline::test {
namespace {

using StepExchangeTest = TeeTest;

// Exports the tee to a STEP file and reads it back, first into an empty assembly, then into a part
// document, and compares names, volumes, centres and element counts. The second test feeds broken
// variants of the same export to the tee's own document and checks that it keeps its two parts and
// its volume. Both write under the fixture's root_ folder and need the export to succeed first.
TEST_F(StepExchangeTest, ComponentsNamesAndVolumesSurvive) {
  const auto file = root_ / "tee.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  auto imported = host().CreateDocument(vtapi::vtDocumentAssembly, L"Импорт");
  ASSERT_TRUE(host().ImportStep(imported, file, error)) << vtapi::WideToUtf8(error);
  const auto parts = Items(vtapi::IVeltraDocument3DPtr(imported)->GetTopPart() ? vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(imported)->GetTopPart())->GetObjects(vtapi::vt3d_part) : nullptr);
  ASSERT_EQ(parts.size(), 2u);
  struct Expected {
    const wchar_t* name;
    double volume;
    MbCartPoint3D centre;
  };
  // The base is 200 x 100 x 10 = 200000 and the rib 200 x 10 x 80 = 160000, with its centre at z =
  // 10 + 80 / 2 = 50. The rows stand in the order the parts are listed after the import.
  const Expected expected[] = {{L"Основание", 200000, {100, 50, 5}}, {L"Ребро", 160000, {100, 50, 50}}};
  for (size_t i = 0; i < parts.size(); ++i) {
    vtapi::IPart3DPtr part = parts[i];
    EXPECT_EQ(parts[i]->GetName(), expected[i].name);
    EXPECT_NEAR(part->GetMassProperties().volume, expected[i].volume, 1e-6);
    // The centre is compared in assembly coordinates, so a lost placement fails here even though
    // the volume would still match.
    EXPECT_TRUE(part->GetMassProperties().centre.IsSame(expected[i].centre, 1e-6));
    EXPECT_EQ(part->GetEntityCollection(vtapi::vt3d_face)->GetCount(), 6);
    EXPECT_EQ(part->GetEntityCollection(vtapi::vt3d_edge)->GetCount(), 12);
  }
  // Into a part document the bodies come placed.
  auto part = host().CreateDocument(vtapi::vtDocumentPart, L"Деталь");
  ASSERT_TRUE(host().ImportStep(part, file, error));
  vtapi::IPart3DPtr top = vtapi::IVeltraDocument3DPtr(part)->GetTopPart();
  EXPECT_EQ(top->GetObjects(vtapi::vt3d_body)->GetCount(), 2);
  // 200000 + 160000: the plates touch without overlapping, so the volumes simply add up.
  EXPECT_NEAR(top->GetMassProperties().volume, 360000, 1e-6);
}

TEST_F(StepExchangeTest, DamagedFileGivesAMessageAndChangesNothing) {
  const auto file = root_ / "tee.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error));
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto damaged = root_ / "damaged.step";
  // An empty file, a right first line followed by nonsense, a real export cut to a third, and text
  // without the STEP header.
  for (const std::string& content : {std::string(), std::string("ISO-10303-21;\nnonsense\n"), text.substr(0, text.size() / 3),
                                     std::string("no step at all")}) {
    {
      // The same path is rewritten for every variant, and the inner block closes the stream so
      // that the import sees the whole content.
      std::ofstream out(damaged, std::ios::binary | std::ios::trunc);
      out << content;
    }
    // Cleared so that a message left from the previous variant cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(host().ImportStep(document_, damaged, error));
    EXPECT_FALSE(error.empty());
    // The document already holds the tee, so parts added by a half-done import would raise this
    // count above two.
    EXPECT_EQ(Top()->GetObjects(vtapi::vt3d_part)->GetCount(), 2);
    EXPECT_NEAR(Top()->GetMassProperties().volume, 360000, 1e-6);
  }
  EXPECT_FALSE(host().ImportStep(document_, root_ / "missing.step", error));
  // A drawing cannot take a STEP file, and an empty model cannot be written.
  EXPECT_FALSE(host().ImportStep(host().CreateDocument(vtapi::vtDocumentDrawing), file, error));
  EXPECT_FALSE(host().ExportStep(host().CreateDocument(vtapi::vtDocumentAssembly), root_ / "empty.step", error));
  // The refused export must not leave a file behind either.
  EXPECT_FALSE(std::filesystem::exists(root_ / "empty.step"));
}

}  // namespace
}  // namespace seamline::test
