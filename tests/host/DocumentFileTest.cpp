// The host's 2D documents: their file (written, read back, refused when damaged), pictures of
// them and the document operations the libraries use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "HostFixture.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Replaces whatever the file held. Binary mode keeps each \n as the one byte it is, which matters
// where bytes are compared. The stream closes on return, so the text is complete on disk before
// the next step opens the file.
void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

class DocumentFileTest : public HostTest {
 protected:
  fs::path Example() const { return fs::path(SEAMLINE_EXAMPLES_DIR) / "rama.vcd"; }
  // Goes through the active document, so the answer changes with each document opened or created.
  // Tests call it after the document they mean has become the active one.
  vtapi::IDocument2DOperationsPtr Operations() { return host().ActiveDocument(); }
  // Asks for the active view afresh on each call. After a reopen it therefore gives the view of
  // the reopened document, not the one drawn before.
  vtapi::IViewPtr CurrentView() {
    vtapi::IVeltraDocument2DPtr document = host().ActiveDocument();
    return document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // A drawing with an object of every kind, made through the host interfaces.
  vtapi::IVeltraDocumentPtr DrawEveryKind() {
    vtapi::IVeltraDocumentPtr document = host().CreateDocument(vtapi::vtDocumentDrawing, L"Все объекты");
    // The new view becomes the active one, so everything below is drawn into it. Quotes and a
    // backslash in the name need escaping in the file, and 0.1 + 0.2 is 0.30000000000000004, which
    // a writer rounding to fewer digits would bring back as 0.3.
    host().AddView(document, {1, L"Вид \"А\"\\1", vtapi::vt_Projected, 2.5, 30, 100.125, 0.1 + 0.2});
    vtapi::IDrawingContainerPtr view = CurrentView();
    vtapi::ILineSegmentPtr line = view->GetLineSegments()->Add(0);
    // One third has no finite decimal form, so it comes back equal only if enough digits are
    // written. The -1e-300 below would turn into zero in a short fixed notation.
    line->SetX1(1.0 / 3);
    line->SetY2(-1e-300);
    vtapi::ICirclePtr circle = view->GetCircles()->Add(0);
    circle->SetRadius(12.5);
    vtapi::IArcPtr arc = view->GetArcs()->Add(0);
    arc->SetDirection(true);
    arc->SetX1(5);
    vtapi::IColouringPtr fill = view->GetColourings()->Add(0);
    fill->SetColor(0x112233);
    // The fill refers to objects that are records of their own, so the line and the arc have to
    // exist before this call. The reopened fill must find both again.
    vtapi::IBoundariesObjectPtr(fill)->SetBoundaries({vtapi::IDrawingObjectPtr(line), vtapi::IDrawingObjectPtr(arc)});
    vtapi::IDrawingTextPtr text = view->GetDrawingTexts()->Add(0);
    // The file holds one record per line, so a line break, a tab or a quote inside a text must be
    // escaped, or it would break the record.
    vtapi::ITextPtr(text)->SetStr(L"Первая\nвторая\t\"строка\"");
    text->SetWidthLimit(true);
    vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
    macro->SetName(L"Обозначение");
    macro->SetSetting(2, true);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(L"libSeamline.vlb", L"ReraviVarovAdud", 200);
    // The file spells data as pairs of hexadecimal digits, here 0001abff. A leading zero byte
    // would cut the data short if it were handled as a C string, and 0xff checks the top of the
    // range.
    vtapi::IUserParametersPtr(macro)->SetUserData({0, 1, 0xab, 0xff});
    vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
    leader->SetShelfDirection(vtapi::vtLSLeft);
    leader->SetAllRound(true);
    // The control marks are part of the string and are stored as they stand. Only a picture
    // interprets them.
    leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"@+34~5$blА; Б$");
    // The leader gets one branch, number 0, and the next call adds a second point to that same
    // branch. The reopened leader is therefore expected to report two points for branch 0.
    vtapi::IBaseLeaderPtr(leader)->GetBranchs()->AddBranch(-3, -4);
    vtapi::IBaseLeaderPtr(leader)->GetBranchs()->AddBranchPoint(0, -6, -4);
    vtapi::IAnnotativeContainerPtr(macro)->AddAnnotativeObject(vtapi::vtDrAnnArc);
    // An empty macro inside the macro takes the nesting one level deeper. No later line asks for
    // it by name; the comparison of the whole text covers it, as it does the annotative arc.
    vtapi::IDrawingContainerPtr(macro)->GetMacroObjects()->Add(0);
    vtapi::IDrawingGroupPtr group = Operations()->GetDrawingGroups()->Add(L"Группа", false);
    // Members are kept by reference, and the group takes objects of two kinds, so the references
    // cannot be counted within one kind.
    group->AddObjects({vtapi::IDrawingObjectPtr(line), vtapi::IDrawingObjectPtr(circle)});
    return document;
  }
};

