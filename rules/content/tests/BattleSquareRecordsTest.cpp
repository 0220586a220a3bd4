// The battle square's members, teams and ground definition read from
// hand-made bytes; a record cut short leaves what was there.
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "rules/content/SBSGroundInfo.h"
#include "rules/content/SBSMember.h"
#include "rules/content/SBSTeamInfo.h"
#include "rules/content/tests/BattleSquareBytes.h"

namespace {

using namespace bsbytes;

// Al's record is 38 bytes: the 34 of kMinSize plus two characters of 2 bytes each.
TEST(BattleSquareRecords, AMemberReadsEveryField) {
  Kt::Stream kPacket = BsStream(MemberAl());
  SBSMember kMember;
  ASSERT_TRUE(kMember.ReadFromPacket(kPacket));
  EXPECT_EQ(kMember.kGuid, GuidOf(1));
  EXPECT_EQ(kMember.kName, L"Al");
  EXPECT_EQ(kMember.usLevel, 30);
  EXPECT_EQ(kMember.usClass, 2);
  EXPECT_EQ(kMember.iPoint, 250);
  EXPECT_EQ(kMember.usTally1, 3);
  EXPECT_EQ(kMember.usTally2, 1);
  EXPECT_EQ(kMember.usMedal, 4);
  // Nothing may be left over; a field read at the wrong width would show here even if the values
  // before it matched.
  EXPECT_EQ(kPacket.RemainSize(), 0u);
}

TEST(BattleSquareRecords, RankingIsPointsThenMedals) {
  struct Case {
    int32_t iPointA;
    uint16_t usMedalA;
    int32_t iPointB;
    uint16_t usMedalB;
    bool bBefore;
    bool bEqual;
  };
  // Medals count only when the points are equal: 10 points without medals still rank before 9
  // points with 5. The last case has a negative score, which must compare as signed, so -1 with 9
  // medals comes after 0 with none, and the two are not equal either.
  const Case kCases[] = {{10, 0, 9, 5, true, false},
                         {10, 2, 10, 1, true, false},
                         {10, 2, 10, 2, false, true},
                         {-1, 9, 0, 0, false, false}};
  for (const Case& c : kCases) {
    SBSMember kA;
    SBSMember kB;
    kA.iPoint = c.iPointA;
    kA.usMedal = c.usMedalA;
    kB.iPoint = c.iPointB;
    kB.usMedal = c.usMedalB;
    EXPECT_EQ(kA.RanksBefore(kB), c.bBefore) << c.iPointA << "/" << c.usMedalA;
    EXPECT_EQ(kA.IsEqualRank(kB), c.bEqual) << c.iPointA << "/" << c.usMedalA;
  }
}

TEST(BattleSquareRecords, AFullTeamReplacesBothContainers) {
  // Red is read first so that the team holds Al and the id 1; the blue record must then replace
  // both, not add to them.
  SBSTeamInfo kTeam(2);
  Kt::Stream kFirst = BsStream(RedWithAl());
  ASSERT_TRUE(kTeam.ReadFromPacket(kFirst));
  Kt::Stream kPacket = BsStream(BlueWithBo());
  ASSERT_TRUE(kTeam.ReadFromPacket(kPacket));
  EXPECT_EQ(kTeam.GetTeam(), 2);
  EXPECT_EQ(kTeam.GetPoint(), 80);
  EXPECT_EQ(kTeam.GetMedal(), 2);
  EXPECT_FALSE(kTeam.HasMember(GuidOf(1)));
  SBSMember kBo;
  ASSERT_TRUE(kTeam.GetMember(GuidOf(2), kBo));
  EXPECT_EQ(kBo.kName, L"Bo");
  // Bo is in the map and in the list at once, since the two containers are filled independently
  // and neither is checked against the other.
  ASSERT_EQ(kTeam.GetOthers().size(), 1u);
  EXPECT_EQ(kTeam.GetOthers()[0].usLevel, 41);
}

// A short body leaves the fields read so far and the rest at their defaults:
// the old members are gone either way, and a refused count stops its
// container.
TEST(BattleSquareRecords, ACutTeamKeepsWhatWasReadAndNoMore) {
  const Bytes kWhole = BlueWithBo();
  // The whole record is 112 bytes. Cut at 5, the id is read but the points are not, so they are 0
  // and not red's 500. Cut at 20, the member count is there with only 4 bytes behind it, and one
  // entry needs at least 50. Cut at 111, the map is complete and 37 bytes remain for the list,
  // enough for the minimum of 34, but the last member breaks off in its medals.
  const struct {
    size_t uiCut;
    int32_t iPoint;
    bool bHasBo;
  } kCases[] = {{5, 0, false}, {20, 80, false}, {kWhole.size() - 1, 80, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.uiCut);
    SBSTeamInfo kTeam(1);
    Kt::Stream kFirst = BsStream(RedWithAl());
    ASSERT_TRUE(kTeam.ReadFromPacket(kFirst));
    Kt::Stream kPacket = BsStream(Bytes(kWhole.begin(), kWhole.begin() + static_cast<std::ptrdiff_t>(c.uiCut)));
    EXPECT_FALSE(kTeam.ReadFromPacket(kPacket));
    // The team began as 1; even the shortest cut holds the 4 bytes of the new id.
    EXPECT_EQ(kTeam.GetTeam(), 2);
    EXPECT_EQ(kTeam.GetPoint(), c.iPoint);
    EXPECT_FALSE(kTeam.HasMember(GuidOf(1)));
    EXPECT_EQ(kTeam.HasMember(GuidOf(2)), c.bHasBo);
    // A member joins the list only after it has been read in full, so the broken Bo of the longest
    // cut is not there.
    EXPECT_TRUE(kTeam.GetOthers().empty());
  }
}

// A cut update keeps each field read before the cut, in the record's order.
TEST(BattleSquareRecords, PointsReachMembersOnlyAndACutUpdateKeepsWhatItRead) {
  const Bytes kUpdate = RedPointsUpdate();
  // The update is 12 bytes of points, medals and count, then two entries of 26 bytes, 64 in all.
  // Cut by 3 it leaves 49 bytes for entries that need 52, so the count is refused and Al keeps his
  // 250 points although his own entry is complete.
  const struct {
    size_t uiCut;
    int32_t iPoint;
    int32_t iMedal;
    int32_t iAlPoint;
    uint16_t usAlTally1;
    uint16_t usAlMedal;
  } kCases[] = {
      {3, 500, 7, 250, 3, 4},                  // inside the points
      {6, 600, 7, 250, 3, 4},                  // points, not the medals
      {12, 600, 9, 250, 3, 4},                 // the count, no entries
      {kUpdate.size() - 3, 600, 9, 250, 3, 4}, // the count no longer fits what is left
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.uiCut);
    // Each case needs a fresh team, because ReadPoints changes it in place and would carry values
    // into the next case.
    SBSTeamInfo kTeam(1);
    Kt::Stream kFirst = BsStream(RedWithAl());
    ASSERT_TRUE(kTeam.ReadFromPacket(kFirst));
    Kt::Stream kCut = BsStream(Bytes(kUpdate.begin(), kUpdate.begin() + static_cast<std::ptrdiff_t>(c.uiCut)));
    EXPECT_FALSE(kTeam.ReadPoints(kCut));
    EXPECT_EQ(kTeam.GetPoint(), c.iPoint);
    EXPECT_EQ(kTeam.GetMedal(), c.iMedal);
    SBSMember kAl;
    ASSERT_TRUE(kTeam.GetMember(GuidOf(1), kAl));
    EXPECT_EQ(kAl.iPoint, c.iAlPoint);
    EXPECT_EQ(kAl.usTally1, c.usAlTally1);
    EXPECT_EQ(kAl.usMedal, c.usAlMedal);
    EXPECT_FALSE(kTeam.HasMember(GuidOf(9)));
  }
}

