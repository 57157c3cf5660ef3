// Pictures of 3D documents: both plates of the tee, the selection and phantoms drawn.
#include <QImage>

#include "TeeFixture.h"

namespace seamline::test {
namespace {

class ModelPictureTest : public TeeTest {
 protected:
  QImage Picture(veltra::ModelPictureOptions options) {
    const auto file = root_ / "picture.png";
    std::wstring error;
    EXPECT_TRUE(host().PictureModel(document_, file, options, error)) << vtapi::WideToUtf8(error);
    return QImage(QString::fromStdString(file.string()));
  }
  // The pixel of a model point in the front view of the tee (x 0..200, z 0..90 fitted into
  // 800 x 600 with a margin of 36).
  static QPoint FrontPixel(double x, double z) {
    const double scale = std::min((800 - 72) / 200.0, (600 - 72) / 90.0);
    return {static_cast<int>(400 + scale * (x - 100)), static_cast<int>(300 - scale * (z - 45))};
  }
};

TEST_F(ModelPictureTest, ShowsBothPlates) {
  veltra::ModelPictureOptions front;
  front.view = veltra::ModelPictureOptions::View::Front;
  const QImage image = Picture(front);
  ASSERT_EQ(image.size(), QSize(800, 600));
  const QColor background = image.pixelColor(5, 5);
  const QColor base = image.pixelColor(FrontPixel(100, 5));
  const QColor rib = image.pixelColor(FrontPixel(100, 50));
  EXPECT_EQ(background, QColor(Qt::white));
  EXPECT_NE(base, background);
  EXPECT_NE(rib, background);
  EXPECT_NE(base, rib);
  EXPECT_EQ(image.pixelColor(FrontPixel(100, 95)), background);  // above the rib

  for (auto view : {veltra::ModelPictureOptions::View::Iso, veltra::ModelPictureOptions::View::Top})
    for (auto style : {veltra::ModelPictureOptions::Style::Shaded, veltra::ModelPictureOptions::Style::Wireframe}) {
      const QImage other = Picture({style, view, 400, 300, {}});
      int drawn = 0;
      for (int y = 0; y < other.height(); y += 4)
        for (int x = 0; x < other.width(); x += 4) drawn += other.pixelColor(x, y) != QColor(Qt::white);
      EXPECT_GT(drawn, style == veltra::ModelPictureOptions::Style::Shaded ? 1000 : 20);
    }
}

TEST_F(ModelPictureTest, SelectionAndPhantomsAreDrawn) {
  veltra::ModelPictureOptions front;
  front.view = veltra::ModelPictureOptions::View::Front;
  const QColor rib = Picture(front).pixelColor(FrontPixel(100, 50));
  vtapi::ISelectionManagerPtr(document_)->Select(vtapi::IVeltraAPIObjectPtr(rib_));
  const QColor highlighted = Picture(front).pixelColor(FrontPixel(100, 50));
  EXPECT_NE(highlighted, rib);
  vtapi::ISelectionManagerPtr(document_)->Clear();

  // A phantom square in front of the base plate, drawn once per placement.
  vtapi::IExternalTessellationManagerPtr phantoms = document_;
  ASSERT_TRUE(phantoms);
  auto phantom = phantoms->CreateObject();
  phantom->SetTriangles({0, -1, 0, 10, -1, 0, 10, -1, 4, 0, -1, 4}, {0, 1, 2, 0, 2, 3}, {}, {});
  phantom->SetColor(0x0000ff, 0.5, 0, 0, 0.8, 0.3, 1.0);  // red, as 0x00BBGGRR
  const MbMatrix3D identity;
  const MbMatrix3D moved = MbMatrix3D::Translation({150, 0, 0});
  std::vector<double> placements(identity.Elements().begin(), identity.Elements().end());
  placements.insert(placements.end(), moved.Elements().begin(), moved.Elements().end());
  phantom->SetPlacements(placements);
  const QImage image = Picture(front);
  EXPECT_EQ(image.pixelColor(FrontPixel(5, 2)).red(), image.pixelColor(FrontPixel(155, 2)).red());
  EXPECT_GT(image.pixelColor(FrontPixel(5, 2)).red(), 2 * image.pixelColor(FrontPixel(5, 2)).blue());
  phantom->Show(false);
  EXPECT_EQ(Picture(front).pixelColor(FrontPixel(5, 2)), Picture(front).pixelColor(FrontPixel(50, 2)));
  phantom->Remove();
  EXPECT_EQ(phantoms->GetObjectCount(), 0);
}

// A phantom lying on a face of the base plate, as a spot or a seam drawn on a part's face: the
// later drawn surface shows whole, not speckled by rounding of the depths.
TEST_F(ModelPictureTest, ASurfaceOnAFaceShowsWhole) {
  vtapi::IExternalTessellationManagerPtr phantoms = document_;
  ASSERT_TRUE(phantoms);
  auto phantom = phantoms->CreateObject();
  phantom->SetColor(0x00ff00, 0.5, 0, 0, 0.8, 0.3, 1.0);
  const auto greenPixels = [&](float z) {
    phantom->SetTriangles({20, 10, z, 90, 10, z, 90, 40, z, 20, 40, z}, {0, 1, 3, 1, 2, 3}, {}, {});
    const QImage image = Picture({veltra::ModelPictureOptions::Style::Shaded, veltra::ModelPictureOptions::View::Iso, 800, 600, {}});
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        count += c.red() == 0 && c.blue() == 0 && c.green() > 0;
      }
    return count;
  };
  const int above = greenPixels(10.01f);  // clear of the plate's top face
  ASSERT_GT(above, 1000);
  const int onFace = greenPixels(10.0f);
  EXPECT_GE(onFace, above * 99 / 100);
  EXPECT_LE(onFace, above * 101 / 100);
}

// The pixel of a point of the view's plane (its right and up coordinates), the tee's extent in
// that view fitted into 800 x 600 with a margin of 36.
QPoint ViewPixel(double right, double up, double rightSpan, double upSpan) {
  const double scale = std::min((800 - 72) / rightSpan, (600 - 72) / upSpan);
  return {static_cast<int>(400 + scale * (right - rightSpan / 2)), static_cast<int>(300 - scale * (up - upSpan / 2))};
}

// The side view looks along the x axis: the rib stands end-on on the base.
TEST_F(ModelPictureTest, TheSideViewLooksAlongTheXAxis) {
  veltra::ModelPictureOptions side;
  side.view = veltra::ModelPictureOptions::View::Side;
  const QImage image = Picture(side);
  const auto at = [&](double y, double z) { return image.pixelColor(ViewPixel(y, z, 100, 90)); };
  EXPECT_EQ(at(20, 50), QColor(Qt::white)) << "beside the rib";
  EXPECT_NE(at(50, 50), QColor(Qt::white)) << "the rib";
  EXPECT_NE(at(20, 5), QColor(Qt::white)) << "the base";
  EXPECT_NE(at(50, 50), at(20, 5));
}

// A part drawn see-through lets what lies behind it show: from the top the base shows through
// the rib; a name of no part changes nothing.
TEST_F(ModelPictureTest, ASeeThroughPartShowsWhatLiesBehindIt) {
  const auto top = [&](std::vector<std::wstring> seeThrough) {
    veltra::ModelPictureOptions options;
    options.view = veltra::ModelPictureOptions::View::Top;
    options.seeThrough = std::move(seeThrough);
    return Picture(options);
  };
  const auto at = [](const QImage& image, double x, double y) { return image.pixelColor(ViewPixel(x, y, 200, 100)); };
  const QImage opaque = top({});
  const QColor rib = at(opaque, 100, 50), base = at(opaque, 100, 20);
  ASSERT_NE(rib, base);
  EXPECT_EQ(at(top({L"Стойка"}), 100, 50), rib);
  const QImage seeThrough = top({L"Ребро"});
  const QColor blended = at(seeThrough, 100, 50);
  EXPECT_NE(blended, rib);
  EXPECT_NE(blended, base);
  // More of the base than of the rib: the see-through part covers less than half.
  const auto distance = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
  };
  EXPECT_LT(distance(blended, base), distance(blended, rib));
  EXPECT_EQ(at(seeThrough, 100, 20), base);
}

}  // namespace
}  // namespace seamline::test
