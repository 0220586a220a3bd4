// The small records the rules share with the packet handlers.
#include <gtest/gtest.h>

#include <cstring>

#include "rules/units/SAbilValue.h"
#include "rules/units/SAbilValue64.h"
#include "rules/units/SHomeAddr.h"
#include "rules/units/SJobSkillLevelInfo.h"
#include "rules/units/tagTypeValue.h"

namespace {

// The sum decides, not the two fields one by one, so 1 and -1 count as empty. The town is taken as
// signed 16 bits and the house as signed 32: 65536 would be 0 if cut to 16 bits, yet that address
// is not empty.
TEST(SharedRecords, HomeAddressIsEmptyWhenTownAndHouseSumToZero) {
  struct Case {
    int16_t town;
    int32_t house;
    bool empty;
  };
  const Case cases[] = {
      {0, 0, true},       {1, -1, true},      {-1, 1, true},        {0, 5, false},
      {5, 0, false},      {1, 1, false},      {-6, 6, true},        {0, 65536, false},
      {0, -65536, false}, {32767, -32767, true}, {-32768, 32768, true}, {32767, 2147483647, false},
  };
  for (const Case& c : cases) {
    SHomeAddr addr;
    // The fields are unsigned; the cast keeps the bits, so -1 is stored as 65535 and must be read
    // back as signed.
    addr.Town = static_cast<uint16_t>(c.town);
    addr.House = static_cast<uint32_t>(c.house);
    EXPECT_EQ(addr.IsEmpty(), c.empty) << "town " << c.town << ", house " << c.house;
  }
}

TEST(SharedRecords, ClassKeyKeepsTheLevelIn16Bits) {
  // 65537 is 0x10001, and the low 16 bits leave 1. Levels that far apart therefore make equal
  // keys.
  const tagTypeValue key(7, 65537);
  const int16_t level = key.sValue;  // packed: read through a copy
  EXPECT_EQ(level, 1);
  EXPECT_TRUE(key == (tagTypeValue{7, 1}));
  // The class decides first and the level only within one class, so level 2 of class 7 comes
  // before level 1 of class 8.
  EXPECT_TRUE(tagTypeValue(7, 2) < tagTypeValue(8, 1));
  EXPECT_TRUE(tagTypeValue(7, 1) < tagTypeValue(7, 2));
}

TEST(SharedRecords, AbilityChangesAreTheirPackedBytes) {
  const SAbilValue value(0x0102, -2);
  // Six bytes with no padding, low byte first: 0x0102 becomes 02 01 and -2 becomes FE FF FF FF.
  const uint8_t expected[] = {0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(&value, expected, sizeof(expected)), 0);
  // The low half comes before the high half: 1 * 2^32 + 5 = 0x100000005.
  const int64_t joined = SAbilValue64(512, 0x00000005u, 0x00000001u).i64Value;
  EXPECT_EQ(joined, 0x100000005LL);
  const int64_t whole = SAbilValue64(512, -1LL).i64Value;
  EXPECT_EQ(whole, -1LL);
}

TEST(SharedRecords, JobSkillLevelClearKeepsItsFirstField) {
  SJobSkillLevelInfo info;
  info.iJobSkillNo = 42;
  info.iLevel = 3;
  // The last index checked lies far into the array, so a Clear that stops early would be noticed.
  info.abyData[55] = 9;
  info.Clear();
  const int32_t jobSkill = info.iJobSkillNo;
  const int32_t level = info.iLevel;
  EXPECT_EQ(jobSkill, 42);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(info.abyData[55], 0);
}

}  // namespace
