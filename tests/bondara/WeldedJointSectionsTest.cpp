// The realistic sections of the welded-joint process on the tee of two plates: the shipped
// archives listed by seam type, a fragment inserted into the hidden section document and read
// back as the joint's section (variables, contours, cut contours, placements), the library
// dialog's choice, damaged archives and sections said once, a large archive listed at once,
// and a seam swept along the realistic fillet.
#include <fmt/xchar.h>
#include <zip.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJointProcessFixture.h"
#include "kernel/MbStepExchange.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::wstring> DisplayNames(const std::vector<WeldedJointVisualProcess::SectionFragment>& fragments) {
  std::vector<std::wstring> names;
  for (const auto& fragment : fragments) names.push_back(fragment.first);
  return names;
}

// Zips the files (entry name, text) into an archive.
void WriteArchive(const fs::path& archivePath, const std::vector<std::pair<std::string, std::string>>& files) {
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_TRUE(archive);
  for (const auto& [name, text] : files) {
    char* copy = static_cast<char*>(malloc(text.size()));
    memcpy(copy, text.data(), text.size());
    zip_source_t* source = zip_source_buffer(archive, copy, text.size(), 1);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// A fragment of three closed contours on layers 0 and 2 (one a square, one a triangle of
// reversed pieces, one a circle), one placement on layer 6 and five variables.
const char* const kThreeContours = R"(veltra-document 1
document kind="fragment" name="Три.vfg"
  variable name="a" value=1 note="первая" expr=""
  variable name="b" value=2 note="вторая" expr=""
  variable name="c" value=3 note="" expr=""
  variable name="d" value=4.5 note="четвёртая" expr=""
  variable name="e" value=5 note="пятая" expr=""
  view number=0 name="Системный вид" type=0 scale=1 angle=0 x=0 y=0 current=1
    layer number=0 name="" visible=1
    line ref=1 layer=0 style=1 x1=0 y1=0 x2=2 y2=0
    line ref=2 layer=0 style=1 x1=2 y1=0 x2=2 y2=2
    line ref=3 layer=0 style=1 x1=2 y1=2 x2=0 y2=2
    line ref=4 layer=0 style=1 x1=0 y1=2 x2=0 y2=0
    line ref=5 layer=2 style=1 x1=10 y1=0 x2=14 y2=0
    line ref=6 layer=2 style=1 x1=10 y1=3 x2=14 y2=0
    line ref=7 layer=2 style=1 x1=10 y1=0 x2=10 y2=3
    circle ref=8 layer=2 style=1 xc=20 yc=0 r=1
    line ref=9 layer=2 style=1 x1=30 y1=0 x2=31 y2=0
    line ref=10 layer=6 style=1 x1=5 y1=5 x2=5 y2=9
  end
end
)";

class WeldedJointSectionsTest : public WeldedJointProcessFixture {
 protected:
  // The archives as the library finds them in the host's library folders.
  void SetUp() override {
    WeldedJointProcessFixture::SetUp();
    libraries_ = CopySectionArchives();
  }
  // Chooses the listed section as the section list does.
  void ChooseSection(const std::wstring& name) {
    const auto names = DisplayNames(process_->sectionsFragments());
    const auto found = std::find(names.begin(), names.end(), name);
    ASSERT_NE(found, names.end()) << vtapi::WideToUtf8(name);
    process_->setCurrentSectionIndex(static_cast<int32_t>(found - names.begin()));
    process_->setSectionFragmentParams(false);
  }
  const RealisticSectionParam& Section() const {
    return process_->dataMng().getActiveCompObjParam().realisticSectionParam();
  }

  fs::path libraries_;
};

TEST_F(WeldedJointSectionsTest, TheListFollowsTheSeamTypesArchiveInNaturalOrderWithoutOtherEntries) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(fs::path(vtapi::WideToUtf8(process_->sectionsLibName())).filename(), "T_welds.vle");
  EXPECT_EQ(DisplayNames(process_->sectionsFragments()), (std::vector<std::wstring>{L"Т1", L"Т3", L"Т6"}));
  for (const auto& [name, path] : process_->sectionsFragments())
    EXPECT_EQ(path, process_->sectionsLibName() + L"|" + name + L".vfg");

  // Butt, then corner, then back: each archive is read when it is another one.
  struct Step {
    int32_t button;
    const char* archive;
    std::vector<std::wstring> names;
  };
  const Step steps[] = {
      {IDB_CREATE_BUTT_WELD, "C_welds.vle", {L"С2", L"С8", L"С17"}},
      {IDB_CREATE_ANGLE_WELD, "Y_welds.vle", {L"У4", L"У6"}},
      {IDB_CREATE_BUTT_WELD, "C_welds.vle", {L"С2", L"С8", L"С17"}},
      {IDB_CREATE_OVERLAPPING_WELD, "H_welds.vle", {L"Н1"}},
  };
  for (const Step& step : steps) {
    host().Process3DPanelStep(Button(step.button));
    EXPECT_EQ(fs::path(vtapi::WideToUtf8(process_->sectionsLibName())).filename(), step.archive);
    EXPECT_EQ(DisplayNames(process_->sectionsFragments()), step.names) << step.archive;
  }

  // The same archive again is not read again: a changed file on disk does not show.
  WriteArchive(libraries_ / "H_welds.vle", {{"Н9.vfg", kThreeContours}});
  host().Process3DPanelStep(Button(IDB_CREATE_OVERLAPPING_WELD));
  EXPECT_EQ(DisplayNames(process_->sectionsFragments()), (std::vector<std::wstring>{L"Н1"}));

  // A seam type whose archive cannot be found keeps the list.
  fs::remove(libraries_ / "T_welds.vle");
  host().Process3DPanelStep(Button(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(fs::path(vtapi::WideToUtf8(process_->sectionsLibName())).filename(), "H_welds.vle");
  EXPECT_EQ(DisplayNames(process_->sectionsFragments()), (std::vector<std::wstring>{L"Н1"}));
}

TEST_F(WeldedJointSectionsTest, DamagedSectionsAreLeftOutAndSaidOnceAndForeignEntriesSilently) {
  const std::string cut = "veltra-document 1\ndocument kind=\"fragment\" name=\"\n";
  WriteArchive(libraries_ / "T_welds.vle", {{"Т10.vfg", kThreeContours},
                                            {"Т2.vfg", kThreeContours},
                                            {"Т9.vfg", cut},
                                            {"Т1.VFG", kThreeContours},
                                            {"Т11.vfg", "\x01\x02 no document"},
                                            {"Описание.xml", "<sections/>"}});
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(DisplayNames(process_->sectionsFragments()), (std::vector<std::wstring>{L"Т1", L"Т2", L"Т10"}));
  ASSERT_EQ(host().Balloons().size(), 1u);
  const veltra::ShownMessage& said = host().Balloons()[0];
  EXPECT_EQ(said.type, vtapi::vtMessageWarning);
  EXPECT_NE(said.text.find(L"повреждены сечения: Т9, Т11."), std::wstring::npos) << vtapi::WideToUtf8(said.text);
  EXPECT_NE(said.text.find(process_->sectionsLibName()), std::wstring::npos) << vtapi::WideToUtf8(said.text);
  // Read again for another seam type and back: said once in the process.
  host().Process3DPanelStep(Button(IDB_CREATE_BUTT_WELD));
  host().Process3DPanelStep(Button(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(DisplayNames(process_->sectionsFragments()), (std::vector<std::wstring>{L"Т1", L"Т2", L"Т10"}));
  EXPECT_EQ(host().Balloons().size(), 1u);
}

TEST_F(WeldedJointSectionsTest, ADamagedArchiveIsSaidOnceAndTheJointKeepsItsSection) {
  // The butt archive as shipped, the tee archive cut after its first bytes.
  std::string bytes;
  {
    std::ifstream in(libraries_ / "T_welds.vle", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 100u);
  std::ofstream(libraries_ / "T_welds.vle", std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  ASSERT_TRUE(Start(IDB_CREATE_BUTT_WELD));
  ChooseSection(L"С8");
  const RealisticSectionParam butt = Section();
  EXPECT_TRUE(host().Balloons().empty());

  host().Process3DPanelStep(Button(IDB_CREATE_TEE_WELD));
  EXPECT_TRUE(process_->sectionsFragments().empty());
  ASSERT_EQ(host().Balloons().size(), 1u);
  const std::wstring said = host().Balloons()[0].text;
  const std::wstring format = BondaraText(IDS_SECTIONS_ARCHIVE_DAMAGED);
  EXPECT_EQ(said, fmt::vformat(fmt::wstring_view(format), fmt::make_wformat_args(process_->sectionsLibName())));
  EXPECT_NE(said.find(L"T_welds.vle"), std::wstring::npos);
  // Nothing listed, nothing chosen: the section stays the one the user had.
  EXPECT_EQ(Section().m_fragmentFileName, butt.m_fragmentFileName);
  EXPECT_EQ(Section().m_sectionContours.size(), butt.m_sectionContours.size());

  host().Process3DPanelStep(Button(IDB_CREATE_BUTT_WELD));
  host().Process3DPanelStep(Button(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(host().Balloons().size(), 1u);
}

// The thread's own processor time in seconds: a loaded machine does not make the listing slow.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

TEST_F(WeldedJointSectionsTest, AnArchiveOfFiveThousandSectionsListsInWellUnderASecond) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 1; i <= 5000; ++i) files.emplace_back("Т" + std::to_string(i) + ".vfg", kThreeContours);
  WriteArchive(libraries_ / "T_welds.vle", files);
  const double start = ThreadSeconds();
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const double seconds = ThreadSeconds() - start;
  ASSERT_EQ(process_->sectionsFragments().size(), 5000u);
  EXPECT_EQ(process_->sectionsFragments()[1].first, L"Т2");
  EXPECT_EQ(process_->sectionsFragments().back().first, L"Т5000");
  EXPECT_TRUE(host().Balloons().empty());
#ifndef SEAMLINE_SANITIZED
  // The archive is read once, not once per entry (which took minutes).
  EXPECT_LT(seconds, 1.0);
#endif
}

TEST_F(WeldedJointSectionsTest, AFragmentGivesTheVariablesContoursAndPlacementsOfTheSection) {
  WriteArchive(libraries_ / "T_welds.vle", {{"Три.vfg", kThreeContours}});
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const RealisticSectionParam& section = Section();
  const std::vector<SectionParameter> expected = {
      {L"a", 1, L"первая"}, {L"b", 2, L"вторая"}, {L"c", 3, L""}, {L"d", 4.5, L"четвёртая"}, {L"e", 5, L"пятая"}};
  EXPECT_EQ(section.m_params, expected);
  EXPECT_EQ(section.m_fragmentFileName, process_->sectionsLibName() + L"|Три.vfg");
  // The square of layer 0, then the triangle and the circle of layer 2; the open piece is no contour.
  ASSERT_EQ(section.m_sectionContours.size(), 3u);
  EXPECT_NEAR(section.m_sectionContours[0].contour.area(), 4, 1e-9);
  EXPECT_NEAR(section.m_sectionContours[1].contour.area(), 6, 1e-9);
  EXPECT_NEAR(section.m_sectionContours[2].contour.area(), Math::PI, 0.02);
  // One placement: the first contour's; the others stand where they are drawn.
  EXPECT_EQ(section.m_sectionContours[0].placement, (PlanePlacement{{5, 5}, {0, 1}}));
  EXPECT_EQ(section.m_sectionContours[1].placement, PlanePlacement{});
  EXPECT_EQ(section.m_sectionContours[2].placement, PlanePlacement{});
  EXPECT_TRUE(section.m_cutContours.empty());
}

TEST_F(WeldedJointSectionsTest, TheHiddenDocumentIsWrittenWhenItDiffersFromItsFile) {
  const fs::path archive = libraries_ / "T_welds.vle";
  WriteArchive(archive, {{"Три.vfg", kThreeContours}});
  const vtapi::IVeltraDocument2DPtr hidden = welded_joint::CreateHiddenFragment();
  const vtapi::IInsertionFragmentsPtr fragments(hidden);
  ASSERT_TRUE(fragments);
  const vtapi::IVeltraDocumentPtr document(hidden);
  const fs::path file(vtapi::WideToUtf8(document->GetPathName() + L"/" + document->GetFileName()));
  const auto read = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  ASSERT_TRUE(fragments->PrepareDocument());
  const std::string empty = read();
  ASSERT_FALSE(empty.empty());
  // The file as the document is: left alone.
  const fs::file_time_type old = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, old);
  EXPECT_TRUE(fragments->PrepareDocument());
  EXPECT_EQ(fs::last_write_time(file), old);
  // The document changed: written again, with the variable's new value.
  const vtapi::IInsertionFragmentPtr fragment = fragments->Add(L"Три", vtapi::Utf8ToWide(archive.string()) + L"|Три.vfg");
  ASSERT_TRUE(fragment);
  ASSERT_FALSE(fragment->GetVariables().empty());
  fragment->GetVariables()[0]->SetValue(7);
  EXPECT_TRUE(fragments->PrepareDocument());
  const std::string changed = read();
  EXPECT_NE(changed, empty);
  EXPECT_NE(changed.find("value=7"), std::string::npos) << changed;
  // A file of the same size but other bytes, or none at all: written again.
  for (const bool remove : {false, true}) {
    if (remove)
      fs::remove(file);
    else
      std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(changed.size(), 'x');
    EXPECT_TRUE(fragments->PrepareDocument());
    EXPECT_EQ(read(), changed) << remove;
  }
  welded_joint::CloseAndRemove(hidden);
}

TEST_F(WeldedJointSectionsTest, TheShippedButtAndFilletSectionsHaveTheirGrooveCutsAndLegs) {
  ASSERT_TRUE(Start(IDB_CREATE_BUTT_WELD));
  ChooseSection(L"С8");
  const RealisticSectionParam& butt = Section();
  std::vector<std::wstring> names;
  for (const auto& parameter : butt.m_params) names.push_back(parameter.m_name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"s", L"b", L"c", L"beta", L"e", L"g"}));
  EXPECT_EQ(butt.m_params[0].m_note, L"Толщина детали");
  // s 10, b 2, c 1, bevel 45°: the gap 2 × 10, the bevel's triangle 9 × 9 / 2 and its root face
  // 1 high, under a bead 16 wide and 1.5 high.
  ASSERT_EQ(butt.m_sectionContours.size(), 1u);
  const double groove = 2 * 10 + 81.0 / 2;
  EXPECT_GT(butt.m_sectionContours[0].contour.area(), groove + 16 * 1.5 * 0.6);
  EXPECT_LT(butt.m_sectionContours[0].contour.area(), groove + 16 * 1.5 * 0.7);
  // What the preparation takes: half the gap from the first part, the rest of the groove from
  // the second.
  ASSERT_EQ(butt.m_cutContours.size(), 2u);
  EXPECT_NEAR(butt.m_cutContours[0].area(), 10, 1e-9);
  EXPECT_NEAR(butt.m_cutContours[1].area(), groove - 10, 1e-9);

  host().Process3DPanelStep(Button(IDB_CREATE_TEE_WELD));
  ChooseSection(L"Т3");
  EXPECT_EQ(Section().m_sectionContours.size(), 2u);
  ChooseSection(L"Т1");
  ASSERT_EQ(Section().m_sectionContours.size(), 1u);
  EXPECT_NEAR(Section().getArea(), 12.5, 1e-9);  // the fillet of leg 5
  EXPECT_TRUE(Section().m_cutContours.empty());
}

TEST_F(WeldedJointSectionsTest, TheLibraryDialogsChoiceSelectsItsEntryAndCancelOrAFolderChangeNothing) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Command(IDC_SECTION_WAY, IDB_REALISTIC_SECTION_BTN);  // the section list is shown
  ASSERT_EQ(process_->currentSectionFragmentIndex(), 0);
  using Kind = veltra::LibraryChoice::Kind;
  const veltra::LibraryChoice choices[] = {{Kind::Document, L"Т6.vfg"}, {Kind::Cancel, L""}, {Kind::Folder, L"Сварка/"},
                                           {Kind::Document, L"Т3.vfg"}, {Kind::Document, L"Н1.vfg"}};
  const int32_t indexes[] = {2, 2, 2, 1, 1};
  for (size_t i = 0; i < std::size(choices); ++i) {
    host().Dialogs().QueueLibraryChoice(choices[i]);
    Command(IDC_REALISTIC_SECTION_TYPES_LIST, IDB_CHOICE_REALISTIC_SECTION_BTN);
    EXPECT_EQ(process_->currentSectionFragmentIndex(), indexes[i]) << vtapi::WideToUtf8(choices[i].entry);
  }
  EXPECT_EQ(Section().m_fragmentFileName, process_->sectionsLibName() + L"|Т3.vfg");
  // The dialog opened on the library with its own name as the initial one.
  const auto& calls = host().Dialogs().UtilityCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, "library-choice");
  EXPECT_EQ(calls.back().caption, process_->sectionsLibName() + L" | " + process_->sectionsLibName());
}

TEST_F(WeldedJointSectionsTest, ARealisticFilletSweepsItsSectionAlongTheJoint) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  ChooseSection(L"Т1");
  Command(IDC_SECTION_WAY, IDB_REALISTIC_SECTION_BTN);
  Run("pick 100 45 10 0 0 -1\n");
  ASSERT_EQ(process_->dataMng().getActiveObjs().size(), 1u);
  ASSERT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  host().EndProcess3D();

  const auto file = root_ / "fillet.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  int seams = 0;
  for (const MbStepComponent& component : assembly.components) {
    if (component.name == L"Основание" || component.name == L"Ребро") continue;
    ++seams;
    EXPECT_NEAR(component.solid.Volume(), 12.5 * 200, 1e-3) << vtapi::WideToUtf8(component.name);
  }
  EXPECT_EQ(seams, 1);
}

}  // namespace
}  // namespace bondara::test
