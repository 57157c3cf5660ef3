// Library windows in the emulated host: the about box through its command, the main window
// disabled while a dialog runs, unscripted windows and pictures of the dialogs.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <map>
#include <sstream>

#include "DialogFixture.h"
#include "WindowTextsReport.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

// Opens library dialogs and plain Qt widgets inside the emulated host and checks what the host
// records about them. A modal window blocks its caller until it closes, so the steps that answer
// it are queued on host().Dialogs() first, the command or exec() runs next, and the checks read
// Windows(), Printed() and the picture files last. The callback given to Call runs while the
// window is open, which makes it the place to look at anything that is gone after closing.
// Scenario tests drive the same dialogs object through text lines instead of direct calls.
class HostWindowsTest : public HostTest {};

TEST_F(HostWindowsTest, AboutBoxThroughItsCommandShowsTheVersion) {
  ASSERT_TRUE(LoadSeamline());
  veltra::HostDialogs& dialogs = host().Dialogs();
  // The call counter may already stand above zero once the library is loaded, so the test keeps
  // its value and later asks only that it has grown.
  const int preparedBefore = dialogs.PrepareCalls();
  // Expect opens the script of one window class. The print, call and click queued after it belong
  // to that window and run in this order, so the click that closes it has to come last.
  dialogs.Expect("QDialogInfoLib");
  dialogs.Print("label_3");
  dialogs.Call([&](QWidget& window) {
    EXPECT_FALSE(dialogs.MainWindowEnabled());
    EXPECT_EQ(window.parentWidget(), dialogs.MainWindow());
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    EXPECT_EQ(window.minimumSize(), QSize(360, 520));
    EXPECT_EQ(window.maximumSize(), QSize(360, 520));
  });
  dialogs.Click("okButton");
  ASSERT_TRUE(host().RunCommand(L"Сварника", 231));
  ASSERT_EQ(dialogs.Printed().size(), 1u);
  EXPECT_EQ(dialogs.Printed()[0], L"Версия приложения: 5.0" + Text(31014));
  ASSERT_EQ(dialogs.Windows().size(), 1u);
  const veltra::ShownWindow& shown = dialogs.Windows()[0];
  EXPECT_EQ(shown.className, "QDialogInfoLib");
  EXPECT_EQ(shown.title, L"О ПРОГРАММЕ");
  EXPECT_EQ(shown.result, QDialog::Accepted);
  // This is the state recorded while the box was shown. The next line asks the host again after
  // closing, so the pair proves both the disabling and the return to normal.
  EXPECT_FALSE(shown.mainWindowEnabled);
  EXPECT_TRUE(dialogs.MainWindowEnabled());
  EXPECT_GT(dialogs.PrepareCalls(), preparedBefore);
  EXPECT_FALSE(dialogs.HasPendingScripts());
}

// Window and panel steps a scenario queued for a command that never used them are said and
// dropped, and the command step fails: the next command's window plays its own steps, not these.
TEST_F(HostWindowsTest, StepsACommandLeftUnusedAreSaidAndNeverReachTheNextCommand) {
  ASSERT_TRUE(LoadSeamline());
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  // Command 231 opens QDialogInfoLib, so the steps for QDialogStdHov find no window. The reject is
  // dropped with that window's steps, while escape is counted apart as the one panel step.
  EXPECT_FALSE(scenario.RunText("dialog QDialogStdHov\nreject\nescape\ncommand Сварника 231\n"));
  EXPECT_NE(out.str().find("[scenario] steps for window QDialogStdHov not used, dropped"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("[scenario] 1 panel steps not used, dropped"), std::string::npos) << out.str();
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());

  // Emptying the stream lets the last check search the second run alone; the "not used" lines of
  // the first run would otherwise make it fail.
  out.str("");
  EXPECT_TRUE(scenario.RunText("dialog QDialogInfoLib\nclick okButton\ncommand Сварника 231\n")) << out.str();
  ASSERT_FALSE(host().Dialogs().Windows().empty());
  EXPECT_EQ(host().Dialogs().Windows().back().className, "QDialogInfoLib");
  EXPECT_EQ(host().Dialogs().Windows().back().result, QDialog::Accepted);
  EXPECT_EQ(out.str().find("not used"), std::string::npos) << out.str();
}

