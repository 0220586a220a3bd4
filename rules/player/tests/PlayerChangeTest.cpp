/*
 * Checks how a change to one of a player's numbered abilities spreads into derived values,
 * refills, messages to the attached unit log and packets to the client. Tests usually set an
 * ability through SetAbil or a dedicated call such as Revive, then read back the abilities that
 * follow from it. Where packets matter, a RecordingServerProcess has to exist before the change,
 * because it keeps what is sent while it lives. Expected packets are spelled out as little-endian
 * bytes, so they pin the layout as well as the values.
 */
#include <gtest/gtest.h>

#include "rules/items/QdBaseItemContainer.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using playertest::GuidOf;
using playertest::PlayerTest;
using playertest::RecordingServerProcess;

class PlayerChange : public PlayerTest {
 protected:
  // A player of class 1 at the level, its class abilities in place.
  void MakeLevel(QdPlayer& player, int16_t level) {
    // The raw setter puts class 1 and level 0 in place without going through SetAbil. SetAbil then
    // sees a pair that differs from the held one, which it needs, since it returns false for an
    // unchanged pair. Level 0 stops here and leaves a player without class abilities.
    player.SetClassOrLevelRaw(2, 1);
    player.SetClassOrLevelRaw(1, 0);
    if (level > 0) {
      ASSERT_TRUE(player.SetAbil(1, level, false, false));
    }
  }
  // Grade 1 needs 100 points, grade 2 needs 0x10000012C; loaded the way the
  // tables reach the manager.
  void LoadGrowthTable() {
    // The ASSERTs here end only this helper, not the calling test. The RemainSize check makes sure
    // the row format consumed the whole fixture; leftover bytes would mean the rows were read with
    // the wrong layout.
    DefTables tables;
    Kt::Stream rows = tabletest::StreamOf(vtest::Fixture("rules/player/tests/data/growth_table.hex"));
    ASSERT_TRUE(TableOpsOf(SlotOfPosition(93)).pop(&tabletest::At<93>(tables), rows));
    ASSERT_EQ(rows.RemainSize(), 0u);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
};

// Stats set one after another on a player of level 0 (factor 1 in every
// level formula), with what they derive.
TEST_F(PlayerChange, BaseStatsDeriveTheCombatValues) {
  // All rows act on the same player, so each lists what is held after that row and the ones before
  // it. 7221, for example, is 10 after the first row and 160 after the second, and the fourth row,
  // which sets 7043 to 0, must leave it at 160.
  QdPlayer player;
  const struct {
    uint16_t type;
    int32_t value;
    std::vector<std::pair<uint16_t, int32_t>> derived;
  } steps[] = {
      {7063, 60, {{7221, 10}, {7231, 10}, {7091, 24}, {7001, 1500}}},
      {7043, 100, {{7221, 160}, {7231, 160}, {7491, 200}, {7091, 104}}},
      {7053, 100, {{7331, 200}, {7341, 200}, {7101, 240}, {7021, 2500}}},
      {7043, 0, {{7221, 160}, {7491, 200}}},    // 0 derives nothing
      {7053, -5, {{7331, 200}, {7101, 240}}},   // negative: logged, nothing
  };
  RuleLogCapture log;
  for (const auto& step : steps) {
    player.SetAbil(step.type, step.value, false, false);
    for (const auto& [type, value] : step.derived) EXPECT_EQ(player.GetAbil(type), value) << step.type << " " << type;
  }
  EXPECT_TRUE(log.Saw(L" INT cannot be NEGATIVE [-5]"));
}

TEST_F(PlayerChange, WatchedAbilitiesAreToldOnAMapServer) {
  QdPlayer player;
  UnitMessageLog messages;
  player.Attach(&messages);
  // The first change happens before a server process exists and must stay silent. The next one
  // moves 7043 from 5 to 6 with server type 2 in place and is reported. 7044 changes as well but
  // is not a watched ability, so the count stays at one.
  player.SetAbil(7043, 5, false, false);
  EXPECT_TRUE(messages.OfType(UM_CHANGE).empty()) << "no server type 2 installed";
  RecordingServerProcess server;
  server.identity.nServerType = 2;
  player.SetAbil(7043, 6, false, false);
  player.SetAbil(7044, 6, false, false);
  ASSERT_EQ(messages.OfType(UM_CHANGE).size(), 1u);
  // The message holds the type and the ability number but not the new value: 83 1B is 0x1B83,
  // which is 7043.
  EXPECT_EQ(messages.OfType(UM_CHANGE)[0], vtest::HexBytes("6B EA 83 1B"));
}

TEST_F(PlayerChange, ClassChangesRebuildTheClassAbilitiesAndRefill) {
  QdPlayer player;
  MakeLevel(player, 1);
  EXPECT_EQ(player.GetAbil(7001), 100);
  EXPECT_EQ(player.GetAbil(101), player.GetAbil(7003));
  // Lowering 101 to 40 makes a refill visible: it stays 40 when the same level is set again and
  // returns to the value of 7003 when the class changes.
  player.SetAbil(101, 40, false, false);
  EXPECT_FALSE(player.SetAbil(1, 1, false, false)) << "the same pair";
  EXPECT_EQ(player.GetAbil(101), 40) << "and no refill";
  UnitMessageLog messages;
  player.Attach(&messages);
  ASSERT_TRUE(player.SetAbil(2, 2, false, false));
  tagTypeValue key;
  player.GetClassLevel(key);
  EXPECT_EQ(key, tagTypeValue(2, 1));
  EXPECT_EQ(player.GetAbil(7001), 1100);
  EXPECT_EQ(player.GetAbil(101), player.GetAbil(7003));
  EXPECT_EQ(player.GetAbil(105), player.GetAbil(7023));
  // One message, for ability 2, is expected. The rebuilt 7001 and the refilled 101 and 105 are not
  // reported one by one.
  EXPECT_EQ(messages.OfType(UM_CHANGE), (std::vector<vtest::Bytes>{vtest::HexBytes("6B EA 02 00")}));
  // A level without a definition is refused before anything is stored, so the player keeps level
  // 1.
  EXPECT_FALSE(player.SetAbil(1, 9, false, false)) << "no definition for the pair";
  EXPECT_EQ(player.GetAbil(1), 1);
}

TEST_F(PlayerChange, ALevelLimitOnlyChecksThePair) {
  QdPlayer player;
  MakeLevel(player, 1);
  // Ability 8 replaces the level used for the class abilities without touching ability 1. Levels
  // 1, 2 and 3 give 100, 200 and 300 for 7001, so the value shows which level is in force: 300
  // under the limit, 200 once it is set back to 0.
  ASSERT_TRUE(player.SetAbil(8, 3, false, false));
  EXPECT_EQ(player.GetAbil(7001), 300) << "the limit level's class abilities";
  player.SetAbil(101, 40, false, false);
  ASSERT_TRUE(player.SetAbil(1, 2, false, false));
  EXPECT_EQ(player.GetAbil(1), 2);
  EXPECT_EQ(player.GetAbil(101), 40) << "no refill while the limit holds";
  EXPECT_EQ(player.GetAbil(7001), 300);
  {
    RuleLogCapture log;
    EXPECT_FALSE(player.SetAbil(1, 9, false, false)) << "no definition for the pair";
    EXPECT_EQ(player.GetAbil(1), 2);
    // Wait for the log before counting, as a count of 0 taken too early would prove nothing.
    ASSERT_TRUE(AwaitRuleLog(log));
    EXPECT_EQ(log.Count(L" Cannot find ClassDef Class[1], Level[9]"), 0) << "a look-up only, not logged";
  }
  ASSERT_TRUE(player.SetAbil(8, 0, false, false));
  EXPECT_EQ(player.GetAbil(8), 0);
  EXPECT_EQ(player.GetAbil(7001), 200) << "back at the own level";
}

TEST_F(PlayerChange, GrowthRisesOneGradePerCall) {
  QdPlayer player;
  UnitMessageLog messages;
  player.Attach(&messages);
  // Ability 569 holds the points and 568 the grade. Without a table the call must not even store
  // the points.
  player.SetGrowthPoint(1000);
  EXPECT_EQ(player.GetAbil64(569), 0) << "no growth table: nothing happens";
  LoadGrowthTable();
  player.SetGrowthPoint(1000);
  EXPECT_EQ(player.GetAbil64(569), 1000);
  EXPECT_EQ(player.GetAbil(568), 1) << "one grade only";
  // The need for grade 2 is 4294967596, just above the 32-bit range. Cut to 32 bits it would be
  // 300, and these points would wrongly reach the grade.
  player.SetGrowthPoint(4294967595);
  EXPECT_EQ(player.GetAbil64(569), 4294967595);
  EXPECT_EQ(player.GetAbil(568), 1) << "one point short of the 64-bit need";
  player.SetGrowthPoint(4294967596);
  EXPECT_EQ(player.GetAbil(568), 2);
  // Two messages match the two grades reached. They arrive although no server process was
  // installed, unlike the watched abilities above.
  EXPECT_EQ(messages.OfType(UM_CHANGE).size(), 2u);
  player.SetGrowthPoint(5000000000);
  EXPECT_EQ(player.GetAbil(568), 2) << "no row for grade 3";
  EXPECT_EQ(player.GetAbil64(569), 4294967596) << "nor are the points kept";
}

TEST_F(PlayerChange, GrowthUnderThePlayTimeRate) {
  LoadGrowthTable();
  // The rate is a percentage that counts only with the kUse flag: 3 at 50 gives 1.5 and so 1 with
  // it, but 3 without it. Ability 20512 works in ten-thousandths: 5000 turns 10 into 15, and
  // -20000 would make the factor -1, which is held at a gain of 0.
  const struct {
    int32_t bonus;
    uint8_t playFlag;
    int32_t rate;
    int64_t amount;
    int64_t gained;
  } cases[] = {
      {0, QdPlayerPlayTime::kUse, 50, 1, 1},   // 0.5 counts as 1
      {0, QdPlayerPlayTime::kUse, 50, 3, 1},   // 1.5 truncated
      {0, 0, 50, 3, 3},                        // no limit in force
      {5000, 0, 100, 10, 15},                  // ability 20512 adds half
      {-20000, 0, 100, 10, 0},                 // below 0 gains nothing
  };
  for (const auto& c : cases) {
    // A new player per case starts at 0 points, so the total equals the gain.
    QdPlayer player;
    player.SetAbil(20512, c.bonus, false, false);
    player.SetPlayFlag(c.playFlag);
    player.SetRate1(c.rate);
    player.AddGrowthPoint(c.amount);
    EXPECT_EQ(player.GetAbil64(569), c.gained) << c.amount << " at " << c.rate;
  }
}

TEST_F(PlayerChange, RevivalRefillsAndTellsTheClient) {
  RecordingServerProcess server;
  QdPlayer player;
  MakeLevel(player, 2);
  player.SetID(GuidOf(0x10));
  player.SetAbil(101, 0, false, false);
  // Drop what the set-up sent, so that the checks below see only the packets of the revival.
  server.sent.clear();
  player.Revive(0, 1, -1, -1);
  EXPECT_EQ(player.GetAbil(101), 200);
  EXPECT_EQ(player.GetAbil(105), player.GetAbil(7023));
  ASSERT_FALSE(server.Inner().empty());
  const vtest::Bytes abilities = server.Inner().back();
  EXPECT_EQ(abilities[0] | abilities[1] << 8, PT_M_C_NFY_STATE_CHANGE2);
  // The count follows the 2-byte type, the 16-byte guid and one more byte, which puts it at offset
  // 19.
  EXPECT_EQ(abilities[2 + 16 + 1], 2) << "101 and 105 in one message";
  for (const vtest::Bytes& sent : server.Inner()) EXPECT_NE(sent[0], 0x41) << "kind 0 sends no revival packet";
  server.sent.clear();
  player.Revive(5, 1, 10, 10);
  ASSERT_FALSE(server.Inner().empty());
  // The two 0A numbers are the last two arguments of Revive, sent as 32-bit values after the guid.
  EXPECT_EQ(server.Inner().back(), playertest::JoinBytes({vtest::HexBytes("41 00"), playertest::GuidBytes(GuidOf(0x10)),
                                                          vtest::HexBytes("0A 00 00 00  0A 00 00 00  00")}));
}

TEST_F(PlayerChange, DeathTellsTheClient) {
  RecordingServerProcess server;
  QdPlayer player;
  player.SetID(GuidOf(0x20));
  player.SetAbil(101, 10, false, false);
  player.OnDie();
  EXPECT_EQ(player.GetState(), kUnitStateDead);
  ASSERT_FALSE(server.Inner().empty());
  EXPECT_EQ(server.Inner()[0], playertest::JoinBytes({vtest::HexBytes("27 10"), playertest::GuidBytes(GuidOf(0x20))}));
}

TEST_F(PlayerChange, NoDamageWhileQuietOrHyperMoving) {
  QdPlayer player;
  player.SetAbil(7001, 100, false, false);
  player.SetAbil(101, 80, false, false);
  ASSERT_TRUE(player.SetState(0));
  // A refused hit still fills in the remaining amount, here the untouched 80. In state 4 the same
  // 30 brings it to 50.
  int32_t damage = 30;
  int32_t remaining = 0;
  EXPECT_FALSE(player.TakeDamage(damage, remaining)) << "state 0 is quiet";
  EXPECT_EQ(remaining, 80);
  ASSERT_TRUE(player.SetState(4));
  EXPECT_TRUE(player.TakeDamage(damage, remaining));
  EXPECT_EQ(remaining, 50);
  // 4204 is the ability that StartHyperMove raises; while it is set, state 4 no longer lets damage
  // through.
  player.AddCountAbil(4204, 0x10000, true, 0);
  EXPECT_FALSE(player.TakeDamage(damage, remaining));
}

TEST_F(PlayerChange, PlusLevelsOfTheEquipment) {
  QdPlayer player;
  QdBaseItemContainer* worn = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(7, worn), 0);
  // Four items at +8 are worn but 125 must be 3, so one of these slots lies outside the counted
  // positions. The abilities are read after RefreshInvenAbil, which works them out from the
  // container.
  for (const uint8_t slot : {3, 11, 24, 6}) {
    QdBase_Item item;
    item.SetItemNo(100 + slot);
    item.SetCount(1);
    item.EnchantInfo().SetPlusLevel(8);
    ASSERT_EQ(worn->AddItemDirect(item, SItemPos(7, slot)), 0) << int{slot};
  }
  player.RefreshInvenAbil();
  EXPECT_EQ(player.GetAbil(125), 3) << "three of the eight positions at +8";
  EXPECT_EQ(player.GetAbil(124), 8);
}

