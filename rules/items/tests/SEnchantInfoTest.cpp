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

// The accessors the enhancement windows move the option sets with, each on
// its own bits: the field set in full shows in its word and nowhere else.
TEST(SEnchantInfo, NamedAccessorsCoverTheirBits) {
  using Setter = void (SEnchantInfo::*)(const uint64_t&);
  using Getter = uint64_t (SEnchantInfo::*)() const;
  struct Case {
    Setter set;
    Getter get;
    int word;
    uint64_t mask;
  };
  const Case cases[] = {
      {&SEnchantInfo::SetPlusKind, &SEnchantInfo::GetPlusKind, 0, 0x7Full << 10},
      {&SEnchantInfo::SetSoulOptionKind1, &SEnchantInfo::GetSoulOptionKind1, 0, 0xFFull << 21},
      {&SEnchantInfo::SetSoulOptionGrade1, &SEnchantInfo::GetSoulOptionGrade1, 0, 0xFull << 29},
      {&SEnchantInfo::SetSoulOptionKind2, &SEnchantInfo::GetSoulOptionKind2, 0, 0xFFull << 33},
      {&SEnchantInfo::SetSoulOptionGrade2, &SEnchantInfo::GetSoulOptionGrade2, 0, 0xFull << 41},
      {&SEnchantInfo::SetSoulOptionKind3, &SEnchantInfo::GetSoulOptionKind3, 0, 0xFFull << 45},
      {&SEnchantInfo::SetSoulOptionGrade3, &SEnchantInfo::GetSoulOptionGrade3, 0, 0xFull << 53},
      {&SEnchantInfo::SetSocket1State, &SEnchantInfo::GetSocket1State, 0, 3ull << 62},
      {&SEnchantInfo::SetSoulOptionKind4, &SEnchantInfo::GetSoulOptionKind4, 1, 0xFFull},
      {&SEnchantInfo::SetSoulOptionGrade4, &SEnchantInfo::GetSoulOptionGrade4, 1, 0xFull << 8},
      {&SEnchantInfo::SetSocket1Value, &SEnchantInfo::GetSocket1Value, 1, 0xFFFull << 34},
      {&SEnchantInfo::SetBaseGroupNumber, &SEnchantInfo::GetBaseGroupNumber, 1, 0x1FFull << 46},
      {&SEnchantInfo::SetBaseOptionKind1, &SEnchantInfo::GetBaseOptionKind1, 1, 0xFFull << 55},
      {&SEnchantInfo::SetBaseGroupValue, &SEnchantInfo::GetBaseGroupValue, 2, 0xFFFull},
      {&SEnchantInfo::SetBaseOptionGrade1, &SEnchantInfo::GetBaseOptionGrade1, 2, 0xFull << 12},
      {&SEnchantInfo::SetBaseOptionKind2, &SEnchantInfo::GetBaseOptionKind2, 2, 0xFFull << 16},
      {&SEnchantInfo::SetBaseOptionGrade2, &SEnchantInfo::GetBaseOptionGrade2, 2, 0xFull << 24},
      {&SEnchantInfo::SetBaseOptionKind3, &SEnchantInfo::GetBaseOptionKind3, 2, 0xFFull << 28},
      {&SEnchantInfo::SetBaseOptionGrade3, &SEnchantInfo::GetBaseOptionGrade3, 2, 0xFull << 36},
      {&SEnchantInfo::SetBaseOptionKind4, &SEnchantInfo::GetBaseOptionKind4, 2, 0xFFull << 40},
      {&SEnchantInfo::SetBaseOptionGrade4, &SEnchantInfo::GetBaseOptionGrade4, 2, 0xFull << 48},
      {&SEnchantInfo::SetBaseGroupLevel, &SEnchantInfo::GetBaseGroupLevel, 2, 0x7ull << 52},
      {&SEnchantInfo::SetSoulBonusGrade, &SEnchantInfo::GetSoulBonusGrade, 2, 0xFull << 59},
      {&SEnchantInfo::SetSocket2State, &SEnchantInfo::GetSocket2State, 3, 3ull << 13},
      {&SEnchantInfo::SetSocket3State, &SEnchantInfo::GetSocket3State, 3, 3ull << 15},
      {&SEnchantInfo::SetSocket2Value, &SEnchantInfo::GetSocket2Value, 3, 0xFFFull << 17},
      {&SEnchantInfo::SetSocket3Value, &SEnchantInfo::GetSocket3Value, 3, 0xFFFull << 29},
  };
  for (const Case& c : cases) {
    SEnchantInfo info;
    (info.*c.set)(~0ull);
    for (int w = 0; w < 4; ++w) EXPECT_EQ(Word(info, w), w == c.word ? c.mask : 0) << c.word << " " << w;
    int shift = 0;
    while (((c.mask >> shift) & 1) == 0) ++shift;
    EXPECT_EQ((info.*c.get)(), c.mask >> shift);
  }
  // Kind 2 keeps eight of 0x1FF and leaves its grade.
  SEnchantInfo info;
  info.SetSoulOptionGrade2(9);
  info.SetSoulOptionKind2(0x1FF);
  EXPECT_EQ(info.GetSoulOptionKind2(), 0xFFu);
  EXPECT_EQ(info.GetSoulOptionGrade2(), 9u);
  EXPECT_EQ(info.Word1(), (0xFFull << 33) | (9ull << 41));
}

TEST(SEnchantInfo, MarksReadTheirBits) {
  SEnchantInfo info;
  info.SetSealMarkA(true);
  EXPECT_TRUE(info.IsSpecialState());
  EXPECT_FALSE(info.IsSealed());
  info.SetSealMarkB(true);
  EXPECT_TRUE(info.IsSealed());
  EXPECT_EQ(info.Word1(), 3ull << 57);
  EXPECT_FALSE(info.IsBinding());
  info.SetBound(true);
  EXPECT_TRUE(info.IsBinding());
  EXPECT_FALSE(info.IsSpecialLocked());
  info.SetSealState(true);
  EXPECT_TRUE(info.IsSpecialLocked());
  EXPECT_EQ(info.Word2(), 1ull << 33);
}

}  // namespace