TEST_F(HostWindowsTest, UnscriptedModalWindowsAreRejectedModelessOnesKeptAndPictured) {
  veltra::HostDialogs& dialogs = host().Dialogs();
  std::vector<std::string> report;
  dialogs.SetReport([&](const std::string& line) { report.push_back(line); });
  dialogs.SetPictureFolder(root_);
  QDialog modal;
  modal.setObjectName("Unscripted");
  modal.resize(120, 80);
  // No step is queued, so exec() returns only because the host rejects the window itself. Without
  // that the test would hang here.
  EXPECT_EQ(modal.exec(), QDialog::Rejected);
  ASSERT_EQ(dialogs.Windows().size(), 1u);
  EXPECT_FALSE(dialogs.Windows()[0].scripted);
  EXPECT_EQ(dialogs.Windows()[0].picture.filename(), "01-Unscripted.png");
  EXPECT_TRUE(std::filesystem::exists(dialogs.Windows()[0].picture));
  EXPECT_NE(std::find(report.begin(), report.end(), "[window] Unscripted: nothing queued, rejected"), report.end());

  QDialog modeless;
  modeless.setObjectName("Notice");
  modeless.show();
  // show() returns at once, unlike exec(). The event loop needs a turn before the host's record
  // and picture of the modeless window are checked.
  QApplication::processEvents();
  EXPECT_TRUE(modeless.isVisible());
  ASSERT_EQ(dialogs.Windows().size(), 2u);
  // The number runs on across windows of either kind: the modal one took 01, this one takes 02.
  EXPECT_EQ(dialogs.Windows()[1].picture.filename(), "02-Notice.png");
  const QImage picture(QString::fromStdString(dialogs.Windows()[1].picture.string()));
  EXPECT_EQ(picture.width(), modeless.width());
  EXPECT_GT(picture.height(), modeless.height());  // under the title bar the host draws
}

TEST_F(HostWindowsTest, PicturesCarryTheRunsNameAndTheFitOfEveryText) {
  veltra::HostDialogs& dialogs = host().Dialogs();
  // The second argument names the run. It becomes the prefix of the picture file and the name of
  // the report, here seam-totals.tsv in the window-texts folder.
  dialogs.SetPictureFolder(root_, "seam-totals");
  QDialog window;
  window.setObjectName("QDialogEditLsM");
  window.resize(300, 100);
  // The children live on the stack and are declared after their parent, so they are destroyed
  // first and leave the window's child list. Declared before it, they would be deleted by the
  // window although they were never allocated with new.
  QLabel cut(QStringLiteral("Шероховатость"), &window);
  cut.setObjectName("cutLabel");
  cut.setGeometry(10, 10, 40, 16);
  QLabel whole(QStringLiteral("Ls"), &window);
  whole.setObjectName("wholeLabel");
  whole.setGeometry(10, 40, 200, 16);
  // The ampersand marks the mnemonic letter in Qt and is not drawn as a character of the caption.
  QPushButton button(QStringLiteral("Прим&енить"), &window);
  button.setObjectName("applyButton");
  button.setGeometry(220, 10, 30, 24);
  QTableWidget table(1, 2, &window);
  table.setObjectName("tableWidget");
  table.setGeometry(10, 60, 280, 36);
  table.setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Предупреждения")});
  // Both columns get the same 40 px, so the length of the title alone decides: the single sign
  // fits and the long word is cut.
  table.setColumnWidth(0, 40);
  table.setColumnWidth(1, 40);
  EXPECT_EQ(window.exec(), QDialog::Rejected);
  ASSERT_EQ(dialogs.Windows().size(), 1u);
  EXPECT_EQ(dialogs.Windows()[0].picture.filename(), "seam-totals-01-QDialogEditLsM.png");

  const std::string report = FileBytes(root_ / "window-texts" / "seam-totals.tsv");
  std::map<std::string, MeasuredText> fits = WindowTexts(report, "seam-totals-01-QDialogEditLsM.png");
  // A key is the class, the object name and, for parts of a view, the section. The header has no
  // object name, which leaves two spaces in its key.
  const std::pair<const char*, bool> expected[] = {{"QLabel cutLabel", true},
                                                   {"QLabel wholeLabel", false},
                                                   {"QPushButton applyButton", true},
                                                   {"QHeaderView  section 0", false},
                                                   {"QHeaderView  section 1", true}};
  for (const auto& [widget, cutOff] : expected) {
    // The count is asserted first because operator[] on the map would add an empty entry for a
    // missing key and hide that the text was never measured.
    ASSERT_EQ(fits.count(widget), 1u) << widget << "\n" << report;
    EXPECT_EQ(fits[widget].Cut(), cutOff) << widget << "\n" << report;
  }
}

