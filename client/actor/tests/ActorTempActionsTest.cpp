/*
 * Checks that an actor builds temporary actions from skill numbers and keeps them apart by GUID.
 * The fixture fills the skill table and files one action document before the test body runs. The
 * test then creates, looks up and removes actions, and ends with the actor's clean-up. A number
 * that leads to no document yields the null GUID.
 */
#include <gtest/gtest.h>

#include <utility>

#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/QdAction.h"

namespace {

// Action 100001 names "a_slash", which has a document; 100002 names one
// without; 100003 names none.
class ActorTempActionsTest : public ActorTest {
 protected:
  ActorTempActionsTest() {
    AddActionXml("a_slash", "<ACTION ID=\"a_slash\" TYPE=\"MELEE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
    for (const auto& [skillNo, name] : {std::pair<int32_t, const wchar_t*>{100001, L"a_slash"}, {100002, L"a_gone"},
                                        {100003, L""}}) {
      ActionSkillTable::SSkill skill;
      skill.iSkillNo = skillNo;
      skill.kActionName = name;
      skills.Add(skill);
    }
    // Built after the last row is in and before the test looks up a number.
    skills.Build();
  }
  ActorCharacter character;
};

}  // namespace

TEST_F(ActorTempActionsTest, TemporaryActionsAreFiledUnderNewGuidsUntilRemoved) {
  QdActor& actor = *character.actor;
  EXPECT_EQ(actor.CreateTempActionByActionNo(100003), Kt::GUID::NullData());
  EXPECT_EQ(actor.CreateTempActionByActionNo(100002), Kt::GUID::NullData());
  const Kt::GUID first = actor.CreateTempActionByActionNo(100001);
  // The same number twice makes two actions, so removing one must not disturb the other.
  const Kt::GUID second = actor.CreateTempActionByActionNo(100001);
  ASSERT_NE(first, Kt::GUID::NullData());
  ASSERT_NE(first, second);
  ASSERT_NE(actor.GetTempAction(first), nullptr);
  EXPECT_EQ(actor.GetTempAction(first)->GetActionType(), "MELEE");
  EXPECT_NE(actor.GetTempAction(first), actor.GetTempAction(second));
  actor.RemoveTempAction(first);
  EXPECT_EQ(actor.GetTempAction(first), nullptr);
  actor.RemoveTempAction(first);  // gone already: nothing
  EXPECT_NE(actor.GetTempAction(second), nullptr);
  // Clean-up drops what was never removed by hand.
  actor.BeforeCleanUp();
  EXPECT_EQ(actor.GetTempAction(second), nullptr);
}
