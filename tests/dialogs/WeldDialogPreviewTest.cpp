// The live preview of the weld designation dialogs in a hidden fragment document, and their
// information texts.
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Helpers that look at the preview through the document interfaces, so the tests check what was
// really drawn.
class WeldDialogPreviewTest : public WeldDialogTest {
 protected:
  // Includes documents without a visible window, so the hidden fragment is counted too.
  std::vector<vtapi::IVeltraDocumentPtr> OpenDocuments() {
    std::vector<vtapi::IVeltraDocumentPtr> documents;
    vtapi::IVeltraDocumentsPtr all = host().Api().GetDocuments();
    for (int32_t i = 0; i < all->GetCount(); ++i) documents.push_back(all->GetItem(i));
    return documents;
  }
  // Counts the objects of the active view, which is enough to notice drawing objects left behind
  // by a redraw.
  static size_t ObjectCount(const vtapi::IVeltraDocument2DPtr& document) {
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    return view->GetObjects().size();
  }
  static std::wstring LeaderText(TestWeldDialog& dialog, vtapi::vtLeaderTextEnum which) {
    return dialog.GetLeaderProsmotr()->GetText(which)->GetStr();
  }
  // The x of the first point of the first branch. It is 0 until a long category moves it.
  static double BranchEndX(TestWeldDialog& dialog) {
    double x = 0, y = 0;
    dialog.GetBranchsProsmotr()->GetPoint(0, 0, x, y);
    return x;
  }
};

TEST_F(WeldDialogPreviewTest, TheHiddenFragmentLivesWithTheDialog) {
  const vtapi::IVeltraDocumentPtr drawing = host().Api().GetActiveDocument();
  // Taken before the dialog opens; the count has to be one higher while it lives and the same
  // again after the block ends.
  const size_t before = OpenDocuments().size();
  {
    auto dialog = Open(1604);
    ASSERT_TRUE(dialog->GetDocProsmotr());
    const std::vector<vtapi::IVeltraDocumentPtr> open = OpenDocuments();
    // Asserted, because the next line takes the last document as the new one.
    ASSERT_EQ(open.size(), before + 1);
    EXPECT_EQ(open.back()->GetDocumentType(), vtapi::vtDocumentFragment);
    EXPECT_TRUE(vtapi::IsSameObject(host().Api().GetActiveDocument(), drawing));
    EXPECT_TRUE(dialog->GetLeaderProsmotr());
    EXPECT_EQ(dialog->GetBranchsProsmotr()->GetCount(), 1);

    dialog->RefreshPreviewDocument(nullptr, nullptr);
    EXPECT_TRUE(vtapi::IsSameObject(host().Api().GetActiveDocument(), drawing)) << "the active document is given back";
    // A redraw must not leave an error behind in the application either.
    EXPECT_EQ(host().Api().GetError()->GetCode(), 0);
  }
  EXPECT_EQ(OpenDocuments().size(), before) << "closed with the dialog";
}

TEST_F(WeldDialogPreviewTest, RedrawsKeepTheHiddenDocumentsObjects) {
  auto dialog = Open(1604);
  dialog->m_textTemp.m_CDopZnHer.m_sKatkontr = L"Категория контроля длинная";
  dialog->RefreshPreviewDocument(nullptr, nullptr);
  // The first redraw sets the reference. If each further one left a single object behind, the
  // count would be 100 higher after the loop.
  const size_t once = ObjectCount(dialog->GetDocProsmotr());
  for (int i = 0; i < 100; ++i) dialog->RefreshPreviewDocument(nullptr, nullptr);
  EXPECT_EQ(ObjectCount(dialog->GetDocProsmotr()), once);
  EXPECT_EQ(dialog->GetBranchsProsmotr()->GetCount(), 1);
}

TEST_F(WeldDialogPreviewTest, OnlyTheNumberShownInTheDocumentForm) {
  // Bit 0x2 is what separates the two forms here: 0x3 is the document form, and 0x1 further down
  // the editing form.
  command_->GetParamView()->iGeomHov = 0x3;
  auto dialog = Open(1604);
  QComboBoxSL number;
  number.setEditable(true);
  dialog->m_textTemp.m_bNoShowObozn = true;
  // Number 0 means no number, so with the designation hidden both texts stay empty. Number 12
  // appears above the shelf as "№12".
  number.setEditText("0");
  dialog->RefreshPreviewDocument(nullptr, &number);
  EXPECT_EQ(LeaderText(*dialog, vtapi::vtLeaderTextOnShelf), L"");
  EXPECT_EQ(LeaderText(*dialog, vtapi::vtLeaderTextUnderShelf), L"");
  number.setEditText("12");
  dialog->RefreshPreviewDocument(nullptr, &number);
  EXPECT_EQ(LeaderText(*dialog, vtapi::vtLeaderTextOnShelf), L"№12");
  EXPECT_EQ(LeaderText(*dialog, vtapi::vtLeaderTextUnderShelf), L"");
  // The redraw may change the flag for its own use, but the value set by the user has to survive
  // it, or accepting the dialog would store the wrong one.
  EXPECT_TRUE(dialog->m_textTemp.m_bNoShowObozn) << "the flag is given back";

  command_->GetParamView()->iGeomHov = 0x1;
  dialog->RefreshPreviewDocument(nullptr, &number);
  EXPECT_NE(LeaderText(*dialog, vtapi::vtLeaderTextOnShelf), L"№12") << "the editing form shows the designation";
}

