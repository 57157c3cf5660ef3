/*
 * Builds a read-only style report of an analysis as coloured text inside a dialog, entirely within
 * the constructor. Text from string ids and record fields goes through SetTextStr to one cursor,
 * end_, so the order of the calls is the order on screen. While the entries are written, a
 * Findings object gathers what was reported; the assembly block adds to it, then the advice and
 * the result code are derived from it, so those steps have to come last and in that order. After
 * construction the code only opens the settings and help and keeps the controls in place on
 * resizing.
 */
#include "QDialogInfo.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "ui_QDialogInfo.h"

namespace {

namespace err = slAnalysisError;
namespace mass = slAnalysisMass;

constexpr int kDialogId = 1610;
constexpr int kSettingsPage = 1714;
constexpr uint32_t kTableCommand = 228;
const QColor kBlack = Qt::black;
const QColor kRed = Qt::red;
const QColor kBlue = Qt::blue;
const QColor kViolet(238, 130, 238);
const QColor kOrange(255, 165, 0);
// 61 characters in all, 60 dashes and the line break; SetInfoDoc relies on this length to step
// over an opening separator.
const std::wstring kSeparator = std::wstring(60, L'-') + L'\n';

// The text of a string id used as a pattern of "{}" arguments; the bare text when it does
// not fit them.
template <class... Args>
std::wstring Format(int id, const Args&... args) {
  // fmt::runtime is needed because the pattern is known only when the string is loaded, so a
  // mismatch shows up as an exception here and not at build time. Too few arguments throw and give
  // the bare pattern; surplus arguments are ignored by fmt.
  const std::wstring pattern = LoadStr(id);
  try {
    return fmt::format(fmt::runtime(pattern), args...);
  } catch (const std::exception&) {
    return pattern;
  }
}

// Takes a bit number counted from 0, whereas Has takes a ready mask and is true when at least one
// of its bits is set. Mixing them up compiles without complaint.
bool Bit(int32_t word, int bit) { return (word & (1 << bit)) != 0; }
bool Has(int32_t word, int32_t bits) { return (word & bits) != 0; }
// Compares the masks as numbers, so it is also true without kNoStandard when a higher bit is set.
// The unsigned casts make bit 31 count as the highest bit; as signed values such a mask would be
// negative and fail.
bool AtLeastNoStandard(int32_t mask) { return static_cast<uint32_t>(mask) >= static_cast<uint32_t>(err::kNoStandard); }

// Without g_CSeamline the callers read a default ParamLibCommand, so they need no null check of
// their own.
const ParamLibCommand& Settings() {
  static const ParamLibCommand none{};
  return g_CSeamline ? g_CSeamline->GetParLib() : none;
}
bool IsTableCommand() { return g_CSeamline && g_CSeamline->GetCommandId() == kTableCommand; }

// A finding: its bit, its string, its colour and the bits it adds to the collected mask.
struct Finding {
  // Tested against the entry's mask, while collected is what goes into Findings::mask. The two are
  // separate so that a finding can be written without counting towards advice and result: with
  // collected 0 only the text appears.
  int32_t bit;
  int id;
  QColor colour;
  int32_t collected;
};

}  // namespace

QDialogInfo::QDialogInfo(QWidget* parent, ArrayErrorObjObozn& arrError, DATA_ADD_DOC3D& stDataAddDoc3D, int* piError)
    : QDialogBase(parent, kDialogId),
      arrError_(&arrError),
      stDataAddDoc3D_(&stDataAddDoc3D),
      piError_(piError),
      ui(new Ui::QDialogInfo) {
  ui->setupUi(this);
  connect(ui->pb_param, &QPushButton::clicked, this, &QDialogInfo::OnParam);
  connect(ui->pb_help, &QPushButton::clicked, this, &QDialogInfo::OnOpenHelpDialog);
  // Distances from the designed layout, which resizeEvent uses to place the controls. They have to
  // be taken before the dialog changes size. With a dialog 600 wide and a text edit 580 wide,
  // dxText_ is 20, and at width 800 the text edit becomes 780 wide.
  dxText_ = width() - ui->textEdit->width();
  dyText_ = height() - ui->textEdit->height();
  dxBt_ = ui->pb_param->x();
  dyBt_ = height() - ui->pb_param->y();
  dxBtHelp_ = width() - ui->pb_help->x();
  dxBtClose_ = width() - ui->pb_close->x();
  SetupDialog(true, true, QPoint(0, 0), QSize(0, 0));
  ui->textEdit->setStyleSheet(QStringLiteral("QTextEdit{background-color: #F5F5F5}"));
  // The report is laid out when it is complete, not after every piece of text: its page size
  // is taken away while it is written and given back after it, which lays the whole text out
  // anew as far as it is shown. The text edit's own cursor follows the insertions and ends at
  // the end of the report.
  QTextDocument* report = ui->textEdit->document();
  const QSizeF page = report->pageSize();
  report->setPageSize(QSizeF(0, 0));
  // The cursor starts at the beginning of the document and moves past each text it inserts, so
  // successive pieces follow one another. It must be set before the first SetTextStr, which reads
  // its format and writes through it.
  end_ = QTextCursor(report);
  end_.beginEditBlock();
  SetInfoDoc();
  SetAnalizOboznWeld();
  end_.endEditBlock();
  report->setPageSize(page);
  if (!ui->textEdit->textCursor().atEnd()) ui->textEdit->moveCursor(QTextCursor::End);
}

