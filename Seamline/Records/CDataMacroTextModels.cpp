// The designation record and the text models of its kinds, in both directions: texts by
// their fields, flags by their bits. The bits a text model owns are written anew each time, so
// a sign switched off is stored off; the other bits of the words stay as they are.
#include <cstring>
#include <initializer_list>
#include <string>

#include "CDataMacro.h"
#include "CTextDopZnSvHov.h"
#include "CTextOboznSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "ODBC/LoadDataBase.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"

namespace {


// The work is done on an unsigned copy, because shifting a one into bit 31 of a signed word is not
// portable. Just the named bit changes: switching bit 12 on turns 0 into 0x1000, and switching it
// off gives 0 again. The bit has to be 0 to 31, as a larger shift is undefined.
void PutBit(int32_t& word, int bit, bool on) {
  auto bits = static_cast<uint32_t>(word);
  bits = on ? (bits | 1u << bit) : (bits & ~(1u << bit));
  word = static_cast<int32_t>(bits);
}

// A flag of a model and the bit of a record word that carries it.
template <class Model>
struct FlagBit {
  // A pointer to member picks the word, so one table can mix bits of lParamAll and lParamDopAll
  // and serve both directions; reading and writing cannot drift apart.
  int32_t ParamMacroObozn::*word;
  int bit;
  bool Model::*flag;
};

template <class Model>
void ReadFlags(const ParamMacroObozn& record, Model& model, std::initializer_list<FlagBit<Model>> flags) {
  for (const FlagBit<Model>& f : flags) model.*f.flag = IsBit(record.*f.word, f.bit);
}

// Both states are written for each listed flag and bits outside the table are left alone, so calls
// with different tables can follow each other in any order as long as the tables share no bit.
template <class Model>
void WriteFlags(ParamMacroObozn& record, const Model& model, std::initializer_list<FlagBit<Model>> flags) {
  for (const FlagBit<Model>& f : flags) PutBit(record.*f.word, f.bit, model.*f.flag);
}

constexpr int32_t ParamMacroObozn::*kAll = &ParamMacroObozn::lParamAll;
constexpr int32_t ParamMacroObozn::*kDop = &ParamMacroObozn::lParamDopAll;

// The auxiliary signs and roughness flags, the same bits for kinds 0, 1 and 2.
const std::initializer_list<FlagBit<CTextDopZnSvHov>> kSignFlags = {
    {kAll, 12, &CTextDopZnSvHov::m_bUsHvUp},     {kAll, 13, &CTextDopZnSvHov::m_bUsHvDown},
    {kAll, 14, &CTextDopZnSvHov::m_bNapUp},      {kAll, 15, &CTextDopZnSvHov::m_bNapDown},
    {kAll, 16, &CTextDopZnSvHov::m_bNoZamUp},    {kAll, 17, &CTextDopZnSvHov::m_bNoZamDown},
    {kDop, 0, &CTextDopZnSvHov::m_bZnHerohUp},   {kDop, 1, &CTextDopZnSvHov::m_bZnHerohDown},
};

// Apart from kSignFlags, since kind 2 neither reads nor writes these two bits; ReadSeamFlags and
// WriteSeamFlags add this table for kinds 0 and 1.
const std::initializer_list<FlagBit<CTextDopZnSvHov>> kSignShowFlags = {
    {kDop, 7, &CTextDopZnSvHov::m_bNoShowZnak},
    {kDop, 8, &CTextDopZnSvHov::m_bNoShowHeroh},
};

// The flags of the national-standard model that kinds 0 and 1 share.
const std::initializer_list<FlagBit<CTextOboznSvHov>> kSeamFlags = {
    {kAll, 7, &CTextOboznSvHov::m_bZnakDim},   {kAll, 8, &CTextOboznSvHov::m_bAnglL},
    {kAll, 9, &CTextOboznSvHov::m_bAnglH},     {kAll, 10, &CTextOboznSvHov::m_bZnakHag},
    {kAll, 11, &CTextOboznSvHov::m_bZnakHagH}, {kDop, 6, &CTextOboznSvHov::m_bNoShowObozn},
};

// Used by kind 0 alone. SetParamNoStdHov leaves these three bits as they were, and
// GetParamNoStdHov leaves the flags as Init sets them.
const std::initializer_list<FlagBit<CTextOboznSvHov>> kStandardFlags = {
    {kAll, 6, &CTextOboznSvHov::m_bTipSposob},
    {kDop, 4, &CTextOboznSvHov::m_bNoShowStandart},
    {kDop, 5, &CTextOboznSvHov::m_bNoShowSposob},
};

// The ISO model has roughness flags of its own at bits 2 and 3 of lParamDopAll, next to bits 0 and
// 1 in kSignFlags. Together with kISOSeams this table fills bits 20 to 29 of lParamAll; bits 30
// and 31, which tell where the designation was made, stay outside the tables.
const std::initializer_list<FlagBit<CTextOboznSvHovISO>> kISOFlags = {
    {kAll, 20, &CTextOboznSvHovISO::m_bSvHov2Up},        {kAll, 21, &CTextOboznSvHovISO::m_bSvHov2Down},
    {kAll, 22, &CTextOboznSvHovISO::m_bAngl_widthUp},    {kAll, 23, &CTextOboznSvHovISO::m_bAngl_widthDown},
    {kAll, 24, &CTextOboznSvHovISO::m_bRamkaSposob_TT},  {kAll, 25, &CTextOboznSvHovISO::m_bDuim},
    {kDop, 2, &CTextOboznSvHovISO::m_bZnHerohUp},        {kDop, 3, &CTextOboznSvHovISO::m_bZnHerohDown},
    {kDop, 13, &CTextOboznSvHovISO::m_bPointHov},        {kDop, 14, &CTextOboznSvHovISO::m_bSetAngl_widthUp},
    {kDop, 15, &CTextOboznSvHovISO::m_bSetAngl_widthDown},
};

// N is deduced from the array, so the limit passed on is counted in characters, not bytes, and
// follows the field if its size changes: 8 for wsTip, which leaves seven characters and the zero.
template <size_t N>
void Put(wchar_t (&field)[N], const std::wstring& text) {
  wcscpy_sSL(field, N, text.c_str());
}

// The sign model's part of a record part: roughness values and control category.
template <class Part>
void ReadSignTexts(const Part& part, CTextDopZnSvHov& signs) {
  // Parts are matched by field name, not by place: wsHerohUp is at record offset 404 in ParGost,
  // 788 in ParNoGost and 572 in ParOdHov. A raw copy between kinds would mix fields up.
  signs.m_sHerohUp = FieldText(part.wsHerohUp);
  signs.m_sHerohDown = FieldText(part.wsHerohDown);
  signs.m_sKatkontr = FieldText(part.wsKatkontr);
}

template <class Part>
void WriteSignTexts(Part& part, const CTextDopZnSvHov& signs) {
  Put(part.wsHerohUp, signs.m_sHerohUp);
  Put(part.wsHerohDown, signs.m_sHerohDown);
  Put(part.wsKatkontr, signs.m_sKatkontr);
}

// The two sign types lie in the common fields of the record, not in the union, so no part is
// passed here. The ISO methods use the same two fields.
void ReadSignKinds(const ParamMacroObozn& record, CTextDopZnSvHov& signs) {
  ReadFlags(record, signs, kSignFlags);
  signs.m_iTypeZnHerohUp = record.iTypeZnHerhUp;
  signs.m_iTypeZnHerohDown = record.iTypeZnHerhDown;
}

void WriteSignKinds(ParamMacroObozn& record, const CTextDopZnSvHov& signs) {
  WriteFlags(record, signs, kSignFlags);
  record.iTypeZnHerhUp = signs.m_iTypeZnHerohUp;
  record.iTypeZnHerhDown = signs.m_iTypeZnHerohDown;
}

// The seam texts that the standard and the non-standard parts both hold.
template <class Part>
void ReadSeamTexts(const Part& part, CTextOboznSvHov& text) {
  text.m_sTip = FieldText(part.wsTip);
  text.m_sSposob = FieldText(part.wsSposob);
  text.m_sParam = FieldText(part.wsParam);
  text.m_sParamObor = FieldText(part.wsParamObor);
  text.m_sLhov = FieldText(part.wsLhov);
  text.m_sHag = FieldText(part.wsHag);
  text.m_sOverlap = FieldText(part.wsOverlap);
  text.m_sDepth = FieldText(part.wsDepth);
  text.m_sSuffiks = FieldText(part.wsSuffiks);
  text.m_lTypeParam = part.lTypeParam;
  // The size variables are copied as raw bytes, which needs both structures to have the same
  // layout. Each direction takes the size of its destination, so the target is not overrun.
  std::memcpy(&text.stPTV_, &part.stPTV, sizeof text.stPTV_);
  ReadSignTexts(part, text.m_CDopZnHer);
}

// Has to list the same fields as ReadSeamTexts: a text missing here would keep its old stored
// value after an edit, and one missing there would be overwritten with what Init left.
template <class Part>
void WriteSeamTexts(Part& part, const CTextOboznSvHov& text) {
  Put(part.wsTip, text.m_sTip);
  Put(part.wsSposob, text.m_sSposob);
  Put(part.wsParam, text.m_sParam);
  Put(part.wsParamObor, text.m_sParamObor);
  Put(part.wsLhov, text.m_sLhov);
  Put(part.wsHag, text.m_sHag);
  Put(part.wsOverlap, text.m_sOverlap);
  Put(part.wsDepth, text.m_sDepth);
  Put(part.wsSuffiks, text.m_sSuffiks);
  part.lTypeParam = text.m_lTypeParam;
  std::memcpy(&part.stPTV, &text.stPTV_, sizeof part.stPTV);
  WriteSignTexts(part, text.m_CDopZnHer);
}

void ReadSeamFlags(const ParamMacroObozn& record, CTextOboznSvHov& text) {
  ReadFlags(record, text, kSeamFlags);
  ReadFlags(record, text.m_CDopZnHer, kSignShowFlags);
  ReadSignKinds(record, text.m_CDopZnHer);
}

void WriteSeamFlags(ParamMacroObozn& record, const CTextOboznSvHov& text) {
  WriteFlags(record, text, kSeamFlags);
  WriteFlags(record, text.m_CDopZnHer, kSignShowFlags);
  WriteSignKinds(record, text.m_CDopZnHer);
}

// One seam of an ISO designation with the bits of its fillet and main-size flags.
struct ISOSeam {
  CParamOboznSvHovISO CTextOboznSvHovISO::*seam;
  ParamMacroSvHovISO ParISO::*part;
  int filletBit;
  int sizeSetBit;
};

// The first number is a bit of lParamAll, the second a bit of lParamDopAll. For the second lower
// seam, m_bUglHov is bit 29 of the one and m_bSetRazmOsnZnak is bit 19 of the other.
constexpr ISOSeam kISOSeams[] = {
    {&CTextOboznSvHovISO::m_CParamHov1Up, &ParISO::stPsh1Up, 26, 16},
    {&CTextOboznSvHovISO::m_CParamHov2Up, &ParISO::stPsh2Up, 27, 17},
    {&CTextOboznSvHovISO::m_CParamHov1Down, &ParISO::stPsh1Down, 28, 18},
    {&CTextOboznSvHovISO::m_CParamHov2Down, &ParISO::stPsh2Down, 29, 19},
};

constexpr int kISOArrowRightBit = 21;
constexpr int kISOArrowLeftBit = 22;

}  // namespace

