// The frame in which the host draws a drawing file, and the host's drawing into native windows.
#include <QImage>
#include <filesystem>

#include "DialogFixture.h"
#include "QFrameView.h"
#include "SLConfigFiles.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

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
    const fs::path file = fs::path(ToUtf8(GetPathLibConfigFile(L""))) / name;
    EXPECT_TRUE(vtapi::IVeltraDocumentPtr(drawing)->SaveAs(file.wstring()));
    vtapi::IVeltraDocumentPtr(drawing)->Close(vtapi::vtDoNotSaveChanges);
    return file;
  }
  std::vector<veltra::UtilityCall> Calls(const std::string& kind) {
    std::vector<veltra::UtilityCall> calls;
    for (const veltra::UtilityCall& call : dialogs().UtilityCalls())
      if (call.kind == kind) calls.push_back(call);
    return calls;
  }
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
    frame.SetParamShowView(temporary.wstring(), true);
    const size_t draws = Calls("draw-file").size();
    frame.SetParamShowView(temporary.wstring(), true);
    EXPECT_EQ(Calls("draw-file").size(), draws) << "the same temporary path is not drawn again";
    frame.SetParamShowView(ordinary.wstring(), false);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(fs::exists(ordinary));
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
  const auto calls = Calls("show-text");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().caption, L" ");
  EXPECT_FALSE(HasInk(frame));
}

}  // namespace
}  // namespace seamline::test
