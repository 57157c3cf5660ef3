// The welded-structure checker on the frame model the build writes: plates A, B, C and D; one
// joint welds A to B, another B to C, each recording its welded parts; D, beside C, has none;
// a loose seam along C and D that no joint holds is seen by no check.
#include <algorithm>
#include <map>
#include <sstream>

#include "ModelLookup.h"

#include "WeldData/WeldsChecker.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using Objects = std::vector<vtapi::IModelObjectPtr>;

// Opens the frame model anew for each test and indexes its plates and seams by name, so that the
// tests can speak of A or A-B. Names and Ordered turn the checker's results and the expected lists
// into texts in the same order, which are then compared.
class WeldsCheckerTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    std::wstring error;
    document_ = host().OpenModel(seamline::test::BuildStage() / "Libs" / "Bondara" / "Examples" / "welded-frame.model", error);
    ASSERT_TRUE(document_) << vtapi::WideToUtf8(error);
    for (const auto& part : VeltraAppl::GetPartCollection(Top())) plates_[part->GetName()] = part;
    // The map merges equal names, so the count also shows that the four plate names differ. The
    // same holds for the three seams below.
    ASSERT_EQ(plates_.size(), 4u);
    Objects seams;
    VeltraAppl::FillOperationsByFeatureTree(vtapi::IModelObjectPtr(Top()), vtapi::vt3d_UserDesignationObject3D, seams,
                                            false, 0xFFFFFFFF, true, false);
    for (const auto& seam : seams) seams_[seam->GetName()] = seam;
    ASSERT_EQ(seams_.size(), 3u);
  }

  vtapi::IPartPtr Top() const { return vtapi::IVeltraDocument3DPtr(document_)->GetTopPart(); }
  // The names of the result, in its order.
  static std::string Names(const WeldsChecker& checker) {
    // The result is a sorted container that needs its comparator from the caller. Each call brings
    // a new one with its own identifier store, so nothing carries over between two readings.
    WeldsChecker::WeldComps result(WeldsChecker::cmpIUnknown(std::make_shared<WeldsChecker::Identifiers>()));
    checker.getResultsWeldComponents(result);
    std::string names;
    for (const auto& object : result) names += (names.empty() ? "" : " ") + vtapi::WideToUtf8(object->GetName());
    return names;
  }

  // The names in the checker's order: descending identifier text.
  std::string Ordered(const std::string& names) {
    // The identifiers come from the document and the tests do not know them, so an expected list
    // is sorted here by the same rule the checker uses. The order in which a table row names its
    // objects therefore has no meaning.
    std::vector<std::pair<std::wstring, std::string>> objects;
    std::istringstream in(names);
    for (std::string name; in >> name;) {
      const std::wstring wide = vtapi::Utf8ToWide(name);
      // count decides which map is asked, because operator[] on plates_ would add an empty entry
      // for a seam name.
      objects.emplace_back(VeltraAppl::GetObjectId(plates_.count(wide) ? plates_[wide] : seams_[wide]), name);
    }
    std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string ordered;
    for (const auto& [id, name] : objects) ordered += (ordered.empty() ? "" : " ") + name;
    return ordered;
  }

  vtapi::IVeltraDocumentPtr document_;
  std::map<std::wstring, vtapi::IModelObjectPtr> plates_, seams_;
};

struct CheckCase {
  const char* chosen;  // plate or seam names, one letter or seam name each, blank separated
  CheckSeamsEnum kind;
  bool common;
  const char* expected;
};

// Without common, a relation to one chosen object is enough; with it, the relation must hold for
// each of them. For A and D, B is welded to A but nothing is welded to D, so CompsToSelect gives B
// without common and nothing with it. ShowNotWelded gives the rest apart from the chosen: C
// without common, C and B with it.
TEST_F(WeldsCheckerTest, ChecksGiveTheSameRelationsRapidlyAndInFull) {
  const CheckCase cases[] = {
      {"", CheckSeamsEnum::ShowNotWelded, false, "D"},
      {"", CheckSeamsEnum::CompsToSelect, false, "C B A"},
      {"A C", CheckSeamsEnum::CompsToSelect, false, "B"},
      {"A C", CheckSeamsEnum::CompsToSelect, true, "B"},
      {"A D", CheckSeamsEnum::ShowNotWelded, false, "C"},
      {"A D", CheckSeamsEnum::ShowNotWelded, true, "C B"},
      {"A D", CheckSeamsEnum::CompsToSelect, false, "B"},
      {"A D", CheckSeamsEnum::CompsToSelect, true, ""},
      {"", CheckSeamsEnum::SeamsToSelect, false, ""},
      {"B", CheckSeamsEnum::SeamsToSelect, false, "B-C A-B"},
      {"B", CheckSeamsEnum::SeamsToSelect, true, "B-C A-B"},
      {"A B", CheckSeamsEnum::SeamsToSelect, true, "A-B"},
      {"A-B B-C", CheckSeamsEnum::SeamsToComps, false, "C B A"},
      {"A-B B-C", CheckSeamsEnum::SeamsToComps, true, "B"},
      {"A B", CheckSeamsEnum::Unknown, false, ""},
  };
  // The rapid and the full collection must answer the whole table alike, so both run over the same
  // rows.
  for (bool rapid : {true, false}) {
    WeldsChecker checker;
    checker.init(Top(), true, rapid);
    EXPECT_EQ(Names(checker), "") << "nothing before the first check";
    EXPECT_EQ(checker.getSeams().size(), 2u) << "the loose seam is in no joint";
    for (const CheckCase& c : cases) {
      // One checker serves all rows, and adding an object that is already chosen would remove it,
      // so the choice is emptied before each row.
      checker.clearCheckObjects();
      std::istringstream chosen(c.chosen);
      for (std::string name; chosen >> name;) {
        const std::wstring wide = vtapi::Utf8ToWide(name);
        checker.addRemoveCheckObj(plates_.count(wide) ? plates_[wide] : seams_[wide]);
      }
      // A check replaces the result of the row before, which the rows expecting an empty text rely
      // on.
      checker.checkWelds(c.kind, c.common);
      EXPECT_EQ(Names(checker), Ordered(c.expected)) << (rapid ? "rapid " : "full ") << c.chosen << " kind "
                                            << static_cast<int>(c.kind) << " common " << c.common;
    }
  }
}