QDialogInfo::~QDialogInfo() { delete ui; }

// The text goes to the end of the report in the format there, bold or not and in its colour.
void QDialogInfo::SetTextStr(const std::wstring& text, QColor colour, bool bBold) {
  // Starting from the format at the cursor keeps font and size. Weight and colour are both set on
  // each call, so a bold red piece does not carry over into the next one.
  QTextCharFormat format = end_.charFormat();
  format.setFontWeight(bBold ? QFont::Bold : QFont::Normal);
  format.setForeground(colour);
  end_.insertText(QString::fromStdWString(text), format);
}

// Adds no line break: unless the string itself ends with one, the next piece continues on the same
// line. WriteComparedParts uses this to append parts to a heading.
void QDialogInfo::Line(int id, QColor colour, bool bold) { SetTextStr(LoadStr(id), colour, bold); }

// Types 0 and 1 get 31571 with a positive number and 31572 without; other types get 31570 whatever
// the number. A positive iIdStrFormat puts that name into the pattern, and 0 returns the bare
// name.
std::wstring QDialogInfo::GetStrNameParentTypeObozn(int iTypeObozn, int iNum, int iIdStrFormat) {
  const bool weld = iTypeObozn == 0 || iTypeObozn == 1;
  const std::wstring name = LoadStr(weld ? (iNum > 0 ? 31571 : 31572) : 31570);
  return iIdStrFormat > 0 ? Format(iIdStrFormat, name) : name;
}

// Method 0 gives an empty text. Methods 1 to 3 append strings 31541 to 31543, so method 2 adds
// 31542; other values leave just the introductory text that bInputLwSeam selects.
std::wstring QDialogInfo::GetSposobCalculateMassa(int iMetod, bool bInputLwSeam) {
  if (iMetod == 0) return {};
  std::wstring text = LoadStr(bInputLwSeam ? 31580 : 31581);
  if (iMetod >= 1 && iMetod <= 3) text += LoadStr(31540 + iMetod);
  return text;
}

void QDialogInfo::OnParam() {
  // The report is not rewritten afterwards; it keeps showing the settings that were in force when
  // it was built.
  if (g_CSeamline) g_CSeamline->ExecuteCommandSettings(kSettingsPage);
}

void QDialogInfo::resizeEvent(QResizeEvent* event) {
  QDialogBase::resizeEvent(event);
  const int w = width(), h = height();
  // The text edit takes up the change in size, pb_param keeps its distance from the left edge, and
  // the other two buttons keep theirs from the right edge. All three stay at the same distance
  // from the bottom.
  ui->textEdit->resize(w - dxText_, h - dyText_);
  ui->pb_param->move(dxBt_, h - dyBt_);
  ui->pb_help->move(w - dxBtHelp_, h - dyBt_);
  ui->pb_close->move(w - dxBtClose_, h - dyBt_);
  SetCenterPosTitle();
}

// ---------------------------------------------------------------- the document block

