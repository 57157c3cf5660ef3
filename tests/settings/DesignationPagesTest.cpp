// The settings pages of weld designations, opened by the settings dialog: every page writes its
// own fields and nothing else of the record, and the rules of each page, read back from
// "Seamline.cfg" after OK.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "Dialogs/QDialogInfo.h"
#include "SettingsFixture.h"
#include "WeldSymbols/DesignationAnalysis.h"

namespace seamline::test {
namespace {

// A part of the record a page owns: the bits of a 32-bit word at a byte offset.
struct Owned {
  // Has to be a multiple of 4: the comparison walks the record in 4-byte steps and applies a mask
  // just where the offsets are equal.
  size_t offset;
  uint32_t mask;
};

constexpr uint32_t kAll = 0xFFFFFFFFu;
constexpr size_t kInterface0 = offsetof(ParamLibCommand, lInterfaseParCom);

struct PageCase {
  int id;
  std::vector<Owned> owned;
};

// Every word from the member first to the member last, whole.
std::vector<Owned> Words(size_t first, size_t end, std::vector<Owned> more = {}) {
  // The end is exclusive, so a caller adds the size of the last member: lIndexTip + 4 takes in one
  // word, w5_ISO + 8 two. The words are appended to more, so one call can be nested in another to
  // join two ranges, as for page 1704.
  for (size_t offset = first; offset < end; offset += 4) more.push_back({offset, kAll});
  return more;
}

// Pages share the flag words, so an entry masks its own bits in them. A new control needs its bit
// here, or the test below reports a change to another page's field. Bit 0x40000000 of lParCom2
// stands under both 1714 and 1721 because both pages can set it. dDefaultSeamSize is a double and
// takes two words.
const PageCase kPages[] = {
    {1702, Words(offsetof(ParamLibCommand, wsStrStandart), offsetof(ParamLibCommand, lIndexTip) + 4,
                 {{offsetof(ParamLibCommand, lParCom), 0x40060}, {offsetof(ParamLibCommand, lParCom1), 0x1000C00},
                  {offsetof(ParamLibCommand, lParCom2), 0x200}, {offsetof(ParamLibCommand, lParCom4), 0x10},
                  {offsetof(ParamLibCommand, iTypeZnHerh), kAll}})},
    {1704, Words(offsetof(ParamLibCommand, p_t_y_ISO), offsetof(ParamLibCommand, l_p_x_ISO),
                 Words(offsetof(ParamLibCommand, h2_ISO), offsetof(ParamLibCommand, w5_ISO) + 8))},
    {1705, Words(offsetof(ParamLibCommand, l_p_x_ISO), offsetof(ParamLibCommand, h_f_y_ISO) + 8,
                 {{offsetof(ParamLibCommand, lParCom), 0x80}, {offsetof(ParamLibCommand, lParCom4), 0x20}})},
    {1703,
     {{offsetof(ParamLibCommand, lParCom), 0x80210}, {offsetof(ParamLibCommand, lParCom1), 0x503000},
      {offsetof(ParamLibCommand, lParCom2), 0x400}, {offsetof(ParamLibCommand, colorHide), kAll},
      {offsetof(ParamLibCommand, iTypeDrawSumm), kAll}}},
    {1714,
     {{offsetof(ParamLibCommand, lParCom), 0x1C00000}, {offsetof(ParamLibCommand, lParCom1), 0x230001},
      {offsetof(ParamLibCommand, lParCom2), 0x40017800}}},
    {1718, {{kInterface0, kAll}}},
    {1722,
     {{offsetof(ParamLibCommand, iTypeRazmObozn), kAll}, {offsetof(ParamLibCommand, iTypeRazmTablHov), kAll},
      {offsetof(ParamLibCommand, wsSymbolRazd), kAll}, {offsetof(ParamLibCommand, wsSymbolRazd) + 4, kAll}}},
    {1725, {{offsetof(ParamLibCommand, lParCom2), 0x3F100100}}},
    {1721,
     {{offsetof(ParamLibCommand, lSostavControlOboznHov), 0x13FFF}, {offsetof(ParamLibCommand, lParCom1), 0x82840000},
      {offsetof(ParamLibCommand, lParCom2), 0x4000000B}, {offsetof(ParamLibCommand, lParCom), 0x20000},
      {offsetof(ParamLibCommand, iIdAutoCreateOboznHov), kAll}}},
    {1717,
     {{offsetof(ParamLibCommand, lParCom1), 0x38000000}, {offsetof(ParamLibCommand, lParCom2), 0x48080},
      {offsetof(ParamLibCommand, lParCom3), 0x8}, {offsetof(ParamLibCommand, dDefaultSeamSize), kAll},
      {offsetof(ParamLibCommand, dDefaultSeamSize) + 4, kAll}}},
};

// SetUp stores a pattern, a test adjusts a copy of it and queues its steps on dialogs(), and
// RunDialog then plays them while the dialog is open. The assertions after it compare the file
// with the pattern or with fixed values.
class DesignationPagesTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    pattern_ = Defaults();
    // 0x5A is 01011010, four bits set and four clear, so a page that forces foreign bits to 0 or
    // to 1 is caught where they stood the other way. A test that depends on a certain bit sets or
    // clears it itself: here bit 30 is set and bit 31 clear.
    pattern_.lParCom = 0x5A5A5A5A;
    pattern_.lParCom1 = 0x2A5A5A5A;  // the intelligent mode off
    pattern_.lParCom2 = 0x5A5A5A5A;
    pattern_.lParCom3 = 0x5A5A5A5A;
    pattern_.lParCom4 = 0x5A5A5A5A;
    for (int32_t& word : pattern_.lInterfaseParCom) word = 0x5A5A5A5A;
    pattern_.colorHide = 0x123456;
    pattern_.iTypeDrawSumm = 1;
    pattern_.iTypeRazmObozn = 2;
    pattern_.iTypeRazmTablHov = 1;
    std::wcscpy(pattern_.wsSymbolRazd, L"/");
    Use(pattern_);
  }
  void Use(const ParamLibCommand& record) {
    settings() = record;
    ASSERT_TRUE(WriteSettingsFile(record));
  }
  // Clicks every enabled check box of the page, then OK.
  void ToggleEveryBoxAndAccept() {
    // isEnabled is asked when a box's turn comes, so a click that enables or disables a later box
    // changes what is clicked. click() is used rather than setChecked because it also emits
    // clicked, as a user's click does.
    dialogs().Call([](QWidget& window) {
      QWidget* page = static_cast<QDialogSetting&>(window).GetPage();
      for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->isEnabled()) box->click();
    });
    dialogs().Click("okButton");
  }
  // Opens nothing by itself: it queues the expectation, and the dialog appears when RunDialog is
  // called.
  void Open() { dialogs().Expect("QDialogSetting"); }
  template <class T>
  static T* W(QDialogSetting& dialog, const char* name) {
    return dialog.GetPage()->findChild<T*>(name);
  }

  ParamLibCommand pattern_;
};

