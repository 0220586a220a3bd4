/*
 * Pins the values a new actor starts with and the rules of its simple setters, then who counts as
 * an enemy and what may be displayed. The first tests use a lone actor without pilot or model. The
 * enemy tests need whole characters, because kind, team and abilities are read from the unit
 * behind the actor's pilot, and the ground attribute comes from the world.
 */
#include <gtest/gtest.h>

#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "engine/scene/NiNode.h"

TEST(ActorDefaults, AFreshActorStartsWithItsStatedValues) {
  NiPointer<QdActor> actor = new QdActor;
  EXPECT_EQ(actor->GetPilot(), nullptr);
  EXPECT_EQ(actor->GetAction(), nullptr);
  EXPECT_TRUE(actor->GetActionQueue().empty());
  EXPECT_EQ(actor->GetWeaponEquipLimit(), 64);
  EXPECT_EQ(actor->GetActiveGroup(), 0x25303u);
  EXPECT_EQ(actor->GetEffectSerial(), 500000);
  EXPECT_EQ(actor->GetNextAutoParticleSlot(), 900000);
  EXPECT_EQ(actor->GetIdleEffectNode(), "char_root");
  EXPECT_EQ(actor->GetTrailCount(), 6u);
  EXPECT_EQ(actor->UseSmoothShow(), 1.0f);
  const NiAlphaProperty* alpha = actor->GetAlphaProperty();
  ASSERT_NE(alpha, nullptr);
  EXPECT_FALSE(alpha->GetAlphaBlending());
  EXPECT_TRUE(alpha->GetAlphaTesting());
  EXPECT_EQ(alpha->GetTestRef(), 10);
  EXPECT_EQ(alpha->GetTestMode(), NiAlphaProperty::TEST_GREATEREQUAL);
  // The blend modes are set up although blending starts switched off, so they are in place once it
  // is turned on.
  EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
  EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_INVSRCALPHA);
  EXPECT_EQ(actor->GetFloorLoc(), NiPoint3::ZERO);
  EXPECT_EQ(actor->GetActionState(), 0);
  EXPECT_EQ(actor->GetPathNormal(), NiPoint3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(actor->GetPilotGuid(), Kt::GUID());
}

TEST(ActorDefaults, SpeedScaleIsHeldBetweenMinusOneAndOne) {
  const struct {
    float fGiven;
    // Values outside the range are cut to the nearer end: 3 is stored as 1 and -2 as -1.
    float fStored;
  } kCases[] = {{3.0f, 1.0f}, {-2.0f, -1.0f}, {0.25f, 0.25f}, {-1.0f, -1.0f}};
  NiPointer<QdActor> actor = new QdActor;
  for (const auto& entry : kCases) {
    actor->SetSpeedScale(entry.fGiven);
    EXPECT_EQ(actor->GetSpeedScale(), entry.fStored) << entry.fGiven;
  }
}

TEST(ActorDefaults, ParamsKeepTheLastValueAndAnswerNullForUnknownNames) {
  NiPointer<QdActor> actor = new QdActor;
  EXPECT_EQ(actor->GetParamText(nullptr), nullptr);
  EXPECT_EQ(actor->GetParamText("never"), nullptr);
  actor->SetParam("mode", "first");
  actor->SetParam("mode", "second");
  EXPECT_STREQ(actor->GetParamText("mode"), "second");
  // The two getters differ for an unknown name: this one gives an empty string, GetParamText a
  // null pointer that the caller has to check.
  EXPECT_EQ(actor->GetParam("never"), "");
}

TEST(ActorDefaults, ActiveGroupBitsSwitchAndReset) {
  NiPointer<QdActor> actor = new QdActor;
  actor->SetActiveGrp(2, true);
  actor->SetActiveGrp(0, false);
  // Setting bit 2 of 0x25303 gives 0x25307, and clearing bit 0 then gives 0x25306.
  EXPECT_EQ(actor->GetActiveGroup(), 0x25306u);
  // Bit 40 lies outside a 32-bit group. Shifting a 32-bit value that far is undefined in C++, so
  // such an index must change nothing.
  actor->SetActiveGrp(40, true);
  EXPECT_EQ(actor->GetActiveGroup(), 0x25306u);
  actor->ResetActiveGrp();
  EXPECT_EQ(actor->GetActiveGroup(), 0x25303u);
}

TEST(ActorAlpha, BlendingFollowsTheAlphaOnlyWithAModel) {
  NiPointer<QdActor> actor = new QdActor;
  actor->SetAlpha(0.5f);
  EXPECT_FALSE(actor->GetAlphaProperty()->GetAlphaBlending());  // no model yet
}

namespace {

class ActorEnemyTest : public ActorTest {};

}  // namespace

