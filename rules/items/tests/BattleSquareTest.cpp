#include <gtest/gtest.h>

#include <cstring>

#include "base/text/Stream.h"
#include "rules/items/tagBSGroundEx.h"
#include "rules/items/tagBSTeam.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

TEST(tagBSGroundInfo, WireFormFromTheDescription) {
  const vtest::Bytes bytes = vtest::HexBytes(
      "01 00 00 00"                // GroundNo 1
      "04"                         // Phase 4
      "02 00 00 00 03 00 00 00"    // NameNo 2, MinLevel 3
      "04 00 00 00 05 00 00 00"    // MaxLevel 4, MaxMember 5
      "06 00 00 00"                // Value1 6
      "58 26 00 00"                // Time 2024-09-09 00:00:00
      "f6 ff ff ff ff ff ff ff"    // PhaseTime -10
      "07 00 00 00"                // Value3 7
      "08 00 00 00 00 00 00 00"    // Value4 8
      "09 00 00 00 0a 00 00 00 0b 00 00 00");  // Value5 to Value7
  ASSERT_EQ(bytes.size(), tagBSGroundInfo::kWireSize);
  Kt::Stream in = StreamOf(bytes);
  tagBSGroundInfo info;
  ASSERT_TRUE(info.ReadFromPacket(in));
  EXPECT_EQ(info.byPhase, 4);
  EXPECT_EQ(info.i64PhaseTime, -10);
  EXPECT_EQ(info.kTime.Day(), 9u);
  EXPECT_EQ(info.iValue7, 11);
  Kt::Stream out;
  info.WriteToPacket(out);
  EXPECT_EQ(out.Data(), bytes);
}

TEST(tagBSGround, RewardListsStayKeyedAndSorted) {
  tagBSGround ground;
  EXPECT_TRUE(ground.AddItem(0, {300, 1, 1, 0, 0}));
  EXPECT_TRUE(ground.AddItem(0, {100, 2, 1, 0, 0}));
  EXPECT_FALSE(ground.AddItem(0, {100, 9, 9, 9, 9}));
  EXPECT_FALSE(ground.AddItem(4, {1, 1, 1, 1, 1}));
  EXPECT_FALSE(ground.AddItems(2, {{5, 0, 0, 0, 0}, {5, 1, 0, 0, 0}, {6, 0, 0, 0, 0}}));
  ASSERT_EQ(ground.kItemList[2].size(), 1u);
  ASSERT_EQ(ground.kItemList[0].size(), 2u);
  EXPECT_EQ(ground.kItemList[0][0].iNeedPoint, 100);

  // A list read from a stream may hold repeats.
  ground.kItemTable[1] = {1, 2, 3, 4, 5};
  ground.kItemList[1] = {{7, 0, 0, 0, 0}, {7, 1, 0, 0, 0}};
  tagBSGroundEx ex(ground);
  ex.iState = 2;
  ex.i64V3 = -1;
  Kt::Stream stream;
  ex.WriteToPacket(stream);
  EXPECT_EQ(stream.Size(), 4 + 24 + 61 + (4 + 24) + (4 + 40) + (4 + 40) + (4 + 20) + 4);
  tagBSGroundEx back;
  ASSERT_TRUE(back.ReadFromPacket(stream));
  EXPECT_EQ(back.iState, 2);
  EXPECT_EQ(back.i64V3, -1);
  EXPECT_EQ(back.kGround.kItemList[1].size(), 2u);
  EXPECT_EQ(back.kGround.kItemTable.at(1).iValue5, 5);
}

