// The command pages of the settings dialog (seam table, technical requirements, seam images,
// length and mass, construction element, other joints), opened by the settings dialog and read
// back from "Seamline.cfg" after OK; and the page registry with every page of the tree.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "Settings/SettingsPageRegistry.h"
#include "Settings/SettingsPageTable.h"

namespace seamline::test {
namespace {

// A part of the record a page owns: the bits of a 32-bit word at a byte offset.
struct OwnedBits {
  // The offset must be a multiple of 4 to take part, since the comparison in the page test steps
  // through the record in 4-byte words and matches this value exactly.
  size_t offset;
  // Bits the page may change. Several entries may name the same offset; their masks are combined.
  uint32_t mask;
};

// Marks a word that belongs to one page with all its 32 bits, for numbers and colours rather than
// flags.
constexpr uint32_t kWhole = 0xFFFFFFFFu;

// Covers the half-open byte range from first to end, one entry per 4 bytes, and appends to the
// entries passed in. With an end of first + 20 it adds five words, at +0, +4, +8, +12 and +16; an
// empty range adds nothing.
std::vector<OwnedBits> WholeWords(size_t first, size_t end, std::vector<OwnedBits> more = {}) {
  for (size_t offset = first; offset < end; offset += 4) more.push_back({offset, kWhole});
  return more;
}

// Byte offset of one element of the interface array; InterfaceWord(2) lies 8 bytes after its
// start. As the end of a range it names the first element left out, so words 4 to 9 are written as
// InterfaceWord(4) to InterfaceWord(10).
size_t InterfaceWord(int index) { return offsetof(ParamLibCommand, lInterfaseParCom) + 4 * index; }

// One row of the ownership table: a page and the part of the record that OK on it may alter.
struct OwningPage {
  // The dialog's id, not the number in the page's class name. Page n has the id 1700 + n - 1, so
  // page 12 is 1711 and page 38 is 1737.
  int id;
  std::vector<OwnedBits> owned;
};

// Flag words are shared between pages, so the masks for one word must not overlap. In lParCom3,
// for example, 0x6 goes to 1711, 0xFF800 to 1736, 0x92100000 to 1738, 0x200000 to 1739, 0x8400000
// to 1740 and 0x4800000 to 1741. A control added to a page needs its bit added here, or the page
// test reports it as a foreign change.
const OwningPage kOwningPages[] = {
    {1708,
     {{offsetof(ParamLibCommand, lParCom), 0xD00}, {offsetof(ParamLibCommand, lParCom1), 0x4100},
      {offsetof(ParamLibCommand, lParCom2), 0x10}, {offsetof(ParamLibCommand, nPage), kWhole},
      {offsetof(ParamLibCommand, colorBkParam), kWhole}}},
    {1711,
     {{offsetof(ParamLibCommand, lParCom), 0xFC000000}, {offsetof(ParamLibCommand, lParCom1), 0x80000},
      {offsetof(ParamLibCommand, lParCom3), 0x6}, {offsetof(ParamLibCommand, iTableStandart), kWhole}}},
    {1713, {{offsetof(ParamLibCommand, lParCom1), 0x80E0}, {offsetof(ParamLibCommand, lParCom2), 0x20000}}},
    {1720, {{InterfaceWord(2), kWhole}}},
    {1730, WholeWords(offsetof(ParamLibCommand, stKontHov), offsetof(ParamLibCommand, stElzaklHov))},
    {1731, WholeWords(offsetof(ParamLibCommand, stElzaklHov), offsetof(ParamLibCommand, stElzaklHov) + 20)},
    {1732, WholeWords(offsetof(ParamLibCommand, stPointHov), offsetof(ParamLibCommand, stPointHov) + 12)},
    {1736, {{offsetof(ParamLibCommand, lParCom3), 0xFF800}}},
    {1737, WholeWords(InterfaceWord(4), InterfaceWord(10), {{offsetof(ParamLibCommand, iTypeOther), kWhole}})},
    {1738,
     {{offsetof(ParamLibCommand, lParCom3), 0x92100000}, {offsetof(ParamLibCommand, lParCom4), 0x3},
      {offsetof(ParamLibCommand, iTypeOtherZnHerh), kWhole}}},
    {1739, {{offsetof(ParamLibCommand, lParCom3), 0x200000}}},
    {1740, {{offsetof(ParamLibCommand, lParCom3), 0x8400000}}},
    {1741, {{offsetof(ParamLibCommand, lParCom3), 0x4800000}}},
};

// Copies the bytes instead of casting the pointer, so members of other types can be read as a word
// without breaking the aliasing rules. The caller keeps offset + 4 within the record.
uint32_t WordAt(const ParamLibCommand& record, size_t offset) {
  uint32_t word = 0;
  std::memcpy(&word, reinterpret_cast<const char*>(&record) + offset, sizeof word);
  return word;
}

// A test stores a record with Use, announces the dialog with Open, queues its clicks and checks
// through dialogs(), and only then runs the dialog. The queued lambdas execute during that run, in
// the order they were queued, so a check sees the effect of the actions queued before it.
class CommandPagesTest : public SettingsTest {
 protected:
  // The base set-up comes first because the pattern starts from its defaults. The value 0x5A5A5A5A
  // has set and clear bits in every hex digit, so both a bit lost and a bit gained in a
  // neighbouring field show up.
  void SetUp() override {
    SettingsTest::SetUp();
    pattern_ = Defaults();
    pattern_.lParCom = 0x5A5A5A5A;
    pattern_.lParCom1 = 0x2A5A5A5A;  // the intelligent mode off
    pattern_.lParCom2 = 0x5A5A5A5A;
    pattern_.lParCom3 = 0x5A5A5A5A;
    pattern_.lParCom4 = 0x5A5A5A52;  // bit 3 clear: numbers without trailing zeros
    for (int32_t& word : pattern_.lInterfaseParCom) word = 0x5A5A5A5A;
    pattern_.colorBkParam = 0x123456;
    pattern_.stKontHov.color = 0x654321;
    Use(pattern_);
  }
  // Puts the same record into memory and into the file, so the two agree when the dialog opens and
  // a later difference comes from the dialog. The assertion needs a void function, and its failure
  // leaves only this helper, not the calling test.
  void Use(const ParamLibCommand& record) {
    settings() = record;
    ASSERT_TRUE(WriteSettingsFile(record));
  }
  // Only queues the expectation that this dialog will appear; nothing is shown until RunDialog is
  // called. It has to precede the actions meant for that window.
  void Open() { dialogs().Expect("QDialogSetting"); }
  // Runs the dialog on the page with the actions queued, then OK.
  ParamLibCommand AcceptOn(int page) {
    // OK is queued last, behind everything the test has queued already, so a test that ends with
    // Cancel or needs several OK clicks calls RunDialog itself.
    dialogs().Click("okButton");
    EXPECT_EQ(RunDialog(page), QDialog::Accepted);
    // The result comes from the file and not from settings(), so it proves that the values were
    // saved.
    return ReadSettingsFile();
  }
  // Searches the page shown at the moment of the call, so after a link has switched pages it finds
  // the new page's controls. It needs a dialog window with a page open, and yields null for a name
  // or type the page lacks.
  template <class T>
  static T* W(QWidget& window, const char* name) {
    return static_cast<QDialogSetting&>(window).GetPage()->findChild<T*>(name);
  }
  // Gives an empty string when the dialog shows no page, unlike W, which needs one.
  static QString PageName(QWidget& window) {
    QDialogBaseParam* page = static_cast<QDialogSetting&>(window).GetPage();
    return page ? page->objectName() : QString();
  }
  // Compares raw bytes, padding included, so the expected record has to be made by copying the
  // stored one and not by filling a fresh one member by member.
  static bool SameRecords(const ParamLibCommand& a, const ParamLibCommand& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }

