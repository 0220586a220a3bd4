/*
 * Reads quest documents into QdQuestInfo and checks how the XML, the definition row in the reward
 * table and the later Build step together fill a quest. The fixture puts one row, for quest 12,
 * into the shared table manager. Read wraps a body in QUEST and parses it, and ParseXml also
 * copies in the row with the document's ID. Build then derives further data, such as the items to
 * remove, so tests call it after Read.
 */
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoVerifier.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/quest/tests/QuestErrorHook.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

class QuestInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefTables slots;
    tagTblDefQuestReward row;
    row.f2 = 12;
    row.f4[0] = 7;   // group
    row.f4[1] = 13;  // type
    row.f4[2] = 500;
    row.f4[4] = 10;
    row.f17 = 1;
    row.f20[0] = 1;
    row.f20[1] = 1;
    // Zeros and empty parts are skipped, so this gives quests 12 and 30.
    row.f22[0] = L"12/0//30";
    row.f25[2] = 700110;  // title text
    row.f25[8] = 250;
    row.f35 = 1;
    tabletest::At<tablepos::kDefQuestReward>(slots).emplace(tagTBL_KEY<int>(12), row);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), slots));
  }
  // The table manager is a singleton, so rows left in it would still be there for later tests in
  // the same process.
  void TearDown() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  bool Read(const std::string& body) {
    doc_.Clear();
    doc_.Parse(("<QUEST>" + body + "</QUEST>").c_str());
    // Clearing comes first so that nothing from an earlier Read remains; the name is set before
    // the parse because error messages start with it.
    quest_.Clear();
    quest_.m_kSourceName = "q12.xml";
    return quest_.ParseXml(doc_.RootElement());
  }

  TiXmlDocument doc_;
  QdQuestInfo quest_;
};

TEST_F(QuestInfoTest, DefinitionRowCompletesTheQuest) {
  QuestErrorHook hook;
  ASSERT_TRUE(Read("<TITLE>x</TITLE><ID>12</ID>"));
  EXPECT_EQ(quest_.GetType(), 13);
  EXPECT_EQ(quest_.m_kBasic.iGroupNo, 7);
  EXPECT_EQ(quest_.m_kReward.iExp, 500);
  EXPECT_EQ(quest_.m_kLimit.iClassMask, (uint64_t{1} << 50) | 1);
  EXPECT_EQ(quest_.m_kLimitEndQuestAnd, (std::vector<int32_t>{12, 30}));
  EXPECT_EQ(quest_.m_kReward.iExpRate, 250);
  EXPECT_EQ(quest_.GetTitleTextNo(), 700110) << "the row's name, not the document's TITLE";
  EXPECT_EQ(quest_.m_bRemoteAccept, 1);
  // A second copy of the row appends to the lists.
  quest_.BuildFromDef();
  EXPECT_EQ(quest_.m_kLimitEndQuestAnd, (std::vector<int32_t>{12, 30, 12, 30}));
  quest_.Build();
  EXPECT_EQ(quest_.m_bShareable, 0);
  EXPECT_EQ(quest_.m_bExtraFlag, 1);
  EXPECT_TRUE(hook.messages().empty());

  // No row has the number 13. That is reported, but the parse succeeds and the quest keeps what
  // the document gives.
  ASSERT_TRUE(Read("<ID>13</ID><REWARD><CHANGECLASS PREVCLASS='1' MINLEVEL='20'>2</CHANGECLASS></REWARD>"));
  EXPECT_EQ(quest_.GetType(), 3);
  EXPECT_TRUE(hook.Saw(L"Can't find QuestID[13], Can't find from TB_DefQuest_Reward"));
  EXPECT_EQ(quest_.GetTitleTextNo(), 0) << "no row, no title";
}

TEST_F(QuestInfoTest, TheTitleTextIsTakenAsTheRowHoldsIt) {
  auto& table = Kt::TSingleton<CTableDataManager>::Instance();
  DefTables slots;
  tagTblDefQuestReward row;
  row.f2 = 12;
  row.f25[2] = -5;
  tabletest::At<tablepos::kDefQuestReward>(slots).emplace(tagTBL_KEY<int>(12), row);
  ASSERT_TRUE(tabletest::Fill(table, slots));
  QuestErrorHook hook;
  ASSERT_TRUE(Read("<ID>12</ID>"));
  EXPECT_EQ(quest_.GetTitleTextNo(), -5);
  EXPECT_TRUE(hook.messages().empty());
}

