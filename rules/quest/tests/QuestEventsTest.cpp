/*
 * Runs Build on the quest event types with a type name and a slash-separated value, then checks
 * the fields it filled and the errors it reported. What the value parts mean depends on the type
 * name, so each case pairs the two. A hook made at the start of each test gathers the messages.
 */
#include <gtest/gtest.h>

#include "rules/quest/tagQuestEvents.h"
#include "rules/quest/tests/QuestErrorHook.h"

namespace {

TEST(QuestEventsTest, MonsterArgumentsAndCounts) {
  QuestErrorHook hook;
  SQuestError error("q.xml", 1);
  tagQuestMonster incparam(100, 0);
  EXPECT_TRUE(incparam.Build(L"INCPARAM", L"", error, "MONSTER"));
  EXPECT_EQ(incparam.iType, 1);
  EXPECT_EQ(incparam.iValue1, 0);

  tagQuestMonster drop(100, 0);
  // The empty part is skipped, which leaves the five that this type needs; the fifth is the item
  // number.
  EXPECT_TRUE(drop.Build(L"INSTDROP100", L"1/2//3/4/5", error, "MONSTER"));
  EXPECT_EQ(drop.iType, 4);
  EXPECT_EQ(drop.iValue5, 5);
  EXPECT_TRUE(drop.IsHundred());
  EXPECT_TRUE(hook.messages().empty());

  // Messages show the object number plus one, so -1 appears as OBJECTNO[0], outside 1 to 5. The
  // value has four parts where INSTDROP needs five, and iType stays 0.
  tagQuestMonster shortDrop(100, -1);
  EXPECT_FALSE(shortDrop.Build(L"INSTDROP", L"1/2/3/4", error, "MONSTER"));
  EXPECT_EQ(shortDrop.iType, 0);
  EXPECT_TRUE(hook.Saw(L"Wrong Argument Count [TYPE='INSTDROP' VALUE='1/2/3/4'], Example) <MONSTER TYPE='INSTDROP' "
                       L"VALUE='Max rate / Success rate / Max count / Min count / ItemNo'> ... </MONSTER>"));
  EXPECT_TRUE(hook.Saw(L"wrong OBJECTNO[0] 1 <= x <= 5, MONSTER event TYPE[INSTDROP] MonsterNo[100]"));

  tagQuestMonster lower(100, 0);
  lower.Build(L"incparam", L"1", error, "MONSTER");
  EXPECT_TRUE(hook.Saw(L"wrong MONSTER event TYPE[incparam] VALUE[1]"));
}

TEST(QuestEventsTest, NpcEvents) {
  QuestErrorHook hook;
  SQuestError error("q.xml", 1);
  struct Case {
    const wchar_t* type;
    const wchar_t* value;
    int64_t money;
  };
  // Gold is given in three parts, a * 10000 + b * 100 + c: 1/2/3 is 10203, negative with the minus
  // sign. 300000/0/0 gives 3000000000, which is too large for a signed 32-bit number.
  for (const Case& c : {Case{L"ADDGOLD", L"7/-/1/2/3", -10203}, Case{L"ADDGOLD", L"7/+/1/2/3", 10203},
                        Case{L"CHECKGOLD", L"7/<=/0/1/0/8", 100},
                        Case{L"CHECKGOLD", L"7/>=/300000/0/0/8", 3000000000}}) {
    tagQuestDependNpc npc(3, -1);
    EXPECT_TRUE(npc.Build(c.type, c.value, error, "NPC")) << c.type;
    EXPECT_EQ(npc.iMoney, c.money) << c.value;
    EXPECT_EQ(npc.iDialogID, 7);
  }
  tagQuestDependNpc check(3, -1);
  check.Build(L"CHECKGOLD", L"7/!=/0/1/0/8", error, "NPC");
  EXPECT_EQ(check.kOperator, L"!=");
  EXPECT_EQ(check.iValue, 8);

  tagQuestDependNpc client(3, 1);
  // Object number 1 shows as 2 in the message. It is wrong for CLIENT and gets reported, but Build
  // still succeeds.
  EXPECT_TRUE(client.Build(L"CLIENT", L"5", error, "NPC"));
  EXPECT_TRUE(hook.Saw(L"wrong OBJECTNO[2] only = 0, NPC event TYPE[CLIENT] EventNo[3]"));
  tagQuestDependNpc incparam(3, -1);
  EXPECT_FALSE(incparam.Build(L"INCPARAM", L"5/1", error, "NPC"));
  tagQuestDependNpc effect(3, -1);
  EXPECT_TRUE(effect.Build(L"GIVEEFFECT", L"5/9001", error, "NPC"));
  EXPECT_EQ(effect.kItem.iItemNo, 9001);
}

TEST(QuestEventsTest, OtherKinds) {
  QuestErrorHook hook;
  SQuestError error("q.xml", 1);
  tagQuestGround ground(12, 0);
  EXPECT_TRUE(ground.Build(L"KILLMONSTER", L"12/3", error, "GROUND"));
  EXPECT_EQ(ground.iType, 52);
  EXPECT_EQ(ground.iValue1, 12);

  tagQuestDependKillCount kills(30, 2);
  EXPECT_TRUE(kills.Build(error, "KILLCOUNT"));
  EXPECT_EQ(kills.iType, 49);
  tagQuestDependMyHome home(4, 2);
  // The type text plays no part here: the event ends up as type 50 even with a made-up name.
  EXPECT_TRUE(home.Build(L"anything", L"1", error, "MYHOME"));
  EXPECT_EQ(home.iType, 50);

  tagQuestDependMission mission(7, 1);
  EXPECT_TRUE(mission.Build(L"RANKN", L"2/4/1", error, "MISSION"));
  EXPECT_EQ(mission.iStageCount, 4);
  EXPECT_EQ(mission.iRank, 1);
  EXPECT_TRUE(hook.messages().empty());

  // A single COMBOCHECK value: the increment is 0, with no count check.
  tagQuestDependGlobal global(0);
  EXPECT_TRUE(global.Build(L"COMBOCHECK", L"30", error, "GLOBAL"));
  EXPECT_EQ(global.iType, 54);
  EXPECT_EQ(global.iCombo, 30);
  EXPECT_EQ(global.iIncValue, 0);
  EXPECT_TRUE(hook.messages().empty());
  // Building again on the same object replaces the increment of 0 with the second part, 2.
  EXPECT_TRUE(global.Build(L"COMBOCHECK", L"30/2", error, "GLOBAL"));
  EXPECT_EQ(global.iIncValue, 2);
}

}  // namespace