  // The record the tests start from; they change a copy and keep this one as the reference for
  // what was stored.
  ParamLibCommand pattern_;
};

// Every box clicked, every fixed list on its last entry, then OK: what changed is the page's own.
TEST_F(CommandPagesTest, EachPageWritesItsOwnFieldsAndNothingElse) {
  for (const OwningPage& page : kOwningPages) {
    SCOPED_TRACE(page.id);
    // Each page starts from the untouched pattern again, otherwise the changes saved by the
    // previous page would count as foreign ones.
    Use(pattern_);
    Open();
    dialogs().Call([](QWidget& window) {
      QWidget* shown = static_cast<QDialogSetting&>(window).GetPage();
      // Enabled and visible are tested just before each click, since clicking one box can disable
      // another. Visibility is taken relative to the page, so it does not depend on whether the
      // window itself is on screen.
      for (QCheckBox* box : shown->findChildren<QCheckBox*>())
        if (box->isEnabled() && box->isVisibleTo(shown)) box->click();
      // Editable lists hold typed sizes and are left alone; only the fixed ones are moved to their
      // last entry.
      for (QComboBox* list : shown->findChildren<QComboBox*>())
        if (!list->isEditable()) list->setCurrentIndex(list->count() - 1);
    });
    const ParamLibCommand written = AcceptOn(page.id);
    // Guards against an empty success: a page whose controls wrote nothing would pass every
    // comparison of foreign bits.
    bool ownChanged = false;
    for (size_t offset = 0; offset + 4 <= sizeof(ParamLibCommand); offset += 4) {
      // Stays 0 for a word the page does not own, which then has to be unchanged in all its bits.
      uint32_t mask = 0;
      for (const OwnedBits& owned : page.owned)
        if (owned.offset == offset) mask |= owned.mask;
      const uint32_t before = WordAt(pattern_, offset), after = WordAt(written, offset);
      // Compares only the bits outside the mask. For page 1713 the word lParCom1 has the mask
      // 0x80E0, so its bits 5, 6, 7 and 15 may differ and the other 28 must match.
      EXPECT_EQ(before & ~mask, after & ~mask) << "a field of another page changed at byte " << offset;
      ownChanged |= (before & mask) != (after & mask);
    }
    EXPECT_TRUE(ownChanged) << "the page's controls reach the record";
  }
}

// Pages 21 and 38 rebuild their words: only the bits they show survive.
TEST_F(CommandPagesTest, TheInterfacePagesRebuildTheirWords) {
  // One word of the interface array before and after OK, with no control touched in between.
  struct WordCase {
    const char* what;
    int page;
    int32_t kind;  // iTypeOther
    // Index into lInterfaseParCom, for both the stored value and the one read back.
    int word;
    uint32_t stored;
    uint32_t written;
  };
  // In the first case the stored value works out as 0xFFFFFEFF, every bit but 8, and only bits 0
  // and 9 come back. In the second, 8 and 9 are both set and 8 wins: 0x301 becomes 0x101. The
  // cases for words 5 and 6 that store 0xFFFFFE00 or 0xFFFFF000 show high bits without a row being
  // dropped, while the word of a kind that is not shown keeps even those.
  const WordCase cases[] = {
      {"seam table: bits 0, 8, 9 only", 1720, 0, 2, 0xFFFFFCFEu | 0x201u, 0x201},
      {"seam table: bits 8 and 9 give 8", 1720, 0, 2, 0x301, 0x101},
      {"common word: bits 0-4 only", 1737, 0, 4, 0xFFFFFFFFu, 0x1F},
      {"common word of a first start (0, 2, 3)", 1737, 0, 4, 0xD, 0xD},
      {"soldered: the nine rows", 1737, 0, 5, 0xFFFFFFFFu, 0x1FF},
      {"riveted stored: the soldered kind shown", 1737, 4, 5, 0xFFFFFE00u | 0x44u, 0x44},
      {"riveted stored: its own word untouched", 1737, 4, 9, 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"glued shown: its rows", 1737, 1, 6, 0xFFFFF000u | 0x1u, 0x1},
      {"glued shown: the soldered word kept", 1737, 1, 5, 0xFFFFFFFFu, 0xFFFFFFFFu},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.what);
    ParamLibCommand record = pattern_;
    record.iTypeOther = c.kind;
    record.lInterfaseParCom[c.word] = static_cast<int32_t>(c.stored);
    Use(record);
    Open();
    const ParamLibCommand written = AcceptOn(c.page);
    EXPECT_EQ(static_cast<uint32_t>(written.lInterfaseParCom[c.word]), c.written);
    if (c.page == 1737) {
      // A stored kind of 4 comes back as 0 because the page shows the soldered kind in its place;
      // kind 1 is shown and kept.
      EXPECT_EQ(written.iTypeOther, c.kind == 1 ? 1 : 0);
    }
  }
}

// ---------------------------------------------------------------- page 12

TEST_F(CommandPagesTest, Page12TheStandardOfTheTableIsBit31) {
  ParamLibCommand record = pattern_;
  // The pattern's lParCom has bit 31 clear, so finding it set after OK shows that it was derived
  // from the entry in the list, without the user touching a control.
  record.iTableStandart = 2;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(W<QComboBox>(window, "comboBox")->currentText(), QStringLiteral("ISO(DIN)"));
    EXPECT_EQ(W<QComboBox>(window, "comboBox")->itemText(0), QStringLiteral("ГОСТ "));
  });
  ParamLibCommand written = AcceptOn(1711);
  EXPECT_EQ(written.iTableStandart, 2);
  EXPECT_NE(written.lParCom & static_cast<int32_t>(0x80000000u), 0);

  // There is no Use here: the second run goes on from what the first OK saved, with bit 31 set, so
  // that choosing entry 0 has something to clear.
  Open();
  dialogs().Call([](QWidget& window) { W<QComboBox>(window, "comboBox")->setCurrentIndex(0); });
  written = AcceptOn(1711);
  EXPECT_EQ(written.iTableStandart, 0);
  EXPECT_EQ(written.lParCom & static_cast<int32_t>(0x80000000u), 0);
}

