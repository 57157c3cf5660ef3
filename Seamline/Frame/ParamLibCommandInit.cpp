// Defaults of the library settings record: one block of assignments per command, so
// that each settings page can reset its own command's fields.
#include <cstring>
#include <initializer_list>
#include <string>

#include "BoundedTextCopy.h"
#include "ParamLibCommand.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

// Turns bit numbers into a mask: {0, 5, 25} gives 1 + 32 + 33554432 = 0x02000021. The numbers must
// lie in 0 to 31, since a wider shift of a 32-bit value is undefined. An empty list gives 0, and a
// repeated number has no further effect.
constexpr uint32_t Bits(std::initializer_list<int> bits) {
  uint32_t mask = 0;
  for (int bit : bits) mask |= 1u << bit;
  return mask;
}

// Bits set and cleared in one option word; the other bits stay as they are.
struct WordChange {
  // A pointer to member, so that one list of changes can address several option words of the same
  // record.
  int32_t ParamLibCommand::*word;
  uint32_t set;
  uint32_t clear;
};

void ApplyWordChanges(ParamLibCommand& p, std::initializer_list<WordChange> changes) {
  for (const WordChange& change : changes) {
    // Computed unsigned so that bit 31 can be set like the others. Clearing comes last, so a bit
    // named in both masks ends up clear. With set 0x21 and clear 0x50, a word of 0x140 becomes
    // 0x161 and then 0x121: bit 8, named in neither mask, survives.
    const uint32_t value = (static_cast<uint32_t>(p.*change.word) | change.set) & ~change.clear;
    p.*change.word = static_cast<int32_t>(value);
  }
}

// Only adds bits, so interface options already switched on survive the reset of a single command.
// The index must lie in 0 to 11, the range of lInterfaseParCom.
void SetInterfaseBits(ParamLibCommand& p, int index, uint32_t mask) {
  p.lInterfaseParCom[index] = static_cast<int32_t>(static_cast<uint32_t>(p.lInterfaseParCom[index]) | mask);
}

// Takes the array by reference so that sizeof covers all its elements; through a plain pointer it
// would clear only the size of that pointer.
template <typename Id, size_t Count>
void ZeroIds(Id (&ids)[Count]) {
  std::memset(ids, 0, sizeof(ids));
}

// Index of the designation kind: 4 (an ISO kind) for a host in any language but Russian.
int32_t DefaultIndexTip() {
  // Runs during a reset that may happen without a host application or its settings; both cases,
  // like an empty language, give kind 0.
  if (g_VeltraApp == nullptr) return 0;
  const vtapi::ISystemSettingsPtr settings = g_VeltraApp->GetSystemSettings();
  if (!settings) return 0;
  const std::wstring language = settings->GetLanguage();
  return (language.empty() || language == L"ru-RU") ? 0 : 4;
}

// The last four distances are stored at the end of the record, away from the others, but are reset
// together with them.
void SetIsoDistances(ParamLibCommand& p) {
  p.p_t_y_ISO = 2.0;
  p.np_t_x_ISO = 2.0;
  p.npz_t_x_ISO = 6.0;
  p.kp_t_x_ISO = 2.0;
  p.z_t_x_ISO = 1.0;
  p.p_s_x_ISO = 5.0;
  p.s_t_xy_ISO = 2.0;
  p.z_z_y_ISO = 2.0;
  p.l_p_x_ISO = 15.0;
  p.r_h_xy_ISO = 5.0;
  p.s_z_xy_ISO = 2.0;
  p.r_z_xy_ISO = 10.0;
  p.p_l_y_ISO = 2.0;
  p.p_l_x_ISO = 1.0;
  p.h_h_x_ISO = 4.0;
  p.l_h_x_ISO = 2.5;
  p.h_z_y_ISO = 8.0;
  p.w_z_x_ISO = 6.0;
  p.o_f_y_ISO = 1.0;
  p.h_f_y_ISO = 4.0;
  p.h2_ISO = 3.5;
  p.h5_ISO = 3.0;
  p.w2_ISO = 0.75;
  p.w5_ISO = 0.75;
}

