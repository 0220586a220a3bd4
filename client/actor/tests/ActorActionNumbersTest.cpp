// New actions take the unit's skill state and their numbers: the local
// player's skills from its skill tree and learned line, a pet's or summon's
// from the player's bonus levels, everyone else's as given.
#include <gtest/gtest.h>

#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "rules/skills/CSkillDef.h"

namespace {

// All four hooks grant what they are asked, and their prefix Act_Num is the SCRIPT name AddSkill
// writes into the XML, so no refusal in these tests comes from a script.
constexpr const char* kNumberScripts = R"(
function Act_Num_OnCheckCanEnter(actor, action) return true end
function Act_Num_OnEnter(actor, action) return true end
function Act_Num_OnLeave(actor, action, cancel) return true end
function Act_Num_OnUpdate(actor, accumTime, frameTime) return true end
)";

// The skills cover the ways a number is found: 5001 has a tree node of its own, 5201 reaches the
// node of key 5300 through its ability 251, and 5401 is of type 0, for which the tree is not used.
class ActorActionNumbersTest : public ActorTest {
 protected:
  ActorActionNumbersTest() {
    AddSkill(5001, "a_num_strike", 2, 1);
    AddSkill(5002, "a_num_strike2", 2, 2);
    AddSkill(5201, "a_num_chain", 2, 1, {{251, 5300}});
    // One test learns this skill later; its level 2 then competes with the tree node's level 3.
    AddSkill(5302, "a_num_learned", 2, 2);
    AddSkill(5401, "a_num_plain", 0, 1);
    // The table is built once, after the last skill is added and before a test creates an action
    // from it.
    skills.Build();
    treeDef.SkillNo = 5301;
    treeDef.Level = 3;
    // The key of a skill is its own number here, so the node lookup below can compare plain skill
    // numbers.
    ActionSeams::Get().keySkillNo = [](int32_t skillNo) { return skillNo; };
    ActionSeams::Get().skillTreeNode = [this](int32_t key, SActionSkillTreeNode& node) {
      // This node gets a number but no definition, so it has no level to add; the node of key 5300
      // carries treeDef with level 3.
      if (key == 5001) {
        node.iSkillNo = 5001;
        return true;
      }
      if (key != 5300) return false;
      node.iSkillNo = 5301;
      node.pkDef = &treeDef;
      return true;
    };
  }
  // The node lambda holds this fixture and hands out the address of treeDef. Resetting the seams
  // in the destructor's body drops it while the members still exist.
  ~ActorActionNumbersTest() override { ActionSeams::Get() = ActionSeams(); }

  void AddSkill(int32_t skillNo, const std::string& action, uint8_t type, uint8_t level,
                std::vector<std::pair<int32_t, int32_t>> abils = {}) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.byLevel = level;
    skill.byType = type;
    skill.kAbils = std::move(abils);
    // Widening char by char is enough because the action names are plain ASCII.
    skill.kActionName = std::wstring(action.begin(), action.end());
    skills.Add(skill);
    AddActionXml(action, "<ACTION ID=\"" + action + "\" TYPE=\"SKILL\"><FSM SCRIPT=\"Act_Num\"/></ACTION>");
  }
  // The number a new action takes (-1 when none is made).
  static int32_t NumberOf(QdActor& actor, const std::string& name, int32_t actionNo) {
    QdAction* action = actor.CreateAction(name, true, nullptr, 0, actionNo);
    if (action == nullptr) return -1;
    const int32_t number = action->GetActionNo();
    // The number is read before this call: the action goes back to the pool here and must not be
    // touched afterwards.
    QdActionPool::Instance().ReleaseAction(action);
    return number;
  }

  CSkillDef treeDef;
  ActionScripts scripts{kNumberScripts};
};

}  // namespace