// Besides captions, what a user reads in a window's fields is measured: the current text of a
// combo box, the cells of a table in view and the items of a list; a column scrolled out of
// its table shows nothing, and a cut text whose tooltip holds it whole is read there.
TEST_F(HostWindowsTest, EveryTextAUserReadsInAWindowIsMeasured) {
  veltra::HostDialogs& dialogs = host().Dialogs();
  dialogs.SetPictureFolder(root_, "fields");
  QDialog window;
  window.setObjectName("QDialogSvHovISO");
  window.resize(420, 260);
  const QString method = QStringLiteral("Ручная дуговая сварка");
  const auto combo = [&](const char* name, int width, const QString& tooltip) {
    auto* box = new QComboBox(&window);
    box->setObjectName(name);
    box->addItems({method});
    // The new box is already a child of the window when the children are counted, so the first
    // gets y = 10 + 30 * 1 = 40, the next ones 70 and 100.
    box->setGeometry(10, 10 + 30 * window.findChildren<QComboBox*>().size(), width, 22);
    box->setToolTip(tooltip);
  };
  combo("narrowCombo", 70, QString());
  combo("wideCombo", 260, QString());
  combo("tippedCombo", 70, method);
  auto* editable = new QComboBox(&window);
  editable->setObjectName("editableCombo");
  editable->setEditable(true);
  editable->setCurrentText(method);
  editable->setGeometry(290, 10, 60, 22);

  // A view 200 px wide behind a hidden first column, scrolled by the number column: the
  // material in 120 px, a length column of 200 px that the view's side cuts, and the mass
  // column beyond the view.
  auto* table = new QTableWidget(2, 5, &window);
  table->setObjectName("table");
  table->setGeometry(10, 140, 200, 80);
  // With scrolling by pixel the bar's value is a distance, so 40 moves exactly the number column
  // out. Scrolling by item would read the same value as a column index.
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setHorizontalHeaderLabels({QStringLiteral("Sys"), QStringLiteral("№"), QStringLiteral("Материал"),
                                    QStringLiteral("Длина"), QStringLiteral("Масса")});
  table->setColumnHidden(0, true);
  const int widths[] = {0, 40, 120, 200, 60};
  for (int column = 1; column < 5; ++column) table->setColumnWidth(column, widths[column]);
  const QString material = QStringLiteral("Лист Б-ПН-10 ГОСТ 19903-2015 / 09Г2С-12 ГОСТ 19281-2014");
  const QString texts[2][5] = {{{}, QStringLiteral("1"), material, QStringLiteral("120"), QStringLiteral("0.5")},
                               {{}, QStringLiteral("2"), material, QStringLiteral("Ввод вручную, 2D"), {}}};
  for (int row = 0; row < 2; ++row)
    for (int column = 1; column < 5; ++column) table->setItem(row, column, new QTableWidgetItem(texts[row][column]));
  // Both rows hold the same long material, but only row 1 gets a tooltip with it. That is the sole
  // reason why cell 0,2 counts as cut and cell 1,2 as readable in its tooltip.
  table->item(1, 2)->setToolTip(material);
  dialogs.Expect("QDialogSvHovISO");
  // setValue limits the value to the bar's current range, which depends on the laid out view, so
  // the scrolling is done in the open window. The check after exec() confirms that the full 40 px
  // were taken.
  dialogs.Call([&](QWidget&) { table->horizontalScrollBar()->setValue(widths[1]); });
  dialogs.Reject();

  auto* list = new QListWidget(&window);
  list->setObjectName("list");
  list->setGeometry(220, 140, 120, 80);
  list->addItems({QStringLiteral("Швы выполнить электродами Э42А"), QStringLiteral("ТТ1")});

  EXPECT_EQ(window.exec(), QDialog::Rejected);
  EXPECT_EQ(table->horizontalScrollBar()->value(), widths[1]);
  const std::string report = FileBytes(root_ / "window-texts" / "fields.tsv");
  std::map<std::string, MeasuredText> fits = WindowTexts(report, "fields-01-QDialogSvHovISO.png");
  // A text whose tooltip holds it whole is expected with cut false and inTooltip true, so the two
  // flags are never both true here. After scrolling by 40, column 3 spans 120 to 320 px: its
  // middle at 220 lies past the 200 px view, which cuts the centred title, while the short "120"
  // at the left stays readable.
  const struct {
    const char* widget;
    bool cut;
    bool inTooltip;
  } expected[] = {
      {"QComboBox narrowCombo", true, false},
      {"QComboBox wideCombo", false, false},
      {"QComboBox tippedCombo", false, true},
      {"QComboBox editableCombo", true, false},
      {"QTableWidget table cell 0,1", true, false},   // scrolled out before the view
      {"QHeaderView  section 1", true, false},
      {"QTableWidget table cell 0,2", true, false},   // more lines than the row holds
      {"QTableWidget table cell 1,2", false, true},
      {"QHeaderView  section 2", false, false},
      {"QTableWidget table cell 0,3", false, false},  // in the part in view
      {"QTableWidget table cell 1,3", true, false},   // cut by the view's side
      {"QHeaderView  section 3", true, false},        // its centred title lies past the side
      {"QListWidget list cell 0,0", true, false},
      {"QListWidget list cell 1,0", false, false},
  };
  for (const auto& [widget, cut, inTooltip] : expected) {
    ASSERT_EQ(fits.count(widget), 1u) << widget << "\n" << report;
    EXPECT_EQ(fits[widget].Cut(), cut) << widget << "\n" << report;
    EXPECT_EQ(fits[widget].inTooltip, inTooltip) << widget << "\n" << report;
  }
  // the mass column beyond the view is scrolled to, as rows below it are
  EXPECT_EQ(fits.count("QHeaderView  section 4"), 0u) << report;
  EXPECT_EQ(fits.count("QTableWidget table cell 0,4"), 0u) << report;
}

