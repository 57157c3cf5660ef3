// The collections of a view and a macro object follow the children of their container, however
// many there are and however they change; a library object's attributes compare in place as
// their copies do; what the host keeps of an object for walks (its attributes and data, its
// extent) follows every change of it; pieces of the data, of one object or of a run of a
// collection's objects, read as their copies do.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "vtapi/VtObjectTypeCount.h"
#include "vtapi/VtUserAttributes.h"
#include "vtapi/VtUserDataPieces.h"

namespace seamline::test {
namespace {

// Gives every test an empty drawing and its active view. Tests hold collections and objects while
// they change the view, since what they check is that answers given earlier do not linger.
class DrawingCollectionsTest : public HostTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the next line already uses the host.
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IVeltraDocument2DPtr drawing = document_;
    view_ = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // Makes a line from x to x + 1. Only X is set, so tests tell lines apart by their start and
  // leave Y out of their comparisons.
  vtapi::ILineSegmentPtr Line(double x) {
    vtapi::ILineSegmentPtr line = view_->GetLineSegments()->Add(0);
    line->SetX1(x);
    line->SetX2(x + 1);
    vtapi::IDrawingObjectPtr(line)->Update();
    return line;
  }
  // The collection's items, by their start.
  static std::vector<double> Starts(const vtapi::ILineSegmentsPtr& lines) {
    std::vector<double> starts;
    for (int32_t i = 0; i < lines->GetCount(); ++i) starts.push_back(lines->GetItem(i)->GetX1());
    return starts;
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IDrawingContainerPtr view_;
};

TEST_F(DrawingCollectionsTest, ACollectionFollowsItsContainerFromFewToManyChildrenAndBack) {
  // Taken while the view is still empty and held to the end, so every later check shows that the
  // collection is live and not a list made at this moment.
  vtapi::ILineSegmentsPtr held = view_->GetLineSegments();
  EXPECT_EQ(held->GetCount(), 0);
  // An index outside the collection gives a null item rather than an error. The checks further
  // down repeat this for -1 and for 8, the first index past eight lines.
  EXPECT_FALSE(held->GetItem(0));
  std::vector<vtapi::ILineSegmentPtr> lines;
  // Circles between the lines are not theirs; annotation lines are.
  for (int i = 0; i < 7; ++i) {
    lines.push_back(Line(i));
    view_->GetCircles()->Add(0);
    std::vector<double> expected;
    for (int j = 0; j <= i; ++j) expected.push_back(j);
    // The whole list is compared after each addition, not only at the end. A host that changes its
    // way of finding children at some count would fail at that very size; the view grows by two
    // children a pass, up to 14.
    ASSERT_EQ(Starts(held), expected) << "after line " << i;
  }
  // This object has a type of its own, yet the view's line segments include it and it converts to
  // ILineSegment.
  vtapi::ILineSegmentPtr annotation = vtapi::IAnnotativeContainerPtr(view_)->AddAnnotativeObject(vtapi::vtDrAnnLineSeg);
  annotation->SetX1(20);
  EXPECT_EQ(Starts(held), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 20}));
  EXPECT_FALSE(held->GetItem(-1));
  EXPECT_FALSE(held->GetItem(8));
  // Deleted lines leave it, in the middle and down to fewer than before.
  for (const int gone : {3, 0, 6, 1, 5}) vtapi::IDrawingObjectPtr(lines[static_cast<size_t>(gone)])->Delete();
  // Of the starts 0 to 6, deleting 3, 0, 6, 1 and 5 leaves 2 and 4, and the annotation line at 20
  // stays last. Order is kept while indices close up, so lines[4] is now item 1.
  EXPECT_EQ(Starts(held), (std::vector<double>{2, 4, 20}));
  EXPECT_EQ(Starts(view_->GetLineSegments()), Starts(held));
  EXPECT_TRUE(vtapi::IsSameObject(held->GetItem(1), lines[4]));
}

