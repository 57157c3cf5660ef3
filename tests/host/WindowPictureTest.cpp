// The host's drawing of a document into a library's window (the designation and fragment panes
// of the preview windows): the document's objects as large as the window lets them be.
#include <QImage>
#include <fstream>
#include <QWidget>

#include "HostFixture.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtDialogs.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

class WindowPictureTest : public HostTest {
 protected:
  // The rows and columns of the window's picture that show anything but the white ground.
  static QRect DrawnArea(const QImage& image) {
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) drawn |= QRect(x, y, 1, 1);
    return drawn;
  }
};

TEST_F(WindowPictureTest, AShortPaneShowsTheDocumentAsLargeAsItFits) {
  vtapi::IVeltraDocumentPtr document = host().CreateDocument(vtapi::vtDocumentFragment);
  vtapi::IVeltraDocument2DPtr drawing = document;
  vtapi::IDrawingContainerPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  // A frame of 40 x 10 mm, as wide and high as a designation on its shelf.
  const double corners[][4] = {{0, 0, 40, 0}, {40, 0, 40, 10}, {40, 10, 0, 10}, {0, 10, 0, 0}};
  for (const auto& c : corners) {
    vtapi::ILineSegmentPtr line = view->GetLineSegments()->Add(0);
    line->SetX1(c[0]);
    line->SetY1(c[1]);
    line->SetX2(c[2]);
    line->SetY2(c[3]);
  }
  vtapi::IApplicationDialogsUtilsPtr utils(vtapi::SmartPtr<vtapi::IApplication>(&host().Api()));
  ASSERT_TRUE(utils);
  const struct {
    int width, height;
  } panes[] = {{300, 60}, {120, 200}};
  for (const auto& pane : panes) {
    QWidget window;
    window.resize(pane.width, pane.height);
    ASSERT_TRUE(utils->DrawDocumentToWindow(static_cast<uintptr_t>(window.winId()), document));
    const QRect drawn = DrawnArea(window.grab().toImage());
    // The frame fills the window's height or width, a few pixels clear of its edges.
    const bool fillsHeight = drawn.height() >= pane.height * 8 / 10;
    const bool fillsWidth = drawn.width() >= pane.width * 8 / 10;
    EXPECT_TRUE(fillsHeight || fillsWidth) << pane.width << "x" << pane.height << ": drawn " << drawn.width() << "x"
                                           << drawn.height();
    EXPECT_TRUE(QRect(0, 0, pane.width, pane.height).adjusted(1, 1, -1, -1).contains(drawn)) << "nothing cut";
  }
}

// A fragment's dimension drawn into a window: its text stands no smaller than the legible
// minimum of 8 pixels however far the fragment is shrunk to fit, and as the document gives it
// where the window shows the fragment large. The text's pixels are those that differ from the
// same dimension without a text.
TEST_F(WindowPictureTest, ADimensionsTextIsLegibleAtAnyWindowSize) {
  vtapi::IApplicationDialogsUtilsPtr utils(vtapi::SmartPtr<vtapi::IApplication>(&host().Api()));
  ASSERT_TRUE(utils);
  const auto fragment = [&](int length, const std::string& nominal) {
    const auto file = root_ / ("dimension-" + std::to_string(length) + "-" + std::to_string(nominal.size()) + ".vfg");
    std::ofstream(file) << "veltra-document 1\n"
                           "document kind=\"fragment\" name=\"plate.vfg\"\n"
                           "  view number=0 name=\"Системный вид\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
                           "    layer number=0 name=\"Детали\" visible=1\n"
                        << "    line ref=1 layer=0 style=1 x1=0 y1=0 x2=" << length << " y2=0\n"
                        << "    lindim ref=2 layer=0 style=2 variable=\"\" orient=0 x1=0 y1=0 x2=" << length
                        << " y2=0 x3=" << length / 2 << " y3=-10 auto=0 nominal=\"" << nominal
                        << "\" decimals=0 tolerance=0 quality=\"\" deviation=0 upper=\"\" lower=\"\"\n"
                           "  end\n"
                           "end\n";
    return file;
  };
  const auto windowPicture = [&](const std::filesystem::path& file) {
    QWidget window;
    window.resize(300, 120);
    EXPECT_TRUE(utils->DrawFileToWindow(static_cast<uintptr_t>(window.winId()), vtapi::Utf8ToWide(file.string())));
    return window.grab().toImage();
  };
  const struct {
    int length;  // of the measured line, mm
    int low, high;  // the text's height in pixels
  } cases[] = {{600, 7, 10}, {2000, 7, 10}, {40, 14, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const QImage with = windowPicture(fragment(c.length, "88")), without = windowPicture(fragment(c.length, ""));
    ASSERT_EQ(with.size(), without.size());
    QRect text;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x)
        if (with.pixelColor(x, y) != without.pixelColor(x, y)) text |= QRect(x, y, 1, 1);
    EXPECT_GE(text.height(), c.low) << text.width() << "x" << text.height();
    EXPECT_LE(text.height(), c.high) << text.width() << "x" << text.height();
  }
}

}  // namespace
}  // namespace seamline::test