TEST(tagBSTeam, MembersScoresAndMedals) {
  FakeUnit a(UT_PLAYER, L"A");
  FakeUnit b(UT_PLAYER, L"B");
  a.CAbilObject::SetAbil(1, 40);
  tagBSTeam team(1);
  EXPECT_FALSE(team.AddMember(nullptr));
  ASSERT_TRUE(team.AddMember(&a));
  ASSERT_TRUE(team.AddMember(&b));
  team.AddScore(a.GetID(), 30, 1, 2);
  team.AddScore(Kt::GUID::Create(), 99, 0, 0);
  EXPECT_EQ(team.AddMedal(a.GetID()), 1);
  EXPECT_EQ(team.AddMedal(b.GetID()), 2);
  EXPECT_EQ(team.AddMedal(Kt::GUID::Create()), 0);
  EXPECT_EQ(team.ResetMedal(Kt::GUID::Create()), 0);
  EXPECT_EQ(team.ResetMedal(b.GetID()), 1);
  tagBSMember member;
  ASSERT_TRUE(team.GetMember(a.GetID(), member));
  EXPECT_EQ(member.wLevel, 40);
  EXPECT_EQ(member.iPoint, 30);
  EXPECT_EQ(member.kName, L"A");

  EXPECT_TRUE(team.AddListMember(&a));
  EXPECT_TRUE(team.AddListMember(&a));
  EXPECT_EQ(team.kMemberList.size(), 1u);
  team.RemoveListMember(a.GetID());
  EXPECT_FALSE(team.HasListMember(a.GetID()));
}

TEST(tagBSTeam, ScoresFromPacketsWrap) {
  struct Case {
    int32_t first, second, point;
    uint16_t countFirst, countSecond, count;
  };
  const Case cases[] = {
      {30, 12, 42, 1, 2, 3},
      {INT32_MAX - 5, 10, INT32_MIN + 4, 65530, 10, 4},
      {INT32_MIN + 5, -10, INT32_MAX - 4, 65535, 65535, 65534},
  };
  for (const Case& c : cases) {
    FakeUnit a;
    tagBSTeam team(1);
    ASSERT_TRUE(team.AddMember(&a));
    team.AddScore(a.GetID(), c.first, c.countFirst, c.countFirst);
    team.AddScore(a.GetID(), c.second, c.countSecond, c.countSecond);
    tagBSMember member;
    ASSERT_TRUE(team.GetMember(a.GetID(), member));
    EXPECT_EQ(member.iPoint, c.point) << c.first;
    EXPECT_EQ(member.wCountA, c.count) << c.first;
    EXPECT_EQ(member.wCountB, c.count) << c.first;
  }
}

TEST(tagBSTeam, ScoresWithAnEmptyFilterAreTwelveBytes) {
  FakeUnit a;
  tagBSTeam team(2);
  team.AddMember(&a);
  team.iTeamPoint = 5;
  Kt::Stream out;
  team.WriteScores(out, {}, false);
  EXPECT_EQ(out.Data(), vtest::HexBytes("05 00 00 00  00 00 00 00  00 00 00 00"));

  team.AddScore(a.GetID(), 7, 1, 1);
  Kt::Stream all;
  team.WriteScores(all, {}, true);
  EXPECT_EQ(all.Size(), 12u + 26);
  uint32_t count = 0;
  std::memcpy(&count, all.Data().data() + 8, 4);
  EXPECT_EQ(count, 1u);

  tagBSTeam other(2);
  other.AddMember(&a);
  ASSERT_TRUE(other.ReadScores(all));
  tagBSMember member;
  other.GetMember(a.GetID(), member);
  EXPECT_EQ(member.iPoint, 7);

  tagBSTeam stranger(1);
  Kt::Stream again;
  team.WriteScores(again, {}, true);
  ASSERT_TRUE(stranger.ReadScores(again));
  EXPECT_TRUE(stranger.kMembers.empty());
}

TEST(tagBSTeam, RecordRoundTripAndBadCounts) {
  FakeUnit a(UT_PLAYER, L"Al");
  tagBSTeam team(1);
  team.AddMember(&a);
  team.AddListMember(&a);
  Kt::Stream stream;
  team.WriteToPacket(stream);
  tagBSTeam back;
  ASSERT_TRUE(back.ReadFromPacket(stream));
  EXPECT_EQ(back.iTeamNo, 1);
  EXPECT_TRUE(back.FindMember(a.GetID()));
  EXPECT_TRUE(back.HasListMember(a.GetID()));

  Kt::Stream bad = StreamOf(vtest::HexBytes("01 00 00 00 00 00 00 00 00 00 00 00  02 00 00 00  00 00"));
  EXPECT_FALSE(back.ReadFromPacket(bad));
}

TEST(tagBSMember, RankingOrder) {
  tagBSMember high;
  high.iPoint = 10;
  tagBSMember medal = high;
  medal.wMedal = 1;
  EXPECT_TRUE(medal < high);
  EXPECT_FALSE(high < medal);
  EXPECT_FALSE(high < high);
}

}  // namespace
