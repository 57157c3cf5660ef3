// The live preview of the ISO designation dialog: the drawer's graphics in the preview
// document and the two markers that fix its extent.
#include <QLineEdit>
#include <algorithm>

#include "IsoDialogFixture.h"

namespace seamline::test {
namespace {

// The preview is drawn while the dialog opens, so the tests set up the record and the command
// first and then examine the objects in the preview document. iGeomHov can be set only after the
// base SetUp has created the command.
class IsoDialogPreviewTest : public IsoDialogTest {
 protected:
  void SetUp() override {
    IsoDialogTest::SetUp();
    command_->GetParamView()->iGeomHov = 1;  // the preview window is open
  }
  // The preview document's view: its objects.
  static std::vector<vtapi::IDrawingObjectPtr> PreviewObjects(QDialogSvHovISO& dialog) {
    vtapi::IVeltraDocumentPtr preview = dialog.GetPreviewDocument();
    vtapi::IDrawingContainerPtr view = GetActiveViewDoc(preview);
    // Without a view the result is an empty list, so a missing preview shows up as a failed count
    // and not as a crash.
    return view ? view->GetObjects() : std::vector<vtapi::IDrawingObjectPtr>{};
  }
  // The y of the upper end of the markers (at x -1), relative to the reference line.
  static std::vector<double> MarkerTops(QDialogSvHovISO& dialog) {
    std::vector<double> tops;
    for (const auto& object : PreviewObjects(dialog)) {
      vtapi::ILineSegmentPtr line = object;
      // The conversion gives null for objects that are no line segments, and the type check
      // excludes other kinds that might convert.
      if (!line || object->GetDrawingObjectType() != vtapi::vtDrLineSeg) continue;
      // A marker is a line with both ends at x exactly -1; the larger y is its top, whichever way
      // it was drawn.
      if (line->GetX1() == -1 && line->GetX2() == -1) tops.push_back(std::max(line->GetY1(), line->GetY2()));
    }
    // Sorting makes tops[0] the lower and tops[1] the upper marker, independent of the order of
    // the objects.
    std::sort(tops.begin(), tops.end());
    return tops;
  }
  static double BaseY(QDialogSvHovISO& dialog) { return dialog.GetPreviewBranchs()->GetY0(); }
};

// With nothing to draw, the upper marker still reaches 5 above the reference line, plus 0.001. The
// tolerance of 1e-9 is far smaller than that addition, so the check would notice if it were left
// out.
TEST_F(IsoDialogPreviewTest, AnEmptyDesignationStillHasBothMarkers) {
  auto dialog = Open();
  ASSERT_NE(dialog->GetWndProsmotr(), nullptr);
  const std::vector<double> tops = MarkerTops(*dialog);
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_NEAR(tops[0], -1, 1e-9);
  EXPECT_NEAR(tops[1], BaseY(*dialog) + 5 + 0.001, 1e-9);
  int drawn = 0;
  // Adds 1 only for a confirmed call that draws a document.
  for (const veltra::UtilityCall& call : dialogs().UtilityCalls()) drawn += call.kind == "draw-document" && call.confirmed;
  EXPECT_GT(drawn, 0) << "the host draws the preview document into the window";
}

// With all these upper elements present the marker rises to 40 above the reference line, against 5
// for an empty designation. The lower side is filled just as fully and must add nothing to that.
TEST_F(IsoDialogPreviewTest, TheUpperSideSetsTheHeightAndTheLowerSideDoesNot) {
  CTextOboznSvHovISO& iso = Record();
  iso.m_CParamHov1Up.m_iOsnZnak = slISOButt2EdgHov;
  iso.m_CParamHov2Up.m_iOsnZnak = slISOAngleHov;
  iso.m_bSvHov2Up = true;
  iso.m_iDopZnakUp = slISOFlatFormHovImageUp;
  iso.m_sAngl_widthUp = L"60";
  iso.m_bAngl_widthUp = true;
  iso.m_sHerohUp = L"Ra3,2";
  iso.m_CParamHov1Down.m_iOsnZnak = slISOAngleHovImageDown;
  iso.m_CParamHov2Down.m_iOsnZnak = slISOAngleHovImageDown;
  iso.m_bSvHov2Down = true;
  iso.m_iDopZnakDown = slISOFlatFormHovImageDown;
  iso.m_sHerohDown = L"Ra6,3";
  auto dialog = Open();
  const std::vector<double> tops = MarkerTops(*dialog);
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_NEAR(tops[1], BaseY(*dialog) + 40 + 0.001, 1e-9);
  EXPECT_FALSE(Texts(GetActiveViewDoc(dialog->GetPreviewDocument())).empty()) << "the drawer drew the designation";
}

// The flag sits in the command's parameters and not in the record, and it is set before Open
// because the leader is drawn during opening. Testing both values rules out a sign that is always
// on or always off.
TEST_F(IsoDialogPreviewTest, ThePreviewLeaderCarriesTheAllAroundSign) {
  for (bool allAround : {true, false}) {
    command_->GetTabPar()->bSvKonturISO = allAround;
    auto dialog = Open();
    vtapi::ILeaderPtr leader;
    for (const auto& object : PreviewObjects(*dialog))
      if (object->GetDrawingObjectType() == vtapi::vtDrLeader) leader = object;
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->GetAllRound(), allAround);
  }
}

// Each change of text redraws the preview, and a redraw has to remove the objects of the previous
// one. If it did not, the object count would grow with the hundred changes and more than two
// markers would remain.
TEST_F(IsoDialogPreviewTest, RedrawsReplaceWhatTheyDrew) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  auto dialog = Open();
  QComboBoxSL* size = Field(*dialog, "cBox_RazmUp1");
  size->lineEdit()->setText("5");
  const size_t once = PreviewObjects(*dialog).size();
  for (int i = 0; i < 100; ++i) size->lineEdit()->setText(i % 2 ? "5" : "6");
  // Ends on the same text as the first count, since a different size might be drawn with a
  // different number of objects.
  size->lineEdit()->setText("5");
  EXPECT_EQ(PreviewObjects(*dialog).size(), once);
  EXPECT_EQ(MarkerTops(*dialog).size(), 2u);
}

}  // namespace
}  // namespace seamline::test