TEST_F(HostWindowsTest, LibraryWindowsTakeTheHostsFont) {
  ASSERT_TRUE(LoadSeamline());
  QFont font;
  host().Dialogs().Expect("QDialogInfoLib");
  // The font is copied while the box is open, because the window reference is valid only inside
  // the callback.
  host().Dialogs().Call([&](QWidget& window) { font = window.font(); });
  host().Dialogs().Click("okButton");
  ASSERT_TRUE(host().RunCommand(L"Сварника", 231));
  // QFontInfo tells the family really used after font matching, while QFont alone would repeat the
  // requested name.
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(font.pointSize(), 8);
}

TEST_F(HostWindowsTest, ModelessWindowsArePicturedAsTheLibraryLeftThem) {
  veltra::HostDialogs& dialogs = host().Dialogs();
  dialogs.SetPictureFolder(root_);
  const auto paint = [](QWidget& window, Qt::GlobalColor color) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, color);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
  };
  QDialog preview;
  preview.setObjectName("Preview");
  preview.resize(60, 40);
  paint(preview, Qt::white);
  preview.show();
  // The library draws into the window after it has shown it.
  paint(preview, Qt::red);
  QApplication::processEvents();
  preview.hide();
  ASSERT_EQ(dialogs.Windows().size(), 1u);
  const QImage drawn(QString::fromStdString(dialogs.Windows()[0].picture.string()));
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.pixelColor(30, 20), QColor(Qt::red));
}

TEST_F(HostWindowsTest, ScenarioStepsDriveTheAboutBox) {
  // The library is installed but not loaded here, as the scenario's own load step has to do that.
  Install(BondaraKind::Stub);
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  host().Dialogs().SetPictureFolder(host().Paths().work);
  // The window's steps stand before the command line because the command does not return until the
  // box is closed. The box is left by the Return key on okButton, not by a click, and the result 1
  // checked below is QDialog::Accepted.
  ASSERT_TRUE(scenario.RunText("load Seamline/libSeamline.vlb\ndialog QDialogInfoLib\nprint label_3\n"
                               "key okButton return\ncommand Сварника 231\n"));
  const std::string text = out.str();
  EXPECT_NE(text.find("[print] label_3: Версия приложения: 5.0"), std::string::npos) << text;
  EXPECT_NE(text.find("QDialogInfoLib closed, result 1"), std::string::npos) << text;
  EXPECT_TRUE(std::filesystem::exists(host().Paths().work / "01-QDialogInfoLib.png"));
}

}  // namespace
}  // namespace seamline::test