// Players and monsters are enemies without any team. Two players need two different teams that are
// both set: 1 against 2 is hostile, 1 against 0 is not. A summoned unit is hostile to a player
// with ability 503 at 2 but not at 1, and an object only on ground attribute 5, and then to
// players but not to monsters.
TEST_F(ActorEnemyTest, HostilityFollowsUnitKindsTeamsAndTheOwnerMark) {
  struct SCase {
    EUnitType eAsker;
    EUnitType eTarget;
    int32_t iAskerTeam;
    int32_t iTargetTeam;
    int32_t iAbil503;
    int32_t iGroundAttr;
    bool bEnemy;
  };
  const SCase kCases[] = {
      {UT_PLAYER, UT_MONSTER, 0, 0, 0, 0, true},
      {UT_MONSTER, UT_PLAYER, 0, 0, 0, 0, true},
      {UT_BOSSMONSTER, UT_SUMMONED, 0, 0, 0, 0, true},
      {UT_MONSTER, UT_MONSTER, 0, 0, 0, 0, false},
      {UT_PLAYER, UT_PLAYER, 0, 0, 0, 0, false},
      {UT_PLAYER, UT_PLAYER, 1, 1, 0, 0, false},
      {UT_PLAYER, UT_PLAYER, 1, 2, 0, 0, true},
      {UT_PLAYER, UT_PLAYER, 1, 0, 0, 0, false},
      {UT_SUMMONED, UT_PLAYER, 0, 0, 2, 0, true},
      {UT_SUMMONED, UT_PLAYER, 0, 0, 1, 0, false},
      {UT_PET, UT_OBJECT, 0, 0, 0, 0, true},
      {UT_OBJECT, UT_PLAYER, 0, 0, 0, 5, true},
      {UT_OBJECT, UT_PLAYER, 0, 0, 0, 4, false},
      {UT_OBJECT, UT_MONSTER, 0, 0, 0, 5, false},
      {UT_NPC, UT_PLAYER, 0, 0, 0, 0, false},
      {UT_PLAYER, UT_NPC, 0, 0, 0, 0, false},
  };
  for (const SCase& entry : kCases) {
    // New characters for each case, so abilities set for one do not reach the next.
    ActorCharacter asker(entry.eAsker);
    ActorCharacter target(entry.eTarget);
    asker.unit.Set(505, entry.iAskerTeam);
    target.unit.Set(505, entry.iTargetTeam);
    asker.unit.Set(503, entry.iAbil503);
    world.attr = entry.iGroundAttr;
    EXPECT_EQ(asker.actor->IsEnemy(target.actor), entry.bEnemy)
        << std::hex << entry.eAsker << " -> " << entry.eTarget << std::dec << " teams " << entry.iAskerTeam << "/"
        << entry.iTargetTeam;
  }
}

TEST_F(ActorEnemyTest, ActorsSharingOnePilotOrWithoutOneAreNeverEnemies) {
  ActorCharacter player(UT_PLAYER);
  ActorCharacter monster(UT_MONSTER);
  NiPointer<QdActor> copy = new QdActor;
  // Two actors on one pilot stand for the same unit, which cannot be its own enemy.
  copy->SetPilot(&player.pilot);
  EXPECT_FALSE(player.actor->IsEnemy(copy));
  NiPointer<QdActor> lonely = new QdActor;
  EXPECT_FALSE(lonely->IsEnemy(monster.actor));
  EXPECT_FALSE(monster.actor->IsEnemy(lonely));
  EXPECT_FALSE(monster.actor->IsEnemy(nullptr));
  // The pilot belongs to the player character, so the copy lets go of it before being released.
  copy->SetPilot(nullptr);
}

TEST_F(ActorEnemyTest, HiddenUnitsAndHiddenActorsAreNotDisplayable) {
  ActorCharacter player(UT_PLAYER);
  EXPECT_TRUE(player.actor->IsDisplayable());
  // Ability 1003 on the unit hides it, independently of the actor's own SetHide; each is put back
  // before the next is tried, so that one cause acts at a time.
  player.unit.Set(1003, 1);
  EXPECT_FALSE(player.actor->IsDisplayable());
  player.unit.Set(1003, 0);
  player.actor->SetHide(true);
  EXPECT_FALSE(player.actor->IsDisplayable());
  player.actor->SetHide(false);
  // Without a world an actor is at the farthest update level; a boss never is.
  player.actor->UpdateLevelOfDetail();
  // The level is asserted first: without it the next line could fail or pass for some other reason
  // than distance.
  ASSERT_EQ(player.actor->GetUpdateLevel(), 4);
  EXPECT_FALSE(player.actor->IsDisplayable());
  ActorCharacter boss(UT_BOSSMONSTER);
  boss.actor->UpdateLevelOfDetail();
  ASSERT_EQ(boss.actor->GetUpdateLevel(), 0);
  EXPECT_TRUE(boss.actor->IsDisplayable());
}
