// The non-standard seam designation dialog, opened by the weld designation command in a drawing
// on the shipped lists (and on a copy with a longer method list).
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QGridLayout>
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ParamView.h"
#include "QComboBoxSL.h"
#include "QDialogNoStdHov.h"
#include "SqlScript.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// The type letters by code point.
const std::wstring kT1 = L"\u0422" L"1";      // tee joint
const std::wstring kIP = L"\u0418\u041F";     // ИП
const std::wstring kEmDashText = L"\u2014";

// The dialog's working text and size record, as the user left them.
struct Access : QDialogNoStdHov {
  // A pointer to a protected member may be formed only through the derived class, yet its type
  // names the class that declares the member. It can therefore be applied to a plain
  // QDialogNoStdHov, and no Access object is ever made.
  static constexpr auto text = &Access::m_textTemp;
  static constexpr auto sizes = &Access::m_arrParTip;
  static constexpr auto reset = &Access::m_Reset;
};
// Returns the dialog's live record, not a copy: a reference taken once keeps showing what later
// clicks do, and writing through it bypasses the widgets. It must not outlive the dialog.
CTextOboznSvHov& Working(QDialogNoStdHov& dialog) { return dialog.*Access::text; }
// Reads the first size record. front() has no defined result on an empty container, so the dialog
// must have filled its records by then.
ParamTip& SizeRecord(QDialogNoStdHov& dialog) { return (dialog.*Access::sizes).front(); }
int32_t& ResetBits(QDialogNoStdHov& dialog) { return dialog.*Access::reset; }

// Each test follows the same path: fill Stored(), which is the command's data, open a dialog on
// it, act through the widgets or handlers, then read Working(). The two are separate records, and
// the tests of OK and Cancel check when the first takes over the second.
class NoStdHovTest : public WeldDialogTest {
 protected:
  // The base class runs first because Tab() and host() are used right after it. A flag of 0 makes
  // the dialog open in the free mode, and clearing the messages leaves MessageTexts() with only
  // what the test itself causes.
  void SetUp() override {
    WeldDialogTest::SetUp();
    Tab().iGostNoStHov = 0;
    host().ClearMessages();
  }
  // A reference into the command, so assigning to it changes what the next dialog opens on. Take a
  // copy where a test has to compare with an earlier state.
  CTextOboznSvHov& Stored() { return command_->GetTextNoSt(); }
  // The size variables the dialog gives a word of the kind "e, k" and the stored sizes, as a
  // designation made before.
  void StoreNames(int32_t word) {
    // Bit 0x2 marks a leg on the face side and bit 0x20 a leg on the reverse side: 33 is 0x21 and
    // gives "e" with "k2/k3", 34 is 0x22 and gives two leg names. The diameter word 3 also has bit
    // 0x2 and would be named a leg, so it must not be passed here.
    ParamTipVariable& v = Stored().stPTV_;
    std::wcscpy(v.parF1[0], (word & 0x2) != 0 ? L"k/k1" : L"e");
    std::wcscpy(v.parO1[0], (word & 0x20) != 0 ? L"k2/k3" : L"e1");
    // The values are copied from the stored sizes, so those have to be set before this call.
    // wcsncpy adds no terminator to a value of nine characters or more, so keep the test sizes
    // shorter.
    std::wcsncpy(v.parF1[1], Stored().m_sParam.c_str(), 9);
    std::wcsncpy(v.parO1[1], Stored().m_sParamObor.c_str(), 9);
  }
  // The dialog gets the command as it is at this moment, so stored data and settings have to be
  // ready before the call. It has no parent widget, which leaves the unique_ptr as its only owner.
  std::unique_ptr<QDialogNoStdHov> Dialog() { return std::make_unique<QDialogNoStdHov>(nullptr, command_.get()); }

  template <class T>
  static T* W(QWidget& dialog, const char* name) {
    // Looks the child up by object name and type together. A renamed widget or a changed class
    // ends the test with the name in the message instead of a null dereference.
    T* widget = dialog.findChild<T*>(name);
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
  }
  // The dialogs are not shown, so isVisible() would be false for their children. isVisibleTo()
  // tells whether the widget would appear once the dialog does, which is false as soon as it or a
  // parent in between is hidden.
  static bool Shown(QWidget& dialog, const char* name) { return W<QWidget>(dialog, name)->isVisibleTo(&dialog); }
  // The position is relative to the parent widget, so two results compare only for widgets with
  // the same parent.
  static int X(QWidget& dialog, const char* name) { return W<QWidget>(dialog, name)->geometry().x(); }
  static QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  // Acts as a user's pick. setCurrentIndex() alone does not emit textActivated, which Qt keeps for
  // user action, so the signal is sent by hand after the row is set. A missing text throws, since
  // row -1 would quietly clear the choice.
  static void Choose(QComboBox* combo, const std::wstring& text) {
    const int row = combo->findText(QString::fromStdWString(text));
    if (row < 0) throw std::runtime_error("no item");
    combo->setCurrentIndex(row);
    emit combo->textActivated(combo->itemText(row));
  }
  // Works only on an editable combo, because lineEdit() is null otherwise. setText() emits
  // textChanged but not textEdited.
  static void TypeText(QComboBox* combo, const QString& text) {
    combo->setFocus();
    combo->lineEdit()->setText(text);
  }
  // The id is 0 for the "e" and "k" sizes, 1 for "e Кш" and 2 for the diameter. click() sends the
  // signals of a real press and does nothing on a disabled button.
  static void Kind(QDialogNoStdHov& dialog, int id) {
    W<QButtonGroup>(dialog, "buttonGroupType")->button(id)->click();
  }
};

