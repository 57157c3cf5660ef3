// The analysis of all weld designations of a drawing through the weld designation command:
// the records it gathers (sheets and the linked assembly among them), its checks and the
// report dialog, read back piece by piece with the result code the command keeps.
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <cstddef>
#include <cstring>
#include <limits>

#include "DesignationAnalysis.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

// One written piece of the report.
struct Piece {
  // The last piece of a text block also carries the line feed that ends it.
  std::wstring text;
  QColor colour;
  // On Qt's scale, where 400 is normal and 700 is bold.
  int weight = 400;
};

// Violet is given by its components because Qt has no predefined colour of that name.
const QColor kBlack = Qt::black, kRed = Qt::red, kBlue = Qt::blue, kViolet(238, 130, 238);

// A test places designations on drawing_ and calls RunAndRead, which fills pieces_, paramVisible_
// and code_ from a single run. The searching helpers then work on pieces_ alone, so the pointers
// they return hold only until the next run clears it.
class DesignationAnalysisTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    // Known settings: the sheet and count checks on, the leader and mass checks off.
    Settings([](ParamLibCommand& p) {
      // Only the bits named here are forced, the others stay as the base fixture left them. The
      // six cleared in lParCom1 are those that single tests below switch on, so that each check is
      // seen by itself.
      p.lParCom |= (1 << 22) | (1 << 23) | (1 << 24) | (1 << 16);
      p.lParCom1 &= ~((1 << 0) | (1 << 16) | (1 << 17) | (1 << 19) | (1 << 21) | (1 << 25));
      p.lParCom2 &= ~((1 << 11) | (1 << 12) | (1 << 13) | (1 << 14) | (1 << 16) | (1 << 30));
    });
  }

  // A weld designation record of a kind: kinds 0 and 1 with the seam type and size given.
  static ParamMacroObozn Weld(int32_t kind, int32_t number, const wchar_t* param = L"5", int32_t count = 1) {
    // A number of 0 stands for a designation without a number.
    ParamMacroObozn record = DesignationRecord(kind);
    record.iCountHov = count;
    if (kind == 0) {
      Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
      Put(record.unOb.stParGost.wsTip, L"С2");
      Put(record.unOb.stParGost.wsParam, param);
      record.unOb.stParGost.iNumHov = number;
      // These bits choose the parts of the designation that go into its comparison text. 255 sets
      // bits 0 to 7, and the 60 used for kind 1 sets bits 2 to 5.
      record.lSostavTextTabl = 255;
    } else if (kind == 1) {
      Put(record.unOb.stParNoGost.wsText, param);
      record.unOb.stParNoGost.iNumHov = number;
      record.lSostavTextTabl = 60;
    } else if (kind == 2) {
      // Kind 2 takes just the number and the count; the size argument is ignored, which is why
      // callers pass an empty one.
      record.unOb.stParOdHov.iNumHov = number;
    }
    return record;
  }
  // The designation with its leader's knee at the point (on the A4 sheet by default).
  vtapi::IMacroObjectPtr Place(const ParamMacroObozn& record, double x = 50, double y = 100) {
    vtapi::IMacroObjectPtr macro = AddDesignation(drawing_, record);
    vtapi::IBaseLeaderPtr leader = LeaderOf(macro);
    leader->GetBranchs()->SetX0(x);
    leader->GetBranchs()->SetY0(y);
    return macro;
  }

  // Runs a command of the analysis and reads the report it shows; false when none was shown.
  bool RunAndRead(uint32_t id = 217) {
    // Cleared first, so that a run without a dialog leaves an empty report and not the previous
    // one.
    pieces_.clear();
    bool shown = false;
    // The dialog is open only while ExecuteCommandLib runs, so the reading and the closing have to
    // be laid down beforehand.
    host().Dialogs().Expect("QDialogInfo");
    host().Dialogs().Call([this, &shown](QWidget& dialog) {
      shown = true;
      // Asked relative to the dialog, this tells whether the button itself was hidden, whatever
      // the state of the window around it.
      paramVisible_ = dialog.findChild<QPushButton*>("pb_param")->isVisibleTo(&dialog);
      const QTextDocument* document = dialog.findChild<QTextEdit*>("textEdit")->document();
      for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters in one format, so neighbouring texts of the same
        // colour and weight on a line come back as one piece.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
          const QTextFragment fragment = it.fragment();
          const QTextCharFormat format = fragment.charFormat();
          pieces_.push_back({fragment.text().toStdWString(), format.foreground().color(), format.fontWeight()});
        }
        // Qt leaves the block's end out of the fragment text, so it is added here. An empty block
        // adds a further line feed to the piece before it, and empty blocks ahead of the first
        // piece leave no trace.
        if (!pieces_.empty()) pieces_.back().text += L'\n';
      }
    });
    host().Dialogs().Reject();
    // The fatal assertions of the test library need a void function, so this one, which returns a
    // value, records failures and goes on.
    EXPECT_TRUE(Prepare(id));
    EXPECT_TRUE(Command().ExecuteCommandLib());
    code_ = Command().GetErrorCheckObozn();
    if (!shown) host().Dialogs().Expect("nothing");  // drop the unused script
    return shown;
  }
  // The report's text, its lines ended by line feeds.
  std::wstring Report() const {
    std::wstring text;
    for (const Piece& piece : pieces_) text += piece.text;
    return text;
  }
  // The piece holding the text of a string id (its first line that is not empty).
  const Piece* Find(int id) {
    std::wstring text = Text(id);
    // Leading line feeds are skipped and the rest is cut at the next one, so a string of two line
    // feeds, "Title", a line feed and "more" is searched as "Title". A string of nothing but line
    // feeds ends up empty, and the loop rejects it because an empty text would be found in every
    // piece.
    text = text.substr(text.find_first_not_of(L'\n') == std::wstring::npos ? 0 : text.find_first_not_of(L'\n'));
    text = text.substr(0, text.find(L'\n'));
    for (const Piece& piece : pieces_)
      if (!text.empty() && piece.text.find(text) != std::wstring::npos) return &piece;
    return nullptr;
  }
  const Piece* FindText(std::wstring text) {
    // Unlike Find, this does not skip leading line feeds; it keeps what stands before the first
    // one.
    text = text.substr(0, text.find(L'\n'));
    for (const Piece& piece : pieces_)
      if (piece.text.find(text) != std::wstring::npos) return &piece;
    return nullptr;
  }
  void ExpectPiece(int id, const QColor& colour) {
    const Piece* piece = Find(id);
    // A missing piece ends this helper only, not the calling test, and keeps the null pointer from
    // being used below. The whole report is printed to show what was written instead.
    ASSERT_NE(piece, nullptr) << id << "\n" << vtapi::WideToUtf8(Report());
    EXPECT_EQ(piece->colour, colour) << id;
  }

  vtapi::IVeltraDocumentPtr drawing_;
  std::vector<Piece> pieces_;
  bool paramVisible_ = true;
  // None of the codes expected from the command in these tests, which are 0, 1 and 2.
  int32_t code_ = -1;
};