TEST_F(ActorActionNumbersTest, AnotherPlayersActionTakesTheGivenNumberAndTheUnitsSkillState) {
  ActorCharacter other;
  other.unit.GetSkill().SetCoolTimeAdd(200);
  // The rate counts in ten-thousandths: 5000 reads back from the action as 5000 / 10000 = 0.5.
  other.unit.GetSkill().SetCoolTimeRate(5000);
  other.unit.GetSkill().SetCastTimeAdd(30);
  EXPECT_EQ(NumberOf(*other.actor, "a_num_strike", 0), 5001) << "0 keeps the XML's number";
  // In the table 5002 belongs to a_num_strike2. The action made under the name a_num_strike takes
  // it all the same, so for another player's unit the given number wins over the name's own.
  QdAction* action = other.actor->CreateAction("a_num_strike", true, nullptr, 0, 5002);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionNo(), 5002);
  EXPECT_EQ(action->GetCoolTimeAdd(), 200);
  EXPECT_FLOAT_EQ(action->GetCoolTimeRate(), 0.5f);
  EXPECT_EQ(action->GetAbil2019Add(), 30);
  EXPECT_EQ(action->GetActionInstanceID(), 0) << "not under the local player's control";
  EXPECT_EQ(action->GetTargetList().GetCasterGUID(), other.pilot.GetGuid());
  EXPECT_EQ(action->GetTargetList().GetActionNo(), 5002);
  QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(ActorActionNumbersTest, TheLocalPlayersSkillTakesItsTreeNodeRaisedToTheLearnedLevel) {
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  EXPECT_EQ(NumberOf(*mine.actor, "a_num_strike", 0), 5001);
  EXPECT_EQ(NumberOf(*mine.actor, "a_num_strike", 7000), 5001) << "the tree's node wins over a given number";
  // Learning 5002 raises the node's 5001, so the call that gave 5001 above now gives 5002.
  mine.unit.GetMySkill().AddSkill(5002, 0);
  QdAction* action = mine.actor->CreateAction("a_num_strike", true, nullptr, 0, 0);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionNo(), 5002);
  EXPECT_NE(action->GetActionInstanceID(), 0);
  EXPECT_EQ(action->GetTargetList().GetActionInstanceID(), action->GetActionInstanceID());
  EXPECT_EQ(action->GetTargetList().GetActionNo(), 5002);
  QdActionPool::Instance().ReleaseAction(action);
  EXPECT_EQ(NumberOf(*mine.actor, "a_num_plain", 7000), 5401) << "not a skill of type 2 or 4";
}

// Without a node of its own the action adds the level of its key skill's
// line: the learned one, else the tree's.
TEST_F(ActorActionNumbersTest, WithoutANodeTheLocalPlayersSkillAddsTheLevelOfItsKeySkill) {
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  EXPECT_EQ(NumberOf(*mine.actor, "a_num_chain", 0), 5201 + 3 - 1);
  // 5302 has level 2, below the node's 3, so the number drops from 5203 to 5202: a learned level
  // replaces the tree's, and the larger of the two is not what counts.
  mine.unit.GetMySkill().AddSkill(5302, 0);
  EXPECT_EQ(NumberOf(*mine.actor, "a_num_chain", 0), 5201 + 2 - 1);
}

TEST_F(ActorActionNumbersTest, APetOfThePlayerNumbersByTheKeySkillAndNeedsThePlayer) {
  ActorCharacter player;
  ActorCharacter pet(UT_PET);
  pet.actor->SetUnderMyControl(true);
  // The player exists but is not yet the local player, so CreateAction gives null and NumberOf
  // turns that into -1.
  EXPECT_EQ(NumberOf(*pet.actor, "a_num_chain", 0), -1) << "no player's learned skills";
  MakeLocalPlayer(player);
  QdAction* action = pet.actor->CreateAction("a_num_chain", true, nullptr, 0, 0);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionNo(), 5201 + 3 - 1);
  EXPECT_NE(action->GetActionInstanceID(), 0);
  QdActionPool::Instance().ReleaseAction(action);
  EXPECT_EQ(NumberOf(*pet.actor, "a_num_strike", 6000), 6000) << "a pet without a key node takes the given number";
  ActorCharacter summon(UT_MONSTER);
  summon.actor->SetUnderMyControl(true);
  EXPECT_EQ(NumberOf(*summon.actor, "a_num_strike", 6000), 5001) << "only pets and entities take it";
}

// A pet's number with a node in the skill tree grows by that node's level
// - 1 before the common numbering, whoever controls the pet.
TEST_F(ActorActionNumbersTest, APetsNumberGrowsByItsTreeNodesLevel) {
  ActorCharacter player;
  MakeLocalPlayer(player);
  ActorCharacter pet(UT_PET, new QdActorPet);
  // For 5300 the node's level 3 gives 5300 + 3 - 1 = 5302 under either control. 5001 has a node
  // without a definition and 6000 has no node, so both stay; 0 falls back to the XML's 5001.
  const struct {
    bool mine;
    int32_t given;
    int32_t made;
  } cases[] = {
      {false, 5300, 5300 + 3 - 1}, {true, 5300, 5300 + 3 - 1}, {false, 5001, 5001},
      {false, 6000, 6000},         {false, 0, 5001},
  };
  for (const auto& c : cases) {
    pet.actor->SetUnderMyControl(c.mine);
    EXPECT_EQ(NumberOf(*pet.actor, "a_num_strike", c.given), c.made) << c.mine << " " << c.given;
  }
}

TEST_F(ActorActionNumbersTest, ReservingByNumberCreatesTheActionOfThatNumber) {
  ActorCharacter other;
  // The name is looked up from the number: 5002 leads to a_num_strike2, while 9999 has no row in
  // the table and gives null.
  QdAction* action = other.actor->ReserveTransitActionByActionNo(5002, 0);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetID(), "a_num_strike2");
  EXPECT_EQ(action->GetActionNo(), 5002);
  EXPECT_EQ(other.actor->ReserveTransitActionByActionNo(9999, 0), nullptr) << "no action name";
  // A reserved action stays with the actor, so the test clears the reservation and does not
  // release the action itself.
  other.actor->ClearReservedAction();
}
