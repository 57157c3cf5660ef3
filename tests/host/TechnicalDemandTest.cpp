// The technical requirements of a drawing: paragraphs with their state, hypertext items of
// other texts that show a requirement's number, kept in the document file and drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HostFixture.h"
#include "vtapi/VtTechnicalDemand.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

class TechnicalDemandTest : public HostTest {
 protected:
  vtapi::IDrawingContainerPtr CurrentView() {
    vtapi::IVeltraDocument2DPtr document = host().ActiveDocument();
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  static void AddParagraph(vtapi::ITechnicalDemand& tt, const std::wstring& text, bool numbered) {
    vtapi::ITextLinePtr line = tt.GetText()->AddLine();
    line->AddItem()->SetStr(text);
    vtapi::ITextParagraphPtr(line)->SetParagraphState(numbered ? vtapi::vtParagraphNumbered : vtapi::vtParagraphPlain);
  }
};

TEST_F(TechnicalDemandTest, ParagraphsAndReferencesSurviveTheFile) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing, L"Узел");
  const std::string empty = host().DocumentText(drawing);
  vtapi::ITechnicalDemandPtr tt = drawing;
  ASSERT_TRUE(tt);
  EXPECT_FALSE(tt->IsCreated());
  EXPECT_EQ(host().DocumentText(drawing), empty);  // asked for, but none written yet
  AddParagraph(*tt, L"Общие требования", false);
  AddParagraph(*tt, L"Паять припоем ПОС 61", true);
  AddParagraph(*tt, L"Контроль внешним осмотром", true);
  EXPECT_TRUE(tt->IsCreated());
  EXPECT_TRUE(tt->Update());

  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(CurrentView())->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr(leader)->GetBranchs()->AddBranch(-5, -5);
  vtapi::ITextPtr shelf = leader->GetText(vtapi::vtLeaderTextOnShelf);
  vtapi::ITextLinePtr line = shelf->AddLine();
  line->AddItem()->SetStr(L"п.");
  vtapi::ITextHypertextLinePtr links = line;
  ASSERT_TRUE(links);
  EXPECT_FALSE(links->AddHypertextItem(-1, vtapi::IAPIObjectPtr(leader), 0, 0, 1, -1, 0));  // not requirements
  ASSERT_TRUE(links->AddHypertextItem(-1, tt, 0, 0, 1, -1, 0));
  line->AddItem()->SetStr(L" ПОС 61");
  EXPECT_EQ(shelf->GetStr(), L"п.2 ПОС 61");

  const fs::path file = stage_ / "Work" / "tt.vcd";
  ASSERT_TRUE(host().SaveDocument(drawing, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(host().DocumentText(reopened), host().DocumentText(drawing));
  vtapi::ITechnicalDemandPtr kept = reopened;
  ASSERT_EQ(kept->GetText()->GetLineCount(), 3);
  EXPECT_EQ(kept->GetText()->GetStr(), L"Общие требования\nПаять припоем ПОС 61\nКонтроль внешним осмотром");
  EXPECT_EQ(vtapi::ITextParagraphPtr(kept->GetText()->GetLine(0))->GetParagraphState(), vtapi::vtParagraphPlain);
  EXPECT_EQ(vtapi::ITextParagraphPtr(kept->GetText()->GetLine(2))->GetParagraphState(), vtapi::vtParagraphNumbered);
  vtapi::ILeaderPtr keptLeader = vtapi::ISymbols2DContainerPtr(CurrentView())->GetLeaders()->GetItem(0);
  EXPECT_EQ(keptLeader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"п.2 ПОС 61");

  // The reference follows the item it names; an item that is gone shows as unknown.
  vtapi::ITextParagraphPtr(kept->GetText()->GetLine(0))->SetParagraphState(vtapi::vtParagraphNumbered);
  EXPECT_EQ(keptLeader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"п.2 ПОС 61");
  kept->GetText()->SetStr(L"Один пункт");
  EXPECT_EQ(keptLeader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"п.? ПОС 61");
}

TEST_F(TechnicalDemandTest, OnlyDrawingsHaveRequirementsAndThePictureShowsThem) {
  EXPECT_FALSE(vtapi::ITechnicalDemandPtr(host().CreateDocument(vtapi::vtDocumentFragment)));
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing, L"Узел");
  vtapi::ITechnicalDemandPtr tt = drawing;
  AddParagraph(*tt, L"Паять припоем ПОС 61", true);
  std::string error;
  ASSERT_TRUE(host().WritePicture(drawing, "requirements", error)) << error;
  std::ifstream in(stage_ / "Work" / "requirements.svg");
  std::ostringstream svg;
  svg << in.rdbuf();
  EXPECT_NE(svg.str().find("1."), std::string::npos);
  EXPECT_NE(svg.str().find("Паять"), std::string::npos);
}

}  // namespace
}  // namespace seamline::test