TEST_F(WeldDialogPreviewTest, ALongCategoryMovesTheBranchEnd) {
  auto dialog = Open(1604);
  vtapi::IDocument2DOperationsPtr operations = dialog->GetDocProsmotr();
  dialog->m_textTemp.m_CDopZnHer.m_sKatkontr = L"А";
  // The limit is a text width of 15. The assertions check that the samples lie on either side of
  // it, so a change of font fails here and not in the coordinates below.
  ASSERT_LE(operations->GetTextWidth(L"А", 7), 15);
  dialog->RefreshPreviewDocument(nullptr, nullptr);
  EXPECT_EQ(BranchEndX(*dialog), 0);
  const std::wstring category = L"Контроль ультразвуком";
  const double length = operations->GetTextWidth(category, 7);
  ASSERT_GT(length, 15);
  dialog->m_textTemp.m_CDopZnHer.m_sKatkontr = category;
  dialog->RefreshPreviewDocument(nullptr, nullptr);
  // Past the limit the end moves left by the text width plus 5: a width of 20 would give -25.
  EXPECT_DOUBLE_EQ(BranchEndX(*dialog), -(length + 5));
  EXPECT_EQ(LeaderText(*dialog, vtapi::vtLeaderTextUnderBranch), category);
}

TEST_F(WeldDialogPreviewTest, WithoutAnActiveDocumentThereIsNoPreview) {
  vtapi::IVeltraDocumentPtr(host().Api().GetActiveDocument())->Close(vtapi::vtDoNotSaveChanges);
  // The command is prepared again so that it too starts without an active document.
  NewCommand();
  const size_t before = OpenDocuments().size();
  auto dialog = Open(1604);
  EXPECT_FALSE(dialog->GetDocProsmotr());
  EXPECT_EQ(OpenDocuments().size(), before);
  QPushButton preview;
  preview.setCheckable(true);
  // Checked first, so that the call has a state to undo: the button must end both unchecked and
  // disabled.
  preview.setChecked(true);
  dialog->BlokDrawTextObozn(&preview);
  EXPECT_FALSE(preview.isEnabled());
  EXPECT_FALSE(preview.isChecked());
  // There is nothing to compare; the redraw has to return quietly when no hidden document exists.
  dialog->RefreshPreviewDocument(nullptr, nullptr);
}

TEST_F(WeldDialogPreviewTest, VariableListItems) {
  auto dialog = Open(1604);
  // An empty value becomes "?", or "?/?" if the two sides differ. With differing sides a missing
  // half is filled in, "3/" to "3/?" and "/4" to "?/4"; otherwise "3/" stays as it is. A decimal
  // comma becomes a point, and the item ends in ", " if another follows, else in "; ".
  const struct {
    const wchar_t* name;
    const wchar_t* value;
    bool next;
    bool differ;
    const wchar_t* expected;
  } cases[] = {{L"S", L"", false, true, L"S=?/?; "},   {L"a1,5", L"2,5", true, false, L"a1.5=2.5, "},
               {L"K", L"", true, false, L"K=?, "},     {L"K", L"3/", false, true, L"K=3/?; "},
               {L"K", L"/4", false, true, L"K=?/4; "}, {L"K", L"3/", false, false, L"K=3/; "}};
  for (const auto& c : cases)
    EXPECT_EQ(dialog->GetStrVariable(c.name, c.value, c.next, c.differ), c.expected) << c.name << c.value;
}

TEST_F(WeldDialogPreviewTest, InformationOfAStandardWithoutJointType) {
  auto dialog = Open(1604);
  CTextOboznSvHov text;
  // Without a standard the result is just the heading and the text 30141.
  EXPECT_EQ(dialog->GetStrInfoSvz(&text, 0, false), Text(30137) + Text(30141));
  text.m_sStandart = L"ГОСТ 5264-80";
  const std::wstring info = dialog->GetStrInfoSvz(&text, 0, false);
  EXPECT_EQ(info.find(Text(30137)), 0u);
  EXPECT_NE(info.find(L"ГОСТ 5264-80"), std::wstring::npos);
  // Compares the end of the text. If the information were shorter than the expected ending, the
  // subtraction would wrap around and substr would throw, which also fails the test.
  EXPECT_EQ(info.substr(info.size() - Text(30142).size()), Text(30142));
  text.m_sTip = L"С2";
  // The name is stored without an extension; the information text adds ".vfg".
  text.m_sImeFrw = L"С2-1";
  const std::wstring typed = dialog->GetStrInfoSvz(&text, 1, false);
  EXPECT_NE(typed.find(Text(30139) + L"С2-1.vfg"), std::wstring::npos);
  EXPECT_EQ(typed.substr(typed.size() - Text(30136).size()), Text(30136));
}

}  // namespace
}  // namespace seamline::test
