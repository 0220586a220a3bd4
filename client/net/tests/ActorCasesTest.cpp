// Actor notifications: hyper moves, teleports, pets, effect data, the awake
// charge, interactive emotions, skill steps, revival and hidden actors.
#include <string>

#include "client/net/state/PetInventory.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/SActArg.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;

// One fixture pilot, actor and unit share GUID 1, with a player object and a running action hung
// on them. They are only findable by GUID at first; a test that needs them to be the local player
// calls MakePlayer.
class ActorCasesTest : public nettest::DispatchTest {
 protected:
  // The base set-up comes first because it installs the ports and the window, text and script
  // state the packet cases run on. AddPilot then registers GUID 1 in ports.pilotObjects, and
  // playerGuid names the same GUID, so a packet carrying FilledGuid(1) concerns the player's own
  // unit.
  void SetUp() override {
    DispatchTest::SetUp();
    AddPilot(unit_, pilot_, actor_, FilledGuid(1));
    ports.playerGuid = FilledGuid(1);
    pilot_.player = &player_;
    actor_.action = &action_;
  }

  // Before this call ports.playerPilot is not set, so GetPlayerUnit answers the recorder's own
  // playerUnit instead of unit_. Tests leave it out to show what a case does without a player
  // pilot.
  void MakePlayer() { ports.playerPilot = &pilot_; }

  nettest::TestUnit unit_;
  nettest::FakePilot pilot_{ports.log, FilledGuid(1), &unit_};
  nettest::FakeActor actor_{ports.log, "me", FilledGuid(1)};
  nettest::FakePlayer player_{ports.log};
  nettest::FakeAction action_{ports.log, "act"};
};

// The log is checked only at the end, so its single entry also proves that the first three
// dispatches called no port that records. Only the last one has both a player pilot and a GUID to
// act on.
TEST_F(ActorCasesTest, HyperMoveAndPetSkillReadNothingWithoutThePlayerOrItsPet) {
  vtest::Bytes guid;
  PutGuid(guid, FilledGuid(5));
  Dispatch(19002, guid);
  // Position 2 is just behind the packet type, which ReceivedPacket pops before the handler runs.
  // It therefore means that no byte of the body was read.
  EXPECT_EQ(ReadPosition(), 2u);
  ports.hasPlayer = false;
  Dispatch(19110, {1, 0, 0, 0});
  EXPECT_EQ(ReadPosition(), 2u);
  ports.hasPlayer = true;
  MakePlayer();
  Dispatch(19110, {1, 0, 0, 0});
  EXPECT_EQ(ReadPosition(), 2u) << "no pet";
  Dispatch(19002, guid);
  EXPECT_EQ(ports.Log(), "player.hypermove(05)");
}

// The packet spells the trigger "gate_a" while the world holds "Gate_A"; the script must receive
// the stored trigger, not the spelling sent. The body is a length of 6, six one-byte characters
// and the value 3.
TEST_F(ActorCasesTest, TeleportTriggersMatchCaseInsensitively) {
  RunScript("function DoTeleportAction(trigger, actor, value) seen = trigger .. ' ' .. actor .. ' ' .. value end");
  MakePlayer();
  ports.world.triggers.insert("Gate_A");
  vtest::Bytes body;
  vtest::PutU32(body, 6);
  for (char c : std::string("gate_a")) body.push_back(static_cast<uint8_t>(c));
  vtest::PutU32(body, 3);
  Dispatch(19004, body);
  // Check is a recording stub used to bring a Lua global back into C++: calling it with seen puts
  // the value into scriptCalls, where ScriptCalls() can read it.
  RecordScripts({"Check"});
  RunScript("Check(seen)");
  EXPECT_EQ(ScriptCalls(), "Check(trigger:Gate_A actor:me 3)");
  EXPECT_EQ(ports.Log(), "me.releaselinked");
}

