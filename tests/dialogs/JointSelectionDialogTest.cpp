// The joint selection dialog, opened from the standard seam dialog of the weld designation
// command and on its own, on a copy of the shipped data with two small standards of the tests.
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "QButtonViewDoc.h"
#include "QDialogTypeSvHov.h"

#include "JointSelectionFixture.h"

namespace seamline::test {
namespace {


// ---------------------------------------------------------------- opened from the standard seam dialog

TEST_F(JointSelectionTest, TheStandardSeamDialogOpensItAsItsChildAndHandsItsPreviewOver) {
  const QStringList types = ShippedTypes("ГОСТ 5264-80");
  ASSERT_EQ(types.size(), 51);
  bool checked = false;
  // Each Expect starts the script of one dialog, and the steps after it belong to that dialog. The
  // clicks run in nested order, not in the order written here: paramPButton opens the second
  // dialog, whose own script runs to its end before the call and the cancelButton step just below
  // continue the first.
  dialogs().Expect("QDialogStdHov");
  dialogs().Choose("standartCBox", kGost5264);
  dialogs().Click("tipRButton");
  dialogs().Choose("tipCBox", L"С8");
  dialogs().Click("prosmCButton");
  dialogs().Click("paramPButton");
  dialogs().Call([&](QWidget& std) {
    // Only direct children are searched, because the question is which dialog holds the preview at
    // this moment. The call sits after the paramPButton step, so it runs once the inner dialog is
    // gone.
    EXPECT_NE(std.findChild<QWndProsmotr*>(QString(), Qt::FindDirectChildrenOnly), nullptr)
        << "the preview is back when the joint selection closes";
  });
  dialogs().Click("cancelButton");
  dialogs().Expect("QDialogPodbor");
  dialogs().Call([&](QWidget& dialog) {
    // Set on entry, so that the test can tell afterwards that this callback ran at all. An ASSERT
    // in here returns from the lambda only, not from the test.
    checked = true;
    EXPECT_EQ(dialog.windowTitle(), "ПАРАМЕТРЫ СВАРНОГО СОЕДИНЕНИЯ");
    ASSERT_NE(dialog.parentWidget(), nullptr);
    QWidget& std = *dialog.parentWidget();
    EXPECT_STREQ(std.metaObject()->className(), "QDialogStdHov");
    EXPECT_EQ(std.findChild<QWndProsmotr*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_NE(dialog.findChild<QWndProsmotr*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_EQ(W<QPushButton>(dialog, "okButton")->text(), Q(30672));
    EXPECT_EQ(W<QPushButton>(dialog, "cancelButton")->text(), Q(30437));
    EXPECT_FALSE(W<QPushButton>(dialog, "ukazOboznButton")->isVisibleTo(&dialog));
    EXPECT_TRUE(W<QGroupBox>(dialog, "groupBox")->isVisibleTo(&dialog));
    const QStringList standards = Items(W<QComboBox>(dialog, "standartCBox"));
    // Three shipped standards come first, then those of the tests. The fifth entry is counted but
    // not checked by name; the size must hold before the list is indexed.
    ASSERT_EQ(standards.size(), 5) << standards.join("|").toStdString();
    EXPECT_TRUE(standards[0].startsWith("ГОСТ 5264-80"));
    EXPECT_TRUE(standards[1].startsWith("ГОСТ 14771-76"));
    EXPECT_TRUE(standards[2].startsWith("ГОСТ 8713-79"));
    EXPECT_TRUE(standards[3].startsWith("STP 9-21")) << "the tests' standards with their own databases";
    QListWidget* tips = W<QListWidget>(dialog, "tipList");
    EXPECT_EQ(Items(tips), types);
    EXPECT_EQ(Current(tips), "С8");
    EXPECT_FALSE(W<QListWidget>(dialog, "sposobList")->isEnabled());
    EXPECT_FALSE(W<QRadioButton>(dialog, "sposobRButton")->isEnabled());
    EXPECT_FALSE(W<QPushButton>(dialog, "pFRButton")->isEnabled());
    EXPECT_FALSE(W<QPushButton>(dialog, "pdfButton")->isVisibleTo(&dialog)) << "no document of the standard";
  });
  dialogs().Click("cancelButton");
  // Everything above only queues scripts, so they must be complete before this call sets the
  // command going. The two checks after it confirm that the inner callback was entered and that no
  // scripted step was left over.
  SecondClick();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

// ---------------------------------------------------------------- the three callers

TEST_F(JointSelectionTest, EachCallerSeesItsOwnButtons) {
  Store(L"ГОСТ 5264-80", L"С8", L"");
  // Serves only as the caller of the third case. It is declared before the loop, so it outlives
  // the dialog opened with it.
  auto designation = std::make_unique<QDialogStdHov>(nullptr, command_.get());
  struct Case {
    QDialogBaseWeld* caller;
    bool construction;
    bool pointAtDesignation;
    bool sizeLinks;
  };
  // Having a caller outweighs the construction flag: the first and third cases both pass true, yet
  // only the one without a caller shows ukazOboznButton, and the third shows the size group just
  // as the case with false does.
  for (const Case& c : {Case{nullptr, true, true, false}, Case{nullptr, false, false, true},
                        Case{designation.get(), true, false, true}}) {
    auto dialog = Open(c.caller, c.construction);
    EXPECT_EQ(W<QPushButton>(*dialog, "ukazOboznButton")->isVisible(), c.pointAtDesignation) << c.construction;
    EXPECT_EQ(W<QGroupBox>(*dialog, "groupBox")->isVisible(), c.sizeLinks) << c.construction;
    // The button texts depend on the caller alone, not on the construction flag, so both cases
    // without a caller expect the same pair.
    EXPECT_EQ(W<QPushButton>(*dialog, "okButton")->text(), c.caller ? Q(30672) : QString("ОК"));
    EXPECT_EQ(W<QPushButton>(*dialog, "cancelButton")->text(), c.caller ? Q(30437) : QString("Отмена"));
  }
  bool pick = false;
  auto dialog = Open(nullptr, true);
  // The dialog keeps the address of the flag and writes it on the click, so pick has to live as
  // long as the dialog. The result is still Rejected: a caller must look at the flag to tell this
  // way out from a plain cancel.
  dialog->SetCoiceObozn(&pick);
  W<QPushButton>(*dialog, "ukazOboznButton")->click();
  EXPECT_TRUE(pick);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog->isVisible());
}

// ---------------------------------------------------------------- the lists

TEST_F(JointSelectionTest, ByTypeAndByMethodListTheStandardsRowsInOrder) {
  Store(L"ГОСТ 14771-76", L"", L"");
  auto dialog = Open();
  QListWidget* tips = W<QListWidget>(*dialog, "tipList");
  QListWidget* methods = W<QListWidget>(*dialog, "sposobList");
  const QStringList types = ShippedTypes("ГОСТ 14771-76");
  EXPECT_EQ(Items(tips), types);
  EXPECT_EQ(Items(methods), ShippedMethods("ГОСТ 14771-76", types[0]))
      << "the methods of the first type";
  // Switching to by method turns the dependency round: the method list now holds the methods of
  // the whole standard instead of those of one type, and the types follow from the method picked.
  W<QRadioButton>(*dialog, "sposobRButton")->click();
  EXPECT_EQ(Items(methods), (QStringList{"ИН", "ИНп", "ИП", "УП"}));
  Pick(methods, "УП");
  EXPECT_EQ(Items(tips), ShippedTypes("ГОСТ 14771-76", "УП"));
  EXPECT_TRUE(Stored().m_sTip.empty()) << "the caller's record waits for OK";
  W<QPushButton>(*dialog, "cFRButton")->click();
  ASSERT_FALSE(Items(tips).isEmpty());
  for (const QString& tip : Items(tips)) EXPECT_TRUE(tip.startsWith("С")) << tip.toStdString();
  EXPECT_FALSE(W<QPushButton>(*dialog, "pFRButton")->isEnabled());
  // The standard ships no fragment drawings: the chosen rows' fragments are missing, nothing else.
  const std::wstring noFragments = Text(30132) + FromUtf8((data_ / "ГОСТ 14771-76").string());
  // The loop accepts any number of these messages, even none; it only rules out messages of
  // another kind.
  for (const std::wstring& message : MessageTexts()) EXPECT_EQ(message, noFragments);
}

TEST_F(JointSelectionTest, TestStandardsShowRunsOnceWarningsAndTheFallBackToType) {
  struct Case {
    std::wstring standard, tip, method;
    bool byMethod;
    QStringList types, methods;
    QString currentType;
    bool methodsEnabled;
  };
  // Types are merged only where equal ones are adjacent, so С5, С5, Т2, С5 would list as С5, Т2,
  // С5. Methods are gathered from every row of the type and keep their repeats, which is how the
  // first case gets A1, A2, A2, A1.
  const Case cases[] = {
      // a run of С5 once, С5 again after Т2; the methods of all three С5 rows
      {L"STP 9-21", L"", L"", false, {"С5", "Т2", "С5", "У4"}, {"A1", "A2", "A2", "A1"}, "С5", true},
      // the stored choice restored
      {L"STP 9-21", L"Т2", L"A1", false, {"С5", "Т2", "С5", "У4"}, {"A1"}, "Т2", true},
      // a stored type not listed selects row 0
      {L"STP 9-21", L"Х9", L"", false, {"С5", "Т2", "С5", "У4"}, {"A1", "A2", "A2", "A1"}, "С5", true},
      // by method: the "*" row's methods, the types that have the stored one
      {L"STP 9-21", L"", L"A2", true, {"С5"}, {"A1", "A2", "A3"}, "С5", true},
      // a standard without methods falls back to by type
      {L"STP 9-22", L"Н3", L"", true, {"С1", "Н3"}, {}, "Н3", false},
  };
  for (const Case& c : cases) {
    Store(c.standard, c.tip, c.method, c.byMethod);
    auto dialog = Open();
    const std::string label = ToUtf8(c.standard + L" " + c.tip + L" " + c.method);
    EXPECT_EQ(Items(W<QListWidget>(*dialog, "tipList")), c.types) << label;
    EXPECT_EQ(Items(W<QListWidget>(*dialog, "sposobList")), c.methods) << label;
    EXPECT_EQ(Current(W<QListWidget>(*dialog, "tipList")), c.currentType) << label;
    EXPECT_EQ(W<QListWidget>(*dialog, "sposobList")->isEnabled(), c.methodsEnabled) << label;
    // The last case is the reason for the second operand: it is stored as by method, but without
    // methods the list is disabled and the type button must be the checked one. For STP 9-21 with
    // A2 the list is enabled, so the type button must be off.
    EXPECT_EQ(W<QRadioButton>(*dialog, "tipRButton")->isChecked(), !c.byMethod || !c.methodsEnabled) << label;
  }
  // Checked after the loop, so it covers all the cases: neither the unknown type Х9 nor the fall
  // back to by type may report anything.
  EXPECT_TRUE(host().Messages().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
}

TEST_F(JointSelectionTest, AMethodNoTypeOfTheFilterHasWarnsWithItsThreeArguments) {
  Store(L"STP 9-21", L"", L"", true);
  auto dialog = Open();
  EXPECT_FALSE(W<QPushButton>(*dialog, "nFRButton")->isEnabled()) << "no lap joint in the standard";
  // Т2 has the method A1 but not A2. The filter alone therefore still leaves one type listed, and
  // the list becomes empty only with the pick of A2 further down.
  W<QPushButton>(*dialog, "tFRButton")->click();
  QListWidget* methods = W<QListWidget>(*dialog, "sposobList");
  EXPECT_EQ(Items(W<QListWidget>(*dialog, "tipList")), QStringList{"Т2"});
  // Drops whatever opening and filtering reported, so that the comparison below sees the messages
  // of the pick alone.
  host().ClearMessages();
  Pick(methods, "A2");
  EXPECT_TRUE(Items(W<QListWidget>(*dialog, "tipList")).isEmpty());
  // The arguments are the standard, the text of the filter and the method, in that order.
  // Comparing whole vectors also proves that the message came exactly once.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{fmt::format(fmt::runtime(Text(30122)), L"STP 9-21",
                                                                  Text(31466), L"A2")});
}

// Every way that leaves the current method without a type warns once: a filter (the corner
// joint of the test standard has no method; ГОСТ 14771-76 ships no tee joint of ИН), and a
// change to a standard whose first method no type has.
TEST_F(JointSelectionTest, EveryWayThatEmptiesTheTypesOfTheMethodWarnsOnce) {
  ExecuteSql(data_ / "SysWeld" / "StandartWork.db", "INSERT INTO Standart VALUES (1, 'STP 9-23   Late', 'Late', 1, 0, 17);");
  // The "*" row gives the standard's methods, B1 and then B2, while its only type С5 has B2 alone.
  // Choosing this standard by method selects B1 first and so finds no type, which is what the
  // third case needs.
  ExecuteSql(data_ / "SysWeld" / "Standart.db",
             "INSERT INTO TipSposob VALUES ('STP 9-23', '*', '', 'B1', 'B2', '', '', '', '', '', ''),"
             " ('STP 9-23', 'С5', 'С', 'B2', '', '', '', '', '', '', '');"
             "CREATE TABLE \"STP 9-23\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);");
  ExecuteSql(data_ / "MaterialParts.db", "CREATE TABLE \"STP 9-23\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);");
  fs::create_directories(data_ / "STP 9-23");
  ExecuteSql(data_ / "STP 9-23" / "STP 9-23.db",
             "CREATE TABLE Info (tip TEXT, comm TEXT);"
             "CREATE TABLE Peremen (tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER);");
  AddThicknessType("STP 9-23", "С5", true);
  struct Case {
    std::wstring standard, method;
    const char* filter;        // the filter button clicked, or none
    const wchar_t* standardTo;  // the standard then chosen, or none
    std::wstring warning;
  };
  // The middle argument is empty when no filter is pressed, as in the third case. The pattern
  // comes from the text table at run time, so it has to go through fmt::runtime instead of the
  // compile-time format check.
  const auto warning = [this](const wchar_t* standard, const std::wstring& filter, const wchar_t* method) {
    return fmt::format(fmt::runtime(Text(30122)), standard, filter, method);
  };
  const Case cases[] = {
      {L"STP 9-21", L"A1", "uFRButton", nullptr, warning(L"STP 9-21", Text(31465), L"A1")},
      {L"ГОСТ 14771-76", L"ИН", "tFRButton", nullptr, warning(L"ГОСТ 14771-76", Text(31466), L"ИН")},
      {L"STP 9-21", L"A1", nullptr, L"STP 9-23", warning(L"STP 9-23", L"", L"B1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.standard + L" " + c.method));
    Store(c.standard, L"", c.method, true);
    auto dialog = Open();
    // The starting state has to have both a current method and at least one type. Otherwise the
    // empty list further down could stem from opening and not from the step under test.
    ASSERT_EQ(Current(W<QListWidget>(*dialog, "sposobList")), QString::fromStdWString(c.method));
    ASSERT_FALSE(Items(W<QListWidget>(*dialog, "tipList")).isEmpty());
    host().ClearMessages();
    if (c.filter) {
      QPushButton* filter = W<QPushButton>(*dialog, c.filter);
      ASSERT_TRUE(filter->isEnabled());
      filter->click();
    }
    if (c.standardTo) ChooseStandard(*dialog, QString::fromWCharArray(c.standardTo));
    EXPECT_TRUE(Items(W<QListWidget>(*dialog, "tipList")).isEmpty());
    // The shipped standard's missing fragment drawings say so too, each on its own.
    std::vector<std::wstring> warnings;
    // Messages about fragments are sorted out by their beginning, since their end names a folder.
    // What remains must be the one warning and nothing more.
    for (const std::wstring& text : MessageTexts())
      if (!text.starts_with(Text(30132))) warnings.push_back(text);
    EXPECT_EQ(warnings, std::vector<std::wstring>{c.warning});
  }
}

// The construction-type button's pictures choose the type of the lists: a plain click shows the
// pictures of every kind, the button's menu of joint kinds those of one kind and filters the
// lists by it, and a type chosen while listing by method switches the lists to by type, with
// the methods of the chosen type.
TEST_F(JointSelectionTest, TheTypePicturesChooseTheTypeOfTheLists) {
  struct Case {
    const char* label;
    std::wstring standard, tip, method;
    bool byMethod;
    int kindMenuItem;    // the item of the button's menu taken; 0: a plain click
    const char* filter;  // the filter button checked afterwards
    QString title;
    QString kind;  // the letter every picture's type begins with; empty: pictures of every kind
    QString focused;
    QString picked;
  };
  const QString all5264 = "ТИПЫ СВАРНЫХ ШВОВ ПО ГОСТ 5264-80";
  // In each case the picked type differs from the stored one, so the later checks cannot pass on
  // the state at opening. The second case also starts on С8 and moves to the Т kind, where С8 has
  // no picture and the focus goes to Т1.
  const Case cases[] = {
      {"plain click", L"ГОСТ 5264-80", L"С8", L"", false, 0, "allFRButton", all5264, "", "С8", "С20"},
      {"type menu", L"ГОСТ 5264-80", L"С8", L"", false, 32216, "tFRButton", all5264 + "::Т", "Т", "Т1", "Т3"},
      {"by method", L"ГОСТ 14771-76", L"С8", L"УП", true, 0, "allFRButton", "ТИПЫ СВАРНЫХ ШВОВ ПО ГОСТ 14771-76", "",
       "С8", "С2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Store(c.standard, c.tip, c.method, c.byMethod);
    auto dialog = Open();
    ASSERT_EQ(Current(W<QListWidget>(*dialog, "tipList")), QString::fromStdWString(c.tip));
    ASSERT_EQ(W<QRadioButton>(*dialog, "sposobRButton")->isChecked(), c.byMethod);
    QString title, focused;
    QStringList types;
    dialogs().Expect("QDialogTypeSvHov");
    // The values are copied out while the pictures are open, because the double click that follows
    // ends that dialog and its buttons cannot be read later.
    dialogs().Call([&](QWidget& widget) {
      auto& pictures = static_cast<QDialogTypeSvHov&>(widget);
      title = pictures.windowTitle();
      for (QButtonViewDoc* button : pictures.Buttons()) types << button->GetTip();
      if (auto* button = qobject_cast<QButtonViewDoc*>(pictures.focusWidget())) focused = button->GetTip();
    });
    dialogs().DoubleClick(c.picked.toStdString());
    QPushButton* konstr = W<QPushButton>(*dialog, "konstrPButton");
    if (c.kindMenuItem != 0) {
      // The menu choice is queued before the signal is emitted: the handler shows the menu and the
      // pictures inside the emit, so there is no later chance to answer. Emitting the signal
      // directly stands in for a right click.
      dialogs().QueueMenuChoice(Text(c.kindMenuItem));
      emit konstr->customContextMenuRequested(konstr->rect().center());
    } else {
      konstr->click();
    }
    // Nothing pending means that the pictures dialog really opened and took both steps. Without
    // this check the local title and types would merely be empty.
    EXPECT_FALSE(dialogs().HasPendingScripts());
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(focused, c.focused);
    EXPECT_TRUE(types.contains(c.picked));
    // The first letters of the types are collected in a set. For the menu case it must be exactly
    // Т; for a plain click more than one letter has to turn up, so a dialog that wrongly kept to
    // one kind would fail.
    QSet<QChar> kinds;
    for (const QString& type : types) kinds.insert(type.front());
    EXPECT_EQ(kinds.size() == 1, !c.kind.isEmpty());
    if (!c.kind.isEmpty()) {
      EXPECT_TRUE(kinds.contains(c.kind.front()));
    }

    QListWidget* tips = W<QListWidget>(*dialog, "tipList");
    QListWidget* methods = W<QListWidget>(*dialog, "sposobList");
    const std::string standard = ToUtf8(c.standard);
    EXPECT_TRUE(W<QRadioButton>(*dialog, "tipRButton")->isChecked());
    EXPECT_TRUE(W<QPushButton>(*dialog, c.filter)->isChecked());
    // The expected list keeps the order of the standard. With the kind Т only the types beginning
    // with that letter stay; without a kind the whole list is expected, also in the case that had
    // been narrowed to the method УП.
    QStringList listed = ShippedTypes(standard);
    if (!c.kind.isEmpty()) listed = listed.filter(QRegularExpression("^" + c.kind));
    EXPECT_EQ(Items(tips), listed);
    EXPECT_EQ(Current(tips), c.picked);
    EXPECT_EQ(Items(methods), ShippedMethods(standard, c.picked));
    // The dialog's working record has to agree with the lists, not only the widgets. m_bTipSposob
    // is false here even for the case stored as by method, because picking a picture switched the
    // mode.
    const CTextOboznSvHov& chosen = dialog->GetTextTemp();
    EXPECT_EQ(QString::fromStdWString(chosen.m_sTip), c.picked);
    EXPECT_EQ(QString::fromStdWString(chosen.m_sSposob), Current(methods));
    EXPECT_FALSE(chosen.m_bTipSposob);
    // The table is the chosen type's: its fragment column names the type's fragments.
    QTableWidget* table = W<QTableWidget>(*dialog, "tableWidget");
    // Columns without a header item give null and are skipped. The name sought is the type
    // preceded by its own first letter in lower case: for С20 the header ends in "сС20", for Т3 in
    // "тТ3".
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
      if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) headers << header->text();
    EXPECT_TRUE(headers.contains(Q(30580) + "\n" + c.picked.front().toLower() + c.picked)) << headers.join(" | ").toStdString();
  }
}

TEST_F(JointSelectionTest, ResetBringsBackTheStateAtOpening) {
  Store(L"STP 9-21", L"Т2", L"A1");
  auto dialog = Open();
  ChooseStandard(*dialog, "ГОСТ 14771-76");
  W<QRadioButton>(*dialog, "sposobRButton")->click();
  // Makes sure that the steps above moved the dialog away from its stored state; otherwise the
  // checks after the reset would hold even if the button did nothing.
  EXPECT_NE(Current(W<QListWidget>(*dialog, "tipList")), "Т2");
  // Reset has to restore four things together: the standard, the type, the method and the by-type
  // mode. Each was either changed directly above or depends on the standard that was changed.
  W<QPushButton>(*dialog, "resetButton")->click();
  EXPECT_TRUE(W<QComboBox>(*dialog, "standartCBox")->currentText().startsWith("STP 9-21"));
  EXPECT_EQ(Current(W<QListWidget>(*dialog, "tipList")), "Т2");
  EXPECT_EQ(Current(W<QListWidget>(*dialog, "sposobList")), "A1");
  EXPECT_TRUE(W<QRadioButton>(*dialog, "tipRButton")->isChecked());
}

// ---------------------------------------------------------------- fragments

TEST_F(JointSelectionTest, TheThreeViewsListTheFragmentsOfTheTemplateName) {
  Store(L"ГОСТ 5264-80", L"С8", L"", false, L"сС8");  // the fragment name the standard ships
  auto dialog = Open();
  QComboBox* files = W<QComboBox>(*dialog, "frwCBox");
  QButtonGroup* views = W<QButtonGroup>(*dialog, "showGroup");
  EXPECT_EQ(Items(files), QStringList{"сС8__шов"});
  EXPECT_FALSE(files->isEnabled()) << "a single file";
  ASSERT_FALSE(DrawnFiles().empty());
  EXPECT_EQ(DrawnFiles().back(), FragmentPath("сС8__шов.vfg"));
  // Emitting idClicked calls the dialog's handler without toggling a button of the group. The ids
  // choose the view: 2 lists the "__кромка" file and 1 the file with the bare name, while the
  // dialog opens on "__шов".
  emit views->idClicked(2);
  EXPECT_EQ(Items(files), QStringList{"сС8__кромка"});
  EXPECT_EQ(DrawnFiles().back(), FragmentPath("сС8__кромка.vfg"));
  EXPECT_TRUE(W<QPushButton>(*dialog, "razmCButton")->isEnabled());
  emit views->idClicked(1);
  // The bare name gets an added text in the list that is not part of the file name. The file drawn
  // is still "сС8.vfg", so the entry shown must not be used as a path as it stands.
  EXPECT_EQ(Items(files), QStringList{"сС8" + Q(30825)});
  EXPECT_EQ(DrawnFiles().back(), FragmentPath("сС8.vfg"));
  // The dimension button depends on the view: it is enabled for the "__кромка" file and disabled
  // for the one with the bare name.
  EXPECT_FALSE(W<QPushButton>(*dialog, "razmCButton")->isEnabled());
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(JointSelectionTest, TheDimensionedFragmentIsMadeAndShownOrThePlainOneWithAWarning) {
  Store(L"ГОСТ 5264-80", L"С8", L"", false, L"сС8");  // the fragment name the standard ships
  auto dialog = Open();
  // Opening may have reported something; from here on the messages belong to the button alone,
  // first to the click that succeeds and then to the one that fails.
  host().ClearMessages();
  W<QPushButton>(*dialog, "razmCButton")->click();
  const std::vector<std::string> progress = host().ProgressBarCalls();
  // Guards the indexed reads below. The sequence starts with create and start, passes 90 and must
  // end with stop, so the bar is not left standing.
  ASSERT_GE(progress.size(), 4u);
  EXPECT_EQ(progress.front(), "create " + ToUtf8(Text(32219)) + "|" + ToUtf8(Text(30890)));
  EXPECT_EQ(progress[1], "start 0 100");
  EXPECT_NE(std::find(progress.begin(), progress.end(), "set 90"), progress.end());
  EXPECT_EQ(progress.back(), "stop");
  EXPECT_TRUE(host().Messages().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
  // The dimensioned drawing is a new file beside the source, and the drawn path is the only way to
  // learn its name. It is kept by value because the list of drawn files grows with the next click.
  const std::string copy = DrawnFiles().back();
  EXPECT_NE(copy, FragmentPath("сС8__шов.vfg"));
  EXPECT_TRUE(fs::exists(copy));

  // The stream is a temporary and closes at the end of the statement, so the spoiled content is on
  // disk before the click. The dimensions cannot be made from it, and the dialog falls back to the
  // plain file with one more message.
  std::ofstream(FragmentPath("сС8__шов.vfg"), std::ios::trunc) << "broken";
  W<QPushButton>(*dialog, "razmCButton")->click();
  EXPECT_EQ(MessageTexts().back(), Text(32322));
  EXPECT_EQ(DrawnFiles().back(), FragmentPath("сС8__шов.vfg"));
  EXPECT_FALSE(fs::exists(copy)) << "the temporary copy goes when another file is shown";
}

TEST_F(JointSelectionTest, AMissingFragmentWarnsOncePerViewAndABadNameListsNothing) {
  // The fragment name comes from the chosen row of the joint's table.
  const auto fragmentOfRows = [this](const std::wstring& name) {
    // Both types get the same name. Going to С7 and back then recomputes the fragment without
    // changing its name, which is what the single warning below depends on.
    ExecuteSql(data_ / "ГОСТ 5264-80" / "ГОСТ 5264-80.db",
               "UPDATE \"С8\" SET imeFrw = '" + ToUtf8(name) + "'; UPDATE \"С7\" SET imeFrw = '" + ToUtf8(name) + "';");
  };
  fragmentOfRows(L"С99");
  Store(L"ГОСТ 5264-80", L"С8", L"", false, L"С99");
  auto dialog = Open();
  const std::wstring warning = Text(30132) + FromUtf8((data_ / "ГОСТ 5264-80").string());
  // С99 is a well-formed name without a file, so opening warns once, and the text ends with the
  // folder that was searched.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{warning});
  QListWidget* tips = W<QListWidget>(*dialog, "tipList");
  Pick(tips, "С7");
  Pick(tips, "С8");
  EXPECT_EQ(MessageTexts().size(), 1u) << "a recomputation warns no more";
  emit W<QButtonGroup>(*dialog, "showGroup")->idClicked(2);
  EXPECT_EQ(MessageTexts().size(), 2u) << "another view";
  EXPECT_FALSE(W<QComboBox>(*dialog, "frwCBox")->isEnabled());
  // An empty name and names with a path separator count as no name at all: the list stays empty
  // and, unlike with С99, nothing is reported.
  for (const wchar_t* name : {L"", L"../С8", L"С8/С8"}) {
    host().ClearMessages();
    fragmentOfRows(name);
    Store(L"ГОСТ 5264-80", L"С8", L"", false, name);
    auto other = Open();
    EXPECT_EQ(W<QComboBox>(*other, "frwCBox")->count(), 0) << ToUtf8(name);
    EXPECT_TRUE(host().Messages().empty()) << ToUtf8(name);
  }
}

TEST_F(JointSelectionTest, TheStandardsDocumentOpensAsALocalFile) {
  // The document is found by name, as the standard's name with ".pdf" in this folder. It is
  // created before the dialog opens, and the button is then visible, whereas it is hidden for a
  // standard without such a file.
  fs::create_directories(data_ / "StandartPdf");
  std::ofstream(data_ / "StandartPdf" / "ГОСТ 5264-80.pdf") << "%PDF-1.4";
  Store(L"ГОСТ 5264-80", L"С8", L"");
  auto dialog = Open();
  QPushButton* pdf = W<QPushButton>(*dialog, "pdfButton");
  ASSERT_TRUE(pdf->isVisible());
  pdf->click();
  ASSERT_EQ(host().UrlsOpened().size(), 1u);
  // The address is turned back into a path before comparing, since the blank and the Cyrillic
  // letters of the name may be percent-encoded in it.
  EXPECT_EQ(QUrl(QString::fromStdWString(host().UrlsOpened()[0])).toLocalFile().toStdString(),
            (data_ / "StandartPdf" / "ГОСТ 5264-80.pdf").string());
  EXPECT_TRUE(host().Messages().empty());
  // From here the desktop refuses to open files. The second click must report that with a single
  // message; the first one left none, so no clearing is needed.
  host().SetDesktopOpensFiles(false);
  pdf->click();
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31639)});
}

// ---------------------------------------------------------------- geometry, lock flags, closing

TEST_F(JointSelectionTest, ResizingMovesTheRowsAndTheWidthToggleSpansTheScreen) {
  dialogs().SetScreen({0, 0, 1600, 900});
  Store(L"ГОСТ 5264-80", L"С8", L"");
  auto dialog = Open();
  EXPECT_EQ(dialog->minimumSize(), QSize(665, 575));
  // Asks for less than the minimum; the dialog must stay at 665 by 575, the size for which the
  // positions below hold.
  dialog->resize(100, 100);
  EXPECT_EQ(dialog->size(), QSize(665, 575));
  QPushButton* ok = W<QPushButton>(*dialog, "okButton");
  QTableWidget* table = W<QTableWidget>(*dialog, "tableWidget");
  QPushButton* size = W<QPushButton>(*dialog, "sizeButton");
  EXPECT_EQ(ok->geometry(), QRect(395, 535, 80, 24));
  EXPECT_EQ(size->geometry(), QRect(615, 495, 40, 24));
  EXPECT_EQ(table->geometry(), QRect(10, 315, 645, 171));
  // The dialog grows by 135 and 125. The button rows only move down by 125, as 535 to 660 and 495
  // to 620, and keep their x; the table takes up both amounts, 645 + 135 = 780 and 171 + 125 =
  // 296.
  dialog->resize(800, 700);
  EXPECT_EQ(ok->pos(), QPoint(395, 660));
  EXPECT_EQ(size->pos(), QPoint(615, 620));
  EXPECT_EQ(W<QWidget>(*dialog, "commButton")->pos(), QPoint(575, 620));
  EXPECT_EQ(W<QWidget>(*dialog, "infoLabel")->pos(), QPoint(10, 621));
  EXPECT_EQ(table->geometry(), QRect(10, 315, 780, 296));
  dialog->resize(665, 575);
  EXPECT_EQ(size->geometry(), QRect(615, 495, 40, 24)) << "back at the form's positions";
  EXPECT_EQ(W<QWidget>(*dialog, "infoLabel")->pos(), QPoint(10, 496));
  EXPECT_EQ(ok->pos(), QPoint(395, 535));
  dialog->resize(800, 700);
  EXPECT_EQ(size->text(), "<<");
  // The first click narrows to the minimum width and centres the dialog, x being 467 after integer
  // division. The next one spreads it from 10 to 1580, counting the last pixel, which gives a
  // width of 1571.
  size->click();
  EXPECT_EQ(dialog->width(), 665);
  EXPECT_EQ(dialog->frameGeometry().x(), (1600 - 665) / 2);
  EXPECT_EQ(size->text(), ">>");
  size->click();
  EXPECT_EQ(dialog->frameGeometry().x(), 10);
  EXPECT_EQ(dialog->frameGeometry().x() + dialog->width() - 1, 1600 - 20);
  EXPECT_EQ(size->text(), "<<");
  // Leaves the dialog at 665 by 700, so the stored width differs from the 800 set last and the
  // stored height from the minimum of 575.
  size->click();
  EXPECT_EQ(dialog->width(), 665);
  // Cancelling stores the size too; it is not part of what a cancel discards.
  W<QPushButton>(*dialog, "cancelButton")->click();
  const std::vector<char> stored = ConfigFile(L"DialogWH1615.cfg");
  // The file begins with the width and then the height, four bytes each. The length has to be
  // checked before the copies, or they would read past the end.
  ASSERT_GE(stored.size(), 8u);
  int32_t width = 0, height = 0;
  std::memcpy(&width, stored.data(), 4);
  std::memcpy(&height, stored.data() + 4, 4);
  EXPECT_EQ(width, 665);
  EXPECT_EQ(height, 700);
  auto again = Open();
  EXPECT_EQ(again->size(), QSize(665, 700));
}

TEST_F(JointSelectionTest, TheLockFlagsAreWrittenAtOnceAndStayOnCancel) {
  Store(L"ГОСТ 5264-80", L"С8", L"");
  // The two flags start with opposite values, so mixing up the pointers or the check boxes would
  // show. They are declared before the dialog, which keeps their addresses and writes through
  // them.
  int s1 = 0, l2 = 1;
  auto dialog = Open();
  dialog->SetParamDialog(&s1, &l2);
  EXPECT_FALSE(W<QCheckBox>(*dialog, "ckEqualS")->isChecked());
  EXPECT_TRUE(W<QCheckBox>(*dialog, "ckEqualL")->isChecked());
  W<QCheckBox>(*dialog, "ckEqualS")->click();
  W<QCheckBox>(*dialog, "ckEqualL")->click();
  // Read while the dialog is still open: the click itself writes the flags. That is why the cancel
  // below cannot take them back, unlike the choice of the joint, which waits for OK.
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(l2, 0);
  W<QPushButton>(*dialog, "cancelButton")->click();
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(l2, 0);
}

TEST_F(JointSelectionTest, OkIsRefusedWithoutAPairOrARowAndTheDialogStaysOpen) {
  struct Case {
    const char* filter;
    const char* method;  // picked by method; null: by type
    const char* tip;     // picked after the filter; null: the first one listed
    int message;
  };
  // The cases fail for different reasons: У4 has no method, A2 has no type among the Т joints, and
  // Т2 with its method has no row to take. Each has its own message.
  for (const Case& c : {Case{"uFRButton", nullptr, nullptr, 30960}, Case{"tFRButton", "A2", nullptr, 30959},
                        Case{"allFRButton", nullptr, "Т2", 32312}}) {  // Т2: a table without rows
    Store(L"STP 9-21", L"", L"");
    auto dialog = Open();
    // The mode has to be switched first, because only then does the list hold the methods of the
    // whole standard, A2 among them. The filter and the pick then leave the type list empty.
    if (c.method) W<QRadioButton>(*dialog, "sposobRButton")->click();
    W<QPushButton>(*dialog, c.filter)->click();
    if (c.method) Pick(W<QListWidget>(*dialog, "sposobList"), c.method);
    if (c.tip) Pick(W<QListWidget>(*dialog, "tipList"), c.tip);
    // The empty type list of the second case has already caused a warning. It is dropped, so that
    // only the answer to OK is compared.
    host().ClearMessages();
    W<QPushButton>(*dialog, "okButton")->click();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(c.message)}) << c.message;
    EXPECT_TRUE(dialog->isVisible()) << c.message;
    EXPECT_TRUE(Stored().m_sTip.empty()) << c.message;
  }
}

TEST_F(JointSelectionTest, CancelLeavesTheCallersRecordAsItWas) {
  Store(L"ГОСТ 14771-76", L"Т1", L"УП", false, L"Т1");
  // Gives the record a parameter and one variable, so that a cancel which cleared or rewrote them
  // would be noticed.
  Stored().m_sParam = L"4";
  Stored().m_arrVar.push_back(VariableParam{});
  const ParamMacroObozn before = RecordOf(Stored());
  auto dialog = Open();
  W<QRadioButton>(*dialog, "sposobRButton")->click();
  Pick(W<QListWidget>(*dialog, "sposobList"), "ИН");
  W<QPushButton>(*dialog, "cancelButton")->click();
  const ParamMacroObozn after = RecordOf(Stored());
  // Compares the flat records byte by byte, so any field changed by the switch to by method or the
  // pick of ИН shows up. The array of variables is checked on its own, by its size.
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_EQ(Stored().m_arrVar.size(), 1u);
}

}  // namespace
}  // namespace seamline::test
