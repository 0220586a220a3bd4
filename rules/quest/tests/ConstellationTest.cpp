/*
 * Pins how constellation records are parsed from XML, when a time window is open and how progress
 * survives its byte form. The XML tests feed small inline documents to ParseXml together with
 * number tables made up for the test, so a dropped number can be traced to its table. The progress
 * test reads a fixture, writes it back and only then changes mission states.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <set>
#include <string>

#include "base/text/Stream.h"
#include "rules/quest/ConstellationRecords.h"
#include "rules/quest/IDefTable.h"
#include "rules/quest/tagConstellationProgress.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Answers Has from a fixed set, so each test decides which item, monster or quest numbers exist.
class ConstellationTable : public IDefTable {
 public:
  explicit ConstellationTable(std::set<int32_t> numbers) : numbers_(std::move(numbers)) {}
  bool Has(int32_t number) const override { return numbers_.count(number) != 0; }

 private:
  std::set<int32_t> numbers_;
};

// The returned element belongs to doc and dies with the next call on the same document. Without
// Clear, Parse would append and RootElement would still return the earlier root.
const TiXmlElement* ConstellationXml(TiXmlDocument& doc, const std::string& xml) {
  doc.Clear();
  doc.Parse(xml.c_str());
  return doc.RootElement();
}

TEST(ConstellationTest, CashItemListsDropValuesNotAboveZero) {
  TiXmlDocument doc;
  const ConstellationTable items({10, 20});
  tagConstellationBonusCashItem bonus;
  // The counts are per roulette turn, not per item.
  ASSERT_TRUE(bonus.ParseXml(ConstellationXml(doc, "<C MAPNO='3' ITEM_NO='10/0/-3/20' ITEM_COUNT='1/0/2/5'/>"), &items));
  EXPECT_EQ(bonus.iMapNo, 3);
  EXPECT_EQ(bonus.kItemNo, (std::vector<int32_t>{10, 20}));
  // Each list is filtered on its own: the 0 goes, and three counts remain beside two items, so
  // equal indexes do not pair up.
  EXPECT_EQ(bonus.kItemCount, (std::vector<int32_t>{1, 2, 5}));
  // The element is the one that parsed before, so the null table alone causes the refusal.
  EXPECT_FALSE(bonus.ParseXml(doc.RootElement(), nullptr));

  tagConstellationEntranceCashItem entrance;
  ASSERT_TRUE(entrance.ParseXml(ConstellationXml(doc, "<C MAPNO='3' ITEM_NO='10/0/-3/20'/>")));
  EXPECT_EQ(entrance.kItemNo, (std::vector<int32_t>{10, 20}));
}

TEST(ConstellationTest, DungeonWithConditionMapsAndMissions) {
  TiXmlDocument doc;
  const ConstellationTable items({500});
  const ConstellationTable monsters({1001, 1002});
  const ConstellationTable quests({77});
  tagConstellationDungeon dungeon;
  EXPECT_TRUE(dungeon.ParseXml(
      ConstellationXml(doc,
                       "<DUNGEON POSITION='1' MONSTER='1001/9/1002' ENABLE='1'>"
                       "<CONDITION ITEM='999/1' QUEST='77' LEVEL='10/20'/>"
                       "<REWARD ITEM='500/2' BAGGROUP='4'/>"
                       "<MAPGROUP><MAP ID='1' TYPE='NORMAL'><MAP_MISSION NO='1' TYPE='kill_monster' VALUE01='9'/>"
                       "</MAP><MAP ID='1' TYPE='BOSS'/></MAPGROUP>"
                       "<DUNGEON_MISSION NO='2' TYPE='GET_ITEM' VALUE01='500'/></DUNGEON>"),
      &items, &monsters, &quests));
  // 9 is not in the monster table and is dropped, while its neighbours keep their order.
  EXPECT_EQ(dungeon.kMonsters, (std::vector<int32_t>{1001, 1002}));
  // Item 999 is unknown, which leaves 0 here without failing the whole dungeon.
  EXPECT_EQ(dungeon.kCondition.iItemNo, 0);
  EXPECT_EQ(dungeon.kCondition.iMaxLevel, 20);
  EXPECT_EQ(dungeon.kReward.iItemCount, 2);
  // Both maps carry ID 1 and only one is kept; type 1 below shows it is the first, NORMAL. The
  // assertion also guards the front() calls that follow.
  ASSERT_EQ(dungeon.kMapGroup.size(), 1u);
  EXPECT_EQ(dungeon.kMapGroup.front().iType, 1);
  // The lower-case keyword is recognised. Its VALUE01 of 9 names no known monster, so the value
  // checked next is 0.
  EXPECT_EQ(dungeon.kMapGroup.front().kMissions.front().iType, 3);
  EXPECT_EQ(dungeon.kMapGroup.front().kMissions.front().iValue, 0);
  EXPECT_EQ(dungeon.kMissions.front().iValue, 500);

  tagConstellationCondition condition;
  // A LEVEL with a single number is refused; the range needs both parts, as in '10/20' above.
  EXPECT_FALSE(condition.ParseXml(ConstellationXml(doc, "<CONDITION LEVEL='10' DAYOFWEEK='MON'/>"), &items, &quests));
  EXPECT_TRUE(condition.ParseXml(ConstellationXml(doc, "<CONDITION DAYOFWEEK='MON/SUN'/>"), &items, &quests));
  uint8_t mask = 0;
  MakeDayOfWeekMask(condition.kDayOfWeek, mask);
  // Monday is bit 0 and Sunday bit 6, so MON/SUN gives 1 + 64 = 0x41. SYSTEMTIME counts
  // differently, with Sunday as 0.
  EXPECT_EQ(mask, 0x41);
}

TEST(ConstellationTest, TimeWindows) {
  struct Case {
    SConstellationTimeWindow window;
    uint16_t dayOfWeek, hour, minute;
    bool open;
  };
  // The end minute is included: 18:00 is open and 18:01 is closed.
  const SConstellationTimeWindow day{9, 30, 18, 0, 1};
  // The end lies before the start, and such a window does not wrap past midnight: even 22:00 is
  // closed.
  const SConstellationTimeWindow night{22, 0, 2, 0, 1};
  // All zeros mean the whole day, here on Sunday only (64 is bit 6). Equal times other than
  // midnight, as in the next window, open for that one minute.
  const SConstellationTimeWindow allDay{0, 0, 0, 0, 64};
  const SConstellationTimeWindow instant{9, 0, 9, 0, 1};
  const Case cases[] = {
      {day, 1, 9, 30, true},    {day, 1, 18, 0, true},    {day, 1, 18, 1, false}, {day, 0, 12, 0, false},
      {day, 1, 9, 29, false},   {day, 1, 10, 0, true},
      {night, 1, 23, 0, false}, {night, 1, 1, 59, false}, {night, 1, 12, 0, false}, {night, 1, 22, 0, false},
      {instant, 1, 9, 0, true}, {instant, 1, 9, 1, false}, {instant, 1, 8, 59, false},
      {allDay, 0, 3, 0, true},  {allDay, 1, 3, 0, false},
  };
  for (const Case& c : cases) {
    win32::SYSTEMTIME now{};
    now.wDayOfWeek = c.dayOfWeek;
    now.wHour = c.hour;
    now.wMinute = c.minute;
    // The streamed day and time identify the failing row.
    EXPECT_EQ(IsInTimeWindow(c.window, now), c.open) << c.dayOfWeek << " " << c.hour << ":" << c.minute;
  }
}

TEST(ConstellationTest, ProgressOfItsByteForm) {
  const vtest::Bytes bytes = vtest::Fixture("rules/quest/tests/data/constellation_progress.hex");
  tagConstellationProgress progress;
  Kt::Stream stream = StreamOf(bytes);
  progress.ReadFromPacket(stream);
  ASSERT_EQ(progress.kDungeon.size(), 1u);
  ASSERT_EQ(progress.kBoss.size(), 1u);
  EXPECT_EQ(progress.kHead.aiPair[1], 5);
  EXPECT_EQ(progress.FindOpenDungeonMission(2, 99), 5);
  EXPECT_EQ(progress.FindOpenBossMission(3, 1001), 0);
  Kt::Stream written;
  progress.WriteToPacket(written);
  // Compared before any SetMissionState call, since a changed state would no longer match the
  // fixture.
  EXPECT_EQ(written.Data(), bytes);

  // State 3 and an unknown mission kind are both refused; the accepted call comes last, and
  // mission 5 is then no longer found as open.
  EXPECT_FALSE(progress.SetMissionState(L"DUNGEON_MISSION", 5, 3));
  EXPECT_FALSE(progress.SetMissionState(L"OTHER", 5, 1));
  EXPECT_TRUE(progress.SetMissionState(L"DUNGEON_MISSION", 5, 1));
  EXPECT_EQ(progress.FindOpenDungeonMission(2, 0), 0);

  tagConstellationProgress empty;
  Kt::Stream nothing;
  empty.WriteToPacket(nothing);
  // Progress without any content is written as a single zero byte.
  EXPECT_EQ(nothing.Data(), vtest::Bytes{0});
}

}  // namespace