// memcpy takes the bytes whatever member lies there, even half of a double, without reading them
// through a uint32_t pointer. The caller keeps offset + 4 within the record.
uint32_t WordAt(const ParamLibCommand& record, size_t offset) {
  uint32_t word = 0;
  std::memcpy(&word, reinterpret_cast<const char*>(&record) + offset, sizeof word);
  return word;
}

TEST_F(DesignationPagesTest, EachPageWritesItsOwnFieldsAndNothingElse) {
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.id);
    // Back to the pattern for every page, since the OK of the previous one changed the record and
    // the comparison takes the pattern as the state before.
    Use(pattern_);
    Open();
    ToggleEveryBoxAndAccept();
    ASSERT_EQ(RunDialog(page.id), QDialog::Accepted);
    const ParamLibCommand written = ReadSettingsFile();
    bool anyOwnedChanged = false;
    for (size_t offset = 0; offset + 4 <= sizeof(ParamLibCommand); offset += 4) {
      // The mask stays 0 for a word the page does not list, so that word must be unchanged in
      // full. For page 1705 lParCom has the mask 0x80: 0x5A5A5A5A may become 0x5A5A5ADA, while
      // 0x5A5A5A5B would fail on bit 0.
      uint32_t mask = 0;
      for (const Owned& owned : page.owned)
        if (owned.offset == offset) mask |= owned.mask;
      const uint32_t before = WordAt(pattern_, offset), after = WordAt(written, offset);
      EXPECT_EQ(before & ~mask, after & ~mask) << "a field of another page changed at byte " << offset;
      // Guards against a page that writes nothing, which would pass the comparison above; one
      // changed bit of its own anywhere is enough.
      anyOwnedChanged |= (before & mask) != (after & mask);
    }
    if (page.id != 1722 && page.id != 1704) {  // pages without boxes of their own
      EXPECT_TRUE(anyOwnedChanged) << "the page's own boxes reach the record";
    }
  }
}

