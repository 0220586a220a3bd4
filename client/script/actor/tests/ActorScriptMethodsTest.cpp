/*
 * Runs Lua snippets against lwActor values and checks what they return, what they change in the
 * QdActor behind them, and what reaches the network and the service hooks. A typical test builds a
 * unit, pilot and actor with AddCharacter, names the actor for the script with Put, acts through
 * Run, and compares results as text through Eval or ExpectValues. Several tests replace
 * process-wide state: the ActorServices hooks, the current effect world or sound, the fall
 * acceleration. That state outlives a test body, so it has to be put back, above all where a hook
 * refers to the test's locals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "base/util/ClockService.h"
#include "client/actor/ActorPhysics.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/script/actor/lwActorCombatMethods.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/values/lwActor.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/QdEffectWorld.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/player/QdPlayer.h"

namespace {

// Puts the shared fall acceleration back whatever a test did to it.
struct FallAccelerationGuard {
  // Being a destructor, this also runs when a failed ASSERT leaves the test early, so a changed
  // acceleration can't reach the next test.
  ~FallAccelerationGuard() { ActorPhysics::SetFallAcceleration(ActorPhysics::kInitialFallAcceleration); }
};

// A world whose floor lies 40 below every ray's start; it keeps the length
// asked.
class FloorWorld : public QdEffectWorld {
 public:
  FloorWorld() { SetCurrent(this); }
  // Clears the current world instead of restoring an earlier one, so two of these must not be
  // nested.
  ~FloorWorld() override { SetCurrent(nullptr); }
  bool Raycast(const NiPoint3& kOrigin, const NiPoint3&, int32_t, uint32_t, float fDistance, uint32_t,
               RaycastHit& kHit) override {
    // Kept so that a test can see the length the caller really asked for, after any clamping.
    lengths.push_back(fDistance);
    // The hit ignores the length: a ray of 0.1 still reports a floor 40 below. The measured height
    // therefore stays 40 while the requested length varies.
    kHit.kPoint = kOrigin - NiPoint3(0.0f, 0.0f, 40.0f);
    return true;
  }
  NiCamera* GetCamera() override { return nullptr; }
  std::vector<float> lengths;
};

using ActorScriptMethodsTest = ActorScriptFixture;

TEST_F(ActorScriptMethodsTest, KnockBackReportRunsAndEndsByItsFlags) {
  registry.player = AddCharacter(2, UT_PLAYER);
  QdPilot* pilot = AddCharacter(1, UT_MONSTER);
  // The report carries this GUID; the unit registry keeps the first one.
  pilot->GetUnit()->SetID(Kt::GUID(std::string("00112233-4455-6677-8899-AABBCCDDEEFF")));
  // Gives the unit its registered GUID back when the body ends, which is before the fixture's
  // TearDown releases the units. As a destructor it also covers the early return of a failed
  // ASSERT.
  struct GuidBack {
    CUnit* unit;
    ~GuidBack() { unit->SetID(Guid(1)); }
  } back{pilot->GetUnit()};
  QdActor* actor = ActorOf(pilot);
  // The qualified calls pick NiAVObject's own versions whatever QdActor declares, and the update
  // carries the new translation into the world transform. The place 1, 2, 3 reappears in the
  // report below.
  actor->NiAVObject::SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  actor->NiAVObject::Update(0.0f);
  Put("a", lwActor(actor));

  Run("a:SetSendBlowStatus(true, false, false)");
  EXPECT_TRUE(services.sent.empty());
  EXPECT_EQ(Eval("a:IsSendBlowStatus()"), "true");

  Run("a:SetSendBlowStatus(false, true, false)");
  ASSERT_EQ(services.sent.size(), 1u);
  // After the first two bytes comes the GUID: its first three groups are little-endian (00112233
  // becomes 33 22 11 00), the last eight bytes stand as written. Three little-endian floats follow
  // for the place, 1.0 being 00 00 80 3F, then two flag bytes. The final byte follows the call's
  // third argument: 0 here, 1 in the next report.
  const std::vector<uint8_t> expected = {0x90, 0x33, 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88,
                                         0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                                         0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40, 0x01, 0x00};
  EXPECT_EQ(services.sent[0], expected);
  // Decided anew: another client's monster is not this one's to report.
  EXPECT_EQ(Eval("a:IsSendBlowStatus()"), "false");

  // The first call has to raise the status again, because the report above cleared it. The third
  // argument alone is then enough to send and clear, just as the second was.
  Run("a:SetSendBlowStatus(true, false, false) a:SetSendBlowStatus(false, false, true)");
  ASSERT_EQ(services.sent.size(), 2u);
  EXPECT_EQ(services.sent[1].back(), 0x01);
  EXPECT_EQ(Eval("a:IsSendBlowStatus()"), "false");
  Run("a:SetSendBlowStatus(false, true, true)");
  EXPECT_EQ(services.sent.size(), 2u) << "a clear flag sends nothing";
}

// The gravity is set through b and read back through a's jumps, which shows that it belongs to no
// single actor. The expected speeds follow sqrt(2 * g * height): 400 for height 100 means g is
// 800, and after SetGravity(-200) the same height gives sqrt(2 * 200 * 100) = 200.
TEST_F(ActorScriptMethodsTest, JumpsShareOneFallAcceleration) {
  FallAccelerationGuard guard;
  QdActor* jumper = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(jumper));
  Put("b", lwActor(ActorOf(AddCharacter(2, UT_MONSTER))));
  EXPECT_EQ(Eval("a:StartTeleJump(Point3(300, 0, 0), 100)"), "300");
  EXPECT_FLOAT_EQ(jumper->GetPhysics().fJumpSpeed, 400.0f);

  ChannelLines log(16);
  // The combo count is set before the jump on purpose: starting a jump resets it from 4 to 0.
  Run("b:SetGravity(-200) a:SetComboCount(4) a:StartJump(100)");
  EXPECT_FLOAT_EQ(jumper->GetPhysics().fJumpSpeed, 200.0f);
  EXPECT_EQ(Eval("a:GetComboCount()"), "0");
  // Only a negative gravity is accepted. Both 0 and 5 are refused with a log line, so the value
  // stays at -200 and the log counts two, with none for the accepted call.
  Run("b:SetGravity(0) b:SetGravity(5) a:StartJump(-30)");
  EXPECT_FLOAT_EQ(ActorPhysics::FallAcceleration(), -200.0f);
  EXPECT_FLOAT_EQ(jumper->GetPhysics().fJumpSpeed, 0.0f) << "a negative height counts as 0";
  EXPECT_EQ(log.Count("SetGravity"), 2);
  Run("a:ResetJumpAccumHeight()");
  EXPECT_EQ(Eval("a:GetJumpAccumHeight()"), "0");
}

TEST_F(ActorScriptMethodsTest, AdjustValidPosSwitchesTheLedgeGuardOfTheMovement) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  // The guard has to be on at the start, or switching it off would prove nothing.
  ASSERT_TRUE(actor->GetPhysics().bCheckFloorEdge);
  Run("a:SetAdjustValidPos(false)");
  EXPECT_FALSE(actor->GetPhysics().bCheckFloorEdge);
  Run("a:SetAdjustValidPos(true)");
  EXPECT_TRUE(actor->GetPhysics().bCheckFloorEdge);
}

TEST_F(ActorScriptMethodsTest, FloatHeightCastsAtLeastATenth) {
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  EXPECT_EQ(Eval("a:GetFloatHeight(50)"), "99999") << "no world";
  FloorWorld world;
  ChannelLines asserts(16);
  // A length of 0 is raised to 0.1 and raises the one assert counted below; 50 passes through
  // unchanged.
  EXPECT_EQ(Eval("a:GetFloatHeight(0)"), "40");
  EXPECT_EQ(Eval("a:GetFloatHeight(50)"), "40");
  EXPECT_EQ(world.lengths, (std::vector<float>{0.1f, 50.0f}));
  EXPECT_EQ(asserts.Count("[ASSERT](lwActor::GetFloatHeight-"), 1);
}

TEST_F(ActorScriptMethodsTest, TurnsByBitsHonourTheBidirectionLock) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Run("a:SetLookingDirection(2, true)");
  const NiPoint3 facing = actor->GetLookingDir();
  // 12 is 8 + 4, two direction bits in one call. With the lock on, which is how the actor starts,
  // such a pair leaves the facing alone; with the lock off it turns the actor.
  Run("a:SetLookingDirection(12, true)");
  EXPECT_EQ(actor->GetLookingDir(), facing) << "front and back together under the lock";
  EXPECT_EQ(Eval("a:IsLockBidirection()"), "true");
  Run("a:LockBidirection(false) a:SetLookingDirection(12, true)");
  EXPECT_NE(actor->GetLookingDir(), facing);
  // The earlier direction is remembered even while the lock is off. Only the answer changes: 2,
  // the current one, without the lock, and 1, the one before, once it is on.
  Run("a:SetDirection(1) a:SetDirection(2)");
  EXPECT_EQ(Eval("a:GetLastDirection()"), "2") << "the current one without the lock";
  Run("a:LockBidirection(true)");
  EXPECT_EQ(Eval("a:GetLastDirection()"), "1");
}

TEST_F(ActorScriptMethodsTest, RestoringTheBidirectionLockFollowsTheMapsFreeKinds) {
  QdActor* player = ActorOf(AddCharacter(1, UT_PLAYER));
  QdActor* monster = ActorOf(AddCharacter(2, UT_MONSTER));
  Put("p", lwActor(player));
  Put("m", lwActor(monster));
  Run("p:LockBidirection(false) p:RestoreLockBidirection()");
  EXPECT_FALSE(player->IsLockBidirection()) << "without a world it stays";
  QdWorld world;
  TiXmlDocument document;
  // The map setting frees monsters only. Restoring therefore turns the player's lock on, from
  // false, and the monster's off, from true; both start at the opposite value so that each change
  // shows.
  Kt::ParseXmlText("<FREE_DIRECTION MONSTER='TRUE'/>", document);
  ASSERT_TRUE(world.GetFileSettings().ParseElement(*document.RootElement()));
  Run("p:RestoreLockBidirection() m:LockBidirection(true) m:RestoreLockBidirection()");
  EXPECT_TRUE(player->IsLockBidirection());
  EXPECT_FALSE(monster->IsLockBidirection());
}

TEST_F(ActorScriptMethodsTest, AWalkToAnotherActorHeadsForItsNode) {
  QdActor* target = ActorOf(AddCharacter(2, UT_PLAYER));
  // No Update follows the target's move, so only its local translation holds 60. A walk that read
  // the world transform would miss it.
  QdActor* walker = ActorOf(AddCharacter(1, UT_PLAYER));
  // The node stands at 60 before any update has moved its world place.
  target->NiAVObject::SetTranslate(NiPoint3(60.0f, 0.0f, 0.0f));
  Put("a", lwActor(walker));
  Put("b", lwActor(target));
  Run("a:SetWalkingTarget(b:GetPilotGuid(), false, nil, false)");
  EXPECT_EQ(walker->GetWalkingTargetLoc(), NiPoint3(60.0f, 0.0f, 0.0f));
}

TEST_F(ActorScriptMethodsTest, QuickSlotCoolTimesCountAcrossTheTickWrap) {
  Kt::ManualClock clock;
  // Starts 256 ticks before the 32-bit counter wraps. Moving to 0x100 makes 512 ms pass, so 1000 -
  // 512 = 488 ms remain, but only if the difference is taken in unsigned arithmetic.
  clock.SetTick(0xFFFFFF00u);
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 1001;
  skill.iCoolTime = 1000;
  skills.Add(skill);
  skills.Build();
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  auto* player = dynamic_cast<QdPlayer*>(pilot->GetUnit());
  ASSERT_NE(player, nullptr);
  QdQuickInventory::SlotInfo slot;
  slot.byKind = 102;
  slot.iNumber = 1001;
  ASSERT_EQ(player->GetQuickSlot().SetSlot(player->GetQuickSlot().GetSlotIndex(3), slot), 0);
  Put("a", lwActor(ActorOf(pilot)));
  EXPECT_EQ(Eval("a:GetRemainSkillCoolTimeInQuickSlot(3)"), "0") << "none running";
  Run("a:StartSkillCoolTime(1001)");
  clock.SetTick(0x100u);
  // The float form gives seconds, 0.488, and the whole-number form rounds up to 1. Slot 4, which
  // holds nothing, and the invalid slot -1 both answer 0.
  ExpectValues({
      {"math.abs(a:GetRemainSkillCoolTimeInQuickSlotFloat(3) - 0.488) < 1e-6", "true"},
      {"a:GetRemainSkillCoolTimeInQuickSlot(3)", "1"},
      {"a:GetSkillTotalCoolTimeInQuickSlot(3)", "1"},
      {"a:GetRemainSkillCoolTimeInQuickSlot(4)", "0"},
      {"a:GetRemainSkillCoolTimeInQuickSlot(-1)", "0"},
  });
  // 999 ms have passed and 1 ms remains, which still rounds up to 1. One tick later the answer is
  // 0, so a script sees 0 only when the skill is ready.
  clock.SetTick(0x100u + 487u);
  ExpectValues({
      {"a:GetRemainSkillCoolTimeInQuickSlot(3)", "1"},
      {"math.abs(a:GetRemainSkillCoolTimeInQuickSlotFloat(3) - 0.001) < 1e-6", "true"},
  });
  clock.SetTick(0x100u + 488u);
  EXPECT_EQ(Eval("a:GetRemainSkillCoolTimeInQuickSlot(3)"), "0");
}

TEST_F(ActorScriptMethodsTest, GodTimeShowsOneEffectAndEndsIt) {
  int attached = 0;
  std::vector<int32_t> removed;
  // The handle returned is the running count, so the first effect gets 1. The removal below must
  // name that same handle.
  ActorServices::Get().addStatusEffectByName = [&attached](QdActor*, const std::string&) { return ++attached; };
  ActorServices::Get().removeStatusEffect = [&removed](QdActor*, int32_t handle) { removed.push_back(handle); };
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  {
    FakeWorld world;
    // The second start finds the effect already attached and adds no other; a time of 0 then ends
    // the state and removes it.
    Run("a:StartGodTime(3) a:StartGodTime(3)");
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(Eval("a:IsGodTime()"), "true");
    Run("a:StartGodTime(0)");
    EXPECT_EQ(removed, std::vector<int32_t>{1});
    EXPECT_EQ(Eval("a:IsGodTime()"), "false");
  }
  // Both hooks hold references to this test's locals, and TearDown runs after those are gone, so
  // they are dropped here.
  ActorServices::Get().addStatusEffectByName = nullptr;
  ActorServices::Get().removeStatusEffect = nullptr;
}

TEST_F(ActorScriptMethodsTest, PartsCountTheirHidesAndDefaultItemsTheirBits) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Run("a:HideParts(3, true) a:HideParts(3, true) a:HideParts(3, false)");
  // A show on a position not yet counted leaves it at 0; the next one, below, takes it to -1.
  // Position 3 ends at 2 - 1 = 1.
  Run("a:HideParts(4, false)");
  EXPECT_EQ(Eval("a:GetPartsHideCnt(4)"), "0");
  Run("a:HideParts(4, false) a:HideParts(32, true) a:HideParts(-1, true)");
  ExpectValues({
      {"a:GetPartsHideCnt(3)", "1"},
      {"a:GetPartsHideCnt(4)", "-1"},  // a show too many goes below 0
      {"a:GetPartsHideCnt(32)", "0"},  // positions outside 0 to 31 name no limit
      {"a:GetPartsHideCnt(-1)", "0"},
  });
  // The setter takes a bit position and the getter a bit value: item 500 set at position 3 is
  // found under 1 << 3 = 8, and asking for 3 finds nothing.
  Run("a:SetDefaultItem(3, 500) a:SetDefaultItem(40, 600)");
  ExpectValues({
      {"a:GetDefaultItem(8)", "500"},
      {"a:GetDefaultItem(3)", "0"},
  });
}

TEST_F(ActorScriptMethodsTest, FollowingAndSummons) {
  QdPilot* other = AddCharacter(2, UT_PLAYER);
  registry.pilots[Guid(2)] = other;
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  Put("b", lwActor(ActorOf(other)));
  // Another client's actor only notes whom it follows.
  Run("a:FollowActor(b)");
  ExpectValues({
      {"a:FindFollowingMeActor(b:GetPilotGuid())", "true"},
      {"a:IsNowFollowing()", "false"},
      {"b:FindFollowingMeActor(a:GetPilotGuid())", "false"},
  });
  Run("a:SetStartFollow(b:GetPilotGuid())");
  EXPECT_EQ(Eval("a:GetFollowingTargetGUID():IsEqual(b:GetPilotGuid())"), "true");
  // An answer of 4 takes b off the list that FollowActor had put it on.
  Run("a:ResponseFollowActor(b:GetPilotGuid(), 4)");
  ExpectValues({
      {"a:IsNowFollowing()", "false"},
      {"a:FindFollowingMeActor(b:GetPilotGuid())", "false"},
  });
  Run("a:AddSummonUnit(b:GetPilotGuid(), 7, false)");
  ExpectValues({
      {"a:GetSummonUnitCount()", "1"},
      {"a:GetSummonUnit(0):IsEqual(b:GetPilotGuid())", "true"},
      {"a:GetSummonUnit(1):IsNil()", "true"},
      {"a:GetSummonUnit(-1):IsNil()", "true"},
      {"a:DeleteSummonUnit(a:GetPilotGuid())", "false"},
      {"a:DeleteSummonUnit(b:GetPilotGuid())", "true"},
  });
}

TEST_F(ActorScriptMethodsTest, DropItemsThrowsTheHeldBoxesUpToTheCount) {
  std::vector<float> powers;
  ActorServices::Get().launchDropBox = [&powers](const Kt::GUID&, const NiPoint3&, float power) {
    powers.push_back(power);
    return true;
  };
  QdPilot* pilot = AddCharacter(1, UT_MONSTER);
  // Set before the boxes are added, since AddDropItem would otherwise refuse them.
  pilot->GetUnit()->SetAbil(101, 50);  // alive: it may hold boxes
  QdActor* dropper = ActorOf(pilot);
  for (uint8_t id : {2, 3, 4}) ASSERT_TRUE(dropper->AddDropItem(ActorOf(AddCharacter(id, UT_GROUNDBOX))));
  Put("a", lwActor(dropper));
  Run("a:DoDropItems(2, 1.5)");
  EXPECT_EQ(powers, (std::vector<float>{1.5f, 1.5f}));
  EXPECT_EQ(dropper->GetDropItemCount(), 1u);
  // A count of 0 doesn't mean none: the box still held is thrown too.
  Run("a:DoDropItems(0, 2)");
  EXPECT_EQ(powers.size(), 3u);
  EXPECT_EQ(dropper->GetDropItemCount(), 0u);
  ActorServices::Get().launchDropBox = nullptr;
}

TEST_F(ActorScriptMethodsTest, TalkAndChatBalloonsLastTheirTime) {
  std::vector<uint32_t> shown;
  auto& show = ActorServices::Get().showBalloon;
  const auto saved = show;
  show = [&shown](QdActor*, const std::wstring&, int32_t type, uint32_t milliseconds) {
    EXPECT_EQ(type, 2);
    shown.push_back(milliseconds);
  };
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  // Five balloon calls give four balloons. A time of 0 becomes the default 4000, 2500 is kept, -1
  // becomes 0, a chat balloon lasts 4000, and nil text shows nothing.
  Run("a:Talk(5, 0) a:Talk(5, 2500) a:Talk(5, -1) a:ShowChatBalloon('hi') a:ShowChatBalloon(nil) "
      "a:SetEventScriptIDOnDie(12)");
  // Restored before the checks because the replacement writes into the local list.
  show = saved;
  EXPECT_EQ(shown, (std::vector<uint32_t>{4000, 2500, 0, 4000}));
  ExpectValues({
      {"a:GetEventScriptIDOnDie()", "12"},
      {"a:HaveActivate()", "true"},
      {"a:HaveTalk()", "false"},
  });
}

TEST_F(ActorScriptMethodsTest, EffectsWithoutANameOrDefinitionAreNotMade) {
  ChannelLines asserts(16);
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_NPC))));
  ExpectValues({
      {"a:AttachParticleS(1, '', 'ef_hit', 1)", "false"},
      {"a:AttachParticleS(1, 'p_hand', '', 1)", "false"},
      {"a:AttachParticle(1, 'p_hand', 'no_such_effect')", "false"},
      {"a:AttachParticleWithRotate(1, 'p_hand', 'no_such_effect', 0, true)", "false"},
      {"a:AttachParticleToCameraFront(2, Point3(0, 100, 0), 'no_such_effect', -1)", "false"},
      {"a:IsAttachParticleSlot(1)", "false"},
      {"a:GetParticleNodeWorldPos(1, 'node'):IsZero()", "true"},
      {"a:StartTrail(6, 'trail.dds', 100, 50)", "false"},
      {"a:EndTrail(-1)", "false"},
  });
  Run("a:SetHide(true)");
  EXPECT_EQ(Eval("a:AttachSound(0, 'snd', 1, 0, 0)"), "true") << "a hidden NPC stays silent but answers true";
  EXPECT_EQ(Eval("a:PlaySlotSound('idle')"), "true");
  // Missing names and unknown effects are ordinary answers for a script, refused without an
  // assert.
  EXPECT_EQ(asserts.Count("[ASSERT]"), 0);
}

// Makes a source for every id but "unknown".
class PointSounds : public QdEffectSound {
 public:
  // The previous sound object is read in the initialiser, before this one takes its place; the
  // destructor needs it to restore the old state.
  PointSounds() : m_pkPrevious(GetCurrent()) { SetCurrent(this); }
  ~PointSounds() override { SetCurrent(m_pkPrevious); }
  PointSounds(const PointSounds&) = delete;
  PointSounds& operator=(const PointSounds&) = delete;

  bool PlayAudioSourceByID(int, const std::string& id, float, float, float, NiAVObject*, const NiPoint3* point,
                           bool) override {
    // Noted before the answer is decided, so a refused id is listed as well.
    if (point != nullptr) played.push_back(id + " " + std::to_string(int(point->x)));
    return id != "unknown";
  }

  std::vector<std::string> played;

 private:
  QdEffectSound* m_pkPrevious;
};

// A sound at a point answers whether a source was made; the actor value
// plays no part.
TEST_F(ActorScriptMethodsTest, ASoundAtAPointAnswersWhetherASourceWasMade) {
  Put("none", lwActor());
  const char* kPlay = "none:AttachSoundToPoint(0, 'snd', Point3(7, 0, 0), 1, 0, 0)";
  PointSounds sounds;
  EXPECT_EQ(Eval(kPlay), "false") << "no world";
  QdWorld world;
  ExpectValues({
      {kPlay, "true"},
      {"none:AttachSoundToPoint(0, 'unknown', Point3(8, 0, 0), 1, 0, 0)", "false"},
      {"none:AttachSoundToPoint(0, nil, Point3(9, 0, 0), 1, 0, 0)", "false"},
  });
  // Two entries for four calls: neither the call without a world nor the one with a nil name got
  // as far as the sound object.
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"snd 7", "unknown 8"}));
}

TEST_F(ActorScriptMethodsTest, FollowRequestsGoToTheScriptByName) {
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  Run("requests = {} function Net_PT_C_M_REQ_FOLLOWING(guid, kind) requests[#requests + 1] = kind end");
  Run("a:RequestFollowActor(GUID(), 2, false)");
  Run("a:RequestFollowActor(GUID(), 4, false)");
  Run("a:RequestFollowActor(GUID(), 1, false)");
  // 260 doesn't fit in a byte: 260 - 256 = 4. The 4 in the result comes from this forced call,
  // while the plain request with 4 was refused.
  Run("a:RequestFollowActor(GUID(), 260, true)");
  EXPECT_EQ(Eval("table.concat(requests, ',')"), "2,4") << "unchecked, refused, refused, forced (low byte)";
}

TEST_F(ActorScriptMethodsTest, DetachFromParentLeavesTheParentsList) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  NiPointer<NiNode> parent = new NiNode;
  parent->AttachChild(actor);
  Put("a", lwActor(actor));
  Put("none", lwActor());
  // Only the actor's own parent pointer is cleared. The call on the empty value checks that it
  // does no harm.
  Run("a:DetachFromParent() none:DetachFromParent()");
  EXPECT_EQ(actor->GetParent(), nullptr);
  EXPECT_EQ(parent->GetAt(0), actor) << "the former parent still lists it";
}

}  // namespace

TEST_F(ActorScriptMethodsTest, WeaponSoundsAndAttackEffectsReachTheActor) {
  std::vector<std::string> played;
  // This local hides the fixture member of the same name, whose sent list the knock-back test
  // reads.
  ActorServices& services = ActorServices::Get();
  services.weaponSound = [](int32_t kind, int32_t weaponType, const std::string& text, int32_t weaponNo) {
    return std::to_string(kind) + "/" + std::to_string(weaponType) + "/" + text + "/" + std::to_string(weaponNo);
  };
  services.playSoundAt = [&played](const std::string& id, float, float, float, NiAVObject*, const NiPoint3* offset) {
    played.push_back(id + (offset != nullptr ? " at shape" : " at actor"));
  };
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  Put("b", lwActor(ActorOf(AddCharacter(2, UT_PLAYER))));
  // The id built by the weaponSound hook is what playSoundAt receives. Without a weapon its type
  // and number are both 0, and the empty target info supplies no offset, hence "at actor". The
  // second call has an empty target actor and plays nothing.
  Run("none = ActionTargetInfo() a:PlayWeaponSound(1, b, 'a_hit', 0.5, none) "
      "a:PlayWeaponSound(1, Actor(), 'a_hit', 0.5, none)");
  EXPECT_EQ(played, std::vector<std::string>{"1/0/a_hit/0 at actor"});
  // Without a weapon there is no attack effect, damage effect or trail.
  ExpectValues({
      {"a:AttachAttackEffect('swing', 0)", "false"},
      {"a:GetAttackEffect('swing'):IsNil()", "true"},
      {"a:GetDamageEffectID(true)", ""},
      {"a:StartTrail(0, 'trail.dds', 100, 50)", "false"},
  });
  Run("a:StartWeaponTrail() a:EndWeaponTrail()");
  // Cleared before the body ends, since playSoundAt refers to the local list.
  services.weaponSound = nullptr;
  services.playSoundAt = nullptr;
}
