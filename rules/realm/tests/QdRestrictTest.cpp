/*
 * Checks the entry restrictions of a channel: how one option judges a user, how the limit and the
 * option list work together, and how that list is set and read from bytes. QdRestrict::CheckOption
 * is tried alone first; the later tests go through QdChannel, which picks its options by id from a
 * table. Age options depend on the shared game clock, so the date is set before the check.
 */
#include "rules/realm/QdRestrict.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/realm/QdChannel.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Sets the game clock's date.
class RestrictClockDate {
 public:
  // The day and hour stay fixed, so a case varies only the year and month. The clock has to be set
  // before the game clock reads it.
  RestrictClockDate(uint16_t year, uint16_t month) {
    clock_.SetLocalTime(year, month, 15, 12);
    Kt::TSingleton<QdGameClock>::Instance().ReadTestTime(nullptr);
  }

 private:
  Kt::ManualClock clock_;
};

// The age types take v1 and v2 as the lowest and highest age, both included; types that use one
// value leave v2 at 0.
SRestrictOption RestrictOptionOf(int16_t type, int32_t error, int32_t v1, int32_t v2 = 0) {
  SRestrictOption option;
  option.nType = type;
  option.iErrorMsg = error;
  option.iValue1 = v1;
  option.iValue2 = v2;
  return option;
}

SRestrictUser RestrictUserBorn(int16_t year, int16_t month) {
  SRestrictUser user;
  user.nBirthYear = year;
  user.nBirthMonth = month;
  return user;
}

TEST(QdRestrictTest, OptionTestsByType) {
  struct Case {
    uint16_t clockMonth;
    SRestrictOption option;
    SRestrictUser user;
    bool passes;
  };
  SRestrictUser attribute7;
  attribute7.byAttribute = 7;
  SRestrictUser flags4;
  flags4.wFlags = 4;
  SRestrictUser flags2;
  flags2.wFlags = 2;
  // Type 1 wants an equal attribute and type 4 a shared bit: 5 is binary 101, which meets flags 4
  // (100) but not flags 2 (010). Types 0 and 5 let the user pass.
  const Case cases[] = {
      {6, RestrictOptionOf(1, 9, 7), attribute7, true},
      {6, RestrictOptionOf(1, 9, 8), attribute7, false},
      // Age in full years: born July 2000 is 9 in June 2010 and 10 in July.
      {6, RestrictOptionOf(2, 9, 10, 99), RestrictUserBorn(2000, 7), false},
      {7, RestrictOptionOf(2, 9, 10, 99), RestrictUserBorn(2000, 7), true},
      {6, RestrictOptionOf(2, 9, 0, 9), RestrictUserBorn(2000, 7), true},
      // Counted age: 11 in any month of 2010.
      {1, RestrictOptionOf(3, 9, 11, 11), RestrictUserBorn(2000, 12), true},
      {12, RestrictOptionOf(3, 9, 12, 99), RestrictUserBorn(2000, 1), false},
      {6, RestrictOptionOf(4, 9, 5), flags4, true},
      {6, RestrictOptionOf(4, 9, 5), flags2, false},
      // Only the low 16 bits of the value count.
      {6, RestrictOptionOf(4, 9, 0x10004), flags4, true},
      {6, RestrictOptionOf(4, 9, 0x10000), flags4, false},
      {6, RestrictOptionOf(0, 9, 1, 0), flags2, true},
      {6, RestrictOptionOf(5, 9, 1, 0), flags2, true},
  };
  for (const Case& c : cases) {
    RestrictClockDate date(2010, c.clockMonth);
    EXPECT_EQ(QdRestrict::CheckOption(c.option, c.user), c.passes)
        << "type " << c.option.nType << " value " << c.option.iValue1 << " month " << c.clockMonth;
  }
}

TEST(QdRestrictTest, AccessByLimitThenFirstFailedOption) {
  RestrictClockDate date(2010, 6);
  QdChannel channel;
  // No row yet: limit 0 turns everyone away.
  EXPECT_EQ(channel.CheckAccess(SRestrictUser()), QdRestrict::kFull);

  CONT_DEF_RESTRICTION table{{1, RestrictOptionOf(1, 501, 3)}, {2, RestrictOptionOf(4, 502, 1)}};
  SChannelRestriction row{1, 2, 10, {}};
  ASSERT_TRUE(channel.Set(table, row));
  EXPECT_EQ(channel.CheckAccess(SRestrictUser()), 0);

  // Option 2 now stands first, so its error 502 is returned although id 1 is lower: the order in
  // the row decides.
  row.kOptionIds = {2, 1};
  ASSERT_TRUE(channel.Set(table, row));
  EXPECT_EQ(channel.CheckAccess(SRestrictUser()), 502);
}

TEST(QdRestrictTest, SetWithAnUnknownIdChangesNothing) {
  RuleLogCapture log;
  QdChannel channel;
  CONT_DEF_RESTRICTION table{{1, RestrictOptionOf(1, 501, 3)}};
  // Id 1 listed twice gives two options; repeats are not merged.
  ASSERT_TRUE(channel.Set(table, SChannelRestriction{1, 2, 10, {1, 1}}));
  ASSERT_EQ(channel.GetOptions().size(), 2u);

  // Id 1 is known and 9 is not. One unknown id refuses the whole row, so the new limit 50 is not
  // taken over either.
  EXPECT_FALSE(channel.Set(table, SChannelRestriction{1, 2, 50, {1, 9}}));
  EXPECT_EQ(channel.GetEntryLimit(), 10);
  EXPECT_EQ(channel.GetOptions().size(), 2u);
  EXPECT_TRUE(log.Saw(L"[QdRestrict::Set]-[32] Not Found Option ID[9] Realm[1] Channel[2]"));
}

TEST(QdRestrictTest, OptionsFromTheirByteForm) {
  QdChannel channel;
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/realm/tests/data/restrict_options.hex"));
  ASSERT_TRUE(channel.QdRestrict::ReadFromPacket(stream));
  ASSERT_EQ(channel.GetOptions().size(), 1u);
  const SRestrictOption option = channel.GetOptions()[0];
  const int32_t read[] = {option.nType, option.iErrorMsg, option.iValue1, option.iValue2};
  EXPECT_EQ(read[0], 2);
  EXPECT_EQ(read[1], 5001);
  EXPECT_EQ(read[2], 15);
  EXPECT_EQ(read[3], 99);

  Kt::Stream written;
  // Writing must give back the exact bytes that were read, so reader, writer and fixture change
  // together.
  channel.QdRestrict::WriteToPacket(written);
  EXPECT_EQ(written.Data(), vtest::Fixture("rules/realm/tests/data/restrict_options.hex"));
}

TEST(QdRestrictTest, ShortOptionListIsRefusedAndEmpty) {
  QdChannel channel;
  CONT_DEF_RESTRICTION table{{1, RestrictOptionOf(1, 501, 3)}};
  // One option is loaded first, so the empty list at the end shows that a failed read also drops
  // what was there before.
  ASSERT_TRUE(channel.Set(table, SChannelRestriction{1, 2, 10, {1}}));
  vtest::Bytes bytes = vtest::Fixture("rules/realm/tests/data/restrict_options.hex");
  bytes.pop_back();
  Kt::Stream stream = StreamOf(bytes);
  EXPECT_FALSE(channel.QdRestrict::ReadFromPacket(stream));
  EXPECT_TRUE(channel.GetOptions().empty());
}

}  // namespace