TEST_F(DrawingCollectionsTest, AMacroObjectsLeadersAreItsOwnAndOnlyLeadersAreMade) {
  vtapi::IMacroObjectPtr macro = view_->GetMacroObjects()->Add(0);
  vtapi::ILeadersPtr leaders = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders();
  EXPECT_EQ(leaders->GetCount(), 0);
  // The type is checked before anything is made: a line segment asked of the leaders gives null,
  // and the count of two below shows that nothing was added for it.
  EXPECT_FALSE(leaders->Add(vtapi::vtDrLineSeg));
  vtapi::IBaseLeaderPtr first = leaders->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr second = leaders->Add(vtapi::vtDrLeader);
  vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  ASSERT_EQ(leaders->GetCount(), 2);
  EXPECT_TRUE(vtapi::IsSameObject(leaders->GetItem(0), first));
  EXPECT_TRUE(vtapi::IsSameObject(leaders->GetItem(1), second));
  // The collection does not look into nested containers: leaders inside the macro belong to the
  // macro and are not counted for the view.
  EXPECT_EQ(vtapi::ISymbols2DContainerPtr(view_)->GetLeaders()->GetCount(), 0);
}

TEST_F(DrawingCollectionsTest, LibraryAttributesCompareInPlaceAsTheirCopies) {
  vtapi::IUserParametersPtr attributes = view_->GetMacroObjects()->Add(0);
  vtapi::IUserAttributesComparePtr compare = attributes;
  ASSERT_TRUE(compare);
  EXPECT_TRUE(compare->IsLibraryFileName(L""));
  EXPECT_TRUE(compare->IsServiceName(L""));
  attributes->SetLibraryAttributes(L"libSeamline.vlb", L"ReraviVarovAdud", 200);
  // Each name is tried against both attributes, so a library name must not pass as a service name
  // or the reverse. Comparison is exact: another letter case, a dropped extension or a trailing
  // space is enough to differ.
  const struct {
    std::wstring_view name;
    bool library, service;
  } cases[] = {{L"libSeamline.vlb", true, false}, {L"ReraviVarovAdud", false, true}, {L"libseamline.vlb", false, false},
               {L"libSeamline", false, false},    {L"libSeamline.vlb ", false, false}, {L"", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(compare->IsLibraryFileName(c.name), c.library) << vtapi::WideToUtf8(std::wstring(c.name));
    EXPECT_EQ(compare->IsServiceName(c.name), c.service) << vtapi::WideToUtf8(std::wstring(c.name));
    // The copying getters are the reference here. Comparing in place saves the copy but must never
    // give another answer.
    EXPECT_EQ(attributes->GetLibraryFileName() == c.name, c.library);
    EXPECT_EQ(attributes->GetServiceName() == c.name, c.service);
  }
}

TEST_F(DrawingCollectionsTest, AMacroObjectOfFewChildrenCountsItsLeadersAsTheyChange) {
  vtapi::IMacroObjectPtr macro = view_->GetMacroObjects()->Add(0);
  // Fetches the collection anew at every call, unlike the test that holds one, so the macro itself
  // has to answer from its present children.
  const auto leaderCount = [&] { return vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetCount(); };
  vtapi::ILineSegmentPtr line = vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  EXPECT_EQ(leaderCount(), 0);
  vtapi::IBaseLeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  EXPECT_EQ(leaderCount(), 1) << "a line, then a leader";
  ASSERT_TRUE(vtapi::IDrawingObjectPtr(line)->Delete());
  EXPECT_EQ(leaderCount(), 1) << "the leader alone";
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetItem(0), leader));
  // A line is added before the leader goes, so the macro passes from one leader alone to one line
  // alone without being empty. A remembered count or type of the single child would show.
  vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  ASSERT_TRUE(vtapi::IDrawingObjectPtr(leader)->Delete());
  EXPECT_EQ(leaderCount(), 0) << "a line left";
  EXPECT_EQ(vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->GetCount(), 1);
}

