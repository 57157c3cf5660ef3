// The designation record holder against designation macros of the emulated host's drawings.
#include <limits>

#include "HolderFixture.h"
#include "StoredRecords.h"
#include "CTextDopZnSvHov.h"
#include "CTextOboznSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "OtherJoints/CTextOtherConnect.h"

namespace seamline::test {
namespace {

// Checks how CDataMacro carries designation records between the bytes stored in a drawing's macro,
// the caller's parameter block and a text model. Loading has two steps: LoadMacroObozn2D or
// LoadParamByVector takes the bytes and decides the kind or a refusal, then GetParamMacroObozn
// fills the block and the model for that kind. Saving goes the other way, from block and model
// through the record into bytes. The holder works on the caller's block through a pointer, so
// tests set the block before a save and look at it after a load. TextModelRecordTest, at the end,
// makes the same trip through a byte vector without a macro.
class DataMacroTest : public HolderTest {
 protected:
  // A 2544-byte old record of the kind, ending in the version word of that version.
  static std::vector<uint8_t> OldBytes(int32_t kind, int8_t version) {
    std::vector<uint8_t> bytes(kParamMacroOboznOldSize, 0);
    std::memcpy(bytes.data(), &kind, sizeof kind);
    // The word holds the version in its top byte and the size below it: version 4 with 2544 bytes
    // is 0x040009F0.
    const uint32_t word = CBufData::InitVersionAndSizeData(version, kParamMacroOboznOldSize);
    std::memcpy(bytes.data() + stored::old::kWord, &word, sizeof word);
    return bytes;
  }
  // Unsigned, so that shifting by 31 gives 1 for a set top bit and not a number filled with sign
  // bits.
  static uint32_t Bits(const CDataMacro& data) { return static_cast<uint32_t>(data.GetParData()->lParamAll); }
  // Saves the record of `saver` into a new macro and loads it back into `loader`.
  int32_t SaveAndLoad(CDataMacro& saver, CDataMacro& loader, int32_t kind, void* text) {
    vtapi::IMacroObjectPtr macro = NewMacro();
    // The numbers are the length 12.5, lSostavTextTabl 3 and iCountHov 2. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(saver.SaveMacroObozn2D(macro, text, kind, 12.5, 3, 2, nullptr));
    return loader.LoadMacroObozn2D(macro);
  }
  // The text model of a kind (kind 3 has none the holder fills).
  void* Model(int32_t kind) {
    // A void pointer does not carry its type, so the model must be passed on with the same kind it
    // was asked for. Kinds 0 and 1 share one model, and so do 4 and 5.
    switch (kind) {
      case 0:
      case 1: return &seamText_;
      case 2: return &identicalText_;
      case 4:
      case 5: return &isoText_;
      case kTypeOboznOther: return &otherText_;
      // The address of a dummy rather than null, because a null model makes GetParamMacroObozn
      // return false.
      default: return &noModel_;
    }
  }
  CTextOtherConnect otherText_;
  CTextOboznSvHov seamText_;
  CTextDopZnSvHov identicalText_;
  CTextOboznSvHovISO isoText_;
  int noModel_ = 0;
};

TEST_F(DataMacroTest, NewHolderHoldsNoDesignation) {
  CDataMacro data;
  // 0 is a real kind, so an empty holder is marked with -1, the same value a refused load leaves
  // behind.
  EXPECT_EQ(data.GetParData()->lTypeObozn, -1);
  EXPECT_EQ(data.GetSaveDocVersion(), 6);
  EXPECT_EQ(data.GetNumberCommand(), 0);
}

TEST_F(DataMacroTest, RefusesWhatIsNotItsRecordWithoutAMessage) {
  std::vector<uint8_t> v6 = Bytes(Record(0));
  std::vector<uint8_t> tooLong = v6;
  // The extra byte goes in before the last four, so the version word is still at the end and the
  // length alone is wrong.
  tooLong.insert(tooLong.end() - 4, 0);
  ParamMacroObozn newer = Record(0);
  // Version 7 in the top byte and 0x1B80, that is 7040, as the size: a record of the current
  // length whose version is one too high.
  newer.ulVersionAndSizeDate = 0x07001B80u;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::wstring service;
    bool leader;
    slRecordRefusal why;
    // Rows that name no command get 200; one row sets 202 to show that the same three bytes are
    // then refused for another reason.
    int32_t command = 200;
  };
  // Fewer bytes than the version word in a macro of the designation command are a record of
  // ours that lost them; in a macro of another command they are no record.
  const Case cases[] = {
      {"no bytes", {}, kServiceName, true, slRecordRefusal::unreadable},
      {"three bytes", {6, 0, 0}, kServiceName, true, slRecordRefusal::unreadable},
      {"three bytes of command 202", {6, 0, 0}, kServiceName, true, slRecordRefusal::notOurs, 202},
      {"7041 bytes of version 6", tooLong, kServiceName, true, slRecordRefusal::unreadable},
      {"2544 bytes ending in version 5", OldBytes(0, 5), kServiceName, true, slRecordRefusal::unreadable},
      {"version 7", Bytes(newer), kServiceName, true, slRecordRefusal::newerVersion},
      {"service name one character longer", v6, std::wstring(kServiceName) + L"x", true, slRecordRefusal::notOurs},
      {"no leader", v6, kServiceName, false, slRecordRefusal::notOurs},
  };
  for (const Case& c : cases) {
    vtapi::IMacroObjectPtr macro = NewMacro(c.leader);
    SetData(macro, c.bytes, c.service, c.command);
    TabParWeldAndOther block{};
    // 77 is a mark. A refused load must leave the caller's block as it was, so the mark has to
    // survive.
    block.lIndexTypeObozn = 77;
    CDataMacro data(&block);
    EXPECT_EQ(data.LoadMacroObozn2D(macro), -1) << c.what;
    EXPECT_EQ(data.GetRefusal(), c.why) << c.what;
    EXPECT_EQ(data.GetParData()->lTypeObozn, -1) << c.what;
    EXPECT_EQ(block.lIndexTypeObozn, 77) << c.what;
  }
  // A refused load shows nothing to the user. The caller gets the reason from GetRefusal and can
  // fetch a message id for it, as the next lines do.
  EXPECT_TRUE(MessageTexts().empty());
  CDataMacro newerHolder;
  ASSERT_FALSE(newerHolder.LoadParamByVector(Bytes(newer)));
  EXPECT_EQ(newerHolder.GetRefusalMessageId(), 31457);
  TabParWeldAndOther block{};
  CDataMacro unreadable(&block);
  ASSERT_FALSE(unreadable.LoadParamByVector(tooLong));
  EXPECT_EQ(unreadable.GetRefusalMessageId(), 31566);
}

TEST_F(DataMacroTest, LoadsEveryRecordVersionAsVersionSix) {
  for (int8_t version = 0; version <= 6; ++version) {
    // Versions 0 to 4 use the layout of 2544 bytes, 5 and 6 the one of 7040. Whatever was stored,
    // the holder has a version 6 record after the load.
    std::vector<uint8_t> bytes = version <= 4 ? OldBytes(1, version) : Bytes(Record(1));
    // Byte 7039 is the last one and holds the top byte of the version word, which is stored lowest
    // byte first.
    if (version == 5) bytes[7039] = 5;
    vtapi::IMacroObjectPtr macro = NewMacro(true, vtapi::vtLSLeft);
    SetData(macro, bytes, kServiceName, 200);
    TabParWeldAndOther block{};
    CDataMacro data(&block);
    // The version is printed as an int because an int8_t would come out as a character.
    ASSERT_EQ(data.LoadMacroObozn2D(macro), 1) << int(version);
    EXPECT_EQ(data.GetParData()->ulVersionAndSizeDate >> 24, 6u) << int(version);
    EXPECT_EQ(block.lIndexTypeObozn, 1);
    EXPECT_EQ(data.GetNumberCommand(), 200);
    EXPECT_EQ(data.GetIndexTypePolka(), 1);  // the leader's shelf points left
  }
}

// The kind and number read in place from a stored record are what the whole load gives.
TEST_F(DataMacroTest, KindReadInPlaceIsTheKindOfTheWholeLoad) {
  // Kinds 0 and 1 have a seam number of their own; for the other kinds the argument is ignored.
  const auto numbered = [](int32_t kind, int number) {
    ParamMacroObozn record = Record(kind);
    if (kind == 0) record.unOb.stParGost.iNumHov = number;
    if (kind == 1) record.unOb.stParNoGost.iNumHov = number;
    return Bytes(record);
  };
  std::vector<uint8_t> tooLong = numbered(0, 4);
  tooLong.insert(tooLong.end() - 4, 0);
  std::vector<uint8_t> version5 = numbered(1, 6);
  version5[7039] = 5;
  ParamMacroObozn newer = Record(0);
  newer.ulVersionAndSizeDate = 0x07001B80u;
  // Records of the current layout that the load refuses: the quick read refuses them too.
  const auto damaged = [&numbered](int32_t kind, size_t at) {
    std::vector<uint8_t> bytes = numbered(kind, 7);
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(bytes.data() + at, &noNumber, sizeof noNumber);
    return bytes;
  };
  ParamMacroObozn unknownKind = Record(9);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::wstring service;
    bool leader;
  };
  const Case cases[] = {
      {"standard seam No. 7 whose mass is no number", damaged(0, stored::cur::kSeamMass), kServiceName, true},
      {"non-standard seam No. 7 whose leader length is no number", damaged(1, stored::cur::kDlina), kServiceName, true},
      {"standard seam No. 7 whose total mass is no number", damaged(0, stored::cur::kGostMassSumm), kServiceName, true},
      {"other joint whose first thickness is no number", damaged(kTypeOboznOther, 1396), kServiceName, true},
      {"other joint whose length is no number", damaged(kTypeOboznOther, 1516), kServiceName, true},
      {"a kind no version knows", Bytes(unknownKind), kServiceName, true},
      {"no bytes", {}, kServiceName, true},
      {"standard seam No. 4", numbered(0, 4), kServiceName, true},
      {"non-standard seam No. 9", numbered(1, 9), kServiceName, true},
      {"identical seams", numbered(2, 0), kServiceName, true},
      {"ISO designation", numbered(4, 0), kServiceName, true},
      {"other joint", numbered(kTypeOboznOther, 0), kServiceName, true},
      {"version 5", version5, kServiceName, true},
      {"version 2", OldBytes(0, 2), kServiceName, true},
      {"7041 bytes", tooLong, kServiceName, true},
      {"version 7", Bytes(newer), kServiceName, true},
      {"three bytes", {6, 0, 0}, kServiceName, true},
      {"another service", numbered(0, 4), L"Other", true},
      {"no leader", numbered(0, 4), kServiceName, false},
  };
  // Kept in the order in which the macros are made, to be compared with the walk over the view
  // below.
  std::vector<int32_t> loadedKinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vtapi::IMacroObjectPtr macro = NewMacro(c.leader);
    SetData(macro, c.bytes, c.service);
    CDataMacro data;
    const int32_t loaded = data.LoadMacroObozn2D(macro);
    loadedKinds.push_back(loaded);
    // -5 is a mark that no row stores as a number. The quick read may write a number for a loaded
    // record of kind 0 or 1, and otherwise has to leave the variable alone.
    int number = -5;
    EXPECT_EQ(CDataMacro::GetKindMacroObozn2D(macro, &number), loaded);
    const ParamMacroObozn& record = *data.GetParData();
    // Uses the result of the whole load as the expected value, so both ways of reading have to
    // agree on refused records too.
    const int stored = loaded == 0 ? record.unOb.stParGost.iNumHov : loaded == 1 ? record.unOb.stParNoGost.iNumHov : -5;
    EXPECT_EQ(number, stored);
  }
  // The walk over the view's collection gives each the same kind.
  std::vector<int32_t> walked;
  vtapi::IMacroObjectsPtr macros = View()->GetMacroObjects();
  CDataMacro::ForEachKindAndCompositionMacroObozn2D(macros, [&walked](int32_t, int32_t kind, int32_t) {
    // Returning true lets the walk go on. Refused macros are not skipped: they are reported as -1,
    // or the two lists would differ in length.
    walked.push_back(kind);
    return true;
  });
  EXPECT_EQ(walked, loadedKinds);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DataMacroTest, GetOfAnotherKindChangesNothing) {
  vtapi::IMacroObjectPtr macro = NewMacro();
  SetData(macro, Bytes(Record(1)));
  TabParWeldAndOther block{};
  // Values set beforehand, so that any write to the block by a read of the wrong kind would show.
  block.lIndexTypePolka = 9;
  block.bSvKontur = true;
  CDataMacro data(&block);
  ASSERT_EQ(data.LoadMacroObozn2D(macro), 1);
  EXPECT_FALSE(data.GetParamMacroObozn(0, Model(0)));
  EXPECT_EQ(block.lIndexTypePolka, 9);
  EXPECT_TRUE(block.bSvKontur);
  // The right kind fills the block; without a text model the result is false.
  EXPECT_FALSE(data.GetParamMacroObozn(1, nullptr));
  EXPECT_FALSE(block.bSvKontur);
  EXPECT_TRUE(data.GetParamMacroObozn(1, Model(1)));
}

