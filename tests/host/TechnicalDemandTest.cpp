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

// Adds to the host fixture the two steps the requirement tests repeat: finding the view that is
// current and appending a paragraph to a drawing's requirements.
class TechnicalDemandTest : public HostTest {
 protected:
  // Goes through whichever document is active at the call, not one the caller names. After
  // OpenDocument the same call therefore gives the view of the reopened document.
  vtapi::IDrawingContainerPtr CurrentView() {
    vtapi::IVeltraDocument2DPtr document = host().ActiveDocument();
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // Appends one line holding a single text item, then sets the state through the line's paragraph
  // interface. Nothing is applied here: the paragraph belongs to the caller's requirements object
  // until that object's Update, and is dropped if the object is released first.
  static void AddParagraph(vtapi::ITechnicalDemand& tt, const std::wstring& text, bool numbered) {
    vtapi::ITextLinePtr line = tt.GetText()->AddLine();
    line->AddItem()->SetStr(text);
    vtapi::ITextParagraphPtr(line)->SetParagraphState(numbered ? vtapi::vtParagraphNumbered : vtapi::vtParagraphPlain);
  }
};

TEST_F(TechnicalDemandTest, ParagraphsAndReferencesSurviveTheFile) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing, L"Узел");
  // Taken before the requirements are asked for, so that the comparison below shows that obtaining
  // the interface alone adds nothing to the document's text.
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
  // The same line seen through another interface, so string items and hypertext items go into one
  // sequence, in the order in which they are added.
  vtapi::ITextHypertextLinePtr links = line;
  ASSERT_TRUE(links);
  EXPECT_FALSE(links->AddHypertextItem(-1, vtapi::IAPIObjectPtr(shelf), 0, 0, 1, -1, 0));  // no object to refer to
  ASSERT_TRUE(links->AddHypertextItem(-1, tt, 0, 0, 1, -1, 0));
  line->AddItem()->SetStr(L" ПОС 61");
  // Three items read as one string: "п.", then the number 2 supplied by the reference, then " ПОС
  // 61".
  EXPECT_EQ(shelf->GetStr(), L"п.2 ПОС 61");

  const fs::path file = stage_ / "Work" / "tt.vcd";
  ASSERT_TRUE(host().SaveDocument(drawing, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  // Comparing the whole text of both documents covers the reference as well as the paragraphs,
  // since the shelf text is part of the drawing.
  EXPECT_EQ(host().DocumentText(reopened), host().DocumentText(drawing));
  vtapi::ITechnicalDemandPtr kept = reopened;
  ASSERT_EQ(kept->GetText()->GetLineCount(), 3);
  EXPECT_EQ(kept->GetText()->GetStr(), L"Общие требования\nПаять припоем ПОС 61\nКонтроль внешним осмотром");
  EXPECT_EQ(vtapi::ITextParagraphPtr(kept->GetText()->GetLine(0))->GetParagraphState(), vtapi::vtParagraphPlain);
  EXPECT_EQ(vtapi::ITextParagraphPtr(kept->GetText()->GetLine(2))->GetParagraphState(), vtapi::vtParagraphNumbered);
  // The reopened document is the active one by now, so this is its own leader. The checks below
  // depend on that, as they change the reopened requirements and expect this leader to follow.
  vtapi::ILeaderPtr keptLeader = vtapi::ISymbols2DContainerPtr(CurrentView())->GetLeaders()->GetItem(0);
  EXPECT_EQ(keptLeader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"п.2 ПОС 61");

  // The reference follows the item it names; an item that is gone shows as unknown.
  vtapi::ITextParagraphPtr(kept->GetText()->GetLine(0))->SetParagraphState(vtapi::vtParagraphNumbered);
  EXPECT_EQ(keptLeader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"п.2 ПОС 61");
  // Replaces all three paragraphs with one, so the item the leader refers to is gone and its
  // number turns into "?". No Update is called: the leader already reflects the text held by the
  // live requirements object.
  kept->GetText()->SetStr(L"Один пункт");
  EXPECT_EQ(keptLeader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"п.? ПОС 61");
}

TEST_F(TechnicalDemandTest, OnlyDrawingsHaveRequirementsAndThePictureShowsThem) {
  // A fragment converts to an empty requirements pointer, which is how a caller can tell that a
  // document has none.
  EXPECT_FALSE(vtapi::ITechnicalDemandPtr(host().CreateDocument(vtapi::vtDocumentFragment)));
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing, L"Узел");
  vtapi::ITechnicalDemandPtr tt = drawing;
  AddParagraph(*tt, L"Паять припоем ПОС 61", true);
  std::string error;
  // The paragraph has not been applied with Update, yet the picture must show it because tt is
  // still held. The name is given without folder or extension, and the result is read from
  // requirements.svg in the Work folder.
  ASSERT_TRUE(host().WritePicture(drawing, "requirements", error)) << error;
  std::ifstream in(stage_ / "Work" / "requirements.svg");
  std::ostringstream svg;
  svg << in.rdbuf();
  // The paragraph's text contains no "1.", so the number has to come from its numbered state.
  EXPECT_NE(svg.str().find("1."), std::string::npos);
  EXPECT_NE(svg.str().find("Паять"), std::string::npos);
}

