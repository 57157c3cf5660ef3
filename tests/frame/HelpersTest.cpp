// Number, text and path helpers of the drawing library, with the host showing the warnings.
#include <QString>

#include "CoreFixture.h"
#include "SLHelpers.h"
#include "ScopedLocale.h"

namespace seamline::test {
namespace {

// Feeds texts, numbers and paths to the helpers and compares what comes back, including the
// warnings that the emulated host records. Tests built on the fixture count those messages through
// one shared list, so a case that counts them from zero clears the list first. The plain test
// group looks at return values and changed arguments only and needs no fixture.
class HelpersTest : public CoreTest {
 protected:
  size_t Shown() { return host().Messages().size(); }
};

TEST_F(HelpersTest, NumberConversionsWarnOnlyForBadNonEmptyTexts) {
  struct Case {
    std::wstring text;
    double value;
    bool warns;
  };
  // A comma works as the decimal mark, leading blanks are skipped and trailing text such as "mm"
  // is ignored. Both an empty text and "abc" give 0, but only "abc" warns.
  for (const Case& c : {Case{L"2,5", 2.5, false}, Case{L"", 0.0, false}, Case{L"abc", 0.0, true},
                        Case{L" 7.25mm", 7.25, false}}) {
    host().ClearMessages();
    EXPECT_DOUBLE_EQ(stodSL(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    // This has to be an ASSERT: the next check reads the first message, which must exist.
    ASSERT_EQ(Shown(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_EQ(host().Messages()[0].text, L"Error!\nstd::stod");
    }
  }
  host().ClearMessages();
  EXPECT_EQ(stoiSL(std::wstring(L"12abc")), 12);
  EXPECT_EQ(Shown(), 0u);
  // 99999999999 is above the int maximum of 2147483647, so the result is 0 with a warning instead
  // of a wrapped number.
  EXPECT_EQ(stoiSL(std::string("99999999999")), 0);
  ASSERT_EQ(Shown(), 1u);
  EXPECT_EQ(host().Messages()[0].text, L"Error!\nstd::stoi");
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
}

// Under a locale that writes decimals with a comma, both decimal marks still read, and
// failures are still the standard conversions' failures.
TEST_F(HelpersTest, NumberConversionsIgnoreTheLocale) {
  const ScopedLocale comma(kCommaLocale);
  ASSERT_TRUE(comma.ok()) << kCommaLocale << " is not generated (scripts/install-deps.sh makes it)";
  struct Case {
    std::string text;
    double value;
    bool warns;
  };
  // "0x1p3" is hexadecimal, 1 * 2^3 = 8, and " -1,25e2" is -1.25 * 100 = -125. "1 000" stops at
  // the blank and gives 1 without a warning, while "1e400" does not fit a double and fails.
  const Case reals[] = {
      {"2,5", 2.5, false},     {"2.5", 2.5, false},      {" -1,25e2", -125.0, false}, {"+3,75 мм", 3.75, false},
      {"7850", 7850.0, false}, {"0,000001", 1e-6, false}, {"0x1p3", 8.0, false},      {"1e400", 0.0, true},
      {"--1", 0.0, true},      {",5", 0.5, false},        {"1 000", 1.0, false},      {"", 0.0, false},
  };
  for (const Case& c : reals) {
    host().ClearMessages();
    EXPECT_DOUBLE_EQ(stodSL(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(stodSL(FromUtf8(c.text)), c.value) << c.text;
    // Each text went through the narrow and the wide overload, so a bad one leaves two messages.
    EXPECT_EQ(Shown(), c.warns ? 2u : 0u) << c.text;
  }
  const std::pair<std::string, int> integers[] = {
      {"  -42x", -42}, {"+7", 7}, {"2147483647", 2147483647}, {"2147483648", 0}, {"1 000", 1}, {"12,5", 12}};
  for (const auto& [text, value] : integers) EXPECT_EQ(stoiSL(text), value) << text;
  EXPECT_EQ(SetStrDoubleRange(0.5, 100, 2), QString("0.5;100;2"));
}

TEST(Helpers, TextsPathsAndRanges) {
  // The comparison with the tolerance is strict: a difference of 0 is not below 0, so even
  // identical values are unequal here.
  EXPECT_FALSE(IsEqualDouble(1.0, 1.0, 0.0));
  EXPECT_TRUE(IsEqualDouble(1.0, 1.00001, 0.001));

  std::wstring zeros = L"000";
  TrimRight(zeros, L'0');
  EXPECT_EQ(zeros, L"");
  std::wstring padded = L"  a ";
  TrimLeft(padded, L' ');
  EXPECT_EQ(padded, L"a ");

  // Zeros are dropped only behind a comma: "3,000" loses them and then the bare comma, while "100"
  // stays whole.
  for (const auto& [text, expected] : std::vector<std::pair<std::wstring, std::wstring>>{
           {L"2,500", L"2,5"}, {L"3,000", L"3"}, {L"100", L"100"}, {L"5,", L"5"}}) {
    std::wstring value = text;
    TrimParamNull(value);
    EXPECT_EQ(value, expected);
    QString qValue = QString::fromStdWString(text);
    TrimParamNull(qValue);
    EXPECT_EQ(qValue.toStdWString(), expected);
  }

  EXPECT_EQ(GetIndexEndSlashOrBackSlash(L"a\\b/c"), 3u);
  EXPECT_EQ(GetIndexEndSlashOrBackSlash(L"a/b\\c"), 3u);
  EXPECT_EQ(GetIndexEndSlashOrBackSlash(L"abc"), std::wstring::npos);
  EXPECT_EQ(GetIndexEndSlashOrBackSlash(L""), std::wstring::npos);
  std::wstring path = L"C:\\data\\x";
  FixPathSeparatorSL(path);
  EXPECT_EQ(path, L"C:/data/x");

  EXPECT_TRUE(IsLibSeamline(L"libSeamline.vlb"));
  EXPECT_TRUE(IsLibSeamline(L"Seamline.vlb"));
  EXPECT_FALSE(IsLibSeamline(L"LIBSEAMLINE.VLB"));
  EXPECT_FALSE(IsLibSeamline(L"/opt/libSeamline.vlb"));

  EXPECT_EQ(SetStrIntRange(0, 255), QString("0;255"));
  EXPECT_EQ(SetStrDoubleRange(0.5, 100, 2), QString("0.5;100;2"));
  // Numbers take the short general form, so 1000000 turns into 1e+06.
  EXPECT_EQ(SetStrDoubleRange(0.0001, 1000000.0, 3), QString("0.0001;1e+06;3"));

  std::wstring same = L"a/a", value;
  EXPECT_TRUE(GetStrImeOrValueParam(same, value));
  EXPECT_EQ(same, L"a");
  std::wstring pair = L"10/12";
  EXPECT_FALSE(GetStrImeOrValueParam(pair, value));
  EXPECT_EQ(pair, L"10");
  EXPECT_EQ(value, L"12");
  // The value still holds "12" from the call before, so finding it empty shows that a text without
  // a slash clears it.
  std::wstring single = L"x";
  EXPECT_FALSE(GetStrImeOrValueParam(single, value));
  EXPECT_TRUE(value.empty());
}

TEST_F(HelpersTest, MessagesNeedAHostAndAText) {
  EXPECT_EQ(LibMessage(std::wstring(), vtapi::vtMessageError, false), 0);
  EXPECT_EQ(Shown(), 0u);
  host().QueueMessageAnswer(vtapi::vtButtonNo);
  EXPECT_EQ(LibMessage(L"Текст", vtapi::vtMessageQuestion, true), vtapi::vtButtonNo);
  ASSERT_EQ(Shown(), 1u);
  EXPECT_EQ(host().Messages()[0].caption, L"Сварника");
  // Without a host a message returns 0 and a string loads empty; the count stays at the one
  // message shown earlier.
  g_VeltraApp = nullptr;
  EXPECT_EQ(LibMessage(L"Текст", vtapi::vtMessageError, false), 0);
  EXPECT_EQ(LoadStr(30000), L"");
  EXPECT_EQ(Shown(), 1u);
}

}  // namespace
}  // namespace seamline::test
