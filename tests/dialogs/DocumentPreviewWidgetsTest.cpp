// The frame in which the host draws a drawing file, and the host's drawing into native windows.
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QToolTip>
#include <filesystem>

#include "DialogFixture.h"
#include "QButtonViewDoc.h"
#include "QFrameView.h"
#include "SLConfigFiles.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Checks when the preview frame and the picture button ask the host to draw a file, and what then
// appears. Each test saves a small drawing, hands its path to a widget and counts the host's
// recorded calls of one kind, so a redundant redraw shows as a higher count. HasInk looks at the
// rendered pixels instead. Mouse and key events are sent straight to the button, without a real
// pointer.
class DocumentPreviewWidgetsTest : public DialogTest {
 protected:
  // A drawing of one line saved as a file.
  fs::path SavedDrawing(const std::string& name) {
    vtapi::IVeltraDocument2DPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IDrawingContainerPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::ILineSegmentPtr line = view->GetLineSegments()->Add(0);
    line->SetX1(0);
    line->SetY1(0);
    line->SetX2(100);
    line->SetY2(50);
    vtapi::IDrawingObjectPtr(line)->Update();
    // An empty name yields the configuration folder itself, to which the file name is appended.
    const fs::path file = fs::path(ToUtf8(GetPathLibConfigFile(L""))) / name;
    EXPECT_TRUE(vtapi::IVeltraDocumentPtr(drawing)->SaveAs(file.wstring()));
    // Closed once saved, so the widgets under test work from the file alone.
    vtapi::IVeltraDocumentPtr(drawing)->Close(vtapi::vtDoNotSaveChanges);
    return file;
  }
  // Returns a copy of the calls made so far; a later state needs a new call.
  std::vector<veltra::UtilityCall> Calls(const std::string& kind) {
    std::vector<veltra::UtilityCall> calls;
    for (const veltra::UtilityCall& call : dialogs().UtilityCalls())
      if (call.kind == kind) calls.push_back(call);
    return calls;
  }
  // One pixel darker than mid-grey is enough. grab() renders the widget, so this check can itself
  // cause a paint.
  static bool HasInk(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  }
};

TEST_F(DocumentPreviewWidgetsTest, TheHostDrawsTheFileIntoTheFrame) {
  const fs::path file = SavedDrawing("frame-view.vcd");
  QFrameView frame(nullptr);
  frame.resize(200, 120);
  frame.SetParamShowView(file.wstring(), false);
  const auto calls = Calls("draw-file");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].caption, file.wstring());
  EXPECT_TRUE(calls[0].confirmed);
  EXPECT_TRUE(HasInk(frame));
}

TEST_F(DocumentPreviewWidgetsTest, ATemporaryFileGoesWhenAnotherPathIsSet) {
  const fs::path ordinary = SavedDrawing("ordinary.vcd");
  const fs::path temporary = SavedDrawing("temporary.vcd");
  {
    QFrameView frame(nullptr);
    frame.resize(200, 120);
    // The flag true hands the file over to the frame, which deletes it when another path is set or
    // the frame is destroyed.
    frame.SetParamShowView(temporary.wstring(), true);
    // Compared as a difference, so the test does not depend on how many draws the first call made.
    const size_t draws = Calls("draw-file").size();
    frame.SetParamShowView(temporary.wstring(), true);
    EXPECT_EQ(Calls("draw-file").size(), draws) << "the same temporary path is not drawn again";
    frame.SetParamShowView(ordinary.wstring(), false);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(fs::exists(ordinary));
    // Still present while the frame shows it; the end of the block destroys the frame and the file
    // with it.
    const fs::path second = SavedDrawing("second.vcd");
    frame.SetParamShowView(second.wstring(), true);
    EXPECT_TRUE(fs::exists(second));
  }
  EXPECT_FALSE(fs::exists(fs::path(ToUtf8(GetPathLibConfigFile(L""))) / "second.vcd")) << "deleted with the frame";
  EXPECT_TRUE(fs::exists(ordinary));
}

TEST_F(DocumentPreviewWidgetsTest, AFrameWithoutFileIsCleared) {
  QFrameView frame(nullptr);
  frame.resize(100, 60);
  (void)frame.grab();
  // Read after grab(), because the paint is what makes the frame send its text.
  const auto calls = Calls("show-text");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().caption, L" ");
  EXPECT_FALSE(HasInk(frame));
}