// Both data folders; a path longer than the fields leaves them empty.
void SetDataFolders(ParamLibCommand& p) {
  // This text is no folder, but it is emptied here too and so is reset with command 200.
  p.wsTextTHNoStandart[0] = L'\0';
  p.wsPathDataWeld[0] = L'\0';
  p.wsPathDataWeldWrite[0] = L'\0';
  const std::wstring wsPath = GetSysPathSeamline(nullptr, true);
  wcscpy_sSL(p.wsPathDataWeld, 260, wsPath.c_str());
  wcscpy_sSL(p.wsPathDataWeldWrite, 260, wsPath.c_str());
}

void BlockWeldSymbols(ParamLibCommand& p) {
  // Bits named in neither list keep their value when this command alone is reset. The clear masks
  // matter in that case; on a whole reset the words start from zero.
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom, Bits({0, 5, 25}), Bits({4, 6, 7, 9, 13, 15, 17, 18, 19, 22, 23, 24})},
      {&ParamLibCommand::lParCom1, Bits({11, 16, 20, 23, 24, 25, 26, 28, 29}),
       Bits({0, 10, 12, 13, 17, 18, 21, 22, 31})},
      {&ParamLibCommand::lParCom2, Bits({0, 2, 7, 9, 30}),
       Bits({1, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})},
      {&ParamLibCommand::lParCom3, 0, Bits({3})},
      {&ParamLibCommand::lParCom4, 0, Bits({5})},
  });
  p.lSostavControlOboznHov = 3903;
  p.colorHide = 0xFF0000;
  p.iSelTmplateTT = 0;
  p.lSostavTabGost = 255;
  p.lSostavTabNoGost = 60;
  p.lSostavTabISO = 1;
  p.iTypeZnHerh = 1;
  p.dDefaultSeamSize = 5.0;
  wcscpy_sSL(p.wsSymbolRazd, 4, L";");
  p.lIndexTip = DefaultIndexTip();
  // Set whatever kind DefaultIndexTip chose, so a record starting with kind 4 carries this
  // standard as well.
  wcscpy_sSL(p.wsStrStandart, 32, L"ГОСТ 5264-80");
  SetIsoDistances(p);
  SetDataFolders(p);
  p.iSs = 0;
  ZeroIds(p.uIdSvObSt);
  ZeroIds(p.uIdSvObNoSt);
  ZeroIds(p.uIdSvObOdin);
  ZeroIds(p.uIdSvObISO);
  SetInterfaseBits(p, 0, Bits({12}));
}

void BlockTechRequirements(ParamLibCommand& p) {
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom1, Bits({6}), Bits({5, 7, 15})},
      {&ParamLibCommand::lParCom2, 0, Bits({17})},  // the reference dialog of a non-standard designation
  });
}

void BlockTableWeldSeam(ParamLibCommand& p) {
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom, Bits({26}), Bits({27, 28, 29, 30, 31})},
      {&ParamLibCommand::lParCom3, 0, Bits({1, 2})},
  });
}

void BlockLengthAndMass(ParamLibCommand& p) {
  ApplyWordChanges(p, {{&ParamLibCommand::lParCom3, Bits({11, 17, 18}), Bits({12, 13, 14, 15, 16, 19})}});
}

void BlockConstrWeldSeam(ParamLibCommand& p) {
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom, Bits({8}), Bits({10, 11, 12, 14})},
      {&ParamLibCommand::lParCom1, Bits({1, 2, 3, 4}), Bits({8, 14})},
      {&ParamLibCommand::lParCom2, Bits({4}), Bits({31})},
      {&ParamLibCommand::lParCom3, 0, Bits({0})},
  });
  p.nPage = 4;
  p.dDefL1L2Smin = 30.0;
  p.dDefL1L2Smax = 60.0;
  p.dRazmRazn = 2.0;
  ZeroIds(p.uIdSvConstr);
  p.colorBkParam = 0xFFFFFF;
  SetInterfaseBits(p, 1, Bits({14, 16}));
}