// pvText has to point to a CTextOboznSvHov; the cast cannot check it, and null is ignored. Init
// comes before the first read, so fields the record does not hold are left as Init sets them.
void CDataMacro::GetParamStdHov(void* pvText) {
  if (!pvText) return;
  auto& text = *static_cast<CTextOboznSvHov*>(pvText);
  const ParamMacroObozn& r = stParMacro_;
  const ParGost& part = r.unOb.stParGost;
  text.Init();
  ReadSeamTexts(part, text);
  text.m_sStandart = FieldText(part.wsStandart);
  text.m_sParamDop = FieldText(part.wsParamDop);
  text.m_iSelectStr = part.iSelectStr;
  text.m_iIndexMaterial = part.iIndexMaterial;
  text.m_iDopDetal = part.iDopDetal;
  text.m_iTypeSkos = part.iTypeSkos;
  text.m_iTypeSvz = part.iTypeSvz;
  text.m_sMaterial = FieldText(part.wsMaterial);
  text.m_sImeFrw = FieldText(part.wsImeFrw);
  text.m_ssSvz = FieldText(part.wssSvz);
  text.m_ssSvz1 = FieldText(part.wssSvz1);
  text.m_ssSvz3 = FieldText(part.wssSvz3);
  text.m_sSsSvz = FieldText(part.wsSsSvz);
  text.m_sZnParam = FieldText(r.wsStrZnParam);
  ReadSeamFlags(r, text);
  ReadFlags(r, text, kStandardFlags);
}