// ---------------------------------------------------------------- opening

TEST_F(NoStdHovTest, OpensOnTheShippedListsInTheFreeMode) {
  auto dialog = Dialog();
  QComboBox* types = W<QComboBox>(*dialog, "tipCBox");
  EXPECT_EQ(types->count(), 64);
  // With no stored type nothing is selected. Row 0 here would mean that the dialog had picked a
  // type by itself.
  EXPECT_EQ(types->currentIndex(), -1);
  EXPECT_EQ(Items(W<QComboBox>(*dialog, "sposobCBox")),
            (QStringList{"ИН", "ИНп", "ИП", "УП", "АФ", "МФ"}));
  EXPECT_TRUE(Shown(*dialog, "tipCBox"));
  EXPECT_TRUE(Shown(*dialog, "razDownSCBox"));
  EXPECT_FALSE(Shown(*dialog, "textOboznCBox"));
  EXPECT_EQ(W<QComboBox>(*dialog, "lenCBox")->currentText(), "") << "no length stored";
  EXPECT_EQ(W<QComboBox>(*dialog, "textOboznCBox")->lineEdit()->maxLength(), 128);
  EXPECT_TRUE(MessageTexts().empty());
}


// The stored state comes back: the text mode when a text is stored (the command's GOST flag is
// written only by OK), the mode without joint data, and the kind button by the face size kind.
TEST_F(NoStdHovTest, OpeningRestoresTheStoredModeAndKind) {
  struct Case {
    int32_t word;
    int kind;
  };
  // The button follows the low hexadecimal digit of the word: 34 is 0x22, so digit 2 selects
  // button 0, while 51 is 0x33 and digit 3 selects button 2. The upper digit describes the reverse
  // side and does not change the button.
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{34, 0}, Case{3, 2}, Case{51, 2}, Case{4, 1}}) {
    Stored().m_lTypeParam = c.word;
    auto dialog = Dialog();
    EXPECT_EQ(W<QButtonGroup>(*dialog, "buttonGroupType")->checkedId(), c.kind) << c.word;
  }
  // The flag is set together with a text to show which one wins: the dialog opens with the text
  // box checked and the GOST box unchecked.
  Tab().iGostNoStHov = 1;
  Stored().m_CDopZnHer.m_sText = L"Шов по чертежу";
  {
    auto dialog = Dialog();
    EXPECT_TRUE(W<QCheckBox>(*dialog, "textCBox")->isChecked());
    EXPECT_FALSE(W<QCheckBox>(*dialog, "gostCBox")->isChecked());
    EXPECT_TRUE(Shown(*dialog, "textOboznCBox"));
    EXPECT_EQ(W<QComboBox>(*dialog, "textOboznCBox")->currentText(), "Шов по чертежу");
    W<QPushButton>(*dialog, "cancelButton")->click();
  }
  EXPECT_EQ(Tab().iGostNoStHov, 1) << "Cancel leaves the command's flag";
  Stored().m_CDopZnHer.m_sText.clear();
  // The command's flag is still 1 here and the text has just been cleared, so it is the stored
  // empty mark that selects the mode without joint data.
  Stored().m_bEmptyNoStHov = true;
  auto empty = Dialog();
  EXPECT_TRUE(W<QCheckBox>(*empty, "noGostCBox")->isChecked());
  EXPECT_FALSE(Shown(*empty, "razUpSCBox"));
  EXPECT_FALSE(Shown(*empty, "ekHRButton"));
}