// ---------------------------------------------------------------- the report and its code

TEST_F(DesignationAnalysisTest, NoFindingsWriteSummaryLegendHeadingAndTheNoteWithCodeZero) {
  Place(Weld(0, 0));
  ASSERT_TRUE(RunAndRead());
  const std::wstring report = Report();
  EXPECT_EQ(report.find(std::wstring(60, L'-')), 0u);  // the document block comes first
  EXPECT_NE(report.find(Text(30401)), std::wstring::npos);
  EXPECT_NE(report.find(L" + " + Text(30274)), std::wstring::npos);  // bit 1 of the compared parts
  ExpectPiece(31156, kRed);                                            // the legend's colours
  ExpectPiece(30243, kViolet);
  ExpectPiece(31318, QColor(255, 165, 0));
  ExpectPiece(30240, kBlue);
  ExpectPiece(30400, kBlack);
  EXPECT_EQ(Find(30400)->weight, 700);
  ExpectPiece(30402, kBlack);
  EXPECT_EQ(Find(30422), nullptr);  // no advice
  EXPECT_EQ(code_, 0);
}

TEST_F(DesignationAnalysisTest, AnEmptyDrawingIsADocumentNote) {
  ASSERT_TRUE(RunAndRead());
  ExpectPiece(30886, kBlue);
  EXPECT_EQ(Find(31180), nullptr);  // shown only when the list is not empty
  EXPECT_EQ(Find(30402), nullptr);
  EXPECT_EQ(code_, 1);
}

