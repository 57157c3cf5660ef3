#pragma once
// Fixture of the designation text tests: the drawing library loaded in the host, the test's
// copy of the library code with its own application object, a drawing active whose leader
// texts are 10 mm high (a letter measures 6, a space 5, a special sign 10), and a data root
// copied from the shipped data with a few fixture standards added.
#include <memory>
#include <string>

#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "CoreFixture.h"

namespace seamline::test {

// Widths at the fixture's text height.
inline constexpr double kGlyph = 6.0;
inline constexpr double kSpace = 5.0;
inline constexpr double kSign = 10.0;

// Fixture standards: separators by spaces (all three bits), the sign before the length.
inline const std::wstring kStandardSpaces = L"СТП 1-01";
inline const std::wstring kStandardLengthSign = L"СТП 2-02";

class DesignationTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A text model made while the drawing is active (its reference widths are measured then).
  static CTextOboznSvHov Model(const std::wstring& standart, const std::wstring& tip, int32_t lTypeParam,
                               const std::wstring& param);
  static std::wstring Spaces(size_t count) { return std::wstring(count, L' '); }
  // Messages the host showed, as texts.
  std::vector<std::wstring> Warnings() const { return MessageTexts(); }

  std::unique_ptr<CSeamline> seamline_;
  vtapi::IVeltraDocumentPtr drawing_;
};

}  // namespace seamline::test