// One table over the size kinds and modes: the word, the variable names, the rows shown and the
// places of the face size and the length.
TEST_F(NoStdHovTest, SizeKindsGiveTheirWordNamesAndRows) {
  enum Mode { Free, Gost, Text, Empty };
  struct Case {
    const char* name;
    Mode mode;
    int kind;
    bool both, faceLeg, backLeg;
    // The low hexadecimal digit is the face size kind and the next digit the reverse one, zero for
    // a one-sided seam. "e k" is 0x21 = 33: kind 1 on the face, kind 2 on the reverse. Text mode
    // has the word 0.
    int32_t word;
    // The order is face size, its second variable, reverse size, its second variable, the same as
    // in the got array below.
    const wchar_t* names[4];
    bool type, back, length, overlap, stagger;
    const char* separator;
  };
  // Hidden rows do not imply an empty word: "empty" hides the fields checked here and still keeps
  // word 1 with its names. "e Ksh" has only one variable name, and the other three are blank.
  const Case cases[] = {
      {"text", Text, 0, false, false, false, 0, {L"x", L"g", L"x1", L"g1"}, false, false, false, false, false, ""},
      {"e", Free, 0, false, false, false, 1, {L"e", L"g", L"e1", L"g1"}, true, true, true, true, true, "—"},
      {"e both", Free, 0, true, false, false, 17, {L"e", L"g", L"e1", L"g1"}, true, true, true, true, true, "—"},
      {"k", Free, 0, false, true, false, 2, {L"k/k1", L"gk", L"e1", L"g1"}, true, true, true, true, true, "—"},
      {"k both", Free, 0, true, true, false, 18, {L"k/k1", L"gk", L"e1", L"g1"}, true, true, true, true, true, "—"},
      {"e k", Free, 0, true, false, true, 33, {L"e", L"g", L"k2/k3", L"gk1"}, true, true, true, true, true, "—"},
      {"k k", Free, 0, true, true, true, 34, {L"k/k1", L"gk", L"k2/k3", L"gk1"}, true, true, true, true, true, "—"},
      {"d", Free, 2, false, false, false, 3, {L"d", L"g", L"d1", L"g1"}, true, false, false, true, true, ""},
      {"d both", Free, 2, true, false, false, 51, {L"d", L"g", L"d1", L"g1"}, true, false, false, true, true, ""},
      {"e Ksh", Free, 1, false, false, false, 4, {L"e Кш", L"", L"", L""}, true, true, true, true, false, "X"},
      {"gost e", Gost, 0, false, false, false, 1, {L"e", L"g", L"e1", L"g1"}, false, false, true, false, true, "—"},
      {"empty", Empty, 0, false, false, false, 1, {L"e", L"g", L"e1", L"g1"}, false, false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    // The flag decides the mode at opening. GOST rows start in their mode this way and click
    // nothing for it, and "empty" rows start there too and then click their own box. Text rows
    // start in the free mode.
    Tab().iGostNoStHov = c.mode == Gost || c.mode == Empty ? 1 : 0;
    auto dialog = Dialog();
    // The order matters. The kind comes first because it decides which buttons exist for the user,
    // the second side comes before the reverse leg because that leg button is shown only for
    // two-sided seams, and the mode comes last because it hides the fields.
    Kind(*dialog, c.kind);
    if (c.both) W<QCheckBox>(*dialog, "hov2CBox")->click();
    if (c.faceLeg) W<QPushButton>(*dialog, "katetPButton")->click();
    if (c.backLeg) W<QPushButton>(*dialog, "katetDownButton")->click();
    if (c.mode == Text) W<QCheckBox>(*dialog, "textCBox")->click();
    if (c.mode == Empty) W<QCheckBox>(*dialog, "noGostCBox")->click();
    const CTextOboznSvHov& text = Working(*dialog);
    const ParamTipVariable& v = SizeRecord(*dialog).stPTV;
    EXPECT_EQ(text.m_lTypeParam, c.word) << c.name;
    // The word is held in the working text and in the size record, and a click has to change both.
    // OK warns when they differ, as the test with message 31876 shows.
    EXPECT_EQ(SizeRecord(*dialog).lParam, c.word) << c.name;
    const wchar_t* got[4] = {v.parF1[0], v.parF2[0], v.parO1[0], v.parO2[0]};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::wstring(got[i]), c.names[i]) << c.name << " " << i;
    EXPECT_EQ(Shown(*dialog, "tipCBox"), c.type) << c.name;
    EXPECT_EQ(Shown(*dialog, "sposobCBox"), c.type) << c.name;
    EXPECT_EQ(Shown(*dialog, "razDownSCBox"), c.back) << c.name;
    EXPECT_EQ(Shown(*dialog, "lenCBox"), c.length) << c.name;
    EXPECT_EQ(Shown(*dialog, "overlapCBox"), c.overlap) << c.name;
    EXPECT_EQ(Shown(*dialog, "depthCBox"), c.overlap) << c.name;
    EXPECT_EQ(Shown(*dialog, "hagHPButton"), c.stagger) << c.name;
    EXPECT_EQ(Shown(*dialog, "textOboznCBox"), c.mode == Text) << c.name;
    EXPECT_EQ(Shown(*dialog, "razUpSCBox"), c.mode == Free || c.mode == Gost) << c.name;
    if (c.length) {
      EXPECT_EQ(W<QLabel>(*dialog, "tireLenLabel")->text().toStdString(), c.separator) << c.name;
    }
    // The face size stands after the kind buttons' start, behind a leg or diameter button.
    if (c.mode == Free) {
      const int start = X(*dialog, "ekHRButton");
      // With a button, the field starts 30 further right and is 95 wide; without one it is 125
      // wide. Both end at start + 125, so the right edge does not move when the kind changes.
      const bool button = c.kind == 0 || c.kind == 2;
      EXPECT_EQ(X(*dialog, "razUpSCBox"), button ? start + 30 : start) << c.name;
      EXPECT_EQ(W<QWidget>(*dialog, "razUpSCBox")->width(), button ? 95 : 125) << c.name;
      EXPECT_EQ(Shown(*dialog, "diametrPButton"), c.kind == 2) << c.name;
      EXPECT_EQ(Shown(*dialog, "katetPButton"), c.kind == 0) << c.name;
      EXPECT_EQ(Shown(*dialog, "katetDownButton"), c.kind == 0 && c.both) << c.name;
    }
    // The "e Кш" kind has no second side: the box for it is disabled and unchecked, which is why
    // its table row must keep "both" false.
    const bool ksh = c.kind == 1 && c.mode == Free;
    EXPECT_EQ(W<QCheckBox>(*dialog, "hov2CBox")->isEnabled(), !ksh) << c.name;
    if (ksh) {
      EXPECT_FALSE(W<QCheckBox>(*dialog, "hov2CBox")->isChecked());
    }
  }
}