// The same call adds and removes. After A, null, C and A again, C alone is left: the second A
// cancels the first and the null adds nothing.
TEST_F(WeldsCheckerTest, ChoosingTwiceUnchoosesAndEmptyObjectsStayOut) {
  WeldsChecker checker;
  checker.init(Top(), true, true);
  checker.addRemoveCheckObj(plates_[L"A"]);
  checker.addRemoveCheckObj(nullptr);
  checker.addRemoveCheckObj(plates_[L"C"]);
  checker.addRemoveCheckObj(plates_[L"A"]);
  WeldsChecker::WeldComps chosen(WeldsChecker::cmpIUnknown(std::make_shared<WeldsChecker::Identifiers>()));
  checker.getCheckComponents(chosen);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(*chosen.begin(), plates_[L"C"]));
  // A new collection keeps the chosen objects and does not keep what the one before found.
  checker.init(Top(), false, false);
  checker.getCheckComponents(chosen);
  EXPECT_EQ(chosen.size(), 1u);
  // D is hidden before the next init collects the components. With D visible, the same check
  // without a choice answers D in the table above.
  plates_[L"D"]->SetHidden(true);
  checker.init(Top(), false, true);
  checker.clearCheckObjects();
  checker.checkWelds(CheckSeamsEnum::ShowNotWelded, false);
  EXPECT_EQ(Names(checker), "") << "the hidden D takes no part";
}

TEST_F(WeldsCheckerTest, TheIdentifierOrderIsDescendingTextOrder) {
  const auto ids = std::make_shared<WeldsChecker::Identifiers>();
  WeldsChecker::cmpIUnknown compare(ids);
  const auto a = plates_[L"A"], b = plates_[L"B"];
  // Which plate comes first depends on the document's identifiers, so the expected answer is
  // computed from them and both directions are checked against it.
  const bool aFirst = VeltraAppl::GetObjectId(a) > VeltraAppl::GetObjectId(b);
  EXPECT_EQ(compare(a, b), aFirst);
  EXPECT_EQ(compare(b, a), !aFirst);
  // An object must not come before itself, nor null before null, or the sorted containers using
  // this comparator would lose their order.
  EXPECT_FALSE(compare(a, a));
  EXPECT_FALSE(compare(nullptr, nullptr));
}

TEST_F(WeldsCheckerTest, ACurveGivesItsOwnComponentAndTheOneItTouchesMost) {
  WeldsChecker checker;
  checker.init(Top(), true, true);
  // The edge between A and B lies on A; it touches B as well.
  vtapi::IModelObjectPtr joining, alone;
  // The edges are taken from plate A alone, so the component the curve belongs to is known to be
  // A.
  for (const auto& edge : seamline::test::ModelItems(vtapi::IPart3DPtr(plates_[L"A"])->GetEntityCollection(vtapi::vt3d_edge))) {
    const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
    const MbCartPoint3D p = curve->GetLimitPoint(1), q = curve->GetLimitPoint(2);
    // Both end points have to match, so the edge runs across the plate at z = 10: at x = 300 where
    // B adjoins, and at x = 0 on the opposite side, where nothing else is touched.
    if (p.x == 300 && q.x == 300 && p.z == 10 && q.z == 10) joining = edge;
    if (p.x == 0 && q.x == 0 && p.z == 10 && q.z == 10) alone = edge;
  }
  // A null curve is accepted by the call and empties the result, so a missing edge has to stop the
  // test here.
  ASSERT_TRUE(joining && alone);
  checker.checkIntersectCompWithCurv(joining);
  EXPECT_EQ(Names(checker), Ordered("A B"));
  checker.checkIntersectCompWithCurv(alone);
  EXPECT_EQ(Names(checker), "A");
  // The A found just before has to disappear: a null curve clears the result and does not leave
  // the old one.
  checker.checkIntersectCompWithCurv(nullptr);
  EXPECT_EQ(Names(checker), "");
}

}  // namespace
}  // namespace bondara::test
