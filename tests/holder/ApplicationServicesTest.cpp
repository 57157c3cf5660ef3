// File, folder and text services of the application object.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "HolderFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Checks the services of the application object for standard names, size codes, files, messages
// and tooltips, some of them static functions of CSeamline and some methods of app_. Options are
// bits in the shared record from Lib(), so a test sets the word just before the call that depends
// on it, and moving such a line changes the expected result. Messages are collected by the host
// and cleared before they are counted. The message box tests queue their answer before they open
// the box, because the call waits for it.
class ApplicationServicesTest : public HolderTest {
 protected:
  static std::wstring Folder(const fs::path& path) { return FromUtf8(path.string()) + L"/"; }
  // The stream is a temporary, so the file is written and closed when the statement ends. An
  // existing file loses its old content.
  static void Touch(const fs::path& path, const char* text = "x") { std::ofstream(path) << text; }
};

TEST_F(ApplicationServicesTest, StandardNames) {
  struct Case {
    std::wstring in, out;
    bool cut;
  };
  // Three spaces in a row end the name, and the result tells whether anything was cut. Three
  // leading spaces therefore leave an empty text, while two spaces inside a name stay.
  const Case cases[] = {{L"   ГОСТ", L"", true},
                        {L"ГОСТ 5264-80   Ручная дуговая", L"ГОСТ 5264-80", true},
                        {L"ГОСТ 5264-80  два", L"ГОСТ 5264-80  два", false},
                        {L"", L"", false}};
  for (const Case& c : cases) {
    std::wstring text = c.in;
    EXPECT_EQ(CSeamline::GetStrStandart(text), c.cut);
    EXPECT_EQ(text, c.out);
    // The QString overload must cut in the same places as the one for std::wstring.
    QString qText = QString::fromStdWString(c.in);
    EXPECT_EQ(CSeamline::GetStrStandart(qText), c.cut);
    EXPECT_EQ(qText.toStdWString(), c.out);
  }
  EXPECT_EQ(CSeamline::GetNumStandart(L"ГОСТ 5264-80"), L"5264-80");
  EXPECT_EQ(CSeamline::GetNumStandart(L"ГОСТ"), L"");
}

TEST_F(ApplicationServicesTest, PackedSizeTypeWordAndHostCodes) {
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeRazmerH, typeParamHO), 2);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeIsKatetH, typeParamHO), 1);
  // For a parameter outside the enumeration, a question for a number gives -1 and a yes-or-no
  // question gives 0.
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeFormH, static_cast<slHovParamRazmer>(7)), -1);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeIsKatetH, static_cast<slHovParamRazmer>(7)), 0);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeRazmerH, typeParamHFD), 1);
  // 0xB00000 has bits 20, 21 and 23 set. They are read as the number 3 with the show flag on and
  // the symmetry flag off.
  EXPECT_EQ(CSeamline::GetParamRazmHov(0xB00000, typeIspH, typeParamHR), 3);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0xB00000, typeIsIspShowH, typeParamHF), 1);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0xB00000, typeIsIspSymH, typeParamHF), 0);

  // With bit 4 of lParCom4 clear these arguments give code 360; with the bit set the same
  // arguments give 459, as in the table below.
  Lib().lParCom4 = 0;
  EXPECT_EQ(app_->GetStrZnHerh(1, false, true), L"@+360~ ");
  Lib().lParCom4 = 1 << 4;
  const std::wstring codes[3][3] = {{L"@+171~ ", L"@+458~ ", L"@+280~ "},
                                    {L"@+172~ ", L"@+459~ ", L"@+360~ "},
                                    {L"@+364~ ", L"@+460~ ", L"@+365~ "}};
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(app_->GetStrZnHerh(kind, true, true), codes[kind][0]);
    EXPECT_EQ(app_->GetStrZnHerh(kind, false, true), codes[kind][1]);
    EXPECT_EQ(app_->GetStrZnHerh(kind, false, false), codes[kind][2]);
  }
  // An unknown kind is treated as kind 0.
  EXPECT_EQ(app_->GetStrZnHerh(9, true, true), L"@+171~ ");

  // The same two strings pass through all four calls. Index 0 with true leaves them as they are,
  // index 3 with true overwrites both, and with false the start becomes "$bl" for either index.
  std::wstring start = L"a", end = L"b";
  CSeamline::GetSpZnakRazmer(start, end, 0, true);
  EXPECT_EQ(start + end, L"ab");
  CSeamline::GetSpZnakRazmer(start, end, 3, true);
  EXPECT_EQ(start + end, L"$bs$");
  CSeamline::GetSpZnakRazmer(start, end, 0, false);
  EXPECT_EQ(start, L"$bl");
  CSeamline::GetSpZnakRazmer(start, end, 3, false);
  EXPECT_EQ(start, L"$bl");

  EXPECT_EQ(CSeamline::GetIndexShelfDirection(vtapi::vtLSLeft), 1);
  EXPECT_EQ(CSeamline::GetIndexShelfDirection(vtapi::vtLSNone), 0);
  EXPECT_EQ(CSeamline::GetIndexShelfDirection(static_cast<vtapi::vtShelfDirectionEnum>(7)), 0);
  app_->SetCommandId(208);
  EXPECT_TRUE(app_->IsCommandOther(0));
  app_->SetCommandId(200);
  EXPECT_FALSE(app_->IsCommandOther(0));
  EXPECT_FALSE(app_->IsDownKey(slPressNo));
}