// In GOST mode the type, method and reverse size go; in text mode every row update empties the
// fields, the text included, so the text is typed after the mode is chosen.
TEST_F(NoStdHovTest, ModeSwitchesEmptyWhatTheyHide) {
  Stored().m_sTip = kT1;
  Stored().m_sSposob = kIP;
  Stored().m_sParam = L"5";
  Stored().m_sParamObor = L"4";
  Stored().m_sLhov = L"100";
  Stored().m_sOverlap = L"20";
  // 17 is 0x11, an "e" size on both sides, so the stored face and reverse sizes both have a field
  // to appear in before the switch.
  Stored().m_lTypeParam = 17;
  auto dialog = Dialog();
  EXPECT_EQ(W<QComboBox>(*dialog, "tipCBox")->currentText().toStdWString(), kT1);
  EXPECT_EQ(W<QComboBox>(*dialog, "lenCBox")->currentText(), "100");
  W<QCheckBox>(*dialog, "gostCBox")->click();
  // The reference is taken once and read again after each later click, so the checks below see the
  // record as it changes.
  CTextOboznSvHov& text = Working(*dialog);
  EXPECT_EQ(text.m_sTip, L"");
  EXPECT_EQ(text.m_sSposob, L"");
  EXPECT_EQ(text.m_sParam, L"") << "the face of \"e, k\" too";
  EXPECT_EQ(text.m_sParamObor, L"");
  EXPECT_EQ(text.m_sOverlap, L"");
  // The length is the one stored field checked here that survives, because GOST mode still shows
  // it.
  EXPECT_EQ(text.m_sLhov, L"100");
  EXPECT_FALSE(W<QCheckBox>(*dialog, "textCBox")->isEnabled());
  // GOST has to be switched off first: it disables the text box, and a click on a disabled box
  // would change nothing.
  W<QCheckBox>(*dialog, "gostCBox")->click();
  W<QCheckBox>(*dialog, "textCBox")->click();
  EXPECT_EQ(text.m_sLhov, L"");
  TypeText(W<QComboBox>(*dialog, "textOboznCBox"), "Шов 1");
  EXPECT_EQ(text.m_CDopZnHer.m_sText, L"Шов 1");
  // The box for the second side still responds in text mode, and its click runs the row update.
  // The word stays 0 whatever the box says.
  W<QCheckBox>(*dialog, "hov2CBox")->click();
  EXPECT_EQ(text.m_CDopZnHer.m_sText, L"") << "a row update in text mode empties the text";
  EXPECT_EQ(text.m_lTypeParam, 0);
}

