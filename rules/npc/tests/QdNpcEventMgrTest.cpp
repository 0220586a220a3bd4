/*
 * Tests the NPC events from XML text to answer: first the single conditions by attribute and unit
 * kind, then whole events through the manager. The fixture gives each test its own manager, log
 * capture and player, and its helpers parse one element at a time into map 10 unless told
 * otherwise. The effect test also fills the program-wide definition manager and starts the
 * program-wide clock, so it clears the definitions at its end.
 */
#include "rules/npc/QdNpcEventMgr.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/npc/QdNpcEventCondition_Item.h"
#include "rules/npc/QdNpcEventCondition_Quest.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

constexpr const char* kEventNpcA = "11111111-2222-3333-4444-555555555555";
constexpr const char* kEventNpcB = "AAAAAAAA-2222-3333-4444-555555555555";

// A player: a unit with a quest record.
class NpcEventPlayer : public BaseUnit {
 public:
  NpcEventPlayer() : BaseUnit(UT_PLAYER) {}
  // Quest conditions need this record; for a unit that returns null they are false in every state.
  const QdMyQuest* GetMyQuest() const override { return &quests; }
  QdMyQuest quests;
};

// Parses the text and hands its root element to the condition.
template <class Condition>
bool ParseNpcEventConditionXml(Condition& condition, const std::string& xml) {
  TiXmlDocument doc;
  doc.Parse(xml.c_str());
  // The document dies on return, so the element may be used only during this call.
  return condition.ParseXml(doc.RootElement());
}

class NpcEvents : public ::testing::Test {
 protected:
  ~NpcEvents() override { events.Clear(); }

  // Void because a fatal gtest assertion can only return from a void function. Such a failure ends
  // this helper, not the test that called it.
  void Parse(const std::string& xml, int32_t mapNo = 10) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    ASSERT_NE(doc.RootElement(), nullptr) << xml;
    // True also for an event that is refused, so this says nothing about storing. Tests must query
    // the manager to learn that.
    EXPECT_TRUE(events.ParseNpcEvent(doc.RootElement(), mapNo));
  }
  // NPC A stands only in the activate list and NPC B only in the deactivate list, so the NPC found
  // in an answer tells which list was selected.
  static std::string Actions(const char* hiddenA, const char* hiddenB) {
    return std::string("<ACTIVATE_ACTION><NPC NPC_GUID=\"") + kEventNpcA + "\" HIDDEN=\"" + hiddenA +
           "\"/></ACTIVATE_ACTION><DEACTIVATE_ACTION><NPC NPC_GUID=\"" + kEventNpcB + "\" HIDDEN=\"" + hiddenB +
           "\"/></DEACTIVATE_ACTION>";
  }
  void AddQuest(int32_t questNo, uint8_t state) {
    const tagUserQuestState record(questNo, state);
    ASSERT_NE(player.quests.AddIngQuest(&record, 6), nullptr);
  }

  RuleLogCapture log;
  QdNpcEventMgr events;
  NpcEventPlayer player;
};

TEST_F(NpcEvents, ConditionAttributesStopAtBinding) {
  // BINDING ends the reading of attributes, so their order matters: here it comes first and the
  // quest number keeps its default of 0.
  QdNpcEventCondition_Quest late;
  EXPECT_TRUE(ParseNpcEventConditionXml(late, R"(<QUEST BINDING="AND" QUEST_NO="55" STATE="ACCEPT"/>)"));
  EXPECT_EQ(late.GetQuestNo(), 0);  // read no further
  EXPECT_EQ(late.GetBinding(), QdNpcEventCondition::BINDING_AND);
  QdNpcEventCondition_Quest quest;
  // With BINDING last everything before it is read. The number is taken from the leading digits,
  // so "55x" gives 55.
  EXPECT_TRUE(ParseNpcEventConditionXml(quest, R"(<QUEST QUEST_NO="55x" STATE="COMPLETE" BINDING="OR"/>)"));
  EXPECT_EQ(quest.GetQuestNo(), 55);
  EXPECT_EQ(quest.GetState(), QdNpcEventCondition_Quest::STATE_COMPLETED);
  EXPECT_EQ(quest.GetBinding(), QdNpcEventCondition::BINDING_OR);
  QdNpcEventCondition_Item item;
  EXPECT_TRUE(ParseNpcEventConditionXml(item, R"(<ITEM ITEM_NO="9" IS_HAVE="FALSE" TYPE="SHARE_SAFE"/>)"));
  EXPECT_FALSE(item.IsHave());
  EXPECT_EQ(item.GetKind(), QdNpcEventCondition_Item::KIND_SHARE_SAFE);
  QdNpcEventCondition_Item other;
  // One unknown attribute fails the whole condition, even after a good ITEM_NO.
  EXPECT_FALSE(ParseNpcEventConditionXml(other, R"(<ITEM ITEM_NO="9" COUNT="2"/>)"));
  EXPECT_FALSE(ParseNpcEventConditionXml(other, R"(<ITEM QUEST_NO="9"/>)"));  // another kind's attribute
}

