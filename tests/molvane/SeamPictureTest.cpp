// The tee with a fillet seam along its joint line, as a person sees it: its picture and its
// STEP file among the tests' pictures, and the seam's body read back from that file.
#include <QImage>

#include "SeamFixture.h"
#include "kernel/MbStepExchange.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

using SeamPictureTest = SeamTest;

TEST_F(SeamPictureTest, TheTeeWithItsSeamIsPicturedAndExchanged) {
  const auto seam = FilletSeam();
  ASSERT_TRUE(host().AddBody(document_, L"Шов", seam->getSolid()));
  const std::filesystem::path work = MOLVANE_TEST_WORK;
  std::filesystem::create_directories(work);
  std::wstring error;
  veltra::ModelPictureOptions options;
  ASSERT_TRUE(host().PictureModel(document_, work / "tee-seam.png", options, error)) << vtapi::WideToUtf8(error);
  ASSERT_TRUE(host().ExportStep(document_, work / "tee-seam.step", error)) << vtapi::WideToUtf8(error);

  const QImage picture(QString::fromStdString((work / "tee-seam.png").string()));
  EXPECT_EQ(picture.size(), QSize(800, 600));
  MbStepAssembly read;
  ASSERT_TRUE(ReadStepFile(work / "tee-seam.step", read, error)) << vtapi::WideToUtf8(error);
  ASSERT_EQ(read.components.size(), 3u);
  const auto& body = read.components.back();
  EXPECT_EQ(body.name, L"Шов");
  EXPECT_NEAR(body.solid.Volume(), 2500, 2500 * 1e-6);

  // The seam shows: the end view of the tee with it differs from the same view of a tee
  // without it.
  const auto endView = [&](const vtapi::IVeltraDocumentPtr& document, const std::string& name) {
    veltra::ModelPictureOptions side;
    side.view = veltra::ModelPictureOptions::View::Iso;
    side.style = veltra::ModelPictureOptions::Style::Wireframe;
    EXPECT_TRUE(host().PictureModel(document, root_ / name, side, error));
    return QImage(QString::fromStdString((root_ / name).string()));
  };
  const auto plain = host().CreateDocument(vtapi::vtDocumentAssembly, L"Тавр без шва");
  host().AddPlate(plain, L"Основание", MbPlacement3D(), 200, 100, 10);
  host().AddPlate(plain, L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  EXPECT_NE(endView(document_, "with.png"), endView(plain, "without.png"));
}

}  // namespace
}  // namespace seamline::test
