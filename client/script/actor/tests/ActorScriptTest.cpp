/*
 * Checks the actor's script class by running short Lua chunks on actors the fixture builds and
 * comparing the text each expression evaluates to. A test puts an lwActor into the script state
 * under a short name, changes the actor from one side, script or C++, and reads it back, often
 * from the other. Values over no actor are tried alongside, to show that their calls do nothing,
 * answer neutrally and log only where expected. Some tests also steer what the actor asks in the
 * background, such as the world's ground attribute, the skill table, the player pilot or the
 * clock, and must set it before the script call that reads it.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActor.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/effects/QdDropBox.h"
#include "rules/units/CUnit.h"

namespace {

using ActorScriptTest = ActorScriptFixture;

TEST_F(ActorScriptTest, NullActorAnswersNeutrallyAndOnlyGetPilotLogs) {
  // Opened before the first call, so the counts at the end cover both the queries and the setters.
  ChannelLines asserts(16);
  Put("a", lwActor());
  ExpectValues({
      {"a:IsNil()", "true"},
      {"a:GetID()", ""},
      {"a:GetPilot():IsNil()", "true"},
      {"a:GetPilotGuid():IsNil()", "true"},
      {"a:IsMyActor()", "false"},
      {"a:IsUnitType(0)", "false"},
      {"a:GetAbil(2)", "0"},
      {"a:GetParam('x')", "nil"},
      {"a:IsEqualObjectName(nil)", "false"},
      {"a:GetCallerGuid():IsNil()", "true"},
      {"a:GetCallerActor():IsNil()", "true"},
      {"a:GetOriginalActor():IsNil()", "true"},
      {"a:IsUnderMyControl()", "false"},
      {"a:GetHomeAddrTown()", "0"},
      {"a:GetHomeAddrHouse()", "0"},
  });
  Run("a:SetAbil(2, 5) a:SetParam('x', 'y') a:SetBoss() a:SetPickupScript('s') a:SetUpdateScript(nil)"
      " a:SetAutoDeleteActorTimer(1) a:BeforeUse() a:SetUnderMyControl(true) a:SetPilotGuid(GUID())");
  EXPECT_EQ(asserts.Count("[ASSERT](lwActor::GetPilot-"), 1);
  // The total equals the count for GetPilot, so none of the other calls logged. GetPilotGuid, too,
  // gets by without the assert.
  EXPECT_EQ(asserts.Count("[ASSERT]"), 1);
}

TEST_F(ActorScriptTest, IdentityParametersAndNames) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  ActorOf(pilot)->SetName("Hero");
  Put("a", lwActor(ActorOf(pilot)));
  // Setting a parameter to nil doesn't erase it: "mood" still reads "calm" below.
  Run("a:SetParam('mood', 'calm') a:SetParam('mood', nil) a:SetAbil(101, 77)");
  // Names are compared with case, so "hero" isn't "Hero". The pilot's GUID must come out the same
  // through the pilot, the actor and the global function.
  ExpectValues({
      {"a:IsNil()", "false"},
      {"a:GetParam('mood')", "calm"},
      {"a:GetParam('never')", "nil"},
      {"a:GetParam(nil)", "nil"},
      {"a:IsEqualObjectName('Hero')", "true"},
      {"a:IsEqualObjectName('hero')", "false"},
      {"a:GetAbil(101)", "77"},
      {"a:IsUnitType(1)", "true"},
      {"a:IsUnitType(2)", "false"},
      {"a:GetPilot():GetGuid():IsEqual(a:GetPilotGuid())", "true"},
      {"GetPilotGUID(a):IsEqual(a:GetPilotGuid())", "true"},
  });
}

// The GUID is the pilot's to set: a pilot without a unit says so.
TEST_F(ActorScriptTest, SetPilotGuidGoesThroughThePilot) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  Put("a", lwActor(ActorOf(pilot)));
  Put("g", lwGUID(Guid(9)));
  Run("a:SetPilotGuid(g)");
  // Read from the pilot itself, which shows that the script changed the pilot's GUID and not a
  // copy kept by the actor.
  EXPECT_EQ(pilot->GetGuid(), Guid(9));
  // The unit factory keeps the unit under the GUID it was made with.
  pilot->SetGuid(Guid(1));

  // This pilot never gets a unit, so there is nothing to take the GUID and the call ends in the
  // pilot's assert.
  QdPilot bare;
  actors.push_back(new QdActor);
  actors.back()->SetPilot(&bare);
  Put("b", lwActor(actors.back()));
  ChannelLines asserts(16);
  Run("b:SetPilotGuid(g)");
  EXPECT_EQ(asserts.Count("[ASSERT](QdPilot::SetGuid-"), 1);
  // The pilot is a local that ends with this test, while the actor stays in the fixture's list, so
  // the actor has to drop its pointer now.
  actors.back()->SetPilot(nullptr);
}

TEST_F(ActorScriptTest, TheRaceGroundAnswersTheRunningEventsSpeed) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  Put("a", lwActor(ActorOf(pilot)));
  // These are the actor's own values, which the script should see whenever the event's speed
  // doesn't apply.
  Run("a:SetAbil(7083, 40) a:SetAbil(7081, 90)");
  bool running = true;
  // The hook writes 250 in every case and tells through its result whether the event runs, so a
  // false result shows that the written speed is ignored. It holds "running" by reference, which
  // lets each case switch the event by assigning the variable.
  ActorServices::Get().raceEventSpeed = [&running](int32_t& speed) {
    speed = 250;
    return running;
  };
  const struct {
    int32_t iAttr;
    bool bRunning;
    // Only ground 0x180000 with a running event gives 250. The same ground without an event falls
    // back to 40, and so does 0x180010 with one, although it differs in a single bit.
    const char* pcSpeed;
  } kCases[] = {{0x180000, true, "250"}, {0x180000, false, "40"}, {0x180010, true, "40"}, {0, true, "40"}};
  for (const auto& kCase : kCases) {
    world.attr = kCase.iAttr;
    running = kCase.bRunning;
    EXPECT_EQ(Eval("a:GetAbil(7083)"), kCase.pcSpeed) << kCase.iAttr << " " << kCase.bRunning;
  }
  world.attr = 0x180000;
  running = true;
  EXPECT_EQ(Eval("a:GetAbil(7081)"), "90") << "only the race speed";
}

TEST_F(ActorScriptTest, OriginalActorKeepsItsGuidWhenGivenNone) {
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  Put("b", lwActor(ActorOf(AddCharacter(2, UT_MONSTER))));
  Put("none", lwActor());
  // The second call doesn't clear what the first one stored, so the original actor is still the
  // monster.
  Run("a:SetOriginalActor(b) a:SetOriginalActor(none)");
  EXPECT_TRUE(Is("a:GetOriginalActor():GetPilotGuid():IsEqual(b:GetPilotGuid())"));
}

TEST_F(ActorScriptTest, GlobalsFindThePlayerAndActorsByName) {
  QdPilot* player = AddCharacter(1, UT_PLAYER);
  player->GetUnit()->SetName(L"Ann");
  player->GetUnit()->SetAbil(uint16_t{101}, 321, false, false);
  AddCharacter(2, UT_MONSTER)->GetUnit()->SetName(L"Wolf");
  // A player character exists already, but until the pilot manager is told which pilot is the
  // player's, the globals answer as if there were none.
  EXPECT_TRUE(Is("GetMyActor():IsNil()"));
  EXPECT_EQ(Eval("GetMyActorValue(101)"), "0");
  // Asserted, because the player lookups below mean nothing if the manager doesn't take the GUID.
  ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().SetPlayerPilot(Guid(1)));
  // The lookup by name compares case too: "Wolf" is found, "wolf" is not.
  ExpectValues({
      {"GetMyActor():GetAbil(101)", "321"},
      {"GetMyActorValue(101)", "321"},
      {"GetActorByName(WideString('Ann')):GetAbil(101)", "321"},
      {"GetActorByName(WideString('Wolf')):IsUnitType(2)", "true"},
      {"GetActorByName(WideString('wolf')):IsNil()", "true"},
      {"GetActorNameVisible()", "true"},
  });
  Run("SetActorNameVisible(false)");
  EXPECT_EQ(Eval("GetActorNameVisible()"), "false");
  // Name visibility is set through a global function and not on an actor, so it is put back to the
  // true that this test expects at its start.
  Run("SetActorNameVisible(true)");
}

TEST_F(ActorScriptTest, ForeignAndStaleValuesReadAsNil) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  NiPointer<QdDropBox> box = new QdDropBox;
  // The box travels as a handle to the base class, just as the actor does below, so the conversion
  // has to look at the object's real type to tell them apart.
  Put("box", lua_tinker::Handle<QdIWorldObject>{box});
  Put("a", lwActor(ActorOf(pilot)));
  Put("handle", lua_tinker::Handle<QdIWorldObject>{ActorOf(pilot)});
  ExpectValues({
      {"ToActor(box):IsNil()", "true"},
      {"Actor(box):IsNil()", "true"},
      {"ToActor(42):IsNil()", "true"},
      {"Actor('text'):IsNil()", "true"},
      {"GetPilotGUID(box):IsNil()", "true"},
      {"Actor(a):IsNil()", "false"},
      {"ToActor(handle):IsNil()", "false"},
  });
  Run("kept = Actor(a)");
  // Pilot and actor refer to each other, so both directions are cut before the list lets go of the
  // actors. The loop has to come first, while the list still holds them.
  for (QdActor* actor : actors) actor->SetPilot(nullptr);
  pilot->SetWorldObject(nullptr);
  actors.clear();
  // The old value, its copy and the base class handle all read as nil now, so none of them kept
  // the actor alive or still points to where it was.
  ExpectValues({
      {"a:IsNil()", "true"},
      {"kept:IsNil()", "true"},
      {"kept:GetAbil(2)", "0"},
      {"ToActor(handle):IsNil()", "true"},
  });
}

TEST_F(ActorScriptTest, NullActorStateQueriesAreNeutral) {
  ChannelLines asserts(16);
  Put("a", lwActor());
  // A chain of "or" is false only if every part is, so one line checks several methods; the sums
  // do the same for numbers, with 0. IsCheckMeetFloor stands apart because its answer without an
  // actor is true.
  ExpectValues({
      {"a:IsCheckMeetFloor()", "true"},
      {"a:IsJumping() or a:IsMeetFloor() or a:IsMeetSide() or a:IsSlide() or a:IsStun()", "false"},
      {"a:IsBlowUp() or a:IsDownState() or a:IsNowFollowing() or a:IsRidingPet() or a:HasTarget()", "false"},
      {"a:IsOnlyMoveAction() or a:IsAnimationDone() or a:IsHide() or a:GetCanHit() or a:ClimbUpLadder()", "false"},
      {"a:GetWalkingToTarget() or a:ContainsDirection(255) or a:CheckStatusEffectExist('x')", "false"},
      {"a:GetJumpAccumHeight() + a:GetTotalDownTime() + a:GetEffectScale() + a:GetAlpha()", "0"},
      {"a:GetDirection() + a:GetSpecificIdle() + a:GetCastingSkillNo() + a:GetEquippedWeaponType()", "0"},
      {"a:GetPos():GetX() + a:GetTranslate():GetY() + a:GetNodeTranslate(nil):GetZ() + a:GetVelocity():GetX()",
       "0"},
  });
  Run("a:SetMovingDir(Point3(1, 0, 0)) a:SetHide(true) a:SetTotalDownTime(2) a:IncRotate(1) a:Stop()"
      " a:ClearReservedAction() a:ClearAllActionEffect() a:SetCanHit(true) a:ResetLastFloorPos()");
  EXPECT_EQ(asserts.Count("[ASSERT](lwActor::ResetLastFloorPos-"), 1);
  // Of all the queries and setters above, ResetLastFloorPos is the only one that logs.
  EXPECT_EQ(asserts.Count("[ASSERT]"), 1);
}

// The can-hit switch is logged on the debug channel, not the general one.
TEST_F(ActorScriptTest, CanHitSwitchIsLoggedOnTheDebugChannel) {
  ChannelLines debug(12);
  ChannelLines general(0);
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  Run("a:SetCanHit(true) a:SetCanHit(false)");
  // The flag is printed as 1 or 0, and the line break in the pattern makes it the last thing on
  // the line.
  EXPECT_EQ(debug.Count(" is Can Hit = 1\n"), 1) << debug.Text();
  EXPECT_EQ(debug.Count(" is Can Hit = 0\n"), 1);
  EXPECT_EQ(general.Count("is Can Hit"), 0);
}

TEST_F(ActorScriptTest, StateSwitchesReachTheActor) {
  QdPilot* pkPilot = AddCharacter(1, UT_PLAYER);
  QdActor* pkActor = ActorOf(pkPilot);
  Put("a", lwActor(pkActor));
  ExpectValues({{"a:HasTarget()", "false"}});
  // No unit carries this new GUID, yet HasTarget turns true: a target that is set is enough, it
  // needn't be found.
  pkPilot->GetUnit()->SetTarget(Kt::GUID::Create());
  // Checked beforehand, so that the false after the script call is known to be the script's doing.
  EXPECT_TRUE(pkActor->IsSkipUpdateWhenNotVisible());
  Run("a:SetMovingDir(Point3(3, 0, 4)) a:SetHide(true) a:SetTotalDownTime(2.5) a:UseSkipUpdateWhenNotVisible(false)");
  EXPECT_FALSE(pkActor->IsSkipUpdateWhenNotVisible());
  pkActor->SetHitObjectABVIndex(3);
  // Asked through the interface, since that is the way an action sees the actor.
  EXPECT_EQ(static_cast<IActionActor*>(pkActor)->GetABVIndex(), 3);
  // The moving direction is kept as given and not brought to length 1: (3, 0, 4) has length 5 and
  // reads back as 3 and 4.
  ExpectValues({
      {"a:GetMovingDir():GetX()", "3"},
      {"a:GetMovingDir():GetZ()", "4"},
      {"a:IsHide()", "true"},
      {"a:GetTotalDownTime()", "2.5"},
      {"a:IsCheckMeetFloor() ~= nil", "true"},
      {"a:HasTarget()", "true"},
  });
}

TEST_F(ActorScriptTest, ActionsOfANullOrIdleActor) {
  Put("none", lwActor());
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  // These calls only have to return without a script error, both without an actor and, for the
  // last two, with a nil where a name belongs.
  Run("none:CancelAction(1, 2, 'a_idle') none:ToLeft(true, false) none:ConcilDirection(Point3(1, 0, 0), true)"
      " none:StartBodyTrail('t', 1, 2) none:EndBodyTrail() none:SetTargetAlpha(0, 1, 1, false)"
      " none:SetTargetScale(2, 100) none:ChangeKFM('x', true) none:StartSkillCoolTime(5) none:FindPathNormal(true)"
      " a:StartBodyTrail(nil, 1, 2) a:ChangeKFM(nil, true)");
  // Most answers are the same with and without an actor. DetachFrom is an exception: it is false
  // without one, but true on an actor to which this test attached nothing.
  ExpectValues({
      {"none:GetAction():IsNil()", "true"},
      {"none:GetReservedTransitAction():IsNil()", "true"},
      {"none:ReserveTransitAction('a_idle', 0):IsNil()", "true"},
      {"none:ReserveTransitActionByActionNo(100, 0):IsNil()", "true"},
      {"none:GetNormalAttackActionID()", ""},
      {"none:GetAnimationLength('a_idle')", "0"},
      {"a:GetAnimationLength(nil)", "0"},
      {"a:GetAction():IsNil()", "true"},
      {"a:ReserveTransitAction(nil, 0):IsNil()", "true"},
      {"none:GetSubPlayer():IsNil()", "true"},
      {"a:GetSubPlayer():IsNil()", "true"},
      {"none:GetAnimationInfo('x', 1)", "nil"},
      {"a:GetAnimationInfo(nil, 1)", "nil"},
      {"none:Walk(4, 100, 0.1, false)", "false"},
      {"a:Walk(4, 0, 0.1, false)", "false"},
      {"none:DetachFrom(3, true)", "false"},
      {"a:DetachFrom(3, true)", "true"},
  });
  Run("a:SetTranslate(Point3(10, 20, 30), true) none:SetTranslate(Point3(1, 1, 1), true)");
  // The Y of 20 also shows that the call on "none" moved nobody.
  EXPECT_EQ(Eval("a:GetTranslate():GetY()"), "20");
}

TEST_F(ActorScriptTest, DirectionsSpeedAndActiveGroups) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  // The eight-way form depends on the vector's length: (0, 1, 0) gives 4, while the same direction
  // with length 2 gives 0.
  ExpectValues({
      {"a:GetDirFromMovingVector(Point3(0, 0, 5))", "1"},
      {"a:GetDirFromMovingVector8Way(Point3(0, 2, 0))", "0"},
      {"a:GetDirFromMovingVector8Way(Point3(0, 1, 0))", "4"},
      {"none:GetDirFromMovingVector(Point3(0, 0, 5))", "0"},
      {"none:GetSpeedScale()", "0"},
  });
  Run("a:SetSpeedScale(3)");
  EXPECT_EQ(Eval("a:GetSpeedScale()"), "1");
  Run("a:SetActiveGrp(5, true) a:ResetActiveGrp() a:SetActiveGrp(2, true) a:SetActiveGrp(32, true)"
      " a:SetActiveGrp(-1, true) none:SetActiveGrp(2, true)");
  // 152327 is 0x25307. Bit 2 is set, bit 5, switched on before the reset, is clear again, and the
  // -1 hasn't turned into bit 31.
  EXPECT_EQ(actor->GetActiveGroup(), 152327u);
}

TEST_F(ActorScriptTest, ComboWindowAndFreezeAcrossTheTickWrap) {
  Kt::ManualClock clock;
  // The clock starts 256 ticks before the 32-bit counter wraps, so advancing by 500 takes it past
  // zero to 244. The elapsed time must still come out as 500.
  clock.SetTick(0xFFFFFF00u);
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  Put("none", lwActor());
  Run("a:SetNormalAttackEndTime()");
  clock.Advance(500);
  // The window includes its end: 0.5 seconds are still open after exactly 500 ticks and closed
  // after 501.
  EXPECT_EQ(Eval("a:CanNowConnectToNextComboAttack(0.5)"), "true");
  clock.Advance(1);
  EXPECT_EQ(Eval("a:CanNowConnectToNextComboAttack(0.5)"), "false");
  // -1 means that no freeze is running, which keeps it apart from a freeze that began just now.
  // Without an actor the answer is 0 instead.
  EXPECT_EQ(Eval("a:GetNormalAttackFreezeElapsedTime()"), "-1");
  Run("a:StartNormalAttackFreeze()");
  clock.Advance(300);
  EXPECT_EQ(Eval("a:GetNormalAttackFreezeElapsedTime()"), "300");
  Run("a:StopNormalAttackFreeze()");
  ExpectValues({
      {"a:GetNormalAttackFreezeElapsedTime()", "-1"},
      {"none:GetNormalAttackFreezeElapsedTime()", "0"},
      {"none:CanNowConnectToNextComboAttack(10)", "false"},
      {"none:IsInCoolTime(100, false)", "false"},
      {"a:IsInCoolTime(100, false)", "false"},
      {"none:GetBlowUpStartTime()", "0"},
  });
}

TEST_F(ActorScriptTest, IgnoredEffectsAndBalloons) {
  // The unit's skill filter knows both effects: it ignores neither of them.
  for (int32_t iEffect : {7, 9}) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = iEffect;
    skills.Add(skill);
  }
  skills.Build();
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  Run("a:AddIgnoreEffect(7) a:AddIgnoreEffect(7) a:AddIgnoreEffect(9) a:RemoveIgnoreEffect(7) a:SetHideBalloon(true)"
      " none:AddIgnoreEffect(1) none:ClearIgnoreEffectList() none:SetHideBalloon(true)"
      " none:ActionToggleStateChange(5, true)");
  // After 7 twice, then 9, then one removal of 7, only 9 is left, so adding an effect again
  // doesn't call for removing it again.
  EXPECT_EQ(actor->GetIgnoreEffects(), (std::list<int32_t>{9}));
  EXPECT_TRUE(actor->IsHideBalloon());
  Run("a:ClearIgnoreEffectList()");
  EXPECT_TRUE(actor->GetIgnoreEffects().empty());
  EXPECT_EQ(Eval("none:GetActionToggleState(5)"), "false");
  EXPECT_EQ(Eval("a:GetActionToggleState(0)"), "false");
}

TEST_F(ActorScriptTest, MethodCalledWithADotIsAScriptError) {
  Put("a", lwActor());
  // With a dot no self is passed. The results are stored in globals, so that the next chunk can
  // read them after pcall has caught the error.
  Run("ok, message = pcall(function() return a.IsNil() end)");
  EXPECT_TRUE(Is("not ok and string.find(message, 'forgot', 1, true) ~= nil"));
}

}  // namespace
