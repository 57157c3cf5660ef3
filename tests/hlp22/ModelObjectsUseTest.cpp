// Library objects the library is done with, a composite's seams, indexed names, and the
// material the user chooses in the host's reference.
#include <limits>

#include "TestProcess.h"
#include "hlp22/TessaraIntegrator.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "veltra/HostDialogs.h"

namespace seamline::test {
namespace {

using ModelObjectsUseTest = ProcessTest;

// Four objects cover the cases: one untouched, one marked modified, one untouched but listed by a
// modified composite, and the composite itself, whose use is not ended here. EndUse must remove
// the first and keep the next two.
TEST_F(ModelObjectsUseTest, ANewLibraryObjectLeavesTheModelAtTheEndOfItsUseAndAnUpdatedOneStays) {
  const vtapi::IModelObjectPtr fresh = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  const vtapi::IModelObjectPtr updated = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  const vtapi::IModelObjectPtr listed = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  const vtapi::IModelObjectPtr composite = Model()->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
  // The ids are taken before EndUse because afterwards the model is searched by id, and the fresh
  // object is expected to be gone by then.
  const vtapi::ObjectId freshId = fresh->GetId(), updatedId = updated->GetId(), listedId = listed->GetId();
  vtapi::IModelUserObjectPtr(updated)->SetModified();
  // The list is set before any EndUse call. When the listed object's use ends, the modified
  // composite already refers to it, which is what keeps it in the model although it was not
  // modified itself.
  vtapi::IModelUserObjectPtr(composite)->SetSeamList({listedId});
  vtapi::IModelUserObjectPtr(composite)->SetModified();
  fresh->EndUse();
  updated->EndUse();
  listed->EndUse();
  EXPECT_FALSE(Model()->FindObjectById(freshId));
  EXPECT_TRUE(Model()->FindObjectById(updatedId));
  EXPECT_TRUE(Model()->FindObjectById(listedId)) << "a composite that was updated lists it";
  // Plain model objects stay.
  const auto lines = JointLines();
  // The edge and the rib were not marked modified either, so this shows that the removal rule
  // applies to library objects and leaves ordinary geometry alone.
  lines.front()->EndUse();
  rib_->EndUse();
  EXPECT_TRUE(Model()->FindObjectById(lines.front()->GetId()));
  EXPECT_TRUE(Model()->FindObjectById(rib_->GetId()));
}

TEST_F(ModelObjectsUseTest, ACompositesSeamsComeInTheOrderOfItsList) {
  const vtapi::IModelObjectPtr first = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, Top());
  const vtapi::IModelObjectPtr second = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, Top());
  const vtapi::IModelObjectPtr composite = Model()->NewUserObject(vtapi::vt3d_UserDesignationCompObj, Top());
  // The list runs against the order of creation and has an id of no object in the middle. The
  // result must be second, first: two entries, with no empty slot for the skipped id.
  vtapi::IModelUserObjectPtr(composite)->SetSeamList({second->GetId(), 999999, first->GetId()});
  const auto seams = VeltraAppl::SubFeatureCollection(composite, true, false);
  ASSERT_EQ(seams.size(), 2u) << "an id of no object is skipped";
  EXPECT_EQ(seams[0]->GetId(), second->GetId());
  EXPECT_EQ(seams[1]->GetId(), first->GetId());
  // A part that is no composite and a null object both give an empty collection, so a caller can
  // loop over the result without checking the object first.
  EXPECT_TRUE(VeltraAppl::SubFeatureCollection(rib_, true, false).empty());
  EXPECT_TRUE(VeltraAppl::SubFeatureCollection(nullptr, true, false).empty());
}

TEST_F(ModelObjectsUseTest, AnIndexedNameIsTheTextAndTheNumber) {
  // The last argument decides whether a space stands between text and number: 3 with true gives
  // "Шов 3", 12 with false gives "Шов12".
  EXPECT_EQ(VeltraAppl::indexName(L"Шов", 3, true), L"Шов 3");
  EXPECT_EQ(VeltraAppl::indexName(L"Шов", 12, false), L"Шов12");
  EXPECT_EQ(VeltraAppl::indexName(L"Шов", 0, true), L"Шов 0");
  EXPECT_EQ(VeltraAppl::indexName(L"", -7, false), L"-7");
  // The smallest int has no positive counterpart, so a conversion that negated the number before
  // writing its digits would overflow here.
  EXPECT_EQ(VeltraAppl::indexName(L"Шов", std::numeric_limits<int>::min(), true), L"Шов -2147483648");
}

TEST_F(ModelObjectsUseTest, TheChosenMaterialIsDescribedAtTheAskedLocation) {
  // No choice has been queued yet, so the dialog counts as cancelled and the result is empty. This
  // check has to come before QueueMaterialChoice.
  EXPECT_TRUE(getTessaraIntegrator()->SelectMaterial(L"<location/>", {L"density"}).empty()) << "cancelled";
  veltra::MaterialChoice choice;
  choice.confirmed = true;
  // The angle brackets in the name are there to test escaping: they must come back as &lt; and
  // &gt;, or the name would break the markup around it.
  choice.name = L"Проволока <Св-08Г2С>";
  choice.density = 7.85;
  host().Dialogs().QueueMaterialChoice(choice);
  const auto chosen = getTessaraIntegrator()->SelectMaterial(L"<location id=\"1\"></location>", {L"density"});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_NE(chosen[0].find(L"<TesPropValue Name=\"Name\" Type=\"String\">Проволока &lt;Св-08Г2С&gt;</TesPropValue>"),
            std::wstring::npos)
      << vtapi::WideToUtf8(chosen[0]);
  // The location is itself markup, and it is carried as the text of a property, so its quotes are
  // escaped as well as its brackets.
  EXPECT_NE(chosen[0].find(L"<TesPropValue Name=\"Location\" Type=\"String\">&lt;location id=&quot;1&quot;&gt;&lt;/location&gt;"
                           L"</TesPropValue>"),
            std::wstring::npos);
  // The density queued as 7.85 is written as 7850, a thousand times the dialog's number, and
  // without a decimal part.
  EXPECT_NE(chosen[0].find(L"<TesPropValue Name=\"density\" Source=\"ByProcess\">7850</TesPropValue>"),
            std::wstring::npos)
      << vtapi::WideToUtf8(chosen[0]);
}

}  // namespace
}  // namespace seamline::test