TEST_F(DesignationAnalysisTest, OnlyIsoDesignationsShowTheIsoNoteAlone) {
  Place(DesignationRecord(4));
  ASSERT_TRUE(RunAndRead());
  // The member starts as true, so false must have been read from the dialog.
  EXPECT_FALSE(paramVisible_);
  ExpectPiece(31665, kBlue);
  EXPECT_EQ(Find(30401), nullptr);
  EXPECT_EQ(Find(31156), nullptr);
  // The blue note keeps the code at 0, while the equally blue one for an empty drawing gives 1:
  // the code cannot be told from the colour.
  EXPECT_EQ(code_, 0);
}

TEST_F(DesignationAnalysisTest, MissingNumbersAloneAreABlueNoteWithCodeOne) {
  // The three sizes differ so that no two comparison texts are equal, and the gap between 2 and 5
  // is the only finding.
  Place(Weld(0, 1, L"4"));
  Place(Weld(0, 2, L"5"));
  Place(Weld(0, 5, L"6"));
  ASSERT_TRUE(RunAndRead());
  ExpectPiece(30389, kBlue);
  EXPECT_NE(Find(30389)->text.find(Text(30389) + L" №3, №4"), std::wstring::npos);
  // No comma may follow the last missing number.
  EXPECT_EQ(Find(30389)->text.find(L"№4,"), std::wstring::npos);
  EXPECT_EQ(code_, 1);
}

// Records the library cannot read (one of a later version, one that lost bytes) are reported as
// such in red, with their advice and the error code, not merely as the numbers they leave out.
TEST_F(DesignationAnalysisTest, UnreadableRecordsAreReportedAsSuch) {
  Place(Weld(0, 1, L"4"));
  vtapi::IUserParametersPtr newer = Place(Weld(0, 2, L"5"));
  vtapi::IUserParametersPtr cut = Place(Weld(0, 3, L"6"));
  // Both records are copied while still whole, since the test puts them back later.
  const std::vector<uint8_t> newerRecord = newer->GetUserData();
  const std::vector<uint8_t> cutRecord = cut->GetUserData();
  std::vector<uint8_t> bytes = newerRecord;
  bytes.back() = 7;  // the version in the top byte of the last word
  ASSERT_TRUE(newer->SetUserData(bytes));
  bytes = cutRecord;
  // This removes the 16 bytes just before the last word. The version in that word stays readable,
  // so the record is wrong by its length alone.
  bytes.erase(bytes.end() - 20, bytes.end() - 4);
  ASSERT_TRUE(cut->SetUserData(bytes));
  ASSERT_TRUE(RunAndRead());
  ExpectPiece(32934, kRed);
  ExpectPiece(32935, kBlack);
  EXPECT_EQ(code_, 2);

  // With both records restored the finding has to vanish, which ties it to the damage and not to
  // the designations themselves.
  ASSERT_TRUE(cut->SetUserData(cutRecord));
  ASSERT_TRUE(newer->SetUserData(newerRecord));
  ASSERT_TRUE(RunAndRead());
  EXPECT_EQ(Find(32934), nullptr);

  // A record of a kind no version knows, and one whose seam mass is no number, alone.
  const auto damageAt = [&](size_t offset, const auto& value) {
    // Each damaged record starts from the good one and has only the bytes of one field
    // overwritten, as many as the value's type has. Its length and version remain valid, so the
    // content alone must give it away.
    std::vector<uint8_t> damaged = newerRecord;
    std::memcpy(damaged.data() + offset, &value, sizeof value);
    return damaged;
  };
  const std::vector<uint8_t> damages[] = {
      damageAt(offsetof(ParamMacroObozn, lTypeObozn), int32_t{9}),
      damageAt(offsetof(ParamMacroObozn, dSeamMass), std::numeric_limits<double>::infinity()),
  };
  for (const std::vector<uint8_t>& damaged : damages) {
    ASSERT_TRUE(newer->SetUserData(damaged));
    ASSERT_TRUE(RunAndRead());
    ExpectPiece(32934, kRed);
    EXPECT_EQ(code_, 2);
    // The analysis must leave a record it cannot read byte for byte as it found it.
    EXPECT_EQ(newer->GetUserData(), damaged);
  }
}