// The checks of OK, one table: the warning of the first failed rule, or none.
TEST_F(NoStdHovTest, TheChecksBeforeOkWarnByTheFirstFailedRule) {
  // Bit 24 lets a type with a length stand without a size, provided there is no pitch sign. For a
  // leg it is not enough alone: word 2 still warns 32346 until bit 25 is set as well.
  constexpr int32_t kBit24 = 1 << 24, kBit25 = 1 << 25;
  struct Case {
    const char* name;
    int32_t word;
    const wchar_t *face, *back, *tip, *length, *pitch;
    bool chain;
    int32_t bits;
    int warning;  // 0: accepted
  };
  // Rows differ from an accepted neighbour by little, to pin one rule each. A length of 50 with
  // pitch 100 and the sign passes; without the length it gives 30320, without the pitch 32288. A
  // type alone passes, while a length alone gives 30321.
  const Case cases[] = {
      {"pitch without length", 1, L"5", L"", L"", L"", L"100", true, 0, 30320},
      {"pitch sign without pitch", 1, L"5", L"", L"", L"50", L"", true, 0, 32288},
      {"reverse size alone", 17, L"", L"4", L"", L"", L"", false, 0, 30321},
      {"type alone", 1, L"", L"", L"Т1", L"", L"", false, 0, 0},
      {"length without size", 1, L"", L"", L"", L"50", L"", false, 0, 30321},
      {"face leg missing", 2, L"", L"", L"Т1", L"50", L"", false, 0, 32346},
      {"reverse leg missing", 33, L"5", L"", L"", L"", L"", false, 0, 32346},
      {"face size alone", 1, L"5", L"", L"", L"", L"", false, 0, 0},
      {"chain 50/100", 1, L"5", L"", L"", L"50", L"100", true, 0, 0},
      {"short form", 1, L"", L"", L"Т1", L"50", L"", false, kBit24, 0},
      {"short form with a sign", 1, L"", L"", L"Т1", L"50", L"", true, kBit24, 31626},
      {"short form of a leg", 2, L"", L"", L"Т1", L"50", L"", false, kBit24, 32346},
      {"short form of a leg, bit 25", 2, L"", L"", L"Т1", L"50", L"", false, kBit24 | kBit25, 0},
  };
  for (const Case& c : cases) {
    host().ClearMessages();
    settings().lParCom2 = c.bits;
    // The whole record is replaced so that nothing from the previous row remains. The settings
    // bits are set again for each row for the same reason.
    Stored() = CTextOboznSvHov();
    Stored().m_lTypeParam = c.word;
    Stored().m_sParam = c.face;
    Stored().m_sParamObor = c.back;
    Stored().m_sTip = c.tip;
    Stored().m_sLhov = c.length;
    Stored().m_sHag = c.pitch;
    Stored().m_bZnakHag = c.chain;
    // Must follow the size assignments, since it copies them into the size variables that the
    // dialog opens with.
    StoreNames(c.word);
    auto dialog = Dialog();
    CTextOboznSvHov& text = Working(*dialog);
    // Guards the table itself: if opening dropped the type, the rows that depend on one would be
    // testing a different rule.
    EXPECT_EQ(text.m_sTip, std::wstring(c.tip)) << c.name;
    EXPECT_EQ(dialog->IsValidDataObozn(), c.warning == 0) << c.name;
    const std::vector<std::wstring> shown = MessageTexts();
    if (c.warning == 0) {
      EXPECT_TRUE(shown.empty()) << c.name;
    } else {
      // ASSERT rather than EXPECT, because front() on an empty vector is undefined. Exactly one
      // message also proves that checking stops at the first failed rule.
      ASSERT_EQ(shown.size(), 1u) << c.name;
      EXPECT_EQ(shown.front(), Text(c.warning)) << c.name;
    }
  }
}

// Filter 5 keeps П, О, Р and what begins with another letter; filters 1 to 4 their own letter;
// an empty type passes every filter.
TEST_F(NoStdHovTest, TheTypeFiltersKeepTheirLetters) {
  auto dialog = Dialog();
  struct Case {
    std::wstring type;
    int filter;
    bool kept;
  };
  const wchar_t P = L'\u041F';
  // Under filter 5 the letters Н, С, Т and У are dropped, each one the mark of another filter's
  // types, while "X9" passes because it starts with none of them. Filter 3 keeps Т and drops С,
  // and filter 0 lets С through.
  for (const Case& c : {Case{L"\u041F" L"1", 5, true}, Case{L"\u041E" L"2", 5, true}, Case{L"\u0420" L"3", 5, true},
                        Case{L"X9", 5, true}, Case{L"\u041D" L"1", 5, false}, Case{L"\u0421" L"1", 5, false},
                        Case{L"\u0422" L"1", 5, false}, Case{L"\u0423" L"1", 5, false}, Case{L"", 5, true},
                        Case{L"\u0422" L"1", 3, true}, Case{L"\u0421" L"1", 3, false}, Case{L"", 3, true},
                        Case{L"\u0421" L"1", 0, true}}) {
    const std::wstring letters = dialog->GetFiltrStr(c.filter);
    // The letter handed to IsAddTip is П for filter 5 and otherwise the first one of the filter's
    // string, or the zero character if that string is empty.
    const wchar_t letter = c.filter == 5 ? P : letters.empty() ? L'\0' : letters.front();
    EXPECT_EQ(dialog->IsAddTip(c.type, c.filter, letter), c.kept) << c.filter << " " << ToUtf8(c.type);
  }
}

