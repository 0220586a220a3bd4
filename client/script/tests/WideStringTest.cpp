/*
 * Checks lwWString from scripts and from C++: making, comparing, replacing, filtering and wiping
 * texts. Script tests mostly keep their text in the global w, change it in Run and read it back
 * through Is. The word filter is set for the class and not for one text, so TearDown clears it;
 * the filter a test installs is a local object that is gone by then.
 */
#include <set>
#include <string>

#include "base/filter/QdFilterString.h"
#include "client/script/lwWString.h"
#include "client/script/tests/ScriptFixture.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

class WideStringTest : public ScriptFixture {
 protected:
  void TearDown() override {
    lwWString::SetFilter(nullptr);
    ScriptFixture::TearDown();
  }
};

TEST_F(WideStringTest, MadeSetAndAddedFromNarrowTexts) {
  EXPECT_TRUE(Is("WideString('abc'):GetStr() == 'abc' and WideString('abc'):Length() == 3"));
  EXPECT_TRUE(Is("WideString(nil):IsNil() and not WideString('x'):IsNil()"));
  Run("w = WideString('ab') setNil = w:Set(nil) w:Add(nil)");
  EXPECT_TRUE(Is("setNil == false and w:GetStr() == 'ab'"));
  EXPECT_TRUE(Is("w:Set('cd') and w:GetStr() == 'cd'"));
  Run("w:Add('ef') w:Generate()");
  EXPECT_TRUE(Is("w:GetStr() == 'cdef'"));
  EXPECT_TRUE(Is("GetAppendTextW(WideString('ab'), WideString('cd')):GetStr() == 'abcd'"));
  EXPECT_TRUE(Is("WideString('abc'):IsEqual(WideString('abc')) and not WideString('abc'):IsEqual(WideString('ABC'))"));
  EXPECT_TRUE(Is("not WideString('abc'):IsEqual(WideString('abcd'))"));
}

TEST_F(WideStringTest, EraseCRLFKeepsCarriageReturns) {
  // The two line feeds go and the carriage return between a and b stays.
  Run("w = WideString('a\\r\\nb\\n') w:EraseCRLF()");
  EXPECT_TRUE(Is("w:GetStr() == 'a\\rb'"));
}

// In 'abb' with 'ab' to 'xa', the first step gives 'xab'; searching again from the same place
// finds the new 'ab' and gives 'xxa'. When the value contains the key, as with 'a' to 'xa', the
// search goes on behind the inserted text, since restarting would not end.
TEST_F(WideStringTest, ReplacementsRestartWhereTheyBeganUnlessTheValueHoldsTheKey) {
  const struct {
    const char* text;
    const char* call;
    const char* result;
  } cases[] = {
      {"a", "ReplaceStr('a', 'xa')", "xa"},
      {"aa", "ReplaceStr('a', 'aa')", "aaaa"},
      {"aaaa", "ReplaceStr('aa', 'a')", "a"},
      {"#N#/#N#", "ReplaceInt('#N#', 7)", "7/7"},
      {"#N#", "ReplaceInt('#N#', -12)", "-12"},
      {"abb", "ReplaceStr('ab', 'xa')", "xxa"},
      {"<name>", "ReplaceStr('<name>', '<name><name>')", "<name><name>"},
      {"abc", "ReplaceStr('b', nil)", "ac"},
      {"abc", "ReplaceStr(nil, 'x')", "abc"},
      {"abc", "ReplaceStr('', 'x')", "abc"},
      {"abc", "ReplaceInt(nil, 1)", "abc"},
  };
  for (const auto& c : cases) {
    Run(std::string("w = WideString('") + c.text + "') w:" + c.call);
    EXPECT_TRUE(Is(std::string("w:GetStr() == '") + c.result + "'")) << c.text << " " << c.call;
  }
}

// Call 101 returns the first pointer again, so text from GetStr has to be copied before a hundred
// further calls.
TEST_F(WideStringTest, GetStrKeepsAHundredBuffers) {
  lwWString text(L"x");
  const char* first = text.GetStr();
  std::set<const char*> buffers{first};
  for (int i = 1; i < 100; ++i) buffers.insert(text.GetStr());
  EXPECT_EQ(buffers.size(), 100u);
  EXPECT_EQ(text.GetStr(), first);
}

TEST_F(WideStringTest, FilterAsksTheChosenListsAndMasksOnRequest) {
  vtest::TempDir dir;
  const std::string log = dir / "log.txt";
  ASSERT_TRUE(win32::DebugOutput::SendToFile(log));
  NiLogger::SetOutputToDebugger(16, true);
  EXPECT_TRUE(Is("not WideString('bad'):FilterString(4, true)"));
  NiLogger::SetOutputToDebugger(16, false);
  win32::DebugOutput::SendToStandardError();
  EXPECT_NE(vtest::ReadFile(log).find("[ASSERT](lwWString::FilterString-"), std::string::npos);
  EXPECT_NE(vtest::ReadFile(log).find(") 0 && \"Invalid iMode\"\n"), std::string::npos);

  Kt::QdFilterString filter;
  ASSERT_TRUE(filter.AddBadWord(L"bad"));
  ASSERT_TRUE(filter.AddBlockNickName(L"gm"));
  lwWString::SetFilter(&filter);
  Run("w = WideString('so bad') found = w:FilterString(1, false)");
  EXPECT_TRUE(Is("found and w:GetStr() == 'so bad'"));
  // Mode 2 does not find 'bad', which is on the bad word list, and mode 3 finds the blocked nick
  // name.
  EXPECT_TRUE(Is("not WideString('so bad'):FilterString(2, true) and WideString('a gm'):FilterString(3, false)"));
  Run("w:FilterString(1, true)");
  EXPECT_TRUE(Is("w:GetStr() ~= 'so bad' and w:GetStr():sub(1, 3) == 'so '"));
}

TEST(WideStringNativeTest, WipeEmptiesTheText) {
  lwWString password("secret");
  password.Wipe();
  EXPECT_TRUE(password.IsNil());
  // The casts choose the narrow and the wide constructor, as a bare nullptr would fit both.
  EXPECT_TRUE(lwWString(static_cast<const char*>(nullptr)).IsNil());
  EXPECT_TRUE(lwWString(static_cast<const wchar_t*>(nullptr)).IsNil());
}

}  // namespace