TEST_F(ApplicationServicesTest, ListTextOfIdenticalSeams) {
  CDataMacro data;
  ParOdHov& part = data.GetParData()->unOb.stParOdHov;
  data.GetParData()->lTypeObozn = 2;
  part.iNumHov = 3;
  Put(part.wsText, L"  12");
  Put(part.wsLOdHov, L"A");
  Lib().lParCom1 = 0;
  EXPECT_EQ(app_->GetTextOdinHovList(data, false), L"№3  12-A");
  // Bit 22 turns the two leading spaces of the stored text into one; the number before it and the
  // "-A" after it stay as they were.
  Lib().lParCom1 = 1 << 22;
  EXPECT_EQ(app_->GetTextOdinHovList(data, false), L"№3 12-A");
  CDataMacro empty;
  empty.GetParData()->lTypeObozn = 2;
  // A holder without number or text gives a fixed text from the resources instead of an empty
  // line.
  EXPECT_EQ(app_->GetTextOdinHovList(empty, true), Text(30876));
}

TEST_F(ApplicationServicesTest, FilesFoldersAndBackups) {
  const fs::path folder = root_ / "данные";
  fs::create_directories(folder / "StandartPdf");
  Touch(folder / "StandartPdf" / "ГОСТ 5264-80.pdf");
  Touch(folder / "plain.txt");
  wcscpy_sSL(Lib().wsPathDataWeld, 260, Folder(folder).c_str());
  EXPECT_TRUE(app_->IsWriteToDir(Folder(folder).c_str(), true));
  // The two entries are StandartPdf and plain.txt.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);  // no probe left

  bool exists = false;
  EXPECT_TRUE(CSeamline::IsFileEditWrite(Folder(folder).c_str(), L"plain.txt", &exists));
  EXPECT_TRUE(exists);
  // The flag still holds true from the call before, so false here shows that the function writes
  // it for a missing file too.
  EXPECT_FALSE(CSeamline::IsFileEditWrite(Folder(folder).c_str(), L"missing.txt", &exists));
  EXPECT_FALSE(exists);

  std::wstring standard = L"ГОСТ 5264-80";
  EXPECT_TRUE(app_->IsFileStandartPdf(standard));
  // A standard's name that carries path steps is refused, so the text of a designation cannot lead
  // the search out of its folder.
  std::wstring escaping = L"../данные/StandartPdf/ГОСТ 5264-80";
  EXPECT_FALSE(app_->IsFileStandartPdf(escaping));

  const std::wstring file = FromUtf8((folder / "plain.txt").string());
  CSeamline::DeleteToBakFile(file, false);
  EXPECT_TRUE(fs::exists(folder / "plain.txt.bak"));
  Touch(folder / "plain.txt", "new");
  CSeamline::DeleteToBakFile(file, true);
  EXPECT_FALSE(fs::exists(folder / "plain.txt"));
  // The first backup held "x". Reading "new" shows that a later backup replaces the earlier one.
  std::ifstream backup(folder / "plain.txt.bak");
  std::string content;
  backup >> content;
  EXPECT_EQ(content, "new");
  // Without a source file the existing backup must stay, or a repeated call would destroy the last
  // copy.
  CSeamline::DeleteToBakFile(file, true);  // missing: nothing
  EXPECT_TRUE(fs::exists(folder / "plain.txt.bak"));

  host().ClearMessages();
  EXPECT_FALSE(app_->IsWriteToDir(Folder(folder / "нет").c_str(), true));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find(Folder(folder / "нет")), std::wstring::npos);
}