TEST_F(DrawingCollectionsTest, AMacroObjectAnswersWithItsAttributesAndDataAsTheyAreNow) {
  vtapi::IUserParametersPtr attributes = view_->GetMacroObjects()->Add(0);
  vtapi::IUserAttributesComparePtr compare = attributes;
  ASSERT_TRUE(compare);
  // More names than the host keeps once for all objects: each still compares as it stands.
  for (int i = 0; i < 300; ++i) {
    const std::wstring library = L"library" + std::to_wstring(i), service = L"service" + std::to_wstring(i);
    attributes->SetLibraryAttributes(library, service, i);
    ASSERT_TRUE(compare->IsLibraryFileName(library)) << i;
    ASSERT_TRUE(compare->IsServiceName(service)) << i;
    // The name of the next round is not set yet and must not match, which catches a comparison
    // against the wrong remembered name.
    ASSERT_FALSE(compare->IsLibraryFileName(L"library" + std::to_wstring(i + 1))) << i;
  }
  const std::vector<uint8_t> first = {1, 2, 3, 4, 5, 6, 7, 8}, second = {9, 8, 7};
  uint8_t byte = 0;
  ASSERT_TRUE(attributes->SetUserData(first));
  // Offset 7 is the last byte of the first data. The same read is repeated once the data is three
  // bytes long and must then fail, so a buffer kept from the longer data would be noticed.
  ASSERT_TRUE(attributes->ReadUserData(7, &byte, 1));
  EXPECT_EQ(byte, 8);
  ASSERT_TRUE(attributes->SetUserData(second));
  EXPECT_EQ(attributes->GetUserDataSize(), 3u);
  EXPECT_FALSE(attributes->ReadUserData(7, &byte, 1)) << "the shorter data is read, not the old";
  ASSERT_TRUE(attributes->ReadUserData(0, &byte, 1));
  EXPECT_EQ(byte, 9);
  ASSERT_TRUE(attributes->SetUserData({}));
  EXPECT_EQ(attributes->GetUserDataSize(), 0u);
  // A read is in range when offset plus length does not exceed the size. With no data, 0 + 0 still
  // fits and succeeds, while 0 + 1 does not.
  EXPECT_TRUE(attributes->ReadUserData(0, &byte, 0));
  EXPECT_FALSE(attributes->ReadUserData(0, &byte, 1));
}

// The count of a type answers as the leaders' collection does, from a few children to many and as
// they are deleted.
TEST_F(DrawingCollectionsTest, AMacroObjectCountsItsChildrenOfATypeAsItsCollectionsDo) {
  vtapi::IMacroObjectPtr macro = view_->GetMacroObjects()->Add(0);
  vtapi::IObjectTypeCountPtr counts = macro;
  ASSERT_TRUE(counts);
  // Compares the direct count with the size of the matching collection, for leaders and for lines.
  // Both could be wrong in the same way, so some steps also check the plain number.
  const auto expectCounts = [&](const char* step) {
    EXPECT_EQ(counts->CountObjectsOfType(vtapi::vtDrLeader), vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->GetCount())
        << step;
    EXPECT_EQ(counts->CountObjectsOfType(vtapi::vtDrLineSeg), vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->GetCount())
        << step;
  };
  expectCounts("empty");
  EXPECT_EQ(counts->CountObjectsOfType(vtapi::vtDrLeader), 0);
  vtapi::IDrawingObjectPtr line = vtapi::IDrawingContainerPtr(macro)->GetLineSegments()->Add(0);
  expectCounts("a line");
  vtapi::IDrawingObjectPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  expectCounts("a line and a leader");
  vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IDrawingContainerPtr(macro)->GetDrawingTexts()->Add(0);
  expectCounts("four children");
  EXPECT_EQ(counts->CountObjectsOfType(vtapi::vtDrLeader), 2);
  // Of a line, two leaders and a text, the line and the first leader go, which leaves one leader
  // and a text. The count must drop for the deleted leader and not for the line.
  ASSERT_TRUE(line->Delete());
  ASSERT_TRUE(leader->Delete());
  expectCounts("a leader and a text");
  EXPECT_EQ(counts->CountObjectsOfType(vtapi::vtDrLeader), 1);
}

