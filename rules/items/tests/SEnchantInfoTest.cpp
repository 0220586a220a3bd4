#include "rules/items/SEnchantInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/Fixture.h"

namespace {

vtest::Bytes BytesOf(const SEnchantInfo& info) {
  vtest::Bytes bytes(sizeof(info));
  std::memcpy(bytes.data(), &info, sizeof(info));
  return bytes;
}

uint64_t Word(const SEnchantInfo& info, int word) {
  const uint64_t words[] = {info.Word1(), info.Word2(), info.Word3(), info.Word4()};
  return words[word];
}

TEST(SEnchantInfo, EachFieldOwnsOnlyItsBits) {
  struct Case {
    SEnchantInfo::Field field;
    int word;
    uint64_t mask;
  };
  const Case cases[] = {
      {SEnchantInfo::kRarity, 0, 0x3FFull},
      {SEnchantInfo::kEnchantType, 0, 0x7Full << 10},
      {SEnchantInfo::kPlusLevelLow, 0, 0xFull << 17},
      {SEnchantInfo::kOptionType[0], 0, 0xFFull << 21},
      {SEnchantInfo::kOptionLevel[0], 0, 0xFull << 29},
      {SEnchantInfo::kOptionType[1], 0, 0xFFull << 33},
      {SEnchantInfo::kOptionLevel[1], 0, 0xFull << 41},
      {SEnchantInfo::kOptionType[2], 0, 0xFFull << 45},
      {SEnchantInfo::kOptionLevel[2], 0, 0xFull << 53},
      {SEnchantInfo::kSealMarkA, 0, 1ull << 57},
      {SEnchantInfo::kSealMarkB, 0, 1ull << 58},
      {SEnchantInfo::kBroken, 0, 1ull << 59},
      {SEnchantInfo::kBound, 0, 1ull << 60},
      {SEnchantInfo::kUnbinding, 0, 1ull << 61},
      {SEnchantInfo::kSocket1State, 0, 3ull << 62},
      {SEnchantInfo::kOptionType[3], 1, 0xFFull},
      {SEnchantInfo::kOptionLevel[3], 1, 0xFull << 8},
      {SEnchantInfo::kGradeKind, 1, 0xFull << 12},
      {SEnchantInfo::kGradeLevel, 1, 0xFull << 16},
      {SEnchantInfo::kUseTimeUnit, 1, 0x7ull << 20},
      {SEnchantInfo::kUseTimePeriod, 1, 0x1FFull << 23},
      {SEnchantInfo::kTimeLimit, 1, 1ull << 32},
      {SEnchantInfo::kSealState, 1, 1ull << 33},
      {SEnchantInfo::kSocket1Card, 1, 0xFFFull << 34},
      {SEnchantInfo::kSoulType, 1, 0x1FFull << 46},
      {SEnchantInfo::kExtraOptionType[0], 1, 0xFFull << 55},
      {SEnchantInfo::kPlusLevelHigh, 1, 1ull << 63},
      {SEnchantInfo::kExtraCard, 2, 0xFFFull},
      {SEnchantInfo::kExtraOptionLevel[0], 2, 0xFull << 12},
      {SEnchantInfo::kExtraOptionType[1], 2, 0xFFull << 16},
      {SEnchantInfo::kExtraOptionLevel[1], 2, 0xFull << 24},
      {SEnchantInfo::kExtraOptionType[2], 2, 0xFFull << 28},
      {SEnchantInfo::kExtraOptionLevel[2], 2, 0xFull << 36},
      {SEnchantInfo::kExtraOptionType[3], 2, 0xFFull << 40},
      {SEnchantInfo::kExtraOptionLevel[3], 2, 0xFull << 48},
      {SEnchantInfo::kSoulLevel, 2, 0x7ull << 52},
      {SEnchantInfo::kExpired, 2, 1ull << 57},
      {SEnchantInfo::kCardExpired, 2, 1ull << 58},
      {SEnchantInfo::kAmplifyLevel, 2, 0xFull << 59},
      {SEnchantInfo::kDurabilityLoss, 3, 0x1FFFull},
      {SEnchantInfo::kSocket2State, 3, 3ull << 13},
      {SEnchantInfo::kSocket3State, 3, 3ull << 15},
      {SEnchantInfo::kSocket2Card, 3, 0xFFFull << 17},
      {SEnchantInfo::kSocket3Card, 3, 0xFFFull << 29},
  };
  for (const Case& c : cases) {
    SEnchantInfo info;
    info.Set(c.field, ~0ull);
    for (int w = 0; w < 4; ++w) EXPECT_EQ(Word(info, w), w == c.word ? c.mask : 0) << c.word << " " << w;
    // Clearing the field inside a full block leaves every other bit.
    SEnchantInfo full;
    for (const Case& other : cases) full.Set(other.field, ~0ull);
    full.Set(c.field, 0);
    EXPECT_EQ(Word(full, c.word) & c.mask, 0u);
    EXPECT_NE(Word(full, c.word), 0u);
  }
}

TEST(SEnchantInfo, PlusLevelSpansTwoWords) {
  SEnchantInfo info;
  info.SetPlusLevel(17);
  EXPECT_EQ(BytesOf(info), vtest::HexBytes("00 00 02 00 00 00 00 00  00 00 00 00 00 00 00 80"
                                           "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"));
  EXPECT_EQ(info.GetPlusLevel(), 17u);
  EXPECT_FALSE(info.HasPlusEnchant());
  info.SetEnchantType(3);
  EXPECT_TRUE(info.HasPlusEnchant());
  info.SetPlusLevel(32);
  EXPECT_EQ(info.GetPlusLevel(), 0u);
  EXPECT_FALSE(info.HasPlusEnchant());
}

TEST(SEnchantInfo, OptionsArePresentOnlyWithTypeAndLevel) {
  SEnchantInfo info;
  info.SetOption(1, 7, 20);
  EXPECT_EQ(info.GetOptionLevel(1), 4u);
  info.SetOption(2, 5, 0);
  info.SetOption(4, 9, 1);
  info.SetOption(5, 9, 1);
  EXPECT_EQ(info.GetOptionType(5), 0u);
  EXPECT_EQ(info.GetOptionCount(), 2);
  std::vector<int32_t> types;
  info.GetOptionTypes(types);
  EXPECT_EQ(types, (std::vector<int32_t>{7, 9}));
  EXPECT_TRUE(info.NormalizeOptions());
  EXPECT_EQ(info.GetOptionType(2), 0u);
  info.SetExtraOption(3, 11, 2);
  info.SetExtraOption(1, 12, 0);
  types.clear();
  info.GetExtraOptionTypes(types);
  EXPECT_EQ(types, (std::vector<int32_t>{11}));
}

TEST(SEnchantInfo, EmptinessAndSockets) {
  SEnchantInfo info;
  EXPECT_TRUE(info.IsEmpty());
  info.Set(SEnchantInfo::kDurabilityLoss, 1);
  EXPECT_FALSE(info.IsEmpty());
  EXPECT_FALSE(info.ClearSocket1());
  info.SetSocketState(1, 1);
  info.SetSocketCard(1, 300);
  info.SetSocketCard(3, 301);
  EXPECT_TRUE(info.ClearSocket1());
  EXPECT_EQ(info.GetSocketState(1), 0u);
  EXPECT_EQ(info.GetSocketCard(1), 0u);
  EXPECT_EQ(info.GetSocketCard(3), 301u);
  EXPECT_EQ(info.GetSocketCard(4), 0u);
  info.Clear();
  EXPECT_TRUE(info.IsEmpty());
}

}  // namespace