TEST_F(CommandPagesTest, Page12BothChecksOffGreyTheInformationBoxWhoseTickIsStillWritten) {
  ParamLibCommand record = pattern_;
  // Both bits start clear and the tick of the third box starts set, so the test can tick the two
  // boxes one at a time and watch when the third reacts.
  record.lParCom &= ~0x20000000;
  record.lParCom3 &= ~0x2;
  record.lParCom1 |= 0x80000;
  Use(record);
  Open();
  dialogs().Check("checkBox_3", true);
  // One of the two ticks alone leaves checkBox_5 available; it goes grey only after the second.
  dialogs().Call([](QWidget& window) { EXPECT_TRUE(W<QCheckBox>(window, "checkBox_5")->isEnabled()); });
  dialogs().Check("checkBox_4", true);
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_5")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>(window, "checkBox_5")->isChecked());
  });
  const ParamLibCommand written = AcceptOn(1711);
  // A disabled box is still read on OK. Its bit survives because greying it did not remove the
  // tick.
  EXPECT_NE(written.lParCom1 & 0x80000, 0);
  EXPECT_NE(written.lParCom & 0x20000000, 0);
  EXPECT_NE(written.lParCom3 & 0x2, 0);
}

// Reset gives the defaults of the table command and the first standard; Cancel drops them.
TEST_F(CommandPagesTest, Page12ResetAppliesTheTableCommandAndTheFirstStandard) {
  ParamLibCommand record = pattern_;
  record.iTableStandart = 1;
  record.lParCom = static_cast<int32_t>(0xF0000000u);
  Use(record);
  // The cancelled pass must come first: both passes rely on the single Use above, and the pass
  // with OK rewrites the file.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    Open();
    dialogs().Click("pushButton");
    dialogs().Call([](QWidget& window) {
      EXPECT_EQ(W<QComboBox>(window, "comboBox")->currentIndex(), 0);
      EXPECT_TRUE(W<QCheckBox>(window, "checkBox_1")->isChecked());
      EXPECT_FALSE(W<QCheckBox>(window, "checkBox_8")->isChecked());
    });
    dialogs().Click(ok ? "okButton" : "cancelButton");
    RunDialog(1711);
    const ParamLibCommand written = ReadSettingsFile();
    if (!ok) {
      // Compares the whole record, so a reset that leaked into some other field would be caught
      // too.
      EXPECT_TRUE(SameRecords(written, record));
      continue;
    }
    ParamLibCommand expected = record;
    // The expectation is computed by the command's own initialisation, so it follows when those
    // defaults change.
    InitParamLibCommand(&expected, 228, false);
    // Bit 31 is masked out because the reset also selects the first standard, and entry 0 stores
    // that bit as 0 whatever the command's defaults say.
    EXPECT_EQ(written.lParCom, expected.lParCom & 0x7FFFFFFF);
    EXPECT_EQ(written.lParCom3, expected.lParCom3);
    EXPECT_EQ(written.iTableStandart, 0);
  }
}

// ---------------------------------------------------------------- page 14