void QDialogInfo::SetInfoDoc() {
  std::wstring text;
  const bool ok = g_CSeamline && g_CSeamline->GetTextInfoDoc(text);
  const int32_t assemblies = stDataAddDoc3D_->iCountAddDoc3D;
  if (ok && assemblies != 0 && text.size() >= 61) {
    // Starting at 61 skips a separator at the very beginning of the text, so the match is the one
    // that closes the block. With an opening separator and 100 characters of body it is found at
    // 161, and the assembly line goes in just before it. Without a match the text stays unchanged.
    const size_t closing = text.find(kSeparator, 61);
    if (closing != std::wstring::npos) {
      const std::wstring path = FieldText(stDataAddDoc3D_->wsFile3D);
      std::wstring line = LoadStr(31523);
      // The path is named only for exactly one document with a non-empty path. One without a path
      // falls to 31524, and two or more give 31525.
      if (assemblies == 1 && !path.empty()) line += path;
      else line += LoadStr(assemblies > 1 ? 31525 : 31524);
      text.insert(closing, line + L'\n');
    }
  }
  // On failure whatever text GetTextInfoDoc left is shown in bold red; without g_CSeamline that
  // text is empty.
  SetTextStr(text, ok ? kBlack : kRed, !ok);
}

// ---------------------------------------------------------------- the analysis

void QDialogInfo::SetAnalizOboznWeld() {
  const ArrayErrorObjObozn& errors = *arrError_;
  // Only the first entry is asked for kIsoOnly. This exit skips the legend, the entries and
  // WriteResultCode, so *piError_ keeps the value the caller gave it.
  if (!errors.empty() && Has(errors.front().iError, err::kIsoOnly)) {
    ui->pb_param->hide();
    SetTextStr(L"\n", kBlack, false);
    Line(30400, kBlack, true);
    Line(31665, kBlue);
    return;
  }
  WriteComparedParts();
  WriteLegend();
  // Compared parts and legend are written even for an empty list. WriteResultCode is not reached
  // here either, so the caller's initial value of *piError_ stands.
  if (errors.empty()) {
    Line(30402, kBlack);
    return;
  }
  Findings found;
  size_t first = 0;
  // A first entry without macroObj carries findings about the document as a whole and is not
  // written as a designation. If the first entry has a macroObj, the loop starts with it and there
  // are no document findings.
  if (!errors.front().stParAnalysOb.macroObj) {
    WriteDocumentFindings(errors.front(), found);
    first = 1;
  }
  for (size_t i = first; i < errors.size(); ++i) WriteDesignation(errors[i], found);
  // Sets found.assemblyBlock, which both following calls read; moved behind them, the differences
  // would lack their advice and not count in the result.
  WriteAssembly(found);
  WriteAdvice(found);
  WriteResultCode(found);
}

void QDialogInfo::WriteComparedParts() {
  const int32_t compared = Settings().lSostavControlOboznHov;
  Line(30401, kBlack);
  // Writes a heading and, on the same line, " + " with the name of each part whose bit is set. A
  // setting of 0x0A has bits 1 and 3, so the first heading is followed by 30274 and 31121 and the
  // second stands alone.
  const auto parts = [&](int head, std::initializer_list<std::pair<int, int>> bits) {
    Line(head, kBlack);
    for (const auto& [bit, id] : bits)
      if (Bit(compared, bit)) SetTextStr(L" + " + LoadStr(id), kBlack, false);
  };
  parts(31051, {{1, 30274}, {2, 30095}, {3, 31121}, {4, 31044}, {5, 31045}, {6, 31950}, {7, 31952}});
  parts(31052, {{9, 30095}, {10, 31044}, {11, 31045}, {12, 31950}, {13, 31952}});
  SetTextStr(L"\n\n", kBlack, false);
}

void QDialogInfo::WriteLegend() {
  const std::pair<int, QColor> legend[] = {{30239, kBlack}, {30244, kBlack},  {31156, kRed},    {30241, kBlack},
                                           {30243, kViolet}, {31074, kBlack}, {31318, kOrange}, {31319, kBlack},
                                           {30240, kBlue},   {30242, kBlack}};
  // The array order is the reading order, since Line only appends; each coloured string needs its
  // black neighbours to stay beside it.
  for (const auto& [id, colour] : legend) Line(id, colour);
  SetTextStr(kSeparator + L"\n", kBlack, false);
  Line(30400, kBlack, true);
}

