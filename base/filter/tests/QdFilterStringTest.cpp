#include "base/filter/QdFilterString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/text/TextConvert.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using Kt::QdFilterString;

constexpr uint32_t kBad = QdFilterString::kBadWords;
constexpr uint32_t kNick = QdFilterString::kBlockNickNames;

struct FilterCase {
  std::wstring text;
  uint32_t lists;
  bool found;
  std::wstring masked;
};

void ExpectFilters(QdFilterString& filter, const FilterCase& c) {
  SCOPED_TRACE(testing::Message() << "lists " << c.lists << ", text \"" << c.text << "\"");
  std::wstring text = c.text;
  EXPECT_EQ(filter.Filter(text, true, c.lists), c.found);
  EXPECT_EQ(text, c.masked);
}

std::wstring WideText(const std::string& path) { return UNI(path); }

// Writes a word list into the folder and loads it into the filter.
void LoadList(QdFilterString& filter, const vtest::TempDir& dir, const std::string& xml) {
  vtest::WriteFile(dir / "words.xml", xml);
  ASSERT_TRUE(filter.LoadFile(WideText(dir / "words.xml")));
}

TEST(QdFilterString, WordListFeedsEverySection) {
  QdFilterString filter;
  ASSERT_TRUE(filter.LoadFile(WideText(vtest::RepoPath("base/filter/tests/data/word_list.xml"))));

  const FilterCase cases[] = {
      // Bad words, spread over ignore characters, masked with the one
      // replacement character; the UTF-8 word matches whatever its case.
      {L"a b.a-d!", kBad, true, L"a *****!"},
      {L"BAD", kBad, true, L"***"},
      {L"bxad", kBad, false, L"bxad"},
      {L"say \u043f\u0420\u0438\u0412\u0435\u0422", kBad, true, L"say ******"},
      // Blocked nicknames are whole words, bounded by ignore characters
      // (the underscore came as the content of an entry).
      {L"GM_Bob", kNick, true, L"**_Bob"},
      {L"gm", kNick, true, L"**"},
      {L"Admiral", kNick, false, L"Admiral"},
      // Inside a longer word the word is found but not masked.
      {L"administrator", kNick, true, L"administrator"},
      // Each list is checked only when asked for.
      {L"GM_Bob", kBad, false, L"GM_Bob"},
      {L"bad gm", kNick, true, L"bad **"},
      {L"bad gm", kBad | kNick, true, L"*** **"},
      {L"", kBad | kNick, false, L""},
  };
  for (const FilterCase& c : cases) ExpectFilters(filter, c);
}

TEST(QdFilterString, UnloadableWordListChangesNothing) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "broken.xml", "<BAD_WORD><TEXT Text=\"bad\"/>");
  const std::string broken = dir / "broken.xml";
  for (const std::string& path : {broken, dir / "missing.xml"}) {
    QdFilterString filter;
    EXPECT_FALSE(filter.LoadFile(WideText(path)));
    std::wstring text = L"bad";
    EXPECT_FALSE(filter.Filter(text, true, kBad));
  }
}