// Quest 100 is in progress with state 3, quest 101 with state 1, quest 200 is completed, and the
// player never had quest 300.
TEST_F(NpcEvents, QuestConditionsFollowThePlayersQuests) {
  AddQuest(100, 3);
  AddQuest(101, 1);
  player.quests.AddEndQuest(200, L"test");
  struct QuestCase {
    const char* xml;
    bool holds;
  };
  const QuestCase cases[] = {
      {R"(<QUEST QUEST_NO="100" STATE="ACCEPT"/>)", true},
      {R"(<QUEST QUEST_NO="101" STATE="ACCEPT"/>)", false},  // in progress, not state 3
      {R"(<QUEST QUEST_NO="100"/>)", false},
      {R"(<QUEST QUEST_NO="300"/>)", true},
      {R"(<QUEST QUEST_NO="200" STATE="COMPLETE"/>)", true},
      {R"(<QUEST QUEST_NO="100" STATE="COMPLETE"/>)", false},
  };
  // The monster has no quest record. Even "not in progress", which is true of the player for quest
  // 300, must be false for it.
  BaseUnit monster(UT_MONSTER);
  for (const QuestCase& c : cases) {
    QdNpcEventCondition_Quest quest;
    ASSERT_TRUE(ParseNpcEventConditionXml(quest, c.xml));
    EXPECT_EQ(quest.Check(&player), c.holds) << c.xml;
    EXPECT_FALSE(quest.Check(&monster)) << c.xml;
  }
}

TEST_F(NpcEvents, ItemConditionsLookInTheirContainers) {
  QdBase_Item item;
  item.SetItemNo(501);
  item.SetCount(1);
  // The cases below count this position as worn: EQUIP finds the item, SAFE does not, and a
  // condition without TYPE finds it as well.
  player.GetInven()->SetItemDirect(item, SItemPos(11, 2));
  struct ItemCase {
    const char* xml;
    bool holds;
  };
  const ItemCase cases[] = {
      {R"(<ITEM ITEM_NO="501" TYPE="EQUIP"/>)", true},
      {R"(<ITEM ITEM_NO="501" TYPE="EQUIP" IS_HAVE="FALSE"/>)", false},
      {R"(<ITEM ITEM_NO="501" TYPE="SAFE"/>)", false},
      {R"(<ITEM ITEM_NO="501" TYPE="SAFE" IS_HAVE="FALSE"/>)", true},
      {R"(<ITEM ITEM_NO="501"/>)", true},
      {R"(<ITEM ITEM_NO="502"/>)", false},
  };
  // The NPC holds the same item at the same position, so a false answer comes from its being no
  // player. That goes for the IS_HAVE="FALSE" cases too: they are not simply the reverse.
  BaseUnit npc(UT_NPC);
  npc.GetInven()->SetItemDirect(item, SItemPos(11, 2));
  for (const ItemCase& c : cases) {
    QdNpcEventCondition_Item condition;
    ASSERT_TRUE(ParseNpcEventConditionXml(condition, c.xml));
    EXPECT_EQ(condition.Check(&player), c.holds) << c.xml;
    EXPECT_FALSE(condition.Check(&npc)) << c.xml;
  }
}

TEST_F(NpcEvents, EffectConditionsTestAnyUnit) {
  UnitEffectDefRows defs;
  defs.Add(2101, 1, {});
  QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  ASSERT_TRUE(hub.GetEffectDefMgr().Build(defs.rows, defs.abilRows));
  const win32::SYSTEMTIME start{2024, 3, 0, 1, 5, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  BaseUnit monster(UT_MONSTER);
  monster.SetAbil(101, 100, false, false);
  ASSERT_NE(monster.AddEffect(2101, 0, nullptr, &monster, 0), nullptr);
  // The monster has the effect, so this event holds and selects the activate list with NPC A.
  Parse(R"(<NPC_EVENT ID="1"><CONDITION><EFFECT EFFECT_NO="2101"/></CONDITION>)" + Actions("TRUE", "FALSE") +
        "</NPC_EVENT>");
  // This one asks for the effect to be absent. It does not hold, so its deactivate list with NPC B
  // is selected.
  Parse(R"(<NPC_EVENT ID="2"><CONDITION><EFFECT EFFECT_NO="2101" IS_HAVE="FALSE"/></CONDITION>)" +
        Actions("FALSE", "true") + "</NPC_EVENT>");
  QdNpcEventMgr::CONT_RESULT result;
  ASSERT_TRUE(events.Evaluate(10, &monster, result));
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result.at(1).front().kNpcGuid, Kt::GUID(std::string(kEventNpcA)));
  EXPECT_EQ(result.at(2).front().kNpcGuid, Kt::GUID(std::string(kEventNpcB)));  // the deactivate list
  EXPECT_TRUE(result.at(2).front().bHidden);  // "true" in any letter case
  // The monster's effects go first, while their definitions still exist. The definitions are
  // cleared because the manager outlives this test.
  monster.GetEffectMgr().Clear();
  hub.GetEffectDefMgr().Clear();
}

