// The quest rule questions asked of one player: may the quest be taken,
// what a random quest step rewards, the fixed quest set, quest periods.
#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"

namespace {

using playertest::PlayerTest;
namespace qu = QdQuestInfoUtil;

// The starting state is an acceptable pair: a player of class 1 at level 10, and a quest of type 1
// that asks for class 1 and at least level 10. The tests then change single conditions, so the
// answer they get can be traced to that change.
class QuestAccept : public PlayerTest {
 protected:
  QuestAccept() {
    player.SetClassOrLevelRaw(2, 1);
    player.SetClassOrLevelRaw(1, 10);
    quest.m_kBasic.iType = 1;
    quest.m_kLimit.SetClass(1);
    quest.m_kLimit.iMinLevel = 10;
  }

  QdPlayer player;
  QdQuestInfo quest;
};

TEST_F(QuestAccept, APlayerInRangeMayTakeTheQuest) {
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_OK);
  // A missing player and a missing quest share one answer, so a caller cannot tell them apart by
  // it.
  EXPECT_EQ(qu::CheckAcceptQuest(nullptr, 500, &quest), qu::AQ_NO_PLAYER);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, nullptr), qu::AQ_NO_PLAYER);
}

TEST_F(QuestAccept, ACompletedQuestAnswersCompletedBeforeItsLimits) {
  player.GetMyQuest()->AddEndQuest(500, L"test");
  quest.m_kLimit.iClassMask = 0;
  // A minimum of 99 would turn the level 10 player away by itself. Getting the completed answer,
  // and below the in-progress answer, shows that the player's quest lists are looked at before the
  // limits.
  quest.m_kLimit.iMinLevel = 99;
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_COMPLETED);
  player.GetMyQuest()->AddIngQuest(501, 1);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 501, &quest), qu::AQ_IN_PROGRESS);
}

TEST_F(QuestAccept, OneLevelBelowHasItsOwnAnswer) {
  // The minimum is 10, so level 9 is short by exactly one and has its own answer, while 8 gets the
  // general one.
  player.SetClassOrLevelRaw(1, 9);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_ONE_LEVEL_BELOW);
  player.SetClassOrLevelRaw(1, 8);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_LEVEL);
  // The player is still at level 8 here, so acceptance can only come from the change of quest
  // type.
  quest.m_kBasic.iType = 10;
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_OK) << "random quests skip the level";
}

TEST_F(QuestAccept, ClassGuildAndCoupleChecks) {
  player.SetClassOrLevelRaw(2, 2);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_CLASS);
  player.SetClassOrLevelRaw(2, 1);
  // Type 7 asks for a guild, and this player was given none.
  quest.m_kBasic.iType = 7;
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_GUILD);
  quest.m_kBasic.iType = 8;
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_COUPLE) << "no partner";
  // A partner alone is not enough. Type 8 needs the partner's GUID and also bit 0 of the couple
  // state.
  player.SetCoupleGuid(playertest::GuidOf(3));
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_COUPLE) << "no state bit";
  player.SetCoupleState(0x1);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_OK);
  // Bit 0 satisfied type 8 but does not count for type 9, which looks at bit 2, the value 0x4.
  quest.m_kBasic.iType = 9;
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_COUPLE) << "type 9 needs bit 2";
  player.SetCoupleState(0x4);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_OK);
}

TEST_F(QuestAccept, QuestListsAndHouse) {
  quest.m_kLimitNotQuest = {700};
  // Quest 700 stays in progress for the rest of the test. Here it blocks the quest, and further
  // down, once the ban is cleared, the same entry meets the condition that 700 must be in
  // progress.
  player.GetMyQuest()->AddIngQuest(700, 1);
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_QUEST);
  quest.m_kLimitNotQuest.clear();
  // Quest 701 has to be completed, so the refusal lasts until it is added to the ended quests.
  quest.m_kLimitEndQuestAnd = {701};
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_QUEST);
  player.GetMyQuest()->AddEndQuest(701, L"test");
  quest.m_kLimitIngQuest = {700};
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_OK);
  // A quest with this home type is refused until the player has a home address.
  quest.m_kMyHome.iType = 50;
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_HOUSE);
  player.SetHomeAddress(SHomeAddr{2, 9});
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_OK);
}

