/*
 * Feeds small XML documents to a chat word filter and checks which texts it reports and how it
 * masks them. The fixture swaps the message box hook for a recorder, so boxes raised while parsing
 * can be compared as strings. Documents read one after another go into the same filter object, and
 * several tests rest on what the earlier one left behind.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/features/chat/QdCilentFilterString.h"
#include "engine/system/NiMessageBox.h"

namespace {

// The hook is a plain function pointer and can carry no state, so the recorded boxes lie in a
// function static. It outlives a test, which is why SetUp clears it.
std::vector<std::string>& FilterBoxes() {
  static std::vector<std::string> kBoxes;
  return kBoxes;
}

int RecordFilterBox(const char* text, const char* caption, unsigned int) {
  FilterBoxes().push_back(std::string(caption) + ": " + text);
  return 0;
}

class FilterStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FilterBoxes().clear();
    // The hook is shared by the whole process, so the one found here is kept for TearDown to put
    // back.
    previous = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&RecordFilterBox);
  }
  void TearDown() override { NiSetMessageBoxHook(previous); }

  // The document dies on return while the filter is used afterwards, so nothing the filter keeps
  // may point into it.
  bool Read(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml, nullptr, TIXML_ENCODING_UTF8);
    return filter.ParseXml(document.RootElement(), nullptr, true);
  }

  QdCilentFilterString filter;
  NiMessageBoxFunction previous = nullptr;
};

// REGEX stands beside BAD_WORD, not inside it. Read passes just the first element, so ParseXml has
// to reach the expression as its sibling.
constexpr const char* kBadWordDocument = R"(<BAD_WORD TYPE="1"><TEXT LV="1" Text="zonk"/></BAD_WORD>
<REGEX><TEXT Text="ba+d"/></REGEX>)";

TEST_F(FilterStringTest, ExpressionMasksEachMatchByItsLength) {
  ASSERT_TRUE(Read(kBadWordDocument));
  struct Case {
    std::wstring text;
    bool found;
    std::wstring masked;
  };
  // Case is ignored and a match gives way to as many spaces as it has characters: "baad" becomes
  // four, which with the two around it makes six.
  const Case cases[] = {
      {L"a baad day", true, L"a      day"},
      {L"BAD and Bad", true, L"    and    "},
      {L"good", false, L"good"},
      {L"", false, L""},
  };
  for (const Case& c : cases) {
    // Filter masks in place, so it works on a copy of the case's text.
    std::wstring text = c.text;
    EXPECT_EQ(filter.Filter(text, true, Kt::QdFilterString::kBadWords), c.found);
    EXPECT_EQ(text, c.masked);
  }
  // With the second argument false the match is reported but the text stays as it was.
  std::wstring kept = L"so bad";
  EXPECT_TRUE(filter.Filter(kept, false, Kt::QdFilterString::kBadWords));
  EXPECT_EQ(kept, L"so bad");
  // The expression belongs to the bad words, so the same text passes as a nickname.
  std::wstring nick = L"bad";
  EXPECT_FALSE(filter.Filter(nick, true, Kt::QdFilterString::kBlockNickNames));
}

TEST_F(FilterStringTest, MaskTakesTheGoodWordCharactersAndCountsUtf16Units) {
  ASSERT_TRUE(Read(kBadWordDocument));
  // This second document changes the mask character and leaves the expression in force: "baad" now
  // turns into four asterisks.
  ASSERT_TRUE(Read(R"(<GOOD_WORD><TEXT Text="*"/></GOOD_WORD>)"));
  std::wstring text = L"x baad y";
  EXPECT_TRUE(filter.Filter(text, true, Kt::QdFilterString::kBadWords));
  EXPECT_EQ(text, L"x **** y");
  QdCilentFilterString astral;
  TiXmlDocument document;
  // The expression is one character beyond the 16-bit plane (U+1F600).
  document.Parse("<BAD_WORD/><REGEX><TEXT Text=\"\xF0\x9F\x98\x80\"/></REGEX>", nullptr, TIXML_ENCODING_UTF8);
  ASSERT_TRUE(astral.ParseXml(document.RootElement(), nullptr, true));
  // U+1F600 takes two UTF-16 units, so two spaces replace it even where wchar_t holds it as one
  // character.
  std::wstring smile = L"a\U0001F600b";
  EXPECT_TRUE(astral.Filter(smile, true, Kt::QdFilterString::kBadWords));
  EXPECT_EQ(smile, L"a  b");
}

TEST_F(FilterStringTest, SecondPatternIsRefusedAndTheFirstStays) {
  ASSERT_TRUE(Read(kBadWordDocument));
  ASSERT_TRUE(Read(R"(<BAD_WORD/><REGEX><TEXT Text="good"/></REGEX>)"));
  // The refusal shows up as a box, not in the result of ParseXml, which is still true.
  EXPECT_EQ(FilterBoxes(), std::vector<std::string>{"ERROR: BadWord Pattern already inputed\nCant use this pattern:good"});
  std::wstring text = L"good bad";
  EXPECT_TRUE(filter.Filter(text, true, Kt::QdFilterString::kBadWords));
  EXPECT_EQ(text, L"good    ");
}

TEST_F(FilterStringTest, InvalidPatternLeavesTheWordListsAndStillCountsAsSet) {
  // The group in "(ba" is never closed. The failed expression still takes the one place there is,
  // so the valid "ba+d" read next is refused and "bad" passes below, while "zonk" from the word
  // list is masked.
  ASSERT_TRUE(Read(R"(<BAD_WORD TYPE="1"><TEXT LV="1" Text="zonk"/></BAD_WORD><REGEX><TEXT Text="(ba"/></REGEX>)"));
  ASSERT_TRUE(Read(R"(<BAD_WORD/><REGEX><TEXT Text="ba+d"/></REGEX>)"));
  EXPECT_EQ(FilterBoxes(), (std::vector<std::string>{
                               "BadWord parsing error: BadWord pattern is invalid regex",
                               "ERROR: BadWord Pattern already inputed\nCant use this pattern:ba+d"}));
  std::wstring bad = L"bad";
  EXPECT_FALSE(filter.Filter(bad, true, Kt::QdFilterString::kBadWords));
  std::wstring zonk = L"a zonk";
  EXPECT_TRUE(filter.Filter(zonk, true, Kt::QdFilterString::kBadWords));
  EXPECT_EQ(zonk, L"a     ");
}

TEST_F(FilterStringTest, BlockedNickExpressionIsTheLastChildOfItsDocument) {
  // Here REGEX lies inside the list element, after the words. "^gm" ties the match to the start of
  // the name, so "GMfoo" is caught and "foogm" is not, and "admin" is caught by the word list.
  ASSERT_TRUE(Read(R"(<BLOCK_NICK_NAME TYPE="1"><TEXT Text="admin"/><REGEX><TEXT Text="^gm"/></REGEX></BLOCK_NICK_NAME>)"));
  const std::pair<std::wstring, bool> cases[] = {{L"GMfoo", true}, {L"foogm", false}, {L"admin", true}};
  for (const auto& c : cases) {
    std::wstring name = c.first;
    EXPECT_EQ(filter.Filter(name, false, 3), c.second) << std::string(c.first.begin(), c.first.end());
  }
  std::wstring chat = L"gm here";
  EXPECT_FALSE(filter.Filter(chat, false, Kt::QdFilterString::kBadWords));
}

TEST_F(FilterStringTest, EmptyMatchesMaskNothing) {
  // "x*" matches the empty string anywhere in "abc", and such a match counts as no hit. In "axxb"
  // the match of length two does count and becomes two spaces.
  ASSERT_TRUE(Read(R"(<BAD_WORD/><REGEX><TEXT Text="x*"/></REGEX>)"));
  std::wstring text = L"abc";
  EXPECT_FALSE(filter.Filter(text, true, Kt::QdFilterString::kBadWords));
  std::wstring hit = L"axxb";
  EXPECT_TRUE(filter.Filter(hit, true, Kt::QdFilterString::kBadWords));
  EXPECT_EQ(hit, L"a  b");
}

}  // namespace