// Pieces of the data are copied all or none: one past the end leaves every buffer as it was.
TEST_F(DrawingCollectionsTest, PiecesOfAnObjectsDataAreReadTogetherOrNotAtAll) {
  vtapi::IUserParametersPtr attributes = view_->GetMacroObjects()->Add(0);
  vtapi::IUserDataPiecesPtr pieces = attributes;
  ASSERT_TRUE(pieces);
  ASSERT_TRUE(attributes->SetUserData({1, 2, 3, 4, 5, 6, 7, 8}));
  uint8_t last = 0, first[2] = {};
  size_t size = 0;
  // The pieces need not be in order of offset: the first takes byte 7 and the second bytes 0 and
  // 1, each into its own buffer.
  const vtapi::UserDataPiece both[] = {{7, &last, 1}, {0, first, 2}};
  ASSERT_TRUE(pieces->ReadUserDataPieces(both, size));
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(last, 8);
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(first[1], 2);
  ASSERT_TRUE(attributes->SetUserData({9, 8, 7}));
  // Reset so that a stray write would show. The other buffer keeps 1 and 2 from the read before;
  // its piece would fit the new data and bring 9 and 8, but must stay uncopied because offset 7
  // does not fit.
  last = 0;
  EXPECT_FALSE(pieces->ReadUserDataPieces(both, size)) << "the shorter data is read, not the old";
  // The size is reported even when the read is refused, so the caller can tell how long the data
  // really is.
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(first[0], 1) << "nothing is copied when a piece lies outside";
  // An empty piece right at the end, offset 3 of 3 bytes, still counts as inside and does not
  // spoil the other, which reads 8 and 7.
  const vtapi::UserDataPiece atTheEnd[] = {{3, &last, 0}, {1, first, 2}};
  ASSERT_TRUE(pieces->ReadUserDataPieces(atTheEnd, size));
  EXPECT_EQ(first[0], 8);
  EXPECT_EQ(first[1], 7);
}