TEST_F(CommandPagesTest, Page14TheDocumentsWindowExcludesASeparateOne) {
  ParamLibCommand record = pattern_;
  // Stores both options together, a combination the page does not allow. Opening resolves it in
  // favour of 0x80: the box for 0x8000 is unticked and greyed, and OK then clears the bit.
  record.lParCom1 |= 0x80 | 0x8000;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_4")->isChecked());
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_4")->isEnabled());
  });
  const ParamLibCommand written = AcceptOn(1713);
  EXPECT_EQ(written.lParCom1 & 0x8000, 0);
  EXPECT_NE(written.lParCom1 & 0x80, 0);
}

TEST_F(CommandPagesTest, Page14TheLinkValidatesThePageAndOpensTheCompositionPage) {
  ParamLibCommand record = pattern_;
  // Starts with the bit clear, so that finding it set later can only come from the tick made
  // before the link is followed.
  record.lParCom1 &= ~0x20;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    const QString link = W<QLabel>(window, "label_3")->text();
    EXPECT_TRUE(link.contains(QStringLiteral("<a href"))) << link.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral("underline"))) << link.toStdString();
  });
  dialogs().Check("checkBox_2", true);
  dialogs().Link("label_3");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    EXPECT_EQ(PageName(window), QStringLiteral("QDialogParam7"));
    // The tree selection must follow the link as well; each item carries its page id in the user
    // role.
    const QList<QTreeWidgetItem*> selected = dialog.findChild<QTreeWidget*>("treeWidget")->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front()->data(0, Qt::UserRole).toInt(), 1706);
  });
  // Looks at the record in memory while the dialog is still open: following the link has already
  // written page 14, before the dialog is closed.
  dialogs().Call([this](QWidget&) { EXPECT_NE(settings().lParCom1 & 0x20, 0) << "page 14 was written when left"; });
  dialogs().Reject();
  RunDialog(1713);

  // Built directly from the registry, without the dialog, because the first-start mode is switched
  // on at the page itself. It has no parent, so the test deletes it.
  QDialogBaseParam* page = SettingsPageRegistry::Instance().Create(1713, nullptr);
  ASSERT_NE(page, nullptr);
  page->EnableFSSetting();
  EXPECT_TRUE(page->findChild<QLabel*>("label_3")->isHidden()) << "no way to another page in the first start";
  EXPECT_TRUE(page->findChild<QLabel*>("label_2")->isHidden());
  delete page;
}

// The requirement command's reset clears the reference dialog of page 14, not page 15's finding.
TEST_F(CommandPagesTest, Page14ResetClearsItsOwnReferenceBit) {
  ParamLibCommand record = pattern_;
  // The value 0x20000 appears in two words with different owners. In lParCom1 it is not this
  // page's and must survive; in lParCom2 it is and must go. Within lParCom1 the page's own bits
  // 0xA0 and 0x8000 are replaced by the default 0x40.
  record.lParCom1 = 0x20000 | 0xA0 | 0x8000;
  record.lParCom2 |= 0x20000;
  Use(record);
  Open();
  dialogs().Click("pushButton");
  const ParamLibCommand written = AcceptOn(1713);
  EXPECT_EQ(written.lParCom1, 0x20000 | 0x40);
  EXPECT_EQ(written.lParCom2, record.lParCom2 & ~0x20000);
}

// ---------------------------------------------------------------- pages 31-33

TEST_F(CommandPagesTest, Page32ADiameterBelowItsRangeIsRefusedAndNothingWritten) {
  ParamLibCommand record = pattern_;
  record.stElzaklHov.dH = 8;
  record.stElzaklHov.dD = 4;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    // The height is valid and the diameter is not. As the height is tested first, this shows that
    // a valid value is not written when a later one is refused.
    W<QComboBox>(window, "comboBox_H")->setEditText(QStringLiteral("10"));
    W<QComboBox>(window, "comboBox_D")->setEditText(QStringLiteral("0,8"));
  });
  dialogs().Click("okButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(PageName(window), QStringLiteral("QDialogParam32"));
    // The refused text is replaced by the stored diameter, 4, so a new value has to be typed
    // before OK can succeed.
    EXPECT_EQ(W<QComboBox>(window, "comboBox_D")->currentText(), QStringLiteral("4"));
    W<QComboBox>(window, "comboBox_D")->setEditText(QStringLiteral("1"));
  });
  dialogs().Call([this](QWidget&) { EXPECT_EQ(settings().stElzaklHov.dH, 8) << "the height tested first is not written"; });
  dialogs().Click("okButton");  // the failure state is cleared
  // Three OK clicks are needed: the first is refused, the second only clears the failure state,
  // the third closes the dialog. That is why AcceptOn, with its single click, is not used here.
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(1731), QDialog::Accepted);
  // Exactly one message, naming the limits 1 and 10; the second OK must not repeat it.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{CSeamline::GetQStrZn(31784, 1, 10).toStdWString()});
  EXPECT_DOUBLE_EQ(ReadSettingsFile().stElzaklHov.dD, 1);
  EXPECT_DOUBLE_EQ(ReadSettingsFile().stElzaklHov.dH, 10);
}