TEST_F(DesignationAnalysisTest, ALongRunOfMissingNumbersStopsPastThirtyNineCharacters) {
  // Numbers 1 and 60 leave 58 missing. In the listing №2 to №9 take 31 characters, №10 makes 36
  // and №11 makes 41, the first length past 39; the four characters of the ending bring it to 45,
  // inside the limits checked below.
  Place(Weld(0, 1, L"4"));
  Place(Weld(0, 60, L"5"));
  ASSERT_TRUE(RunAndRead());
  const Piece* listing = Find(30389);
  ASSERT_NE(listing, nullptr);
  std::wstring numbers = listing->text.substr(Text(30389).size());
  numbers = numbers.substr(0, numbers.find(L'\n'));
  EXPECT_GT(numbers.size(), 39u);
  EXPECT_LT(numbers.size(), 50u);
  EXPECT_EQ(numbers.substr(numbers.size() - 4), L" ...");
  EXPECT_EQ(numbers.find(L", ..."), std::wstring::npos);
}

TEST_F(DesignationAnalysisTest, EqualComparisonTextsUnderEqualAndOtherNumbers) {
  struct Case {
    int32_t second;
    int32_t bit;
    int id;
  };
  for (const Case& c : {Case{3, slAnalysisError::kSameTextSameNumber, 30421},
                        Case{4, slAnalysisError::kSameTextOtherNumber, 30420}}) {
    SCOPED_TRACE(c.second);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    // Numbers 1 and 2 with sizes of their own fill the row up to 3, so that no missing number is
    // reported beside the equal texts.
    Place(Weld(0, 1, L"7"));
    Place(Weld(0, 2, L"8"));
    Place(Weld(0, 3));
    // Like the line before it this uses the default size 5, so the two comparison texts are equal
    // and only the number varies: 3 again, or 4.
    Place(Weld(0, c.second));
    ASSERT_TRUE(RunAndRead());
    size_t count = 0;
    for (const Piece& piece : pieces_)
      if (piece.text.find(Text(c.id).substr(0, 20)) != std::wstring::npos) {
        ++count;
        EXPECT_EQ(piece.colour, kBlue);
      }
    // The finding is expected twice for the pair of designations.
    EXPECT_EQ(count, 2u) << vtapi::WideToUtf8(Report());
    ExpectPiece(30435, kBlack);  // the advice
    // Blue findings can still give the error code.
    EXPECT_EQ(code_, 2);
  }
}

TEST_F(DesignationAnalysisTest, CountsOfANumberAddUpOverItsIdenticalSeams) {
  struct Case {
    int32_t written;
    bool largerIsError;
    bool reported;
    QColor colour;
    int32_t code;
  };
  // The designation counts 2 itself and its identical seams add 3 and 1, which makes 6. A written
  // total of 5 is too small and an error, 6 agrees, and 7 is too large, which is reported only
  // with bit 17 set and then merely as a blue note.
  for (const Case& c : {Case{5, false, true, kRed, 2}, Case{6, true, false, kBlack, 0},
                        Case{7, false, false, kBlack, 0}, Case{7, true, true, kBlue, 1}}) {
    SCOPED_TRACE(c.written);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    // Set in both directions, since the setting would otherwise carry over from the case before.
    SetBits(&ParamLibCommand::lParCom1, 1 << 17, c.largerIsError);
    ParamMacroObozn standard = Weld(0, 2, L"5", 2);
    standard.unOb.stParGost.iSummHov = c.written;
    Place(standard);
    Place(Weld(2, 2, L"", 3));
    Place(Weld(2, 2, L"", 1));
    // Number 1 closes the row; without it the cases that expect code 0 would get a note about a
    // missing number.
    Place(Weld(0, 1, L"9"));
    ASSERT_TRUE(RunAndRead());
    // The pattern comes from the string resources, so fmt can check it only at run time. The same
    // text is looked for when nothing should be reported, to prove its absence.
    const Piece* count = FindText(fmt::format(fmt::runtime(Text(30418)), 6, c.written));
    EXPECT_EQ(count != nullptr, c.reported) << vtapi::WideToUtf8(Report());
    if (count) {
      EXPECT_EQ(count->colour, c.colour);
    }
    EXPECT_EQ(code_, c.code);
  }
}