// Fills the same class as GetParamStdHov, but from ParNoGost; the standard, the material and the
// kStandardFlags are not read.
void CDataMacro::GetParamNoStdHov(void* pvText) {
  if (!pvText) return;
  auto& text = *static_cast<CTextOboznSvHov*>(pvText);
  const ParamMacroObozn& r = stParMacro_;
  const ParNoGost& part = r.unOb.stParNoGost;
  text.Init();
  ReadSeamTexts(part, text);
  text.m_CDopZnHer.m_sText = FieldText(part.wsText);
  ReadSeamFlags(r, text);
  // An empty stored text starts with a zero, so its first character is enough. wsSuffiks, the
  // roughness values and wsKatkontr are not looked at.
  const bool noTexts = part.wsTip[0] == 0 && part.wsSposob[0] == 0 && part.wsParam[0] == 0 &&
                       part.wsParamObor[0] == 0 && part.wsText[0] == 0 && part.wsLhov[0] == 0 &&
                       part.wsHag[0] == 0 && part.wsOverlap[0] == 0 && part.wsDepth[0] == 0;
  // Three conditions must hold: bit 18 of lParamAll, bit 11 of lParamDopAll and no text. With both
  // bits set and wsTip filled, the flag still reads false.
  text.m_bEmptyNoStHov = IsBit(r.lParamAll, 18) && IsBit(r.lParamDopAll, 11) && noTexts;
}