TEST_F(CommandPagesTest, Page31StoredSizesOutsideTheListAndZero) {
  ParamLibCommand record = pattern_;
  // This size is not among the suggestions. The page inserts it in order, after 1, and selects it,
  // so OK stores 2.25 again and does not round it to a neighbour.
  record.stKontHov.dH = 2.25;
  // Zero stands for no stored size: the list falls back to its first entry, and OK then writes
  // 0.5.
  record.stKontHov.dD = 0;
  // The record keeps red in its lowest byte, the reverse of the style sheet's order, so 0x0000FF
  // is shown as #FF0000.
  record.stKontHov.color = 0x000000FF;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto* height = W<QComboBox>(window, "comboBox_H");
    EXPECT_EQ(height->itemText(1), QStringLiteral("2,25"));
    EXPECT_EQ(height->currentIndex(), 1);
    EXPECT_EQ(height->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(W<QComboBox>(window, "comboBox_D")->currentIndex(), 0);
    EXPECT_TRUE(W<QLabel>(window, "label_C")->styleSheet().contains(QStringLiteral("#FF0000")));
    EXPECT_FALSE(W<QLabel>(window, "label_1")->pixmap().isNull()) << "the symbol's picture";
  });
  const ParamLibCommand written = AcceptOn(1730);
  EXPECT_DOUBLE_EQ(written.stKontHov.dH, 2.25);
  EXPECT_DOUBLE_EQ(written.stKontHov.dD, 0.5) << "the first suggestion";
  EXPECT_EQ(written.stKontHov.color, 0x000000FFu);
}

TEST_F(CommandPagesTest, Page31AColourIsStoredOnlyWithOk) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    Use(pattern_);
    Open();
    // The answer has to be queued before the click that opens the colour choice. Green is the
    // middle byte, so 0x00FF00 reads the same in both byte orders.
    dialogs().QueueColorChoice(true, 0x00FF00);
    dialogs().Click("colorButton");
    dialogs().Call([](QWidget& window) {
      EXPECT_TRUE(W<QLabel>(window, "label_C")->styleSheet().contains(QStringLiteral("#00FF00")));
    });
    dialogs().Click(ok ? "okButton" : "cancelButton");
    RunDialog(1730);
    EXPECT_EQ(ReadSettingsFile().stKontHov.color, ok ? 0x00FF00u : pattern_.stKontHov.color);
  }
}

// The symbol pictures show the signs as the seam-image command places them: the spot an upright
// cross, the contact weld's chevrons above and below the circle pointing away from it.
TEST_F(CommandPagesTest, TheSymbolPicturesAreTurnedAsThePlacedImages) {
  // A pixel of the picture and whether something is drawn there, that is, whether its alpha is
  // above 0.
  struct Spot {
    int x, y;
    bool inked;
  };
  // The pictures are 110 pixels square with the centre near (55, 55). For 1732 the middles of the
  // four sides are drawn and the two upper corners empty, which a diagonal cross would not
  // satisfy. For 1730 the drawn points lie at the top and bottom, while the points left and right
  // of the centre are empty, so chevrons turned by 90 degrees would fail.
  const struct {
    int page;
    std::vector<Spot> spots;
  } kCases[] = {
      {1732, {{55, 20, true}, {20, 55, true}, {55, 90, true}, {90, 55, true}, {22, 22, false}, {88, 22, false}}},
      {1730, {{55, 9, true}, {55, 101, true}, {28, 55, false}, {82, 55, false}, {55, 30, false}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.page);
    Use(pattern_);
    Open();
    dialogs().Call([&](QWidget& window) {
      const QImage picture = W<QLabel>(window, "label_1")->pixmap().toImage();
      // Stops before the loop when the size is wrong, since the coordinates below only make sense,
      // and are only within the image, at this size.
      ASSERT_EQ(picture.size(), QSize(110, 110));
      for (const Spot& spot : c.spots)
        EXPECT_EQ(qAlpha(picture.pixel(spot.x, spot.y)) > 0, spot.inked) << spot.x << ", " << spot.y;
    });
    dialogs().Click("cancelButton");
    RunDialog(c.page);
  }
}

// ---------------------------------------------------------------- page 37

TEST_F(CommandPagesTest, Page37TheDialogAtEveryStartLeavesNothingForCtrl) {
  ParamLibCommand record = pattern_;
  // Both bits are stored although they exclude each other; the page must open with the second box
  // unticked and greyed.
  record.lParCom3 |= 0x2000 | 0x4000;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_4")->isChecked());
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_4")->isEnabled());
  });
  dialogs().Check("checkBox_3", false);
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(W<QCheckBox>(window, "checkBox_4")->isEnabled());
    // Unticking the first box makes the second available again but does not bring back the tick
    // dropped on opening.
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_4")->isChecked());
  });
  dialogs().Check("checkBox_4", true);
  // The order matters: ticking the first box last has to remove the tick just made in the second,
  // leaving 0x2000 of the mask 0x6000.
  dialogs().Check("checkBox_3", true);
  const ParamLibCommand written = AcceptOn(1736);
  EXPECT_EQ(written.lParCom3 & 0x6000, 0x2000);
}

TEST_F(CommandPagesTest, Page37ResetAppliesTheLengthAndMassCommand) {
  ParamLibCommand record = pattern_;
  // With every bit set, each default of 0 that the reset applies becomes visible. The whole word
  // is compared, so bits outside this page's mask must also end as the command's initialisation
  // leaves them.
  record.lParCom3 = static_cast<int32_t>(0xFFFFFFFFu);
  Use(record);
  Open();
  dialogs().Click("pushButton");
  const ParamLibCommand written = AcceptOn(1736);
  ParamLibCommand expected = record;
  InitParamLibCommand(&expected, 204, false);
  EXPECT_EQ(written.lParCom3, expected.lParCom3);
}

// ---------------------------------------------------------------- page 9