TEST_F(DesignationAnalysisTest, AnIdenticalSeamWithoutItsDesignationAndANumberWithoutIdenticalSeams) {
  // With this bit on, a number that no identical seam refers to is a finding. It applies to No. 1
  // alone: No. 2 is exempted by its own bit, and No. 4 is itself an identical seam.
  SetBits(&ParamLibCommand::lParCom1, 1 << 0, true);
  Place(Weld(0, 1));
  Place(Weld(2, 4));
  ParamMacroObozn hidden = Weld(0, 2, L"6");
  hidden.lParamDopAll = 1 << 6;  // needs no identical seams
  hidden.lSostavTextTabl = 1;    // a finding of its own shows its block
  Place(hidden);
  ASSERT_TRUE(RunAndRead());
  ExpectPiece(30416, kRed);
  EXPECT_NE(FindText(L"№4"), nullptr);
  ExpectPiece(30417, kViolet);
  size_t unreferenced = 0;
  // Only pieces that begin with the text count, each adding one.
  for (const Piece& piece : pieces_) unreferenced += piece.text.find(Text(30417)) == 0;
  EXPECT_EQ(unreferenced, 1u);  // No. 1 only
  EXPECT_NE(Report().find(Text(30408)), std::wstring::npos);
  ExpectPiece(30431, kBlack);
  EXPECT_EQ(code_, 2);
}

TEST_F(DesignationAnalysisTest, AStandardSeamWithoutTypeIsBlueUnlessTheSettingMakesItAnError) {
  for (const bool error : {false, true}) {
    SCOPED_TRACE(error);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    SetBits(&ParamLibCommand::lParCom1, 1 << 25, error);
    ParamMacroObozn untyped = Weld(0, 0);
    // Weld fills in a type, and a zero as the first character turns it into an empty string.
    untyped.unOb.stParGost.wsTip[0] = 0;
    Place(untyped);
    ASSERT_TRUE(RunAndRead());
    // The first entry is the designation's: its finding is in its block, not a document note.
    ExpectPiece(31923, error ? kRed : kBlue);
    EXPECT_EQ(Find(31180), nullptr);
    EXPECT_EQ(code_, error ? 2 : 0);
  }
}

// ---------------------------------------------------------------- simplified designations

TEST_F(DesignationAnalysisTest, AnUnnumberedIdenticalSeamIsSimplifiedAndAddsItsCount) {
  SetBits(&ParamLibCommand::lParCom1, 1 << 16, true);
  ParamMacroObozn standard = Weld(0, 0, L"5", 1);
  // The written total is 2 while the seams add up to 1 and 3, so the report must name 4 and 2.
  standard.unOb.stParGost.iSummHov = 2;
  Place(standard);
  Place(Weld(2, 0, L"", 3));
  ASSERT_TRUE(RunAndRead());
  EXPECT_NE(FindText(fmt::format(fmt::runtime(Text(30418)), 4, 2)), nullptr) << vtapi::WideToUtf8(Report());
  EXPECT_EQ(Find(30404), nullptr);  // one unnumbered designation keeps the rule
  EXPECT_EQ(code_, 2);
}

TEST_F(DesignationAnalysisTest, SimplifiedDesignationsOnAnotherSideAreBothSides) {
  SetBits(&ParamLibCommand::lParCom1, 1 << 21, true);
  Place(Weld(0, 0));
  ParamMacroObozn simplified = DesignationRecord(3);
  simplified.lParamAll = 1 << 5;  // under the shelf
  Place(simplified);
  ASSERT_TRUE(RunAndRead());
  ExpectPiece(30957, kRed);
  ExpectPiece(30958, kBlack);
  EXPECT_EQ(code_, 2);
}

// ---------------------------------------------------------------- sheets

TEST_F(DesignationAnalysisTest, SheetSizesByFormatOrientationAndMultiplicity) {
  struct Case {
    veltra::SheetSpec sheet;
    double width, height;
  };
  // The multiplicity stretches the short side, 210 times 3 being 630, and the flag then puts the
  // longer side upright. Format 5 has the exact half of 297, which is 148.5. Format 6 takes its
  // own width and height as given and is not turned, although 123 is more than 45. Format 7 is
  // unknown and gives zeros.
  for (const Case& c : {Case{{4, false, 3}, 630, 297}, Case{{4, true, 3}, 297, 630}, Case{{4, true, 1}, 210, 297},
                        Case{{0, false, 1}, 1189, 841}, Case{{5, true, 1}, 148.5, 210},
                        Case{{6, true, 1, 123, 45}, 123, 45}, Case{{7, true, 1}, 0, 0}}) {
    host().SetSheets(drawing_, {c.sheet});
    vtapi::IDocumentSheetsAndLinksPtr sheets = drawing_;
    // Starting from -1 shows that the zeros of the unknown format are really written by the call.
    double width = -1, height = -1;
    CWeldSymbols::GetParamSheet(sheets->GetSheets()->GetSheetFormat(0), &width, &height);
    EXPECT_DOUBLE_EQ(width, c.width) << c.sheet.format;
    EXPECT_DOUBLE_EQ(height, c.height) << c.sheet.format;
  }
}