// The registered pilot for GUID 9 has no unit, so reading stops after its GUID: 2 type bytes and
// 16 GUID bytes make 18, and the value 7 stays unread. GUID 8 is not registered, and its packet
// ends up at the pet window's port.
TEST_F(ActorCasesTest, PetInventoryOfAPilotWithoutUnitReadsOnlyTheGuid) {
  nettest::FakePilot petPilot(ports.log, FilledGuid(9), nullptr);
  nettest::FakeActor petActor(ports.log, "pet", FilledGuid(9));
  petActor.pilot = &petPilot;
  petPilot.actor = &petActor;
  ports.pilotObjects[FilledGuid(9)] = &petPilot;
  vtest::Bytes body;
  PutGuid(body, FilledGuid(9));
  vtest::PutU32(body, 7);
  Dispatch(19104, body);
  EXPECT_EQ(ReadPosition(), 18u);
  vtest::Bytes other;
  PutGuid(other, FilledGuid(8));
  vtest::PutU32(other, 7);
  MakePlayer();
  Dispatch(19104, other);
  EXPECT_EQ(ports.Log(), "petinventoryforitem(08,4)") << "another pet's inventory goes to the pet window";
}

TEST_F(ActorCasesTest, EffectDataReplacesHeldNumbersAndKeepsTheRest) {
  SEffectCreateInfo info;
  // The effect starts with 1=10 and 2=20. The packet names 2 and 3, so one number is kept, one
  // replaced and one added.
  info.kActArg.Set(1, 10);
  info.kActArg.Set(2, 20);
  CEffect* effect = AddDefinedEffect(unit_, 2101, info);
  ASSERT_NE(effect, nullptr);
  vtest::Bytes body;
  PutGuid(body, FilledGuid(1));
  PutGuid(body, Kt::GUID());
  vtest::PutU32(body, 2101);
  // Little-endian: a count of 2, then for each entry its number, a size of 4 and the value. 0x15
  // is 21 for number 2 and 0x1F is 31 for number 3.
  vtest::Bytes entries = vtest::HexBytes("02 00 00 00  02 00 00 00 04 00 00 00 15 00 00 00  03 00 00 00 04 00 00 00 1F 00 00 00");
  body.insert(body.end(), entries.begin(), entries.end());
  Dispatch(19700, body);
  int32_t value = 0;
  EXPECT_EQ(effect->GetCustomData().Get(1, value), 0);
  EXPECT_EQ(value, 10) << "a number the packet does not name stays";
  EXPECT_EQ(effect->GetCustomData().Get(2, value), 0);
  EXPECT_EQ(value, 21);
  EXPECT_EQ(effect->GetCustomData().Get(3, value), 0);
  EXPECT_EQ(value, 31);
  // TearDown clears the effect definitions before unit_ is destroyed, so the effect is dropped
  // here while its definition still exists.
  unit_.GetEffectMgr().Clear();
}

// A leading byte of 1 reaches the script, a leading 2 is followed by a GUID and acts on that
// actor. The same body is sent twice with only the action ID's case changed; the single transit
// entry comes from the lower-case one.
TEST_F(ActorCasesTest, AwakeChargeStateAndItsEnd) {
  RecordScripts({"SetAwakeChargeState"});
  Dispatch(19800, {1, 1});
  action_.id = "a_AwakeCharge";
  vtest::Bytes body{2};
  PutGuid(body, FilledGuid(1));
  Dispatch(19800, body);
  action_.id = "a_awakecharge";
  Dispatch(19800, body);
  EXPECT_EQ(ScriptCalls(), "SetAwakeChargeState(true)");
  EXPECT_EQ(ports.Log(), "me.transit(a_battle_idle)") << "the action's ID is compared exactly";
}