TEST_F(DocumentFileTest, HandWrittenDrawingReadsBackByteForByte) {
  std::string error;
  vtapi::IVeltraDocumentPtr document = host().OpenDocument(Example(), error);
  ASSERT_TRUE(document) << error;
  EXPECT_EQ(document->GetDocumentType(), vtapi::vtDocumentDrawing);
  EXPECT_EQ(document->GetFileName(), L"rama.vcd");
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), document));
  // Comparing the text before anything is saved separates a fault in reading or composing from one
  // in writing the file. Any change of field order, spacing or number format in the writer shows
  // up here and asks for the example to be changed with it.
  EXPECT_EQ(host().DocumentText(document), FileBytes(Example()));
  vtapi::IVeltraDocument2DPtr document2D = document;
  EXPECT_EQ(document2D->GetViewsAndLayersManager()->GetViews()->GetCount(), 3);
  EXPECT_EQ(CurrentView()->GetNumber(), 1);
  const fs::path saved = stage_ / "Work" / "rama.vcd";
  ASSERT_TRUE(host().SaveDocument(document, saved));
  EXPECT_EQ(FileBytes(saved), FileBytes(Example()));
  // Checks the mode of the finished file: other users must not be given write permission, however
  // the file came to be written.
  EXPECT_EQ(fs::status(saved).permissions() & fs::perms::others_write, fs::perms::none);
}