// Shared by stStHov and stUglHov, which therefore start with identical values; a change here
// affects both.
void SetSeamImageDefaults(LibParamUOBHov& h) {
  h.dtZv = 2.0;
  h.dtMn = 5.0;
  h.dhZv = 2.0;
  h.dhMn = 2.0;
  h.dTZv = 8.0;
  h.dTMn = 12.0;
  h.dLZv = 6.0;
  h.dLMn = 12.0;
  h.dSZv = 2.0;
  h.dSMn = 2.0;
  h.iTypeLine = 0;
}

void SetSeamImageDefaults(ParamLibCommand& p) {
  SetSeamImageDefaults(p.stStHov);
  SetSeamImageDefaults(p.stUglHov);
  p.stKontHov.dH = 6.0;
  p.stKontHov.dD = 2.0;
  p.stKontHov.color = 0;
  p.stKontHov.iTypeLine = 0;
  p.stElzaklHov.dH = 8.0;
  p.stElzaklHov.dD = 4.0;
  p.stElzaklHov.iTypeLine = 0;
  p.stPointHov.dH = 5.0;
  p.stPointHov.iTypeLine = 0;
  p.stKatetHov.dA = 5.0;
  p.stKatetHov.dB = 3.0;
  p.stKatetHov.dInside = 0.2;
  p.stKatetHov.dOutside = 0.2;
  p.stKatetHov.color = 0;
  p.stKatetHov.iTypeLine = 0;
  p.stKatetHov.iTypeZap = 0;
  LibParamFont& font = p.stStuglFont;
  wcscpy_sSL(font.wsName, 128, L"GOST type A");
  font.dHeight = 5.0;
  font.dSug = 100.0;
  font.dStep = 7.0;
  font.dSpace = 5.0;
  font.color = 0;
  font.bNoVeltra = false;
  font.bItalic = true;
  font.bBold = false;
  font.bUnderline = false;
}

void BlockWeldSeam(ParamLibCommand& p) {
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom, Bits({20, 21}), 0},
      {&ParamLibCommand::lParCom3, Bits({5, 6}), Bits({4})},
  });
  SetSeamImageDefaults(p);
  ZeroIds(p.uIdSvUOSeam);
  SetInterfaseBits(p, 3, Bits({14}));
}

// Bits 2 and 3 of lParCom3 are also cleared by the blocks of commands 228 and 200, so resetting
// this command alone touches options that those blocks reset too.
void BlockSoldering(ParamLibCommand& p) {
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom3, Bits({20, 31}), Bits({2, 3, 25, 28})},
      {&ParamLibCommand::lParCom4, Bits({0, 1, 4}), Bits({2, 3})},
  });
  ZeroIds(p.uIdSvSoldering);
}

void BlockGlue(ParamLibCommand& p) {
  ApplyWordChanges(p, {{&ParamLibCommand::lParCom3, Bits({21}), 0}});
  ZeroIds(p.uIdSvGlue);
}

void BlockRiveting(ParamLibCommand& p) {
  ApplyWordChanges(p, {{&ParamLibCommand::lParCom3, Bits({24}), 0}});
  ZeroIds(p.uIdSvRiveting);
}

void BlockSewing(ParamLibCommand& p) {
  ApplyWordChanges(p, {{&ParamLibCommand::lParCom3, Bits({22}), Bits({27})}});
  ZeroIds(p.uIdSvSewing);
}

void BlockBrackets(ParamLibCommand& p) {
  ApplyWordChanges(p, {{&ParamLibCommand::lParCom3, Bits({23}), Bits({26})}});
  ZeroIds(p.uIdSvBrackets);
}