TEST_F(DesignationAnalysisTest, APointOnTheBorderOfTwoSheetsLiesOnTheRightHandOne) {
  host().SetSheets(drawing_, {{4, true, 1}, {4, true, 1}});
  struct Case {
    double x;
    int sheet;
  };
  // Each sheet is 210 wide, so the first covers 0 up to 210 and the second 210 up to 420. A left
  // border belongs to its sheet and a right one does not: 210 is on sheet 2, and 420 is on none,
  // which is given as 0.
  for (const Case& c : {Case{100, 1}, Case{209.9, 1}, Case{210, 2}, Case{419, 2}, Case{420, 0}}) {
    auto macro = Place(Weld(0, 0), c.x, 100);
    // The designation's centre, the middle of its bounding rectangle, is put at x.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(vtapi::IDocument2DOperationsPtr(drawing_)->GetBoundingRect({vtapi::IDrawingObjectPtr(macro)}, x1, y1,
                                                                          x2, y2));
    // The knee stood at x when the rectangle was measured, so it is moved by the distance from the
    // centre to x. With x at 210 and a centre at 215 the knee goes to 205, which brings the centre
    // to 210.
    vtapi::IBaseLeaderPtr(LeaderOf(macro))->GetBranchs()->SetX0(2 * c.x - (x1 + x2) / 2);
    ASSERT_TRUE(Prepare(217));
    int sheetView = 0, sheetObject = 0;
    Command().GetNumSheet(vtapi::IDrawingObjectPtr(macro)->GetView(), macro, &sheetView, &sheetObject);
    // The view stays on the first sheet wherever the designation itself lies.
    EXPECT_EQ(sheetView, 1);
    EXPECT_EQ(sheetObject, c.sheet) << c.x;
    // Removed so that the next case again has a single designation on the drawing.
    vtapi::IDrawingObjectPtr(macro)->Delete();
  }
}

TEST_F(DesignationAnalysisTest, DesignationsOffTheSheetOrOnAnotherSheetThanTheirView) {
  host().SetSheets(drawing_, {{4, true, 1}, {4, true, 1}});
  // x of 300 falls on the second sheet, though the view belongs to the first, and the 900 below is
  // past both, which end at 420.
  Place(Weld(0, 1, L"3"), 300, 100);
  Place(Weld(0, 2, L"4"), 900, 100);
  ASSERT_TRUE(RunAndRead());
  ExpectPiece(30414, kViolet);
  ExpectPiece(30413, kViolet);
  EXPECT_EQ(Find(30412), nullptr);
  ExpectPiece(30428, kBlack);
  EXPECT_EQ(code_, 2);
}

// ---------------------------------------------------------------- the linked assembly

class LinkedAssemblyTest : public DesignationAnalysisTest {
 protected:
  // An assembly file with designation objects of the kinds given, saved and closed.
  std::wstring SaveAssembly(const std::vector<ParamMacroObozn>& records) {
    auto assembly = host().CreateDocument(vtapi::vtDocumentAssembly, L"Рама");
    vtapi::IModel3DPtr model = assembly;
    for (const ParamMacroObozn& record : records) {
      auto object = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
      // The object stores the record as its plain bytes, in the full size of the structure.
      const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
      vtapi::IWeldingParamPtr(vtapi::IUserObject3DPtr(object)->GetParameters())
          ->SetParamData({bytes, bytes + sizeof record});
    }
    // The name is fixed, so a second call within one test would write to the same file.
    const std::filesystem::path file = host().Paths().work / "rama.model";
    std::wstring error;
    EXPECT_TRUE(host().SaveModel(assembly, file, error)) << vtapi::WideToUtf8(error);
    host().CloseDocument(assembly);
    // The tests continue with the drawing as the active document and check after the run that it
    // still is.
    host().ActivateDocument(drawing_);
    return vtapi::Utf8ToWide(file.string());
  }
  void Link(const std::vector<std::wstring>& files) {
    std::vector<vtapi::ExternalFileInfo> linked;
    for (const std::wstring& file : files) linked.push_back({file, vtapi::vtEFTAssemblyFile});
    // A part file is always linked as well; it must not be taken for a second assembly.
    linked.push_back({L"/elsewhere/part.model", vtapi::vtEFTPartFile});
    host().SetExternalFiles(drawing_, linked);
  }
  int32_t OpenDocuments() { return host().Api().GetDocuments()->GetCount(); }
};

