/*
 * Drives the skill callbacks for enter, leave, events, timers, packets and clean-up, some through
 * the script globals and some by calling skilllib directly. Perform makes an action the actor's
 * current one, while MakeAction only creates it, and several callbacks answer false when there is
 * no current action. The actor me stands for the local player and other for somebody else, a
 * difference that decides what is read, sent or told to the combo advisor. Results are read from
 * the action's numbered parameters or from what the fixture and the replaced services record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/lwGUID.h"
#include "client/script/skill/tests/SkillFixture.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActor.h"
#include "client/world/actions/ActionSeams.h"

namespace {

class SkillCallbacksTest : public SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    // Both actors become script globals, so the script lines in the tests can name them.
    Put("me", lwActor(&me.actor));
    Put("other", lwActor(&other.actor));
  }
};

}  // namespace

TEST_F(SkillCallbacksTest, EnterReadsTargetListUseAndStartsTheStoreAfresh) {
  struct Case {
    const char* fsm;
    int32_t useTlm;
  };
  // A missing setting means on, but a given one must be exactly "TRUE": the lower-case "true"
  // turns it off just as "FALSE" does.
  const Case cases[] = {{"", 1}, {"USE_TLM=\"TRUE\"", 1}, {"USE_TLM=\"FALSE\"", 0}, {"USE_TLM=\"true\"", 0}};
  for (const Case& c : cases) {
    QdAction* action = Perform(me, c.fsm);
    // Filled with 1 beforehand, so the zeros checked afterwards can only come from entering.
    for (int32_t key : {40000, 40001, 40003, 40005}) skillparam::SetInt(action, key, 1);
    Put("action", lwAction(action));
    EXPECT_EQ(Eval("SkillFunc_OnEnter(me, action)"), "true") << c.fsm;
    EXPECT_EQ(skillparam::GetInt(action, skillparam::USE_TARGET_LIST_MODIFY), c.useTlm) << c.fsm;
    for (int32_t key : {40000, 40001, 40003, 40005}) EXPECT_EQ(skillparam::GetInt(action, key), 0) << key;
    // Slot 0 must be due again, or the update would skip the start step of the first slot.
    EXPECT_EQ(skillparam::GetInt(action, skillparam::SLOT_START_DUE), 0);
  }
}

// The local player's skill tells the combo advisor its action and whether it
// charges; another player's tells nothing.
TEST_F(SkillCallbacksTest, EnterTellsTheComboAdvisorTheOwnActionAndItsCharge) {
  // The seams are shared by the whole program. They are put back at the end because the lambda
  // refers to the local list, which is gone once the test returns.
  const ActionSeams kSaved = ActionSeams::Get();
  std::vector<std::string> told;
  ActionSeams::Get().comboNewActionEnter = [&told](const std::string& name, bool charge) {
    told.push_back(name + (charge ? " charging" : ""));
  };
  // The charge is on only for the exact text "TRUE".
  const struct {
    const char* fsm;
    bool charge;
  } cases[] = {{"", false}, {"USE_COMBO_CHARGE=\"TRUE\"", true}, {"USE_COMBO_CHARGE=\"true\"", false}};
  for (const auto& c : cases) {
    told.clear();
    QdAction* action = Perform(me, c.fsm);
    Put("action", lwAction(action));
    Run("SkillFunc_OnEnter(me, action)");
    EXPECT_EQ(told, std::vector<std::string>{action->GetID() + (c.charge ? " charging" : "")}) << c.fsm;
  }
  told.clear();
  // The charge is set here too, so the silence comes from the actor being another player and not
  // from the setting.
  Put("action", lwAction(Perform(other, "USE_COMBO_CHARGE=\"TRUE\"")));
  Run("SkillFunc_OnEnter(other, action)");
  EXPECT_TRUE(told.empty());
  ActionSeams::Get() = kSaved;
}

// The records are read from the held packet itself: the script's own reads
// go on after them (and after the integer that ended them).
TEST_F(SkillCallbacksTest, EnterOfAnotherPlayersSkillTakesTheDirectionRecordsFromItsPacket) {
  // A record is a four-byte little-endian 1 and a direction byte; any other integer ends the
  // reading. In the second case two records take 10 bytes, the last direction, 7, stays, and the 2
  // that ends them takes 4 more: 14, with 0x2A left for the script. In the fourth the direction
  // byte is missing, so the direction stays 0.
  const struct {
    std::vector<uint8_t> bytes;
    int32_t direction;
    uint32_t readTo;
  } cases[] = {
      {{0x01, 0x00, 0x00, 0x00, 0x03}, 3, 5},
      {{0x01, 0x00, 0x00, 0x00, 0x03, 0x01, 0x00, 0x00, 0x00, 0x07, 0x02, 0x00, 0x00, 0x00, 0x2A}, 7, 14},
      {{0x05, 0x00, 0x00, 0x00, 0x03}, 0, 4},
      {{0x01, 0x00, 0x00, 0x00}, 0, 4},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    QdAction* action = Perform(other, "");
    // Starts from a known direction, so a case that reads no record shows 0.
    action->SetDirection(0);
    auto packet = std::make_unique<Kt::Stream>();
    // data() of an empty vector may be null, so the empty case leaves the packet untouched.
    if (!c.bytes.empty()) packet->Push(c.bytes.data(), c.bytes.size());
    action->SetParamAsPacket(std::move(packet));
    Put("action", lwAction(action));
    Run("SkillFunc_OnEnter(other, action)");
    EXPECT_EQ(action->GetDirection(), c.direction) << c.bytes.size();
    EXPECT_EQ(action->GetParamAsPacket()->RdPos(), c.readTo) << c.bytes.size();
  }
  // The local player's own skill reads nothing.
  QdAction* own = Perform(me, "");
  auto packet = std::make_unique<Kt::Stream>();
  const uint8_t record[] = {0x01, 0x00, 0x00, 0x00, 0x03};
  packet->Push(record, sizeof record);
  own->SetParamAsPacket(std::move(packet));
  Put("action", lwAction(own));
  Run("SkillFunc_OnEnter(me, action)");
  // The read position is still 0, so the whole packet is left for whoever reads it next.
  EXPECT_EQ(own->GetParamAsPacket()->RdPos(), 0u);
}

TEST_F(SkillCallbacksTest, EventsMapToTheirKindsAndUnknownKeysChangeNothing) {
  // The numbers count 'cam' events from 1: the first finds no parameters ending in _1 and uses the
  // defaults, the second takes 0.3 and 2 from those ending in _2.
  QdAction* action = Perform(me, "CAM_MSG_QUAKE_CAMERA_DURATION_2=\"0.3\" CAM_MSG_QUAKE_CAMERA_FACTOR_2=\"2\"");
  // The order matters, as the counter carries over from case to case. The last answers false
  // because other has no current action.
  const ScriptCase cases[] = {
      {"SkillFunc_OnEvent(me, 'cam', 0)", "true"},
      {"SkillFunc_OnEvent(me, 'my_cam', 0)", "true"},
      {"SkillFunc_OnEvent(me, 'cam', 0)", "true"},
      {"SkillFunc_OnEvent(me, 'nothing_known', 0)", "true"},
      {"SkillFunc_OnEvent(other, 'cam', 0)", "false"},
  };
  ExpectValues(cases);
  // "cam" without parameters quakes by default; "my_cam" leaves the counter.
  EXPECT_EQ(events, (std::vector<std::string>{"Quake 0.5 1 0 0 0", "Quake 0.5 1 0 0 0", "Quake 0.3 2 0 0 0"}));
  EXPECT_EQ(skillparam::GetInt(action, skillparam::CAM_EVENT_COUNT), 2);
}

TEST_F(SkillCallbacksTest, CameraZoomStepsThroughItsNumberedParameters) {
  std::vector<float> zooms;
  SkillServices::Get().setCameraZoom = [&](float zoom) { zooms.push_back(zoom); };
  // The steps count from 0, unlike the quake numbers. A value of 0 sets no zoom but still uses up
  // its step, so the two events give one zoom, 250, and a step of 2.
  QdAction* action = Perform(me, "CAMERA_ZOOM_WHEN_Z_CAM_MSG_0=\"0\" CAMERA_ZOOM_WHEN_Z_CAM_MSG_1=\"250\"");
  Run("SkillFunc_OnEvent(me, 'camera_zoom', 0) SkillFunc_OnEvent(me, 'camera_zoom', 0)");
  EXPECT_EQ(zooms, std::vector<float>{250.0f});
  EXPECT_EQ(skillparam::GetInt(action, skillparam::CAMERA_ZOOM_STEP), 2);
}

TEST_F(SkillCallbacksTest, LeavingAnEndedSkillForAJumpStartsItsThirdSlotQuietly) {
  QdAction* current = Perform(me, "");
  // Stands for a skill that has run to its end, without playing it through.
  skillparam::SetText(current, skillparam::END_MARKER, "end");
  // The jump needs three slots, because it is started at index 2.
  QdAction* jump = MakeAction("", 3, "a_jump");
  Put("jump", lwAction(jump));
  EXPECT_EQ(Eval("SkillFunc_OnLeave(me, jump, false)"), "true");
  EXPECT_EQ(jump->GetCurrentSlot(), 2u);
  EXPECT_TRUE(jump->GetDoNotBroadCast());
}

TEST_F(SkillCallbacksTest, LeaveWhileCastingEndsTheSkillTowardsTheNextAction) {
  QdAction* current = Perform(me, "");
  // Puts the current action into the casting state that this test is about.
  current->SetActionParam(1);
  QdAction* next = MakeAction("", 1, "a_next");
  EXPECT_TRUE(skilllib::SkillFunc_OnLeave(&me.actor, next, false));
  // The marker is what makes the next SkillFunc_OnUpdate return false, so the skill ends there and
  // not inside this call.
  EXPECT_EQ(skillparam::GetText(current, skillparam::END_MARKER), "end");
  EXPECT_EQ(current->GetNextActionName(), "a_next");
}

// A transit on condition 1 applies when a trial of the transit action finds
// a target; the search answers 0 either way, so the trial's list tells.
TEST_F(SkillCallbacksTest, ATransitOnAFoundTargetAppliesOnlyWhenTheTrialFindsOne) {
  Perform(me, "TRANSIT_ACTION1=\"a_trial\" TRANSIT_ACTION_CONDITION1_1=\"1\"");
  // The result is dropped on purpose: the transit finds the trial action by its name.
  MakeAction("", 1, "a_trial");
  QdAction* next = MakeAction("", 1, "a_onward");
  Put("otherGuid", lwGUID(other.Guid()));
  // This search adds nothing to the list, so the transit does not apply and the next action keeps
  // its empty name.
  Run("function Skill_Test_OnFindTarget(actor, action, list) return 0 end");
  EXPECT_FALSE(skilllib::SkillFunc_OnLeave(&me.actor, next, false));
  EXPECT_EQ(next->GetNextActionName(), "");
  Run("results = NewActionResultVector()");
  // Defining the function again replaces the first one; it now puts other on the list, and that
  // alone makes the transit apply.
  Run("function Skill_Test_OnFindTarget(actor, found, list) "
      "found:AddTarget(otherGuid, 0, results:GetResult(otherGuid, true)) return 1 end");
  EXPECT_TRUE(skilllib::SkillFunc_OnLeave(&me.actor, next, false));
  // Released only after the leave call, because the search function uses the results while that
  // call runs.
  Run("DeleteActionResultVector(results)");
  EXPECT_EQ(next->GetNextActionName(), "a_trial");
}

TEST_F(SkillCallbacksTest, CleanUpOfAToggleSkillTellsTheServerOnlyUnderLocalControl) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 1234567;
  skill.kActionName = L"a_toggle";
  skill.kAbils = {{3812, 1}};
  skills.Add(skill);
  skills.Build();
  bool toggled = true;
  // Reads the local flag by reference, so the test can switch the toggle between clean-ups.
  SkillServices::Get().actionToggleState = [&](IActionActor*, int32_t) { return toggled; };
  Perform(me, "", 1, "a_toggle");
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&me.actor, nullptr));
  ASSERT_EQ(sent.size(), 1u);
  // The packet is 22 bytes: 0x29 0x10, the 16 bytes of the pilot's guid, and the skill number in
  // little-endian order, where 1234567 is 0x0012D687 and so goes out as 87 D6 12 00.
  std::vector<uint8_t> expected = {0x29, 0x10};
  const Kt::GUID guid = me.pilot.GetGuid();
  const auto* guidBytes = reinterpret_cast<const uint8_t*>(&guid);
  expected.insert(expected.end(), guidBytes, guidBytes + 16);
  for (uint8_t byte : {0x87, 0xD6, 0x12, 0x00}) expected.push_back(byte);
  EXPECT_EQ(sent[0], expected);

  // First the toggle is off under local control, then it is on without that control. Neither sends
  // anything, so the count stays at 1, yet both calls answer true.
  toggled = false;
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&me.actor, nullptr));
  me.actor.underControl = false;
  toggled = true;
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&me.actor, nullptr));
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SkillCallbacksTest, CleanUpNeedsAWorldAndTheCurrentAction) {
  // There is a world but no current action yet.
  EXPECT_FALSE(skilllib::SkillFunc_OnCleanUp(&me.actor, nullptr));
  Perform(me, "");
  IWorld::SetCurrent(nullptr);
  EXPECT_FALSE(skilllib::SkillFunc_OnCleanUp(&me.actor, nullptr));
  // With the world back the same call succeeds, so its absence was the only reason for the refusal
  // before.
  IWorld::SetCurrent(&world);
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&me.actor, nullptr));
}

TEST_F(SkillCallbacksTest, ForcedActionChanges) {
  QdAction* current = Perform(me, "");
  EXPECT_EQ(Eval("TryMustChangeActorAction(me, 'a_next')"), "true");
  EXPECT_EQ(current->GetNextActionName(), "a_next");
  // The call only notes the name and sets a flag; the change itself is left to the next update.
  EXPECT_TRUE(current->IsChangeToNextActionOnNextUpdate());
  EXPECT_EQ(Eval("TryMustChangeActorAction(other, 'a_next')"), "false");
  // Class 50 is no twin class: no sub-player change, no cool time.
  me.actor.abils[2] = 50;
  me.actor.subPlayer = &other.actor;
  // The sub-player gets a current action, so the refusal below is not for want of one.
  Perform(other, "");
  EXPECT_EQ(Eval("TryMustChangeSubPlayerAction(me, 'a_sub')"), "false");
  EXPECT_EQ(me.actor.Count("StartSkillCoolTime"), 0);
}

TEST_F(SkillCallbacksTest, TimerZeroReTargetsUntilTheHitCountIsReached) {
  QdAction* action = Perform(me, "");
  skillparam::SetInt(action, skillparam::USE_TARGET_LIST_MODIFY, 1);
  skillparam::SetHitCount(action, 2);
  Put("action", lwAction(action));
  // The tick with 5 as its last argument leaves parameter 10009 at 0. Each tick with 0 then raises
  // it, up to the hit count of 2, where the third changes nothing.
  const ScriptCase cases[] = {
      {"SkillFunc_OnTimer(me, action, 0, 5)", "true"},
      {"action:GetParamInt(10009)", "0"},
      {"SkillFunc_OnTimer(me, action, 0, 0)", "true"},
      {"SkillFunc_OnTimer(me, action, 0, 0)", "true"},
      {"SkillFunc_OnTimer(me, action, 0, 0)", "true"},
      {"action:GetParamInt(10009)", "2"},
  };
  ExpectValues(cases);
}

// The target search answers 0 whatever it finds: a tick sends the modified
// target list when the list holds a target (action param 5 while it goes),
// and nothing when it holds none.
TEST_F(SkillCallbacksTest, TimerZeroSendsTheTargetsItsSearchFound) {
  QdAction* action = Perform(me, "");
  skillparam::SetInt(action, skillparam::USE_TARGET_LIST_MODIFY, 1);
  skillparam::SetHitCount(action, 2);
  // A value other than 5 shows below that the parameter is 5 only in the broadcast and is set back
  // to 2 afterwards.
  action->SetActionParam(2);
  Put("action", lwAction(action));
  Put("otherGuid", lwGUID(other.Guid()));
  Run("function Skill_Test_OnFindTarget(actor, action, list) return 0 end");
  EXPECT_EQ(Eval("SkillFunc_OnTimer(me, action, 0, 0)"), "true");
  EXPECT_TRUE(registry.broadcasts.empty());
  Run("results = NewActionResultVector()");
  Run("function Skill_Test_OnFindTarget(actor, found, list) "
      "found:AddTarget(otherGuid, 0, results:GetResult(otherGuid, true)) return 1 end");
  EXPECT_EQ(Eval("SkillFunc_OnTimer(me, action, 0, 0)"), "true");
  Run("DeleteActionResultVector(results)");
  ASSERT_EQ(registry.broadcasts.size(), 1u);
  EXPECT_EQ(registry.broadcasts[0].kAction, action->GetID());
  EXPECT_EQ(registry.broadcasts[0].byParam, 5);
  EXPECT_EQ(action->GetActionParam(), 2);
  // The list is emptied after sending, so the next tick does not send the same target again.
  EXPECT_TRUE(action->GetTargetList().empty());
}

TEST_F(SkillCallbacksTest, OverridePacketCarriesTheDirectionRecord) {
  QdAction* action = Perform(me, "MOVE_SYNC_INPUT_DIR=\"TRUE\"");
  action->SetDirection(6);
  Kt::Stream packet;
  skilllib::SkillFunc_OnOverridePacket(&me.actor, action, packet);
  // The same record that entering another player's skill reads: the integer 1, then the direction,
  // here 6. Only these five bytes are checked, whatever follows them.
  EXPECT_EQ(std::vector<uint8_t>(packet.Data().begin(), packet.Data().begin() + 5),
            (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00, 0x06}));
}

TEST_F(SkillCallbacksTest, ACleanUpThatEndsTheCombosStartsTheAdvisorOver) {
  int restored = 0;
  int resets = 0;
  SkillServices::Get().restoreCameraPos = [&] { ++restored; };
  ActionSeams::Get().comboReset = [&] { ++resets; };
  Perform(me, "CAMERA_ZOOM_RESTORE_WHEN_ON_CLEANUP_CANCEL_COMBO=\"TRUE\"");
  QdAction* next = MakeAction("", 1, "a_after");
  // The next action is one of the pilot's combo actions, so the combo goes on and nothing is
  // reset.
  me.pilot.comboActions.insert(next->GetActionNo());
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&me.actor, next));
  EXPECT_EQ(resets, 0);
  me.pilot.comboActions.clear();
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&me.actor, next));
  EXPECT_EQ(resets, 1);
  // Counted over both clean-ups, so the first one, which kept the combo, did not restore the
  // camera either.
  EXPECT_EQ(restored, 1);
  // Another player's skill leaves the local advisor alone.
  Perform(other, "CAMERA_ZOOM_RESTORE_WHEN_ON_CLEANUP_CANCEL_COMBO=\"TRUE\"");
  EXPECT_TRUE(skilllib::SkillFunc_OnCleanUp(&other.actor, next));
  EXPECT_EQ(resets, 1);
}