// A run over more objects than the host fetches ahead: each item's pieces as the object's own
// read gives them, in order, the run clipped to the collection and ended when the taker says so.
TEST_F(DrawingCollectionsTest, ARunOfMacroObjectsReadsThePiecesOfEachAsItsOwnReadDoes) {
  constexpr int kObjects = 40;
  vtapi::IMacroObjectsPtr macros = view_->GetMacroObjects();
  for (int i = 0; i < kObjects; ++i) {
    // Every seventh object's data is too short for the second piece.
    const size_t length = i % 7 == 3 ? 4 : 12;
    std::vector<uint8_t> data(length);
    // The cast wraps at 256, so objects 16 apart start with the same byte, but neighbours always
    // differ. Object 20 has 321 - 256 = 65 at offset 1.
    for (size_t b = 0; b < length; ++b) data[b] = static_cast<uint8_t>(i * 16 + b);
    ASSERT_TRUE(vtapi::IUserParametersPtr(macros->Add(0))->SetUserData(data));
  }
  vtapi::IItemsUserDataPiecesPtr run = macros;
  ASSERT_TRUE(run);
  // One set of buffers serves the whole run and is filled again for each item, so the taker has to
  // copy what it wants before it returns.
  uint8_t head = 0, tail[2] = {};
  const vtapi::UserDataPiece pieces[] = {{1, &head, 1}, {10, tail, 2}};
  struct Taken {
    int32_t index;
    size_t size;
    bool read;
    uint8_t head, tail0, tail1;
  };
  // A run ends when the taker returns false, and the item it stopped at still counts as taken. A
  // stopAt of -1 equals no index, so such a run goes on to its end.
  const auto readRun = [&](int32_t first, int32_t count, int32_t stopAt, int32_t& taken) {
    std::vector<Taken> items;
    taken = run->ReadItemsUserDataPieces(first, count, pieces, [&](int32_t index, size_t size, bool read) {
      items.push_back({index, size, read, head, tail[0], tail[1]});
      return index != stopAt;
    });
    return items;
  };
  int32_t taken = 0;
  const std::vector<Taken> all = readRun(0, kObjects, -1, taken);
  ASSERT_EQ(taken, kObjects);
  ASSERT_EQ(all.size(), static_cast<size_t>(kObjects));
  for (int32_t i = 0; i < kObjects; ++i) {
    uint8_t ownHead = 0, ownTail[2] = {};
    const vtapi::UserDataPiece own[] = {{1, &ownHead, 1}, {10, ownTail, 2}};
    size_t ownSize = 0;
    // The object's own read into separate buffers is the reference, so nothing left over from the
    // run can make the two agree.
    const bool ownRead = vtapi::IUserDataPiecesPtr(macros->GetItem(i))->ReadUserDataPieces(own, ownSize);
    EXPECT_EQ(all[i].index, i);
    EXPECT_EQ(all[i].read, ownRead) << i;
    EXPECT_EQ(all[i].read, i % 7 != 3) << i;
    EXPECT_EQ(all[i].size, ownSize) << i;
    // A refused item has no pieces of its own to compare; only its index, its size and the refusal
    // itself are checked.
    if (!ownRead) continue;
    EXPECT_EQ(all[i].head, ownHead) << i;
    EXPECT_EQ(all[i].tail0, ownTail[0]) << i;
    EXPECT_EQ(all[i].tail1, ownTail[1]) << i;
  }
  struct Case {
    int32_t first, count, stopAt, taken, firstIndex;
  };
  // The fields are first, count, stopAt, the items expected and the index of the first. From 30 of
  // 40 objects only 10 remain of the 100 asked for, and stopping at 17 from 0 gives 18. A start
  // outside the collection yields nothing rather than being moved inside.
  const Case cases[] = {
      {5, 20, -1, 20, 5},            // a run inside the collection
      {30, 100, -1, 10, 30},         // clipped at its end
      {0, kObjects, 17, 18, 0},      // ended by the taker
      {kObjects, 5, -1, 0, -1},      // past the end
      {-1, 5, -1, 0, -1},            // before the start
      {3, 0, -1, 0, -1},             // empty
  };
  for (const Case& c : cases) {
    const std::vector<Taken> items = readRun(c.first, c.count, c.stopAt, taken);
    EXPECT_EQ(taken, c.taken) << c.first << " " << c.count;
    ASSERT_EQ(items.size(), static_cast<size_t>(c.taken)) << c.first << " " << c.count;
    for (size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k].index, c.firstIndex + static_cast<int32_t>(k));
      // Items with short data are compared too. Their refused read leaves head as the item before
      // set it, which is the same in both runs because no case starts at a short object. Keep that
      // in mind when adding cases.
      EXPECT_EQ(items[k].head, all[items[k].index].head);
    }
  }
  // A change of an object's data is read by the next run.
  ASSERT_TRUE(vtapi::IUserParametersPtr(macros->GetItem(2))->SetUserData(std::vector<uint8_t>(16, 99)));
  // A run of the one changed object. Its size must now be 16 instead of 12 and its head 99 instead
  // of 2 * 16 + 1 = 33, so pieces fetched by the earlier runs must not be used again.
  const std::vector<Taken> changed = readRun(2, 1, -1, taken);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(changed[0].read);
  EXPECT_EQ(changed[0].size, 16u);
  EXPECT_EQ(changed[0].head, 99);
}

TEST_F(DrawingCollectionsTest, AnObjectsBoundingRectangleFollowsItsGeometry) {
  vtapi::IDocument2DOperationsPtr operations = vtapi::IAPIObjectPtr(document_);
  ASSERT_TRUE(operations);
  vtapi::ILineSegmentPtr line = Line(10);
  // Returns only the X extent, as the lines get no Y of their own. The call itself is checked on
  // every use.
  const auto rect = [&] {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_TRUE(operations->GetBoundingRect({vtapi::IDrawingObjectPtr(line)}, x1, y1, x2, y2));
    return std::vector<double>{x1, x2};
  };
  EXPECT_EQ(rect(), (std::vector<double>{10, 11}));
  // The second question may be answered from an extent the host has kept, and must give the same
  // rectangle.
  EXPECT_EQ(rect(), (std::vector<double>{10, 11})) << "asked again";
  line->SetX2(30);
  // The changed geometry is handed over with Update before the extent is asked for, and the kept
  // one of 10 to 11 must give way to 10 to 30.
  vtapi::IDrawingObjectPtr(line)->Update();
  EXPECT_EQ(rect(), (std::vector<double>{10, 30}));
  // The new line runs from 50 to 51. A rectangle widened by it would end at 51, but only the
  // objects passed in may count.
  Line(50);
  EXPECT_EQ(rect(), (std::vector<double>{10, 30})) << "another object added";
}

}  // namespace
}  // namespace seamline::test