// Changes made through a requirements object are the drawing's once applied; released without
// that they are dropped, though not over what another object applied meanwhile.
TEST_F(TechnicalDemandTest, ChangesStayOnlyWhenApplied) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing, L"Узел");
  const std::string empty = host().DocumentText(drawing);
  // Each call obtains a new requirements object from the drawing, so it shows what any other user
  // of the document would read at that moment, not just what tt holds.
  const auto lines = [&] { return vtapi::ITechnicalDemandPtr(drawing)->GetText()->GetStr(); };
  {
    vtapi::ITechnicalDemandPtr tt = drawing;
    AddParagraph(*tt, L"Не применён", true);
    EXPECT_EQ(lines(), L"Не применён");  // shown while it is held
  }
  // The block's end released tt without an Update, so its paragraph is gone and the document's
  // text is back to what it was at the start.
  EXPECT_EQ(lines(), L"");
  EXPECT_EQ(host().DocumentText(drawing), empty);
  {
    vtapi::ITechnicalDemandPtr tt = drawing;
    AddParagraph(*tt, L"Первый", true);
    EXPECT_TRUE(tt->Update());
    // Added after the Update, so only this paragraph is lost on release and "Первый" stays.
    AddParagraph(*tt, L"Второй", true);
  }
  EXPECT_EQ(lines(), L"Первый");
  {
    // Declared first, so it is released last, after other has applied its paragraph. It changed
    // nothing itself, and its release must not bring back the text as it was when it was obtained.
    vtapi::ITechnicalDemandPtr held = drawing;
    vtapi::ITechnicalDemandPtr other = drawing;
    AddParagraph(*other, L"Другой", true);
    other->Update();
  }
  EXPECT_EQ(lines(), L"Первый\nДругой");
}