// ---------------------------------------------------------------- page 19

TEST_F(DesignationPagesTest, Page19RebuildsTheInterfaceWord) {
  ParamLibCommand record = pattern_;
  // 0x300 sets both name bits, 0x8000 is one half of the format 0xC000, and 0x80 with 0xFFFE0000
  // are bits the page drops. The result is 0xC100, written on OK although nothing was clicked and
  // the combo box is disabled.
  record.lInterfaseParCom[0] = 0x300 | 0x8000 | 0x80 | static_cast<int32_t>(0xFFFE0000u);
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_2")->isChecked()) << "bit 8 wins over bit 9";
    EXPECT_EQ(W<QComboBox>(dialog, "comboBox")->currentIndex(), 2) << "bit 15 alone opens on entry 2";
    EXPECT_FALSE(W<QComboBox>(dialog, "comboBox")->isEnabled());
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(1718), QDialog::Accepted);
  EXPECT_EQ(ReadSettingsFile().lInterfaseParCom[0], 0x100 | 0xC000) << "bit 8 alone, the format as 0xC000, 7 and 17-31 clear";
  EXPECT_EQ(ReadSettingsFile().lInterfaseParCom[1], pattern_.lInterfaseParCom[1]);
}

// ---------------------------------------------------------------- page 15

TEST_F(DesignationPagesTest, Page15TheIntelligentModeHoldsTheCheckOfNumbers) {
  ParamLibCommand record = pattern_;
  record.lParCom1 |= static_cast<int32_t>(0x80000000u);
  // The pattern has this bit set, so it is cleared here: the tick can then come just from the mode
  // in bit 31 of lParCom1. OK has to store the bit although the user touched nothing.
  record.lParCom2 &= ~0x40000000;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_TRUE(W<QCheckBox>(dialog, "checkBox_1")->isChecked());
    EXPECT_FALSE(W<QCheckBox>(dialog, "checkBox_1")->isEnabled());
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(1714), QDialog::Accepted);
  EXPECT_NE(ReadSettingsFile().lParCom2 & 0x40000000, 0);
}

// ---------------------------------------------------------------- pages 23 and 26

TEST_F(DesignationPagesTest, Page23AHyphenShowsTheEmDashAndTheSeparatorRulesTheTable) {
  ParamLibCommand record = pattern_;
  std::wcscpy(record.wsSymbolRazd, L"-");
  record.iTypeRazmObozn = 0;
  // 7 is none of the table kinds, and the page falls back to radioButton_6. The 3 stored at the
  // end is radioButton_9.
  record.iTypeRazmTablHov = 7;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_TRUE(W<QComboBox>(dialog, "comboBox")->currentText().startsWith(QString::fromWCharArray(L"  \u2014")));
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_6")->isChecked()) << "a table kind out of range";
    EXPECT_FALSE(W<QComboBox>(dialog, "comboBox")->isEnabled());
  });
  // Choosing the user's own separator for the designation forces the table onto it too:
  // radioButton_9 is ticked and the other three table kinds are disabled. Going back to
  // radioButton_1 enables them again but does not undo the tick.
  dialogs().Click("radioButton_5");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_9")->isChecked());
    for (const char* fraction : {"radioButton_6", "radioButton_7", "radioButton_8"})
      EXPECT_FALSE(W<QRadioButton>(dialog, fraction)->isEnabled()) << fraction;
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_5")->isEnabled()) << "the user's own choice stays open";
    EXPECT_TRUE(W<QComboBox>(dialog, "comboBox")->isEnabled());
  });
  dialogs().Click("radioButton_1");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_6")->isEnabled());
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_9")->isChecked()) << "the table keeps the separator";
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(1722), QDialog::Accepted);
  const ParamLibCommand written = ReadSettingsFile();
  // The em dash is for display; the stored character stays the hyphen.
  EXPECT_EQ(std::wstring(written.wsSymbolRazd), L"-");
  EXPECT_EQ(written.iTypeRazmObozn, 0);
  EXPECT_EQ(written.iTypeRazmTablHov, 3);
}

