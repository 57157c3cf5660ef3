#pragma once
// The sign part of a national-standard weld designation: auxiliary signs and roughness above
// and below the shelf, the identical-seam text, and the measured columns that line the signs
// and the roughness up on both sides of the shelf. Also the text model of identical seams.
#include <cstdint>
#include <string>

class CTextDopZnSvHov {
 public:
  CTextDopZnSvHov();

  void Init();
  // Pads s with spaces up to the position dLen (at most 512 spaces; none without a host document).
  void AddSpaceStrLen(std::wstring& s, double dLen) const;
  // Measures the sign and roughness columns for the main text info.
  void SetLenZnHeroh(const std::wstring& info, bool bStrUp, bool bShowObozn);
  // Completes the main text with the identical-seam text, the upper signs and roughness.
  void AddStrDopZnHerohUp(std::wstring& text, bool bStrUp, bool* pbEmpty, bool bShowObozn);
  // Completes the second text with the identical-seam text, the lower signs and roughness.
  void AddStrDopZnHerohDown(std::wstring& text, bool bStrUp, bool* pbEmpty);
  // Whether the identical-seam text goes into the main text (bTextUpDown true) or the second one.
  bool IsShowDopText(bool bTextUpDown, bool bStrUp) const;
  void SetAttrSpaceDopZnTypeZnHerh(int lAttrSpace, int iTypeZnHerh);
  // The short one-line text of signs and roughness; bSpSimbol: host markup, else plain letters.
  std::wstring& GetTextControl(bool bStrFull, bool bSpSimbol);
  // Copies everything but the measured columns and the built text.
  void CopyZnHerohData(const CTextDopZnSvHov& src);

  // W(x): the host width of a text times the shelf width factor.
  double GetTextWidth(const std::wstring& text) const;
  // Takes the reference widths of the open-line sign and of a space again.
  void MeasureReferenceWidths();
  // The identical-seam text with its second part.
  std::wstring GetTextOdin() const;
  bool IsZnakUp() const { return m_bNoZamUp || m_bUsHvUp || m_bNapUp; }
  bool IsZnakDown() const { return m_bNoZamDown || m_bUsHvDown || m_bNapDown; }
  // The auxiliary signs of one side, open line first: bUpperGlyphs picks the reinforcement and
  // smooth-transition glyphs drawn above the shelf; bSpSimbol the markup, else the letters.
  std::wstring GetTextZnak(bool bSideUp, bool bUpperGlyphs, bool bSpSimbol, bool bCloseLine = true) const;
  // Cuts a text of 22 characters or more to its first 21 and "...".
  static void CutShortText(std::wstring& text);
  // A roughness sign of the kind: above the shelf or below it, markup or plain letters.
  static std::wstring GetTextZnHeroh(int iTypeZnHeroh, bool bUp, bool bSpSimbol);

  std::wstring m_sText;
  int32_t m_iTextUpDown = 0;  // 0 above the shelf, 1 below it, 2 with the main text
  bool m_bUsHvUp = false;
  bool m_bUsHvDown = false;
  bool m_bNapUp = false;
  bool m_bNapDown = false;
  bool m_bNoZamUp = false;
  bool m_bNoZamDown = false;
  bool m_bZnHerohUp = false;
  int32_t m_iTypeZnHerohUp = 0;
  std::wstring m_sHerohUp;
  bool m_bZnHerohDown = false;
  int32_t m_iTypeZnHerohDown = 0;
  std::wstring m_sHerohDown;
  bool m_bNoShowZnak = false;
  bool m_bNoShowHeroh = false;
  std::wstring m_sKatkontr;
  std::wstring m_sLOdHov;
  double m_dLenSpace = 0.0;
  double m_dLenZnNoCloce = 0.0;
  double m_dksuTextShelf = 1.0;
  int32_t lAttrSpaceDopZn_ = 0;
  double dLenStrZnUpDown_ = 0.0;
  double dLenStrHerohUpDown_ = 0.0;
  std::wstring sTextControl_;

 private:
  // The identical-seam text goes into the main text (bMain) or the second text.
  bool IsTextOdinIn(bool bMain, bool bStrUp) const;
  // Appends the identical-seam text to a shelf text.
  void AppendTextOdin(std::wstring& text) const;
  // Writes the signs of a side after a space when the attribute asks for one; false when none.
  bool AppendZnak(std::wstring& text, bool bSideUp, bool bUpperGlyphs, bool* pbEmpty) const;
};

// Bits of the space attribute.
inline constexpr int32_t kSpaceBeforeZnak = 0x1000;
inline constexpr int32_t kSpaceBeforeHeroh = 0x2000;