TEST_F(DataMacroTest, ParameterBlockBitsGoBothWaysForEveryKind) {
  // Both states are needed for each kind: the pass with true shows that the flags are written, the
  // pass with false that they are cleared.
  for (int32_t kind = 0; kind <= 5; ++kind) {
    for (bool on : {true, false}) {
      TabParWeldAndOther block{};
      block.bSvKontur = block.bMontHov = block.bStrelka = block.bOboznUpDown = on;
      block.bSvKonturISO = on;
      block.iMontHovISO = on ? 2 : 0;
      block.iStateDlina = block.iStateDlinaUpr = on ? 2 : 3;
      block.iGostStHov = block.iGostNoStHov = block.iGostOdinHov = on;
      block.bCalculLenMassSvHov = block.bInputLenMassSvHov = on;
      CDataMacro saver(&block);
      *saver.GetParData() = Record(kind);
      // Stale flags stored before are cleared.
      saver.GetParData()->lParamAll = on ? 0 : 0x3FFFFFFF;
      saver.GetParData()->lParamDopAll = on ? 0 : 0x600;
      TabParWeldAndOther read{};
      // Starts out as the opposite of the expected value, so a load that writes nothing cannot
      // pass.
      read.bSvKontur = read.bSvKonturISO = !on;
      CDataMacro loader(&read);
      ASSERT_EQ(SaveAndLoad(saver, loader, kind, Model(kind)), kind);
      loader.GetParamMacroObozn(kind, Model(kind));
      // Kinds 4 and 5 are ISO designations and have their own members in the block for the contour
      // and the mounting seam.
      const bool iso = kind >= 4;
      EXPECT_EQ(iso ? read.bSvKonturISO : read.bSvKontur, on) << kind;
      if (iso) {
        EXPECT_EQ(read.iMontHovISO, on ? 2 : 0) << kind;
      }
      if (!iso) {
        EXPECT_EQ(read.bMontHov, on) << kind;
      }
      if (kind <= 3) {
        EXPECT_EQ(read.bStrelka, on) << kind;
      }
      // Kind 3 keeps its length and the state of the length in separate members, here and in the
      // last check of the loop.
      EXPECT_EQ(kind == 3 ? read.iStateDlinaUpr : read.iStateDlina, on ? 2 : 3) << kind;
      if (kind == 0) {
        EXPECT_EQ(read.iGostStHov, on ? 1 : 0);
      }
      if (kind == 1) {
        EXPECT_EQ(read.iGostNoStHov, on ? 1 : 0);
      }
      if (kind == 2) {
        EXPECT_EQ(read.iGostOdinHov, on ? 1 : 0);
      }
      EXPECT_EQ(read.bCalculLenMassSvHov, on) << kind;
      EXPECT_EQ(read.bInputLenMassSvHov, on) << kind;
      EXPECT_DOUBLE_EQ(kind == 3 ? read.dDlinaUpr : read.dDlina, 12.5);
    }
  }
}