TEST_F(CommandPagesTest, Page9WithoutANewViewThereIsNoScaleMenu) {
  ParamLibCommand record = pattern_;
  record.lParCom1 |= 0x100 | 0x4000;
  Use(record);
  Open();
  // Unticking this box clears and greys the other. Ticking it again only re-enables the other, so
  // of the stored 0x4100 just 0x100 remains.
  dialogs().Check("checkBox_5", false);
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_6")->isChecked());
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_6")->isEnabled());
  });
  dialogs().Check("checkBox_5", true);
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_6")->isChecked());
    EXPECT_TRUE(W<QCheckBox>(window, "checkBox_6")->isEnabled());
  });
  const ParamLibCommand written = AcceptOn(1708);
  EXPECT_EQ(written.lParCom1 & 0x4100, 0x100);
}

TEST_F(CommandPagesTest, Page9ResetAppliesTheConstructionElementCommandColourIncluded) {
  ParamLibCommand record = pattern_;
  // A grid other than the default, so that the 4 read back must come from the reset.
  record.nPage = 7;
  Use(record);
  Open();
  dialogs().Click("pushButton_R");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(W<QComboBox>(window, "comboBox")->currentText(), QStringLiteral("4 x 3"));
    EXPECT_TRUE(W<QLabel>(window, "label_4")->styleSheet().contains(QStringLiteral("#FFFFFF")));
  });
  const ParamLibCommand written = AcceptOn(1708);
  ParamLibCommand expected = record;
  InitParamLibCommand(&expected, 202, false);
  EXPECT_EQ(written.colorBkParam, 0xFFFFFFu);
  EXPECT_EQ(written.nPage, 4);
  EXPECT_EQ(written.lParCom, expected.lParCom);
  EXPECT_EQ(written.lParCom1, expected.lParCom1);
  EXPECT_EQ(written.lParCom2, expected.lParCom2);
}

TEST_F(CommandPagesTest, Page9AColourChosenAndThenCancelledIsNotStored) {
  // Starts from the pattern that SetUp stored, so no Use is needed.
  Open();
  dialogs().QueueColorChoice(true, 0x0000FF);
  dialogs().Click("pushButton_C");
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(W<QLabel>(window, "label_4")->styleSheet().contains(QStringLiteral("#FF0000")));
  });
  dialogs().Click("cancelButton");
  RunDialog(1708);
  EXPECT_EQ(ReadSettingsFile().colorBkParam, pattern_.colorBkParam);
  // The record in memory must be unchanged too; otherwise a later save could still store the
  // cancelled colour.
  EXPECT_EQ(settings().colorBkParam, pattern_.colorBkParam);
}

// A grid the list does not offer shows no entry; the picker's 6 x 6 is kept, anything else is
// stored as the default grid.
TEST_F(CommandPagesTest, Page9AGridOutsideTheList) {
  // A stored grid number and the number expected after OK with the list left untouched.
  struct GridCase {
    int32_t stored;
    int32_t written;
  };
  // The value 13 is in the list and shown; 14 has no entry yet is kept. Both 20 and -1 show no
  // entry and are replaced by 4.
  for (const GridCase c : {GridCase{14, 14}, GridCase{20, 4}, GridCase{-1, 4}, GridCase{13, 13}}) {
    SCOPED_TRACE(c.stored);
    ParamLibCommand record = pattern_;
    record.lParCom &= ~0x100;
    record.nPage = c.stored;
    Use(record);
    Open();
    dialogs().Call([c](QWidget& window) {
      EXPECT_EQ(W<QComboBox>(window, "comboBox")->currentIndex(), c.stored == 13 ? 13 : -1);
    });
    EXPECT_EQ(AcceptOn(1708).nPage, c.written);
  }
}

// ---------------------------------------------------------------- page 38

TEST_F(CommandPagesTest, Page38TicksSurviveASwitchOfTheKindAndBothWordsAreStored) {
  ParamLibCommand record = pattern_;
  // Both words start at 0, so the values read back consist of nothing but the ticks made below.
  record.lInterfaseParCom[5] = 0;
  record.lInterfaseParCom[6] = 0;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(W<QRadioButton>(window, "radioButton_1")->isChecked());
    EXPECT_TRUE(W<QRadioButton>(window, "radioButton_5")->isHidden());
    EXPECT_EQ(W<QListWidget>(window, "listWidget")->count(), 9);
    EXPECT_EQ(W<QListWidget>(window, "listWidget")->item(0)->text(), QLoadStr(30559));
  });
  dialogs().Tick("listWidget", 0, {}, true);
  dialogs().Click("radioButton_2");
  dialogs().Tick("listWidget", 1, {}, true);
  dialogs().Click("radioButton_1");
  dialogs().Call([](QWidget& window) {
    auto* list = W<QListWidget>(window, "listWidget");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    // Row 1 was ticked under the other kind; it must not appear here, as each kind keeps its own
    // ticks.
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
  });
  const ParamLibCommand written = AcceptOn(1737);
  // A row's position is not its bit number: row 0 of the first kind is bit 2 (0x4), and row 1 of
  // the second is bit 4 (0x10).
  EXPECT_EQ(written.lInterfaseParCom[5], 0x4);
  EXPECT_EQ(written.lInterfaseParCom[6], 0x10);
  EXPECT_EQ(written.iTypeOther, 0);
}

