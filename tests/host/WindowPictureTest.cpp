// The host's drawing of a document into a library's window (the designation and fragment panes
// of the preview windows): the document's objects as large as the window lets them be.
#include <QImage>
#include <QWidget>

#include "HostFixture.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtDialogs.h"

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

}  // namespace
}  // namespace seamline::test