// Here pvText is a CTextDopZnSvHov, the sign model alone, since this kind has no joint texts.
void CDataMacro::GetParamOdinHov(void* pvText) {
  if (!pvText) return;
  auto& signs = *static_cast<CTextDopZnSvHov*>(pvText);
  const ParOdHov& part = stParMacro_.unOb.stParOdHov;
  signs.Init();
  signs.m_sLOdHov = FieldText(part.wsLOdHov);
  signs.m_sText = FieldText(part.wsText);
  signs.m_iTextUpDown = part.iTextUpDown;
  ReadSignTexts(part, signs);
  ReadSignKinds(stParMacro_, signs);
}

void CDataMacro::GetParamISOHov(void* pvText) {
  if (!pvText) return;
  auto& iso = *static_cast<CTextOboznSvHovISO*>(pvText);
  const ParamMacroObozn& r = stParMacro_;
  const ParISO& part = r.unOb.stParISO;
  iso.Init();
  iso.m_iIdentifLine = part.iIdentifLine;
  iso.m_iDopZnakIdentifLine = part.iDopZnakIdentifLine;
  iso.m_iDopZnakUp = part.iDopZnakUp;
  iso.m_iDopZnakDown = part.iDopZnakDown;
  iso.m_sAngl_widthUp = FieldText(part.wsAngl_widthUp);
  iso.m_sAngl_widthDown = FieldText(part.wsAngl_widthDown);
  iso.m_sHerohUp = FieldText(part.wsHerohUp);
  iso.m_sHerohDown = FieldText(part.wsHerohDown);
  iso.m_sSposob_TT = FieldText(part.wsSposob_TT);
  iso.m_wcPoitStart = part.wcPoitStart;
  iso.m_wcPoitEnd = part.wcPoitEnd;
  iso.m_iLineNoteOption = part.iLineNoteOption;
  iso.m_iIdentifLineUp = part.iIdentifLineUp;
  iso.m_iIdentifLineDown = part.iIdentifLineDown;
  iso.m_iTypeZnHerohUp = r.iTypeZnHerhUp;
  iso.m_iTypeZnHerohDown = r.iTypeZnHerhDown;
  for (const ISOSeam& s : kISOSeams) {
    CParamOboznSvHovISO& seam = iso.*s.seam;
    const ParamMacroSvHovISO& stored = part.*s.part;
    seam.m_iSymbolUglHov = stored.iSimvolUglHov;
    seam.m_sOsnRazmer = FieldText(stored.wsOsnRazmer);
    seam.m_iOsnZnak = stored.iOsnZnak;
    seam.m_sNElemHov = FieldText(stored.wsNElemHov);
    seam.m_sDlinaHov = FieldText(stored.wsDlinaHov);
    seam.m_sHagElemHov = FieldText(stored.wsHagElemHov);
    seam.m_bUglHov = IsBit(r.lParamAll, s.filletBit);
    seam.m_bSetRazmOsnZnak = IsBit(r.lParamDopAll, s.sizeSetBit);
  }
  ReadFlags(r, iso, kISOFlags);
  // The right bit is tested first and wins if both are set. Neither bit gives 0.
  iso.m_iTypeStrelka = IsBit(r.lParamDopAll, kISOArrowRightBit)   ? 1
                       : IsBit(r.lParamDopAll, kISOArrowLeftBit) ? 2
                                                                   : 0;
}

