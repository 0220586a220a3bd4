/*
 * Checks the typed readers and writers for an action's skill parameters without a script state:
 * neutral answers from a fresh or null action, the limits some writers apply, and the numbers that
 * key families compute. These numbers are pinned because callers may use them directly, as the
 * reads of 11051 and 11021 do here.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/world/actions/QdAction.h"

namespace {

TEST(SkillParamKeys, AFreshActionReadsNeutralValues) {
  QdAction action;
  EXPECT_EQ(skillparam::GetInt(&action, skillparam::HIT_COUNT), 0);
  EXPECT_EQ(skillparam::GetFloat(&action, skillparam::SPIN_DEG_PER_SEC), 0.0f);
  EXPECT_EQ(skillparam::GetText(&action, skillparam::END_MARKER), "");
  EXPECT_TRUE(skillparam::GetGuid(&action, skillparam::SKILL_MOVE_TARGET_GUID).IsNull());
  EXPECT_EQ(skillparam::GetPoint(&action, skillparam::DECO_ACTOR_OFFSET), NiPoint3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(skillparam::GetBool(nullptr, skillparam::USE_COMBO));
  // A write to a null action has to return without effect; reaching the end of the test is the
  // check.
  skillparam::SetInt(nullptr, skillparam::USE_COMBO, 1);
}

TEST(SkillParamKeys, KeysWithRulesKeepThem) {
  QdAction action;
  struct Case {
    int32_t count;
    int32_t stored;
  };
  // A hit count below 1 is raised to 1, so 0 and -4 are both stored as 1.
  for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{3, 3}}) {
    skillparam::SetHitCount(&action, c.count);
    EXPECT_EQ(skillparam::GetInt(&action, skillparam::HIT_COUNT), c.stored) << c.count;
  }
  // The index is held to the last saved target, count - 1. With no count set, 2 becomes -1; with a
  // count of 2, 5 becomes 1 and 0 stays 0.
  skillparam::SetNextSavedTarget(&action, 2);
  EXPECT_EQ(skillparam::GetInt(&action, skillparam::NEXT_SAVED_TARGET), -1);
  skillparam::SetInt(&action, skillparam::SAVED_TARGET_COUNT, 2);
  skillparam::SetNextSavedTarget(&action, 5);
  EXPECT_EQ(skillparam::GetInt(&action, skillparam::NEXT_SAVED_TARGET), 1);
  skillparam::SetNextSavedTarget(&action, 0);
  EXPECT_EQ(skillparam::GetInt(&action, skillparam::NEXT_SAVED_TARGET), 0);

  Kt::GUID guid;
  guid.Generate();
  const int32_t savedKey = skillparam::ListKey(skillparam::SAVED_TARGET_GUID, 3);
  skillparam::SetGuid(&action, savedKey, guid);
  // A null guid is ignored, so the one stored just before remains.
  skillparam::SetGuid(&action, savedKey, Kt::GUID());
  EXPECT_EQ(skillparam::GetGuid(&action, savedKey), guid);
  // An untouched guid parameter holds the text "null", which GetGuid reads as a null guid.
  EXPECT_EQ(action.GetParam(skillparam::SKILL_MOVE_TARGET_GUID), "null");

  // Orders run from 0 to 10: 10 is accepted and lands on key 11051, while 11 and -1 are refused. A
  // null name is refused even for a valid order.
  EXPECT_TRUE(skillparam::SetOrderActionName(&action, 10, "a_next"));
  EXPECT_EQ(skillparam::GetText(&action, 11051), "a_next");
  EXPECT_FALSE(skillparam::SetOrderActionName(&action, 11, "a_next"));
  EXPECT_FALSE(skillparam::SetOrderActionName(&action, 0, nullptr));
  EXPECT_FALSE(skillparam::SetOrderEvent(&action, -1, 6));
  EXPECT_TRUE(skillparam::SetOrderToSC(&action, 0, true));
  EXPECT_TRUE(skillparam::GetBool(&action, 11021));
}

TEST(SkillParamKeys, FamiliesLandOnTheirNumbers) {
  struct Case {
    int32_t key;
    int32_t number;
  };
  // The second row builds on the first: group 2 starts at 100410, and effect 3 within it is
  // 100413. A slot's finished repeats sit directly after its repeat count, 21130 and 21131.
  const Case cases[] = {
      {skillparam::EffPosGroupKey(2), 100410},
      {skillparam::GroupEffectKey(skillparam::EffPosGroupKey(2), 3), 100413},
      {skillparam::SlotEffectKey(2), 200200},
      {skillparam::SlotMeetFloorKey(1), 20201},
      {skillparam::SlotRepeatKey(3), 21130},
      {skillparam::SlotRepeatsDoneKey(3), 21131},
      {skillparam::ListKey(skillparam::CANCEL_ACTION_EFFECT_NO, 10), 10231},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.number);
}

}  // namespace