void QDialogInfo::WriteDocumentFindings(const ERROR_OBOZNSVHOV& entry, Findings& found) {
  const int32_t bits = entry.iError;
  // kEmptyList takes precedence: when both bits are set, kNoStandard is neither written nor
  // collected.
  if (Has(bits, err::kEmptyList)) {
    Line(30886, kBlue);
    found.documentNote = true;
  } else if (Has(bits, err::kNoStandard)) {
    Line(31180, IsTableCommand() ? kRed : kBlue);
    found.documentNote = true;
    // Only the table command collects the bit, which raises the result to 2. Otherwise the blue
    // text is a document note, worth 1 at most and with no advice of its own.
    if (IsTableCommand()) found.mask |= err::kNoStandard;
  }
  // WriteAdvice tests the same bit to choose between 30979 and 30958; the two choices must stay in
  // step, or finding and advice would speak of different rules.
  const bool sideBySetting = Bit(Settings().lParCom, 4);
  const Finding findings[] = {{err::kIsoMixed, 30403, kRed, err::kIsoMixed},
                              {err::kSimplifiedRule, 30404, kRed, err::kSimplifiedRule},
                              {err::kSimplifiedSides, sideBySetting ? 30978 : 30957, kRed, err::kSimplifiedSides},
                              {err::kMissingProperty, 30405, kRed, err::kMissingProperty},
                              {err::kUnreadableRecords, 32934, kRed, err::kUnreadableRecords}};
  for (const Finding& f : findings) {
    if (!Has(bits, f.bit)) continue;
    Line(f.id, f.colour);
    found.mask |= f.collected;
  }
  if (Has(bits, err::kMissingNumbers)) {
    // Here the entry's wsObObj holds the text to show, not a designation. It counts as a note and
    // adds nothing to the mask.
    SetTextStr(FieldText(entry.stParAnalysOb.wsObObj), kBlue, false);
    SetTextStr(L"\n\n", kBlack, false);
    found.documentNote = true;
  }
}

std::wstring QDialogInfo::DesignationLine(const ERROR_OBOZNSVHOV& entry) const {
  const ANALYS_OBOZNSVHOV& record = entry.stParAnalysOb;
  std::wstring line = FieldText(record.wsObObj);
  // Both additions are optional and keep this order: a text "A" without bCreate2D and with
  // compared text "B" gives "A (3D) (B)".
  if (!record.bCreate2D) line += L" (3D)";
  const std::wstring compared = FieldText(record.wsObObjCount);
  if (!compared.empty()) line += L" (" + compared + L")";
  return line;
}

void QDialogInfo::WriteDesignation(const ERROR_OBOZNSVHOV& entry, Findings& found) {
  const ANALYS_OBOZNSVHOV& record = entry.stParAnalysOb;
  std::wstring line = DesignationLine(entry);
  // An ISO designation ends here with its red line; its version, error and mass bits are not
  // reported. The line is still the plain one, without position prefix, number or hidden-state
  // text.
  if (Has(entry.iError, err::kIso)) {
    SetTextStr(line + L"\n\n", kRed, false);
    found.mask |= err::kIso;
    return;
  }
  // Zero is a valid iStr and gets the prefix; only negative values leave it out.
  if (record.iStr >= 0) line = Format(30406, record.iStr) + line;
  if ((record.iTypeObozn == 0 || record.iTypeObozn == 1) && record.iNum > 0) line += fmt::format(L"  №{}", record.iNum);
  const int32_t hidden = record.iHideObozn;
  // Bit 6 outranks bits 4 and 5, and these outrank 7 and 8, so one introduction at most is
  // written. With bits 4 and 5 set the line gets 30409, 30410, a comma and 30411.
  if (Bit(hidden, 6)) {
    line += LoadStr(30408);
  } else if (Bit(hidden, 4) || Bit(hidden, 5)) {
    line += LoadStr(30409);
    if (Bit(hidden, 4)) line += LoadStr(30410);
    if (Bit(hidden, 5)) line += (Bit(hidden, 4) ? L", " : L"") + LoadStr(30411);
  } else if (Bit(hidden, 7) || Bit(hidden, 8)) {
    line += LoadStr(30409);
  }
  // Bits 7 and 8 append their texts whichever introduction was chosen above. Trailing spaces are
  // removed first, then a comma joins the text unless a colon is already there: "x: " becomes "x:"
  // and "x " becomes "x,".
  for (const auto& [bit, id] : {std::pair{7, 32153}, std::pair{8, 32154}}) {
    if (!Bit(hidden, bit)) continue;
    while (!line.empty() && line.back() == L' ') line.pop_back();
    if (line.empty() || line.back() != L':') line += L',';
    line += LoadStr(id);
  }
  SetTextStr(line + L'\n', kBlack, false);
  WriteVersionError(record.iDataVerError, found);
  WriteErrorBits(entry, found);
  WriteMassBits(entry, found);
  SetTextStr(L"\n", kBlack, false);
}