// Writes into the union without touching lTypeObozn, so the record must already be of kind 0, or
// the bytes of another kind's part are overwritten. Fields of the part with no model counterpart,
// such as dMassSumm, keep their values.
void CDataMacro::SetParamStdHov(void* pvText) {
  if (!pvText) return;
  const auto& text = *static_cast<const CTextOboznSvHov*>(pvText);
  ParamMacroObozn& r = stParMacro_;
  ParGost& part = r.unOb.stParGost;
  WriteSeamTexts(part, text);
  Put(part.wsStandart, text.m_sStandart);
  Put(part.wsParamDop, text.m_sParamDop);
  // The two numbers come through pointers held by the object, not from the text model; a null
  // pointer leaves the stored number as it is.
  if (piSummHov_) part.iSummHov = *piSummHov_;
  if (piNumHov_) part.iNumHov = *piNumHov_;
  part.iSelectStr = text.m_iSelectStr;
  part.iIndexMaterial = text.m_iIndexMaterial;
  part.iDopDetal = text.m_iDopDetal;
  part.iTypeSkos = text.m_iTypeSkos;
  part.iTypeSvz = text.m_iTypeSvz;
  Put(part.wsMaterial, text.m_sMaterial);
  Put(part.wsImeFrw, text.m_sImeFrw);
  Put(part.wssSvz, text.m_ssSvz);
  Put(part.wssSvz1, text.m_ssSvz1);
  Put(part.wssSvz3, text.m_ssSvz3);
  Put(part.wsSsSvz, text.m_sSsSvz);
  Put(r.wsStrZnParam, text.m_sZnParam);
  // The joint type's variable list and the standard's filter, as the databases give them.
  if (!text.m_sStandart.empty()) {
    // With an empty standard this step is skipped, and wsStrParam and iParSt keep what they held
    // before.
    Put(r.wsStrParam, text.GetParamStandartTip(slTypeStrPerem, nullptr, nullptr));
    part.iParSt = GetSysParamStandart(text.m_sStandart, slTypeParamFiltr, nullptr, nullptr);
  }
  WriteSeamFlags(r, text);
  WriteFlags(r, text, kStandardFlags);
}

void CDataMacro::SetParamNoStdHov(void* pvText) {
  if (!pvText) return;
  const auto& text = *static_cast<const CTextOboznSvHov*>(pvText);
  ParNoGost& part = stParMacro_.unOb.stParNoGost;
  WriteSeamTexts(part, text);
  Put(part.wsText, text.m_CDopZnHer.m_sText);
  if (piSummHov_) part.iSummHov = *piSummHov_;
  if (piNumHov_) part.iNumHov = *piNumHov_;
  WriteSeamFlags(stParMacro_, text);
  PutBit(stParMacro_.lParamDopAll, 11, text.m_bEmptyNoStHov);
}

void CDataMacro::SetParamOdinHov(void* pvText) {
  if (!pvText) return;
  const auto& signs = *static_cast<const CTextDopZnSvHov*>(pvText);
  ParOdHov& part = stParMacro_.unOb.stParOdHov;
  Put(part.wsLOdHov, signs.m_sLOdHov);
  Put(part.wsText, signs.m_sText);
  part.iTextUpDown = signs.m_iTextUpDown;
  if (piNumHov_) part.iNumHov = *piNumHov_;
  WriteSignTexts(part, signs);
  WriteSignKinds(stParMacro_, signs);
}