TEST_F(DocumentPreviewWidgetsTest, AButtonRendersOnItsFirstPaintAndAfterAResize) {
  const fs::path file = SavedDrawing("button.vcd");
  QWidget picker;
  picker.resize(400, 300);
  // The picker is the parent and deletes the button.
  auto* button = new QButtonViewDoc(&picker, QString::fromStdWString(file.wstring()), "С2", "Стыковое", 3);
  QRect place(10, 20, 109, 99);
  button->Update(place);
  EXPECT_EQ(button->geometry(), place);
  EXPECT_EQ(button->GetIndexButton(), 3);
  EXPECT_TRUE(Calls("draw-file").empty()) << "nothing is drawn before the first paint";
  picker.show();
  (void)button->grab();
  // The first paint draws the file once. The later grabs, including the one inside HasInk, reuse
  // that picture and leave the count at 1.
  EXPECT_EQ(Calls("draw-file").size(), 1u);
  (void)button->grab();
  EXPECT_EQ(Calls("draw-file").size(), 1u);
  EXPECT_TRUE(HasInk(*button));
  (void)button->grab();
  EXPECT_EQ(Calls("draw-file").size(), 1u) << "the picture is kept";
  // Same corner but 149 x 119 instead of 109 x 99: the new size makes the kept picture unusable,
  // and the next paint draws again.
  QRect larger(10, 20, 149, 119);
  button->Update(larger);
  (void)button->grab();
  EXPECT_EQ(Calls("draw-file").size(), 2u);
}

TEST_F(DocumentPreviewWidgetsTest, TheButtonsTooltipShowsOncePerEntryIntoItsZone) {
  // With 0x8 added the tooltip starts with the info image; with 0x2 alone, as in the next test, it
  // starts with the name.
  settings().lParCom = 0x2 | 0x8;
  QWidget picker;
  picker.resize(400, 300);
  auto* button = new QButtonViewDoc(&picker, QString(), "С2", "Стыковое", 0);
  QRect place(0, 0, 99, 79);
  button->Update(place);
  picker.show();
  // The widget's own tooltip property stays empty, because the text is shown from the mouse move
  // handling.
  EXPECT_TRUE(button->toolTip().isEmpty());
  const auto move = [&](QPoint point) {
    QMouseEvent event(QEvent::MouseMove, point, button->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &event);
  };
  move({20, 65});
  EXPECT_TRUE(QToolTip::text().startsWith("<img src=':/images/res/info.png'>  <b>С2</b><br><br>Стыковое"));
  // Replaces the visible text, so a repeated tooltip would overwrite the marker and be noticed.
  QToolTip::showText(QPoint(300, 300), "marker", &picker);
  move({22, 66});
  EXPECT_EQ(QToolTip::text(), "marker") << "not again within the zone";
  // This point lies outside the zone; passing through it lets the next entry show the tooltip
  // again.
  move({70, 20});
  move({20, 65});
  EXPECT_TRUE(QToolTip::text().startsWith("<img")) << "again after leaving the zone";
}

TEST_F(DocumentPreviewWidgetsTest, AFileNameInTheTooltipIsText) {
  settings().lParCom = 0x2;
  QWidget picker;
  picker.resize(200, 100);
  // The name looks like markup. It must arrive with its angle brackets escaped, or the rich-text
  // tooltip would treat it as an image tag.
  auto* button = new QButtonViewDoc(&picker, QString(), "С2<img src=x>", "Стыковое", 0);
  QRect place(0, 0, 99, 79);
  button->Update(place);
  picker.show();
  QMouseEvent event(QEvent::MouseMove, QPointF(20, 65), button->mapToGlobal(QPointF(20, 65)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(button, &event);
  EXPECT_EQ(QToolTip::text(), "<b>С2&lt;img src=x&gt;</b><br><br>Стыковое");
}

TEST_F(DocumentPreviewWidgetsTest, TheButtonPassesKeysOnAndSignalsDoubleClicks) {
  QButtonViewDoc button(nullptr, QString(), "С2", "", 0);
  int doubleClicks = 0;
  QObject::connect(&button, &QButtonViewDoc::doubleClicked, [&doubleClicks] { ++doubleClicks; });
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&button, &click);
  EXPECT_EQ(doubleClicks, 1);
  // A key event starts out accepted, so the false below shows that the button ignored it, which
  // lets Qt offer the key to a parent.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(&button, &key);
  EXPECT_FALSE(key.isAccepted());
}

}  // namespace
}  // namespace seamline::test
