/*
 * Runs the quest verifier against small hand-made tables and compares the reports it makes. The
 * fixture supplies a quest numbered 12 and the tables; each test changes the quest, then calls
 * either one check of a QdQuestInfoVerifier or the whole VerifyQuestInfo. Reports reach the most
 * recently created QuestErrorHook, so a new hook starts a fresh count within a test. Tests of the
 * whole run mostly look for single texts, because other checks may report on the sparse quest too.
 */
#include "rules/quest/QdQuestInfoVerifier.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/quest/IDefTable.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/quest/tests/QuestErrorHook.h"

namespace {

using QdQuestInfoVerifyUtil::QdQuestInfoVerifier;

// The verifier only asks whether a number exists, so a set of numbers is enough to play a table.
class VerifierTable : public IDefTable {
 public:
  VerifierTable(std::initializer_list<int32_t> numbers) : numbers_(numbers) {}
  bool Has(int32_t number) const override { return numbers_.count(number) != 0; }

 private:
  std::set<int32_t> numbers_;
};

class QuestVerifierTest : public ::testing::Test {
 protected:
  QuestVerifierTest() {
    // The struct keeps addresses of sibling members, so the tables live exactly as long as the
    // fixture.
    tables_.pkItem = &items_;
    tables_.pkMap = &maps_;
    tables_.pkMonster = &monsters_;
    tables_.pkObject = &objects_;
    tables_.pkItemRarity = &rarities_;
    tables_.pkEffect = &effects_;
    tables_.pkClass = &classes_;
    // These are the classes a reward set without a class list is taken to cover, so they agree
    // with classes_.
    tables_.kClassNumbers = {1, 2, 5};
    tables_.kMissionKeys = {70};
    tables_.pkQuestReward = &quests_;
    tables_.kAchievementAbilTypes = {4001};
    quest_.m_kBasic.iQuestID = 12;
    quest_.m_kSourceName = "q12.xml";
  }

