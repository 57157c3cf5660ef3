// The header preview of the weld-seam table panel: the visible columns of the chosen style
// with their titles over one sample row, drawn into the slide box's document.
#include <string>
#include <vector>

#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace {

// Draws a picture of the table with one sample row. UpdateViewZagTabl refreshes the filter flag,
// checks that there is a slide box and a style with columns, sets up the view and passes the style
// to DrawHeaderPreview. That method walks the visible columns from left to right and writes every
// line and text through a PreviewPen, which also measures the texts. The line y = 0 separates the
// two rows: the header lies above it, the sample row below it at negative y.
constexpr int32_t kHeaderTextStyle = 9;
constexpr int32_t kCellTextStyle = 10;
constexpr double kTextHeight = 3.5;
constexpr double kTick = 2;
constexpr double kTitlePad = 0.5;  // the least gap between a title and its column's lines
constexpr double kLineStep = 1.4;  // line spacing of a title, in text heights

class PreviewPen {
 public:
  PreviewPen(vtapi::IDrawingContainerPtr container, vtapi::IDocument2DOperationsPtr operations)
      : container_(std::move(container)), operations_(std::move(operations)) {}
  void Line(double x1, double y1, double x2, double y2, int style) {
    vtapi::ILineSegmentsPtr lines = container_->GetLineSegments();
    if (lines) LineSegment(lines->Add(0), x1, y1, x2, y2, style);
  }
  void Text(double x, double baseline, const std::wstring& text) {
    vtapi::IDrawingTextsPtr texts = container_->GetDrawingTexts();
    if (texts) DrawingText(texts->Add(0), x, baseline, 0, kTextHeight, 1, 0, text);
  }
  // Without document operations each text measures 0: titles then stay on one line in a column at
  // least 1 unit wide, and centred texts start at the column's middle.
  double Width(const std::wstring& text, int32_t style) {
    return operations_ ? operations_->GetTextWidth(text, style) : 0;
  }

 private:
  vtapi::IDrawingContainerPtr container_;
  vtapi::IDocument2DOperationsPtr operations_;
};

// Fills each line with as many whole words as fit. With a width of 20, "Weld seam length" becomes
// "Weld seam" and "length" if the first two words measure 18 and all three 31. The result has at
// least one line, which the caller relies on when it computes lines.size() - 1.
std::vector<std::wstring> WrapTitle(PreviewPen& pen, const std::wstring& title, double width) {
  std::vector<std::wstring> lines;
  std::wstring line;
  size_t start = 0;
  // After the last word start becomes size + 1 and ends the loop. The equal case gives an empty
  // title, or one ending in a space, a harmless pass with an empty word.
  while (start <= title.size()) {
    size_t end = title.find(L' ', start);
    if (end == std::wstring::npos) end = title.size();
    const std::wstring word = title.substr(start, end - start);
    if (!word.empty()) {
      const std::wstring longer = line.empty() ? word : line + L" " + word;
      // A single word wider than the column is kept whole on its own line; without the test for an
      // empty line, a blank line would go before it.
      if (!line.empty() && pen.Width(longer, kHeaderTextStyle) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    start = end + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// The column's own alignment wins, and the cell style's counts only for the default one; whatever
// is left over goes to the left. With x = 10, w = 30 and a text of 12, the text starts at 27.5 on
// the right, 19 in the centre and 11 on the left.
double CTableWeldSeam::SampleTextX(int32_t align, int32_t cellStyleAlign, double x, double w, double textWidth) {
  const int32_t used = align == vtapi::vtAlignDefault ? cellStyleAlign : align;
  if (used == vtapi::vtAlignRight) return x + w - textWidth - 0.5;
  if (used == vtapi::vtAlignCenter || used == vtapi::vtAlignAllWidth) return x + (w - textWidth) / 2;
  return x + 1;
}

void CTableWeldSeam::UpdateViewZagTabl() {
  // Comes before the early return, so the check box follows the chosen style even when nothing can
  // be drawn.
  SetTypeOff(true);
  vtapi::IReportStylePtr style = reportDoc_ ? reportDoc_->GetStyle() : nullptr;
  if (!ctrlSlideBox_.IsCreatePropCtrl() || !style || style->GetColumnCount() == 0) return;
  // Read before the view is set up and handed back after drawing, also when the set-up fails.
  vtapi::IVeltraDocumentPtr active = g_CSeamline ? g_CSeamline->GetActivateDocViewing() : nullptr;
  if (InitWndViewObozn(ctrlSlideBox_.GetSlideBox())) DrawHeaderPreview(style);
  if (g_CSeamline) g_CSeamline->SetActivateDocAfterViewing(active);
  ctrlSlideBox_.UpdateSlideBox();
}

void CTableWeldSeam::DrawHeaderPreview(vtapi::IReportStylePtr& style) {
  vtapi::IDrawingContainerPtr container = m_viewLook;
  if (!container) return;
  PreviewPen pen(container, vtapi::IDocument2DOperationsPtr(m_docLook));
  const double header = style->GetHeaderHeight(), row = style->GetRowHeight();
  const int frame = style->GetFrame() ? vtapi::vtCSNormal : vtapi::vtCSDashedNormal;
  const std::wstring sample = LoadStr(31702);
  double x = 0;
  for (int32_t i = 0; i < style->GetColumnCount(); ++i) {
    vtapi::IReportStyleColumnPtr column = style->GetColumn(i);
    if (!column || !column->GetVisible()) continue;
    const double w = column->GetWidth();
    const std::wstring title = column->GetTitle();
    // Each column draws just its left edge; the next visible column supplies the right one, and
    // the last is closed after the loop.
    pen.Line(x, 0, x, header, frame);
    pen.Line(x, header, x + w, header, frame);
    pen.Line(x, 0, x + w, 0, frame);
    pen.Line(x, 0, x, -row, vtapi::vtCSDashed);
    pen.Line(x, -row, x + w, -row, vtapi::vtCSDashed);
    // A title wider than its column goes on lines of whole words, as the table writes it.
    const std::vector<std::wstring> lines = WrapTitle(pen, title, w - 2 * kTitlePad);
    const double step = kTextHeight * kLineStep;
    // Centres the block of lines in the header. For a header of 15 and two lines, the step is 4.9
    // and the baselines are 8.2 and 3.3, which leaves 3.3 free both below and above the text.
    double baseline = (header + step * static_cast<double>(lines.size() - 1) - kTextHeight) / 2;
    for (const std::wstring& line : lines) {
      pen.Text(x + (w - pen.Width(line, kHeaderTextStyle)) / 2, baseline, line);
      baseline -= step;
    }
    const double sampleWidth = pen.Width(sample, kCellTextStyle);
    // The baseline centres the text in the row: a row of 8 gives -5.75, with 2.25 free on either
    // side.
    pen.Text(SampleTextX(column->GetTextAlign(), vtapi::vtAlignLeft, x, w, sampleWidth), -(row + kTextHeight) / 2,
             sample);
    x += w;
  }
  // Here x is the summed width of the visible columns, so this is the table's right edge.
  pen.Line(x, 0, x, header, frame);
  pen.Line(x, 0, x, -row, vtapi::vtCSDashed);
  // The table's edges, marked 2 units outside the frame.
  pen.Line(-kTick, header, -kTick - 1, header, vtapi::vtCSThin);
  pen.Line(x + kTick, header, x + kTick + 1, header, vtapi::vtCSThin);
  pen.Line(0, header + kTick, 0, header + kTick + 1, vtapi::vtCSThin);
  pen.Line(x, header + kTick, x, header + kTick + 1, vtapi::vtCSThin);
}
