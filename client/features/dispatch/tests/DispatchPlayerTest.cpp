/*
 * Drives a DispatchPlayer bound to a real QdPlayer and checks that what goes in through the view
 * comes out of the player's own getters. The premium tests go one step further: definitions are
 * built in a shared manager, the view sets the service and its dates, and a DispatchRegistry
 * passes the result on to the shared QdPilotMan. A last test resolves a guide name through the
 * shared tables. Fixtures and tests that fill shared managers empty them again at the end.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/dispatch/DispatchPlayer.h"
#include "client/features/dispatch/DispatchRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/premium/S_PST_QuestOnceMore.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"

namespace {

// Different arguments give different GUIDs, since the last byte is the one part that is set.
Kt::GUID PlayerGuid(uint8_t last) {
  Kt::GUID guid;
  guid.Data4[7] = last;
  return guid;
}

Kt::Stream Payload(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

class DispatchPlayerTest : public ::testing::Test {
 protected:
  DispatchPlayerTest() { view.Bind(&player); }

  // Declared before the view, so the player is built first and destroyed last, and the view's
  // binding holds for the view's whole life.
  QdPlayer player;
  DispatchPlayer view;
};

TEST_F(DispatchPlayerTest, GuildCoupleAndPartnerAreThePlayersThreeRelations) {
  view.SetGuildGuid(PlayerGuid(1));
  view.SetCoupleGuid(PlayerGuid(2));
  view.SetPartnerGuid(PlayerGuid(3));
  EXPECT_EQ(player.GetGuildGuid(), PlayerGuid(1));
  EXPECT_EQ(player.GetCoupleGuid(), PlayerGuid(2));
  EXPECT_EQ(player.GetPartnerGuid(), PlayerGuid(3));
  // The partner is also visible in the basic info record, as kGuid84.
  EXPECT_EQ(player.GetBasicInfo().kGuid84, PlayerGuid(3));
}

TEST_F(DispatchPlayerTest, ANamedEntryKeepsItsTwelveBytesAsThePosition) {
  // 1.0f, 2.0f and a quiet NaN with a payload: every bit must survive.
  const std::array<uint8_t, 12> block{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x01, 0x00, 0xC0, 0x7F};
  EXPECT_TRUE(view.AddNamedEntry(PlayerGuid(7), L"Mira", 0xFFFFFFFFu, block));

  SPlayerGuidRecord record;
  ASSERT_TRUE(player.FindGuidRecord(PlayerGuid(7), record));
  EXPECT_EQ(record.kText, L"Mira");
  // The value is stored signed, so 0xFFFFFFFF is held as -1 and must be cast back to compare.
  EXPECT_EQ(static_cast<uint32_t>(record.iValue), 0xFFFFFFFFu);
  std::array<uint8_t, 12> kept{};
  // Compared as bytes, because a NaN is not equal to itself and a float comparison would fail even
  // for a perfect copy.
  std::memcpy(kept.data(), &record.kPos, kept.size());
  EXPECT_EQ(kept, block);

  // The list is keyed by GUID, with no bound: a GUID already held is refused.
  EXPECT_TRUE(view.AddNamedEntry(PlayerGuid(8), L"Oren", 1, block));
  EXPECT_FALSE(view.AddNamedEntry(PlayerGuid(8), L"Other", 2, block));
  ASSERT_TRUE(player.FindGuidRecord(PlayerGuid(8), record));
  EXPECT_EQ(record.kText, L"Oren");
  // The first removal succeeds and the second reports false, as the entry is already gone.
  EXPECT_TRUE(view.RemoveNamedEntry(PlayerGuid(7)));
  EXPECT_FALSE(view.RemoveNamedEntry(PlayerGuid(7)));
}

TEST_F(DispatchPlayerTest, AnEmotionSetIsTheGroupsSavedSlot) {
  IDispatchPlayer::EmotionSet set{};
  ASSERT_TRUE(view.GetEmotionSet(1, set));
  EXPECT_EQ(set, IDispatchPlayer::EmotionSet{});
  // An emotion's byte is its number divided by 8 and its bit is the remainder: 159 gives byte 19,
  // bit 7, which is 0x80.
  set[19] = 0x80;  // emotion 159
  set[0] = 0x01;   // emotion 0
  view.SetEmotionSet(1, set);

  SPlayerSavedSlot slot;
  ASSERT_TRUE(player.GetSavedSlot(1, slot));
  EXPECT_EQ(slot.abyData[19], 0x80);
  EXPECT_EQ(slot.abyData[0], 0x01);
  // Group 0's slot must stay untouched by the write to group 1.
  ASSERT_TRUE(player.GetSavedSlot(0, slot));
  EXPECT_EQ(slot.abyData[19], 0x00);
  EXPECT_FALSE(view.GetEmotionSet(3, set));
}

TEST_F(DispatchPlayerTest, RecordsWithoutAPlaceOfTheirOwnElsewhere) {
  Kt::PackedTime time;
  time.SetDay(9);
  view.SetRecommendTime(time);
  view.SetRecommendPoints(40);
  EXPECT_EQ(player.GetRecommendTime().Day(), 9u);
  EXPECT_EQ(player.GetRecommendPoints(), 40u);

  Kt::TimeStamp first;
  first.year = 2025;
  Kt::TimeStamp second;
  second.year = 2030;
  view.SetDatedRecord(1, first);
  view.SetDatedRecord(2, second);  // only key 1 is kept
  // A copy: the record is packed and its year may stand unaligned.
  const int16_t datedYear = player.GetDatedRecord().year;
  EXPECT_EQ(datedYear, 2025);

  view.SetHyperMoveGuid(PlayerGuid(4));
  EXPECT_EQ(player.GetHyperMove().kAuthGuid, PlayerGuid(4));
  view.SetRecordMap({{3, 30}, {5, 50}});
  EXPECT_EQ(player.GetIntMap(), (std::map<int32_t, int32_t>{{3, 30}, {5, 50}}));
  view.SetHomeAddress(12, 3401);
  EXPECT_EQ(player.GetHomeAddress().Town, 12);
  EXPECT_EQ(player.GetHomeAddress().House, 3401u);
}

TEST_F(DispatchPlayerTest, AchievementsAreCompletedClearedMarkedAndDated) {
  view.SetAchieved(17);
  EXPECT_TRUE(player.GetAchievements().IsComplete(17));
  EXPECT_TRUE(player.GetAchievements().IsRewardPending(17));
  // Setting the mark ends the pending reward but leaves the achievement complete.
  view.SetNewMark(17, true);
  EXPECT_FALSE(player.GetAchievements().IsRewardPending(17));
  view.AddGroupPoints(2, 15);
  view.AddGroupPoints(7, 99);  // outside the groups
  EXPECT_EQ(player.GetAchievements().GetPoint(2), 15);
  // Point 0 follows the total: it is 15, so the 99 for group 7 was dropped and not added to the
  // sum.
  EXPECT_EQ(player.GetAchievements().GetPoint(0), 15);
  EXPECT_TRUE(view.ClearAchieved(17));
  EXPECT_FALSE(player.GetAchievements().IsComplete(17));
  // Clearing returns false for a number that cannot be cleared, here 1000.
  EXPECT_FALSE(view.ClearAchieved(1000));

  Kt::PackedTime time;
  time.SetHour(6);
  view.SetAchievementDate(40, time);
  int32_t bits = 0;
  EXPECT_TRUE(player.GetAchievements().GetTimeLimit(40, bits));
  view.RemoveAchievementDate(40);
  EXPECT_FALSE(player.GetAchievements().GetTimeLimit(40, bits));
}

TEST_F(DispatchPlayerTest, TheJobSkillPoolsAreSetWholeOrNotAtAll) {
  // Exhaustion 5, bless 6, then two stamps of 16 bytes: 2024-03-05 and 2024-03-06.
  const vtest::Bytes stamp1{0xE8, 0x07, 0x03, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  const vtest::Bytes stamp2{0xE8, 0x07, 0x03, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  vtest::Bytes bytes{0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00};
  bytes.insert(bytes.end(), stamp1.begin(), stamp1.end());
  bytes.insert(bytes.end(), stamp2.begin(), stamp2.end());

  // The full payload is 4 + 4 + 16 + 16 = 40 bytes and this one has 39. Exhaustion's own four
  // bytes are all there, yet it must stay 0, because nothing is stored until everything has been
  // read.
  Kt::Stream cut = Payload(vtest::Bytes(bytes.begin(), bytes.end() - 1));
  view.ApplyJobSkillEvent(104, cut);
  EXPECT_EQ(player.GetJobSkill().m_iExhaustion, 0);

  Kt::Stream whole = Payload(bytes);
  view.ApplyJobSkillEvent(104, whole);
  const QdJobSkillExpertness& record = player.GetJobSkill();
  EXPECT_EQ(record.m_iExhaustion, 5);
  EXPECT_EQ(record.m_iBless, 6);
  EXPECT_EQ(record.m_kExhaustionTime.day, 5);
  EXPECT_EQ(record.m_kBlessTime.day, 6);
  EXPECT_EQ(record.m_kBlessTime.year, 2024);
}

tagTblDefTable202 ServiceRow(int32_t serviceNo, int32_t typeNo) {
  tagTblDefTable202 row;
  row.f1 = serviceNo;
  row.f4 = 30;
  // The first of the 30 numbers is the type and the other 29 are zero.
  int32_t numbers[30] = {typeNo};
  std::memcpy(row.f5, numbers, sizeof(numbers));
  return row;
}

tagTblDefTable203 TypeRow(int32_t typeNo, uint16_t serviceType) {
  tagTblDefTable203 row;
  row.m0 = typeNo;
  row.m4[0] = static_cast<int16_t>(serviceType);
  return row;
}

// Service 3 grants quests once more (kind 7).
class DispatchPremiumTest : public DispatchPlayerTest {
 protected:
  DispatchPremiumTest() {
    // The game clock stands at noon on 5 March 2024, inside the service period of 1 to 31 March
    // used below, so the remaining time is positive whatever the real date is.
    const win32::SYSTEMTIME now{2024, 3, 0, 5, 12, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
    CONT_DEF_PREMIUM_SERVICE services;
    CONT_DEF_PREMIUM_TYPE types;
    // The row's key is 1 but the service is looked up by its number, 3. Service 3 names type 12,
    // and type 12 has kind 7.
    services[1] = ServiceRow(3, 12);
    types[12] = TypeRow(12, 7);
    EXPECT_TRUE(Defs().Build(services, types));
  }
  // The definitions and the pilot's premium record are shared, so both are emptied for the next
  // test.
  ~DispatchPremiumTest() override {
    Defs().Clear();
    Pilots().SetPremiumRecord({});
  }
  static QdDefPremiumServiceMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr(); }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  Kt::ManualClock clock;
  DispatchRegistry registry;
};

TEST_F(DispatchPremiumTest, TheServiceItsDatesAndEntriesReachTheRegistrysCopy) {
  Kt::PackedTime time;
  EXPECT_FALSE(view.SetQuestOnceMoreEntry(10, time));  // no service yet

  // An empty stream brings no entries, so the one read back later comes from
  // SetQuestOnceMoreEntry.
  view.SetPremiumService(3, Kt::Stream());
  Kt::TimeStamp start;
  start.year = 2024;
  start.month = 3;
  start.day = 1;
  Kt::TimeStamp end = start;
  end.day = 31;
  view.SetPremiumStartTime(start);
  view.SetPremiumEndTime(end);
  time.SetDay(6);
  EXPECT_TRUE(view.SetQuestOnceMoreEntry(10, time));
  EXPECT_EQ(player.GetPremiumService()->GetService<S_PST_QuestOnceMore>()->UseTime.at(10).Day(), 6u);
  EXPECT_GT(view.GetPremiumRemainTime(), 0);

  // Carries the view's premium data over to QdPilotMan, where the service number is then read.
  registry.SetPremiumInfo(view);
  EXPECT_EQ(Pilots().GetPremiumServiceNo(), 3);
  // The number (4 bytes), start 16, end 16, then kind 7's type, length 12 and its map
  // (count 1, quest type 10, the packed time).
  std::vector<uint8_t> record = DispatchPlayer::PremiumRecord(player);
  // 56 bytes in all; the last 12 are the map's count, one quest type and one packed time, 4 bytes
  // each.
  ASSERT_EQ(record.size(), 4u + 16u + 16u + 4u + 4u + 12u);
  EXPECT_EQ(vtest::Bytes(record.begin(), record.begin() + 4), (vtest::Bytes{0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(vtest::Bytes(record.begin() + 4, record.begin() + 6), (vtest::Bytes{0xE8, 0x07}));
  // The end stamp starts at 4 + 16 = 20. Its year and month take two bytes each, so the day is at
  // 24.
  EXPECT_EQ(record[4 + 16 + 4], 31);
  // Stops at 52, before the packed time, whose bits are not compared here.
  EXPECT_EQ(vtest::Bytes(record.begin() + 36, record.begin() + 52),
            (vtest::Bytes{0x07, 0, 0, 0, 0x0C, 0, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0}));

  view.ClearPremium();
  // The cleared state is passed on by a second call, after which the pilot's service number is 0.
  registry.SetPremiumInfo(view);
  EXPECT_EQ(Pilots().GetPremiumServiceNo(), 0);
  EXPECT_EQ(view.GetPremiumRemainTime(), 0);
}

}  // namespace

namespace {

// The name is found in three steps: save index 11 gives book item 5001, that item's row gives text
// number 777001, and the text table gives the words.
TEST(DispatchGuideName, AGuideIsNamedAfterTheBookItemOfItsSaveIndex) {
  TiXmlDocument document;
  document.Parse("<TEXT ID=\"777001\" Text=\"Book of Ores\"/>");
  CTableDataManager& tablesNow = Kt::TSingleton<CTableDataManager>::Instance();
  tablesNow.ParseDefStringNode(document.FirstChild());
  DefTables tables;
  tagTblDefJobSkillSaveIdx row;
  row.bookItemNo = 5001;
  tabletest::At<186>(tables)[11] = row;
  tagTblDefItem item;
  item.m0[0] = 5001;
  item.m0[1] = 777001;
  tabletest::At<11>(tables)[tagTBL_KEY<int>(5001)] = item;
  ASSERT_TRUE(tabletest::Fill(tablesNow, tables));

  DispatchRegistry registry;
  std::wstring name;
  EXPECT_TRUE(registry.GetJobSkillGuideName(11, name));
  EXPECT_EQ(name, L"Book of Ores");
  // Save index 12 has no row, so the lookup fails at the first step.
  EXPECT_FALSE(registry.GetJobSkillGuideName(12, name));
  tablesNow.Clear();
}

}  // namespace
