// Flight: the curves, the range limit, walls and the end of a projectile,
// on a world whose rays answer from a script.
#include <gtest/gtest.h>

#include "client/world/projectile/tests/ProjectileTestSupport.h"

namespace {

// Fires projectiles built from short XML bodies and checks where they are, in what state, and
// which rays they cast as time moves on. Frame takes an absolute time and hands the manager the
// difference from world.accumTime, so times within a test have to rise. World, skills, caster and
// player belong to the base fixture. Ray answers are queued, and targets and scripts put in place,
// before the frame or Fire call that uses them, since each ray takes the next answer from the
// queue.
constexpr int32_t kFlightSkill = 1001;

class ProjectileFlightTest : public ProjectileTest {
 protected:
  // Fired passes this skill's number as the action by default, so the range set here applies to
  // its projectiles. A test that skips this call, or passes action 0, flies without that skill.
  void AddSkill(int16_t range, std::vector<std::pair<int32_t, int32_t>> abils = {}) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = kFlightSkill;
    skill.iRange = range;
    skill.kAbils = std::move(abils);
    skills.Add(skill);
    skills.Build();
  }
  // Fired at the time from the origin towards the target location.
  NiPointer<QdProjectile> Fired(const std::string& body, const NiPoint3& target, int32_t actionNo = kFlightSkill) {
    NiPointer<QdProjectile> projectile = Flying(body, actionNo);
    // Start and target are both set before Fire, so the flight runs from the origin along the line
    // to the target.
    projectile->LoadToPosition(NiPoint3::ZERO);
    projectile->SetTargetLoc(target);
    projectile->Fire(true);
    // The returned pointer holds a reference of its own, so a test can still read the projectile
    // after the manager has dropped it.
    return projectile;
  }
  // Fired at speed 50 towards the player 300 away, who it then tracks; the
  // first frame, at 1.0, turns it homing from where it is.
  NiPointer<QdProjectile> TrackingThePlayer(int16_t range) {
    AddSkill(range);
    NiPointer<QdProjectile> projectile = Fired(R"(<PARAM SPEED="50"/>)", NiPoint3(300.0f, 0.0f, 0.0f));
    // Given only after Fire, so the launch itself used the fixed point. The player is then put at
    // that same point, which keeps the path along +x and the distance at 300.
    projectile->SetTargetGuidFromServer(player.Guid());
    player.actor.position = NiPoint3(300.0f, 0.0f, 0.0f);
    Frame(1.0f);
    return projectile;
  }
};

TEST_F(ProjectileFlightTest, StraightFlightArrivesAfterTheSkillRangeAndSnapsToTheTarget) {
  AddSkill(100);
  NiPointer<QdProjectile> projectile = Fired(R"(<PARAM SPEED="50"/>)", NiPoint3(300.0f, 0.0f, 0.0f));
  EXPECT_EQ(world.attachedRoots, std::vector<int32_t>{12});
  Frame(1.0f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_FLYING);
  // One second at speed 50 gives 50, still inside the skill's range of 100.
  EXPECT_EQ(projectile->GetWorldPos(), NiPoint3(50.0f, 0.0f, 0.0f));
  // 2.5 seconds at speed 50 would be 125, past the range of 100 but short of the target. The
  // projectile counts as arrived and is put at the target's 300, not at 100 or 125.
  Frame(2.5f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_ARRIVED);
  EXPECT_EQ(projectile->GetWorldPos(), NiPoint3(300.0f, 0.0f, 0.0f));
}

TEST_F(ProjectileFlightTest, IgnoringTheRangeFliesToTheTargetLocation) {
  AddSkill(100);
  NiPointer<QdProjectile> projectile =
      Fired(R"(<PARAM SPEED="50" IGNORE_DEF_RANGE="TRUE"/>)", NiPoint3(300.0f, 0.0f, 0.0f));
  // The same 125 that ended the flight in the test above; here it is an ordinary point on the way.
  Frame(2.5f);
  EXPECT_EQ(projectile->GetWorldPos(), NiPoint3(125.0f, 0.0f, 0.0f));
  // 6 seconds at speed 50 is 300, exactly the distance to the target.
  Frame(6.0f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_ARRIVED);
}

