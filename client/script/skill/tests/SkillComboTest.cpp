/*
 * Drives the combo functions of skilllib through a fake actor, a pilot parsed from XML and a few
 * skill rows, then checks which action was reserved, whether the running one was marked as ended
 * and what became of the stored keys. SetUp fills the tables and hooks; a test then makes an
 * action, sets its parameters, feeds keys with their times to the pilot and runs one or more
 * updates. Results are read from the actor's call record, the action's parameters, the pilot's key
 * list and the advisor log. The hooks are process-wide and capture the test object, so they have
 * to be dropped again in tear-down.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillCombo.h"
#include "client/script/skill/SkillSettings.h"
#include "client/script/skill/tests/SkillFixture.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// The same number stands as INPUT of the a_c202 slot and as U_KEY in the combo rows of SetUp, so
// the three must change together.
constexpr int32_t kAttack = 1044;

// A pilot over the fixture's unit, which it lets go unreleased.
class ComboPilot : public QdPilot {
 public:
  explicit ComboPilot(CUnit* unit) { m_pkUnit = unit; }
  // This body runs before the base destructor, which therefore sees a null unit.
  ~ComboPilot() override { m_pkUnit = nullptr; }
};

// The fixture's actor reserves by number the action of the skill's name.
class ComboActor : public FakeActionActor {
 public:
  QdAction* ReserveTransitActionByActionNo(int32_t actionNo, uint8_t dir) override {
    // Recorded before the name lookup, so an attempt with an unknown skill number leaves its line
    // too. The line ends in the number and the direction, as in "ReserveTransitActionByActionNo
    // 201 2".
    Record("ReserveTransitActionByActionNo " + std::to_string(actionNo) + " " + std::to_string(dir));
    const std::string name = ActionNameOfSkill(actionNo);
    if (name.empty()) return nullptr;
    QdAction* action = FakeActionActor::ReserveTransitAction(name, dir);
    // Without this, one reservation by number would also count as one by name, and a test that
    // expects both kinds once, as for 202 and a_c202, would find two by name.
    calls.pop_back();  // only the reservation by number is of interest
    return action;
  }
};

// Skills 200 to 202 and 300 (the sub-player's), their actions, and the
// local player's actor driven by a pilot with combo tables and key slots.
class SkillComboTest : public SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    DefTables tables;
    // 210 belongs to the weapon's combo row below. Its action is not made here but by the test
    // that needs it.
    for (int32_t skillNo : {200, 201, 202, 210, 300}) {
      ActionSkillTable::SSkill skill;
      skill.iSkillNo = skillNo;
      // The number is part of the action's name, 201 giving a_c201, so skill rows, combo rows and
      // made actions find each other by it.
      skill.kActionName = L"a_c" + std::to_wstring(skillNo);
      if (skillNo == 300) skill.kAbils = {{660, 1}};
      skills.Add(skill);
      tagTblDefSkill row;
      row.m0 = skillNo;
      tabletest::At<25>(tables)[tagTBL_KEY<int>(skillNo)] = row;
    }
    skills.Build();
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    // a_c200 is left out because the tests make it themselves.
    for (const char* name : {"a_c201", "a_c202", "a_c300", "a_left", "a_right"}) MakeAction("", 1, name);
    // The pilot's data: three keys with an action of their own, then the combo rows. Skill 200
    // goes to 201 when the key is pressed and brings sub skill 7. Skill 201 goes to 202 only when
    // the key is released after at least 1500 ms. The row of skill 0 is tied to weapon type 4
    // instead of a skill and leads to 210.
    LoadPilot(R"(<PILOT NAME="p"><INPUT>
        <SLOT ACTION-ID="a_c202" INPUT="1044"/>
        <SLOT ACTION-ID="a_left" INPUT="1123"/>
        <SLOT ACTION-ID="a_right" INPUT="1124"/>
      </INPUT></PILOT>
      <COMBO_LIST>
        <ACTION SKILL_NO="200" TRANSIT_ACTION="201" SC_TRANSIT_ACTION="7"><KEY U_KEY="1044" U_KEY_STATE="1"/></ACTION>
        <ACTION SKILL_NO="201" TRANSIT_ACTION="202"><KEY U_KEY="1044" U_KEY_STATE="2" U_KEY_TIME="1500"/></ACTION>
        <ACTION SKILL_NO="0" TRANSIT_ACTION="210" COMBO_CONNECT="1" WEAPON_TYPE="4"/>
      </COMBO_LIST>)");
    actor.mine = true;
    actor.underControl = true;
    actor.id = "combo";
    actor.pilot = &pilot;
    // The sub-player is the fixture's third character, so a test makes it busy by setting
    // third.actor.current.
    actor.subPlayer = &third.actor;
    // Keys held right now come from this set, apart from the pilot's list of timed key inputs; the
    // direction cancel reads the former.
    ActionSeams::Get().boundKeyDown = [this](uint32_t ukey) { return held.count(ukey) != 0; };
    // SkillFunc_OnUpdate reaches the combo through this service, so the real function has to be
    // plugged in for tests that run a whole frame.
    SkillServices::Get().comboUpdate = skilllib::UpdateCombo;
    // The three advisor hooks share one log, which lets a test check their order as well as their
    // content.
    SkillServices::Get().comboHintBlink = [this](bool blink) { advisor.push_back(blink ? "blink" : "steady"); };
    SkillServices::Get().comboFinal = [this](bool) { advisor.push_back("final"); };
    ActionSeams::Get().comboAddNextAction = [this](const std::string& name) { advisor.push_back(name); };
  }
  void TearDown() override {
    actor.current = nullptr;  // the fixture releases what it made
    // The hooks hold a pointer to this test object and must not outlive it. Those in SkillServices
    // are dropped by the base class.
    ActionSeams::Get() = ActionSeams();
    SkillFixture::TearDown();
  }

  // The text holds two elements side by side, and a document needs a single root, hence the
  // wrapper. The pilot is handed the first child, with the combo list as its sibling. A failed
  // parse leaves only this helper, not the SetUp that called it.
  void LoadPilot(const std::string& xml) {
    TiXmlDocument document;
    ASSERT_TRUE(Kt::ParseXmlText("<ROOT>" + xml + "</ROOT>", document));
    pilot.ParseXml(document.FirstChildElement()->FirstChild());
  }
  // The actor's current action of skill 200 with the combo on, its input
  // window open and the animation's combo window as given.
  QdAction* ComboAction(bool comboWindow, const std::string& fsm = "USE_COMBO=\"TRUE\"") {
    QdAction* action = MakeAction(fsm, 1, "a_c200");
    actor.current = action;
    skillparam::SetInt(action, skillparam::USE_COMBO, 1);
    skillparam::SetInt(action, skillparam::COMBO_INPUT_OPEN, 1);
    if (comboWindow) actor.animationInfo["COMBO_DELAY"] = "1";
    return action;
  }
  bool Ended(const QdAction* action) const { return skillparam::GetText(action, skillparam::END_MARKER) == "end"; }
  // The actor goes in through a named pointer, whose value after the call is not looked at; the
  // frame's hand-over to a sub-player is tested through SkillFunc_OnUpdate instead.
  bool Update(QdAction* action, bool animationDone) {
    IActionActor* who = &actor;
    return skilllib::UpdateCombo(who, action, animationDone);
  }

  // Points into a character of the base fixture, which outlives this member.
  ComboPilot pilot{&me.unit};
  ComboActor actor;
  std::set<uint32_t> held;
  std::vector<std::string> advisor;
};

}  // namespace

// The pressed key matches the row of 200, so 201 is reserved in the actor's direction, 2. The
// running action then ends and is kept from playing on, so that the change comes with the next
// update.
TEST_F(SkillComboTest, AnAttackKeyInTheOpenWindowHandsOverToTheComboAction) {
  QdAction* action = ComboAction(true);
  actor.direction = 2;
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  ASSERT_TRUE(Update(action, false));
  EXPECT_EQ(actor.Count("ReserveTransitActionByActionNo 201 2"), 1);
  ASSERT_NE(actor.reserved, nullptr);
  EXPECT_EQ(actor.reserved->GetCurrentSlot(), 0u);
  // The sub-player's skill of the match goes with the next action.
  EXPECT_EQ(skillparam::GetInt(actor.reserved, skillparam::SUB_PLAYER_SKILL), 7);
  EXPECT_TRUE(Ended(action));
  EXPECT_TRUE(action->IsChangeToNextActionOnNextUpdate());
  EXPECT_TRUE(action->GetDoNotPlayAnimation());
}

// The key matches the row of 200 here too, but COMBO_DELAY is missing from the animation. The key
// stays stored so that a later frame can still use it.
TEST_F(SkillComboTest, OutsideTheComboWindowTheKeyWaitsAndAnUnmatchedKeyIsForgotten) {
  QdAction* action = ComboAction(false);
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  EXPECT_FALSE(Update(action, false));
  EXPECT_FALSE(Ended(action));
  EXPECT_EQ(actor.Count("ReserveTransitActionByActionNo"), 0);
  EXPECT_EQ(pilot.GetInputKeys().size(), 1u);
  // Without the combo flag the key leads nowhere and is dropped.
  skillparam::SetInt(action, skillparam::USE_COMBO, 0);
  EXPECT_FALSE(Update(action, false));
  EXPECT_TRUE(pilot.GetInputKeys().empty());
}

// The row of 201 wants a release and the key is still down, so no combo matches. Because the
// animation is done, the key's own slot action is taken: a_c202 by name, and its skill 202 by
// number. COMBO_INPUT_OPEN is not set, and the hand-over happens all the same.
TEST_F(SkillComboTest, AtTheAnimationsEndTheKeysOwnActionTakesOverWhenNoComboMatches) {
  QdAction* action = MakeAction("USE_COMBO=\"TRUE\"", 1, "a_c201");
  actor.current = action;
  skillparam::SetInt(action, skillparam::USE_COMBO, 1);
  actor.animationInfo["COMBO_DELAY"] = "1";
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);  // 201 wants it released after 1.5 s
  ASSERT_TRUE(Update(action, true));
  EXPECT_EQ(actor.Count("ReserveTransitAction a_c202 0"), 1);
  EXPECT_EQ(actor.Count("ReserveTransitActionByActionNo 202"), 1);
  EXPECT_TRUE(Ended(action));
}

// A charge is judged when the key is released. From 1.0 to 2.0 it was held 1 s, short of the 1.5 s
// asked, so the skill ends with no follower. From 1.0 to 3.0 it is 2 s, and 202 follows.
TEST_F(SkillComboTest, AReleasedChargeWithoutAMatchEndsTheSkillAtOnce) {
  QdAction* action = MakeAction("USE_COMBO=\"TRUE\" USE_COMBO_CHARGE=\"TRUE\"", 1, "a_c201");
  actor.current = action;
  skillparam::SetInt(action, skillparam::USE_COMBO, 1);
  skillparam::SetInt(action, skillparam::USE_COMBO_CHARGE, 1);
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  EXPECT_FALSE(Update(action, false));  // still held
  pilot.UpdateInputKeyState(kAttack, 2.0f, false);  // held 1 s of the 1.5 asked
  EXPECT_TRUE(Update(action, false));
  EXPECT_TRUE(Ended(action));
  EXPECT_EQ(actor.Count("ReserveTransitActionByActionNo"), 0);
  // Held long enough, the release hands over.
  QdAction* again = MakeAction("", 1, "a_c201");
  actor.current = again;
  skillparam::SetInt(again, skillparam::USE_COMBO, 1);
  skillparam::SetInt(again, skillparam::USE_COMBO_CHARGE, 1);
  actor.animationInfo["COMBO_DELAY"] = "1";
  // Drops the short release of the first part, so that only the second press and release are
  // judged.
  pilot.ClearInputKeys();
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  pilot.UpdateInputKeyState(kAttack, 3.0f, false);
  EXPECT_TRUE(Update(again, false));
  EXPECT_EQ(actor.Count("ReserveTransitActionByActionNo 202"), 1);
}

// Both keys are down, and the slot of 1123 stands before that of 1124 in the pilot's data, so
// a_left wins and a_right is not tried. The cancel also closes the input window.
TEST_F(SkillComboTest, ADirectionCancelTakesTheFirstHeldKeyWithAnAction) {
  QdAction* action = MakeAction("", 1, "a_plain");
  actor.current = action;
  EXPECT_FALSE(Update(action, false));  // not allowed yet
  skillparam::SetInt(action, skillparam::COMBO_DIRECTION_CANCEL, 1);
  skillparam::SetInt(action, skillparam::COMBO_INPUT_OPEN, 1);
  EXPECT_FALSE(Update(action, false));  // no key held
  held = {1123, 1124};
  ASSERT_TRUE(Update(action, false));
  EXPECT_EQ(actor.Count("ReserveTransitAction a_left 1"), 1);
  EXPECT_EQ(actor.Count("ReserveTransitAction a_right"), 0);
  EXPECT_EQ(skillparam::GetInt(action, skillparam::COMBO_INPUT_OPEN), 0);
  EXPECT_TRUE(Ended(action));
  // Not after the animation ended: that frame only continues combos.
  QdAction* later = MakeAction("", 1, "a_plain2");
  actor.current = later;
  skillparam::SetInt(later, skillparam::COMBO_DIRECTION_CANCEL, 1);
  EXPECT_FALSE(Update(later, true));
}

// Only the sub-player has COMBO_DELAY, so it is the sub-player's animation that opens the window
// for the chain. Its action 300 is reserved while the caller's skill goes on, neither ended nor
// changing.
TEST_F(SkillComboTest, ASubPlayersChainedSkillLeavesTheSkillRunningAndTheFrameToTheSubPlayer) {
  QdAction* action = ComboAction(false, "SPIN_DEG_PER_SEC=\"90\"");
  // Reads the spin from the FSM text into the action before the first update needs it.
  skilllib::SkillFunc_InitSpinDegPerSec(action);
  skillparam::SetInt(action, skillparam::COMBO_NEXT_SKILL, 300);
  ComboActor sub;
  sub.id = "sub";
  sub.animationInfo["COMBO_DELAY"] = "1";
  actor.subPlayer = &sub;
  EXPECT_TRUE(skilllib::SkillFunc_OnUpdate(&actor, action, 0.0f, 0.5f));
  EXPECT_EQ(sub.Count("ReserveTransitActionByActionNo 300"), 1);
  ASSERT_NE(sub.reserved, nullptr);
  EXPECT_FALSE(Ended(action));
  EXPECT_FALSE(action->IsChangeToNextActionOnNextUpdate());
  // The spin of the frame turned the sub-player.
  EXPECT_NEAR(sub.rotation, 0.5f * 90.0f * 0.017453292f, 1e-6f);
  EXPECT_EQ(actor.rotation, 0.0f);
  // Without a sub-player such a chain ends the skill's frame.
  actor.subPlayer = nullptr;
  EXPECT_FALSE(skilllib::SkillFunc_OnUpdate(&actor, action, 0.0f, 0.5f));
}

// 202 has no combo row, so the first search gives 0. Once COMBO_FROM_ACTION names 200, that
// skill's row is used and gives 201 with sub skill 7.
TEST_F(SkillComboTest, TheNextComboActionFollowsTheContinuedActionAndAFreeSubPlayer) {
  QdAction* action = MakeAction("", 1, "a_c202");
  actor.current = action;
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  int32_t subSkill = 0;
  EXPECT_EQ(skilllib::FindNextComboActionNo(&actor, action, false, subSkill), 0);
  // Continued from 200, whose table matches.
  skillparam::SetInt(action, skillparam::COMBO_FROM_ACTION, 200);
  EXPECT_EQ(skilllib::FindNextComboActionNo(&actor, action, false, subSkill), 201);
  EXPECT_EQ(subSkill, 7);
  // A sub-player busy with an action that is no combo takes no sub skill.
  QdAction* busy = MakeAction("", 1, "a_busy");
  third.actor.current = busy;
  // Cleared because the search before left 7 here; otherwise the check below could not tell that
  // nothing was written. The busy sub-player costs the whole match, not just its sub skill.
  subSkill = 0;
  EXPECT_EQ(skilllib::FindNextComboActionNo(&actor, action, false, subSkill), 0);
  EXPECT_EQ(subSkill, 0);
  // With the sub-player free again, the 0 of the next call can only come from the null actor.
  third.actor.current = nullptr;
  EXPECT_EQ(skilllib::FindNextComboActionNo(nullptr, action, false, subSkill), 0);
}

// On entering 200 the advisor is told the follower a_c201 and a steady hint. 202 leads nowhere, so
// it is reported as final.
TEST_F(SkillComboTest, EnterEventsAndCleanUpKeepThePilotAndTheAdvisorInStep) {
  QdAction* action = MakeAction("", 1, "a_c200");
  skilllib::EnterCombo(&actor, action, false);
  EXPECT_EQ(advisor, (std::vector<std::string>{"a_c201", "steady"}));
  advisor.clear();
  skilllib::EnterCombo(&actor, MakeAction("", 1, "a_c202"), false);
  EXPECT_EQ(advisor, (std::vector<std::string>{"final"}));

  // The input window opens on fresh keys unless a charge is held.
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  skilllib::ComboEvent(&actor, action, "tat_start");
  EXPECT_TRUE(pilot.GetInputKeys().empty());
  EXPECT_EQ(advisor.back(), "blink");
  skillparam::SetInt(action, skillparam::USE_COMBO_CHARGE, 1);
  pilot.UpdateInputKeyState(kAttack, 1.0f, true);
  skilllib::ComboEvent(&actor, action, "combo_cancel");
  EXPECT_EQ(pilot.GetInputKeys().size(), 1u);
  world.accumTime = 4.0f;
  // The end of the window keeps the charge's key but turns it into a released one, the state that
  // the row of 201 waits for.
  skilllib::ComboEvent(&actor, action, "tat_end");
  ASSERT_EQ(pilot.GetInputKeys().size(), 1u);
  EXPECT_EQ(pilot.GetInputKeys()[0].iState, QdPilot::STATE_RELEASED);

  // A next action of the weapon's combo continues from this one; its
  // charge keeps the keys, the charge's focus filter turns back.
  std::vector<std::string> filters;
  SkillServices::Get().showWorldFocusFilter = [&](int32_t, float from, float to, float, bool, bool, bool) {
    filters.push_back(Number(from) + " " + Number(to));
  };
  // Weapon type 4 selects the row of skill 0, which leads to 210. The next action therefore counts
  // as a continuation and remembers 200 as its origin.
  actor.weaponType = 4;
  QdAction* next = MakeAction("USE_COMBO_CHARGE=\"TRUE\"", 1, "a_c210");
  skilllib::CleanUpCombo(&actor, action, next);
  EXPECT_EQ(skillparam::GetInt(next, skillparam::COMBO_FROM_ACTION), 200);
  EXPECT_EQ(pilot.GetInputKeys().size(), 1u);
  EXPECT_EQ(filters, (std::vector<std::string>{"1 0"}));
  // This one is neither a combo follower nor a charge, so the stored keys are dropped.
  skilllib::CleanUpCombo(&actor, action, MakeAction("", 1, "a_other"));
  EXPECT_TRUE(pilot.GetInputKeys().empty());
}
