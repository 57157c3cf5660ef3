// A damaged or missing database as the user meets it: the weld designation command and its
// standard seam dialog read the standard's files many times over, and each problem is said once
// per command, not once per read.
#include <fstream>
#include <map>
#include <sstream>

#include "HostFixture.h"
#include "SLHelpers.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// A database file of the data root taken away or damaged for a case.
struct DamagedFile {
  const char* what;
  const char* file;
  bool remove;  // else its bytes are replaced by text that is no database
};

// Removes or damages the file; its bytes before, to put back.
std::string Damage(const fs::path& file, bool remove) {
  std::string bytes = FileBytes(file);
  if (remove) {
    fs::remove(file);
  } else {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged: not a database\n";
  }
  return bytes;
}

class DataBaseMessagesTest : public HostTest {
 protected:
  fs::path DataFile(const char* relative) const { return stage_ / "Libs" / "Seamline" / "DataWeld" / fs::path(relative); }
  // Command 200 in a drawing with its standard seam dialog opened and closed; the messages it showed.
  std::vector<std::wstring> RunTheDesignationCommand() {
    host().ClearMessages();
    std::ostringstream out;
    veltra::Scenario scenario(host(), out);
    EXPECT_TRUE(scenario.RunText("control 31133 31891\n"
                                 "dialog QDialogStdHov\n"
                                 "reject\n"
                                 "escape\n"
                                 "command Сварника 200\n"))
        << out.str();
    return MessageTexts();
  }
  // The same command through the joint selection: the standard seam dialog takes ГОСТ 5264-80 and
  // С8 and opens the joint selection, whose construction-type button opens the joint-type pictures.
  std::vector<std::wstring> RunTheJointSelection() {
    host().ClearMessages();
    std::ostringstream out;
    veltra::Scenario scenario(host(), out);
    EXPECT_TRUE(scenario.RunText("control 31133 31891\n"
                                 "dialog QDialogStdHov\n"
                                 "choose standartCBox ГОСТ 5264-80   Ручная дуговая сварка\n"
                                 "click tipRButton\n"
                                 "choose tipCBox С8\n"
                                 "click paramPButton\n"
                                 "reject\n"
                                 "dialog QDialogPodbor\n"
                                 "print infoLabel\n"
                                 "print svzLabel\n"
                                 "click konstrPButton\n"
                                 "reject\n"
                                 "dialog QDialogTypeSvHov\n"
                                 "reject\n"
                                 "escape\n"
                                 "command Сварника 200\n"))
        << out.str();
    windows_ = out.str();
    return MessageTexts();
  }
  // Each case's file damaged (or taken away) in a drawing with the library loaded, the check
  // run, and the file put back.
  template <typename Check>
  void ForEachDamagedFile(std::initializer_list<DamagedFile> cases, Check check) {
    ASSERT_TRUE(LoadSeamline());
    host().CreateDocument(vtapi::vtDocumentDrawing);
    for (const DamagedFile& c : cases) {
      SCOPED_TRACE(c.what);
      const fs::path file = DataFile(c.file);
      const std::string bytes = Damage(file, c.remove);
      ASSERT_FALSE(bytes.empty());
      check(c);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
  }
  std::string windows_;
};

// Fails for every text said more than once.
void ExpectEachSaidOnce(const std::vector<std::wstring>& messages, const std::string& context) {
  std::map<std::wstring, int> times;
  for (const std::wstring& text : messages) ++times[text];
  for (const auto& [text, count] : times) EXPECT_EQ(count, 1) << context << ToUtf8(text);
}

// Every count of each text shown by one command, as "count× text" lines for the failure report.
std::string Counted(const std::vector<std::wstring>& messages) {
  std::map<std::wstring, int> times;
  for (const std::wstring& text : messages) ++times[text];
  std::string lines;
  for (const auto& [text, count] : times) lines += std::to_string(count) + "× " + ToUtf8(text) + "\n";
  return lines;
}

TEST_F(DataBaseMessagesTest, ADamagedOrMissingDatabaseIsSaidOncePerCommand) {
  ForEachDamagedFile({{"the standard's own database damaged", "ГОСТ 5264-80/ГОСТ 5264-80.db", false},
                      {"the list of standards damaged", "SysWeld/StandartWork.db", false},
                      {"the list of standards missing", "SysWeld/StandartWork.db", true}},
                     [this](const DamagedFile& c) {
    // A file that is there but damaged is said by the first command that reads it and then
    // answers nothing until it changes; a missing one is said by every command.
    for (int run = 1; run <= 2; ++run) {
      const std::vector<std::wstring> messages = RunTheDesignationCommand();
      if (run == 1 || c.remove) {
        EXPECT_FALSE(messages.empty()) << "run " << run << ": the problem is said";
      }
      ExpectEachSaidOnce(messages, "run " + std::to_string(run) + ": ");
    }
  });
}

// A missing or damaged database met in the joint selection and its joint-type pictures: the
// database's own message and what follows from it (no joint record, no type descriptions) are
// each said once in the command, not once per lookup or per picture.
TEST_F(DataBaseMessagesTest, AFaultMetInTheJointSelectionIsSaidOnce) {
  ForEachDamagedFile({{"the list of standards missing", "SysWeld/StandartWork.db", true},
                      {"the joint types damaged", "SysWeld/Standart.db", false},
                      {"the standard's own database damaged", "ГОСТ 5264-80/ГОСТ 5264-80.db", false}},
                     [this](const DamagedFile&) {
    const std::vector<std::wstring> messages = RunTheJointSelection();
    const std::string counted = Counted(messages);
    EXPECT_FALSE(messages.empty()) << "the fault is said";
    EXPECT_LE(messages.size(), 2u) << "the database's own message and at most one that follows from it\n"
                                   << counted << windows_;
    ExpectEachSaidOnce(messages, counted);
    // what the dialog had nothing to write stays empty, never the form's placeholder
    EXPECT_EQ(windows_.find("TextLabel"), std::string::npos) << windows_;
  });
}

}  // namespace
}  // namespace seamline::test