TEST_F(ProjectileFlightTest, ARangeOfZeroRemovesATrackingProjectileAfterItsFirstMove) {
  NiPointer<QdProjectile> projectile = TrackingThePlayer(0);
  // It has not moved yet.
  EXPECT_EQ(projectile->GetMovingType(), QdProjectile::MOVING_HOMING);
  EXPECT_EQ(projectile->GetFireTime(), 1.0f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_FLYING);
  // Distance counts from the new fire time of 1.0, so half a second covers 25, which is beyond a
  // range of 0.
  Frame(1.5f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_REMOVING);
  EXPECT_TRUE(projectile->IsReadyForDeletion());
  // Removal takes two frames: the one at 1.5 marks the projectile, and this later one takes it out
  // of the manager.
  Frame(1.6f);
  EXPECT_EQ(g_kProjectileMan.GetProjectileCount(), 0u);
}

// The frame of arrival still counts the distance: a tracking projectile
// that arrives beyond the skill's range goes at once. It casts no wall ray.
TEST_F(ProjectileFlightTest, AnArrivalBeyondTheRangeRemovesAndMeetsNoWall) {
  NiPointer<QdProjectile> projectile = TrackingThePlayer(100);
  // Drops whatever the setup frame logged, so the empty log at the end speaks for the arrival
  // frame alone.
  world.rayLog.clear();
  // A wall at x = 10 lies on the path, so a ray cast in the next frame would take this answer.
  world.answers = {NiPoint3(10.0f, 0.0f, 0.0f)};
  // 9 seconds after the fire time of 1.0 the path would be 450 long, so the projectile reaches the
  // target at 300. That distance is over the range of 100, hence removal and not the arrived
  // state.
  Frame(10.0f);
  EXPECT_EQ(projectile->GetWorldPos(), NiPoint3(300.0f, 0.0f, 0.0f));
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_REMOVING);
  EXPECT_TRUE(world.rayLog.empty());
}

TEST_F(ProjectileFlightTest, AStartInsideAWallIsCaughtByTheReverseRay) {
  NiPointer<QdProjectile> projectile = Fired(R"(<PARAM SPEED="50"/>)", NiPoint3(300.0f, 0.0f, 0.0f));
  // (-1, -1, -1) is the value for a miss, the same one ThrowRay gives when its answers run out.
  // The forward ray therefore misses and the second one hits at x = 10.
  world.answers = {NiPoint3(-1.0f, -1.0f, -1.0f), NiPoint3(10.0f, 0.0f, 0.0f)};
  Frame(1.0f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_ARRIVED);
  ASSERT_EQ(world.rayLog.size(), 2u);
  EXPECT_EQ(world.rayLog[0].kStart, NiPoint3::ZERO);
  // The forward ray starts at the old position, the second at the new one, and that one runs back
  // over the same step of 50.
  EXPECT_EQ(world.rayLog[1].kStart, NiPoint3(50.0f, 0.0f, 0.0f));
  EXPECT_EQ(world.rayLog[1].kDirection, NiPoint3(-1.0f, 0.0f, 0.0f));
  EXPECT_EQ(world.rayLog[1].fLength, 50.0f);
}

TEST_F(ProjectileFlightTest, WallsCountOnlyNearTheTargetForTargetLocationProjectiles) {
  NiPointer<QdProjectile> projectile = Fired(
      R"(<PARAM SPEED="50"/><COLLISION_SPHERE><COLL_ITEM COLL_IS_ONLY_TARGETLOC="TRUE"/></COLLISION_SPHERE>)",
      NiPoint3(300.0f, 0.0f, 0.0f));
  // After one second the projectile is at 50, still 250 from the target, so this wall at x = 10 is
  // passed without a ray being cast.
  world.answers = {NiPoint3(10.0f, 0.0f, 0.0f)};
  Frame(1.0f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_FLYING);
  EXPECT_TRUE(world.rayLog.empty());
}

TEST_F(ProjectileFlightTest, ATargetAtTheStartArrivesWithoutNaN) {
  // A target at the start leaves a flight of zero length, with no direction to normalise, and the
  // last case adds a speed of 0 to divide by.
  for (const char* param : {R"(<PARAM SPEED="50"/>)", R"(<PARAM SPEED="50" HOMING_TIME="3"/>)",
                            R"(<PARAM SPEED="0"/>)"}) {
    NiPointer<QdProjectile> projectile = Fired(param, NiPoint3::ZERO, 0);
    // The clock runs on from case to case, so the time is given relative to it; a fixed time would
    // make the second frame's step zero.
    Frame(world.accumTime + 0.5f);
    EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_ARRIVED) << param;
    EXPECT_TRUE(IsFiniteProjectilePoint(projectile->GetWorldPos())) << param;
    g_kProjectileMan.Clear();
  }
}