TEST_F(DataMacroTest, ClearedRecordWrittenAgainIsByteIdentical) {
  vtapi::IMacroObjectPtr macro = NewMacro();
  ParamMacroObozn record = Record(0);
  // Bits 30 and 31 belong to none of the flags the block sets, so a save has to carry them over
  // unchanged.
  record.lParamAll = static_cast<int32_t>(0xC0000000u);
  record.lIndexTypePolka = 2;
  record.dDlina = 12.5;
  record.lSostavTextTabl = 3;
  record.iCountHov = 2;
  SetData(macro, Bytes(record));
  TabParWeldAndOther block{};
  CDataMacro data(&block);
  ASSERT_EQ(data.LoadMacroObozn2D(macro), 0);
  // The save takes its flags from the block, so the block must be filled from the record first.
  // Without this step the block would still be all zeros.
  data.GetParamMacroObozn(0, Model(0));
  // 12.5, 3 and 2 repeat what the record already holds; other values would change the bytes.
  ASSERT_TRUE(data.SaveMacroObozn2D(macro, Model(0), 0, 12.5, 3, 2, nullptr));
  EXPECT_EQ(vtapi::IUserParametersPtr(macro)->GetUserData(), Bytes(record));
}

TEST_F(DataMacroTest, SaveVersionsAndTheSignButtonsPath) {
  TabParWeldAndOther block{};
  CDataMacro data(&block);
  *data.GetParData() = Record(0);
  vtapi::IMacroObjectPtr macro = NewMacro();
  data.SetSaveDocVersion(5);
  ASSERT_TRUE(data.SaveMacroObozn2D(macro, Model(0), 0, 0, 0, 0, nullptr));
  std::vector<uint8_t> bytes = vtapi::IUserParametersPtr(macro)->GetUserData();
  ASSERT_EQ(bytes.size(), 7040u);
  // These are the bytes of 0x05001B80, lowest first: 7040 bytes in version 5. Versions 5 and 6
  // have the same length, while version 4 below goes back to 2544.
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0x80, 0x1B, 0x00, 0x05}));
  data.SetSaveDocVersion(4);
  ASSERT_TRUE(data.SaveMacroObozn2D(macro, Model(0), 0, 0, 0, 0, nullptr));
  EXPECT_EQ(vtapi::IUserParametersPtr(macro)->GetUserData().size(), 2544u);
  // An untouched macro is used for the refused version, so empty data and a foreign library name
  // show that the save stopped before it wrote anything.
  vtapi::IMacroObjectPtr fresh = NewMacro();
  data.SetSaveDocVersion(7);
  EXPECT_FALSE(data.SaveMacroObozn2D(fresh, Model(0), 0, 0, 0, 0, nullptr));
  EXPECT_TRUE(vtapi::IUserParametersPtr(fresh)->GetUserData().empty());
  EXPECT_NE(vtapi::IUserParametersPtr(fresh)->GetLibraryFileName(), kLibFileName);

  // The holder keeps the version it was given last, so it has to be put back before the saves
  // below.
  data.SetSaveDocVersion(6);
  const int bits[] = {0, 1, 2, 4, 5};
  for (bool on : {true, false}) {
    block = {};
    block.bSvKontur = block.bMontHov = block.bStrelka = block.bOboznUpDown = on;
    block.iMontHovISO = on ? 2 : 0;
    // Unlike the read, the save accepts a null model. The kind's own data stays as it is in the
    // record and the flags come from the block.
    ASSERT_TRUE(data.SaveMacroObozn2D(macro, nullptr, 0, 0, 0, 0, nullptr));
    CDataMacro loaded;
    ASSERT_EQ(loaded.LoadMacroObozn2D(macro), 0);
    // The five members are switched together, so this shows that the five bits follow them but not
    // which bit belongs to which member.
    for (int bit : bits) EXPECT_EQ((Bits(loaded) >> bit) & 1u, on ? 1u : 0u) << bit;
  }
}

