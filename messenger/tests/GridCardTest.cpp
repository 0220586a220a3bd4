#include <gtest/gtest.h>

#include <string>

#include "messenger/stream/ZRCodePage.h"
#include "messenger/tools/CZRGridCard.h"
#include "testing/TempDir.h"

namespace {

// Codes c1 .. cN, nine to a line.
std::string CardText(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "c" + std::to_string(i) + (i % 9 == 0 ? "\r\n" : ", ");
  return text;
}

class GridCardTest : public ::testing::Test {
 protected:
  std::wstring Write(const std::string& bytes) {
    vtest::WriteFile(dir / "card.txt", bytes);
    const std::string path = dir / "card.txt";
    return std::wstring(path.begin(), path.end());
  }

  vtest::TempDir dir;
};

TEST_F(GridCardTest, CellsInRowOrder) {
  const CZRGridCard card(Write(CardText(81)));
  EXPECT_EQ(card.GetCodes(u"A1"), u"c1");
  EXPECT_EQ(card.GetCodes(u"A2"), u"c10");
  EXPECT_EQ(card.GetCodes(u"I9"), u"c81");
}

TEST_F(GridCardTest, OnlyExactly81CodesMakeACard) {
  for (int count : {80, 82}) EXPECT_EQ(CZRGridCard(Write(CardText(count))).GetCodes(u"A1"), u"") << count;
  EXPECT_EQ(CZRGridCard(L"/no/such/card.txt").GetCodes(u"A1"), u"");
}

TEST_F(GridCardTest, NameLists) {
  const CZRGridCard card(Write(CardText(81)));
  for (const char16_t* names : {u"A1,C3", u"A1,Z9,C3", u"A1,,C3"}) EXPECT_EQ(card.GetCodes(names), u"c1,c21");
  EXPECT_EQ(card.GetCodes(u" A1"), u"");
  EXPECT_EQ(card.GetCodes(u"a1"), u"");
}

TEST_F(GridCardTest, OnlyTheFirst4096BytesCount) {
  std::string text(4096, ' ');
  text += CardText(81);
  EXPECT_EQ(CZRGridCard(Write(text)).GetCodes(u"A1"), u"");
}

TEST_F(GridCardTest, TheCutAt4096BytesKeepsWholeCharacters) {
  const std::string previous = ZRCodePage();
  SetZRCodePage("CP932");
  // The 4,096th byte is the first of a double-byte character (HIRAGANA
  // LETTER A): the cut drops it, and the card before it stays.
  std::string text = CardText(81);
  text.resize(4095, ' ');
  text += "\x82\xa0 more";
  EXPECT_EQ(CZRGridCard(Write(text)).GetCodes(u"A1,I9"), u"c1,c81");
  SetZRCodePage(previous);
}

TEST_F(GridCardTest, CodesAreReadInTheLibrarysCodePage) {
  const std::string previous = ZRCodePage();
  SetZRCodePage("CP932");
  // "\x82\xa0" is HIRAGANA LETTER A in CP932.
  const CZRGridCard card(Write("\x82\xa0" + CardText(81).substr(2)));
  EXPECT_EQ(card.GetCodes(u"A1"), u"\u3042");
  SetZRCodePage(previous);
}

}  // namespace
