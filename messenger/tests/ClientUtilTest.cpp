#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/records/CZRCharacter.h"
#include "messenger/util/ZRClientUtil.h"

namespace {

TEST(ClientUtilTest, KeyHalves) {
  EXPECT_EQ(MakeKey64(1, 0x80000000u), 0x0000000180000000ull);
  EXPECT_EQ(GetKeyHigh(0x0000000180000000ull), 1u);
  EXPECT_EQ(GetKeyLow(0x0000000180000000ull), 0x80000000u);
}

TEST(ClientUtilTest, JoinStopsWhenANameDoesNotFit) {
  std::vector<CZRCharacter> characters(2);
  characters[0].m_name[0] = u'x';
  characters[1].m_name[0] = u'y';
  char16_t buffer[8] = {};
  EXPECT_EQ(JoinCharacterNames(characters, buffer, 4), 1u);
  EXPECT_EQ(std::u16string(buffer), u"x;y");
  EXPECT_EQ(JoinCharacterNames(characters, buffer, 3), 0u);
  EXPECT_EQ(JoinCharacterNames({}, buffer, 8), 0u);
}

TEST(ClientUtilTest, SplitDropsEmptyPiecesAndBlanks) {
  std::vector<CZRCharacter> characters(3);
  ASSERT_EQ(SplitCharacterNames(u"a;; b ", characters, 7), 1u);
  ASSERT_EQ(characters.size(), 2u);
  EXPECT_EQ(std::u16string(characters[0].m_name), u"a");
  EXPECT_EQ(std::u16string(characters[1].m_name), u"b");
  EXPECT_EQ(characters[1].m_firstKey, 7u);
  EXPECT_EQ(SplitCharacterNames(u" ; ", characters, 7), 0u);
  EXPECT_TRUE(characters.empty());
}

}  // namespace
