// The text-width query of 2D documents: markup-aware and the same for the same text.
#include "HostFixture.h"
#include "vtapi/VtAPI.h"

namespace seamline::test {
namespace {

class TextWidthTest : public HostTest {
 protected:
  // A document without the 2D operations converts to an empty pointer and gives -1.0, which can't
  // be mistaken for the 0.0 that an empty text measures.
  double Width(const vtapi::IVeltraDocumentPtr& document, const std::wstring& text, int32_t style = 6) {
    vtapi::IDocument2DOperationsPtr operations = document;
    return operations ? operations->GetTextWidth(text, style) : -1.0;
  }
};

TEST_F(TextWidthTest, MarkupMeasuresAsTheHostLaysItOut) {
  auto drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  // At height 10 a plain character is 6 wide, a space 5 and a coded symbol 10, so "@+34~5" is 10 +
  // 6. Of a fraction's two parts the wider one counts and is then reduced: "@+84~12" gives 10 + 12
  // = 22, times 0.6 for $bs.
  host().SetTextStyleHeight(drawing, 6, 10.0);
  const struct {
    const wchar_t* text;
    double width;
  } cases[] = {
      {L"", 0.0},
      {L"ab", 12.0},
      {L" ", 5.0},
      {L"@+34~", 10.0},
      {L"@+34~5", 16.0},
      {L"@$", 0.0},
      {L"@+171~ Rz20@$", 10.0 + 5.0 + 24.0},
      {L"$blabc; de$", 18.0 * 0.8},
      {L"$bmabc; de$", 18.0 * 0.7},
      {L"$bs@+34~5; @+84~12$", 22.0 * 0.6},
      {L"x$bla; b$y", 6.0 + 6.0 * 0.8 + 6.0},
      {L"$blab", 12.0 * 0.8},  // no closing sign: the fraction runs to the end
      {L"@+~", 18.0},      // no number: plain characters
      {L"@+12", 24.0},     // no tilde
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Width(drawing, c.text), c.width) << testing::PrintToString(c.text);
}

TEST_F(TextWidthTest, WidthsScaleWithTheTextStyleHeight) {
  auto fragment = host().CreateDocument(vtapi::vtDocumentFragment);
  const double standard = Width(fragment, L"ГОСТ 5264-80-@+34~5");
  // Thirteen plain characters, one space and one symbol, in units of the height 3.5 that the style
  // has before the test changes it: 3.5 * 9.3 = 32.55.
  EXPECT_DOUBLE_EQ(standard, 3.5 * (13 * 0.6 + 0.5 + 1.0));
  host().SetTextStyleHeight(fragment, 6, 7.0);
  EXPECT_DOUBLE_EQ(Width(fragment, L"ГОСТ 5264-80-@+34~5"), 2 * standard);
  EXPECT_DOUBLE_EQ(Width(fragment, L"ГОСТ 5264-80-@+34~5", 1), standard);  // other styles keep theirs
}

TEST_F(TextWidthTest, OnlyTwoDimensionalDocumentsMeasure) {
  EXPECT_EQ(Width(host().CreateDocument(vtapi::vtDocumentPart), L"ab"), -1.0);
  EXPECT_EQ(Width(host().CreateDocument(vtapi::vtDocumentSpecification), L"ab"), -1.0);
}

}  // namespace
}  // namespace seamline::test