// The filter menu narrows the list and names the button by its letter; the working type stays.
TEST_F(NoStdHovTest, TheFilterMenuNarrowsTheListAndKeepsTheType) {
  Stored().m_sTip = kT1;
  auto dialog = Dialog();
  // The answer is queued first because the menu opens and closes inside OnTypeTip(), which returns
  // with the list already narrowed.
  dialogs().QueueMenuChoice(Text(32216));
  dialog->OnTypeTip();
  QComboBox* types = W<QComboBox>(*dialog, "tipCBox");
  EXPECT_EQ(types->count(), 10);
  // Narrowing leaves the combo with no selected row although the working record keeps its type.
  // Code that reads the type from the combo at this point would lose it.
  EXPECT_EQ(types->currentIndex(), -1);
  EXPECT_EQ(W<QPushButton>(*dialog, "tipHovButton")->text(), "Т");
  EXPECT_EQ(Working(*dialog).m_sTip, kT1);
  // The next menu marks the chosen filter.
  struct MarkWatch : QObject {
    QString marked;
    // Looks at a menu at the moment it is shown and remembers the action that has an icon, which
    // is how the current filter is marked. Returning false lets the event go on to the menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::Show)
        for (QAction* action : menu->actions())
          if (!action->icon().isNull()) marked = action->text();
      return false;
    }
  } watch;
  // On the application object the filter sees the events of its widgets, so no pointer to the menu
  // is needed. It is removed right after the call so that later menus do not overwrite the result.
  qApp->installEventFilter(&watch);
  // This choice lifts the filter: the list returns to 64 types, and the button shows its general
  // text instead of a letter.
  dialogs().QueueMenuChoice(Text(30895));
  dialog->OnTypeTip();
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(watch.marked.toStdWString(), Text(32216));
  EXPECT_EQ(types->count(), 64);
  EXPECT_EQ(W<QPushButton>(*dialog, "tipHovButton")->text().toStdWString(), Text(30953));
}

// A right click on the type combo opens the grid of types; its filter narrows the combo too.
TEST_F(NoStdHovTest, TheTypeGridOfTheRightClickChoosesTheType) {
  auto dialog = Dialog();
  QComboBox* types = W<QComboBox>(*dialog, "tipCBox");
  // The clicks are queued in the order they are to happen: first the filter button in the grid,
  // then the button labelled with the type. They must be waiting before the signal is sent, since
  // the grid is answered within it.
  dialogs().Expect("QDialogMenuTip");
  dialogs().Click("tFRButton");
  dialogs().Click(ToUtf8(kT1));
  emit types->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(types->currentText().toStdWString(), kT1);
  EXPECT_EQ(Working(*dialog).m_sTip, kT1);
  EXPECT_EQ(types->count(), 10) << "the tee types, as the filter menu leaves them";
}

// The reset bits empty their groups when the type changes, and live in the 4-byte file; with
// every bit clear nothing is emptied.
TEST_F(NoStdHovTest, ResetBitsEmptyTheirGroupsOnATypeChange) {
  struct Case {
    int32_t bits;
    bool param, length, signs, roughness;
  };
  // Bit 1 stands for the sizes, 2 for the length, 4 for the signs and 8 for the roughness; 15 is
  // the sum of the four and empties each group.
  for (const Case& c : {Case{0, false, false, false, false}, Case{1, true, false, false, false},
                        Case{2, false, true, false, false}, Case{4, false, false, true, false},
                        Case{8, false, false, false, true}, Case{15, true, true, true, true}}) {
    Stored() = CTextOboznSvHov();
    Stored().m_sParam = L"5";
    Stored().m_sLhov = L"50";
    Stored().m_CDopZnHer.m_bUsHvUp = true;
    Stored().m_CDopZnHer.m_sHerohUp = L"Ra 6,3";
    {
      // The inner block ends the dialog's life without OK or Cancel. The bits are on disk after
      // that, and the second dialog reads them back.
      auto dialog = Dialog();
      ResetBits(*dialog) = c.bits;
    }
    EXPECT_EQ(ConfigFile(L"DialogNoStdHov.cfg").size(), 4u);
    auto dialog = Dialog();
    EXPECT_EQ(ResetBits(*dialog), c.bits);
    // The emptying is tied to a change of type, so a type is picked as a user would do it. Opening
    // the dialog alone leaves the groups filled.
    Choose(W<QComboBox>(*dialog, "tipCBox"), kT1);
    const CTextOboznSvHov& text = Working(*dialog);
    EXPECT_EQ(text.m_sTip, kT1);
    EXPECT_EQ(text.m_sParam.empty(), c.param) << c.bits;
    EXPECT_EQ(text.m_sLhov.empty(), c.length) << c.bits;
    // The flag was stored as true, so it is expected to survive exactly when the signs are not
    // reset. The button has to follow the record.
    EXPECT_EQ(text.m_CDopZnHer.m_bUsHvUp, !c.signs) << c.bits;
    EXPECT_EQ(W<QPushButton>(*dialog, "usilUpCButton")->isChecked(), !c.signs) << c.bits;
    EXPECT_EQ(text.m_CDopZnHer.m_sHerohUp.empty(), c.roughness) << c.bits;
  }
}

