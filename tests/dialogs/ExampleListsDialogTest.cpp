// The standard seams of the example drawings the build writes, each reopened in the standard
// seam dialog on the shipped databases and closed with OK: the dialog keeps a designation it can
// compose (type and method of the standard's list, the sizes and the leg sign of the type's
// parameter row) as it stands, and GOST 2.312-72 draws a staggered intermittent seam only on a
// two-sided joint.
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CDataMacro.h"
#include "DesignationList.h"
#include "QDialogStdHov.h"
#include "SLHelpers.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// The dialog's working text and its chosen parameter row, read after OK.
struct RowAccess : QDialogStdHov {
  static constexpr auto rows = &RowAccess::m_arrParTip;
  static constexpr auto selected = &RowAccess::m_iSelParam;
};

struct ListedSeam {
  std::string where;  // list file and line
  DesignationLine line;
};

// Every standard seam of every example list beside the builder.
std::vector<ListedSeam> StandardSeamsOfTheLists() {
  std::vector<ListedSeam> seams;
  for (const auto& entry : fs::directory_iterator(SEAMLINE_DATAWELD_SOURCE)) {
    if (entry.path().extension() != ".list") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      ++number;
      DesignationLine line;
      if (text.empty() || text[0] == '#' || !ParseDesignationLine(FromUtf8(text), line) || line.kind != 0) continue;
      seams.push_back({entry.path().filename().string() + ":" + std::to_string(number), line});
    }
  }
  return seams;
}

// The designation's text with its signs, as the seam table and the templates write it.
std::wstring Composed(CTextOboznSvHov& text) { return text.GetOboznTextImeHablon(6, false); }

class ExampleListsDialogTest : public WeldDialogTest {};

TEST_F(ExampleListsDialogTest, EveryListedStandardSeamIsOneTheDialogComposes) {
  const std::vector<ListedSeam> seams = StandardSeamsOfTheLists();
  ASSERT_GE(seams.size(), 10u);
  for (const ListedSeam& seam : seams) {
    SCOPED_TRACE(seam.where);
    NewCommand();
    Tab().iGostStHov = 0;  // every size input the type has
    TabParWeldAndOther block{};
    CDataMacro data(&block, 0);
    FillDesignationRecord(*data.GetParData(), seam.line);
    CTextOboznSvHov listed;
    ASSERT_TRUE(data.GetParamMacroObozn(0, &listed));
    command_->GetTextSt().CopyOboznTextData(listed);
    const std::wstring before = Composed(listed);
    host().ClearMessages();
    QDialogStdHov dialog(nullptr, command_.get());
    dialog.findChild<QPushButton*>("okButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(MessageTexts().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts().front());
    CTextOboznSvHov& stored = command_->GetTextSt();
    EXPECT_EQ(ToUtf8(Composed(stored)), ToUtf8(before))
        << "type " << ToUtf8(listed.m_sTip) << ", method " << ToUtf8(listed.m_sSposob) << ", the dialog's "
        << dialog.findChild<QComboBox*>("tipCBox")->currentText().toStdString() << ", "
        << dialog.findChild<QComboBox*>("sposobCBox")->currentText().toStdString();
    EXPECT_EQ(stored.m_lTypeParam, listed.m_lTypeParam) << "the size kinds of the type's row";
    if (!stored.m_bZnakHagH) continue;
    const std::vector<ParamTip>& rows = dialog.*RowAccess::rows;
    const int32_t row = dialog.*RowAccess::selected;
    ASSERT_TRUE(row >= 0 && row < static_cast<int32_t>(rows.size()));
    // The row's own variables, as its variable list names them: a back side or none.
    ParamTip type = rows[row];
    CTextOboznSvHov::InitImePerAndIdenticalRazmer(type);
    EXPECT_NE(type.stPTV.parO1[0][0], L'\0') << "a staggered seam on a one-sided joint";
  }
}

}  // namespace
}  // namespace seamline::test