TEST_F(LinkedAssemblyTest, AClosedAssemblyIsOpenedCountedAndClosedAgain) {
  const std::wstring file = SaveAssembly({Weld(0, 1)});
  Link({file});
  // A gap in the numbers: the report goes on past its results heading.
  Place(Weld(0, 1, L"3"));
  Place(Weld(0, 3, L"4"));
  Place(Weld(1, 4, L"Шов"));
  const int32_t before = OpenDocuments();
  ASSERT_TRUE(RunAndRead());
  // An equal number of open documents means that the assembly opened for counting was closed
  // again.
  EXPECT_EQ(OpenDocuments(), before);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
  EXPECT_NE(Report().find(Text(31523) + file + L"\n"), std::wstring::npos);
  ExpectPiece(31526, kBlack);
  EXPECT_NE(FindText(fmt::format(fmt::runtime(Text(31532)), Text(31527), 1)), nullptr);
  EXPECT_NE(FindText(fmt::format(fmt::runtime(Text(31532)), Text(31528), 1)), nullptr);
  ExpectPiece(31533, kBlack);
  ExpectPiece(31534, kBlack);
  // Number 2 is missing, which gives the note's code 1; the differing counts do not raise it to 2.
  EXPECT_EQ(code_, 1);
}

TEST_F(LinkedAssemblyTest, AnOpenAssemblyIsNotOpenedAgainNorClosed) {
  const std::wstring file = SaveAssembly({Weld(0, 1), Weld(0, 2, L"4")});
  std::wstring error;
  auto assembly = host().OpenModel(std::filesystem::path(vtapi::WideToUtf8(file)), error);
  ASSERT_TRUE(assembly) << vtapi::WideToUtf8(error);
  host().ActivateDocument(drawing_);
  Link({file});
  // The size is 3 here and 5 for the same number in the assembly. That is no finding, because the
  // number of designations agrees.
  Place(Weld(0, 1, L"3"));
  Place(Weld(0, 2, L"4"));
  const int32_t before = OpenDocuments();
  ASSERT_TRUE(RunAndRead());
  // Neither a second copy may stay open nor the user's own document be closed.
  EXPECT_EQ(OpenDocuments(), before);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
  EXPECT_EQ(Find(31526), nullptr);  // the counts agree
  EXPECT_EQ(code_, 0);
}

