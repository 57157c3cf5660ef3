// The command table: which process each id starts, on which manager, and a run end to end
// through the emulated host.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Frame/Configuration.h"
#include "Glue/vp_glued_joint.h"
#include "Frame/GluingExecuteCommand.h"
#include "Frame/GluingMng.h"
#include "Frame/LibraryHelpers.h"
#include "ModelLookup.h"
#include "Resistance/vp_resistance_joint.h"
#include "Frame/WeldingExecuteCommand.h"
#include "WeldingFixture.h"
#include "veltra/Scenario.h"
#include "WeldedJoints/vp_check_welded_structures.h"
#include "WeldedJoints/vp_cut_seams.h"
#include "WeldedJoints/vp_seam_to_solid.h"
#include "WeldedJoints/vp_seams_info.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

// Told apart by one cast: a manager counts as Gluing when it casts to GluingMng, and as Welding
// otherwise.
enum class Manager { Welding, Gluing };

// What one command id is expected to build. The type is held as a pointer because std::type_info
// cannot be copied.
struct TableEntry {
  uint32_t id;
  const std::type_info* process;
  // A string resource id. Its text is compared with the process name and with what the host shows
  // while the process runs.
  int caption;
  // Compared only for rows whose process is a WeldedJointVisualProcess; in the other rows All is
  // just a filler.
  WeldingSeamTypeEnum seamType;
  Manager manager;
  hlp22::SpecPropertyToolBarEnum toolBar;
};

// The rows share this one tool bar value.
constexpr hlp22::SpecPropertyToolBarEnum kEnter = hlp22::pnEnterEscHelp;

// The configuration a confirmed joint of one seam along the rib's foot leaves: built along
// trajectories, weighed by density and the area of its round section of radius 2.5.
const std::wstring kJointConfiguration =
    L"<Configuration Color=\"6008319\" WeldingBuildType=\"1\" CreateObj2D=\"true\" DrawSeam=\"true\" "
    L"PathMode=\"1\">\n\t<MassParam>&lt;MassParam Method=\"1\" MethodText=\"\" DensityType=\"0\" Density=\"0\" "
    L"MaterialName=\"\" MaterialLocation=\"\" MassRate=\"1\" MassRateMethod=\"0\"&gt;&lt;Calc Method=\"1\" "
    L"Value=\"19.634954084936208\" AreaMethod=\"0\"/&gt;&lt;/MassParam&gt;</MassParam>\n\t<SeamsInfo MassUnits=\"6\" MassUnits=\"1\" "
    L"LenghtUnits=\"0\" />\n</Configuration>\n";

