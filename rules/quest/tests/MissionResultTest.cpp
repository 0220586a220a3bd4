/*
 * Builds mission result packets byte by byte and checks how the result object takes them in. The
 * first byte of a packet is its kind, which decides the layout of the rest and is also added as
 * bits to byReceived, so one object gathers several packets. The two builder functions supply a
 * member record and a stage packet around it, and the last test sends a member count that its
 * bytes cannot cover.
 */
#include "rules/quest/QdMission_ResultC.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// One member: GUID, number 5, byte, name "A", 64-bit value, rank 2, one item
// (item 777 x 3 in the fixed item record), two values.
vtest::Bytes MissionMemberBytes() {
  vtest::Bytes out(16, 0x11);
  vtest::PutU32(out, 5);
  out.push_back(1);
  // The length counts UTF-16 units, so it is 1 for "A" although the text takes two bytes.
  vtest::PutU32(out, 1);
  vtest::PutUtf16(out, u"A");
  vtest::PutU64(out, 9);
  out.push_back(2);
  vtest::PutU32(out, 1);
  out.insert(out.end(), 16, 0x22);  // item GUID
  vtest::PutU32(out, 777);
  vtest::PutU16(out, 3);
  out.push_back(0);                 // state
  vtest::PutU32(out, 0);            // created
  out.push_back(0);                 // no optional blocks
  vtest::PutU32(out, 40);
  vtest::PutU32(out, 41);
  return out;
}

vtest::Bytes MissionStageBytes(uint8_t kind, uint8_t extra, uint8_t memberFlag) {
  vtest::Bytes out{kind, 7, extra};
  vtest::PutU32(out, 12);  // stage
  vtest::PutU32(out, 13);  // second stage
  vtest::PutU32(out, 100);
  vtest::PutU32(out, 2);   // key pair
  out.push_back(memberFlag);
  // A flag of 0 leaves out the whole block, from the member count to the member tail. The two
  // closing values follow in either case, so the reader must check the flag to find them.
  if (memberFlag != 0) {
    vtest::PutU32(out, 1);
    const vtest::Bytes member = MissionMemberBytes();
    out.insert(out.end(), member.begin(), member.end());
    out.push_back(1);        // result byte
    vtest::PutU32(out, 30);  // coins held
    vtest::PutU32(out, 31);  // coins needed
    vtest::PutU32(out, 32);
    vtest::PutU32(out, 33);
    vtest::PutU32(out, 34);  // member tail
  }
  vtest::PutU32(out, 50);
  vtest::PutU32(out, 51);
  return out;
}

TEST(MissionResultTest, StageResultWithMembers) {
  QdMission_ResultC result;
  Kt::Stream stream = StreamOf(MissionStageBytes(16, 1, 1));
  result.ReadFromPacket(stream);
  EXPECT_EQ(result.iStage2, 13);
  EXPECT_EQ(result.aiKey[0], 100);
  ASSERT_EQ(result.kMembers.size(), 1u);
  tagMissionMemberResult member;
  ASSERT_TRUE(result.GetMember(0, member));
  EXPECT_EQ(member.kName, L"A");
  EXPECT_EQ(member.byRankGrade, 2);
  ASSERT_EQ(member.kItems.size(), 1u);
  EXPECT_EQ(member.kItems.front().ItemNo(), 777);
  EXPECT_EQ(member.iValue2, 41);
  EXPECT_EQ(result.GetCoinValue2(), 31);
  EXPECT_EQ(result.iMemberTail, 34);
  EXPECT_EQ(result.aiExtra[1], 51);
  EXPECT_EQ(result.byReceived, 16);
  // An index past the last member is refused, so callers have to look at the return value before
  // using the member.
  EXPECT_FALSE(result.GetMember(1, member));
  EXPECT_EQ(result.GetFirstBlockValue(8), 0);
  EXPECT_EQ(result.GetSecondBlockValue(9), 0);
}

TEST(MissionResultTest, KindsAddTheirBits) {
  QdMission_ResultC result;
  Kt::Stream stage = StreamOf(MissionStageBytes(8, 0, 0));
  result.ReadFromPacket(stage);
  // Without the member block its fields stay at zero, the coins among them.
  EXPECT_EQ(result.byMemberFlag, 0);
  EXPECT_EQ(result.dwCoin1, 0u);
  vtest::Bytes entries{2};
  vtest::PutU32(entries, 1);
  entries.insert(entries.end(), 16, 0x33);
  vtest::PutU32(entries, 1);
  vtest::PutU32(entries, 2);
  vtest::PutU32(entries, 0);
  vtest::PutU32(entries, 0);
  vtest::PutU32(entries, 3);
  entries.push_back(1);
  entries.insert(entries.end(), 16, 0);
  Kt::Stream second = StreamOf(entries);
  result.ReadFromPacket(second);
  EXPECT_EQ(result.GetEntries().size(), 1u);
  // The second packet adds its entries and leaves the stage from the first one in place.
  EXPECT_EQ(result.iStage, 12);
  // The kinds are joined as bits, not summed: 8 and 2 give 10, and kind 3 then gives 11, because
  // bit 2 is already set. A sum would be 13.
  EXPECT_EQ(result.byReceived, 10);
  Kt::Stream three = StreamOf({3});
  result.ReadFromPacket(three);
  EXPECT_EQ(result.byReceived, 11);

  Kt::Stream written;
  result.WriteToPacket(written);
  // Only the entry list is written, without the kind byte, so the comparison starts one byte in.
  EXPECT_EQ(written.Data(), vtest::Bytes(entries.begin() + 1, entries.end()));
}

TEST(MissionResultTest, OversizedMemberListIsRefused) {
  vtest::Bytes bytes{4, 0, 0};
  vtest::PutU64(bytes, 0);
  vtest::PutU32(bytes, 1);   // stage
  vtest::PutU32(bytes, 0);
  vtest::PutU32(bytes, 0);   // key pair
  vtest::PutU32(bytes, 6);   // success count
  bytes.push_back(0);
  vtest::PutU32(bytes, 0);
  vtest::PutU32(bytes, 0);
  vtest::PutU32(bytes, 0);
  bytes.push_back(1);        // members follow
  vtest::PutU32(bytes, 3);   // three members in ...
  bytes.push_back(9);        // ... the result byte
  vtest::PutU32(bytes, 70);  // coin 1
  // The result byte and the coin already make up 5 of the 100 bytes after the count. By the layout
  // above, a member with no name and no items still takes 46 bytes, so three need 138 and cannot
  // fit.
  bytes.resize(bytes.size() + 100 - 5, 0);
  QdMission_ResultC result;
  Kt::Stream stream = StreamOf(bytes);
  result.ReadFromPacket(stream);
  EXPECT_TRUE(result.kMembers.empty());
  EXPECT_EQ(result.iSuccessCount, 6);
  // After refusing the list the reader carries on right behind the count, which is why the result
  // byte and the coins still arrive.
  EXPECT_EQ(result.byResult, 9);
  EXPECT_EQ(result.dwCoin1, 70u);
}

}  // namespace