  VerifierTable items_{100, 101};
  VerifierTable maps_{9000};
  VerifierTable monsters_{1200, 1234};
  VerifierTable objects_{5000};
  VerifierTable rarities_{3};
  VerifierTable effects_{77};
  VerifierTable classes_{1, 2, 5};
  // 0 is listed so that quest number 0 passes the table lookup; 12 is the quest under test.
  VerifierTable quests_{0, 12, 13};
  QdQuestInfoVerifyUtil::SQuestVerifyTables tables_;
  QdQuestInfo quest_;
};

TEST_F(QuestVerifierTest, QuestNumbers) {
  QuestErrorHook hook;
  QdQuestInfoVerifier verifier(quest_, tables_, 100);
  verifier.CheckQuestID(-5, L"p");
  // The whole list is compared, which fixes the order as well: the table lookup reports first,
  // then the range check.
  EXPECT_EQ(hook.messages(), (std::vector<std::wstring>{L"p, is QuestID[-5] Can't find from TB_DefQuestReward",
                                                        L"p, is QuestID[-5] Can't small than the 0"}));
  QuestErrorHook zero;
  verifier.CheckQuestID(0, L"p");
  EXPECT_TRUE(zero.messages().empty());
  QuestErrorHook bound;
  verifier.CheckQuestID(8000, L"p");
  // 8000 fails twice, once for the missing table row and once for the upper bound.
  EXPECT_EQ(bound.messages().size(), 2u);
  EXPECT_TRUE(bound.Saw(L"p, is QuestID[8000], Can't equal or over than the (1 <= QuestID <8000)"));
}

TEST_F(QuestVerifierTest, ItemsMonstersAndTimes) {
  QuestErrorHook hook;
  QdQuestInfoVerifier verifier(quest_, tables_, 100);
  // 511 is the highest value accepted for the last argument. 512 and -1 lie just outside the range
  // and give one report each.
  verifier.CheckSQuestItem(tagQuestRewardItem(100, 1, 0, false, 0, 511), L"a");
  // Rarity 0 passes although the table holds only 3, so zero is not looked up as a rarity.
  verifier.CheckItemRarity(0, L"a");
  EXPECT_TRUE(hook.messages().empty());
  verifier.CheckSQuestItem(tagQuestRewardItem(100, 1, 0, false, 0, 512), L"b");
  verifier.CheckSQuestItem(tagQuestRewardItem(100, 1, 0, false, 0, -1), L"c");
  EXPECT_EQ(hook.messages().size(), 2u);

  QuestErrorHook monsters;
  tagQuestMonster hundred(1234, -1);
  hundred.iType = 2;
  verifier.VerifyMonsterEvent(hundred);
  // 5000 is in the object table only, so an event of kind 1 accepts objects as well as monsters.
  tagQuestMonster object(5000, -1);
  object.iType = 1;
  verifier.VerifyMonsterEvent(object);
  EXPECT_TRUE(monsters.messages().empty());
  // 1299 shares its hundred with 1200, which the table holds. The report shows that kind 1 needs
  // the exact number.
  tagQuestMonster missing(1299, -1);
  missing.iType = 1;
  verifier.VerifyMonsterEvent(missing);
  EXPECT_TRUE(monsters.Saw(L"MONSTER EVENT MonsterNo[1299], is MonsterNo[1299] Can't find from TB_DefMonster"));
}

// Every select's base number is a select target, so a select whose base
// number names no dialog is not reported.
TEST_F(QuestVerifierTest, SelectsPassAsTheirOwnTargets) {
  QuestErrorHook hook;
  tagQuestDialog dialog(1, 5);
  dialog.AddSelect(tagQuestSelect(2, 10005, 0));
  // 10009 has the base number 9, for which the quest has no dialog; 10005 leads back to dialog 5.
  dialog.AddSelect(tagQuestSelect(1, 10009, 0));
  quest_.m_kDialog.emplace(5, dialog);
  QdQuestInfoVerifier verifier(quest_, tables_, 100);
  verifier.VerifyDialog(quest_.m_kDialog.at(5));
  EXPECT_TRUE(hook.messages().empty());
  // An NPC event may still name a select target.
  QuestErrorHook npc;
  tagQuestDependNpc event(4, -1);
  event.iType = 25;
  event.iDialogID = 9;
  quest_.m_kNpcClient.push_back(tagQuestNpc());
  // The event number matches the event's 4, which leaves the dialog as the only thing that can
  // fail.
  quest_.m_kNpcClient.back().iEventNo = 4;
  QdQuestInfoVerifier again(quest_, tables_, 100);
  again.VerifyNpcEvent(event);
  EXPECT_TRUE(npc.messages().empty());
  // 77 is neither a dialog nor the base number of a select, so it is reported.
  event.iDialogID = 77;
  again.VerifyNpcEvent(event);
  EXPECT_TRUE(npc.Saw(L"DialogID[77] ObjectNo[0], Can't find DIALOG from XML"));
}

TEST_F(QuestVerifierTest, RewardClassesKillCountAndAbilities) {
  QuestErrorHook hook;
  tagQuestRewardSet any;
  // Each set without classes covers every class for both genders, so two of them collide on all of
  // 1, 2 and 5. The test looks for the report on the last one.
  quest_.m_kReward.kRewardSet1 = {any, any};
  tagQuestRewardSet male;
  // Gender 1 counts as male only, which gives one male set against no female set.
  male.iGender = 1;
  male.AddClass(1);
  quest_.m_kReward.kRewardSet2 = {male};
  quest_.m_kKillCount.iKillCount = 101;
  // 65012 is not among the achievement types (only 4001 is), yet it is accepted because
  // IsQuestAbilType knows it.
  tagQuestDependAbil special(65012, -1);
  special.iValue = 1;
  tagQuestDependAbil unknown(9999, -1);
  // The unknown type and the value 0 are separate mistakes and both must be reported; the first
  // does not stop the second check.
  unknown.iValue = 0;
  quest_.m_kAbilEvent = {special, unknown};
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  EXPECT_TRUE(hook.Saw(L", Reward1 is have the Duplicate [Male] Class No[5]"));
  EXPECT_TRUE(hook.Saw(L", Reward2 is have Unmatched reward count [Male:1] [Female:0]"));
  EXPECT_TRUE(hook.Saw(L", EVENT KillCount = 101 is Wrong, 0 < x <100"));
  EXPECT_TRUE(hook.Saw(L"ABIL EVENT AbilType[9999] Value[0], can't use abil type [9999]"));
  EXPECT_TRUE(hook.Saw(L"ABIL EVENT AbilType[9999] Value[0], wrong abil value [0]"));
  EXPECT_FALSE(hook.Saw(L"AbilType[65012] Value[1],"));
  EXPECT_TRUE(QdQuestInfoUtil::IsQuestAbilType(65012));
}

TEST_F(QuestVerifierTest, DailyQuestNpcs) {
  QuestErrorHook hook;
  quest_.m_kBasic.iType = 5;
  tagQuestDialog info(4, 1);
  quest_.m_kDialog.emplace(1, info);
  tagQuestNpc a;
  a.kNpcGuid = Kt::GUID(std::wstring(L"00000000-0000-0000-0000-00000000000A"));
  tagQuestNpc b;
  b.kNpcGuid = Kt::GUID(std::wstring(L"00000000-0000-0000-0000-00000000000B"));
  tagQuestNpc c;
  c.kNpcGuid = Kt::GUID(std::wstring(L"00000000-0000-0000-0000-00000000000C"));
  quest_.m_kNpcClient = {a, b};
  // The same two NPCs in reverse order: the lists are compared by content, not by position.
  quest_.m_kNpcPayer = {b, a};
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  EXPECT_TRUE(hook.messages().empty());
  // Now b is common, a is missing among the payers and c among the clients. The comparison runs
  // both ways, hence exactly two reports.
  quest_.m_kNpcPayer = {b, c};
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  EXPECT_EQ(hook.messages().size(), 2u);
  EXPECT_TRUE(hook.Saw(L"not find [Client NPC Guid:00000000-0000-0000-0000-00000000000A] [PayerRight NpcGuid]"));
  EXPECT_TRUE(hook.Saw(L"not find [Payer NPC Guid:00000000-0000-0000-0000-00000000000C] [ClientRight NpcGuid]"));
}

TEST_F(QuestVerifierTest, QuestsWithARealmKeyJoinTheRealmQuestList) {
  QuestErrorHook hook;
  // The realm list belongs to the whole program and may already hold entries from other tests, so
  // only the growth is compared.
  std::list<tagRealmQuestInfo> before;
  QdQuestInfoUtil::GetRealmQuestList(before);
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  quest_.m_kReward.kRealmQuestID = L"realm-7";
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  // The stale entry shows that the getter replaces the list it is given; an appending getter would
  // make the size one too large.
  std::list<tagRealmQuestInfo> after{tagRealmQuestInfo{L"stale", 1}};
  QdQuestInfoUtil::GetRealmQuestList(after);
  ASSERT_EQ(after.size(), before.size() + 1) << "a quest without a key adds nothing; the copy replaces the list";
  EXPECT_EQ(after.back().kRealmQuestID, L"realm-7");
  EXPECT_EQ(after.back().iQuestID, 12);
}

// The couple event as read from a quest file has no kind and is not
// checked; with a kind its objective must have a count.
TEST_F(QuestVerifierTest, TheCoupleEventIsCheckedOnlyWithAKind) {
  quest_.m_kCouplePlayTime = tagQuestCouplePlayTime(2);
  QuestErrorHook unchecked;
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  EXPECT_FALSE(unchecked.Saw(L"EVENT Couple Type["));
  // The kind switches the check on. The count was never set, so objective 2 is reported with COUNT
  // 0.
  quest_.m_kCouplePlayTime.iType = 3;
  QuestErrorHook checked;
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, tables_, 100);
  EXPECT_TRUE(checked.Saw(L"EVENT Couple Type[3], target Object[2] is a COUNT 0"));
}

}  // namespace