void QDialogInfo::WriteVersionError(int iDataVerError, Findings& found) {
  if (iDataVerError == 0) return;
  // One message is written even when several bits are set, in the order 3, 0, 1, then the rest. A
  // value of 9 has bits 0 and 3 and gives 30204; 2 gives 30207 and 4 gives 30208.
  const int id = Bit(iDataVerError, 3) ? 30204 : Bit(iDataVerError, 0) ? 30205 : Bit(iDataVerError, 1) ? 30207 : 30208;
  Line(id, kRed);
  // Kept apart from the mask because it comes from another field; on its own it is enough for the
  // advice block and for result 2.
  found.versionError = true;
}

void QDialogInfo::WriteErrorBits(const ERROR_OBOZNSVHOV& entry, Findings& found) {
  const int32_t bits = entry.iError;
  const ParamLibCommand& settings = Settings();
  // Decides both colour and weight of kNoStandard: when off, the text is blue and collects 0, so
  // it leads to neither advice nor result.
  const bool noTypeIsError = Bit(settings.lParCom1, 25);
  // Changes the colour only; the bit is collected either way, so the advice appears for the blue
  // text too.
  const bool otherNumberIsError = Bit(settings.lParCom2, 30);
  const auto write = [&](const Finding& f) {
    if (!Has(bits, f.bit)) return;
    Line(f.id, f.colour);
    found.mask |= f.collected;
  };
  for (const Finding& f : {Finding{err::kViewOffSheet, 30412, kViolet, err::kViewOffSheet},
                           Finding{err::kDesignationOffSheet, 30413, kViolet, err::kDesignationOffSheet},
                           Finding{err::kOtherSheet, 30414, kViolet, err::kOtherSheet},
                           Finding{err::kTableComposition, 30415, kRed, err::kTableComposition},
                           Finding{err::kNoStandard, 31923, noTypeIsError ? kRed : kBlue,
                                   noTypeIsError ? err::kNoStandard : 0},
                           Finding{err::kIdenticalWithoutReference, 30416, kRed, err::kIdenticalWithoutReference},
                           Finding{err::kNumberWithoutIdentical, 30417, kViolet, err::kNumberWithoutIdentical}})
    write(f);
  if (Has(bits, err::kCount)) {
    // iSumm is used when it is at least 1, otherwise iCount. With a computed count of 5, iSumm 0
    // and iCount 3, the 3 is below and gives red with kCount; iSumm 7 gives blue with kCountAbove.
    // The difference matters later, as kCountAbove alone yields only result 1.
    const int32_t written = entry.stParAnalysOb.iSumm < 1 ? entry.stParAnalysOb.iCount : entry.stParAnalysOb.iSumm;
    const bool below = written < entry.iCountHovAnalizError;
    SetTextStr(Format(30418, entry.iCountHovAnalizError, written), below ? kRed : kBlue, false);
    found.mask |= below ? err::kCount : err::kCountAbove;
  }
  // Colour does not decide the result here: blue and orange findings are collected like red ones
  // and normally lead to result 2.
  for (const Finding& f : {Finding{err::kNumberUsedTwice, 30419, kRed, err::kNumberUsedTwice},
                           Finding{err::kSameTextOtherNumber, 30420, otherNumberIsError ? kRed : kBlue,
                                   err::kSameTextOtherNumber},
                           Finding{err::kSameTextSameNumber, 30421, kBlue, err::kSameTextSameNumber},
                           Finding{err::kBranchNoSeamLine, 31320, kBlue, err::kBranchNoSeamLine},
                           Finding{err::kBranchWrongSide, 31321, kBlue, err::kBranchWrongSide},
                           Finding{err::kBranchOtherView, 31322, kBlue, err::kBranchOtherView},
                           Finding{err::kBranchSeveralObjects, 31325, kOrange, err::kBranchSeveralObjects},
                           Finding{err::kBranchNearObjects, 31323, kOrange, err::kBranchNearObjects},
                           Finding{err::kBranchNoObject, 31324, kOrange, err::kBranchNoObject}})
    write(f);
}