TEST_F(QuestAccept, SkillConditionsNeedLearnedSkills) {
  // The player has learned nothing, so one required skill is enough for the refusal.
  quest.m_kLimit.kSkillAnd = {101};
  EXPECT_EQ(qu::CheckAcceptQuest(&player, 500, &quest), qu::AQ_SKILL);
}

TEST_F(QuestAccept, QuestItemsByKindAndQuestType) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  // The inner pair holds the values of abilities 5019 and 5020. Item 62 shares 110 with item 61
  // and 10 with item 60, so a search that compared only one of the two would find the wrong item.
  const std::pair<int32_t, std::pair<int32_t, int32_t>> rows[] = {{60, {109, 10}}, {61, {110, 11}}, {62, {110, 10}}};
  for (const auto& [itemNo, kinds] : rows) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items[tagTBL_KEY<int>(itemNo)] = row;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(
        itemNo, {{5014, 100}, {5010, 100}, {5015, 1}, {5019, kinds.first}, {5020, kinds.second}});
  }
  // The item definitions live in a singleton that outlasts the test. Clearing them in a destructor
  // also works when an ASSERT leaves the test early.
  struct InstalledItems {
    InstalledItems(const CItemDefMgr::CONT_ROW& rows, const CItemDefMgr::CONT_ABIL_ROW& abilRows) {
      Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abilRows);
    }
    ~InstalledItems() { Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear(); }
  } installed(items, abils);
  uint8_t slot = 0;
  for (const auto& [itemNo, kinds] : rows) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    Kt::GUID guid;
    // The item number goes into the GUID so that the three items have different ones.
    guid.Data1 = static_cast<uint32_t>(itemNo);
    item.Guid(guid);
    // The slots run 0, 1, 2 in the order of the rows, which is why item 62 is expected at y = 2
    // below.
    ASSERT_EQ(player.GetInven()->AddItemDirect(item, SItemPos(1, slot++)), 0);
  }
  QdBase_Item found;
  SItemPos pos;
  // The arguments are given in the reverse order of the pairs above: first the value of 5020, then
  // that of 5019.
  ASSERT_TRUE(qu::FindQuestItem(&player, 10, 110, found, pos));
  EXPECT_EQ(found.ItemNo(), 62);
  EXPECT_EQ(pos.y, 2);
  EXPECT_TRUE(qu::HasQuestItem(&player, 11, 110));
  // Item 60 has both values, 10 and 109, but it was given no time limit and so does not count.
  EXPECT_FALSE(qu::HasQuestItem(&player, 10, 109)) << "kind 109 only with a time limit";
  EXPECT_FALSE(qu::HasQuestItem(&player, 12, 110));
  EXPECT_FALSE(qu::HasQuestItem(nullptr, 10, 110));
}

TEST(QuestItemCount, KindsCompareTheHeldCount) {
  // The second number is the wanted count and the third the held one. Kind 1 accepts 5 of 5 but
  // not 4, kind 2 refuses 6, and kind 3 accepts 4 but not 6. Kind 9 passes even with nothing held.
  EXPECT_TRUE(qu::CompareItemCount(1, 5, 5));
  EXPECT_FALSE(qu::CompareItemCount(1, 5, 4));
  EXPECT_FALSE(qu::CompareItemCount(2, 5, 6));
  EXPECT_TRUE(qu::CompareItemCount(3, 5, 4));
  EXPECT_FALSE(qu::CompareItemCount(3, 5, 6));
  EXPECT_TRUE(qu::CompareItemCount(9, 5, 0));
}