// Must run after the blocks, because it switches on bits that they clear: bit 6 of lParCom, for
// example, is cleared by BlockWeldSymbols and set here. Run earlier, it would be partly undone.
void FirstStartExtras(ParamLibCommand& p) {
  ApplyWordChanges(p, {
      {&ParamLibCommand::lParCom, Bits({1, 2, 3, 6, 9, 11, 13, 18, 19, 22, 23, 24}), 0},
      {&ParamLibCommand::lParCom1, Bits({0, 8, 10, 17, 21, 31}), 0},
      {&ParamLibCommand::lParCom2, Bits({5, 11, 12, 13, 14, 16}), 0},
  });
  p.iTypeRazmTablHov = 1;
  SetInterfaseBits(p, 0, Bits({3, 6, 9, 11, 12}));
  SetInterfaseBits(p, 1, Bits({0, 9, 14}));
  SetInterfaseBits(p, 2, Bits({9}));
  SetInterfaseBits(p, 4, Bits({0, 2, 3}));
  // Overwrites words 5 to 9 completely, so with id -1 a first start replaces these words even
  // though ResetWhole has just restored them.
  InitInterfaseOtherParCom(&p);
}

// The blocks in the order in which a whole reset runs them.
struct CommandBlock {
  int iIdCommand;
  void (*apply)(ParamLibCommand&);
};

constexpr CommandBlock kBlocks[] = {
    {200, BlockWeldSymbols}, {201, BlockTechRequirements}, {228, BlockTableWeldSeam}, {204, BlockLengthAndMass},
    {202, BlockConstrWeldSeam}, {203, BlockWeldSeam},     {206, BlockSoldering},     {207, BlockGlue},
    {208, BlockRiveting},      {209, BlockSewing},         {210, BlockBrackets},
};

// Fields that no block assigns, such as iTypeOther and iFSParam, end up zero through the memset,
// which also blanks the named gaps. A new field with a nonzero default therefore needs an
// assignment in one of the blocks.
void ResetWhole(ParamLibCommand& p, bool bKeepInterfase, bool bFirstStartManual) {
  int32_t lInterfaseSaved[kInterfaseParComCount];
  std::memcpy(lInterfaseSaved, p.lInterfaseParCom, sizeof(lInterfaseSaved));
  std::memset(static_cast<void*>(&p), 0, sizeof(p));
  // Restored before the blocks run, because some of them add bits to these words. The kept words
  // can thus still gain bits, such as bit 12 of word 0; restoring them afterwards would drop those
  // additions.
  if (bKeepInterfase) std::memcpy(p.lInterfaseParCom, lInterfaseSaved, sizeof(lInterfaseSaved));
  for (const CommandBlock& block : kBlocks) block.apply(p);
  if (bFirstStartManual) FirstStartExtras(p);
}

}  // namespace

void InitParamLibCommand(ParamLibCommand* pstParLib, int iIdCommand, bool bFirstStartManual) {
  if (pstParLib == nullptr) return;
  if (iIdCommand == 0 || iIdCommand == -1) {
    ResetWhole(*pstParLib, iIdCommand == -1, bFirstStartManual);
    return;
  }
  for (const CommandBlock& block : kBlocks) {
    if (block.iIdCommand == iIdCommand) {
      // Works on the record as it stands, without zeroing it first, so fields of other commands
      // keep their values. The first-start flag has no effect on this path.
      block.apply(*pstParLib);
      return;
    }
  }
}

void InitInterfaseOtherParCom(ParamLibCommand* pstParLib) {
  if (pstParLib == nullptr) return;
  // Whole words, not masks to add: 35, for instance, leaves exactly bits 0, 1 and 5 set in word 5.
  // The five values fill indexes 5 to 9; words 10 and 11 stay untouched.
  constexpr int32_t kOtherDefaults[] = {35, 419, 423, 423, 260};
  std::memcpy(&pstParLib->lInterfaseParCom[5], kOtherDefaults, sizeof(kOtherDefaults));
}
