/*
 * Exercises a table of numbered texts: filling it from XML, expanding pieces, formatting with
 * arguments, showing numbers and merging. The fixture makes its own table the program's table,
 * g_pkTT, so that the static FormatText and the free function TTW work on the same texts that Read
 * and SetText put in. That pointer and the number display are shared by the whole program, which
 * is why TearDown resets both. Reports are read from an EngineLogCapture, which has to exist
 * before the call that reports.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <thread>

#include "client/ui/QdTextTable.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/tables/DecoratedTexts.h"

namespace {

class TextTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = g_pkTT;
    // FormatText is static and takes no table, so the fixture's table must be the global one while
    // a test runs. The earlier pointer is kept for TearDown, which also repairs a test that sets
    // g_pkTT to null.
    g_pkTT = &table_;
  }
  void TearDown() override {
    g_pkTT = previous_;
    DecoratedTexts& display = TextNumberDisplay();
    display.SetVisibleClassNo(false);
    display.SetTextDebug(false);
    display.Clear();
  }

  // A parse error is recorded as a test failure but does not stop here; the result is what the
  // table returns for the document's first node.
  bool Read(const char* xml, bool utf8 = true) {
    TiXmlDocument document;
    document.Parse(xml);
    EXPECT_FALSE(document.Error()) << document.ErrorDesc();
    return table_.ParseXml(document.FirstChild(), nullptr, utf8);
  }
  // Lookups of numbers the test expects present: absent ones would report.
  std::wstring Text(uint32_t number) const { return table_.GetTextW(static_cast<int32_t>(number)); }

  QdTextTable table_;
  QdTextLookup* previous_ = nullptr;
};

TEST_F(TextTableTest, IdsReadAsLeadingSignedIntegers) {
  // The leading integer counts and the rest is dropped: "12abc" is 12 and " +7" is 7. "-1" becomes
  // 4294967295 when seen as unsigned, and Text casts it back for the lookup. The last two entries
  // have no usable number, and looking up 0 gives an empty text.
  ASSERT_TRUE(Read(R"(<TEXT_TABLE>
      <TEXT ID="12abc" Text="twelve"/>
      <TEXT ID="-1" Text="all bits"/>
      <TEXT ID=" +7" Text="seven"/>
      <TEXT ID="abc" Text="no digits"/>
      <TEXT Text="no number"/>
    </TEXT_TABLE>)"));
  EXPECT_EQ(Text(12), L"twelve");
  EXPECT_EQ(Text(4294967295u), L"all bits");
  EXPECT_EQ(Text(7), L"seven");
  EXPECT_EQ(Text(0), L"");
}

TEST_F(TextTableTest, ZeroAndEmptyTextsAreNotStored) {
  EngineLogCapture errors(8);
  ASSERT_TRUE(Read(R"(<TEXT_TABLE><TEXT ID="0" Text="zero"/><TEXT ID="5" Text=""/><TEXT ID="6"/></TEXT_TABLE>)"));
  // Number 0 is looked up first, while the log must still be empty: it gives an empty text without
  // a report, whereas 5 and 6 are reported as absent.
  EXPECT_EQ(table_.GetTextW(0), L"");
  EXPECT_EQ(errors.Text(), "");
  EXPECT_EQ(table_.GetTextW(5), L"");
  EXPECT_EQ(table_.GetTextW(6), L"");
  EXPECT_TRUE(errors.Saw("5 TextTable is not exist"));
  EXPECT_TRUE(errors.Saw("6 TextTable is not exist"));
}

TEST_F(TextTableTest, ADuplicateKeepsTheFirstAndIsReported) {
  EngineLogCapture errors(8);
  // Text 4 follows the duplicate to show that reading goes on after the report.
  ASSERT_TRUE(Read(R"(<TEXT_TABLE><TEXT ID="3" Text="first"/><TEXT ID="3" Text="second"/>
                      <TEXT ID="4" Text="after"/></TEXT_TABLE>)"));
  EXPECT_EQ(Text(3), L"first");
  EXPECT_EQ(Text(4), L"after");
  EXPECT_TRUE(errors.Saw("Same Text Table ID [3] Exist"));
}

TEST_F(TextTableTest, OnlyTextsInTheThreeTableElementsAreRead) {
  EngineLogCapture errors(8);
  // Table elements may nest and are read at any depth shown here. GROUP is not entered, the child
  // of a TEXT is not read, and element names are case-sensitive, so 2, 4 and 5 stay absent.
  ASSERT_TRUE(Read(R"(<TEXT_TABLE>
      <!-- a comment -->
      <QUEST_TEXT_TABLE><MAP_TEXT_TABLE><TEXT ID="1" Text="deep"/></MAP_TEXT_TABLE></QUEST_TEXT_TABLE>
      <GROUP><TEXT ID="2" Text="elsewhere"/></GROUP>
      <TEXT ID="3" Text="top"><TEXT ID="4" Text="child"/></TEXT>
      <text ID="5" Text="lower case"/>
    </TEXT_TABLE>)"));
  EXPECT_EQ(Text(1), L"deep");
  EXPECT_EQ(Text(3), L"top");
  for (int32_t absent : {2, 4, 5}) EXPECT_EQ(table_.GetTextW(absent), L"") << absent;
}

TEST_F(TextTableTest, EscapedLineFeedsUpToTheFirstOtherBackslash) {
  // Replacement ends at the first backslash that is not followed by n. In the fourth case the
  // first pair becomes a line feed, then the \t stops the work and the later \n stays as two
  // characters. A lone backslash at the end is kept.
  const struct {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"a\\nb", L"a\nb"},
      {L"a\\nb\\nc", L"a\nb\nc"},
      {L"a\\tb\\nc", L"a\\tb\\nc"},
      {L"a\\nb\\tc\\nd", L"a\nb\\tc\\nd"},
      {L"ends\\", L"ends\\"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertEscapedLineFeeds(c.in), c.out) << c.in;
}

TEST_F(TextTableTest, TheFlagChoosesUtf8) {
  // "é" in UTF-8.
  ASSERT_TRUE(Read("<TEXT_TABLE><TEXT ID=\"1\" Text=\"caf\xC3\xA9\\nx\"/></TEXT_TABLE>", true));
  // The two bytes C3 A9 arrive as one character, U+00E9, and the escaped line feed is converted
  // during the same read.
  EXPECT_EQ(Text(1), L"caf\u00E9\nx");
}

TEST_F(TextTableTest, TextPiecesSeeOnlyEarlierTexts) {
  EngineLogCapture errors(8);
  // Pieces are filled in while an entry is read. For text 2, number 1 is already stored but 3 is
  // not, so the second piece becomes empty and 3 is reported, although it exists once reading
  // ends.
  ASSERT_TRUE(Read(R"(<TEXT_TABLE>
      <TEXT ID="1" Text="Sword"/>
      <TEXT ID="2" Text="A {TEXT=1} and a {TEXT=3}."/>
      <TEXT ID="3" Text="Shield"/>
      <TEXT ID="4" Text="open {TEXT=1"/>
    </TEXT_TABLE>)"));
  EXPECT_EQ(Text(2), L"A Sword and a .");
  EXPECT_TRUE(errors.Saw("3 TextTable is not exist"));
  EXPECT_TRUE(errors.Saw("TextID 4, Replace Error: open {TEXT=1\nis not terminated '}'"));
}

TEST_F(TextTableTest, FormatText) {
  table_.SetText(1, L"%d of %s");
  table_.SetText(2, L"100%% sure");
  table_.SetText(3, L"%s and %d");
  table_.SetText(4, std::wstring(300, L'x') + L"%d");
  std::wstring out = L"untouched";
  EngineLogCapture errors(8);
  // An absent number gives false and must leave the output string as it was.
  EXPECT_FALSE(QdTextTable::FormatText(out, 9, 5));
  EXPECT_EQ(out, L"untouched");
  ASSERT_TRUE(QdTextTable::FormatText(out, 1, 3, L"ten"));
  EXPECT_EQ(out, L"3 of ten");
  ASSERT_TRUE(QdTextTable::FormatText(out, 2));
  EXPECT_EQ(out, L"100% sure");
  EXPECT_FALSE(errors.Saw("FormatText"));
  // An integer where a text is expected stays literal and is reported.
  ASSERT_TRUE(QdTextTable::FormatText(out, 3, 7, 8));
  // The misfit still uses up its argument: 7 belongs to %s, so %d shows 8. The call succeeds all
  // the same.
  EXPECT_EQ(out, L"%s and 8");
  EXPECT_TRUE(errors.Saw("TextID 3 does not fit its arguments"));
  ASSERT_TRUE(QdTextTable::FormatText(out, 4, 1));
  // The full result would be 300 letters and a digit, 301 characters; it is cut to 259, so the
  // number is never seen.
  EXPECT_EQ(out, std::wstring(259, L'x'));
}

TEST_F(TextTableTest, NumbersShowOnlyWhileVisibleAndSwitchedForTheirRange) {
  ASSERT_TRUE(Read(R"(<TEXT_TABLE><TEXT ID="12" Text="Hi %d"/><TEXT ID="500001" Text="Quest"/></TEXT_TABLE>)"));
  DecoratedTexts& display = TextNumberDisplay();
  // Two switches are needed. The debug switch alone changes nothing; once numbers are visible too,
  // text 12 gets the prefix "T12.", while 500001 stays plain because its range is not the one
  // switched on here.
  display.SetTextDebug(true);
  EXPECT_EQ(Text(12), L"Hi %d") << "switched, but numbers are not visible";
  display.SetVisibleClassNo(true);
  EXPECT_EQ(Text(12), L"T12.Hi %d");
  EXPECT_EQ(Text(500001), L"Quest");
  std::wstring out;
  EXPECT_TRUE(QdTextTable::FormatText(out, 12, 5));
  EXPECT_EQ(out, L"T12.Hi 5");
  display.SetVisibleClassNo(false);
  EXPECT_EQ(Text(12), L"Hi %d");
}

TEST_F(TextTableTest, FormatTextWithoutATableIsFalse) {
  g_pkTT = nullptr;
  std::wstring out = L"kept";
  EXPECT_FALSE(QdTextTable::FormatText(out, 1));
  EXPECT_EQ(out, L"kept");
}

TEST_F(TextTableTest, MergeKeepsTheTextsAlreadyThere) {
  table_.SetText(1, L"main");
  QdTextTable loaded;
  loaded.SetText(1, L"loaded");
  loaded.SetText(2, L"map");
  EngineLogCapture errors(8);
  // The table merged into wins: number 1 keeps "main" and the clash is reported, while number 2 is
  // new and gets added.
  table_.Merge(loaded);
  EXPECT_EQ(Text(1), L"main");
  EXPECT_EQ(Text(2), L"map");
  EXPECT_TRUE(errors.Saw("Same Text Table ID [1] Exist"));
  table_.Clear();
  EXPECT_EQ(table_.GetTextW(2), L"");
}

}  // namespace

namespace {

// Map and quest texts read on the loader thread go to that thread's own
// table; the program's table is left for the main thread to merge into.
TEST_F(TextTableTest, AThreadFillsItsOwnTableWhileTheMainThreadReads) {
  table_.SetText(1, L"main");
  QdTextTable loaded;
  std::thread loader([&loaded] {
    // Redirects TextTableToFill for this thread until the lambda ends. The main thread's answer
    // stays the program's table, as the check after the join confirms.
    ScopedTextTableToFill scope(loaded);
    TiXmlDocument document;
    // The loader's table never gets a text 1, yet the result is "map main": the piece is filled
    // from the program's table.
    document.Parse(R"(<MAP_TEXT_TABLE><TEXT ID="2" Text="map {TEXT=1}"/></MAP_TEXT_TABLE>)");
    // Repeated so that reading overlaps with the main thread's lookups; from the second round on
    // text 2 is a duplicate, and the first one stays.
    for (int i = 0; i < 50; ++i) TextTableToFill()->ParseXml(document.FirstChild(), nullptr, true);
  });
  for (int i = 0; i < 200; ++i) EXPECT_EQ(TTW(1), L"main");
  // The join has to come before Merge, because the loader writes to its table until then.
  loader.join();
  EXPECT_EQ(TextTableToFill(), &table_);
  EngineLogCapture errors(8);
  table_.Merge(loaded);
  EXPECT_EQ(Text(2), L"map main");
}

}  // namespace