// A click lands where a user clicks a radio button or a check box: on its box and caption, which
// for the wide buttons of the name group is far left of the button's middle.
TEST_F(CommandPagesTest, Page38AClickOnAWideButtonWithAShortCaptionTakesEffect) {
  ParamLibCommand record = pattern_;
  record.lInterfaseParCom[4] = 0;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    auto* fixedName = W<QRadioButton>(window, "radioButton_7");
    const int caption = fixedName->fontMetrics().horizontalAdvance(fixedName->text());
    // Checks the premise of the test. The 25 pixels allow for the button's box and its gap; were
    // the caption wider, a click in the middle would hit it and prove nothing.
    EXPECT_LT(caption + 25, fixedName->width() / 2) << "the button's middle lies beyond its box and caption";
    EXPECT_FALSE(fixedName->isChecked());
  });
  dialogs().Click("radioButton_7");
  dialogs().Click("checkBox_4");
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(W<QRadioButton>(window, "radioButton_7")->isChecked());
    EXPECT_TRUE(W<QCheckBox>(window, "checkBox_4")->isChecked());
  });
  const ParamLibCommand written = AcceptOn(1737);
  // From a word of 0, the radio button contributes 0x2 and the check box 0x8, so an exact
  // comparison also catches a stray bit.
  EXPECT_EQ(written.lInterfaseParCom[4], 0x2 | 0x8);
}

// The standard's values go into the page's copy only: Cancel leaves the file, OK stores them with
// the ticks made afterwards.
TEST_F(CommandPagesTest, Page38TheStandardsButtonChangesOnlyTheCopy) {
  Open();
  dialogs().Click("pushButton_3");
  // Checked with the dialog still open: the button must not have touched the record in memory.
  dialogs().Call([this](QWidget&) { EXPECT_EQ(settings().lInterfaseParCom[5], pattern_.lInterfaseParCom[5]); });
  dialogs().Click("cancelButton");
  RunDialog(1737);
  EXPECT_TRUE(SameRecords(ReadSettingsFile(), pattern_));

  Open();
  dialogs().Click("pushButton_3");
  dialogs().Tick("listWidget", 0, {}, true);  // "Материал": 35 has no bit 2
  const ParamLibCommand written = AcceptOn(1737);
  // Words 5 to 9, one per kind. The first is 35 (bits 0, 1 and 5) with the ticked row's bit 2
  // added, giving 39; the other four are the standard's values unchanged.
  const int32_t expected[] = {35 | 0x4, 419, 423, 423, 260};
  EXPECT_EQ(std::memcmp(&written.lInterfaseParCom[5], expected, sizeof expected), 0);
}

// ---------------------------------------------------------------- pages 39-42

TEST_F(CommandPagesTest, Page39TheDashNeedsTheSizesAboveTheShelf) {
  ParamLibCommand record = pattern_;
  // Stores the dash without the option it depends on, which the page has to show as unticked.
  record.lParCom3 &= ~0x10000000;
  record.lParCom4 |= 0x1;
  Use(record);
  Open();
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(W<QCheckBox>(window, "checkBox_5")->isChecked()) << "a stored dash without the shelf";
    EXPECT_EQ(W<QComboBox>(window, "comboBox")->count(), 3);
    EXPECT_FALSE(W<QComboBox>(window, "comboBox")->itemIcon(0).isNull());
  });
  dialogs().Check("checkBox_5", true);
  // The dependency works both ways: ticking the dash ticks the sizes above the shelf, and
  // unticking those removes the dash again.
  dialogs().Call([](QWidget& window) { EXPECT_TRUE(W<QCheckBox>(window, "checkBox_4")->isChecked()); });
  dialogs().Check("checkBox_4", false);
  dialogs().Call([](QWidget& window) { EXPECT_FALSE(W<QCheckBox>(window, "checkBox_5")->isChecked()); });
  const ParamLibCommand written = AcceptOn(1738);
  EXPECT_EQ(written.lParCom4 & 0x1, 0);
  EXPECT_EQ(written.lParCom3 & 0x10000000, 0);
}

// A reset applies its command's defaults and keeps what the other pages show.
TEST_F(CommandPagesTest, OtherJointResetsKeepWhatOtherPagesShow) {
  // A page, its reset button and the command whose defaults that button applies.
  struct ResetCase {
    int page;
    const char* button;
    int command;
  };
  for (const ResetCase c : {ResetCase{1738, "pushButton", 206}, ResetCase{1739, "pushButton", 207},
                            ResetCase{1740, "pushButton", 209}, ResetCase{1741, "pushButton", 210}}) {
    SCOPED_TRACE(c.page);
    ParamLibCommand record = pattern_;
    // The four arrays decay to pointers into the record, so the loop fills them in place. The
    // non-zero identifiers make it visible if a reset wipes them.
    for (auto* ids : {record.uIdSvSoldering, record.uIdSvGlue, record.uIdSvSewing, record.uIdSvBrackets}) {
      ids[0] = 227455031222u;
      ids[1] = 0;
    }
    record.lParCom3 = static_cast<int32_t>(0xA5A5A5A5u);
    record.lParCom4 = 0x1C;
    Use(record);
    Open();
    dialogs().Click(c.button);
    const ParamLibCommand written = AcceptOn(c.page);
    ParamLibCommand expected = record;
    InitParamLibCommand(&expected, c.command, false);
    // The initialisation works on the whole record; copying the identifiers back states that a
    // page's reset must leave all four as stored.
    std::memcpy(expected.uIdSvSoldering, record.uIdSvSoldering, sizeof expected.uIdSvSoldering);
    std::memcpy(expected.uIdSvGlue, record.uIdSvGlue, sizeof expected.uIdSvGlue);
    std::memcpy(expected.uIdSvSewing, record.uIdSvSewing, sizeof expected.uIdSvSewing);
    std::memcpy(expected.uIdSvBrackets, record.uIdSvBrackets, sizeof expected.uIdSvBrackets);
    if (c.command == 206) {
      // Bits the command's defaults cover but this page does not own; they are taken from the
      // stored record again.
      expected.lParCom3 = (expected.lParCom3 & ~0xC) | (record.lParCom3 & 0xC);
      expected.lParCom4 = (expected.lParCom4 & ~0x1C) | (record.lParCom4 & 0x1C);
      // The defaults set the dash without the sizes above the shelf, which the page shows unticked.
      expected.lParCom4 &= ~0x1;
    }
    EXPECT_TRUE(SameRecords(written, expected));
    // Repeats two words already covered by the byte comparison, which reports only true or false,
    // so that a failure prints their values.
    EXPECT_EQ(written.lParCom3, expected.lParCom3);
    EXPECT_EQ(written.lParCom4, expected.lParCom4);
  }
}