TEST_F(PlayerChange, SystemNoticesNeedTheSwitchUnlessForced) {
  RecordingServerProcess server;
  QdPlayer player;
  // Neither call may send: the first is unforced with the switch off, the second is forced but has
  // no text. The two packets counted below come from the forced call and from the call made after
  // the switch is on.
  player.SendSystemNotice(L"hi", 2, false);
  player.SendSystemNotice(L"", 2, true);
  EXPECT_TRUE(server.sent.empty());
  player.SendSystemNoticeForced(L"hi", 2);
  server.noticeSwitch = 1;
  player.SendSystemNotice(L"hi", 2, false);
  ASSERT_EQ(server.Inner().size(), 2u);
  // The text goes out as its length in characters, 2, then two bytes per character, with the
  // second argument as the closing byte.
  EXPECT_EQ(server.Inner()[0], vtest::HexBytes("C0 36  02 00 00 00 68 00 69 00  02"));
}

// 14022 carries a 32-bit value, as the client reads it.
TEST_F(PlayerChange, WarningsGoToTheOwnClient) {
  RecordingServerProcess server;
  QdPlayer player;
  player.SendWarnMessage(99, 1);
  player.SendWarnMessage2(800, 10, 1);
  // The arguments travel as a block with its own length: 04 00 00 00, then 100 as 64 00 00 00.
  Kt::Stream args;
  args.Push(int32_t{100});
  player.SendWarnMessage3(5, args, 1);
  ASSERT_EQ(server.Inner().size(), 3u);
  EXPECT_EQ(server.Inner()[0], vtest::HexBytes("C5 36  63 00 00 00  01"));
  EXPECT_EQ(server.Inner()[1], vtest::HexBytes("C6 36  20 03 00 00  0A 00 00 00  01"));
  EXPECT_EQ(server.Inner()[2], vtest::HexBytes("C7 36  05 00 00 00  04 00 00 00  64 00 00 00  01"));
}

}  // namespace