TEST_F(DesignationPagesTest, Page26ADependentBitWithoutItsControllingBitIsCleared) {
  ParamLibCommand record = pattern_;
  // Bits 0x02000000 and 0x10000000 are set without the bits that control them, 0x01000000 and
  // 0x100000. The pattern has 0x100000 set, so it must be cleared here. OK without a single click
  // then has to clear both dependent bits in the file.
  record.lParCom2 = (record.lParCom2 | 0x02000000 | 0x10000000) & ~(0x01000000 | 0x100000);
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_FALSE(W<QCheckBox>(dialog, "checkBox_4")->isChecked());
    EXPECT_FALSE(W<QCheckBox>(dialog, "checkBox_4")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(dialog, "checkBox_6")->isChecked());
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(1725), QDialog::Accepted);
  EXPECT_EQ(ReadSettingsFile().lParCom2 & (0x02000000 | 0x10000000), 0);
}

// ---------------------------------------------------------------- page 22

std::vector<bool> Ticks(QDialogSetting& dialog) {
  // One flag per row from the top, so comparing the vector also checks the length of the list:
  // eight rows in the standard one, six in the other.
  std::vector<bool> ticks;
  auto* list = dialog.GetPage()->findChild<QListWidget*>("listWidget");
  for (int i = 0; i < list->count(); ++i) ticks.push_back(list->item(i)->checkState() == Qt::Checked);
  return ticks;
}

TEST_F(DesignationPagesTest, Page22AClickTicksARunFromTheTopAndTheOtherListKeepsItsTicks) {
  ParamLibCommand record = pattern_;
  // Bits 0 to 7 are the rows of the standard list, bits 8 to 13 those of the other, and bit 16
  // tells which list is open. 0xF0 ticks the lower four standard rows, the reverse of what the
  // test ends with.
  record.lSostavControlOboznHov = 0xF0 | (0x3 << 8) | 0x10000;  // opens on the non-standard list
  Use(record);
  Open();
  dialogs().Click("radioButton_1");
  // Ticking row 3 also ticks rows 0 to 2 and unticks rows 4 to 7, because the ticks form an
  // unbroken run from the top: 0xF0 becomes 0x0F.
  dialogs().Tick("listWidget", 3, {}, true);
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Ticks(static_cast<QDialogSetting&>(window)),
              (std::vector<bool>{true, true, true, true, false, false, false, false}));
  });
  dialogs().Click("radioButton_2");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Ticks(static_cast<QDialogSetting&>(window)), (std::vector<bool>{true, true, false, false, false, false}));
  });
  dialogs().Click("radioButton_1");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Ticks(static_cast<QDialogSetting&>(window)),
              (std::vector<bool>{true, true, true, true, false, false, false, false}))
        << "the standard ticks as they were left";
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(1721), QDialog::Accepted);
  // Bit 16 is clear because the standard list was open at OK; the 0x3 of the other list came
  // through the switches unchanged.
  EXPECT_EQ(ReadSettingsFile().lSostavControlOboznHov, 0xF | (0x3 << 8));
}

TEST_F(DesignationPagesTest, Page22AnUntickedFirstEntryKeepsThePage) {
  Open();
  // A run from the top cannot do without its first row, so the page ticks it again and OK does not
  // close the dialog. One message is expected for the whole attempt.
  dialogs().Call([](QWidget& window) {
    static_cast<QDialogSetting&>(window).GetPage()->findChild<QListWidget*>("listWidget")->item(0)->setCheckState(
        Qt::Unchecked);
  });
  dialogs().Click("okButton");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_NE(dialog.GetPage(), nullptr);
    EXPECT_TRUE(Ticks(dialog)[0]) << "ticked again";
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(1721), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31046)});
}