TEST(QuestPeriods, DaysInMonthFollowTheLeapRule) {
  EXPECT_EQ(qu::GetDaysInMonth(24, 2), 29);
  // Year 0 divides by 400 and keeps its leap day, while 100 divides by 100 but not by 400 and
  // loses it. Adding 2000 to both changes neither result.
  EXPECT_EQ(qu::GetDaysInMonth(0, 2), 29);
  EXPECT_EQ(qu::GetDaysInMonth(100, 2), 28);
  EXPECT_EQ(qu::GetDaysInMonth(23, 2), 28);
  // A month outside 1 to 12 answers 0, so a caller has to be ready for a month without days.
  EXPECT_EQ(qu::GetDaysInMonth(23, 13), 0);
  EXPECT_EQ(qu::GetDaysInMonth(23, 0), 0);
  EXPECT_EQ(qu::GetDaysInMonth(23, 4), 30);
  EXPECT_EQ(qu::GetDaysInMonth(23, 12), 31);
}

Kt::PackedTime DateOf(uint32_t year, uint32_t month, uint32_t day) {
  Kt::PackedTime time;
  // The year is stored as an offset from 2000, and the argument is unsigned, so an earlier year
  // would wrap. Hour, minute and second keep their initial values.
  time.SetYear(year - 2000);
  time.SetMonth(month);
  time.SetDay(day);
  return time;
}

// The game clock is set to each case's time while the machine's clock shows
// another day of another week: the periods must follow the game clock.
TEST(QuestPeriods, DaysAndWeeksFollowTheGameClock) {
  using Period = void (*)(Kt::PackedTime&, Kt::PackedTime&);
  // A week runs from Monday to the next Monday and a day from midnight to midnight. For Sunday 2
  // March 2025 the start is six days back, 24 February; in 2008 the same walk crosses 29 February
  // and stops at the 25th.
  const Period day = qu::GetDailyPeriod, week = qu::GetWeeklyPeriod;
  const struct {
    Period period;
    uint16_t year, month, date, hour, minute, second;
    Kt::PackedTime begin, end;
    const char* why;
  } cases[] = {
      {week, 2024, 1, 3, 15, 30, 20, DateOf(2024, 1, 1), DateOf(2024, 1, 8), "a Wednesday"},
      {week, 2024, 1, 1, 0, 0, 1, DateOf(2024, 1, 1), DateOf(2024, 1, 8), "the Monday itself"},
      {week, 2025, 3, 2, 23, 59, 59, DateOf(2025, 2, 24), DateOf(2025, 3, 3), "the last second of a Sunday"},
      {week, 2025, 3, 3, 0, 0, 0, DateOf(2025, 3, 3), DateOf(2025, 3, 10), "the first second of the next week"},
      {week, 2008, 3, 2, 8, 0, 0, DateOf(2008, 2, 25), DateOf(2008, 3, 3), "a leap February"},
      {week, 2025, 1, 1, 8, 0, 0, DateOf(2024, 12, 30), DateOf(2025, 1, 6), "the week began last year"},
      {day, 2024, 1, 31, 15, 30, 20, DateOf(2024, 1, 31), DateOf(2024, 2, 1), "into the next month"},
      {day, 2024, 2, 28, 23, 59, 59, DateOf(2024, 2, 28), DateOf(2024, 2, 29), "the last second of a day"},
      {day, 2024, 2, 29, 0, 0, 0, DateOf(2024, 2, 29), DateOf(2024, 3, 1), "the first second of the next"},
      {day, 2024, 12, 31, 23, 59, 59, DateOf(2024, 12, 31), DateOf(2025, 1, 1), "into the next year"},
  };
  Kt::ManualClock machine;
  machine.SetLocalTime(2030, 6, 19, 12);
  for (const auto& c : cases) {
    // The third field, the day of the week, stays 0 whatever the date is, so the weekday has to be
    // worked out from the date itself.
    win32::SYSTEMTIME synced{c.year, c.month, 0, c.date, c.hour, c.minute, c.second, 0};
    ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&synced, &synced)) << c.why;
    Kt::PackedTime begin, end;
    c.period(begin, end);
    EXPECT_EQ(begin, c.begin) << c.why;
    EXPECT_EQ(end, c.end) << c.why;
  }
}