// The loops below run over these rows, so a command added here is built, run and cancelled without
// further code. 989, 993 and 996 repeat the process and caption of 19, 18 and 16. 998 and 999
// start the welded joint with no particular seam type, where 5 to 8 fix one each.
const TableEntry kTable[] = {
    {3, &typeid(SeamsInfoProcess), 10089, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {5, &typeid(WeldedJointVisualProcess), 10344, WeldingSeamTypeEnum::Tee, Manager::Welding, kEnter},
    {6, &typeid(WeldedJointVisualProcess), 10345, WeldingSeamTypeEnum::Angle, Manager::Welding, kEnter},
    {7, &typeid(WeldedJointVisualProcess), 10346, WeldingSeamTypeEnum::Joint, Manager::Welding, kEnter},
    {8, &typeid(WeldedJointVisualProcess), 10347, WeldingSeamTypeEnum::Overlap, Manager::Welding, kEnter},
    {16, &typeid(SeamToSolidProcess), 10302, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {17, &typeid(CutSeamsProcess), 10422, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {18, &typeid(GluedJointVisualProcess), 10480, WeldingSeamTypeEnum::All, Manager::Gluing, kEnter},
    {19, &typeid(ResistanceJointVisualProcess), 10541, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {989, &typeid(ResistanceJointVisualProcess), 10541, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {993, &typeid(GluedJointVisualProcess), 10480, WeldingSeamTypeEnum::All, Manager::Gluing, kEnter},
    {996, &typeid(SeamToSolidProcess), 10302, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {998, &typeid(WeldedJointVisualProcess), 10001, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
    {999, &typeid(WeldedJointVisualProcess), 10001, WeldingSeamTypeEnum::All, Manager::Welding, kEnter},
};

// Runs commands through Command::runCommand, with the process driven by host events. The
// predicates below sort table rows by what Enter can achieve on the plain tee.
class WeldingCommandsTest : public WeldingCodeTest {
 protected:
  // The lookup gives a Command; the cast opens createAppMngr and getProcess. The result is null
  // for an unknown id or another kind of command, so check it before use.
  static std::shared_ptr<WeldingCommand> CommandOf(uint32_t id) {
    return std::dynamic_pointer_cast<WeldingCommand>(Command::getCommand(id));
  }
  // The host's text about the running process. Callers search in it rather than compare it whole.
  std::string Caption() { return host().Process3DText(); }
  // True for ids 5 to 8, 998 and 999. The pointers compared both come from typeid expressions in
  // this file.
  static bool IsJoint(const TableEntry& entry) { return entry.process == &typeid(WeldedJointVisualProcess); }
  // A spot-weld joint is confirmed only once its contact plane is given (on the spot-weld panel).
  static bool IsSpotJoint(const TableEntry& entry) { return entry.process == &typeid(ResistanceJointVisualProcess); }
  // A glued joint is confirmed only once its sides hold objects that touch.
  static bool IsGluedJoint(const TableEntry& entry) { return entry.process == &typeid(GluedJointVisualProcess); }
  // On the plain tee there is nothing these confirm: a spot-weld joint lacks its contact plane,
  // a glued joint its glued objects, seams to solids have no seam to mark, the seam report has
  // nothing to commit, the cut-seams tool nothing to cut.
  static bool ConfirmsNothingOnThePlainTee(const TableEntry& entry) {
    // With the present table this holds for exactly the rows that are not IsJoint. A row of a new
    // process type has to be placed on one side or the other.
    return IsSpotJoint(entry) || IsGluedJoint(entry) || entry.process == &typeid(SeamToSolidProcess) ||
           entry.process == &typeid(SeamsInfoProcess) || entry.process == &typeid(CutSeamsProcess);
  }
  // The edge along which the rib stands on the base, picked in the running process.
  bool PickRibFoot() { return host().Pick(MbCartPoint3D(100, 45, 10), MbVector3D(0, 0, -1)); }
  // The welded joints and seams of the model.
  static int WeldingObjectsIn(const vtapi::IVeltraDocumentPtr& document) {
    // The document is asked for its 3D interface first, so this is meant for assemblies and parts,
    // not drawings.
    const vtapi::IPart3DPtr part = vtapi::IVeltraDocument3DPtr(document)->GetTopPart();
    int count = 0;
    // Joints and seams are separate kinds of object, so both are counted: a joint left behind with
    // its one seam would give 2.
    for (const auto type : {vtapi::vt3d_UserDesignationCompObj, vtapi::vt3d_UserDesignationObject3D})
      count += static_cast<int>(seamline::test::ModelItems(part->GetObjects(type)).size());
    return count;
  }
  // The resource text is wide while the host's process text is narrow, so it is converted before a
  // search.
  static std::string Utf8(int id) { return vtapi::WideToUtf8(LoadString(id)); }
};

// Builds manager and process by hand, in the order a run needs them, but starts nothing in the
// host. One document therefore serves all rows.
TEST_F(WeldingCommandsTest, EveryIdBuildsItsOwnProcessOnItsManager) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  for (const TableEntry& entry : kTable) {
    SCOPED_TRACE(entry.id);
    const auto command = CommandOf(entry.id);
    ASSERT_TRUE(command);
    WeldingMngPtr manager = command->createAppMngr(document);
    ASSERT_TRUE(manager);
    // Comparing two booleans tests both directions: a welding row fails if it gets a GluingMng, a
    // gluing row if it does not.
    EXPECT_EQ(std::dynamic_pointer_cast<GluingMng>(manager) != nullptr, entry.manager == Manager::Gluing);
    const auto process = std::dynamic_pointer_cast<WeldingProcessBase>(command->getProcess(manager));
    ASSERT_TRUE(process);
    // typeid of a reference to a polymorphic object gives its dynamic type, so the concrete
    // process class is compared and not WeldingProcessBase.
    const WeldingProcessBase& built = *process;
    EXPECT_EQ(typeid(built), *entry.process);
    // The process has to keep the very manager it was given, not make one of its own.
    EXPECT_EQ(process->getAppMng(), manager);
    EXPECT_EQ(process->getProcessName(), LoadString(entry.caption));
    // Two empty strings would pass the comparison above, so a caption missing from the resources
    // is caught here.
    EXPECT_FALSE(process->getProcessName().empty());
    EXPECT_FALSE(process->getHint().empty());
    EXPECT_EQ(process->getSpecToolBarType(), entry.toolBar);
    if (auto joint = std::dynamic_pointer_cast<WeldedJointVisualProcess>(process)) {
      // The four seam types are what tells ids 5 to 8 apart, as they share one process class.
      EXPECT_EQ(joint->getSeamType(), entry.seamType);
    }
  }
}

// Joint rows are run twice, on a tee to confirm and on a fresh one to cancel, so nothing stored by
// one run can be taken for the result of the other. Rows with nothing to confirm leave the loop
// after the first tee.
TEST_F(WeldingCommandsTest, EveryProcessEndsOnEnterWithOkAndOnEscWithCancel) {
  for (const TableEntry& entry : kTable) {
    SCOPED_TRACE(entry.id);
    const vtapi::IVeltraDocumentPtr confirmed = MakeTee();
    ASSERT_TRUE(Command::runCommand(entry.id));
    // The quotes around the name make this an exact match of the caption: a longer name that
    // merely contains it would not pass.
    EXPECT_NE(Caption().find("\"" + Utf8(entry.caption) + "\" running"), std::string::npos) << Caption();
    // A joint is confirmed once it has a seam: the rib's foot is picked first.
    if (IsJoint(entry)) {
      ASSERT_TRUE(PickRibFoot());
    }
    if (ConfirmsNothingOnThePlainTee(entry)) {
      // The answer to Enter is pinned down for the spot-weld, glued and cut-seams rows. For the
      // seam report and seams to solids either answer passes; what counts is that the process goes
      // on running.
      const bool taken = host().Process3DPanelStep(Button(hlp22::pbEnter));
      if (IsSpotJoint(entry) || IsGluedJoint(entry) || entry.process == &typeid(CutSeamsProcess)) {
        EXPECT_FALSE(taken);
      }
      EXPECT_TRUE(host().IsProcess3DRunning());
      // Enter did not end the process, so Esc has to, before the next row starts its own command.
      host().Process3DPanelStep(Button(hlp22::pbEsc));
      EXPECT_FALSE(host().IsProcess3DRunning());
      EXPECT_EQ(WeldingObjectsIn(confirmed), 0);
      continue;
    }
    // From here on a seam has been picked, so Enter is taken and ends the run. Unlike in the
    // loaded library further down, the command does not start again.
    EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
    EXPECT_FALSE(host().IsProcess3DRunning());
    // Just the presence of a configuration is checked here; its exact text is compared for id 7 in
    // ARunShowsTheProcessAndEnterStoresTheConfiguration.
    EXPECT_FALSE(StoredConfiguration(confirmed).empty());

    // The new tee becomes the active document, so the second run works on it and the confirmed one
    // is left alone.
    const vtapi::IVeltraDocumentPtr cancelled = MakeTee();
    ASSERT_TRUE(Command::runCommand(entry.id));
    if (IsJoint(entry)) {
      // With the foot picked, Esc has a seam to drop. Cancelling an untouched process would prove
      // less.
      ASSERT_TRUE(PickRibFoot());
    }
    host().Process3DPanelStep(Button(hlp22::pbEsc));
    EXPECT_FALSE(host().IsProcess3DRunning());
    EXPECT_EQ(StoredConfiguration(cancelled), L"");
    // A cancelled joint leaves no joint and no seam; its run found the welding folder.
    if (IsJoint(entry)) {
      EXPECT_EQ(WeldingObjectsIn(cancelled), 0) << entry.id;
    } else {
      EXPECT_EQ(vtapi::IUndo3DPtr(cancelled)->GetUndoCount(), 0);
    }
  }
  // Checked once for the whole loop, so a failure here does not tell which id caused the message.
  EXPECT_TRUE(host().Messages().empty());
}

// The ids are neighbours of table entries and gaps between them. 992 and 997 are the command
// numbers the gluing and welding managers give for their folders (see WeldingMngTest.cpp), yet
// they start no process.
TEST_F(WeldingCommandsTest, OtherIdsAreNotInTheTable) {
  // An assembly is open, so a refusal comes from the id and not from the lack of a 3D document.
  MakeTee();
  for (uint32_t id : {0u, 1u, 2u, 9u, 10u, 14u, 15u, 20u, 990u, 992u, 994u, 997u, 1000u}) {
    EXPECT_FALSE(Command::getCommand(id)) << id;
    EXPECT_FALSE(Command::runCommand(id)) << id;
  }
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_TRUE(host().Balloons().empty());
}

// Command objects are kept per id, while managers and processes are made anew on each call. State
// held in a command object would thus be shared between runs of its id, but not between 998 and
// 999, although they build the same process class.
TEST_F(WeldingCommandsTest, AnIdKeepsItsCommandObjectAndTheRepeatedClassesHaveTheirOwn) {
  EXPECT_EQ(Command::getCommand(7), Command::getCommand(7));
  EXPECT_NE(Command::getCommand(998), Command::getCommand(999));
  EXPECT_NE(Command::getCommand(16), Command::getCommand(996));
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  const auto command = CommandOf(7);
  // Both managers are for the same document, so their difference comes from the call alone.
  const WeldingMngPtr first = command->createAppMngr(document), second = command->createAppMngr(document);
  EXPECT_NE(first, second);
  EXPECT_NE(command->getProcess(first), command->getProcess(second));
}

// The plain course of one joint: start, pick, Enter. The configuration is compared at both ends of
// it.
TEST_F(WeldingCommandsTest, ARunShowsTheProcessAndEnterStoresTheConfiguration) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  ASSERT_TRUE(Command::runCommand(7));
  ASSERT_TRUE(host().IsProcess3DRunning());
  EXPECT_NE(Caption().find("\"" + Utf8(10346) + "\" running"), std::string::npos) << Caption();
  // Starting the command writes nothing; the text appears with Enter.
  EXPECT_EQ(StoredConfiguration(document), L"");

  ASSERT_TRUE(PickRibFoot());
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(StoredConfiguration(document), kJointConfiguration);
  EXPECT_TRUE(host().Messages().empty());
}

// Uses the glued joint, so the cancelled run goes through a GluingMng. That manager shares the
// configuration name with the welding one, so the same key is looked up.
TEST_F(WeldingCommandsTest, EscapeEndsWithoutStoringAnything) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  ASSERT_TRUE(Command::runCommand(18));
  EXPECT_NE(Caption().find(Utf8(10480)), std::string::npos) << Caption();
  host().Process3DPanelStep(Button(hlp22::pbEsc));
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(StoredConfiguration(document), L"");
}

// The settings are put into the document before the command runs, not by a joint. If the process
// failed to read them and wrote its defaults on Enter, the text would change.
TEST_F(WeldingCommandsTest, AStoredConfigurationIsReadAndWrittenBack) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  Configuration stored;
  stored.m_seamsInfoParam = {3, mu_G, lu_M};
  vtapi::IUserDataStoragePtr storage = StorageOf(document);
  stored.writeConfig(storage, L"");
  std::wstring text;
  // The expected text comes from the same object that was written, so no literal has to follow
  // changes of the format.
  stored.saveXML(text);

  ASSERT_TRUE(Command::runCommand(3));
  // The seam report has nothing to commit on this tee, so Enter's answer is left open. A process
  // still running is ended in TearDown.
  host().Process3DPanelStep(Button(hlp22::pbEnter));
  EXPECT_EQ(StoredConfiguration(document), text);
}

// The document is a part with a single plate, which shows that a joint needs neither an assembly
// nor a second body.
TEST_F(WeldingCommandsTest, ANewCommandEndsTheRunningOneAndAPartWorksToo) {
  const vtapi::IVeltraDocumentPtr document = host().CreateDocument(vtapi::vtDocumentPart, L"Деталь");
  host().AddPlate(document, L"Пластина", MbPlacement3D(), 200, 100, 10);
  ASSERT_TRUE(Command::runCommand(5));
  // Started while the first run is still active. It has to succeed and take the place of that run,
  // not be refused.
  ASSERT_TRUE(Command::runCommand(5));
  EXPECT_NE(Caption().find(Utf8(10344)), std::string::npos) << Caption();
  // The first process ended as cancelled: nothing stored.
  EXPECT_EQ(StoredConfiguration(document), L"");
  // There is no rib here, so the pick goes to the plate's upper edge at y = 0, halfway along its
  // length of 200.
  ASSERT_TRUE(host().Pick(MbCartPoint3D(100, 0, 10), MbVector3D(0, 1, 0)));
  host().Process3DPanelStep(Button(hlp22::pbEnter));
  // Stored by the second run, which shows that ending the first one left its successor usable.
  EXPECT_FALSE(StoredConfiguration(document).empty());
}

// Covers both ways of lacking a 3D document: at first the test has created none, then the active
// one is a drawing. The refusal is silent, without a message to the user.
TEST_F(WeldingCommandsTest, WithoutA3DDocumentNothingRuns) {
  EXPECT_FALSE(Command::runCommand(7));
  host().CreateDocument(vtapi::vtDocumentDrawing);
  for (const TableEntry& entry : kTable) EXPECT_FALSE(Command::runCommand(entry.id)) << entry.id;
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_TRUE(host().Messages().empty());
}

// The built libraries loaded by the host, as a user runs the commands.
class LoadedWeldingCommandsTest : public LoadedBondaraTest {};
using WeldingCommandsScenarioTest = ExampleScenarioTest;

// The first command confirms a joint, a second one is cancelled, and then the document is saved.
// The configuration read after reopening must still be that of the joint.
TEST_F(LoadedWeldingCommandsTest, TheDocumentRemembersTheSettingsOfItsLastJointAcrossSaving) {
  const vtapi::IVeltraDocumentPtr document = MakeTee(host());

  // Goes through the host by library name and command id, not through Command::runCommand, so the
  // loaded library does the work.
  ASSERT_TRUE(host().RunCommand(L"Bondara", 7));
  EXPECT_NE(host().Process3DText().find(vtapi::WideToUtf8(BondaraText(10346))), std::string::npos);
  ASSERT_TRUE(host().Pick(MbCartPoint3D(100, 45, 10), MbVector3D(0, 0, -1)));
  host().Process3DPanelStep(Button(hlp22::pbEnter));
  EXPECT_EQ(StoredConfiguration(document), kJointConfiguration);
  // The butt-weld command started again for the next joint; Esc ends it and stores nothing.
  EXPECT_NE(host().Process3DText().find(vtapi::WideToUtf8(BondaraText(10346))), std::string::npos);
  // Needed before another command is tried: the restarted joint command would otherwise still be
  // running.
  host().Process3DPanelStep(Button(hlp22::pbEsc));
  EXPECT_FALSE(host().IsProcess3DRunning());

  // A cancelled command of the other manager in between must leave the stored joint settings
  // alone, as both use one configuration name.
  ASSERT_TRUE(host().RunCommand(L"Bondara", 18));
  EXPECT_NE(host().Process3DText().find(vtapi::WideToUtf8(BondaraText(10480))), std::string::npos);
  host().Process3DPanelStep(Button(hlp22::pbEsc));
  EXPECT_FALSE(host().IsProcess3DRunning());

  const auto file = host().Paths().work / "tee-welded.model";
  ASSERT_TRUE(host().SaveDocument(document, file));
  std::wstring error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenModel(file, error);
  // The reader's own error text goes into the failure, since a null document alone would not tell
  // why.
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  EXPECT_EQ(StoredConfiguration(reopened), kJointConfiguration);
  // The drawing library's rewrite of the property descriptions finds the assembly's parts-list
  // section: nothing is said.
  for (const auto& message : host().Messages()) ADD_FAILURE() << vtapi::WideToUtf8(message.text);
}

// A joint's objects name the library by its file name, not by where this installation put it;
// a model opened by another installation, or one that still names an old installation's path,
// keeps the joint's property page.
TEST_F(LoadedWeldingCommandsTest, AJointNamesItsLibraryByFileNameSoAModelFromElsewhereKeepsItsPage) {
  // Checks the saved text first, then opens two files: the one just saved, and a copy edited so
  // that its objects name the library by a full path of another installation.
  const vtapi::IVeltraDocumentPtr document = MakeTee(host());
  ASSERT_TRUE(host().RunCommand(L"Bondara", 7));
  ASSERT_TRUE(host().Pick(MbCartPoint3D(100, 45, 10), MbVector3D(0, 0, -1)));
  host().Process3DPanelStep(Button(hlp22::pbEnter));
  // Enter committed the joint and the command started again; Esc ends that second run so that the
  // file is saved with one joint.
  host().Process3DPanelStep(Button(hlp22::pbEsc));
  const auto file = host().Paths().work / "moved.model";
  ASSERT_TRUE(host().SaveDocument(document, file));
  // Reads in binary mode, so the copy written below differs from the original in the replaced
  // names and nowhere else.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string text = read(file);
  const std::string ownName = "library=\"libBondara.vlb\"";
  size_t named = 0;
  // Counts occurrences by searching on from one character behind the last hit.
  for (size_t at = text.find(ownName); at != std::string::npos; at = text.find(ownName, at + 1)) ++named;
  EXPECT_EQ(named, 2u) << text;  // the joint and its seam
  // The folder the libraries were loaded from must not occur anywhere in the file, not just not in
  // the library attribute.
  EXPECT_EQ(text.find(host().Paths().libraries.string()), std::string::npos) << text;
  // The joint's name, as the model file keeps it on the joint's line (edit command 998).
  const size_t joint = text.rfind("name=\"", text.find(" command=998"));
  // The search went backwards from the edit command to the nearest name attribute before it.
  // Without a hit the substring below would start at a meaningless place.
  ASSERT_NE(joint, std::string::npos) << text;
  // Six characters are skipped, the length of name=" with its opening quote; the name then runs up
  // to the next quote.
  const size_t nameStart = joint + 6;
  const std::string jointName = text.substr(nameStart, text.find('"', nameStart) - nameStart);

  std::string elsewhere = text;
  // The replacement has a slash right after the opening quote, so it does not itself contain the
  // text searched for and the loop ends after the last original hit.
  for (size_t at = elsewhere.find(ownName); at != std::string::npos; at = elsewhere.find(ownName, at + 1))
    elsewhere.replace(at, ownName.size(), "library=\"/opt/Другая установка/Libs/Bondara/libBondara.vlb\"");
  const auto oldFile = host().Paths().work / "old-installation.model";
  // The stream is a temporary, destroyed at the end of this statement. The file is therefore
  // flushed and closed before OpenModel reads it.
  std::ofstream(oldFile, std::ios::binary) << elsewhere;
  // The same page is expected from both files, so the path in the edited one must not keep the
  // library from being found.
  for (const auto& model : {file, oldFile}) {
    std::wstring error;
    ASSERT_TRUE(host().OpenModel(model, error)) << vtapi::WideToUtf8(error);
    std::ostringstream out;
    veltra::Scenario scenario(host(), out);
    // The page is asked for by the name cut out of the file, so the test does not depend on how
    // joints are named.
    EXPECT_TRUE(scenario.RunText("property-page " + jointName + "\n")) << out.str();
    // The joint's page with its designation (property 3003).
    EXPECT_NE(out.str().find("property 3003 kind 44 value \"№1 / ГОСТ 5264-80\""), std::string::npos)
        << model << out.str();
  }
}

// The welded tee the build writes from its list: its joint's designation carries the count of
// its XML and the joint type the list names, chosen in the designation dialog.
TEST_F(LoadedWeldingCommandsTest, TheExampleTeesDesignationGivesItsJointType) {
  std::wstring error;
  // The model is read from the build's output, so the examples have to be built before this test
  // can pass.
  ASSERT_TRUE(host().OpenModel(seamline::test::BuildStage() / "Libs/Bondara/Examples/welded-tee-joint.model", error))
      << vtapi::WideToUtf8(error);
  const std::string page = Run("property-page Тавровое соединение\n");
  // The joint made by hand in the test above reads №1 / ГОСТ 5264-80. Here a count of 2 stands in
  // front and the joint type Т1 follows the standard.
  EXPECT_NE(page.find("property 3003 kind 44 value \"2 №3 / ГОСТ 5264-80-Т1\""), std::string::npos) << page;
}

// Plays the example scenario from start to end and checks what it printed, then which files it
// left behind.
TEST_F(WeldingCommandsScenarioTest, TheExampleScenarioPrintsTheConfigurationBeforeAndAfterReopening) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  ASSERT_TRUE(scenario.RunFile(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "welding-commands.scenario"))
      << out.str();
  const std::string text = out.str();
  // The same settings as kJointConfiguration, in the form the scenario prints them: the step is
  // echoed after an angle bracket and the lines of the value are indented by two spaces.
  const std::string printed =
      "> user-data BondaraConfiguration\n"
      "  <Configuration Color=\"6008319\" WeldingBuildType=\"1\" CreateObj2D=\"true\" DrawSeam=\"true\" "
      "PathMode=\"1\">\n"
      "  \t<MassParam>&lt;MassParam Method=\"1\" MethodText=\"\" DensityType=\"0\" Density=\"0\" MaterialName=\"\" "
      "MaterialLocation=\"\" MassRate=\"1\" MassRateMethod=\"0\"&gt;&lt;Calc Method=\"1\" "
      "Value=\"19.634954084936208\" AreaMethod=\"0\"/&gt;&lt;/MassParam&gt;"
      "</MassParam>\n"
      "  \t<SeamsInfo MassUnits=\"6\" MassUnits=\"1\" LenghtUnits=\"0\" />\n"
      "  </Configuration>\n";
  const size_t first = text.find(printed);
  ASSERT_NE(first, std::string::npos) << text;
  // The search starts behind the first hit, so the text has to be printed twice: once before the
  // model is saved and once after it is reopened.
  EXPECT_NE(text.find(printed, first + printed.size()), std::string::npos) << text;
  EXPECT_NE(text.find("process \"" + vtapi::WideToUtf8(BondaraText(10346)) + "\" running"), std::string::npos);
  EXPECT_NE(text.find("process \"" + vtapi::WideToUtf8(BondaraText(10480)) + "\" running"), std::string::npos);
  // Results of the scenario in the host's work folder. Only their existence is checked, not their
  // content.
  for (const char* file : {"welded-tee.model", "welded-tee.step", "welded-tee.png"})
    EXPECT_TRUE(std::filesystem::exists(host().Paths().work / file)) << file;
}

// A missing value is an answer, not a failure: the step succeeds and prints a placeholder. A step
// without a name fails.
TEST_F(LoadedWeldingCommandsTest, TheUserDataStepNamesAMissingValueAndNeedsAName) {
  // The new tee has no stored configuration yet, which is the state the first step needs.
  MakeTee(host());
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("user-data BondaraConfiguration\n"));
  EXPECT_NE(out.str().find("  (none)\n"), std::string::npos) << out.str();
  EXPECT_FALSE(scenario.RunText("user-data\n"));
}

}  // namespace
}  // namespace bondara::test
