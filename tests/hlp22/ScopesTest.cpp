// Scope objects, undo steps of the model and the byte texts of property values.
#include "TestProcess.h"
#include "hlp22/ByteText.h"
#include "hlp22/Scopes.h"
#include "hlp22/VeltraAppl.h"

namespace seamline::test {
namespace {

TEST(ByteTextTest, RoundTripsEveryByteValueWithoutNul) {
  std::vector<uint8_t> bytes;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<uint8_t>(value));
  const std::wstring text = sa::ByteVectorToWstring(bytes);
  EXPECT_EQ(text.find(L'\0'), std::wstring::npos);
  // Two hex characters for each of the 256 bytes make 512.
  EXPECT_EQ(text.size(), 512u);
  EXPECT_EQ(sa::WstringToByteVector(text), bytes);
  EXPECT_TRUE(sa::ByteVectorToWstring({}).empty());
  // Digits of both cases are read in pairs: 00 gives 0, ff gives 255 and 7A gives 7 * 16 + 10 =
  // 122.
  EXPECT_EQ(sa::WstringToByteVector(L"00ff7A"), (std::vector<uint8_t>{0, 255, 122}));
}

TEST(ByteTextTest, ATextNotOfThatFormGivesNoBytesAtAll) {
  // An odd length, a letter past F, a space, letters that are no hex digits, and a NUL inside. The
  // last text needs its length of 4, or it would end at the NUL and be a valid "00". Its literal
  // is split because \0 followed by 1 would be read as the single octal escape \01.
  const std::wstring texts[] = {L"ABC", L"0G", L"12 4", L"Сталь", std::wstring(L"00\0" L"1", 4)};
  for (const std::wstring& text : texts)
    EXPECT_TRUE(sa::WstringToByteVector(text).empty()) << vtapi::WideToUtf8(text);
}

class ScopesTest : public ProcessTest {};

TEST_F(ScopesTest, ACommitInsideBothUndoScopesIsUndoneInOneStep) {
  vtapi::IVeltraDocument3DPtr document = document_;
  vtapi::IUndo3DPtr undo = document_;
  const int32_t before = static_cast<int32_t>(Items(Top()->GetObjects(vtapi::vt3d_UserFolder)).size());
  {
    // Scopes end in reverse order, so the queue closes first, while the outer helper is still
    // alive. With record false the outer one adds no step, which leaves one step for both folders.
    Undo3DHelper noStepOfItsOwn(document, false);
    Undo3DQueueHelper queue(document);
    Model()->NewUserFolder(L"Первая", nullptr);
    Model()->NewUserFolder(L"Вторая", nullptr);
    EXPECT_EQ(undo->GetUndoCount(), 0) << "the step is recorded when the scopes end";
  }
  EXPECT_EQ(undo->GetUndoCount(), 1);
  {
    Undo3DHelper nothing(document, false);
    Model()->NewUserFolder(L"Без отмены", nullptr);
  }
  EXPECT_EQ(undo->GetUndoCount(), 1) << "a scope with record false records no step";
  ASSERT_TRUE(undo->Undo());
  EXPECT_EQ(undo->GetUndoCount(), 0);
  // The count from before all three folders is expected, so the single undo also takes away the
  // one made without a step. The top part is fetched anew after the undo, and a missing one gives
  // Items a null.
  EXPECT_EQ(static_cast<int32_t>(Items(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()
                                           ? vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())
                                                 ->GetObjects(vtapi::vt3d_UserFolder)
                                           : nullptr)
                                     .size()),
            before);
  EXPECT_FALSE(undo->Undo()) << "nothing more to undo";
  {
    Undo3DQueueHelper unchanged(document);
  }
  EXPECT_EQ(undo->GetUndoCount(), 0) << "a step that changed nothing is not kept";
}

TEST_F(ScopesTest, ScopesRestoreWhatTheyHeld) {
  vtapi::IVeltraDocument3DPtr document = document_;
  vtapi::IUndo3DPtr state = document_;
  const vtapi::IModelObjectPtr feature = rib_;
  {
    EditFeatureHelper editing(document, feature);
    EXPECT_TRUE(vtapi::IsSameObject(state->GetEditFeature(), feature));
  }
  EXPECT_FALSE(state->GetEditFeature());
  {
    ExcludeFeatureHelper excluded(feature);
    EXPECT_TRUE(feature->IsExcluded());
  }
  EXPECT_FALSE(feature->IsExcluded());
  {
    // Takes the active document at construction; creating another one then makes that active, and
    // the end of the block brings the first back.
    SetActiveDocumentHelper keep;
    host().CreateDocument(vtapi::vtDocumentPart, L"Другая");
    EXPECT_FALSE(vtapi::IsSameObject(host().ActiveDocument(), document_));
  }
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), document_));
}

TEST_F(ScopesTest, TheLocalSystemFlagIsOffWhileTheScopeLivesAndAsBeforeAfterwards) {
  vtapi::IVeltraDocument3DPtr document = document_;
  vtapi::IUndo3DPtr state = document_;
  EXPECT_TRUE(state->GetCurrentLCSFlag()) << "set in a new document";
  {
    SwitchFlagCurrentLSKHelper outer(document);
    EXPECT_FALSE(state->GetCurrentLCSFlag());
    {
      // The inner scope finds false and puts back false; only the outer one found true and puts
      // back true. Restoring a fixed true would fail here.
      SwitchFlagCurrentLSKHelper inner(document);
      EXPECT_FALSE(state->GetCurrentLCSFlag());
    }
    EXPECT_FALSE(state->GetCurrentLCSFlag()) << "the inner scope restores what the outer one set";
  }
  EXPECT_TRUE(state->GetCurrentLCSFlag());
  // Starts from false, so a scope that always switched the flag on at its end would be caught.
  state->SetCurrentLCSFlag(false);
  { SwitchFlagCurrentLSKHelper again(document); }
  EXPECT_FALSE(state->GetCurrentLCSFlag()) << "a flag that was off stays off";
  { SwitchFlagCurrentLSKHelper none(nullptr); }
}

}  // namespace
}  // namespace seamline::test
