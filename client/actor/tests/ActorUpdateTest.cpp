/*
 * Covers what an actor does from frame to frame: its level of update, fades, timers, blinking,
 * picking up items, and whether and how it is drawn. Most tests set the actor's state, call Update
 * with a chosen time and step, and read the result, so no real clock is involved. Screen position,
 * drawing and sound go through hooks that the tests replace. Several rules depend on who the local
 * player is, so those tests name one before they ask. Frame skipping is a switch shared by all
 * actors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/tests/BoneLevelModel.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

class ActorUpdateTest : public ActorTest {
 protected:
  // The switch outlives the test, so it is put back here. The tests that expect it to be off at
  // the start rely on this.
  ~ActorUpdateTest() override { QdActor::VariableActorUpdate() = false; }
};

}  // namespace

TEST(ActorUpdateLevels, ScreenBandsGiveTheLevels) {
  // On screen, depth decides: 0.79 gives level 0, 0.8 gives 2 and 0.9 gives 3. The edge is soft,
  // since x = 1.03 still counts as in view with level 1 while 1.1 does not. Further out, distance
  // and depth add up: x = 1.3 gives 2 at depth 0.2 but 3 at 0.75, and x = 1.7 goes from 3 to 4
  // between depths 0.3 and 0.6.
  const struct {
    NiPoint3 kScreen;
    int32_t iLevel;
    bool bInView;
  } kCases[] = {
      {{0.5f, 0.5f, 0.5f}, 0, true},   {{0.5f, 0.5f, 0.8f}, 2, true},   {{0.5f, 0.5f, 0.9f}, 3, true},
      {{0.5f, 0.5f, 0.79f}, 0, true},  {{1.03f, 0.5f, 0.2f}, 1, true},  {{1.1f, 0.5f, 0.2f}, 1, false},
      {{1.3f, 0.5f, 0.75f}, 3, false}, {{1.3f, 0.5f, 0.2f}, 2, false},  {{1.7f, 0.5f, 0.3f}, 3, false},
      {{1.7f, 0.5f, 0.6f}, 4, false},  {{3.0f, 0.0f, 0.0f}, 4, false},
  };
  for (const auto& entry : kCases) {
    // Starts as the opposite of the expected answer, so the function has to write it.
    bool inView = !entry.bInView;
    EXPECT_EQ(QdActor::UpdateLevelFromScreen(entry.kScreen, inView), entry.iLevel)
        << entry.kScreen.x << "," << entry.kScreen.y << "," << entry.kScreen.z;
    EXPECT_EQ(inView, entry.bInView) << entry.kScreen.x;
  }
}

TEST_F(ActorUpdateTest, TheSwitchTheOwnActorAndBossesGiveLevelZero) {
  // A point in mid-screen at depth 0.95, which is level 3 for an actor without privileges.
  ActorServices::Get().screenPosition = [](const NiPoint3&, NiPoint3& screen) {
    screen = NiPoint3(0.5f, 0.5f, 0.95f);
    return true;
  };
  ActorCharacter monster(UT_MONSTER);
  ActorCharacter boss(UT_BOSSMONSTER);
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(monster.actor->GetUpdateLevel(), 0);  // frame skipping is off
  QdActor::VariableActorUpdate() = true;
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(monster.actor->GetUpdateLevel(), 3);
  boss.actor->UpdateLevelOfDetail();
  EXPECT_EQ(boss.actor->GetUpdateLevel(), 0);
  mine.actor->UpdateLevelOfDetail();
  EXPECT_EQ(mine.actor->GetUpdateLevel(), 0);
}

TEST_F(ActorUpdateTest, TheUpdateLevelPicksTheModelsBoneDetail) {
  NiPoint3 screen;
  bool camera = true;
  // The hook refers to the two locals, so changing them moves the actor or takes the camera away
  // without setting the hook again.
  ActorServices::Get().screenPosition = [&](const NiPoint3&, NiPoint3& out) {
    out = screen;
    return camera;
  };
  QdActor::VariableActorUpdate() = true;
  ActorCharacter monster(UT_MONSTER);
  auto* base = new QdIWorldObjectBase;
  monster.actor->SetWorldObjectBase(base);
  ASSERT_TRUE(base->SetActorManager(bonelevels::ModelWithBoneLevels(), monster.actor, 1.0f, false,
                                    NiQuaternion(1, 0, 0, 0)));
  ASSERT_EQ(base->GetBoneLODCount(), 3u);
  ASSERT_TRUE(monster.actor->IsUseLOD());
  // With three bone levels, update levels 0 and 1 use detail 0, level 2 uses 1, and levels 3 and 4
  // use 2. The order is mixed so that the detail changes from each case to the next, and a value
  // left over would show.
  const struct {
    NiPoint3 kScreen;
    int32_t iLevel;
    int32_t iDetail;
  } kCases[] = {
      {{0.5f, 0.5f, 0.9f}, 3, 2}, {{0.5f, 0.5f, 0.5f}, 0, 0}, {{0.5f, 0.5f, 0.8f}, 2, 1},
      {{3.0f, 0.0f, 0.0f}, 4, 2}, {{1.1f, 0.5f, 0.2f}, 1, 0},
  };
  for (const auto& entry : kCases) {
    screen = entry.kScreen;
    monster.actor->UpdateLevelOfDetail();
    ASSERT_EQ(monster.actor->GetUpdateLevel(), entry.iLevel);
    EXPECT_EQ(base->GetBoneLOD(), entry.iDetail) << "level " << entry.iLevel;
  }
  camera = false;  // no camera: the farthest level
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(base->GetBoneLOD(), 2);

  // Without levels of detail the model goes back to its full detail.
  monster.actor->SetUseLOD(false);
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(base->GetBoneLOD(), 0);
  screen = NiPoint3(0.5f, 0.5f, 0.9f);
  camera = true;
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(base->GetBoneLOD(), 0);

  // The own actor and frame skipping switched off choose no detail.
  monster.actor->SetUseLOD(true);
  // Detail 1 is set by hand because neither choice would give it: the far screen point leads to 2
  // and full detail is 0. If it is still 1, nothing was chosen.
  ASSERT_TRUE(base->SetBoneLOD(1));
  QdActor::VariableActorUpdate() = false;
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(base->GetBoneLOD(), 1);
  MakeLocalPlayer(monster);
  QdActor::VariableActorUpdate() = true;
  monster.actor->UpdateLevelOfDetail();
  EXPECT_EQ(base->GetBoneLOD(), 1);
}

TEST_F(ActorUpdateTest, AModelWithTwoBoneLevelsTakesItsCoarsestFarAway) {
  ActorServices::Get().screenPosition = [](const NiPoint3&, NiPoint3& out) {
    out = NiPoint3(0.5f, 0.5f, 0.9f);
    return true;
  };
  QdActor::VariableActorUpdate() = true;
  ActorCharacter monster(UT_MONSTER);
  auto* base = new QdIWorldObjectBase;
  monster.actor->SetWorldObjectBase(base);
  ASSERT_TRUE(base->SetActorManager(bonelevels::ModelWithBoneLevels(2), monster.actor, 1.0f, false,
                                    NiQuaternion(1, 0, 0, 0)));
  ASSERT_EQ(base->GetBoneLODCount(), 2u);
  monster.actor->UpdateLevelOfDetail();
  ASSERT_EQ(monster.actor->GetUpdateLevel(), 3);
  // The same update level picks detail 2 on a model with three levels. Here the last one is 1, so
  // the choice has to stop there.
  EXPECT_EQ(base->GetBoneLOD(), 1);
}

TEST_F(ActorUpdateTest, AFadeSetsItsTargetOnTheSecondStepAndEndsOnTheThird) {
  ActorCharacter character;
  character.actor->SetLoadingDone(true);
  character.actor->SetTargetAlpha(0.0f, 1.0f, 0.5f, false);
  // The fade runs from 0 to 1 in half a second, with steps of a quarter. The alpha is 0.5 after
  // the first step and 1 after the second, when the target counts as reached. The actor still
  // reports fading then, and stops doing so on the third step.
  const float expected[] = {0.5f, 1.0f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    character.actor->Update(1.0f + 0.25f * i, 0.25f);
    EXPECT_EQ(character.actor->GetCurrentAlpha(), expected[i]) << i;
    EXPECT_EQ(character.actor->IsFading(), i < 2) << i;
    EXPECT_EQ(character.actor->IsAlphaTransitDone(), i >= 1) << "done once the target is reached, " << i;
  }
}

TEST_F(ActorUpdateTest, PickUpScansAtMostEveryTenthAndAsksForABoxOncePerSecond) {
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  const Kt::GUID box = Kt::GUID::Create();
  std::vector<float> asked;
  ActorServices::Get().dropBoxesAround = [box](const NiPoint3&, float) { return std::vector<Kt::GUID>{box}; };
  ActorServices::Get().pickUpDropBox = [&](const Kt::GUID& which, const Kt::GUID& requester) {
    EXPECT_EQ(which, box);
    EXPECT_EQ(requester, mine.Guid());
    asked.push_back(world.accumTime);
  };
  // At 10.0 the box is asked for. 10.05 is within a tenth of the last scan, and at 10.5 the box
  // was asked for only half a second ago. At 11.0 a full second has passed and it is asked for
  // again; 11.125 is too soon after that.
  for (float time : {10.0f, 10.05f, 10.5f, 11.0f, 11.125f}) {
    world.accumTime = time;
    mine.actor->PickUpNearItem(true, 30.0f, 2147483647);
  }
  EXPECT_EQ(asked, (std::vector<float>{10.0f, 11.0f}));
}

TEST_F(ActorUpdateTest, TheAutoDeleteTimerRemovesThePilotOnce) {
  ActorCharacter character;
  world.accumTime = 1.0f;
  character.actor->SetAutoDeleteActorTimer(2.0f);
  // Set at 1.0 for two seconds, the timer ends at 3.0. The update at exactly 3.0 does not remove
  // the pilot yet, the one at 3.25 does, and the one at 3.5 must not ask again.
  character.actor->Update(3.0f, 0.1f);
  EXPECT_TRUE(world.removed.empty());
  character.actor->Update(3.25f, 0.1f);
  character.actor->Update(3.5f, 0.1f);
  EXPECT_EQ(world.removed, std::vector<Kt::GUID>{character.Guid()});
}

TEST_F(ActorUpdateTest, EnemiesInStealthAndHiddenActorsAreNotDrawn) {
  ActorCharacter mine;
  // Friend and enemy are judged against the local player, so there has to be one.
  MakeLocalPlayer(mine);
  ActorCharacter monster(UT_MONSTER);
  ActorCharacter friendly;
  EXPECT_FALSE(monster.actor->IsDrawable());  // not loaded yet
  for (ActorCharacter* character : {&monster, &friendly}) character->actor->SetLoadingDone(true);
  EXPECT_TRUE(monster.actor->IsDrawable());
  // Stealth hides the monster completely from the player, while a friendly actor stays drawable.
  monster.actor->SetHalfAlpha(true);
  friendly.actor->SetHalfAlpha(true);
  EXPECT_FALSE(monster.actor->IsDrawable());
  EXPECT_TRUE(friendly.actor->IsDrawable());
  friendly.actor->SetHide(true);
  EXPECT_FALSE(friendly.actor->IsDrawable());
}

TEST_F(ActorUpdateTest, AHiddenFriendDrawsOnlyItsShadowsAndAHiddenEnemyNothing) {
  std::vector<std::string> drawn;
  ActorServices::Get().drawActor = [&drawn](QdActor* actor) { drawn.push_back("actor " + std::string(actor->GetName())); };
  ActorServices::Get().drawCircleShadows = [&drawn](QdActor* actor) { drawn.push_back("shadows " + std::string(actor->GetName())); };
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  ActorCharacter monster(UT_MONSTER);
  ActorCharacter friendly;
  monster.actor->SetName("monster");
  friendly.actor->SetName("friend");
  for (ActorCharacter* character : {&monster, &friendly}) {
    character->actor->SetLoadingDone(true);
    character->actor->SetHide(true);
    character->actor->Draw(nullptr, nullptr);
  }
  friendly.actor->SetHide(false);
  friendly.actor->Draw(nullptr, nullptr);
  // The hidden monster leaves no entry. The friend gives its shadows while hidden, and once shown
  // it is drawn through the actor hook, with no separate call for the shadows.
  EXPECT_EQ(drawn, (std::vector<std::string>{"shadows friend", "actor friend"}));
}

// Stealth fades only the local player's own character, to half over a
// second; its end fades any actor back to whole from where it stands.
TEST_F(ActorUpdateTest, StealthHalvesTheOwnCharactersAlphaAndItsEndRestoresAnyActors) {
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  ActorCharacter other;
  // The fades start from the alpha of the model root.
  ActorDresser dresser;
  for (ActorCharacter* character : {&mine, &other}) {
    dresser.Dress(*character->actor);
    character->actor->SetLoadingDone(true);
    // Start and target are both 1 with no duration, which gives both actors a known whole alpha
    // before stealth begins.
    character->actor->SetTargetAlpha(1.0f, 1.0f, 0.0f, false);
  }
  mine.actor->SetHalfAlpha(true);
  other.actor->SetHalfAlpha(true);
  for (ActorCharacter* character : {&mine, &other}) character->actor->Update(1.0f, 0.5f);
  // Half of the one-second fade from 1 to 0.5 has passed, hence 0.75. The other actor is not the
  // local player's, so its alpha does not move.
  EXPECT_FLOAT_EQ(mine.actor->GetCurrentAlpha(), 0.75f);
  EXPECT_FLOAT_EQ(other.actor->GetCurrentAlpha(), 1.0f);
  mine.actor->Update(1.5f, 0.5f);
  EXPECT_FLOAT_EQ(mine.actor->GetCurrentAlpha(), 0.5f);
  // Another effect left the other actor at 0.3.
  other.actor->SetTargetAlpha(0.3f, 0.3f, 0.0f, false);
  for (ActorCharacter* character : {&mine, &other}) {
    character->actor->SetHalfAlpha(false);
    EXPECT_FALSE(character->actor->IsHalfHidden());
    character->actor->Update(2.0f, 0.5f);
  }
  // Both fades head for 1 and are halfway: from 0.5 that is 0.75, and from 0.3 it is 0.65.
  EXPECT_FLOAT_EQ(mine.actor->GetCurrentAlpha(), 0.75f);
  EXPECT_FLOAT_EQ(other.actor->GetCurrentAlpha(), 0.65f);
  for (ActorCharacter* character : {&mine, &other}) character->actor->Update(2.5f, 0.5f);
  EXPECT_FLOAT_EQ(mine.actor->GetCurrentAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(other.actor->GetCurrentAlpha(), 1.0f);
}

TEST_F(ActorUpdateTest, AnActorNeverCulledIsDrawnWhenFarOutToTheFogThenTheFrustumComesBack) {
  FakeWorld scene;
  scene.camera = new NiCamera;
  // The far plane starts at 5000, a value that differs from both distances expected while drawing.
  scene.camera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 5000.0f, false));
  ActorServices::Get().screenPosition = [](const NiPoint3&, NiPoint3& screen) {
    screen = NiPoint3(0.5f, 0.5f, 0.95f);
    return true;
  };
  std::vector<float> drawnFar;
  // The far plane is read from inside the draw hook because the actor puts the camera's frustum
  // back before Draw returns.
  ActorServices::Get().drawActor = [&](QdActor*) { drawnFar.push_back(scene.camera->GetViewFrustum().m_fFar); };
  QdActor::VariableActorUpdate() = true;
  ActorCharacter npc(UT_NPC);
  npc.actor->SetLoadingDone(true);
  npc.actor->UpdateLevelOfDetail();
  // The point is in mid-screen, so it is the level that keeps this actor from being drawn, not its
  // place on the screen.
  ASSERT_GE(npc.actor->GetUpdateLevel(), 3);
  EXPECT_FALSE(npc.actor->IsDrawable());
  npc.actor->Draw(nullptr, nullptr);
  EXPECT_TRUE(drawnFar.empty());

  npc.actor->SetIgnoreCameraCulling(true);
  EXPECT_TRUE(npc.actor->IsDrawable());
  npc.actor->Draw(nullptr, nullptr);
  scene.hasFog = true;
  scene.fogDistance = 12000.0f;
  npc.actor->Draw(nullptr, nullptr);
  // The first draw happens without fog and reaches out to 40000; the second stops at the fog's
  // distance of 12000.
  EXPECT_EQ(drawnFar, (std::vector<float>{40000.0f, 12000.0f}));
  EXPECT_EQ(scene.camera->GetViewFrustum().m_fFar, 5000.0f);
  EXPECT_EQ(scene.camera->GetViewFrustum().m_fLeft, -1.0f);
}

TEST_F(ActorUpdateTest, TheHeadGrowsTowardItsTargetAndStopsThere) {
  ActorCharacter character;
  character.actor->SetTargetHeadSize(2.0f, 1.0f);
  character.actor->Update(1.0f, 0.5f);
  EXPECT_FLOAT_EQ(character.actor->GetCurHeadSize(), 1.5f);
  // Another full second at the same pace would take the size from 1.5 to 2.5, so this shows that
  // it is held at the target.
  character.actor->Update(2.0f, 1.0f);
  EXPECT_FLOAT_EQ(character.actor->GetCurHeadSize(), 2.0f);
}

TEST_F(ActorUpdateTest, LoadingCompletesOnceNothingIsInFlightAndFadesIn) {
  const struct {
    float fSmooth;
    float fSeconds;
  } kCases[] = {{1.0f, 1.0f}, {0.0f, 0.15f}};
  for (const auto& entry : kCases) {
    ActorCharacter character;
    std::vector<std::string> scripts;
    // Set again in each pass, because the hook refers to the list that belongs to this pass.
    ActorServices::Get().actorScript = [&scripts](const std::string& name, QdActor*) { scripts.push_back(name); };
    character.actor->SetUseSmoothShow(entry.fSmooth);
    // Counts one equipment load as in flight; ProcessNextEquip below takes it off again, and only
    // then can loading complete.
    character.actor->IncEquipCount();
    character.actor->DoLoadingComplete();
    EXPECT_FALSE(character.actor->IsLoadingDone());  // a load is in flight
    character.actor->ProcessNextEquip();
    character.actor->DoLoadingComplete();
    EXPECT_TRUE(character.actor->IsLoadingDone());
    // A loaded actor starts invisible and is faded in by its updates. Even with a smooth value of
    // 0 there is a short fade, over within 0.15 seconds.
    EXPECT_EQ(character.actor->GetCurrentAlpha(), 0.0f);
    character.actor->Update(1.0f, entry.fSeconds);  // the fade ends within its length
    EXPECT_FLOAT_EQ(character.actor->GetCurrentAlpha(), 1.0f) << entry.fSmooth;
    EXPECT_TRUE(scripts.empty());
  }
}

TEST_F(ActorUpdateTest, BlinkingFlipsAfterEachPhase) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  // Frequency 2: half a second shown, half a second hidden.
  actor.BlinkThis(true, 2);
  std::vector<bool> phases;
  for (int i = 1; i <= 6; ++i) {
    actor.Update(0.3f * static_cast<float>(i), 0.3f);
    phases.push_back(actor.IsBlinkHidden());
  }
  // With steps of 0.3 a phase ends at the first update past its half second. The flips therefore
  // come at 0.6, 1.2 and 1.8, and the steps between them keep the state.
  EXPECT_EQ(phases, (std::vector<bool>{false, true, true, false, false, true}));
  // Below 1: every frame flips, after both warnings.
  {
    EngineLogCapture log(16);
    // Blinking is still on from above and the frequency is 0, so this one call breaks both
    // conditions and gives both warnings.
    actor.BlinkThis(true, 0);
    EXPECT_TRUE(log.Saw("[WARNING](QdActor::BlinkThis-"));
    EXPECT_TRUE(log.Saw(") iBlinkFreq > 0\n"));
    EXPECT_TRUE(log.Saw(") m_bBlink == false\n"));
  }
  phases.clear();
  for (int i = 1; i <= 3; ++i) {
    actor.Update(2.0f + 0.01f * static_cast<float>(i), 0.01f);
    phases.push_back(actor.IsBlinkHidden());
  }
  // The earlier blinking stopped while hidden, yet the first flip here hides the actor again: a
  // new start counts from the shown state.
  EXPECT_EQ(phases, (std::vector<bool>{true, false, true}));
  actor.BlinkThis(false, 2);
  // Once blinking is switched off the actor must be visible, even though the last flip had hidden
  // it.
  actor.Update(3.0f, 1.0f);
  EXPECT_FALSE(actor.IsBlinkHidden());
}

TEST_F(ActorUpdateTest, AHiddenNpcPlaysNoSound) {
  std::vector<std::string> played;
  worldobject::Seams().playSound = [&played](int32_t, const std::string& id, float, float, float, NiAVObject*) {
    played.push_back(id);
    return true;
  };
  ActorCharacter npc(UT_NPC);
  ActorCharacter monster(UT_MONSTER);
  for (ActorCharacter* character : {&npc, &monster}) {
    character->actor->SetHide(true);
    // The call reports success for the hidden NPC too, so a caller cannot tell that its sound was
    // left out.
    EXPECT_TRUE(character->actor->AttachToSound(0, "step", 1.0f, 1.0f, 2.0f));
  }
  npc.actor->SetHide(false);
  EXPECT_TRUE(npc.actor->AttachToSound(0, "voice", 1.0f, 1.0f, 2.0f));
  // The single "step" is the hidden monster's; the NPC adds "voice" after it is shown again.
  EXPECT_EQ(played, (std::vector<std::string>{"step", "voice"}));
}