TEST_F(DesignationPagesTest, Page22TheIntelligentGroupGreysTwoBoxesAndNeedsTheNumberCheck) {
  ParamLibCommand record = pattern_;
  record.lParCom2 &= ~0x40000000;
  // The id 5 is not kept: radioButton_4 is ticked in its place and OK stores 1. Ticking groupBox_2
  // sets bit 31 of lParCom1 and, along with it, the bit of lParCom2 cleared above.
  record.iIdAutoCreateOboznHov = 5;
  Use(record);
  Open();
  dialogs().Check("groupBox_2", true);
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_FALSE(W<QCheckBox>(dialog, "checkBox_4")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(dialog, "checkBox_5")->isEnabled());
    EXPECT_TRUE(W<QRadioButton>(dialog, "radioButton_4")->isChecked());
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(1721), QDialog::Accepted);
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_NE(written.lParCom1 & static_cast<int32_t>(0x80000000u), 0);
  EXPECT_NE(written.lParCom2 & 0x40000000, 0);
  EXPECT_EQ(written.iIdAutoCreateOboznHov, 1);
}

// ---------------------------------------------------------------- page 4

TEST_F(DesignationPagesTest, Page4TheCountOnlyEntryAsksAndAQueuedColourIsStored) {
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    Use(pattern_);
    host().ClearMessages();
    // Queued ahead because pushButton_C asks for a colour while the script runs. The value holds
    // red in its low byte: 0x0000FF shows as #FF0000 in the label and is stored unchanged.
    dialogs().QueueColorChoice(true, 0x0000FF);
    Open();
    // Entry 2 raises the question at once, so the QDialogQuestion steps listed last are played
    // inside this step. Cancel puts the list on entry 0, not back on the stored 1.
    dialogs().ChooseRow("comboBox", 2);
    dialogs().Check("checkBox_4", true);
    dialogs().Click("pushButton_C");
    dialogs().Call([accept](QWidget& window) {
      auto& dialog = static_cast<QDialogSetting&>(window);
      EXPECT_EQ(W<QComboBox>(dialog, "comboBox")->currentIndex(), accept ? 2 : 0);
      EXPECT_TRUE(W<QLabel>(dialog, "label_3")->styleSheet().contains("#FF0000"));
      EXPECT_FALSE(W<QPushButton>(dialog, "pushButton_S")->isEnabled()) << "no document is open";
    });
    dialogs().Click("okButton");
    dialogs().Expect("QDialogQuestion");
    dialogs().Click(accept ? "linkButton_Ok" : "linkButton_Cancel");
    ASSERT_EQ(RunDialog(1703), QDialog::Accepted);
    const ParamLibCommand written = ReadSettingsFile();
    EXPECT_EQ(written.iTypeDrawSumm, accept ? 2 : 0);
    EXPECT_EQ(written.colorHide, 0x0000FFu);
  }
}

TEST_F(DesignationPagesTest, Page4WithADocumentRunsTheHostsLeaderSettings) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  g_CSeamline->InitParamSeamline();
  Open();
  dialogs().Click("pushButton_S");
  dialogs().Reject();
  RunDialog(1703);
  ASSERT_FALSE(host().HostCommandsRun().empty());
  EXPECT_EQ(host().HostCommandsRun().back().first, 32410);
  EXPECT_FALSE(host().HostCommandsRun().back().second);
}

// The parameters button of the analysis report asks for page 1714: page 15, under 30029 > 30031.
TEST_F(DesignationPagesTest, TheAnalysisReportsButtonOpensPage15) {
  // Queued before OnParam, which runs the settings dialog to its end. The report itself is not run
  // here; its handler is called directly.
  dialogs().Expect("QDialogSetting");
  dialogs().Call([this](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_EQ(dialog.GetPage()->objectName(), QStringLiteral("QDialogParam15"));
    const QList<QTreeWidgetItem*> selected = window.findChild<QTreeWidget*>("treeWidget")->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    QTreeWidgetItem* item = selected.front();
    ASSERT_NE(item->parent(), nullptr);
    ASSERT_NE(item->parent()->parent(), nullptr);
    EXPECT_EQ(item->text(0).toStdWString(), Text(30907));
    EXPECT_EQ(item->parent()->text(0).toStdWString(), Text(30031));
    EXPECT_EQ(item->parent()->parent()->text(0).toStdWString(), Text(30029));
  });
  dialogs().Reject();
  ArrayErrorObjObozn errors;
  DATA_ADD_DOC3D data{};
  int error = 0;
  QDialogInfo report(nullptr, errors, data, &error);
  report.OnParam();
  ASSERT_FALSE(dialogs().Windows().empty());
  EXPECT_EQ(dialogs().Windows().back().className, "QDialogSetting");
}