TEST(QuestPeriods, OutsideUnlessStrictlyBetween) {
  const Kt::PackedTime begin = DateOf(2024, 1, 1), end = DateOf(2024, 1, 8);
  // Both ends count as outside: a time equal to the begin is no more within the period than one
  // equal to the end.
  EXPECT_TRUE(qu::IsOutsidePeriod(begin, begin, end));
  EXPECT_FALSE(qu::IsOutsidePeriod(DateOf(2024, 1, 2), begin, end));
  EXPECT_TRUE(qu::IsOutsidePeriod(end, begin, end));
  EXPECT_TRUE(qu::IsOutsidePeriod(DateOf(2023, 12, 31), begin, end));
}

TEST(QuestCauses, ThreeAndEightCompleteQuests) {
  EXPECT_TRUE(qu::IsQuestCause(3));
  EXPECT_TRUE(qu::IsQuestCause(8));
  EXPECT_FALSE(qu::IsQuestCause(1));
  EXPECT_FALSE(qu::IsQuestCause(0));
}

TEST(QuestAbilTypes, TheSevenFixedTypesAreWatched) {
  for (const int32_t type : {103, 7003, 7023, 7043, 7053, 7063, 7073}) {
    EXPECT_TRUE(qu::IsQuestAbilType(type)) << type;
    EXPECT_TRUE(qu::IsQuestCheckAbil(type)) << type;
  }
  // The second question is the wider one. It accepts the seven types and also ability 1, the
  // level, which the first refuses.
  EXPECT_FALSE(qu::IsQuestAbilType(1));
  EXPECT_TRUE(qu::IsQuestCheckAbil(1));
  EXPECT_FALSE(qu::IsQuestAbilType(7004));
}

TEST(QuestFixedSet, TheFirstCompletedInAscendingOrder) {
  QdMyQuest quests;
  EXPECT_EQ(qu::GetFirstEndQuestOfFixedSet(&quests), 0);
  // Added out of order, so the answer 1960 shows that the result follows the quest numbers and not
  // the order of completion. 1966 is not in the set, hence a count of 2 and not 3.
  quests.AddEndQuest(1963, L"test");
  quests.AddEndQuest(1960, L"test");
  quests.AddEndQuest(1966, L"test");
  EXPECT_EQ(qu::GetFirstEndQuestOfFixedSet(&quests), 1960);
  EXPECT_EQ(qu::CountEndQuestOfFixedSet(&quests), 2);
  EXPECT_EQ(qu::CountEndQuestOfFixedSet(nullptr), 0);
}

class QuestRewards : public PlayerTest {};

TEST_F(QuestRewards, RandomStepsClampToTheRow) {
  DefTables tables;
  tagTblDefTable077 random;
  for (int32_t step = 0; step < 10; ++step) {
    // The row is filled as raw bytes, ten 32-bit values at 4 bytes each, and step n holds 100 + n.
    const int32_t value = 100 + step;
    std::memcpy(random.bytes + 4 * step, &value, 4);
  }
  tabletest::At<77>(tables)[tagTBL_KEY<int>(1)] = random;
  tagTblDefTable078 tactics;
  for (int32_t step = 0; step < 10; ++step) {
    tactics.abilType[step] = 200 + step;
    tactics.abilValue[step] = 300 + step;
  }
  tabletest::At<78>(tables)[tagTBL_KEY<int>(1)] = tactics;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));

  QdMyQuest quests;  // empty lists: ten cleared
  QdQuestInfo quest;
  quest.m_kBasic.iType = 10;
  // The step is the ten cleared quests plus the last argument, held within 0 to 9. So 10 + 0
  // becomes 9 and gives 109, 10 - 20 becomes 0 and gives 100, and 10 - 7 = 3 gives 103.
  EXPECT_EQ(qu::GetRewardExp(&quest, &quests, 0), 109);
  EXPECT_EQ(qu::GetRewardExp(&quest, &quests, -20), 100);
  EXPECT_EQ(qu::GetRewardExp(&quest, &quests, -7), 103);
  quest.m_kBasic.iType = 11;
  // For type 11 the two functions read the two halves of one row. Step 10 - 5 = 5 gives the
  // ability type 205 here and its value 305 below.
  EXPECT_EQ(qu::GetRewardExp(&quest, &quests, -5), 205);
  EXPECT_EQ(qu::GetRewardValue2(&quest, &quests, -5), 305);
  // The value picks the row by key. Only key 1 was installed, so 2 finds nothing and the reward is
  // 0.
  quests.SetTacticsRandomQuestValue(2);
  EXPECT_EQ(qu::GetRewardExp(&quest, &quests, 0), 0) << "no row";
  // Type 1 is no random quest, so the reward comes from the quest itself and the tables are left
  // aside.
  quest.m_kBasic.iType = 1;
  quest.m_kReward.iExp = 77;
  quest.m_kReward.iRewardValue2 = 78;
  EXPECT_EQ(qu::GetRewardExp(&quest, &quests, 0), 77);
  EXPECT_EQ(qu::GetRewardValue2(&quest, &quests, 0), 78);
  EXPECT_EQ(qu::GetRewardExp(nullptr, &quests, 0), 0);
  EXPECT_EQ(qu::GetRewardExp(&quest, nullptr, 0), 0);
}