TEST_F(ApplicationServicesTest, MissingThreeDimensionalLibraryNamesItsPath) {
  // This first call shows that the library is found, so the failure below comes from the removal
  // of the file.
  EXPECT_TRUE(app_->IsLibBondara(true));
  fs::remove(BondaraPath());
  host().ClearMessages();
  EXPECT_FALSE(app_->IsLibBondara(true));
  ASSERT_EQ(MessageTexts().size(), 1u);
  // rfind with position 0 can match at the start only, so this tests that the message begins with
  // the text.
  EXPECT_EQ(MessageTexts()[0].rfind(Text(31004), 0), 0u);
  EXPECT_NE(MessageTexts()[0].find(L"/Bondara/libBondara.vlb"), std::wstring::npos);
}

TEST_F(ApplicationServicesTest, TooltipsFollowTheirOptionBits) {
  QLabel label;
  Lib().lParCom = 0;
  app_->SetTextToolTips(&label, QStringLiteral("текст"), QStringLiteral("заголовок"), QString(), false);
  EXPECT_TRUE(label.toolTip().isEmpty());
  Lib().lParCom = 0x3;
  app_->SetTextToolTips(&label, QStringLiteral("текст"), QStringLiteral("заголовок"), QString(), false);
  EXPECT_EQ(label.toolTip(), QStringLiteral("<b>заголовок</b><br><br>текст"));
  // Bits 2 and 3 add the picture before the title and the frame in the style sheet. The caller's
  // own style has to remain, after the frame.
  Lib().lParCom = 0xF;
  app_->SetTextToolTips(&label, QStringLiteral("текст"), QStringLiteral("заголовок"), QStringLiteral("QLabel{}"),
                        false);
  EXPECT_TRUE(label.toolTip().startsWith(QStringLiteral("<img src=':/images/res/info.png'>  <b>")));
  EXPECT_TRUE(label.styleSheet().startsWith(QStringLiteral("QToolTip{border: 1px")));
  EXPECT_TRUE(label.styleSheet().endsWith(QStringLiteral("QLabel{}")));
  // The last argument shows the tooltip although the option bits are clear. With an empty title
  // the bold line and the line breaks are left out as well.
  Lib().lParCom = 0;
  app_->SetTextToolTips(&label, QStringLiteral("текст"), QString(), QString(), true);
  EXPECT_EQ(label.toolTip(), QStringLiteral("текст"));
}

TEST_F(ApplicationServicesTest, MessageBoxTitleStartsWithTheSign) {
  struct Case {
    QString title;
    bool oneSpace;
  };
  // A short title leaves room; a very long one gives c below -1.
  const Case cases[] = {{QStringLiteral("Сварника"), false}, {QString(400, QLatin1Char('W')), false}};
  for (const Case& c : cases) {
    QString seen;
    // LibMessageBox does not return until the box is answered, so the answer is queued first and
    // runs in the box's own event loop. Capturing seen by reference works because the call returns
    // before seen goes out of scope.
    QTimer::singleShot(0, [&seen]() {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
          seen = box->windowTitle();
          box->button(QMessageBox::No)->click();
        }
      }
    });
    const int result = CSeamline::LibMessageBox(c.title, QStringLiteral("Продолжить?"),
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, nullptr);
    EXPECT_EQ(result, QMessageBox::No);
    ASSERT_TRUE(seen.startsWith(QStringLiteral("≡")));
    EXPECT_TRUE(seen.endsWith(c.title));
    // The sign is followed by spaces when the title leaves room for them. The title of 400 letters
    // leaves none and follows the sign directly.
    if (c.title.size() > 100) {
      EXPECT_EQ(seen, QStringLiteral("≡") + c.title);
    } else {
      EXPECT_TRUE(seen.startsWith(QStringLiteral("≡ ")));
    }
  }
}

TEST_F(ApplicationServicesTest, MessageBoxButtonsReadAsTheHostWritesThem) {
  QStringList captions;
  QTimer::singleShot(0, [&captions]() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        // button() gives a null pointer for a button the box does not have, so the three listed
        // here must all be asked for in the call below. The captions are collected in this order,
        // wherever the box places the buttons.
        for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
          captions << box->button(button)->text();
        box->button(QMessageBox::Cancel)->click();
      }
    }
  });
  const int result = CSeamline::LibMessageBox(QStringLiteral("Сварника"), QStringLiteral("Сохранить?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Question, nullptr);
  EXPECT_EQ(result, QMessageBox::Cancel);
  EXPECT_EQ(captions, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}));
}

}  // namespace
}  // namespace seamline::test