// ---------------------------------------------------------------- page 18

TEST_F(DesignationPagesTest, Page18ShowsTheSizeListWithTwoDecimals) {
  ParamLibCommand record = pattern_;
  record.lParCom2 &= ~0x80;  // the size is the page's own
  record.dDefaultSeamSize = 5;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto* combo = W<QComboBox>(static_cast<QDialogSetting&>(window), "comboBox");
    // With an empty list the loop below would check nothing and pass.
    ASSERT_GT(combo->count(), 1);
    for (int i = 0; i < combo->count(); ++i)
      EXPECT_TRUE(combo->itemText(i).contains(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$"))))
          << combo->itemText(i).toStdString();
    EXPECT_EQ(combo->currentText(), QStringLiteral("5,00"));
    EXPECT_TRUE(combo->isEnabled());
  });
  dialogs().Check("checkBox_4", true);
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QComboBox>(static_cast<QDialogSetting&>(window), "comboBox")->isEnabled())
        << "the last entered size is used";
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(1717), QDialog::Rejected);
}

TEST_F(DesignationPagesTest, Page18RefusesAZeroSizeAndKeepsThePage) {
  ParamLibCommand record = pattern_;
  record.lParCom2 &= ~0x80;
  record.dDefaultSeamSize = 5;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    // 0 is below the lower bound of 0.01. The page refuses OK, shows the stored size again and
    // gives the range message once.
    W<QComboBox>(static_cast<QDialogSetting&>(window), "comboBox")->setEditText(QStringLiteral("0"));
  });
  dialogs().Click("okButton");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_EQ(dialog.GetPage()->objectName(), QStringLiteral("QDialogParam18")) << "the page stays";
    EXPECT_EQ(W<QComboBox>(dialog, "comboBox")->currentText(), QStringLiteral("5,00")) << "the stored size is back";
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(1717), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{CSeamline::GetQStrZn(30224, 0.01, 100).toStdWString()});
}

TEST_F(DesignationPagesTest, Page18BoundsALargeSizeAndTakesADecimalComma) {
  // The two ends of the range are treated differently: zero is refused with a message, while 150
  // is cut to 100 without one, and already in the field before OK. 4,5 shows that the comma is
  // read as the decimal mark, giving 4.5 in the file.
  for (const auto& [typed, stored] : {std::pair{std::wstring(L"150"), 100.0}, std::pair{std::wstring(L"4,5"), 4.5}}) {
    SCOPED_TRACE(ToUtf8(typed));
    ParamLibCommand record = pattern_;
    record.lParCom2 &= ~0x80;
    Use(record);
    Open();
    dialogs().Call([](QWidget& window) {
      // The field is emptied first so that the typed text is not added to the size already shown.
      W<QComboBox>(static_cast<QDialogSetting&>(window), "comboBox")->lineEdit()->clear();
    });
    dialogs().Type("comboBox", typed);
    if (stored == 100.0) {
      dialogs().Call([](QWidget& window) {
        EXPECT_EQ(W<QComboBox>(static_cast<QDialogSetting&>(window), "comboBox")->currentText(), QStringLiteral("100,00"));
      });
    }
    dialogs().Click("okButton");
    ASSERT_EQ(RunDialog(1717), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(ReadSettingsFile().dDefaultSeamSize, stored);
    EXPECT_TRUE(MessageTexts().empty());
  }
}

TEST_F(DesignationPagesTest, Page18TheLinkChecksThePageBeforeLeaving) {
  ParamLibCommand record = pattern_;
  record.lParCom2 &= ~0x80;
  record.dDefaultSeamSize = 5;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    W<QComboBox>(static_cast<QDialogSetting&>(window), "comboBox")->setEditText(QStringLiteral("0"));
  });
  // The link goes through the same check as OK, so the wrong 0 holds page 18. The single message
  // counted at the end shows that Reject does not check again.
  dialogs().Link("label_P");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_EQ(dialog.GetPage()->objectName(), QStringLiteral("QDialogParam18"));
  });
  dialogs().Reject();
  RunDialog(1717);
  EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
}  // namespace seamline::test