TEST_F(DataMacroTest, VectorForThreeDimensionsSetsTheCreationBit) {
  CDataMacro data;
  *data.GetParData() = Record(3);
  std::vector<uint8_t> bytes;
  // The arguments after the vector are the creation flag, stored in bit 31, then lSostavTextTabl,
  // the count and the length.
  ASSERT_TRUE(data.SaveParamToVector(Model(3), 3, bytes, 1, 5, 4, 7.5));
  CDataMacro read;
  ASSERT_TRUE(read.LoadParamByVector(bytes));
  EXPECT_EQ(Bits(read) >> 31, 1u);
  EXPECT_EQ(read.GetParData()->lSostavTextTabl, 5);
  EXPECT_EQ(read.GetParData()->iCountHov, 4);
  // -1 means that the value in the record stays. The holder is the same as before, so 5 and 7.5
  // from the first save come back, while the flag 0 clears bit 31.
  ASSERT_TRUE(data.SaveParamToVector(Model(3), 3, bytes, 0, -1, -1, -1));
  ASSERT_TRUE(read.LoadParamByVector(bytes));
  EXPECT_EQ(Bits(read) >> 31, 0u);
  EXPECT_EQ(read.GetParData()->lSostavTextTabl, 5);
  EXPECT_DOUBLE_EQ(read.GetParData()->dDlina, 7.5);
}

