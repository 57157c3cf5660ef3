// The library's callbacks and start-up on the test's host, with the library's code linked in.
#include "BondaraFixture.h"
#include "Glue/GluingLibProperties.h"
#include "Frame/LibraryFrame.h"
#include "Frame/LibraryHelpers.h"
#include "Resistance/ResistanceLibProperties.h"
#include "Frame/SeamlineModule.h"
#include "Frame/WeldingCompObjProperties.h"
#include "Frame/WeldingLibProperties.h"
#include "hlp22/EventWatchers.h"

namespace bondara::test {
namespace {

using LibraryCallbacksTest = BondaraCodeTest;

// A process of a property panel that answers every state query and records it.
class AnsweringProcess final : public vtEvent::IPropertyManagerEventHandler {
 public:
  // Changes all three outputs, so a forwarded query differs from an untouched one in every field.
  // The reason is appended to, not replaced, which also proves that the host's own text was passed
  // in.
  int contextMenuState(int32_t command, bool& enable, int32_t& checked, std::wstring& reason) override {
    asked = command;
    enable = true;
    checked = 1;
    reason += L" (process)";
    return 0;
  }
  int32_t asked = 0;
};

struct State {
  bool enable = false;
  // 7 is a value that AnsweringProcess does not write, so finding it afterwards means that nobody
  // answered.
  int32_t checked = 7;
  std::wstring reason = L"host";
};

State QueryState(int32_t command) {
  State state;
  bondara::LibCommandState(command, state.enable, state.checked, state.reason);
  return state;
}

TEST_F(LibraryCallbacksTest, CommandStateIsLeftAsTheHostPassedItWithoutARunningProcess) {
  State state = QueryState(5);  // no active document
  EXPECT_FALSE(state.enable);
  EXPECT_EQ(state.checked, 7);
  EXPECT_EQ(state.reason, L"host");
  host().CreateDocument(vtapi::vtDocumentPart);
  // The first query ran without a document, this one has a document but no process in it. Neither
  // may touch the state.
  state = QueryState(5);
  EXPECT_EQ(state.checked, 7);
  EXPECT_EQ(state.reason, L"host");
}

TEST_F(LibraryCallbacksTest, CommandStateIsForwardedToTheProcessOfTheActiveDocument) {
  auto other = host().CreateDocument(vtapi::vtDocumentPart);
  AnsweringProcess process;
  vtEvent::createEventWatcherPropertyManager(other, &process, LibraryName());
  // The document created last becomes the active one, so the process now sits in an inactive
  // document. It must not be asked: its record stays 0 and the state keeps its 7.
  auto active = host().CreateDocument(vtapi::vtDocumentPart);
  EXPECT_EQ(QueryState(103).checked, 7);  // the process runs in another document
  EXPECT_EQ(process.asked, 0);

  // The same process now watches the active document as well. Command 103 must reach it and turn 7
  // into 1 and "host" into "host (process)".
  vtEvent::createEventWatcherPropertyManager(active, &process, LibraryName());
  const State state = QueryState(103);
  EXPECT_EQ(process.asked, 103);
  EXPECT_TRUE(state.enable);
  EXPECT_EQ(state.checked, 1);
  EXPECT_EQ(state.reason, L"host (process)");
}

TEST_F(LibraryCallbacksTest, AWatcherWithoutAProcessLeavesTheState) {
  auto document = host().CreateDocument(vtapi::vtDocumentAssembly);
  // Here a watcher is found but has no process behind it. The callback has to check for that null
  // before forwarding.
  vtEvent::createEventWatcherPropertyManager(document, nullptr, LibraryName());
  EXPECT_EQ(QueryState(5).checked, 7);
}

template <class Page>
bool PageIs(vtapi::ILibraryPropertiesObject* page) {
  // dynamic_cast of a null pointer gives null, so a command without a page yields false here and
  // not a crash.
  return dynamic_cast<Page*>(page) != nullptr;
}

TEST_F(LibraryCallbacksTest, PropertyPagesAreChosenByTheObjectsCommandOnTheActiveDocument) {
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  const auto pageFor = [&](int32_t command) {
    auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationCompObj, L"libBondara.vlb", L"Bondara", command);
    // Attach takes over the reference that comes with the raw pointer, without adding one, so the
    // page is released with its smart pointer. The command is all that differs between the
    // objects, so it alone decides the page.
    return vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>::Attach(bondara::GetLibraryPropertiesObject(object));
  };
  EXPECT_TRUE(PageIs<ResistanceLibProperties>(pageFor(989).get()));
  EXPECT_TRUE(PageIs<ResistanceLibProperties>(pageFor(990).get()));
  EXPECT_TRUE(PageIs<GluingLibProperties>(pageFor(993).get()));
  EXPECT_TRUE(PageIs<GluingLibProperties>(pageFor(994).get()));
  EXPECT_TRUE(PageIs<WeldingCompObjProperties>(pageFor(998).get()));
  EXPECT_TRUE(PageIs<WeldingLibProperties>(pageFor(999).get()));
  // Numbers lying between the served ones must give no page at all, so the choice cannot be made
  // by a range.
  for (int32_t command : {991, 992, 995, 996, 997}) EXPECT_FALSE(pageFor(command)) << command;