// Half way the curve rises by its height; rolled by a quarter turn about
// the line of flight (+x) the rise goes to +y, the row (0, cos, sin) of the
// axis rotation.
TEST_F(ProjectileFlightTest, TheSineCurveRisesHalfWayRolledByItsAngleAndArrives) {
  const auto launched = [this](float roll) {
    // Built step by step rather than with Fired, because the curve type, height and roll have to
    // be in place before Fire.
    NiPointer<QdProjectile> projectile = Flying(R"(<PARAM SPEED="50"/>)");
    projectile->SetMovingType(QdProjectile::MOVING_SIN_CURVE);
    projectile->SetParam_SinCurveLineType(20.0f, roll);
    projectile->LoadToPosition(NiPoint3::ZERO);
    projectile->SetTargetLoc(NiPoint3(100.0f, 0.0f, 0.0f));
    projectile->Fire(true);
    return projectile;
  };
  NiPointer<QdProjectile> upright = launched(0.0f);
  NiPointer<QdProjectile> rolled = launched(1.5707963f);
  // The way is 100 at speed 50, so 2 seconds in all. At 1.0 the sine is at its peak, and the full
  // height of 20 shows at x = 50.
  Frame(1.0f);
  EXPECT_FLOAT_EQ(upright->GetWorldPos().x, 50.0f);
  EXPECT_FLOAT_EQ(upright->GetWorldPos().z, 20.0f);
  EXPECT_FLOAT_EQ(rolled->GetWorldPos().x, 50.0f);
  // The float for a quarter turn is not exact, so its cosine leaves a tiny remainder. Near zero
  // the relative check of EXPECT_FLOAT_EQ would fail on it, hence the fixed tolerance.
  EXPECT_NEAR(rolled->GetWorldPos().y, 20.0f, 1e-4f);
  EXPECT_NEAR(rolled->GetWorldPos().z, 0.0f, 1e-4f);
  Frame(2.0f);
  EXPECT_EQ(upright->GetState(), QdProjectile::STATE_ARRIVED);
  EXPECT_EQ(upright->GetWorldPos(), NiPoint3(100.0f, 0.0f, 0.0f));
}

TEST_F(ProjectileFlightTest, TheBezierCurvePassesItsControlPoints) {
  NiPointer<QdProjectile> projectile = Flying(R"(<PARAM SPEED="50"/>)");
  projectile->SetMovingType(QdProjectile::MOVING_BEZIER);
  // No target location is set in this test; the end of the flight comes from the last control
  // point.
  projectile->SetParam_Bezier4SplineType(NiPoint3::ZERO, NiPoint3(0.0f, 0.0f, 40.0f), NiPoint3(100.0f, 0.0f, 40.0f),
                                         NiPoint3(100.0f, 0.0f, 0.0f));
  projectile->LoadToPosition(NiPoint3::ZERO);
  projectile->Fire(true);
  Frame(1.0f);
  // Half way along the curve: (1/8)(0) + (3/8)(P1) + (3/8)(P2) + (1/8)(P3).
  const NiPoint3 half = projectile->GetWorldPos();
  // x is 37.5 from P2 plus 12.5 from P3; z is 15 from each of P1 and P2, so the curve stays below
  // their 40. Being half way after one second means 2 seconds in all: the straight 100 between the
  // ends at speed 50, not the longer arc.
  EXPECT_FLOAT_EQ(half.x, 50.0f);
  EXPECT_FLOAT_EQ(half.z, 30.0f);
}

TEST_F(ProjectileFlightTest, AHomingProjectileGoesWhenItsTimeIsUp) {
  // Firing at 0.5 shows that the homing time of 2 counts from the shot: it ends at 2.5, where the
  // projectile still flies, and 2.6 is past it. At speed 1 it cannot reach the target first.
  world.accumTime = 0.5f;
  NiPointer<QdProjectile> projectile = Fired(R"(<PARAM SPEED="1" HOMING_TIME="2"/>)", NiPoint3(300.0f, 0.0f, 0.0f), 0);
  Frame(2.5f);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_FLYING);
  Frame(2.6f);
  EXPECT_TRUE(projectile->IsReadyForDeletion());
}