TEST(BattleSquareRecords, APointsUpdateReachesMembersOnly) {
  const Bytes kUpdate = RedPointsUpdate();
  SBSTeamInfo kTeam(1);
  Kt::Stream kFirst = BsStream(RedWithAl());
  ASSERT_TRUE(kTeam.ReadFromPacket(kFirst));
  SBSMember kAl;
  Kt::Stream kPacket = BsStream(kUpdate);
  ASSERT_TRUE(kTeam.ReadPoints(kPacket));
  EXPECT_EQ(kTeam.GetPoint(), 600);
  EXPECT_EQ(kTeam.GetMedal(), 9);
  ASSERT_TRUE(kTeam.GetMember(GuidOf(1), kAl));
  EXPECT_EQ(kAl.iPoint, 320);
  EXPECT_EQ(kAl.usTally1, 5);
  EXPECT_EQ(kAl.usTally2, 2);
  EXPECT_EQ(kAl.usMedal, 6);
  // The update has no name in it, so the one from the full record must remain.
  EXPECT_EQ(kAl.kName, L"Al");
  EXPECT_FALSE(kTeam.HasMember(GuidOf(9)));
  // The entry of GUID 9 is consumed although nobody takes its values.
  EXPECT_EQ(kPacket.RemainSize(), 0u);

  // Reset clears the score and the members but not the id, which is still red's 1.
  kTeam.Reset();
  EXPECT_EQ(kTeam.GetTeam(), 1);
  EXPECT_EQ(kTeam.GetPoint(), 0);
  EXPECT_TRUE(kTeam.GetMembers().empty());
}