TEST_F(DataMacroTest, ShelfOfAnIsoDesignationFollowsItsReferenceLine) {
  struct Case {
    double x1, y1, x2, y2;
    int32_t index;
  };
  // The longer of the two extents decides the axis and its sign the side. From (0,0) to (10,1) x
  // grows by 10 and gives 2, and a falling x gives 1; from (0,0) to (1,10) y grows by 10 and gives
  // 3, and a falling y gives 4.
  const Case cases[] = {{0, 0, 10, 1, 2}, {10, 0, 0, 1, 1}, {0, 0, 1, 10, 3}, {0, 10, 1, 0, 4}};
  for (const Case& c : cases) {
    vtapi::IMacroObjectPtr macro = NewMacro();
    // The reference line lies in a macro nested inside the designation's own macro, and the load
    // has to look for it there.
    vtapi::IMacroObjectPtr inner = vtapi::IDrawingContainerPtr(macro)->GetMacroObjects()->Add(0);
    vtapi::ILineSegmentPtr line = vtapi::IAnnotativeContainerPtr(inner)->AddAnnotativeObject(vtapi::vtDrAnnLineSeg);
    ASSERT_TRUE(line);
    line->SetX1(c.x1);
    line->SetY1(c.y1);
    line->SetX2(c.x2);
    line->SetY2(c.y2);
    SetData(macro, Bytes(Record(4)));
    CDataMacro data;
    ASSERT_EQ(data.LoadMacroObozn2D(macro), 4);
    EXPECT_EQ(data.GetIndexTypePolka(), c.index) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(DataMacroTest, OtherJointsOnlyWhileAnOtherJointCommandRuns) {
  vtapi::IMacroObjectPtr macro = NewMacro();
  app_->SetCommandId(208);
  TabParWeldAndOther block{};
  block.bSvKontur = true;
  CDataMacro saver(&block);
  *saver.GetParData() = Record(kTypeOboznOther);
  ASSERT_TRUE(saver.SaveMacroObozn2D(macro, Model(kTypeOboznOther), kTypeOboznOther, 0, 0, 0, nullptr));
  // The running command is now no other-joint command, so the read below can succeed through the
  // command 208 stored in the macro.
  app_->SetCommandId(200);
  TabParWeldAndOther read{};
  CDataMacro loader(&read);
  ASSERT_EQ(loader.LoadMacroObozn2D(macro), kTypeOboznOther);
  EXPECT_EQ(loader.GetNumberCommand(), 208);
  EXPECT_TRUE(loader.GetParamMacroObozn(kTypeOboznOther, Model(kTypeOboznOther)));  // the macro's own command is 208
  EXPECT_TRUE(read.bSvKontur);

  // Here neither the running command nor the stored one is 208. The load still recognises the
  // kind, but the parameters are not handed out.
  vtapi::IMacroObjectPtr weld = NewMacro();
  SetData(weld, Bytes(Record(kTypeOboznOther)), kServiceName, 200);
  CDataMacro notOther(&read);
  ASSERT_EQ(notOther.LoadMacroObozn2D(weld), kTypeOboznOther);
  EXPECT_FALSE(notOther.GetParamMacroObozn(kTypeOboznOther, Model(kTypeOboznOther)));
}

TEST_F(DataMacroTest, DrawingSavedAndReopenedReadsBackEqual) {
  std::vector<std::vector<uint8_t>> records;
  for (int32_t kind : {0, 1, 2, 3, 4, 5, -2}) {
    for (int version : {4, 5, 6}) {
      TabParWeldAndOther block{};
      CDataMacro data(&block);
      *data.GetParData() = Record(kind);
      Put(data.GetParData()->unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
      data.SetSaveDocVersion(version);
      vtapi::IMacroObjectPtr macro = NewMacro();
      // The other-joint kind is saved under one of its own commands, the remaining kinds under
      // 200.
      app_->SetCommandId(kind == -2 ? 207 : 200);
      ASSERT_TRUE(data.SaveMacroObozn2D(macro, Model(kind), kind, 4.5, 1, 1, nullptr)) << kind << " " << version;
      // The bytes are taken from the macro after the save, so the comparison below tests the
      // drawing file and not the save itself.
      records.push_back(vtapi::IUserParametersPtr(macro)->GetUserData());
    }
  }
  const auto file = root_ / "designations.vcd";
  ASSERT_TRUE(host().SaveDocument(document_, file));
  std::string error;
  vtapi::IVeltraDocumentPtr reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  vtapi::IVeltraDocument2DPtr document2D = reopened;
  vtapi::IDrawingContainerPtr view = document2D->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
  // Stops the test here if a macro got lost or was added, since the loop uses the same index for
  // the macros and for records.
  ASSERT_EQ(macros->GetCount(), static_cast<int32_t>(records.size()));
  for (int32_t i = 0; i < macros->GetCount(); ++i) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(i);
    EXPECT_EQ(vtapi::IUserParametersPtr(macro)->GetUserData(), records[i]) << i;
    CDataMacro data;
    EXPECT_NE(data.LoadMacroObozn2D(macro), -1) << i;
  }
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// The record made from a text model reads back into an equal model.
class TextModelRecordTest : public HolderTest {
 protected:
  template <class Model>
  Model RoundTrip(int32_t kind, Model& model, int number = 0) {
    // Saver and loader share the block, the count and the number; the model's own fields can reach
    // the loader through the bytes alone.
    TabParWeldAndOther block{};
    int count = 0;
    CDataMacro saver(&block, 0, &count, &number, nullptr);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(saver.SaveParamToVector(&model, kind, bytes, 0, -1, -1, -1));
    CDataMacro loader(&block, 0, &count, &number);
    EXPECT_TRUE(loader.LoadParamByVector(bytes));
    // A fresh model, so a field that the kind does not store comes back with its default and not
    // with the value that was saved.
    Model read;
    EXPECT_TRUE(loader.GetParamMacroObozn(kind, &read));
    return read;
  }
};

TEST_F(TextModelRecordTest, StandardAndNonStandardSeams) {
  CTextOboznSvHov text;
  text.m_sTip = L"Т3";
  text.m_sSposob = L"ИП";
  text.m_sParam = L"5";
  text.m_sParamObor = L"4";
  text.m_sLhov = L"50";
  text.m_sHag = L"100";
  text.m_sSuffiks = L"ТО";
  text.m_lTypeParam = 0x22;
  text.m_bZnakHag = text.m_bAnglH = text.m_bNoShowObozn = true;
  text.m_CDopZnHer.m_sKatkontr = L"К2";
  text.m_CDopZnHer.m_sHerohUp = L"Rz20";
  text.m_CDopZnHer.m_bNoZamDown = text.m_CDopZnHer.m_bZnHerohUp = true;
  text.m_CDopZnHer.m_iTypeZnHerohUp = 2;
  text.m_CDopZnHer.m_sText = L"особый";
  for (int32_t kind : {0, 1}) {
    // These are set for both kinds, although kind 1 does not store them, so that their absence
    // after the trip tests something.
    text.m_sImeFrw = L"СТ3";
    text.m_iTypeSkos = 2;
    text.m_bTipSposob = kind == 0;
    const CTextOboznSvHov read = RoundTrip(kind, text, 7);
    EXPECT_EQ(read.m_sTip, L"Т3");
    EXPECT_EQ(read.m_sSposob, L"ИП");
    EXPECT_EQ(read.m_sParamObor, L"4");
    EXPECT_EQ(read.m_sHag, L"100");
    EXPECT_EQ(read.m_sSuffiks, L"ТО");
    EXPECT_EQ(read.m_lTypeParam, 0x22);
    EXPECT_TRUE(read.m_bZnakHag && read.m_bAnglH && read.m_bNoShowObozn);
    // These flags were not set. They must not turn up because a neighbouring flag was.
    EXPECT_FALSE(read.m_bZnakDim || read.m_bAnglL);
    EXPECT_EQ(read.m_CDopZnHer.m_sKatkontr, L"К2");
    EXPECT_EQ(read.m_CDopZnHer.m_sHerohUp, L"Rz20");
    EXPECT_TRUE(read.m_CDopZnHer.m_bNoZamDown && read.m_CDopZnHer.m_bZnHerohUp);
    EXPECT_FALSE(read.m_CDopZnHer.m_bNoZamUp);
    EXPECT_EQ(read.m_CDopZnHer.m_iTypeZnHerohUp, 2);
    // The construction element and the standard's flags belong to the standard kind only; the
    // free text to the non-standard one.
    EXPECT_EQ(read.m_sImeFrw, kind == 0 ? L"СТ3" : L"") << kind;
    EXPECT_EQ(read.m_iTypeSkos, kind == 0 ? 2 : 0) << kind;
    EXPECT_EQ(read.m_bTipSposob, kind == 0) << kind;
    EXPECT_EQ(read.m_CDopZnHer.m_sText, kind == 1 ? L"особый" : L"") << kind;
  }
}

TEST_F(TextModelRecordTest, ASignSwitchedOffIsStoredOffAndALongTextLeavesItsField) {
  TabParWeldAndOther block{};
  int number = 1, count = 0;
  CDataMacro data(&block, 0, &count, &number, nullptr);
  CTextOboznSvHov text;
  text.m_sTip = L"Т1";
  text.m_bZnakDim = true;
  text.m_CDopZnHer.m_bUsHvUp = true;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(data.SaveParamToVector(&text, 0, bytes, 0, -1, -1, -1));
  // 0x1080 is bits 7 and 12, which hold the two signs switched on above.
  EXPECT_EQ(static_cast<uint32_t>(data.GetParData()->lParamAll) & 0x1080u, 0x1080u);
  text.m_bZnakDim = false;
  text.m_CDopZnHer.m_bUsHvUp = false;
  text.m_sTip = L"123456789";  // 9 characters: no room in the field of 8
  ASSERT_TRUE(data.SaveParamToVector(&text, 0, bytes, 0, -1, -1, -1));
  EXPECT_EQ(static_cast<uint32_t>(data.GetParData()->lParamAll) & 0x1080u, 0u);
  // The text that does not fit is not shortened: the field keeps "Т1" from the first save, and the
  // save still returns true. This shows only because the same holder is used for both saves.
  EXPECT_EQ(std::wstring(data.GetParData()->unOb.stParGost.wsTip), L"Т1");
}

TEST_F(TextModelRecordTest, IdenticalSeamsAndIsoDesignations) {
  CTextDopZnSvHov identical;
  identical.m_sText = L"2 шва";
  identical.m_sLOdHov = L"40";
  identical.m_iTextUpDown = 1;
  identical.m_bNapUp = true;
  const CTextDopZnSvHov odin = RoundTrip(2, identical, 4);
  EXPECT_EQ(odin.m_sText, L"2 шва");
  EXPECT_EQ(odin.m_sLOdHov, L"40");
  EXPECT_EQ(odin.m_iTextUpDown, 1);
  EXPECT_TRUE(odin.m_bNapUp);

  CTextOboznSvHovISO iso;
  iso.m_CParamHov2Down.m_sOsnRazmer = L"a5";
  // Set for one of the four groups of seam parameters only. The check on m_CParamHov1Down below
  // shows that the groups do not share the flag.
  iso.m_CParamHov2Down.m_bSetRazmOsnZnak = true;
  iso.m_CParamHov1Up.m_bUglHov = true;
  iso.m_iTypeStrelka = 2;
  iso.m_bDuim = true;
  iso.m_wcPoitStart = L'A';
  iso.m_sSposob_TT = L"111";
  const CTextOboznSvHovISO read = RoundTrip(4, iso);
  EXPECT_EQ(read.m_CParamHov2Down.m_sOsnRazmer, L"a5");
  EXPECT_TRUE(read.m_CParamHov2Down.m_bSetRazmOsnZnak);
  EXPECT_FALSE(read.m_CParamHov1Down.m_bSetRazmOsnZnak);
  EXPECT_TRUE(read.m_CParamHov1Up.m_bUglHov);
  EXPECT_EQ(read.m_iTypeStrelka, 2);
  EXPECT_TRUE(read.m_bDuim);
  EXPECT_EQ(read.m_wcPoitStart, L'A');
  EXPECT_EQ(read.m_sSposob_TT, L"111");
}

}  // namespace
}  // namespace seamline::test