TEST_F(NpcEvents, AnEmptyConditionAlwaysHolds) {
  Parse("<NPC_EVENT ID=\"4\"><CONDITION/>" + Actions("TRUE", "FALSE") + "</NPC_EVENT>");
  // A null unit will do here, because an empty group has no condition to check it.
  EXPECT_TRUE(events.IsHiddenNpc(10, Kt::GUID(std::string(kEventNpcA)), nullptr));
  EXPECT_FALSE(events.IsHiddenNpc(10, Kt::GUID(std::string(kEventNpcB)), nullptr));  // not selected
  EXPECT_FALSE(events.IsHiddenNpc(11, Kt::GUID(std::string(kEventNpcA)), nullptr));  // no events on the map
  QdNpcEventMgr::CONT_RESULT result;
  EXPECT_FALSE(events.Evaluate(11, nullptr, result));
}

TEST_F(NpcEvents, GroupsHoldWhenAllTheirConditionsDo) {
  // With quest 100 accepted, "ACCEPT" is true and "not in progress" false, so group one cannot
  // hold. Quest 300 is unknown to the player, which makes group two hold.
  AddQuest(100, 3);
  // Group one fails on its second condition; group two holds.
  Parse(R"(<NPC_EVENT ID="5"><CONDITION><QUEST QUEST_NO="100" STATE="ACCEPT"/><QUEST QUEST_NO="100"/></CONDITION>)"
        R"(<CONDITION><QUEST QUEST_NO="300"/></CONDITION>)" +
        Actions("TRUE", "TRUE") + "</NPC_EVENT>");
  EXPECT_TRUE(events.IsHiddenNpc(10, Kt::GUID(std::string(kEventNpcA)), &player));
  // A condition that does not parse leaves its group, which then holds.
  Parse(R"(<NPC_EVENT ID="6"><CONDITION><QUEST QUEST_NO="999" STATE="ACCEPT" LEVEL="1"/></CONDITION>)" +
            Actions("TRUE", "TRUE") + "</NPC_EVENT>",
        12);
  // The player does not have quest 999. Had the condition stayed in its group, the event would not
  // hold and NPC A would not count as hidden.
  EXPECT_TRUE(events.IsHiddenNpc(12, Kt::GUID(std::string(kEventNpcA)), &player));
}

// The first four elements are refused for a missing condition, an unknown child, an unknown
// condition kind and a wrong element name.
TEST_F(NpcEvents, FaultyOrRepeatedEventsAreNotStored) {
  Parse("<NPC_EVENT ID=\"7\">" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");  // no condition
  Parse("<NPC_EVENT ID=\"7\"><CONDITION/><OTHER/>" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");
  Parse("<NPC_EVENT ID=\"7\"><CONDITION><SKILL/></CONDITION>" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");
  Parse("<EVENT ID=\"7\"><CONDITION/>" + Actions("TRUE", "TRUE") + "</EVENT>");
  QdNpcEventMgr::CONT_RESULT result;
  // False means the map has no entry at all, not merely an empty result.
  EXPECT_FALSE(events.Evaluate(10, &player, result));
  // Id 7 is still free, as the refused events did not take it. This one shows NPC A and the next
  // would hide it, so a false answer proves that the first was kept.
  Parse("<NPC_EVENT ID=\"7\"><CONDITION/>" + Actions("FALSE", "TRUE") + "</NPC_EVENT>");
  Parse("<NPC_EVENT ID=\"7\"><CONDITION/>" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");  // the first stays
  EXPECT_FALSE(events.IsHiddenNpc(10, Kt::GUID(std::string(kEventNpcA)), &player));
}

TEST_F(NpcEvents, AnIdBeyondSixteenBitsIsNotStored) {
  // 65543 and -65529 would wrap onto id 7.
  Parse("<NPC_EVENT ID=\"65543\"><CONDITION/>" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");
  Parse("<NPC_EVENT ID=\"-65529\"><CONDITION/>" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");
  EXPECT_TRUE(log.Saw(L" NPC event id out of range (ID:65543, Map:10) - skipped"));
  EXPECT_TRUE(log.Saw(L" NPC event id out of range (ID:-65529, Map:10) - skipped"));
  QdNpcEventMgr::CONT_RESULT result;
  EXPECT_FALSE(events.Evaluate(10, &player, result));
  // The highest id that fits in 16 bits is still accepted.
  Parse("<NPC_EVENT ID=\"65535\"><CONDITION/>" + Actions("TRUE", "TRUE") + "</NPC_EVENT>");
  ASSERT_TRUE(events.Evaluate(10, &player, result));
  EXPECT_EQ(result.count(65535), 1u);
}

}  // namespace
