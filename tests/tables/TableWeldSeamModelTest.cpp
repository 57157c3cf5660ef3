// The seam table command (228) in a model: the table goes into a chosen fragment, a text
// document takes its lines, and a chosen name without extension is refused.
#include <algorithm>
#include <fstream>

#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

class TableWeldSeamModelTest : public TableWeldSeamTest {
 protected:
  // The designation check and the column check are switched off: the model holds no designations.
  void OpenModel() {
    SetBits(&ParamLibCommand::lParCom, 0x60000000, true);
    model_ = host().CreateDocument(vtapi::vtDocumentPart);
    ASSERT_TRUE(model_);
  }
  std::filesystem::path Work() { return host().Paths().work; }
  void ChooseFile(const std::filesystem::path& file) {
    veltra::FileDialogAnswer answer;
    answer.kind = veltra::FileDialogAnswer::Kind::Path;
    answer.path = file;
    host().Dialogs().QueueFileDialog(answer);
  }
  // A document of the kind saved as the file, the model active again.
  void SaveDocument(vtapi::DocumentTypeEnum type, const std::filesystem::path& file) {
    vtapi::IVeltraDocumentPtr document = host().CreateDocument(type);
    ASSERT_TRUE(document && document->SaveAs(QString::fromStdString(file.string()).toStdWString()));
    model_->Activate();
  }
  vtapi::IVeltraDocumentPtr OpenedDocument(const std::wstring& fileName) {
    vtapi::IVeltraDocumentsPtr documents = g_VeltraApp->GetDocuments();
    for (int32_t i = documents->GetCount() - 1; i >= 0; --i)
      if (documents->GetItem(i)->GetFileName() == fileName) return documents->GetItem(i);
    return nullptr;
  }
  static std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The designations of the example drawing as the designation objects of an assembly.
  void OpenDesignationsModel() {
    std::wstring error;
    model_ = host().OpenModel(BuildStage() / "Work" / "designations.model", error);
    ASSERT_TRUE(model_) << vtapi::WideToUtf8(error);
  }

  vtapi::IVeltraDocumentPtr model_;
};