TEST_F(QuestRewards, TheRandomListIsClearedWhenBuiltAndDone) {
  QdMyQuest quests;
  // An empty list alone does not count as cleared; it must first be marked as built. That mark
  // serves type 10 and says nothing about type 11.
  EXPECT_FALSE(qu::IsRandomQuestListCleared(&quests, 10)) << "not built";
  quests.SetRandomQuestBuilt(true);
  EXPECT_TRUE(qu::IsRandomQuestListCleared(&quests, 10));
  EXPECT_FALSE(qu::IsRandomQuestListCleared(&quests, 11));
  EXPECT_FALSE(qu::IsRandomQuestListCleared(&quests, 1));
}

TEST_F(QuestRewards, TheFirstCoupleQuestInProgress) {
  DefTables tables;
  tagTblDefQuestReward couple;
  // This element holds the quest type, as the lookups of quest 600 at the end confirm.
  couple.f4[1] = 8;
  tagTblDefQuestReward plain;
  plain.f4[1] = 1;
  tabletest::At<74>(tables)[tagTBL_KEY<int>(600)] = couple;
  tabletest::At<74>(tables)[tagTBL_KEY<int>(601)] = plain;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  QdMyQuest quests;
  EXPECT_EQ(qu::GetIngCoupleQuest(&quests), 0);
  // A quest of type 1 comes first and must be passed over, not reported as the couple quest.
  quests.AddIngQuest(601, 1);
  EXPECT_EQ(qu::GetIngCoupleQuest(&quests), 0);
  quests.AddIngQuest(600, 1);
  EXPECT_EQ(qu::GetIngCoupleQuest(&quests), 600);
  EXPECT_EQ(qu::GetDefQuestType(600), 8);
  EXPECT_EQ(qu::GetDefQuestType(602), 0);
  // A null second argument gives 0 although quest 600 has a row, so passing null differs from
  // leaving the argument out.
  EXPECT_EQ(qu::GetDefQuestType(600, nullptr), 0);
}

TEST(QuestCost, AnItemEventOfKind103CostsItsValue) {
  BaseUnit unit;
  tagQuestDependItem event;
  event.iType = 103;
  event.iValue = 500;
  CONT_ITEM_MODIFY_ORDER orders;
  qu::AddCostOrder(unit, event, orders);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders.front().type, 256);
  EXPECT_EQ(orders.front().subValue, 0);
  EXPECT_EQ(orders.front().ownerGuid, unit.GetID());
  // Read as a little-endian 32-bit number, the bytes are 0xFFFFFE0C, or -500: the cost goes into
  // the order as a negative amount.
  EXPECT_EQ(WrittenBytes(orders.front().payload), (vtest::Bytes{0x0c, 0xfe, 0xff, 0xff}));
  // An event of another kind adds no order, so the list still holds the single one from before.
  event.iType = 19;
  qu::AddCostOrder(unit, event, orders);
  EXPECT_EQ(orders.size(), 1u);
}

}  // namespace