TEST_F(ProjectileFlightTest, TheHomingDelayCountsDownByFrameTimes) {
  NiPointer<QdProjectile> projectile =
      Fired(R"(<PARAM SPEED="10" HOMING_DELAY_TIME="0.5"/>)", NiPoint3(300.0f, 0.0f, 0.0f), 0);
  projectile->SetTargetGuidFromServer(player.Guid());
  // The player stands off to +y while the shot goes along +x, so the turn shows in the target
  // location.
  player.actor.position = NiPoint3(0.0f, 300.0f, 0.0f);
  Frame(0.3f);
  Frame(0.6f);
  // Two frames of 0.3 use up the delay of 0.5, yet the frame that does so still flies straight, to
  // 10 * 0.6 = 6. The turn comes in the next frame.
  EXPECT_EQ(projectile->GetMovingType(), QdProjectile::MOVING_STRAIGHT);
  EXPECT_FLOAT_EQ(projectile->GetWorldPos().x, 6.0f);
  Frame(0.9f);
  EXPECT_EQ(projectile->GetMovingType(), QdProjectile::MOVING_HOMING);
  EXPECT_EQ(projectile->GetTargetLoc(), NiPoint3(0.0f, 300.0f, 0.0f));
  // The turning frame does not move the projectile: it restarts the flight from 6, not 9, with its
  // own time as the fire time.
  EXPECT_FLOAT_EQ(projectile->GetFireStartPos().x, 6.0f);
  EXPECT_EQ(projectile->GetFireTime(), 0.9f);
}