// The method grid: a list of 31 lays out as columns of 15, 15 and 1; closed without a choice it
// still stores the combo's method.
TEST_F(NoStdHovTest, TheMethodGridHasColumnsOfFifteen) {
  // The test works on its own copy of the data folder, because the method table is rewritten below
  // and other tests count on the shipped list.
  const fs::path data = root_ / "DataWeld";
  fs::copy(BuildStage() / "Libs" / "Seamline" / "DataWeld", data, fs::copy_options::recursive);
  // Builds one INSERT: the first row is in the string already and the loop appends the other 30,
  // which makes 31 methods.
  std::string methods = "DELETE FROM SposobNoStandart; INSERT INTO SposobNoStandart VALUES ('M1')";
  for (int i = 2; i <= 31; ++i) methods += ", ('M" + std::to_string(i) + "')";
  ExecuteSql(data / "SysWeld" / "NoStandart.db", methods + ";");
  const std::wstring folder = FromUtf8(data.string()) + L"/";
  // The path gets a closing slash and is cut one element short of the array, which leaves the last
  // element untouched. It must be set before the dialog opens, as the list is read from there.
  std::wcsncpy(settings().wsPathDataWeld, folder.c_str(), std::size(settings().wsPathDataWeld) - 1);
  auto dialog = Dialog();
  QComboBox* combo = W<QComboBox>(*dialog, "sposobCBox");
  ASSERT_EQ(combo->count(), 31);
  struct GridWatch : QObject {
    std::vector<int> columns = std::vector<int>(3, 0);
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* menu = qobject_cast<QMenu*>(watched);
      if (!menu || event->type() != QEvent::Show) return false;
      // Counts buttons by their column in the grid layout: 31 methods fill two columns of 15 and
      // leave one in the third. The test for column < 3 keeps the index inside the vector.
      for (QToolButton* button : menu->findChildren<QToolButton*>()) {
        auto* grid = qobject_cast<QGridLayout*>(button->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columnsSpan = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rows, &columnsSpan);
        if (column < 3) ++columns[static_cast<size_t>(column)];
      }
      return false;
    }
  } watch;
  // The row is set without sending textActivated, so M7 in the working record below does not rest
  // on that signal.
  combo->setCurrentIndex(combo->findText("M7"));
  qApp->installEventFilter(&watch);
  dialog->OnRightClickSposobCB(QPoint(2, 2));  // nothing queued: closed without a choice
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(watch.columns, (std::vector<int>{15, 15, 1}));
  EXPECT_EQ(Working(*dialog).m_sSposob, L"M7");
  dialogs().QueueMenuChoice(L"M31");
  dialog->OnRightClickSposobCB(QPoint(2, 2));
  EXPECT_EQ(combo->currentText(), "M31");
  EXPECT_EQ(Working(*dialog).m_sSposob, L"M31");
}

// The hide-all button stays checked only with a positive seam number and some content.
TEST_F(NoStdHovTest, HideAllNeedsANumberAndContent) {
  struct Case {
    const char* number;
    const wchar_t* face;
    bool checked;
  };
  // Only the first row has both a positive number and a size. "0" and an empty number fail on the
  // number, and the last row fails on the missing content.
  for (const Case& c : {Case{"3", L"5", true}, Case{"0", L"5", false}, Case{"", L"5", false},
                        Case{"3", L"", false}}) {
    Stored() = CTextOboznSvHov();
    Stored().m_sParam = c.face;
    auto dialog = Dialog();
    W<QComboBox>(*dialog, "numCBox")->setEditText(c.number);
    // setChecked() emits no clicked signal, so the handler is called by hand afterwards. It is the
    // handler that unchecks the button again and keeps the working flag equal to it.
    W<QPushButton>(*dialog, "hideAllCButton")->setChecked(true);
    dialog->OnHideAll();
    EXPECT_EQ(W<QPushButton>(*dialog, "hideAllCButton")->isChecked(), c.checked) << c.number << ToUtf8(c.face);
    EXPECT_EQ(Working(*dialog).m_bNoShowObozn, c.checked) << c.number;
  }
}