// Hypertext items refer to a leader's texts, to the designations of a cut line and a remote
// element and to a property of a macro object, and show them as they are now: in the text, the
// file and the picture.
TEST_F(TechnicalDemandTest, HypertextItemsShowWhatTheirObjectsShowNow) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing, L"Узел");
  veltra::ViewSpec spec;
  spec.name = L"Вид";
  vtapi::IViewPtr view = host().AddView(drawing, spec);
  vtapi::ICutLinePtr cut = host().AddCutLine(view, L"Б", 0, 0, 40, 0);
  vtapi::IRemoteElementPtr remote = host().AddRemoteElement(view, L"В", 60, 20, 8);
  ASSERT_TRUE(cut && remote);
  vtapi::ISymbols2DContainerPtr symbols = view;
  ASSERT_EQ(symbols->GetCutLines()->GetCount(), 1);
  ASSERT_EQ(symbols->GetRemoteElements()->GetCount(), 1);
  EXPECT_EQ(symbols->GetCutLines()->GetItem(0)->GetText()->GetStr(), L"Б");
  EXPECT_FALSE(cut->IsDesignationLinked());

  vtapi::IMacroObjectPtr macro = vtapi::IDrawingContainerPtr(view)->GetMacroObjects()->Add(0);
  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr(leader)->GetBranchs()->AddBranch(-5, -5);
  leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"12");
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(drawing)->GetPropertyMng();
  // The id 1001 is what the hypertext item further down passes as its last argument to name this
  // property.
  vtapi::IPropertyPtr mass = properties->AddProperty(1001, L"Масса");
  vtapi::IPropertyKeeperPtr keeper = vtapi::IPropertyKeepersPtr(properties)->GetPropertyKeeper(macro);
  vtapi::PropertyValue value;
  value.SetDouble(2.5);
  ASSERT_TRUE(keeper->SetPropertyValue(mass, value));

  vtapi::ITechnicalDemandPtr tt = drawing;
  vtapi::ITextLinePtr line = tt->GetText()->AddLine();
  vtapi::ITextHypertextLinePtr links = line;
  line->AddItem()->SetStr(L"Шов ");
  ASSERT_TRUE(links->AddHypertextItem(-1, leader, vtapi::vtHTObjectText, 0, 0, -1, 0));
  line->AddItem()->SetStr(L", ");
  ASSERT_TRUE(links->AddHypertextItem(-1, cut, vtapi::vtHTObjectText, 0, 0, -1, 0));
  ASSERT_TRUE(links->AddHypertextItem(-1, remote, vtapi::vtHTObjectText, 0, 0, -1, 0));
  ASSERT_TRUE(links->AddHypertextItem(-1, macro, vtapi::vtHTObjectProperty, 0, 0, -1, 1001));
  // Both refused calls must leave the line as it is; the count of six items below would show a
  // stray one.
  EXPECT_FALSE(links->AddHypertextItem(-1, cut, vtapi::vtHTObjectText1, 0, 0, -1, 0));  // a cut line has one text
  EXPECT_FALSE(links->AddHypertextItem(-1, macro, vtapi::vtHTObjectProperty, 0, 0, -1, 0));
  vtapi::ITextParagraphPtr(line)->SetParagraphState(vtapi::vtParagraphNumbered);
  // The six items in order are "Шов ", "12", ", ", "Б", "В" and "2.5". Passing -1 as the first
  // argument put each link at the end of the line, and the paragraph's number is not part of the
  // string.
  EXPECT_EQ(line->GetStr(), L"Шов 12, БВ2.5");
  ASSERT_EQ(line->GetItemCount(), 6);
  const auto typeOf = [&](int32_t index) { return vtapi::ITextItemTypePtr(line->GetItem(index))->GetItemType(); };
  EXPECT_EQ(typeOf(0), vtapi::vtTItString);
  EXPECT_EQ(typeOf(1), vtapi::vtTItHyperText);
  EXPECT_EQ(line->GetItem(1)->GetStr(), L"12");
  EXPECT_EQ(vtapi::ITextLineItemsPtr(line)->GetLineType(), vtapi::vtTLText);
  EXPECT_TRUE(tt->Update());

  // The referenced objects change after the requirements were applied. The line must follow
  // without being rebuilt or updated again: 12 becomes 14, Б becomes Г, and 2.5 becomes 3, shown
  // without decimals.
  leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"14");
  cut->GetText()->SetStr(L"Г");
  value.SetDouble(3);
  keeper->SetPropertyValue(mass, value);
  EXPECT_EQ(line->GetStr(), L"Шов 14, ГВ3");

  const fs::path file = stage_ / "Work" / "tt-links.vcd";
  ASSERT_TRUE(host().SaveDocument(drawing, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(host().DocumentText(reopened), host().DocumentText(drawing));
  vtapi::ITechnicalDemandPtr kept = reopened;
  EXPECT_EQ(kept->GetText()->GetLine(0)->GetStr(), L"Шов 14, ГВ3");
  // The view added above is at index 1, because the drawing already has another at index 0.
  vtapi::IViewPtr keptView = vtapi::IVeltraDocument2DPtr(reopened)->GetViewsAndLayersManager()->GetViews()->GetItem(1);
  ASSERT_TRUE(keptView);
  EXPECT_EQ(vtapi::ISymbols2DContainerPtr(keptView)->GetRemoteElements()->GetItem(0)->GetText()->GetStr(), L"В");

  // A designation linked to another object's shows that object's text.
  vtapi::ITextLinePtr linked = remote->GetText()->AddLine();
  // The link goes into a second line of the designation, so the element's own "В" remains and the
  // text becomes "В" and "Г" on separate lines. One such item is enough for the designation to
  // count as linked.
  ASSERT_TRUE(vtapi::ITextHypertextLinePtr(linked)->AddHypertextItem(-1, cut, vtapi::vtHTObjectText, 0, 0, -1, 0));
  EXPECT_TRUE(remote->IsDesignationLinked());
  EXPECT_EQ(remote->GetText()->GetStr(), L"В\nГ");

  // Empties the line but does not remove it, so the line pointer can still be used and reads as an
  // empty string.
  vtapi::ITextLineItemsPtr(line)->RemoveAllItems();
  EXPECT_EQ(line->GetItemCount(), 0);
  EXPECT_EQ(line->GetStr(), L"");

  // Drawn while the designation of the remote element still holds its link to the cut line, so the
  // picture has a live reference to resolve.
  ASSERT_TRUE(host().WritePicture(drawing, "requirement-links", error)) << error;
}

}  // namespace
}  // namespace seamline::test