void QDialogInfo::WriteMassBits(const ERROR_OBOZNSVHOV& entry, Findings& found) {
  const ANALYS_OBOZNSVHOV& record = entry.stParAnalysOb;
  // Mass findings come from iError1, a mask of its own, and are gathered in massAdvice. Putting
  // them into found.mask would mix two sets of constants and turn warnings into result 2.
  const int32_t bits = entry.iError1;
  const std::wstring counterpart = GetStrNameParentTypeObozn(record.iTypeObozn, record.iNum, 0);
  const std::wstring method = GetSposobCalculateMassa(record.iMassMethod, record.bInputLwSeam);
  const QColor methodColour = record.iMassMethod == 3 ? kBlue : kViolet;
  const bool numbered = record.iNum > 0;
  // The texts are built before the call, whether or not their bit is set, so building them must
  // not have side effects.
  const auto write = [&](int32_t bit, const std::wstring& text, QColor colour) {
    if (!Has(bits, bit)) return;
    SetTextStr(text, colour, false);
    // kAny is left out, so its text alone brings neither advice nor a raised result.
    if (bit != mass::kAny) found.massAdvice |= bit;
  };
  write(mass::kCalculatesAlone, GetStrNameParentTypeObozn(record.iTypeObozn, record.iNum, 31538), kBlue);
  write(mass::kCounterpartCalculates, GetStrNameParentTypeObozn(record.iTypeObozn, record.iNum, 31537), kBlue);
  write(mass::kMethodsDiffer, Format(31540, method, counterpart), kBlue);
  write(mass::kAny, Format(31578, method), kBlue);
  write(mass::kLengthZero, LoadStr(31559), methodColour);
  write(mass::kMassZero, LoadStr(31539), kViolet);
  write(mass::kSectionsZero, LoadStr(31567), methodColour);
  write(mass::kSectionsDiffer, Format(31544, record.dSection, counterpart), kBlue);
  write(mass::kDensitiesZero, LoadStr(31568), methodColour);
  write(mass::kDensitiesDiffer, Format(31545, record.dSeamDensity, counterpart), kBlue);
  write(mass::kMassPerMetreZero, LoadStr(31569), methodColour);
  write(mass::kMassPerMetreDiffers, Format(31546, record.dMassPerMeterOfSeam, counterpart), kBlue);
  write(mass::kTotalLengthZero, numbered ? Format(31573, record.iNum) : LoadStr(31574), methodColour);
  // The numbered pattern takes the number as its second argument, between the recorded and the
  // calculated value. The arguments are matched by position, so a string and its call have to be
  // changed together; the total mass below follows the same order.
  write(mass::kTotalLength,
        numbered ? Format(31560, record.dLwSeamSumm, record.iNum, entry.dLwSeamCalculate)
                 : Format(31561, record.dLwSeamSumm, entry.dLwSeamCalculate),
        methodColour);
  write(mass::kTotalMassZero, numbered ? Format(31575, record.iNum) : LoadStr(31576), kViolet);
  write(mass::kTotalMass,
        numbered ? Format(31547, record.dMassSumm, record.iNum, entry.dMassaSeamCalculate)
                 : Format(31555, record.dMassSumm, entry.dMassaSeamCalculate),
        kViolet);
}

// ---------------------------------------------------------------- assembly, advice, result

void QDialogInfo::WriteAssembly(Findings& found) {
  const DATA_ADD_DOC3D& added = *stDataAddDoc3D_;
  const std::pair<int32_t, int> differences[] = {{added.iDiscrepancySt, 31527},
                                                 {added.iDiscrepancyNoSt, 31528},
                                                 {added.iDiscrepancyOdin, 31529},
                                                 {added.iDiscrepancyUpr, 31530}};
  const bool any = std::any_of(std::begin(differences), std::end(differences), [](const auto& d) { return d.first != 0; });
  // The differences are reported for exactly one added document; with none or several the block is
  // skipped and assemblyBlock stays false.
  if (added.iCountAddDoc3D != 1 || !any) return;
  Line(31526, kBlack, true);
  for (const auto& [difference, kind] : differences)
    if (difference > 0) SetTextStr(Format(31532, LoadStr(kind), difference), kBlue, false);
  SetTextStr(L"\n", kBlack, false);
  found.assemblyBlock = true;
}