// A drawing saved over a symbolic link (the file kept in a shared folder) is written where the
// link points, through a chain of links too; the links stay links.
TEST_F(DocumentFileTest, ADrawingSavedOverALinkIsWrittenWhereTheLinkPoints) {
  std::string error;
  vtapi::IVeltraDocumentPtr document = host().OpenDocument(Example(), error);
  ASSERT_TRUE(document) << error;
  const fs::path shared = root_ / "Общая папка" / "рама.vcd";
  fs::create_directories(shared.parent_path());
  // The target exists with other contents beforehand, so the comparison at the end proves that it
  // was overwritten and not merely created.
  WriteAll(shared, "old");
  const fs::path work = stage_ / "Work";
  fs::create_directories(work);
  // A relative link is resolved from the directory it lies in, so the path is computed from Work.
  // The chain is rama.vcd, then ссылка.vcd, then рама.vcd in the shared folder.
  fs::create_symlink(fs::relative(shared, work), work / "ссылка.vcd");
  fs::create_symlink("ссылка.vcd", work / "rama.vcd");
  ASSERT_TRUE(host().SaveDocument(document, work / "rama.vcd"));
  EXPECT_TRUE(fs::is_symlink(work / "rama.vcd"));
  EXPECT_TRUE(fs::is_symlink(work / "ссылка.vcd"));
  EXPECT_EQ(FileBytes(shared), FileBytes(Example()));
  // The distance between the two iterators is the number of entries in the folder, and the drawing
  // itself is the one allowed.
  EXPECT_EQ(std::distance(fs::directory_iterator(shared.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file is left beside it";
}

// The comment is taken over at the update; saving under a name makes the file the document's
// own, so closing with saving writes it again.
TEST_F(DocumentFileTest, ACommentSetAndUpdatedStaysWithTheFileSavedUnderANewName) {
  vtapi::IVeltraDocumentPtr fragment = host().CreateDocument(vtapi::vtDocumentFragment);
  // The conversion queries the document for another interface and gives null where it is not
  // offered. The fragment has it, the part created two lines below does not.
  vtapi::IDocumentParamPtr param = fragment;
  ASSERT_TRUE(param);
  EXPECT_FALSE(vtapi::IDocumentParamPtr(host().CreateDocument(vtapi::vtDocumentPart)));
  param->SetComment(L"Шаблон \"шва\"");
  // Until Update the set comment is only pending, and reading it still gives the former, empty
  // one.
  EXPECT_TRUE(param->GetComment().empty());
  ASSERT_TRUE(param->Update());
  EXPECT_EQ(param->GetComment(), L"Шаблон \"шва\"");
  const fs::path file = stage_ / "Work" / "шаблон.vfg";
  ASSERT_TRUE(fragment->SaveAs(vtapi::Utf8ToWide(file.string())));
  EXPECT_EQ(fragment->GetFileName(), L"шаблон.vfg");
  const std::string saved = FileBytes(file);
  // With the file gone, the read after Close succeeds only if closing really wrote it again. Its
  // bytes were taken beforehand for that comparison.
  fs::remove(file);
  ASSERT_TRUE(fragment->Close(vtapi::vtSaveChanges));
  EXPECT_EQ(FileBytes(file), saved);
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(vtapi::IDocumentParamPtr(reopened)->GetComment(), L"Шаблон \"шва\"");
}

TEST_F(DocumentFileTest, EveryKindOfObjectSurvivesSaveAndReopen) {
  vtapi::IVeltraDocumentPtr document = DrawEveryKind();
  // The text is taken before saving, as the reference for the reopened document. Equal texts prove
  // that nothing the writer puts out is lost in reading, but not that the writer puts out
  // everything, hence the checks of single values below.
  const std::string written = host().DocumentText(document);
  const fs::path file = stage_ / "Work" / "all.vcd";
  ASSERT_TRUE(host().SaveDocument(document, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(host().DocumentText(reopened), written);
  const fs::path again = stage_ / "Work" / "again.vcd";
  ASSERT_TRUE(vtapi::IVeltraDocumentPtr(reopened)->SaveAs(vtapi::Utf8ToWide(again.string())));
  EXPECT_EQ(FileBytes(again), FileBytes(file));

  // The objects themselves come back: numbers exactly, texts, data, nesting and groups.
  vtapi::IDrawingContainerPtr view = CurrentView();
  // Exact equality is meant here and for the coordinates below: the file must give back the same
  // double, so a tolerance would hide lost digits.
  EXPECT_EQ(CurrentView()->GetY(), 0.1 + 0.2);
  EXPECT_EQ(CurrentView()->GetName(), L"Вид \"А\"\\1");
  EXPECT_EQ(view->GetLineSegments()->GetItem(0)->GetX1(), 1.0 / 3);
  EXPECT_EQ(view->GetLineSegments()->GetItem(0)->GetY2(), -1e-300);
  EXPECT_EQ(vtapi::ITextPtr(view->GetDrawingTexts()->GetItem(0))->GetStr(), L"Первая\nвторая\t\"строка\"");
  vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->GetItem(0);
  EXPECT_EQ(macro->GetName(), L"Обозначение");
  EXPECT_TRUE(macro->GetSetting(2));
  EXPECT_EQ(vtapi::IUserParametersPtr(macro)->GetUserData(), (std::vector<uint8_t>{0, 1, 0xab, 0xff}));
  EXPECT_EQ(vtapi::IUserParametersPtr(macro)->GetCommandNumber(), 200);
  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetItem(0);
  EXPECT_EQ(leader->GetShelfDirection(), vtapi::vtLSLeft);
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"@+34~5$blА; Б$");
  EXPECT_EQ(vtapi::IBaseLeaderPtr(leader)->GetBranchs()->GetPointCount(0), 2);
  EXPECT_EQ(vtapi::IBoundariesObjectPtr(view->GetColourings()->GetItem(0))->GetBoundaryCount(), 2);
  EXPECT_EQ(Operations()->GetDrawingGroups()->GetItem(0)->GetCount(), 2);
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedNamingTheLine) {
  const std::string good = FileBytes(Example());
  // Works on a fresh copy of the good text and changes the first occurrence only, so the text
  // sought must be long enough to single out its line. The check reports a pattern that the
  // example no longer contains.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Each case spoils one thing, and the message is matched as a part of the error. The line
  // numbers are those of the example, so adding or removing a line in rama.vcd moves them. In the
  // odd count case the data shrinks from 12 digits to 11, which leaves half a byte.
  const Case cases[] = {
      {"format", replaced("veltra-document 1", "veltra-document 2"), "line 1: this is not a document"},
      {"unknown record", replaced("    line ref=6", "    lime ref=6"), "line 22: unknown record \"lime\""},
      {"unknown field", replaced("x1=100 y1=0 x2=100 y2=40", "x1=100 y1=0 x2=100 y2=40 z=1"),
       "line 19: unknown field \"z\""},
      {"missing field", replaced(" style=4 x1=20", " x1=20"), "line 25: field \"style\" of \"line\" is missing"},
      {"bad number", replaced("x2=100 y2=0\n", "x2=1O0 y2=0\n"), "line 18: bad number \"1O0\" in field \"x2\""},
      {"bad whole number", replaced("ref=3 ", "ref=3.5 "), "line 19: bad whole number \"3.5\""},
      {"bad hexadecimal", replaced("data=0102030a0bff", "data=0102030a0bfg"), "bad hexadecimal digit"},
      {"odd hexadecimal", replaced("data=0102030a0bff", "data=0102030a0bf"), "odd count of hexadecimal digits"},
      {"unclosed text", replaced("name=\"Узел А\"", "name=\"Узел А"), "has no closing quote"},
      {"wrong nesting", replaced("      line ref=0 layer=0 style=2 x1=40 y1=10", "      text ref=0 layer=0 style=2 x1=40 y1=10"),
       "line 28: unknown field \"x1\" of \"text\""},
      {"record in wrong place", replaced("        point x=50 y=40", "        member ref=1"),
       "wrong nesting: \"member\" inside \"branch\""},
      {"indentation", replaced("\n    line ref=7", "\n   line ref=7"), "line 23: wrong nesting (indented by 3"},
      {"cut short", good.substr(0, good.find("\n  view number=2") + 1), "ends inside \"document\" (cut short)"},
      {"cut inside a line", good.substr(0, good.find("y2=40", 800)), ""},
      {"text after the end", good + "view number=9\n", "text after the end of the document"},
      {"end closing too early", replaced("  group name=", "end\n  group name="), "text after the end"},
      {"unknown kind", replaced("kind=\"drawing\"", "kind=\"sheet\""), "unknown document kind \"sheet\""},
  };
  // Counted before the loop and compared after it: a refused file must not leave a half-read
  // document among the open ones.
  const int32_t documents = host().Api().GetDocuments()->GetCount();
  for (const Case& c : cases) {
    const fs::path file = stage_ / "damaged.vcd";
    WriteAll(file, c.text);
    std::string error;
    EXPECT_FALSE(host().OpenDocument(file, error)) << c.what;
    // Every refusal has to name the file and a line, whatever the damage; the next check looks at
    // the reason itself.
    EXPECT_NE(error.find("damaged.vcd, line "), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents);
  std::string error;
  // A file that cannot be opened has no line to name, so the error gives the failed reading as the
  // reason instead.
  EXPECT_FALSE(host().OpenDocument(stage_ / "missing.vcd", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST_F(DocumentFileTest, PictureShowsEveryViewWithItsTextsAndSigns) {
  std::string error;
  ASSERT_TRUE(host().OpenDocument(Example(), error)) << error;
  ASSERT_TRUE(host().WritePicture(host().ActiveDocument(), "rama", error)) << error;
  const std::string svg = FileBytes(stage_ / "Work" / "rama.svg");
  // The roughness sign and the V butt's symbol are strokes, the others glyphs of the font.
  for (const char* shown : {"Рама сварная", "ГОСТ 5264-80-Т1-", "⊿", "УОНИ", "13/55", "⌀", "№1"})
    EXPECT_NE(svg.find(shown), std::string::npos) << shown;
  // The marks that control the layout of a text must be used up in drawing it and never appear as
  // characters, here and for the one checked below.
  EXPECT_EQ(svg.find("@+"), std::string::npos);
  EXPECT_EQ(svg.find(">[1003]<"), std::string::npos) << "the V butt sign is drawn, not numbered";
  EXPECT_EQ(svg.find(">V<"), std::string::npos) << "the V butt sign is its symbol, not a letter";
  EXPECT_EQ(svg.find("$bl"), std::string::npos);
  const std::string png = FileBytes(stage_ / "Work" / "rama.png");
  // The size is only a rough lower bound against an empty picture. In the PNG signature the three
  // letters follow one leading byte, so they are read from position 1.
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The new part becomes the active document, and it has no 2D contents to draw, so the picture is
  // refused.
  host().CreateDocument(vtapi::vtDocumentPart);
  EXPECT_FALSE(host().WritePicture(host().ActiveDocument(), "part", error));
}

TEST_F(DocumentFileTest, ScenarioOpensPicturesAndSaves) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  const fs::path script = stage_ / "drawing.scenario";
  fs::copy_file(Example(), stage_ / "rama.vcd");
  // The failing step stands last, so the first three are carried out whether or not a run goes on
  // after a failure. It alone makes the whole run report false.
  WriteAll(script, "open rama.vcd\npicture rama\nsave rama.vcd\nopen nothing.vcd\n");
  EXPECT_FALSE(scenario.RunFile(script));
  EXPECT_NE(out.str().find("  opened rama.vcd\n"), std::string::npos);
  EXPECT_NE(out.str().find("  picture rama.svg, rama.png\n"), std::string::npos);
  EXPECT_NE(out.str().find("  not opened: cannot read"), std::string::npos);
  EXPECT_EQ(FileBytes(stage_ / "Work" / "rama.vcd"), FileBytes(Example()));
  EXPECT_TRUE(fs::exists(stage_ / "Work" / "rama.png"));
}

TEST_F(DocumentFileTest, GroupOperationLocalSystemsMoveMirrorAndRegions) {
  host().CreateDocument(vtapi::vtDocumentFragment);
  vtapi::IDrawingContainerPtr view = CurrentView();
  // Update follows the coordinates within the lambda, so a line made while a local system is
  // pushed is finished inside that system.
  auto line = [&](double x1, double y1, double x2, double y2) {
    vtapi::ILineSegmentPtr made = view->GetLineSegments()->Add(0);
    made->SetX1(x1);
    made->SetY1(y1);
    made->SetX2(x2);
    made->SetY2(y2);
    vtapi::IDrawingObjectPtr(made)->Update();
    return vtapi::IDrawingObjectPtr(made);
  };
  vtapi::IDrawingObjectPtr a = line(0, 0, 10, 0), b = line(0, 0, 0, 10);
  vtapi::IDrawingGroupsPtr groups = Operations()->GetDrawingGroups();
  vtapi::IDrawingGroupPtr target = groups->Add(L"", true), source = groups->Add(L"", true);
  target->AddObjects({a, b});
  source->AddObjects({b});
  // The target starts as {a, b} and the source is {b}. Operation 1 takes b out and leaves a;
  // operation 0 adds b again and gives two. Had operation 1 kept the common members instead, the
  // second count would be one. Operation 2 is refused.
  EXPECT_TRUE(Operations()->ApplyGroup(source, target, 1));
  EXPECT_EQ(target->GetCount(), 1);
  EXPECT_TRUE(Operations()->ApplyGroup(source, target, 0));
  EXPECT_EQ(target->GetCount(), 2);
  EXPECT_FALSE(Operations()->ApplyGroup(source, target, 2));

  // The system has its origin at (20, 0) and is turned by 90 degrees, so the local end (5, 0)
  // lands at (20, 5). The tolerance is there because the cosine of 90 degrees is not exactly zero
  // in doubles.
  Operations()->PushLocalSystem(20, 0, 90, 1, 1);
  vtapi::ILineSegmentPtr turned = line(0, 0, 5, 0);
  EXPECT_TRUE(Operations()->PopLocalSystem());
  EXPECT_NEAR(turned->GetX2(), 20, 1e-12);
  EXPECT_NEAR(turned->GetY2(), 5, 1e-12);

  // The line a becomes (1, 2) to (11, 2), and mirroring in the X axis brings it to y = -2.
  // Together with b, which runs from (0, 0) to (0, 10), the rectangle spans x from 0 to 11 and y
  // from -2 to 10.
  Operations()->MoveObjects({a}, 1, 2);
  EXPECT_EQ(vtapi::ILineSegmentPtr(a)->GetY1(), 2);
  Operations()->MirrorObjects({a}, 0, 0, 1, 0);
  EXPECT_EQ(vtapi::ILineSegmentPtr(a)->GetY1(), -2);
  double x1, y1, x2, y2;
  ASSERT_TRUE(Operations()->GetBoundingRect({a, b}, x1, y1, x2, y2));
  EXPECT_EQ(x2, 11);
  EXPECT_EQ(y1, -2);

  // The turned line stands at x = 20, right of the region's edge at 5. The line a enters the
  // region at x = 1 and leaves it, so crossing is enough not to count as outside.
  auto outside = Operations()->FindObjectsInRegion(-1, -3, 5, 11, vtapi::vtRTOutside);
  ASSERT_EQ(outside.size(), 1u);  // the turned line; a and b cross the rectangle or lie in it
  EXPECT_TRUE(Operations()->DeleteObjects(outside));
  // The pointer outlives the object it stands for, so IsValid is the way to tell a deleted object
  // from a live one.
  EXPECT_FALSE(vtapi::IDrawingObjectPtr(turned)->IsValid());
  EXPECT_EQ(view->GetObjects().size(), 2u);
  a->Delete();
  EXPECT_EQ(target->GetCount(), 1);  // a deleted object leaves its groups

  vtapi::IMath2DPtr math = vtapi::IMath2DPtr::Query(&host().Api());
  ASSERT_TRUE(math);
  // The differences are 3 and 4, so the distance is exactly 5. The angle is given in degrees, 180
  // for the direction along negative X.
  EXPECT_EQ(math->DistancePntPnt(1, 1, 4, 5), 5);
  EXPECT_EQ(math->Angle(0, 0, -1, 0), 180);
}

// A group keeps its members by reference: it finds them wherever they are moved in the drawing,
// its copies are objects of their own, and a deleted member leaves it.
TEST_F(DocumentFileTest, AGroupFindsItsMembersByReferenceWhereverTheyAre) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IDrawingContainerPtr view = CurrentView();
  vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
  vtapi::IDrawingObjectPtr inView = view->GetLineSegments()->Add(0);
  vtapi::IDrawingObjectPtr inMacro = vtapi::IDrawingContainerPtr(macro)->GetCircles()->Add(0);
  vtapi::IDrawingGroupPtr group = Operations()->GetDrawingGroups()->Add(L"", true);
  group->AddObjects({inView, inMacro});
  ASSERT_EQ(group->GetCount(), 2);
  EXPECT_TRUE(vtapi::IsSameObject(group->GetItem(1), inMacro)) << "inside a macro";

  // Taking out moves the object itself: the pointer held from before still names it, and the group
  // needs no new AddObjects.
  ASSERT_EQ(Operations()->TakeOutOfMacro({inMacro}).size(), 1u);
  ASSERT_EQ(group->GetCount(), 2);
  EXPECT_TRUE(vtapi::IsSameObject(group->GetItem(1), inMacro)) << "taken out into the view";

  const auto copies = Operations()->CopyObjects({inView}, nullptr);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(group->GetCount(), 2);
  EXPECT_TRUE(vtapi::IsSameObject(group->GetItem(0), inView)) << "the copy is not the member";

  EXPECT_TRUE(Operations()->DeleteObjects({inView}));
  ASSERT_EQ(group->GetCount(), 1);
  EXPECT_TRUE(vtapi::IsSameObject(group->GetItem(0), inMacro));
  // This works as a check only after the circle was taken out above. A macro's children go with
  // it, so a group that still looked for the circle there would lose it.
  EXPECT_TRUE(vtapi::IDrawingObjectPtr(macro)->Delete());
  EXPECT_EQ(group->GetCount(), 1) << "the member no longer lies in the macro";
}

}  // namespace
}  // namespace seamline::test
