/*
 * Checks how a player stores, limits and reports its own record: numbered abilities, recent ids,
 * opened maps, GUID records, saved positions and the blob it is created from. Most tests build a
 * bare player, write through one method and read back through another, since many setters return
 * true even when nothing was stored. The shared fixture supplies a stopped clock and class
 * definitions, and tests that need map rows fill the table singleton themselves before asking the
 * player. Rule messages are checked through a log capture that has to exist before the call that
 * logs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "rules/player/QdPlayer.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

using playertest::PlayerTest;

// Counts the derived-ability refreshes a player makes.
class CountingPlayer : public QdPlayer {
 public:
  // Counts the call and then runs the player's own refresh, so the derived abilities still come
  // out as they would in a plain player.
  void RecalcAllAbil() override {
    ++recalcs;
    QdPlayer::RecalcAllAbil();
  }
  int recalcs = 0;
};

class PlayerRecord : public PlayerTest {};

// Values too wide for their member are cut to its low bits, not clamped or refused, and SetAbil
// still returns true. For example 300 in ability 5 keeps 300 - 256 = 44, 70000 in ability 10 keeps
// 70000 - 65536 = 4464, and 40000 in ability 1005 reads back as 40000 - 65536 = -25536 because
// that member is signed.
TEST_F(PlayerRecord, MemberAbilitiesStoreAtTheirWidth) {
  QdPlayer player;
  struct Case {
    uint16_t type;
    int32_t value;
    int32_t read;
  };
  const Case cases[] = {{3, 0x1FF, 0xFF},  {4, 70000, 70000},    {5, 300, 44},     {10, 70000, 4464},
                        {21, 7, 7},        {115, 9001, 9001},    {283, 2, 2},
                        {568, 65537, 1},   {1001, 12, 12},       {1005, 40000, -25536}, {7211, 5, 5},
                        {65008, 257, 1},   {65101, 65535, 65535}};
  for (const Case& c : cases) {
    EXPECT_TRUE(player.SetAbil(c.type, c.value, false, false)) << c.type;
    EXPECT_EQ(player.GetAbil(c.type), c.read) << c.type;
  }
  EXPECT_EQ(player.GetBasicInfo().kRecentPos2.iMapNo, 9001) << "115 lives in the base record";
  EXPECT_EQ(player.GetBasicInfo().awStats[1], 4464) << "ability 10 is the second stat";
  EXPECT_EQ(player.GetAbil(813), 1);
}

// 114 is read from the saved position, which only SaveRecentPos and
// SetRecentPos write: SetAbil hands it to the unit's own abilities.
TEST_F(PlayerRecord, SetAbilOf114GoesToTheUnitNotToTheSavedPosition) {
  QdPlayer player;
  // The saved position gets 7000 and SetAbil gets 9000, so the number read back tells which of the
  // two stores answered.
  player.SetRecentPos(7000, POINT3(1.0f, 2.0f, 3.0f));
  EXPECT_TRUE(player.SetAbil(114, 9000, false, false));
  EXPECT_EQ(player.GetBasicInfo().kRecentPos.iMapNo, 7000);
  EXPECT_EQ(player.GetAbil(114), 7000);
  // The qualified call skips the player's override, which would answer from the saved position.
  EXPECT_EQ(player.CUnit::GetAbil(114), 9000) << "kept by the unit";
}

TEST_F(PlayerRecord, SixtyFourBitAbilitiesAreRefusedAsThirtyTwoBitReads) {
  QdPlayer player;
  player.SetBonusAbil({{512, 40}, {7, 3}});
  // The value needs 33 bits. Cut to 32 bits it would read as 5, or 45 with the bonus, so a result
  // of 40 shows that the stored value was not used at all.
  ASSERT_TRUE(player.SetAbil64(512, 0x100000005LL, false, false));
  RuleLogCapture log;
  EXPECT_EQ(player.GetAbil(512), 40) << "a refused read is 0 plus the bonus";
  EXPECT_TRUE(log.Saw(L" Do not use this in GetAbil(use GetAbil64) Never Ever!"));
  EXPECT_EQ(player.GetAbil64(512), 0x100000005LL);
  EXPECT_EQ(player.GetAbil(7), 3) << "other reads take the bonus";
  EXPECT_FALSE(player.SetAbil64(9999, 1, false, false));
  EXPECT_TRUE(log.Saw(L" Invalid Abil...AbilType[9999]"));
}

TEST_F(PlayerRecord, ChangesOfResentAbilitiesAreRecorded) {
  QdPlayer player;
  // 60906 and 65000 are recorded while their neighbours 60905 and 65001 are not, which pins both
  // ends of the range. The types are written out of order, and the set returns them sorted.
  for (const uint16_t type : {61234, 60906, 60905, 65001, 61001, 65000}) player.SetAbil(type, 1, false, false);
  EXPECT_EQ(player.GetChangedAbil(), (std::set<uint16_t>{60906, 61001, 61234, 65000}));
}

TEST_F(PlayerRecord, TeamAbilityRefreshesOnlyBetweenZeroAndNonZero) {
  CountingPlayer player;
  // The counts are running totals. Going from 0 to 3 refreshes once, 3 to 5 stays non-zero and
  // adds nothing, 5 to 0 refreshes again, and writing 0 over 0 changes nothing.
  const struct {
    int32_t value;
    int refreshes;
  } steps[] = {{0, 0}, {3, 1}, {5, 1}, {0, 2}, {0, 2}};
  for (const auto& step : steps) {
    player.SetAbil(505, step.value, false, false);
    EXPECT_EQ(player.recalcs, step.refreshes) << step.value;
  }
}

TEST_F(PlayerRecord, AddsFollowThePlayersRules) {
  QdPlayer player;
  // Ability 7003 is the ceiling for 101 here: 450 + 100 is held at 500. The later -150 starts from
  // that held value and gives 350, not the 400 that an unclamped 550 would leave.
  player.SetAbil(7003, 500, false, false);
  player.SetAbil(101, 450, false, false);
  RuleLogCapture log;
  EXPECT_TRUE(player.AddAbil(101, 100));
  EXPECT_EQ(player.GetAbil(101), 500) << "held at the maximum";
  EXPECT_TRUE(player.AddAbil(101, -150));
  EXPECT_EQ(player.GetAbil(101), 350);
  // AddAbil returns true for these types although the value stays put, so a caller can't learn
  // from the result whether the add took effect. Each value is read before and after for that
  // reason.
  for (const uint16_t refused : {1, 2, 3, 4, 5, 1001, 1005, 7211, 7213}) {
    const int32_t before = player.GetAbil(refused);
    EXPECT_TRUE(player.AddAbil(refused, 1)) << refused;
    EXPECT_EQ(player.GetAbil(refused), before) << refused;
  }
  EXPECT_TRUE(log.Saw(L" Do not use this in AddAbil(use SetAbil)"));
  // Gives 567 a non-zero value, so the loop below would notice an add that reset it as well as one
  // that raised it.
  ASSERT_TRUE(player.SetAbil64(567, 9, false, false));
  for (const uint16_t type : {512, 567, 6000}) {
    const int64_t before = player.GetAbil64(type);
    EXPECT_TRUE(player.AddAbil64(type, 5)) << type;
    EXPECT_EQ(player.GetAbil64(type), before) << type;
  }
  EXPECT_TRUE(log.Saw(L" Invalid Abil...AbilType[567]"));
  // The same type 6000 that AddAbil64 left alone does take a 32-bit add, so the two methods accept
  // different types.
  EXPECT_TRUE(player.AddAbil(6000, 4));
  EXPECT_EQ(player.GetAbil(6000), 4);
  const int32_t level = player.GetAbil(1);
  // Selector 2 writes the class. Selector 3 leaves the level as it was and still returns true.
  EXPECT_TRUE(player.SetClassOrLevelRaw(3, 9)) << "true for any which";
  EXPECT_EQ(player.GetAbil(1), level);
  EXPECT_TRUE(player.SetClassOrLevelRaw(2, 9));
  EXPECT_EQ(player.GetAbil(2), 9);
}

TEST_F(PlayerRecord, RecentIdsKeepTheLastTen) {
  QdPlayer player;
  EXPECT_TRUE(player.PushRecentId(1));
  EXPECT_FALSE(player.PushRecentId(1)) << "the front repeated";
  // Together with the 1 pushed above this makes eleven distinct ids, one over the limit. The
  // oldest sits at the front and is dropped, leaving 2 to 11.
  for (int32_t id = 2; id <= 11; ++id) EXPECT_TRUE(player.PushRecentId(id));
  ASSERT_EQ(player.GetRecentIds().size(), 10u);
  EXPECT_EQ(player.GetRecentIds().front(), 2);
  EXPECT_EQ(player.GetRecentIds().back(), 11);
}

TEST_F(PlayerRecord, OpenedMapsUseTheBitOfTheMapRow) {
  DefTables tables;
  // Slot 16 of the tables holds the map rows, and f15 is the key that picks a map's bit in the
  // player.
  auto& maps = tabletest::At<16>(tables);
  maps[tagTBL_KEY<int>(100)].mapNo = 100;
  maps[tagTBL_KEY<int>(100)].f15 = 9;
  maps[tagTBL_KEY<int>(101)].f15 = 257;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  QdPlayer player;
  // This map has no row in the tables filled above, so it is answered before any row is looked up.
  EXPECT_EQ(player.IsOpenMap(QdPlayer::kAlwaysOpenMap), 0);
  EXPECT_EQ(player.IsOpenMap(100), Kt::E_ACCESSDENIED);
  EXPECT_TRUE(player.OpenMap(100));
  // OpenMap returns true only when it newly sets a bit, so false covers both an already open map
  // and a key with no bit.
  EXPECT_FALSE(player.OpenMap(100)) << "already open";
  EXPECT_EQ(player.IsOpenMap(100), 0);
  EXPECT_FALSE(player.OpenMap(101)) << "bit outside 1 to 256";
  EXPECT_EQ(player.IsOpenMap(55), Kt::E_FAIL);
}

// A map is usable when its row's key has its bit among the opened ones;
// a key outside 1 to 256 is never open, a map without a row is an error.
TEST_F(PlayerRecord, TheOpenMapAnswerFollowsTheKeyOfTheMapRow) {
  struct Case {
    const char* pcName;
    int32_t iMap;
    Kt::HRESULT hrExpected;
  };
  DefTables tables;
  auto& maps = tabletest::At<16>(tables);
  // Keys 1 and 256 are the two ends of the valid range, while 0, 257 and -1 lie just outside it or
  // below zero. Key 2 is valid but is never opened, which separates a closed map from an unusable
  // key.
  for (const auto& [iMap, iKey] : std::vector<std::pair<int32_t, int32_t>>{
           {200, 1}, {201, 256}, {202, 2}, {203, 0}, {204, 257}, {205, -1}}) {
    maps[tagTBL_KEY<int>(iMap)].mapNo = iMap;
    maps[tagTBL_KEY<int>(iMap)].f15 = iKey;
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  QdPlayer player;
  ASSERT_TRUE(player.OpenMap(200));
  ASSERT_TRUE(player.OpenMap(201));
  const Case kCases[] = {
      {"the always-open map without a row", QdPlayer::kAlwaysOpenMap, Kt::S_OK},
      {"the first key opened", 200, Kt::S_OK},
      {"the last key opened", 201, Kt::S_OK},
      {"a key not opened", 202, Kt::E_ACCESSDENIED},
      {"key 0", 203, Kt::E_ACCESSDENIED},
      {"key 257", 204, Kt::E_ACCESSDENIED},
      {"a negative key", 205, Kt::E_ACCESSDENIED},
      {"no row", 206, Kt::E_FAIL},
  };
  for (const Case& kCase : kCases) EXPECT_EQ(player.IsOpenMap(kCase.iMap), kCase.hrExpected) << kCase.pcName;
  // Map 200 was opened above and the player isn't touched in between. The answer still turns into
  // an error, because the bit can only be found through the map's row.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_EQ(player.IsOpenMap(200), Kt::E_FAIL) << "no map definitions";
}

TEST_F(PlayerRecord, TheIntMapIsSentWhenAValueRises) {
  // Constructing the recorder installs it as the server process and destroying it uninstalls it,
  // so it has to be alive before the player sends anything.
  playertest::RecordingServerProcess server;
  QdPlayer player;
  player.RaiseIntMapValue(4, 10);
  player.RaiseIntMapValue(4, 8);
  EXPECT_TRUE(server.sent.empty()) << "new keys and lower values send nothing";
  EXPECT_EQ(player.GetIntMapValue(4), 10);
  player.RaiseIntMapValue(2, 1);
  // Key 4 rises from 10 to 12, the first rise of an existing key, so this is the one call that
  // sends.
  player.RaiseIntMapValue(4, 12);
  ASSERT_EQ(server.Inner().size(), 1u);
  // The packet carries the whole map and not just the changed key: a count of 2, then the pairs 2
  // = 1 and 4 = 12 in ascending key order, as little-endian 32-bit numbers.
  EXPECT_EQ(server.Inner()[0], vtest::HexBytes("DE 34  02 00 00 00  02 00 00 00 01 00 00 00  04 00 00 00 0C 00 00 00"));
}

TEST_F(PlayerRecord, GuidRecordsAreKeptByGuid) {
  QdPlayer player;
  EXPECT_TRUE(player.AddGuidRecord(playertest::GuidOf(1), SPlayerGuidRecord{L"a", 1, POINT3()}));
  EXPECT_TRUE(player.AddGuidRecord(playertest::GuidOf(2), SPlayerGuidRecord{L"b", 2, POINT3()}));
  // A taken GUID leaves the first record in place, which is why the lookup below finds "b" and not
  // "c".
  EXPECT_FALSE(player.AddGuidRecord(playertest::GuidOf(2), SPlayerGuidRecord{L"c", 3, POINT3()})) << "GUID taken";
  SPlayerGuidRecord found;
  EXPECT_TRUE(player.FindGuidRecord(playertest::GuidOf(2), found));
  EXPECT_EQ(found.kText, L"b");
  EXPECT_TRUE(player.EraseGuidRecord(playertest::GuidOf(1)));
  EXPECT_FALSE(player.FindGuidRecord(playertest::GuidOf(1), found));
  EXPECT_FALSE(player.EraseGuidRecord(playertest::GuidOf(1)));
}

// A base record of class 1 at level 2 with its money, pools and name.
SPlayerBasicInfo CreationBasicInfo() {
  SPlayerBasicInfo basic;
  basic.kCharGuid = playertest::GuidOf(0x40);
  basic.iClass = 1;
  basic.wLevel = 2;
  basic.i64Money = 0x123456789LL;
  // These are the low 32 bits of the money above, 0x123456789. Writing them through the 32-bit
  // member therefore leaves the 64-bit amount the same, provided the high part is kept.
  basic.iAbil103 = 0x23456789;
  basic.iHP = 150;
  basic.iMP = 40;
  basic.kCreatePos = POINT3(1.0f, 2.0f, 3.0f);
  basic.SetName(L"Ann");
  return basic;
}

TEST_F(PlayerRecord, CreationReadsTheDatabaseBlob) {
  // The blob: quick slots from 0, quests, skills, effects, saved records
  // from 2281 (record 1 starts with AB), skills, recent ids from 2901 (5, 0, 7).
  std::vector<uint8_t> blob(QdPlayer::kBlobSize, 0);
  // Offset 2301 comes back as the first data byte of slot 1, so slots count from 0 at 2281.
  blob[2281 + 20] = 0xAB;
  // The zero between the two ids is skipped on loading, so the list comes out as 5, 7 with no gap.
  const int32_t ids[3] = {5, 0, 7};
  std::memcpy(blob.data() + 2901, ids, sizeof(ids));
  QdPlayer player;
  tagClassBaseAbil classAbil;
  classAbil.iMaxHP = 200;
  // Two GUIDs go in: the first argument becomes the member GUID, while the character GUID in the
  // base record becomes the unit's ID and the owner of its inventory.
  ASSERT_EQ(player.Create(playertest::GuidOf(0x10), CreationBasicInfo(), classAbil, blob.data(), blob.size()), 0);
  EXPECT_EQ(player.GetState(), QdPlayer::kWaitState);
  EXPECT_EQ(player.GetID(), playertest::GuidOf(0x40));
  EXPECT_EQ(player.GetMemberGuid(), playertest::GuidOf(0x10));
  EXPECT_EQ(player.GetName(), L"Ann");
  EXPECT_EQ(player.GetAbil(1), 2);
  EXPECT_EQ(player.GetAbil64(513), 0x123456789LL) << "the 32-bit write keeps the high part";
  EXPECT_EQ(player.GetAbil(101), 150);
  EXPECT_EQ(player.GetAbil(4202), 3);
  EXPECT_EQ(player.GetAbil(3034), 7) << "copied from the class definition";
  EXPECT_EQ(player.GetRecentIds(), (std::deque<int32_t>{5, 7}));
  SPlayerSavedSlot slot;
  ASSERT_TRUE(player.GetSavedSlot(1, slot));
  EXPECT_EQ(slot.abyData[0], 0xAB);
  EXPECT_FALSE(player.GetSavedSlot(3, slot));
  EXPECT_EQ(player.GetInven()->GetOwnerGuid(), playertest::GuidOf(0x40));
  EXPECT_EQ(player.GetPos().z, 3.0f);
}

// The last position trails the current one by exactly one SetPos: after the second move it holds
// the first target, not the origin.
TEST_F(PlayerRecord, SetPosKeepsThePositionBeforeTheMove) {
  QdPlayer player;
  EXPECT_EQ(player.GetLastPos().x, 0.0f);
  player.SetPos(POINT3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(player.GetLastPos().x, 0.0f) << "the origin before the first move";
  player.SetPos(POINT3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(player.GetLastPos().x, 1.0f);
  EXPECT_EQ(player.GetLastPos().y, 2.0f);
  EXPECT_EQ(player.GetLastPos().z, 3.0f);
  EXPECT_EQ(player.GetMoveInfo().kPos.x, 4.0f);
  EXPECT_EQ(player.GetPos().x, 4.0f);
}

TEST_F(PlayerRecord, AShortBlobIsRefusedBeforeAnythingChanges) {
  // One byte under the required size is enough to be refused. The length is checked before the
  // record is applied, so the earlier name survives.
  std::vector<uint8_t> blob(QdPlayer::kBlobSize - 1, 0);
  QdPlayer player;
  player.SetName(L"before");
  EXPECT_EQ(player.Create(playertest::GuidOf(0x10), CreationBasicInfo(), tagClassBaseAbil(), blob.data(), blob.size()),
            Kt::E_FAIL);
  EXPECT_EQ(player.GetName(), L"before");
  EXPECT_EQ(player.Create(playertest::GuidOf(0x10), CreationBasicInfo(), tagClassBaseAbil(), nullptr, 5000), Kt::E_FAIL);
}

TEST_F(PlayerRecord, RecentPositionsFollowTheMapAttribute) {
  QdPlayer player;
  player.SetPos(POINT3(10.0f, 20.0f, 30.0f));
  EXPECT_FALSE(player.SaveRecentPos(0, 0));
  EXPECT_FALSE(player.SaveRecentPos(5, 0x80)) << "a map where positions are not saved";
  // With attribute 0x10 both saved positions get map 5, read as abilities 114 and 115. The later
  // save with attribute 0 changes only the first, so GetRecentMap(0x10) still answers 5.
  EXPECT_TRUE(player.SaveRecentPos(5, 0x10));
  EXPECT_EQ(player.GetAbil(114), 5);
  EXPECT_EQ(player.GetAbil(115), 5);
  // The height is saved 3 above where the player stands: 30 + 3 = 33.
  EXPECT_EQ(player.GetRecentPos(0x10).z, 33.0f);
  EXPECT_TRUE(player.SaveRecentPos(6, 0));
  EXPECT_EQ(player.GetRecentMap(0), 6);
  EXPECT_EQ(player.GetRecentMap(0x10), 5);
  EXPECT_FALSE(player.HasNoSavedMap());
}

TEST_F(PlayerRecord, SwitchesAndFlagBits) {
  QdPlayer player;
  uint8_t wanted = 9;
  EXPECT_FALSE(player.SwitchAbil65009(wanted)) << "switching on needs bit 0 of 65008";
  player.SetAbil(65008, 1, false, false);
  // The argument is passed by reference and also carries the result: once the switch succeeds it
  // holds 1, not the 9 it started with.
  EXPECT_TRUE(player.SwitchAbil65009(wanted));
  EXPECT_EQ(wanted, 1);
  EXPECT_FALSE(player.CanSwitchAbil65008(2));
  EXPECT_EQ(player.SetFlagBits(0x5, true), 0x5);
  // With the second argument false the bits are toggled, not cleared: 0x5 with 0x1 flipped gives
  // 0x4, and the same call again would set the bit.
  EXPECT_EQ(player.SetFlagBits(0x1, false), 0x4) << "without on the bits flip";
  EXPECT_TRUE(player.HasFlagBits(0x4));
  // Bit 0x4 is set and bit 0x1 is not, so a mask matches only when all its bits are present.
  EXPECT_FALSE(player.HasFlagBits(0x5));
  EXPECT_EQ(player.GetClassGroup(), 1);
}

}  // namespace
