/*
 * Fires projectiles with ProcessFireProjectile and looks them up in the global projectile manager
 * by owner, action instance and a number counted from 0. SetUp provides the projectile document,
 * the skill and two enemies in range; each test then varies the FSM attributes. The first number
 * in an attribute's name is that of the fire event, which the action counts in FIRE_EVENT_COUNT.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillProjectiles.h"
#include "client/script/skill/tests/SkillFixture.h"
#include "client/world/projectile/QdProjectile.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "client/world/projectile/tests/ProjectileTestSupport.h"

namespace {

constexpr int32_t kShootSkill = 3001;

class SkillProjectilesTest : public SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    // The scene is built in code, so the a.nif named in the document is never loaded from disk.
    ProjectileSeams::Get().getNif = [](const std::string&) { return MakeProjectileScene(); };
    g_kProjectileMan.Init();
    services.AddDocument("p_arrow", "<PROJECTILE ID=\"p_arrow\"><NIF_PATH>a.nif</NIF_PATH></PROJECTILE>");
    skills.Add({kShootSkill, 1, 1, 0x2, 0, L"a_shoot", {{1007, 5}, {541, 1}, {545, 0}, {591, 10}}, 0, 0, 120});
    skills.Build();
    registry.player = &me.pilot;
    for (ActionTestCharacter* who : {&me, &other, &third}) who->unit.SetAbil(101, 100, false, false);
    me.actor.enemies[&other.actor] = true;
    me.actor.enemies[&third.actor] = true;
    // The order matters: a shot's target is picked by its place in this list. The y positions of
    // 100 and 200 below tell the two apart.
    world.area = {{&other, 10.0f}, {&third, 20.0f}};
    other.actor.position = NiPoint3(0.0f, 100.0f, 0.0f);
    third.actor.position = NiPoint3(0.0f, 200.0f, 0.0f);
  }
  void TearDown() override {
    // The manager is global and outlives the test, so its projectiles go before the fixture takes
    // down the actors and actions they came from.
    g_kProjectileMan.Clear();
    ProjectileSeams::Get() = ProjectileSeams();
    SkillFixture::TearDown();
  }
  QdAction* Shooting(const std::string& fsm) {
    // Perform has no argument for attributes of the action itself, so the action is made here and
    // set as the current one by hand. Its name is used once, which allows one call per test.
    QdAction* action = MakeAction(fsm, 1, "a_shoot", "USE_CFUNC_ONTARGET=\"TRUE\"");
    me.actor.current = action;
    return action;
  }
  QdProjectile* Shot(QdAction* action, int32_t uid) {
    return g_kProjectileMan.GetProjectile(me.Guid(), action->GetActionInstanceID(), uid);
  }
};

}  // namespace

TEST_F(SkillProjectilesTest, ShotsAtTheTargetsTakeThemInTurnFromTheSecond) {
  QdAction* action = Shooting("FIRE_PROJECTILE_ID_1=\"p_arrow\" FIRE_PROJECTILE_START_NODE_POS_1=\"hand\" "
                              "FIRE_PROJECTILE_ARRIVE_POS_TYPE_1=\"1\" FIRE_PROJECTILE_NUM_1_ON_SKILL_LV1=\"3\"");
  skilllib::ProcessFireProjectile(&me.actor, action);
  // The target index is (number + 1) % 2: shot 0 takes the second enemy at 200, shot 1 the first
  // at 100, shot 2 the second again.
  const float expected[] = {200.0f, 100.0f, 200.0f};
  for (int32_t uid = 0; uid < 3; ++uid) {
    QdProjectile* shot = Shot(action, uid);
    ASSERT_NE(shot, nullptr) << uid;
    EXPECT_FLOAT_EQ(shot->GetTargetLoc().y, expected[uid]) << uid;
  }
  EXPECT_EQ(Shot(action, 3), nullptr);
}

TEST_F(SkillProjectilesTest, EachFireEventReadsItsOwnNumberAndCountsAtLeastOne) {
  QdAction* action = Shooting("FIRE_PROJECTILE_ID_2=\"p_arrow\" FIRE_PROJECTILE_START_NODE_POS_2=\"hand\" "
                              "FIRE_PROJECTILE_NUM_2_ON_SKILL_LV1=\"0\"");
  // Only event 2 has attributes, so the first call fires nothing but still counts. The second call
  // finds them, and its number of 0 is raised to one projectile.
  skilllib::ProcessFireProjectile(&me.actor, action);
  EXPECT_EQ(Shot(action, 0), nullptr);
  skilllib::ProcessFireProjectile(&me.actor, action);
  EXPECT_NE(Shot(action, 0), nullptr);
  EXPECT_EQ(Shot(action, 1), nullptr);
  EXPECT_EQ(skillparam::GetInt(action, skillparam::FIRE_EVENT_COUNT), 2);
}

TEST_F(SkillProjectilesTest, ANegativeNumberOfProjectilesFiresNone) {
  QdAction* action = Shooting("FIRE_PROJECTILE_ID_1=\"p_arrow\" FIRE_PROJECTILE_START_NODE_POS_1=\"hand\" "
                              "FIRE_PROJECTILE_NUM_1_ON_SKILL_LV1=\"-2\"");
  skilllib::ProcessFireProjectile(&me.actor, action);
  EXPECT_EQ(Shot(action, 0), nullptr);
  // Unlike 0, a negative number is not raised to one, yet the event counts all the same.
  EXPECT_EQ(skillparam::GetInt(action, skillparam::FIRE_EVENT_COUNT), 1);
}

TEST_F(SkillProjectilesTest, StartOffsetsAddUpAndNoTargetAimsAhead) {
  me.actor.nodes["hand"] = NiPoint3(0.0f, 0.0f, 50.0f);
  world.area.clear();
  QdAction* action = Shooting("FIRE_PROJECTILE_ID_1=\"p_arrow\" FIRE_PROJECTILE_START_NODE_POS_1=\"hand\" "
                              "FIRE_PROJECTILE_ARRIVE_POS_TYPE_1=\"1\" FIRE_PROJECTILE_START_POS_ADD_Y_1_1=\"4\" "
                              "FIRE_PROJECTILE_START_POS_ADD_Z_1_1=\"3\"");
  skilllib::ProcessFireProjectile(&me.actor, action);
  QdProjectile* shot = Shot(action, 0);
  ASSERT_NE(shot, nullptr);
  // Looking along x: y offsets give (x, y, z) x (0, 1, 0) = z, z offsets -y.
  const NiPoint3 start(0.0f, -3.0f, 54.0f);
  // From the hand at (0, 0, 50), the y offset of 4 raises z to 54 and the z offset of 3 moves y to
  // -3.
  EXPECT_EQ(shot->GetWorldPos(), start);
  // With nobody in the area the shot aims straight ahead; 120 is the last number of the skill
  // added in SetUp.
  EXPECT_EQ(shot->GetTargetLoc(), start + NiPoint3(120.0f, 0.0f, 0.0f));
}