TEST_F(QuestInfoTest, RefusedDocuments) {
  QuestErrorHook hook;
  EXPECT_FALSE(Read("<TITLE>x</TITLE>"));
  EXPECT_TRUE(hook.Saw(L"q12.xmlis Can't have <ID> Element"));
  EXPECT_FALSE(Read("<ID>0</ID>"));
  EXPECT_TRUE(hook.Saw(L"Can't Quest ID = 0"));
  // The unknown element is reported both by its own name and through the LIMITS around it, and the
  // whole parse fails.
  EXPECT_FALSE(Read("<ID>12</ID><LIMITS><WHAT/></LIMITS>"));
  EXPECT_TRUE(hook.Saw(L"Unknown Element Name:[WHAT] Row:[1] Column:["));
  EXPECT_TRUE(hook.Saw(L"wrong ELEMENT[LIMITS]"));
}

TEST_F(QuestInfoTest, LimitsAndDaysOfWeek) {
  QuestErrorHook hook;
  // Days are written 1 to 7 and stored 0 to 6, so 1/7/1 gives 0 and 6 and reports the second 1 as
  // day 0. Pet type 258 is kept in a byte as 2. A quest number of 0 is dropped but a skill number
  // of 0 stays, and XOR goes into neither skill list.
  ASSERT_TRUE(Read("<ID>12</ID><LIMITS><DAYOFWEEK>1/7/1</DAYOFWEEK><ING_QUESTS><QUEST>5</QUEST><QUEST>0</QUEST>"
                   "</ING_QUESTS><PET_CLASS TYPE='1/258' CASH_TYPE='CASH'/><SKILLS><A K='AND'>1/0</A>"
                   "<B K='OR'>9</B><C K='XOR'>4</C></SKILLS></LIMITS>"));
  EXPECT_EQ(quest_.m_kLimit.kDayOfWeek, (std::set<int32_t>{0, 6}));
  EXPECT_TRUE(hook.Saw(L"Duplicate DayOfWeek[0] In[1/7/1]"));
  EXPECT_EQ(quest_.m_kLimitIngQuest, (std::vector<int32_t>{5}));
  EXPECT_EQ(quest_.m_kLimit.kPetType, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(quest_.m_kLimit.iPetCashType, 2);
  EXPECT_EQ(quest_.m_kLimit.kSkillAnd, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(quest_.m_kLimit.kSkillOr, (std::vector<int32_t>{9}));

  // A new hook empties the shared message list, so the count of 2 covers only this parse: one
  // message for 0 and one for 8.
  QuestErrorHook wrongDays;
  ASSERT_TRUE(Read("<ID>12</ID><LIMITS><DAYOFWEEK>0/8</DAYOFWEEK></LIMITS>"));
  EXPECT_EQ(wrongDays.messages().size(), 2u);
  EXPECT_TRUE(wrongDays.Saw(L"Wrong DayOfWeek[8] [1~7] In[0/8]"));
  EXPECT_TRUE(quest_.m_kLimit.kDayOfWeek.empty());
}

TEST_F(QuestInfoTest, EventsNpcsAndLocalChoice) {
  QuestErrorHook hook;
  // Numbers in the document start at 1 and indexes at 0: EVENTNO 4 becomes mark 3, and OBJECT1 is
  // object 0. INSTDROP100 on 5000 covers monsters 5000 to 5099. LOCAL keeps both items under
  // EVENTS but only the first effect under REWARD.
  ASSERT_TRUE(Read(
      "<ID>12</ID><CLIENTS><AGENT EVENTNO='4'>01234567-89AB-CDEF-0123-456789ABCDEF</AGENT></CLIENTS>"
      "<OBJECTS TYPE='STEPBYSTEP'><OBJECT1 COUNT='3' TEXT='77'/></OBJECTS>"
      "<EVENTS><MONSTER OBJECTNO='1' TYPE='INSTDROP100' VALUE='1/2/3/4/900'>5000</MONSTER>"
      "<NPC OBJECTNO='2' TYPE='CLIENT' VALUE='3'>4</NPC>"
      "<LOCAL><X N='DEFAULT'><ITEM OBJECTNO='1' TYPE='CHANGE_COUNT'>901</ITEM>"
      "<ITEM OBJECTNO='1' TYPE='CHANGE_COUNT'>902</ITEM></X></LOCAL></EVENTS>"
      "<REWARD><LOCAL><X N='DEFAULT'><EFFECT>5</EFFECT><EFFECT>6</EFFECT></X></LOCAL></REWARD>"));
  EXPECT_EQ(quest_.m_kNpcAgent.size(), 1u);
  EXPECT_EQ(quest_.m_kNpcAgent[0].iMark, 3);
  EXPECT_EQ(quest_.m_iObjectType, 1);
  EXPECT_EQ(quest_.GetObjectText(0), 77);
  EXPECT_EQ(quest_.m_kMonsterEvent.count(5000), 1u);
  EXPECT_EQ(quest_.m_kMonsterEvent.count(5099), 1u);
  EXPECT_EQ(quest_.m_kMonsterEvent.count(5100), 0u);
  EXPECT_EQ(quest_.m_kNpcEvent.count(4), 1u);
  EXPECT_EQ(quest_.GetNpcDialog(4, 1), 3);
  EXPECT_EQ(quest_.m_kItemEvent.size(), 2u);
  EXPECT_EQ(quest_.m_kReward.kEffectList, (std::vector<int32_t>{5}));

  quest_.Build();
  EXPECT_EQ(quest_.m_kCompleteRemoveItem.count(900), 1u);
  // The count comes from OBJECT1, whose COUNT is 3, because the ITEM event for 901 names object 1.
  EXPECT_EQ(quest_.m_kCompleteRemoveItem.at(901).iCount, 3);
}

TEST_F(QuestInfoTest, RewardSets) {
  QuestErrorHook hook;
  ASSERT_TRUE(Read("<ID>12</ID><REWARD><SELECT1 COUNT='1'><ITEM SEAL='0' COUNT='2'>7</ITEM><ITEM SEAL='x'>8</ITEM>"
                   "<CLASS>1/2</CLASS><GENDER>FEMALE</GENDER></SELECT1></REWARD>"));
  ASSERT_EQ(quest_.m_kReward.kRewardSet1.size(), 1u);
  const tagQuestRewardSet& set = quest_.m_kReward.kRewardSet1.front();
  EXPECT_EQ(set.bSelectOne, 1);
  EXPECT_EQ(set.kItemList.front().bSeal, 0);
  EXPECT_EQ(set.kItemList.back().bSeal, 1);
  EXPECT_EQ(set.iGender, 2);

  std::string six;
  for (int i = 0; i < 6; ++i) six += "<ITEM>" + std::to_string(i + 1) + "</ITEM>";
  // Six items are too many for one set, and the failed parse leaves no partly filled set behind.
  EXPECT_FALSE(Read("<ID>12</ID><REWARD><SELECT1>" + six + "</SELECT1></REWARD>"));
  EXPECT_TRUE(hook.Saw(L"wrong ELEMENT[REWARD]"));
  EXPECT_TRUE(quest_.m_kReward.kRewardSet1.empty());
}

TEST_F(QuestInfoTest, RemoveListDuplicates) {
  QuestErrorHook hook;
  // Item 900 belongs to two objects, and the clash is reported with object indexes from 0. Among
  // the given items, 800 has a count of 0 and isn't listed, and for 801 the first count, 2, wins
  // over the later 5.
  ASSERT_TRUE(Read("<ID>12</ID><OBJECTS><OBJECT1 COUNT='3'/><OBJECT2 COUNT='4'/></OBJECTS><EVENTS>"
                   "<MONSTER OBJECTNO='1' TYPE='INSTDROP' VALUE='1/2/3/4/900'>1</MONSTER>"
                   "<MONSTER OBJECTNO='2' TYPE='INSTDROP' VALUE='1/2/3/4/900'>2</MONSTER>"
                   "<NPC TYPE='GIVEITEM' VALUE='1/800/0'>9</NPC>"
                   "<NPC TYPE='GIVEITEM' VALUE='1/801/2'>9</NPC><NPC TYPE='GIVEITEM' VALUE='1/801/5'>9</NPC>"
                   "</EVENTS>"));
  quest_.Build();
  EXPECT_TRUE(hook.Saw(L"Duplicate complete quest remove  Item[ObjectNo:1 ItemNo:900 Count:4], Duplicate "
                       L"Info[ObjcetNo:0 ItemNo:900 Count:3]"));
  EXPECT_EQ(quest_.m_kDropRemoveItem.count(800), 0u);
  EXPECT_EQ(quest_.m_kDropRemoveItem.at(801).iCount, 2);
}

TEST_F(QuestInfoTest, LoadedQuestsAgainstTheRewardTable) {
  QuestErrorHook hook;
  QdQuestInfo other;
  other.m_kSourceName = "q14.xml";
  // The check runs both ways: quest 14 is loaded but has no row, and row 12 has no loaded quest.
  QdQuestInfoVerifyUtil::VerifyXmlToDef({{14, &other}});
  EXPECT_TRUE(hook.Saw(L"Can't find QUESTID[14] from TB_DefQuestReward"));
  EXPECT_TRUE(hook.Saw(L"Can't find XML File, QUESTID[12]"));
}

}  // namespace