TEST(BattleSquareRecords, TheGroundHeaderIsSixtyOneBytes) {
  const Bytes kHeader = GroundHeader();
  ASSERT_EQ(kHeader.size(), 61u);
  Kt::Stream kPacket = BsStream(kHeader);
  SBSGroundInfo kGround;
  ASSERT_TRUE(kGround.ReadHeader(kPacket));
  EXPECT_EQ(kPacket.RemainSize(), 0u);
  EXPECT_EQ(kGround.uiGroundNo, 7u);
  EXPECT_EQ(kGround.byFlag, 1);
  EXPECT_EQ(kGround.uiNameTextNo, 460100u);
  EXPECT_EQ(kGround.uiMinLevel, 10u);
  EXPECT_EQ(kGround.uiMaxLevel, 60u);
  EXPECT_EQ(kGround.uiMaxMembers, 20u);
  // The packed time gives the year within the century, 24 for 2024.
  EXPECT_EQ(kGround.kTime.Year(), 24u);
  EXPECT_EQ(kGround.kTime.Minute(), 45u);

  // One byte less leaves 60: the fields up to i64Value2 take 49, and the 12-byte array of three
  // values finds only 11. It is read as a whole or not at all, so those 11 stay in the stream.
  Kt::Stream kShort = BsStream(Bytes(kHeader.begin(), kHeader.end() - 1));
  SBSGroundInfo kUnread;
  EXPECT_FALSE(kUnread.ReadHeader(kShort));
  EXPECT_EQ(kUnread.uiGroundNo, 7u) << "the fields before the cut are read";
  EXPECT_EQ(kUnread.i64Value2, kGround.i64Value2);
  EXPECT_EQ(kShort.RemainSize(), 11u) << "the last three values do not fit";
}

TEST(BattleSquareRecords, TheGroundKeepsItsTiersInOrder) {
  Kt::Stream kPacket = BsStream(GroundInfo());
  SBSGroundInfo kGround;
  ASSERT_TRUE(kGround.ReadFromPacket(kPacket));
  EXPECT_EQ(kPacket.RemainSize(), 0u);
  // Asking count first matters, since the operator[] below would itself insert an empty record for
  // a lacking key.
  ASSERT_EQ(kGround.kKeyed.count(3), 1u);
  // The last of the record's 20 bytes shows that the whole record came over.
  EXPECT_EQ(kGround.kKeyed[3][19], 0xAB);
  const auto& kPersonal = kGround.akTiers[SBSGroundInfo::kPersonalTiers];
  ASSERT_EQ(kPersonal.size(), 1u);
  EXPECT_EQ(kPersonal[0].iPoint, 100);
  EXPECT_EQ(kPersonal[0].iItemNo, 20001);
  EXPECT_EQ(kPersonal[0].iCount, 2);
  const auto& kTeam = kGround.akTiers[SBSGroundInfo::kTeamTiers];
  ASSERT_EQ(kTeam.size(), 1u);
  EXPECT_EQ(kTeam[0].iPoint, 300);
  EXPECT_EQ(kTeam[0].iItemNo, 20002);
  // The empty tables still send a count of 0, which keeps the team tiers at index 2.
  EXPECT_TRUE(kGround.akTiers[1].empty());
  EXPECT_TRUE(kGround.akTiers[3].empty());

  // The last table cut: the new definition is taken as far as it read.
  const Bytes kWhole = GroundInfo();
  // Two bytes less cut into the count of the fourth table, so the tables before it are still read.
  Kt::Stream kCut = BsStream(Bytes(kWhole.begin(), kWhole.end() - 2));
  // The copy gets a wrong ground number and two fourth tiers, so that anything surviving from the
  // old definition would be seen.
  SBSGroundInfo kRead = kGround;
  kRead.uiGroundNo = 99;
  kRead.akTiers[3].resize(2);
  EXPECT_FALSE(kRead.ReadFromPacket(kCut));
  EXPECT_EQ(kRead.uiGroundNo, 7u);
  EXPECT_EQ(kRead.akTiers[0].size(), kGround.akTiers[0].size());
  EXPECT_TRUE(kRead.akTiers[3].empty());
}

}  // namespace