TEST_F(LinkedAssemblyTest, TwoAssembliesOrAnUnreadableOneOnlyNameThemInTheDocumentBlock) {
  struct Case {
    std::vector<std::wstring> files;
    int text;
  };
  // Two linked assemblies are not compared at all, and a single one that cannot be opened gets a
  // different text.
  for (const Case& c : {Case{{L"/a/one.model", L"/a/two.model"}, 31525}, Case{{L"/missing/one.model"}, 31524}}) {
    Link(c.files);
    drawing_ = host().ActiveDocument();
    Place(Weld(0, 0));
    ASSERT_TRUE(RunAndRead());
    EXPECT_NE(Report().find(Text(31523) + Text(c.text) + L"\n"), std::wstring::npos) << vtapi::WideToUtf8(Report());
    EXPECT_EQ(Find(31526), nullptr);
    // The next case needs a drawing without the designation placed in this one.
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
}

// ---------------------------------------------------------------- commands and the dialog

TEST_F(DesignationAnalysisTest, TheTableCheckShowsNoReportWithoutFindingsWhenAsked) {
  Place(Weld(0, 0));
  // Bit 19 holds the report back when the table check finds nothing. The same drawing is then run
  // with the bit cleared, so the setting alone decides whether the dialog appears.
  SetBits(&ParamLibCommand::lParCom1, 1 << 19, true);
  EXPECT_FALSE(RunAndRead(228));
  EXPECT_EQ(code_, 0);
  SetBits(&ParamLibCommand::lParCom1, 1 << 19, false);
  EXPECT_TRUE(RunAndRead(228));
  EXPECT_EQ(code_, 0);
}

TEST_F(DesignationAnalysisTest, TheTableCommandNeedsAWeldDesignation) {
  // A record of kind 3 does not count as a weld designation for this command.
  Place(DesignationRecord(3));
  ASSERT_TRUE(Prepare(228));
  // The dialog is scripted here and not through RunAndRead, which expects the command to succeed.
  host().Dialogs().Expect("QDialogInfo");
  host().Dialogs().Reject();
  EXPECT_FALSE(Command().ExecuteCommandLib());
  EXPECT_EQ(g_CSeamline->GetLibError(), 31043);
}

TEST_F(DesignationAnalysisTest, TheReportRunsOverTheDisabledMainWindowAndRemembersItsSize) {
  Place(Weld(0, 0));
  // Starts as true, so the false expected below can only come from the moment when the dialog was
  // open.
  bool mainEnabled = true;
  host().Dialogs().Expect("QDialogInfo");
  // The size is set before the measuring step, so the positions read there follow from 500 by 420:
  // the text is 10 narrower and 70 lower than the dialog, the help button starts 90 from the right
  // edge and the settings button 40 from the bottom.
  host().Dialogs().Resize(500, 420);
  host().Dialogs().Call([&mainEnabled, this](QWidget& dialog) {
    mainEnabled = host().Dialogs().MainWindowEnabled();
    auto* text = dialog.findChild<QTextEdit*>("textEdit");
    EXPECT_EQ(text->width(), 490);
    EXPECT_EQ(text->height(), 350);
    EXPECT_EQ(dialog.findChild<QPushButton*>("pb_help")->x(), 410);
    EXPECT_EQ(dialog.findChild<QPushButton*>("pb_param")->y(), 380);
  });
  host().Dialogs().Reject();
  ASSERT_TRUE(Prepare(217));
  ASSERT_TRUE(Command().ExecuteCommandLib());
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(host().Dialogs().MainWindowEnabled());
  // Only the length of the stored size file is checked, not the values in it.
  EXPECT_EQ(std::filesystem::file_size(GetPathLibConfigFile(L"DialogWH1610.cfg")), 16u);
}

// ---------------------------------------------------------------- mass data of one number

TEST(DesignationMassComparison, TolerancesOfMassesAndSections) {
  ANALYS_OBOZNSVHOV a{}, b{};
  a.bCalculateMass = b.bCalculateMass = true;
  // A standard designation and an identical seam, the pair that shares one number.
  a.iTypeObozn = 0;
  b.iTypeObozn = 2;
  struct Case {
    int32_t method;
    double aValue, bValue;
    int32_t expected;
  };
  // Method 2 compares masses per metre: 0.00005 apart is equal, 0.0002 is not. Zero against
  // 0.00005 is just as close, yet it is reported, since both count as zero. Method 1 compares
  // sections more finely: 0.00002 against zero differs, while 0.000005 counts as zero on both
  // sides.
  for (const Case& c : {Case{2, 1.00005, 1.0, 0}, Case{2, 1.0002, 1.0, slAnalysisMass::kMassPerMetreDiffers},
                        Case{2, 0, 0.00005, slAnalysisMass::kMassPerMetreZero},
                        Case{1, 0.00002, 0, slAnalysisMass::kSectionsDiffer},
                        Case{1, 0.000005, 0, slAnalysisMass::kSectionsZero}}) {
    a.iMassMethod = b.iMassMethod = c.method;
    // Both fields get the same value, so the method alone decides which of them is compared.
    a.dMassPerMeterOfSeam = a.dSection = c.aValue;
    b.dMassPerMeterOfSeam = b.dSection = c.bValue;
    a.dSeamDensity = b.dSeamDensity = 0.00785;
    EXPECT_EQ(CWeldSymbols::GetErrorCalculationMassNumHov(a, b), c.expected) << c.method << " " << c.aValue;
  }
  // The other record still has method 1 from the last case.
  b.iMassMethod = 3;
  EXPECT_EQ(CWeldSymbols::GetErrorCalculationMassNumHov(a, b), slAnalysisMass::kMethodsDiffer);
  // The methods still differ here, so -1 shows that the calculation flags are looked at first; it
  // means there was nothing to compare, as distinct from 0 for agreement.
  a.bCalculateMass = b.bCalculateMass = false;
  EXPECT_EQ(CWeldSymbols::GetErrorCalculationMassNumHov(a, b), -1);
}

}  // namespace
}  // namespace seamline::test