// OK writes the record back: a one-number leg stands for two equal legs, the 3D seam takes the
// sizes and the command its GOST flag; Cancel leaves the command as it was.
TEST_F(NoStdHovTest, OkWritesTheSizesBackAndCancelLeavesTheCommand) {
  // 34 is 0x22, a leg on both sides. The face leg has one number and the reverse leg two, so both
  // forms pass through OK.
  Stored().m_lTypeParam = 34;
  Stored().m_sParam = L"6";
  Stored().m_sParamObor = L"6/8";
  StoreNames(34);
  Tab().bMontHov = false;
  // A copy is needed, because Stored() returns a reference and would be compared with itself after
  // the Cancel.
  const CTextOboznSvHov before = Stored();
  {
    auto dialog = Dialog();
    W<QPushButton>(*dialog, "obMontCButton")->click();
    TypeText(W<QComboBox>(*dialog, "lenCBox"), "100");
    W<QPushButton>(*dialog, "cancelButton")->click();
  }
  EXPECT_EQ(Stored().m_sLhov, before.m_sLhov);
  EXPECT_EQ(Stored().m_sParam, L"6");
  EXPECT_FALSE(Tab().bMontHov);
  EXPECT_EQ(Tab().iGostNoStHov, 0);

  auto dialog = Dialog();
  // Opening leaves the single number as it was stored; the doubling happens only when OK is
  // pressed.
  EXPECT_EQ(std::wstring(SizeRecord(*dialog).stPTV.parF1[1]), L"6");
  W<QPushButton>(*dialog, "obMontCButton")->click();
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_TRUE(MessageTexts().empty());
  const ParamTipVariable& v = Stored().stPTV_;
  EXPECT_EQ(std::wstring(v.parF1[0]), L"k/k1");
  EXPECT_EQ(std::wstring(v.parF1[1]), L"6/6");
  EXPECT_EQ(std::wstring(v.parO1[1]), L"6/8");
  EXPECT_TRUE(Tab().bMontHov);
  EXPECT_EQ(Tab().iGostNoStHov, 0);
  // Both 3D sizes are 6, the two equal legs of the face value "6/6"; the 8 of the reverse side
  // does not enter them.
  EXPECT_DOUBLE_EQ(command_->GetDataPhysical().dSeamSize3D, 6);
  EXPECT_DOUBLE_EQ(command_->GetDataPhysical().dSeamSize3D1, 6);
}

// The function edits the buffer in place and is given its length. "5" becomes "5/5", while a pair
// or an empty value stays. "123,45" stays single too: doubled, it would need 13 characters and a
// terminator, more than the ten elements of the field.
TEST_F(NoStdHovTest, ALegValueOfOneNumberIsDoubled) {
  struct Case {
    const wchar_t* value;
    const wchar_t* stored;
  };
  for (const Case& c : {Case{L"5", L"5/5"}, Case{L"6/8", L"6/8"}, Case{L"", L""}, Case{L"123,45", L"123,45"}}) {
    wchar_t field[10] = {};
    std::wcsncpy(field, c.value, 9);
    QDialogNoStdHov::CheckParamKatet(field, 10);
    EXPECT_EQ(std::wstring(field), c.stored) << ToUtf8(c.value);
  }
}

// A size-kind word out of step with the size record warns 31876; the designation is still
// written, without its size variables.
TEST_F(NoStdHovTest, AWordOutOfStepWarnsAndStillWritesTheDesignation) {
  Stored().m_sParam = L"5";
  auto dialog = Dialog();
  // The two words are set apart by hand after opening, bypassing the widgets, which would change
  // both together.
  Working(*dialog).m_lTypeParam = 2;
  SizeRecord(*dialog).lParam = 1;
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31876)});
  // The word written to the command is the one from the working text, not the 1 of the size
  // record.
  EXPECT_EQ(Stored().m_lTypeParam, 2);
  EXPECT_EQ(Stored().m_sParam, L"5");
}

// Saving as a template goes through the command under the designation's one-line name.
TEST_F(NoStdHovTest, SavingATemplateGoesThroughTheCommand) {
  Stored().m_sParam = L"5";
  auto dialog = Dialog();
  EXPECT_TRUE(dialog->OnSaveObozn());
  // Editing the working record directly leaves a reverse size with no face size, a combination
  // that the checks before OK refuse as well. The save returns false for it.
  Working(*dialog).m_sParam.clear();
  Working(*dialog).m_sParamObor = L"4";
  EXPECT_FALSE(dialog->OnSaveObozn()) << "refused by the check";
}
}  // namespace
}  // namespace seamline::test