void QDialogInfo::WriteAdvice(const Findings& found) {
  const int32_t mask = found.mask;
  const int32_t advice = found.massAdvice;
  // documentNote is not asked here: a note by itself affects the result code but opens no advice
  // block.
  if (mask == 0 && !found.versionError && advice == 0 && !found.assemblyBlock) return;
  Line(30422, kBlack, true);
  const bool sideBySetting = Bit(Settings().lParCom, 4);
  // The rows are written in this order, each at most once for the whole report however many
  // entries had the finding. Related bits share a row, so both kSameText findings together give
  // 30435 once.
  const std::pair<bool, int> lines[] = {
      {found.versionError, 30202},
      {Has(mask, err::kIsoMixed), 30423},
      {Has(mask, err::kSimplifiedRule), 30424},
      {AtLeastNoStandard(mask), 31924},
      {Has(mask, err::kSimplifiedSides), sideBySetting ? 30979 : 30958},
      {Has(mask, err::kMissingProperty), 30425},
      {Has(mask, err::kUnreadableRecords), 32935},
      {Has(mask, err::kViewOffSheet), 30427},
      {Has(mask, err::kDesignationOffSheet), 30428},
      {Has(mask, err::kOtherSheet), 30429},
      {Has(mask, err::kTableComposition), 30430},
      {Has(mask, err::kIdenticalWithoutReference), 30431},
      {Has(mask, err::kNumberWithoutIdentical), 30432},
      {Has(mask, err::kCount), 30433},
      {Has(mask, err::kCountAbove), 30877},
      {Has(mask, err::kNumberUsedTwice), 30434},
      {Has(mask, err::kSameTextOtherNumber | err::kSameTextSameNumber), 30435},
      {Has(mask, err::kBranchNoSeamLine), 31330},
      {Has(mask, err::kBranchWrongSide), 31329},
      {Has(mask, err::kBranchOtherView), 31328},
      {Has(mask, err::kBranchSeveralObjects), 31327},
      {Has(mask, err::kBranchNearObjects | err::kBranchNoObject), 31326},
      {AtLeastNoStandard(mask), 31179},
      {Has(advice, mass::kCalculatesAlone | mass::kCounterpartCalculates), 31548},
      {Has(advice, mass::kLengthZero), 31562},
      {Has(advice, mass::kMassZero), 31549},
      {Has(advice, mass::kMethodsDiffer), 31550},
      {Has(advice, mass::kSectionsDiffer | mass::kSectionsZero), 31551},
      {Has(advice, mass::kDensitiesDiffer | mass::kDensitiesZero), 31552},
      {Has(advice, mass::kMassPerMetreDiffers | mass::kMassPerMetreZero), 31553},
      {Has(advice, mass::kTotalLength | mass::kTotalLengthZero), 31563},
      {Has(advice, mass::kTotalMass | mass::kTotalMassZero), 31554},
  };
  // The ISO advice stands in red between the property and the sheet advice.
  for (const auto& [shown, id] : lines) {
    // The row with id 30427 marks the place and is checked before its own condition, so the ISO
    // advice appears even when that row is not shown. Removing or renumbering the row would drop
    // the ISO advice.
    if (id == 30427 && Has(mask, err::kIso)) Line(30426, kRed);
    if (shown) Line(id, kBlack);
  }
  if (!found.assemblyBlock) return;
  const DATA_ADD_DOC3D& added = *stDataAddDoc3D_;
  const std::pair<int32_t, int> differences[] = {{added.iDiscrepancySt, 31533},
                                                 {added.iDiscrepancyNoSt, 31534},
                                                 {added.iDiscrepancyOdin, 31535},
                                                 {added.iDiscrepancyUpr, 31536}};
  for (const auto& [difference, id] : differences)
    if (difference > 0) Line(id, kBlack);
}

// 2 for any collected bit but the note of a count above the computed one, or a version error;
// 1 for notes and warnings only; 0 for nothing.
void QDialogInfo::WriteResultCode(Findings found) {
  if (!piError_) return;
  // found is a copy and the report is already written, so clearing bits here changes only the code
  // handed back.
  if (IsTableCommand()) {
    found.mask &= ~err::kSameTextOtherNumber;
    if (!Bit(Settings().lParCom2, 30)) found.mask &= ~err::kSameTextSameNumber;
  }
  // A mask holding just kCountAbove passes on to the next branch and gives 1; together with kCount
  // it gives 2.
  if ((found.mask & ~err::kCountAbove) != 0 || found.versionError) {
    *piError_ = 2;
  } else if (found.assemblyBlock || found.documentNote || found.massAdvice != 0 || Has(found.mask, err::kCountAbove)) {
    *piError_ = 1;
  } else {
    *piError_ = 0;
  }
}