// The match type comes from the section's first attribute only.
TEST(QdFilterString, SectionTypeAttribute) {
  struct Case {
    const char* attributes;
    bool wholeWord;
  };
  const Case cases[] = {
      {"TYPE=\"1\"", true},  {"type=\"1\"", true},          {"TYPE=\"2\"", false},
      {"TYPE=\"3\"", false}, {"TYPE=\"x\"", false},         {"", false},
      {"LV=\"0\" TYPE=\"1\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    vtest::TempDir dir;
    QdFilterString filter;
    LoadList(filter, dir,
             std::string("<BAD_WORD ") + c.attributes +
                 "><TEXT Text=\"ass\"/></BAD_WORD><IGNORE_WORD><TEXT Text=\" \"/></IGNORE_WORD>");
    // Only the spread match takes the letters apart.
    std::wstring spread = L"a s s";
    EXPECT_EQ(filter.Filter(spread, true, kBad), !c.wholeWord);
  }
}

TEST(QdFilterString, WordsWithoutUtf8DeclarationGoThroughTheCodePage) {
  vtest::TempDir dir;
  QdFilterString filter;
  // Latin-1 bytes are no text in the UTF-8 code page: that entry adds nothing.
  LoadList(filter, dir,
           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
           "<BAD_WORD><TEXT Text=\"caf\xE9\"/><TEXT Text=\"\xC3\xA9t\xC3\xA9\"/></BAD_WORD>");
  std::wstring text = L"\u00c9T\u00c9 caf\u00e9";
  EXPECT_TRUE(filter.Filter(text, true, kBad));
  EXPECT_EQ(text, L"    caf\u00e9");
}

class QdFilterStringRules : public testing::Test {
 protected:
  QdFilterStringRules() { filter.AddIgnoreChars(L" ."); }
  QdFilterString filter;
};

TEST_F(QdFilterStringRules, SpreadMatch) {
  filter.AddBadWord(L"BAD");
  filter.AddBadWord(L"x");
  const FilterCase cases[] = {
      {L"b.a d", kBad, true, L"     "},       // no replacement characters: spaces
      {L"bxad", kBad, true, L"b ad"},          // only the one-letter word
      {L"xyx", kBad, true, L" y "},            // a one-letter word masks every occurrence
      {L"bad bad", kBad, true, L"       "},    // every occurrence is masked
      {L"b..xa d", kBad, true, L"b.. a d"},
      {L"hello", kBad, false, L"hello"},       // none of the first letters occurs
  };
  for (const FilterCase& c : cases) ExpectFilters(filter, c);
}

TEST_F(QdFilterStringRules, RepeatedLettersAndOverlappingWords) {
  filter.AddBadWord(L"ass");
  filter.AddBadWord(L"abc");
  filter.AddBadWord(L"cde");
  const FilterCase cases[] = {
      {L"a s.s", kBad, true, L"     "},
      // The first word masks its letters in the matching copy too, so an
      // overlapping word finds no letters left there.
      {L"abcde", kBad, true, L"   de"},
  };
  for (const FilterCase& c : cases) ExpectFilters(filter, c);
}

TEST(QdFilterString, WholeWordMatch) {
  QdFilterString whole;
  vtest::TempDir dir;
  LoadList(whole, dir, "<BAD_WORD TYPE=\"1\"><TEXT Text=\"ass\"/></BAD_WORD><IGNORE_WORD><TEXT Text=\" \"/></IGNORE_WORD>");
  const FilterCase cases[] = {
      {L"ass hat", kBad, true, L"    hat"},
      {L"hat ASS", kBad, true, L"hat    "},
      {L"ass ass", kBad, true, L"       "},
      // Inside a longer word it is found, but nothing is masked.
      {L"class", kBad, true, L"class"},
      {L"classic ass", kBad, true, L"classic    "},
      {L"a s s", kBad, false, L"a s s"},
  };
  for (const FilterCase& c : cases) ExpectFilters(whole, c);
}

TEST_F(QdFilterStringRules, ReplaceFlagClearLeavesText) {
  filter.AddBadWord(L"bad");
  std::wstring text = L"so bad";
  EXPECT_TRUE(filter.Filter(text, false, kBad));
  EXPECT_EQ(text, L"so bad");
}

TEST_F(QdFilterStringRules, EmptyWordsAreRefused) {
  EXPECT_FALSE(filter.AddBadWord(L""));
  EXPECT_FALSE(filter.AddBlockNickName(L""));
  EXPECT_TRUE(filter.AddBlockNickName(L"gm"));
  EXPECT_TRUE(filter.AddBlockNickName(L"gm"));
}

TEST(QdFilterString, MaskDrawsFromReplacementCharacters) {
  QdFilterString filter;
  EXPECT_EQ(filter.MakeMask(3), L"   ");
  filter.AddReplaceChars(L"#@#");
  const std::wstring mask = filter.MakeMask(200);
  ASSERT_EQ(mask.size(), 200u);
  EXPECT_EQ(std::set<wchar_t>(mask.begin(), mask.end()), (std::set<wchar_t>{L'#', L'@'}));
  EXPECT_EQ(filter.MakeMask(0), L"");
}

}  // namespace