// The request from GUID 4 marks two actors, the other with flag true and then the player with
// false. The player's own request, sent first, adds nothing: otherwise targets would not begin
// with actor:other.
TEST_F(ActorCasesTest, EmotionRequestsFromOthersAskWithAnAnswerTheBoxOwns) {
  RunScript("function Set_InteractiveEmotion_TargetActor(actor, guid, flag) targets = (targets or '') .. actor .. "
            "(flag and '+' or '-') end "
            "function CallCommonMsgYesNoBox(text, answer, a, b, c, d) boxText = text kept = answer end");
  MakePlayer();
  Text(790901, L"#REQ# asks #ACT#");
  // Name number 12 is "Iron" among the loaded definition strings, which is what replaces #ACT# in
  // the box text. "Ann" comes from ports.pilots.
  SkillDefRows({{600, 12, "a_wave", 0}});
  nettest::TestUnit other;
  nettest::FakePilot otherPilot(ports.log, FilledGuid(4), &other);
  nettest::FakeActor otherActor(ports.log, "other", FilledGuid(4));
  otherPilot.actor = &otherActor;
  ports.pilotObjects[FilledGuid(4)] = &otherPilot;
  ports.pilots[FilledGuid(4)] = L"Ann";
  vtest::Bytes own;
  vtest::PutU32(own, 600);
  PutGuid(own, FilledGuid(1));
  Dispatch(20302, own);
  vtest::Bytes request;
  vtest::PutU32(request, 600);
  PutGuid(request, FilledGuid(4));
  Dispatch(20302, request);
  RecordScripts({"Check"});
  // The kept answer is read as a packet: the type 20303, one byte 1 for yes, then the emotion's
  // skill number 600. The pops must follow this order, since they advance the answer's read
  // position.
  RunScript("Check(targets, boxText, kept:PopWord(), kept:PopByte(), kept:PopInt())");
  EXPECT_EQ(ScriptCalls(), "Check(actor:other+actor:me-,Ann asks Iron,20303,1,600)");
  // Dropping the global and forcing a collection lets Lua release the answer inside this test and
  // not at some later time.
  RunScript("kept = nil collectgarbage('collect')");
}

TEST_F(ActorCasesTest, EmotionAnswersAndSkillSteps) {
  RecordScripts({"CommonMsgBoxByTextTable"});
  Dispatch(20304, {0, 1, 2, 3});
  EXPECT_EQ(ReadPosition(), 3u) << "a refusal reads one byte";
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(790903,true)");
  // The packet's value 8 equals ability 540 of the running action. Three dispatches of the same
  // packet follow, the last after a change of skill type, and act.step(2) appears only once: the
  // outcome depends on what the action holds, not on the packet alone.
  action_.actionNo = 31;
  action_.hasSkillDef = true;
  action_.skillAbils[540] = 8;
  action_.skillType = 4;
  action_.stepCount = 3;
  vtest::Bytes step;
  PutGuid(step, FilledGuid(1));
  vtest::PutU32(step, 8);
  Dispatch(21101, step);
  Dispatch(21101, step);
  action_.skillType = 1;
  Dispatch(21101, step);
  EXPECT_EQ(ports.Log(), "me.skillstep(31,0) | me.skillcooltime(31) | act.step(2) | me.stepanimation(0) | "
                         "me.skillstep(31,0) | me.skillcooltime(31) | act.param(1,end) | act.param(1,end)");
}

TEST_F(ActorCasesTest, RevivalActionAndHiddenActors) {
  MakePlayer();
  Dispatch(21231);
  // The body holds two lists, each with a count and its GUIDs. GUID 1 stands in both, so the log
  // order hide(1), hide(0) shows that the first list hides, the second shows again and the first
  // is handled earlier.
  vtest::Bytes lists;
  vtest::PutU32(lists, 1);
  PutGuid(lists, FilledGuid(1));
  vtest::PutU32(lists, 1);
  PutGuid(lists, FilledGuid(1));
  Dispatch(33024, lists);
  ports.hasWorld = false;
  Dispatch(33024, lists);
  EXPECT_EQ(ReadPosition(), 2u) << "without a world nothing is read";
  EXPECT_EQ(ports.Log(), "act.next(a_combat_revive_act) | act.changenext(1,1) | me.hide(1) | me.hide(0)");
}

}  // namespace