// ---------------------------------------------------------------- every page

TEST_F(CommandPagesTest, TheRegistryBuildsEveryPageOfTheTable) {
  std::vector<int> numbers;
  // Numbers 1 to 26 are consecutive; those above have gaps and are listed one by one, 36 pages in
  // all.
  for (int n = 1; n <= 26; ++n) numbers.push_back(n);
  for (int n : {31, 32, 33, 37, 38, 39, 40, 41, 42, 44}) numbers.push_back(n);
  ASSERT_EQ(numbers.size(), 36u);
  std::vector<int> missing;
  for (int n : numbers) {
    SCOPED_TRACE(n);
    const int id = 1700 + n - 1;
    QDialogBaseParam* page = SettingsPageRegistry::Instance().Create(id, nullptr);
    if (!page) {
      missing.push_back(n);
      // Collects the number and goes on, so one absent page does not hide failures in the others.
      continue;
    }
    EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()), QStringLiteral("QDialogParam%1").arg(n));
    EXPECT_EQ(page->GetHelpID(), id);
    // Equal minimum and maximum sizes fix the page at 470 by 480.
    EXPECT_EQ(page->minimumSize(), QSize(470, 480));
    EXPECT_EQ(page->maximumSize(), QSize(470, 480));
    EXPECT_GT(settings_pages::TitleId(id), 0);
    EXPECT_FALSE(QLoadStr(settings_pages::TitleId(id)).isEmpty());
    delete page;
  }
  // These ids are the gaps in the numbering, 27 to 30, 34 to 36 and 43; the registry must not
  // claim them.
  for (int id : {1726, 1727, 1728, 1729, 1733, 1734, 1735, 1742}) EXPECT_FALSE(SettingsPageRegistry::Instance().Has(id));
  // The construction-element pages 13 and 20 come with their own work.
  for (int n : missing) EXPECT_TRUE(n == 13 || n == 20) << "page " << n << " is not registered";
  // Comes after all the checks, so a page absent for another reason has already failed the test by
  // then.
  if (!missing.empty()) GTEST_SKIP() << missing.size() << " construction-element pages not registered yet";
}

// Opening the dialog on a tree page's id selects its item and shows it under its title; the ids
// without a page show none.
TEST_F(CommandPagesTest, OpeningOnEveryPageIdSelectsThatPage) {
  std::vector<int> ids;
  // Leaves out 24 and 25, which have no item in the tree, and whatever the registry does not hold.
  for (int n = 1; n <= 44; ++n)
    if (n != 24 && n != 25 && SettingsPageRegistry::Instance().Has(1700 + n - 1)) ids.push_back(1700 + n - 1);
  // The ids without a page are opened too, to check that the dialog then shows neither a page nor
  // a title.
  for (int id : {1726, 1727, 1728, 1729, 1733, 1734, 1735, 1742}) ids.push_back(id);
  for (int id : ids) {
    SCOPED_TRACE(id);
    const bool hasPage = SettingsPageRegistry::Instance().Has(id);
    Open();
    dialogs().Call([id, hasPage](QWidget& window) {
      auto& dialog = static_cast<QDialogSetting&>(window);
      const QList<QTreeWidgetItem*> selected = dialog.findChild<QTreeWidget*>("treeWidget")->selectedItems();
      // Becomes null unless exactly one item is selected, so the assertion further down also
      // rejects an empty or multiple selection.
      QTreeWidgetItem* item = selected.size() == 1 ? selected.front() : nullptr;
      QLabel* title = dialog.findChild<QLabel*>("label");
      if (!hasPage) {
        EXPECT_EQ(dialog.GetPage(), nullptr);
        EXPECT_TRUE(title->text().isEmpty());
        return;
      }
      ASSERT_NE(dialog.GetPage(), nullptr);
      EXPECT_EQ(dialog.GetPage()->GetHelpID(), id);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), id);
      EXPECT_EQ(title->text(), QLoadStr(settings_pages::TitleId(id)));
    });
    dialogs().Reject();
    RunDialog(id);
  }
}

// The tree printed by the host: indented, each page with its id.
TEST_F(CommandPagesTest, TheHostPrintsTheTreeWithThePageIds) {
  Open();
  dialogs().Print("treeWidget");
  dialogs().Reject();
  // The id 0 names no page; only the tree is of interest here.
  RunDialog(0);
  ASSERT_FALSE(dialogs().Printed().empty());
  const std::wstring tree = dialogs().Printed().back();
  // The leading line break ties the group's title to the start of a line without indent, and its
  // page must follow directly, indented by two spaces and with its id.
  const std::wstring tableGroup =
      L"\n" + QLoadStr(30774).toStdWString() + L"\n  " + QLoadStr(31021).toStdWString() + L" — page 1720\n";
  EXPECT_NE(tree.find(tableGroup), std::wstring::npos) << ToUtf8(tree);
  EXPECT_NE(tree.find(L"  " + QLoadStr(32035).toStdWString() + L" — page 1737"), std::wstring::npos) << ToUtf8(tree);
  EXPECT_EQ(tree.find(L"page 1723"), std::wstring::npos) << "the first-start pages have no item";
}

}  // namespace
}  // namespace seamline::test