  auto page = pageFor(999);
  // The document and the read-only state belong to the common base, reached by a cast from the
  // interface. The assertion guards the two dereferences below.
  auto* base = dynamic_cast<LibPropVtAPi::BaseLibProperties*>(page.get());
  ASSERT_NE(base, nullptr);
  // Compares the identity of the objects, since two interface pointers to one document need not be
  // equal.
  EXPECT_TRUE(vtapi::IsSameObject(base->document(), document));
  EXPECT_FALSE(base->readOnly());
}

TEST_F(LibraryCallbacksTest, StartUpWatchesEveryOpenModelDocumentButNoDrawing) {
  auto part = host().CreateDocument(vtapi::vtDocumentPart);
  auto drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  auto assembly = host().CreateDocument(vtapi::vtDocumentAssembly);
  // Called after the three documents exist, so start-up itself has to go through the open ones and
  // pick those with a model.
  bondara::InitLibrary(host().Api());
  const auto watched = [](const vtapi::IVeltraDocumentPtr& document) {
    return vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::DocumentEvent, document) != nullptr;
  };
  EXPECT_TRUE(watched(part));
  EXPECT_TRUE(watched(assembly));
  EXPECT_FALSE(watched(drawing));
  // Application and library events belong to no document, hence the null in its place.
  EXPECT_NE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::ApplicationEvent, nullptr), nullptr);
  EXPECT_NE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::LibraryEvent, nullptr), nullptr);

  // A model made later is watched too; ending the events ends every watcher.
  auto later = host().CreateDocument(vtapi::vtDocumentTechnologyAssembly);
  // InitLibrary is not called again, so this watcher can only come from the subscriptions made at
  // start-up.
  EXPECT_TRUE(watched(later));
  vtEvent::Keeper_TerminateEvents(LibraryName());
  EXPECT_FALSE(watched(part));
  EXPECT_FALSE(watched(later));
  EXPECT_TRUE(host().ApplicationEventOwners().empty());
}

TEST_F(LibraryCallbacksTest, ShutDownEndsTheWatchersAndClosesTheLinkToTheDrawingLibrary) {
  // Must precede the request for the module, which needs a library in place to load.
  InstallAsSeamline(BONDARA_TEST_FULL_EXPORTS);
  auto part = host().CreateDocument(vtapi::vtDocumentPart);
  bondara::InitLibrary(host().Api());
  // Proves that the link was open. Otherwise the false after unloading could just mean that it
  // never existed.
  ASSERT_TRUE(SeamlineModule::Instance().getModule2D());
  bondara::UnloadLibrary();
  EXPECT_FALSE(SeamlineModule::Instance().getModule2D());
  EXPECT_EQ(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::DocumentEvent, part), nullptr);
  EXPECT_TRUE(host().ApplicationEventOwners().empty());
}

// The only test of this program that asks for the icon font, which is kept once known.
TEST_F(LibraryCallbacksTest, TheIconFontIsAskedForUntilTheHostNamesOneAndThenKept) {
  // Has to run before the library is registered. The empty answer must not be kept, or the second
  // request would come back empty too.
  EXPECT_TRUE(GetLibraryIconFont().empty());  // the host knows no library of that name yet
  InstallBondaraOnly();
  ASSERT_TRUE(host().Api().GetLibraryManager()->GetProceduresLibraries()->Add(BondaraPath().wstring(), L""));
  const std::wstring font = GetLibraryIconFont();
  EXPECT_FALSE(font.empty());
  // Without a host the name cannot be asked for again, so an equal answer must be the kept one.
  VeltraAppl::SetVeltra(nullptr);
  EXPECT_EQ(GetLibraryIconFont(), font);
}

TEST_F(LibraryCallbacksTest, TheMenuIsResource2001) { EXPECT_EQ(bondara::GetMenuId(), 2001); }

}  // namespace
}  // namespace bondara::test