// piSummHov_ and piNumHov_ are not used, as ParISO has no field for them.
void CDataMacro::SetParamISOHov(void* pvText) {
  if (!pvText) return;
  const auto& iso = *static_cast<const CTextOboznSvHovISO*>(pvText);
  ParamMacroObozn& r = stParMacro_;
  ParISO& part = r.unOb.stParISO;
  part.iIdentifLine = iso.m_iIdentifLine;
  part.iDopZnakIdentifLine = iso.m_iDopZnakIdentifLine;
  part.iDopZnakUp = iso.m_iDopZnakUp;
  part.iDopZnakDown = iso.m_iDopZnakDown;
  Put(part.wsAngl_widthUp, iso.m_sAngl_widthUp);
  Put(part.wsAngl_widthDown, iso.m_sAngl_widthDown);
  Put(part.wsHerohUp, iso.m_sHerohUp);
  Put(part.wsHerohDown, iso.m_sHerohDown);
  Put(part.wsSposob_TT, iso.m_sSposob_TT);
  part.wcPoitStart = iso.m_wcPoitStart;
  part.wcPoitEnd = iso.m_wcPoitEnd;
  part.iLineNoteOption = iso.m_iLineNoteOption;
  part.iIdentifLineUp = iso.m_iIdentifLineUp;
  part.iIdentifLineDown = iso.m_iIdentifLineDown;
  r.iTypeZnHerhUp = iso.m_iTypeZnHerohUp;
  r.iTypeZnHerhDown = iso.m_iTypeZnHerohDown;
  for (const ISOSeam& s : kISOSeams) {
    const CParamOboznSvHovISO& seam = iso.*s.seam;
    ParamMacroSvHovISO& stored = part.*s.part;
    stored.iSimvolUglHov = seam.m_iSymbolUglHov;
    Put(stored.wsOsnRazmer, seam.m_sOsnRazmer);
    stored.iOsnZnak = seam.m_iOsnZnak;
    Put(stored.wsNElemHov, seam.m_sNElemHov);
    Put(stored.wsDlinaHov, seam.m_sDlinaHov);
    Put(stored.wsHagElemHov, seam.m_sHagElemHov);
    PutBit(r.lParamAll, s.filletBit, seam.m_bUglHov);
    PutBit(r.lParamDopAll, s.sizeSetBit, seam.m_bSetRazmOsnZnak);
  }
  WriteFlags(r, iso, kISOFlags);
  // Both bits are written each time, so a change of direction clears the old one. Type 1 sets bit
  // 21; 2 and above set bit 22, so a 3 is read back as 2; 0 and below clear both.
  PutBit(r.lParamDopAll, kISOArrowRightBit, iso.m_iTypeStrelka == 1);
  PutBit(r.lParamDopAll, kISOArrowLeftBit, iso.m_iTypeStrelka >= 2);
}

// Fills the text model of the record's kind; nothing for kind 3 and other joints.
void CDataMacro::GetParamTextModel(void* pvText) {
  // The kind decides the class behind pvText: CTextOboznSvHov for 0 and 1, CTextDopZnSvHov for 2,
  // CTextOboznSvHovISO for 4 and 5. A caller has to create the model by the same rule, because a
  // mismatch is not detected. In the default case the model is not even reset by Init.
  switch (stParMacro_.lTypeObozn) {
    case 0: GetParamStdHov(pvText); break;
    case 1: GetParamNoStdHov(pvText); break;
    case 2: GetParamOdinHov(pvText); break;
    case 4:
    case 5: GetParamISOHov(pvText); break;
    default: break;
  }
}

// Goes by the kind already stored, so lTypeObozn has to be set before the call. For kinds 3, -1
// and -2 the record stays unchanged.
void CDataMacro::SetParamTextModel(void* pvText) {
  switch (stParMacro_.lTypeObozn) {
    case 0: SetParamStdHov(pvText); break;
    case 1: SetParamNoStdHov(pvText); break;
    case 2: SetParamOdinHov(pvText); break;
    case 4:
    case 5: SetParamISOHov(pvText); break;
    default: break;
  }
}