// With the checks on: the designations of the model are checked, their properties are those of
// the style's columns, and the table has one row per standard and non-standard seam.
TEST_F(TableWeldSeamModelTest, ModelDesignationsAreTheRowsOfTheTable) {
  OpenDesignationsModel();
  SaveDocument(vtapi::vtDocumentFragment, Work() / "target.vfg");
  PassAnalysis();
  ChooseFile(Work() / "target.vfg");
  PlaceWithBasePoint(1, 10, 20);
  Run(228);
  EXPECT_FALSE(Shown(30841));
  vtapi::IVeltraDocumentPtr fragment = OpenedDocument(L"target.vfg");
  ASSERT_TRUE(fragment);
  const std::string tables = host().TablesText(fragment);
  EXPECT_NE(tables.find("| №1 | ГОСТ 5264-80-С2-5 | 1 | 0,5 | 0,079 |"), std::string::npos) << tables;
  EXPECT_NE(tables.find("| ГОСТ 14771-76-Т3-"), std::string::npos) << tables;
  EXPECT_NE(tables.find("| С-П-3 |"), std::string::npos) << tables;
  // Kinds 0 and 1 only: neither the identical nor the ISO seams are rows.
  EXPECT_EQ(Count(tables, "  row "), 6u + 8u) << tables;
  EXPECT_EQ(tables.find("a5"), std::string::npos) << tables;
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

// Tables made in a model are rebuilt from it: a model the update opens is opened once for all
// its tables and closed at the end; a model whose file was moved is named by 32355, and its
// tables count as found but are not rebuilt.
TEST_F(TableWeldSeamModelTest, UpdateRebuildsFromTheModelFileOrNamesAMovedOne) {
  const std::filesystem::path file = Work() / "update.model";
  std::filesystem::copy_file(BuildStage() / "Work" / "designations.model", file,
                             std::filesystem::copy_options::overwrite_existing);
  std::wstring error;
  model_ = host().OpenModel(file, error);
  ASSERT_TRUE(model_) << vtapi::WideToUtf8(error);
  SaveDocument(vtapi::vtDocumentFragment, Work() / "target.vfg");
  // Two tables of the model, one after the other into the fragment's file.
  vtapi::IVeltraDocumentPtr fragment;
  for (double y : {20.0, 200.0}) {
    if (fragment) {
      ASSERT_TRUE(fragment->Save() && fragment->Close(vtapi::vtDoNotSaveChanges));
      model_->Activate();
    }
    PassAnalysis();
    ChooseFile(Work() / "target.vfg");
    PlaceWithBasePoint(1, 10, y);
    Run(228);
    fragment = OpenedDocument(L"target.vfg");
    ASSERT_TRUE(fragment);
  }
  ASSERT_EQ(Count(host().TablesText(fragment), "owners:"), 2u) << host().TablesText(fragment);
  ASSERT_TRUE(model_->Close(vtapi::vtDoNotSaveChanges));
  model_ = nullptr;
  fragment->Activate();
  const auto summary = [this](size_t found, size_t rebuilt) {
    const std::wstring text = fmt::format(fmt::runtime(Text(31720)), found, rebuilt);
    return std::any_of(host().Messages().begin(), host().Messages().end(),
                       [&](const veltra::ShownMessage& m) { return m.text.find(text) != std::wstring::npos; });
  };
  const int32_t documents = g_VeltraApp->GetDocuments()->GetCount();
  host().ClearMessages();
  PassAnalysis();
  Run(224);
  EXPECT_TRUE(summary(2, 2));
  EXPECT_EQ(g_VeltraApp->GetDocuments()->GetCount(), documents);
  EXPECT_EQ(host().FilesOpenedByPath().size(), 1u);

  std::filesystem::rename(file, Work() / "moved.model");
  host().ClearMessages();
  PassAnalysis();
  Run(224);
  const std::wstring moved = fmt::format(fmt::runtime(Text(32355)), QString::fromStdString(file.string()).toStdWString());
  EXPECT_TRUE(std::any_of(host().Messages().begin(), host().Messages().end(),
                          [&](const veltra::ShownMessage& m) { return m.text.find(moved) != std::wstring::npos; }));
  EXPECT_TRUE(summary(2, 0));
  EXPECT_EQ(g_VeltraApp->GetDocuments()->GetCount(), documents);
}

TEST_F(TableWeldSeamModelTest, TextDocumentOfAModelListsItsDesignations) {
  OpenDesignationsModel();
  SaveDocument(vtapi::vtDocumentTextual, Work() / "seams.txt");
  PassAnalysis();
  ChooseFile(Work() / "seams.txt");
  Special(kEnter);
  AnswerQuestion(true);
  Run(228);
  const std::string text = FileText(Work() / "seams.txt");
  EXPECT_NE(text.find("№1 | ГОСТ 5264-80-С2-5 | 1 | 0,5 | 0,079"), std::string::npos) << text;
  EXPECT_NE(text.find("По чертежу"), std::string::npos) << text;
}

TEST_F(TableWeldSeamModelTest, ChosenFragmentReceivesTheTable) {
  OpenModel();
  SaveDocument(vtapi::vtDocumentFragment, Work() / "target.vfg");
  ChooseFile(Work() / "target.vfg");
  PlaceWithBasePoint(1, 10, 20);
  Run(228);
  ASSERT_EQ(host().Dialogs().FileDialogs().size(), 1u);
  EXPECT_EQ(host().Dialogs().FileDialogs().front().filter, L"*.vcd|*.vfg|*.vdw");
  vtapi::IVeltraDocumentPtr fragment = OpenedDocument(L"target.vfg");
  ASSERT_TRUE(fragment);
  const std::string tables = host().TablesText(fragment);
  EXPECT_NE(tables.find("| Номер шва | Обозначение шва"), std::string::npos) << tables;
  // The table names the model it was made from, and the closing message names the file.
  EXPECT_NE(tables.find("[9] 1"), std::string::npos) << tables;
  EXPECT_TRUE(Shown(32135));
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), model_));
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

TEST_F(TableWeldSeamModelTest, ChosenNameWithoutExtensionIsRefused) {
  OpenModel();
  ChooseFile(Work() / "target");
  Special(kEnter);
  Run(228);
  EXPECT_TRUE(Shown(31697));
  EXPECT_FALSE(Shown(32135));
  EXPECT_EQ(g_VeltraApp->GetDocuments()->GetCount(), 1);
}

TEST_F(TableWeldSeamModelTest, OtherExtensionIsTakenAsATextDocument) {
  OpenModel();
  SaveDocument(vtapi::vtDocumentTextual, Work() / "seams.txt");
  struct Case {
    bool accept;
    bool written;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    host().ClearMessages();
    ChooseFile(Work() / "seams.txt");
    Special(kEnter);
    AnswerQuestion(c.accept);
    Run(228);
    const std::string text = FileText(Work() / "seams.txt");
    EXPECT_EQ(text.find("Номер шва | Обозначение шва") != std::string::npos, c.written) << text;
    // A refused overwrite writes nothing and says nothing.
    EXPECT_EQ(Shown(32135), c.written);
    EXPECT_FALSE(Shown(31688));
  }
}

TEST_F(TableWeldSeamModelTest, NewTextDocumentTakesTheModelsNameWithVdw) {
  OpenModel();
  // The model's name has no extension: its text document is that name with ".vdw".
  const std::filesystem::path file = Work() / QString::fromStdWString(model_->GetFileName() + L".vdw").toStdString();
  std::filesystem::remove(file);
  AtTable([](CTableWeldSeam& table) {
    table.TabParam().bNewDoc = true;
    table.TabParam().iIndexSaveTypeDoc = CTableWeldSeam::typeSaveTableVDW;
  });
  Special(kEnter);
  Run(228);
  EXPECT_TRUE(host().Dialogs().FileDialogs().empty());
  EXPECT_NE(FileText(file).find("Номер шва | Обозначение шва"), std::string::npos) << file;
  EXPECT_TRUE(Shown(32135));
}

}  // namespace
}  // namespace seamline::test