TEST_F(ProjectileFlightTest, TheSpeedTakesTheCastersRateInTenThousandths) {
  AddSkill(0);
  struct Case {
    int32_t iRate;
    bool bWithUnit;
    float fSpeed;
  };
  // 5000 is a factor of 0.5, so 100 becomes 50. A rate of 0 means no change, not a stop, while -20
  // gives -0.002 and a negative speed. Without a unit the rate of 15000 has no effect.
  for (const Case& c : {Case{5000, true, 50.0f}, Case{0, true, 100.0f}, Case{-20, true, -0.2f},
                        Case{15000, false, 100.0f}}) {
    caster.unit.SetAbil(254, c.iRate, false, false);
    caster.pilot.unit = c.bWithUnit ? &caster.unit : nullptr;
    NiPointer<QdProjectile> projectile = Fired(R"(<PARAM SPEED="100"/>)", NiPoint3(300.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(projectile->GetSpeed(), c.fSpeed) << c.iRate;
    g_kProjectileMan.Clear();
  }
  // The last case left the pilot without a unit.
  caster.pilot.unit = &caster.unit;
  // A monster's projectile also takes the mission level's factor.
  ActionScripts scripts("function GetProjectileSpeedByMissionLevel(level) return level / 2 end");
  world.missionLevel = 3;
  caster.unit.SetAbil(254, 0, false, false);
  // The script returns 3 / 2 = 1.5 for mission level 3, and the rate is back at 0, so 100 becomes
  // 150.
  EXPECT_FLOAT_EQ(Fired(R"(<PARAM SPEED="100"/>)", NiPoint3(300.0f, 0.0f, 0.0f))->GetSpeed(), 150.0f);
}

TEST_F(ProjectileFlightTest, FiringFromTheCasterStartsAtTheNodesWorldPosition) {
  NiPointer<NiNode> root = MakeProjectileScene({"hand"});
  root->SetTranslate(NiPoint3(10.0f, 20.0f, 30.0f));
  // Moving the root changes only its local transform; Update carries it into the world position of
  // the hand node, which the start is read from.
  root->Update(0.0f);
  caster.actor.nifRoot = root;
  NiPointer<QdProjectile> projectile = Flying(R"(<PARAM SPEED="10"/>)");
  projectile->LoadToHelper(&caster.actor, "hand");
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_LOADING);
  EXPECT_EQ(projectile->GetNif()->GetParent(), root->GetAt(0));
  projectile->Fire(true);
  EXPECT_EQ(projectile->GetFireStartPos(), NiPoint3(10.0f, 20.0f, 30.0f));
  caster.actor.nifRoot = nullptr;
}

// The weapon's effect node: in its model first, else in the part of it
// hung on the actor.
TEST_F(ProjectileFlightTest, LoadingOnTheWeaponFindsTheEffectNodeInTheModelOrInTheHungPart) {
  NiPointer<NiNode> model = MakeProjectileScene({"blade"});
  NiPointer<NiNode> hung = MakeProjectileScene({"p_ef_01"});
  caster.actor.itemModels[64] = model;
  caster.actor.attachedNodes[64] = hung;
  NiPointer<QdProjectile> projectile = Flying(R"(<PARAM SPEED="10"/>)");
  projectile->LoadToWeapon(&caster.actor);
  EXPECT_EQ(projectile->GetNif()->GetParent(), hung->GetAt(0)) << "the model has none";
  NiPointer<NiNode> own = MakeProjectileScene({"p_ef_01"});
  // The hung part still has its p_ef_01, so this shows the order of the search and not merely that
  // a node is found.
  caster.actor.itemModels[64] = own;
  NiPointer<QdProjectile> second = Flying(R"(<PARAM SPEED="10"/>)");
  second->LoadToWeapon(&caster.actor);
  EXPECT_EQ(second->GetNif()->GetParent(), own->GetAt(0)) << "the model's own node first";
  caster.actor.itemModels.clear();
  caster.actor.attachedNodes.clear();
  NiPointer<QdProjectile> bare = Flying(R"(<PARAM SPEED="10"/>)");
  bare->LoadToWeapon(&caster.actor);
  EXPECT_EQ(bare->GetNif()->GetParent(), nullptr) << "no weapon: placed at the actor";
}

TEST_F(ProjectileFlightTest, ScriptEventsRunAndAFalseOrMissingAnswerRemoves) {
  ActionScripts scripts(
      "function Arrow_OnFlyingStart(p) Record('start') return true end "
      "function Arrow_OnFlying(p) Record('flying') return true end "
      "function Arrow_OnUpdate(p) Record('update') return false end");
  const std::string events =
      R"(<PARAM SPEED="10"/><SCRIPT_CALL_EVENT><EVENT A="FLYING" B="UPDATE" C="FLYING_START"/></SCRIPT_CALL_EVENT>)";
  NiPointer<QdProjectile> projectile = Fired("<SCRIPT>Arrow</SCRIPT>" + events, NiPoint3(300.0f, 0.0f, 0.0f), 0);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_FLYING);
  Frame(1.0f);
  // The calls follow the flight, not the order of the attributes A, B and C. The false from the
  // update function is what removes the projectile.
  EXPECT_EQ(scripts.Calls(), "start flying update");
  EXPECT_TRUE(projectile->IsReadyForDeletion());
  g_kProjectileMan.Clear();
  services.AddDocument("p_test", "<PROJECTILE ID=\"p_test\"><NIF_PATH>p.nif</NIF_PATH><SCRIPT>None</SCRIPT>" + events +
                                     "</PROJECTILE>");
  NiPointer<QdProjectile> silent = g_kProjectileMan.CreateNewProjectile("p_test", nullptr, caster.Guid());
  // No function is defined for this definition's script, so the missing answer to the start event
  // removes it within Fire, before a frame has run.
  silent->Fire(true);
  EXPECT_EQ(silent->GetState(), QdProjectile::STATE_REMOVING);
}

TEST_F(ProjectileFlightTest, RemovingWaitsForLiveParticlesOnlyWhenThereAreParticleSystems) {
  NiPointer<QdProjectile> projectile = Fired(R"(<PARAM SPEED="10"/>)", NiPoint3(300.0f, 0.0f, 0.0f), 0);
  // The 7 is the action instance that Flying gave the projectile; caster, instance and UID
  // together pick it out.
  g_kProjectileMan.DeleteProjectile(caster.Guid(), 7, projectile->GetUID());
  EXPECT_TRUE(projectile->IsReadyForDeletion());
  // Deleting only marks the projectile. It stays counted until the next Update, although it is
  // ready at once because the test scene has no particle systems.
  EXPECT_EQ(g_kProjectileMan.GetProjectileCount(), 1u);
  Frame(1.0f);
  EXPECT_EQ(g_kProjectileMan.GetProjectileCount(), 0u);
}

}  // namespace
