/*
 * Checks what Lua scripts see of the pilot manager through lwPilotMan. Each test sets state up in
 * C++, on the QdPilotMan singleton and the fixture's characters, then runs script text and
 * compares the results. pm is the value over the real manager; a default lwPilotMan, put in as
 * none, stands for a value over nothing and has to give neutral answers. As the singleton is
 * shared state, two tests put it back at their end.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwPilot.h"
#include "client/script/values/lwPilotMan.h"
#include "rules/player/QdPlayer.h"

namespace {

using PilotManScriptTest = ActorScriptFixture;

TEST_F(PilotManScriptTest, RegistryLookups) {
  QdPilot* player = AddCharacter(1, UT_PLAYER);
  // Player and monster share one name on purpose, so the name lookups below show what the bool
  // argument changes: with false the answer is the player, with true it is not.
  player->GetUnit()->SetName(L"Ann");
  AddCharacter(2, UT_MONSTER)->GetUnit()->SetName(L"Ann");
  ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().SetPlayerPilot(Guid(1)));
  Run("pm = GetPilotMan()");
  ExpectValues({
      {"pm:FindPilot(GUID()):IsNil()", "true"},
      {"pm:FindPilotByName(WideString('Ann'), false):IsPlayerPilot()", "true"},
      {"pm:FindPilotByName(WideString('Ann'), true):IsPlayerPilot()", "false"},
      {"pm:FindPilotByName(WideString('Nobody'), false):IsNil()", "true"},
      {"pm:GetPlayerPilot():IsPlayerPilot()", "true"},
      {"pm:GetPlayerActor():IsNil()", "false"},
      {"pm:GetPlayerPilotGuid():IsEqual(pm:GetPlayerPilot():GetGuid())", "true"},
      {"pm:IsMyPlayer(pm:GetPlayerPilotGuid())", "true"},
      {"pm:IsLockMyInput()", "false"},
  });
}

TEST_F(PilotManScriptTest, FeaturesOfAValueOverNothingAreNeutral) {
  // The two answers differ only if the manager holds something: the count 5 must read back through
  // pm, while none must still report 0. The event itself reads as off in both.
  Kt::TSingleton<QdPilotMan>::Instance().SetJumpingEvent(0, 5);
  Put("none", lwPilotMan());
  Run("pm = GetPilotMan()");
  ExpectValues({
      {"none:IsPremiumService()", "false"},
      {"none:GetPremiumGrade()", "0"},
      {"none:IsJumpingEvent()", "false"},
      {"none:GetJumpingRemainCount()", "0"},
      {"none:GetHyperJumpGuid():IsNil()", "true"},
      {"pm:IsJumpingEvent()", "false"},
      {"pm:GetJumpingCreateCharCount()", "0"},
      {"pm:GetJumpingRemainCount()", "5"},
      {"pm:GetCreateJumpingCharClass(0)", "0"},
      {"pm:IsCreateJumpingCharClass(1)", "false"},
      {"none:FindPilot(GUID()):IsNil()", "true"},
  });
  // The jumping values live in the singleton, so the 5 is taken out again before another test can
  // read it.
  Kt::TSingleton<QdPilotMan>::Instance().SetJumpingEvent(0, 0);
}

// The hyper-jump GUID is the one the player's hyper move holds; clearing
// empties the whole record.
TEST_F(PilotManScriptTest, HyperJumpGuidIsThePlayersHyperMoveRecord) {
  Run("pm = GetPilotMan()");
  ExpectValues({{"pm:GetHyperJumpGuid():IsNil()", "true"}});
  Run("pm:ClearHyperJumpGuid()");  // no player unit: nothing to clear

  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().SetPlayerPilot(Guid(1)));
  // BeginHyperMove belongs to QdPlayer, not to the general unit, so the cast has to succeed before
  // the test can go on.
  auto* player = dynamic_cast<QdPlayer*>(pilot->GetUnit());
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->BeginHyperMove(1, 500, POINT3{1.0f, 2.0f, 3.0f}));
  // Copied by value, since the record it comes from is emptied further down.
  const Kt::GUID granted = player->GetHyperMove().kAuthGuid;
  ASSERT_TRUE(granted.IsNotNull());
  Put("granted", lwGUID(granted));
  Put("none", lwPilotMan());
  ExpectValues({
      {"pm:GetHyperJumpGuid():IsEqual(granted)", "true"},
      {"none:GetHyperJumpGuid():IsNil()", "true"},
  });
  // Clearing through a value over nothing must not reach the real player: the granted GUID is
  // still in place afterwards.
  Run("none:ClearHyperJumpGuid()");
  EXPECT_EQ(player->GetHyperMove().kAuthGuid, granted);

  Run("pm:ClearHyperJumpGuid()");
  // A reference to the player's own record, read after the clear. Type, tick and start position
  // are checked along with the GUID, because clearing the GUID alone would leave a half-valid
  // move.
  const SHyperMoveState& cleared = player->GetHyperMove();
  EXPECT_TRUE(cleared.kAuthGuid.IsNull());
  EXPECT_EQ(cleared.iType, 0);
  EXPECT_EQ(cleared.iLimitTick, 0u);
  EXPECT_EQ(cleared.kStartPos.x, 0.0f);
  EXPECT_EQ(cleared.kStartPos.z, 0.0f);
  ExpectValues({{"pm:GetHyperJumpGuid():IsNil()", "true"}});
  Kt::TSingleton<QdPilotMan>::Instance().ClearPlayer();
}

TEST_F(PilotManScriptTest, DirectionBroadcastSendsTheUpdateOfAPilot) {
  Put("p", lwPilot(AddCharacter(1, UT_PLAYER)));
  Put("none", lwPilotMan());
  Put("nopilot", lwPilot());
  // Drops whatever the setup has sent, so the empty check and the count of one below speak of
  // BroadcastDirection alone.
  services.sent.clear();
  ExpectValues({
      {"GetPilotMan():BroadcastDirection(nopilot, 2)", "false"},
      {"none:BroadcastDirection(p, 2)", "false"},
  });
  EXPECT_TRUE(services.sent.empty());
  EXPECT_TRUE(Is("GetPilotMan():BroadcastDirection(p, 2)"));
  ASSERT_EQ(services.sent.size(), 1u);
  ASSERT_GE(services.sent[0].size(), 3u);
  // The packet starts with its 16-bit number, low byte first: 13116 is 0x333C, so 0x3C comes
  // before 0x33. The direction sits in the upper four bits of the third byte.
  EXPECT_EQ(services.sent[0][0], 0x3C);  // 13116
  EXPECT_EQ(services.sent[0][1], 0x33);
  EXPECT_EQ(services.sent[0][2] >> 4, 2);
  // The broadcast also turns the local actor, not just the remote ones.
  EXPECT_EQ(ActorOf(Kt::TSingleton<QdPilotMan>::Instance().FindPilot(Guid(1)))->GetDirection(), 2);
}

// The switch is applied to the actors present at the call and is not remembered for those added
// later: the second character still shows its balloon.
TEST_F(PilotManScriptTest, HideBalloonReachesTheActorsRegisteredNow) {
  QdPilot* first = AddCharacter(1, UT_PLAYER);
  Run("GetPilotMan():SetHideBalloon(true)");
  QdPilot* later = AddCharacter(2, UT_MONSTER);
  EXPECT_TRUE(ActorOf(first)->IsHideBalloon());
  EXPECT_FALSE(ActorOf(later)->IsHideBalloon());
  Run("GetPilotMan():SetHideBalloon(false)");
  EXPECT_FALSE(ActorOf(first)->IsHideBalloon());
}

}  // namespace
