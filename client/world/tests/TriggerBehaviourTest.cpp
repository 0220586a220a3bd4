/*
 * Builds QdTrigger objects from short XML texts, calls their enter, update, leave, action and
 * switch methods by hand, and checks what they send out. The recording services below stand
 * between trigger and game: each call becomes an entry in a list, and the answers the trigger asks
 * for come from plain fields a test sets beforehand. Those lists grow over a whole test, so a test
 * clears them before a step whose output it compares exactly. Titles are checked in the fixture's
 * world instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiNode.h"

namespace {

// The scripts, sounds and current triggers a trigger's behaviour touches.
class BehaviourServices : public RecordingWorldServices {
 public:
  // Writes a whole script call into one string, so that name, next trigger and parameter are
  // compared together and in call order. A leave without a next trigger is recorded as
  // "Gate_OnLeave>nil", and a call with the second parameter 33 as "Gather(33)". The answer is
  // true for any script, so a false result in a test comes from the trigger and not from here.
  bool CallTriggerScript(const std::string& kFunction, QdTrigger& kTrigger, QdIWorldObject*,
                         const STriggerCall& kCall) override {
    std::string kLine = kFunction;
    if (kCall.bWithNext) kLine += kCall.pkNext != nullptr ? ">" + kCall.pkNext->GetID() : ">nil";
    if (kCall.bWithParam2) kLine += "(" + std::to_string(kTrigger.GetParam2()) + ")";
    scripts.push_back(kLine);
    return true;
  }
  void CallActorScript(const std::string& kFunction, QdIWorldObject&) override { scripts.push_back(kFunction); }
  // One slot serves all objects, as the object argument is ignored. A trigger left in it by one
  // step is still the current one for the next.
  QdTrigger* GetCurrentTrigger(QdIWorldObject&) override { return current; }
  void SetCurrentTrigger(QdIWorldObject&, QdTrigger* pkTrigger) override { current = pkTrigger; }
  // Every object counts as a player unit, so tests that tell the local player from others rely on
  // myActor and myPlayer, set in SetUp.
  bool IsPlayerUnit(QdIWorldObject&) override { return true; }
  bool IsRidingPet(QdIWorldObject&) override { return riding; }
  bool HoldTriggerAction(QdIWorldObject&, QdTrigger&) override { return holds; }
  void AddWarning(const std::wstring& kText, int32_t iLevel) override {
    warnings.push_back(kText);
    levels.push_back(iLevel);
  }
  void PlaySoundAt(const std::string& kSound, QdIWorldObject*) override { sounds.push_back(kSound); }
  void SetParticleGeneration(NiAVObject*, bool bOn) override { emitting.push_back(bOn); }
  // Font_Title is the one font that exists here; a text asking for another name is a text without
  // font.
  bool HasFont(const std::wstring& kFont) override { return kFont == L"Font_Title"; }
  // Puts the number into the text, so a test sees which text number was asked for: 7 gives "title
  // 7".
  std::wstring GetText(int32_t iTextNo) override { return L"title " + std::to_wstring(iTextNo); }
  void NotifyHelp(const std::string& kCondition, const std::string& kValue) override {
    helps.push_back(kCondition + ":" + kValue);
  }

  std::vector<std::string> scripts;
  std::vector<std::string> sounds;
  std::vector<std::string> helps;
  // One entry per switch sent, not per update, which lets a test see that an unchanged state sends
  // nothing.
  std::vector<bool> emitting;
  std::vector<std::wstring> warnings;
  std::vector<int32_t> levels;
  QdTrigger* current = nullptr;
  bool riding = false;
  bool holds = false;
};

class TriggerBehaviour : public ::testing::Test {
 protected:
  // The actor gets the player's GUID and is also set as the services' own actor, so it is the
  // local player in each test.
  void SetUp() override {
    actor = new WorldTestObject;
    actor->SetGuid(player);
    services.myActor = actor;
    services.myPlayer = player;
  }
  // The document is gone when this returns, so a trigger's later behaviour rests on what ParseXml
  // took from it. The parse result itself is not checked; only the XML text has to be well formed.
  std::unique_ptr<QdTrigger> Make(const std::string& kXml) {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText(kXml, kDocument));
    auto spTrigger = std::make_unique<QdTrigger>();
    spTrigger->ParseXml(kDocument.RootElement());
    return spTrigger;
  }

  ClientServicesRecorder clientServices;
  BehaviourServices services;
  QdWorld world;  // the current world, for the physics window and titles
  Kt::GUID player = Kt::GUID::Create();
  NiPointer<WorldTestObject> actor;
};

}  // namespace

// The script's name is the SCRIPT value with the event added, so 'Gate' gives Gate_OnEnter,
// Gate_OnUpdate and Gate_OnLeave. Only the touch condition does this; an action trigger waits for
// OnAction.
TEST_F(TriggerBehaviour, TouchAndActionTriggersCallTheirScripts) {
  auto spTouch = Make("<TRIGGER ID='A'><CONDITION TYPE='touch'/><ACTION SCRIPT='Gate'/></TRIGGER>");
  EXPECT_TRUE(spTouch->OnEnter(actor));
  EXPECT_EQ(services.current, spTouch.get());
  EXPECT_TRUE(spTouch->OnUpdate(actor));
  EXPECT_TRUE(spTouch->OnLeave(actor, nullptr));
  // The slot must be empty again here, or the action trigger below could not become the current
  // one.
  EXPECT_EQ(services.current, nullptr);
  EXPECT_EQ(services.scripts, (std::vector<std::string>{"Gate_OnEnter", "Gate_OnUpdate", "Gate_OnLeave>nil"}));

  services.scripts.clear();
  auto spAction = Make("<TRIGGER ID='B'><CONDITION TYPE='action' ACTION='a_open'/><ACTION SCRIPT='Gate'/></TRIGGER>");
  EXPECT_TRUE(spAction->OnEnter(actor)) << "an action trigger only becomes the current one";
  EXPECT_EQ(services.current, spAction.get());
  EXPECT_FALSE(spAction->OnUpdate(actor));
  EXPECT_FALSE(spAction->OnLeave(actor, nullptr));
  EXPECT_TRUE(services.scripts.empty());
}

// While an enabled trigger is current, entering another is refused and the slot keeps its holder.
// A next trigger that is switched off is handed to the leave script as if there were none.
TEST_F(TriggerBehaviour, AnotherSwitchedOnTriggerKeepsTheActorAndAnOffNextIsNil) {
  auto spA = Make("<TRIGGER ID='A'><CONDITION TYPE='touch'/><ACTION SCRIPT='A'/></TRIGGER>");
  auto spB = Make("<TRIGGER ID='B'><CONDITION TYPE='touch'/><ACTION SCRIPT='B'/></TRIGGER>");
  services.current = spA.get();
  EXPECT_FALSE(spB->OnEnter(actor));
  EXPECT_EQ(services.current, spA.get());
  spB->SetEnable(false);
  services.scripts.clear();
  spA->OnLeave(actor, spB.get());
  EXPECT_EQ(services.scripts, (std::vector<std::string>{"A_OnLeave>nil"}));
}

// Each entering lowers the count: 2 and 1 play the bell, 0 does not, and the parameter ends at -1
// after three enterings. PARAM works as a count only together with SOUND_PLAY_COUNT, which is why
// the second trigger plays with PARAM 0.
TEST_F(TriggerBehaviour, ACountedSoundPlaysWhileItsCountLasts) {
  auto spTrigger = Make(
      "<TRIGGER ID='A' SOUND_ID='bell'><CONDITION TYPE='script'/>"
      "<ACTION PARAM='2' PARAM_STRING='SOUND_PLAY_COUNT'/></TRIGGER>");
  for (int i = 0; i < 3; ++i) spTrigger->OnEnter(actor);
  EXPECT_EQ(services.sounds.size(), 2u);
  EXPECT_EQ(spTrigger->GetParamInt(), -1);
  auto spFree = Make("<TRIGGER ID='B' SOUND_ID='bell'><CONDITION TYPE='script'/><ACTION PARAM='0'/></TRIGGER>");
  spFree->OnEnter(actor);
  EXPECT_EQ(services.sounds.size(), 3u) << "without the count the sound always plays";
}

// SetEnable acts on a change only, so the second switching off adds no leave script. Switching on
// enters the actor again without a call to OnEnter from outside, and the title follows the switch
// both ways.
TEST_F(TriggerBehaviour, SwitchingOffAndOnLeavesAndEntersOnce) {
  auto spTrigger = Make(
      "<TRIGGER ID='A' TITLE_TEXT_ID='7' TITLE_TEXT_FONTNAME='Font_Title'>"
      "<CONDITION TYPE='touch'/><ACTION SCRIPT='Gate'/></TRIGGER>");
  spTrigger->OnEnter(actor);
  services.scripts.clear();
  spTrigger->SetEnable(false);
  spTrigger->SetEnable(false);
  EXPECT_EQ(services.scripts, (std::vector<std::string>{"Gate_OnLeave>nil"}));
  services.scripts.clear();
  spTrigger->SetEnable(true);
  EXPECT_EQ(services.scripts, (std::vector<std::string>{"Gate_OnEnter"}));
  // An assertion that ends the test, since front() on an empty list is undefined.
  ASSERT_EQ(world.GetWorldTexts().size(), 1u);
  EXPECT_EQ(world.GetWorldTexts().front().kText, L"title 7");
  spTrigger->SetEnable(false);
  EXPECT_TRUE(world.GetWorldTexts().empty()) << "the title goes with the trigger";
}

// Both ends of a window belong to it: 10:30 and 12:00 are active, 10:29 and 12:01 are not. The day
// must match as well, so Monday at 11:00 fails although the hour fits.
TEST_F(TriggerBehaviour, ClockWindowsByTimeAndDay) {
  auto spTrigger = Make("<TRIGGER ID='A'><SIMPLE_TIME_EVENT FROM='10,30' TO='12,0' DAYOFWEEK='SAT/SUN'/></TRIGGER>");
  struct Case {
    int32_t day, hour, minute;
    bool active;
  };
  // June 2026: the 6th is a Saturday, the 8th a Monday.
  for (const Case& kCase : {Case{6, 10, 30, true}, Case{6, 12, 0, true}, Case{6, 12, 1, false}, Case{6, 10, 29, false},
                            Case{7, 11, 0, true}, Case{8, 11, 0, false}}) {
    // The order is year, month, day, hour, minute, as the services' clock expects it.
    const int32_t aiNow[5] = {2026, 6, kCase.day, kCase.hour, kCase.minute};
    std::copy(aiNow, aiNow + 5, services.now);
    EXPECT_EQ(spTrigger->IsActiveTime(), kCase.active) << kCase.day << " " << kCase.hour << ":" << kCase.minute;
  }
  // A trigger without any time event is active at all times.
  EXPECT_TRUE(Make("<TRIGGER ID='B'/>")->IsActiveTime());
}

// The window runs from 1 to 2 in a cycle of 4. Time 0.5 sends nothing because the emitters start
// off, 1.5 switches them on, 1.7 changes nothing, 3.0 switches off, and 5.5 is 1.5 in the second
// cycle, so they go on again.
TEST_F(TriggerBehaviour, TheParticleWindowSwitchesTheEmittersOnChange) {
  auto spTrigger = Make("<TRIGGER ID='A'><PARTICLE EMIT_START='1' EMIT_END='2' EMIT_TOTAL='4'/></TRIGGER>");
  for (float fTime : {0.5f, 1.5f, 1.7f, 3.0f, 5.5f}) spTrigger->Update(fTime, 0.0f);
  EXPECT_EQ(services.emitting, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(spTrigger->IsEmitting());
}

TEST_F(TriggerBehaviour, WorldTextsAreRemovedOnlyWhenEqual) {
  const NiColorA kWhite(1, 1, 1, 1);
  world.AddWorldText(NiPoint3(1, 2, 3), L"gate", 1.0f, kWhite, L"Font_Title");
  world.AddWorldText(NiPoint3(1, 2, 3), L"lost", 1.0f, kWhite, L"Font_None");
  world.RemoveWorldText(NiPoint3(1, 2, 3), L"gate", 1.0f, NiColorA(1, 0, 0, 1), L"Font_Title");
  EXPECT_EQ(world.GetWorldTexts().size(), 2u) << "another colour removes nothing";
  world.RemoveWorldText(NiPoint3(1, 2, 3), L"lost", 1.0f, kWhite, L"Font_None");
  EXPECT_EQ(world.GetWorldTexts().size(), 2u) << "a text without font stays for good";
  world.RemoveWorldText(NiPoint3(1, 2, 3), L"gate", 1.0f, kWhite, L"Font_Title");
  EXPECT_EQ(world.GetWorldTexts().size(), 1u);
}

// The help system hears of the local player's entering only, with the
// trigger's ID; a switched-off trigger tells it nothing.
TEST_F(TriggerBehaviour, TheLocalPlayerEnteringTellsTheHelpSystem) {
  auto spTrigger = Make("<TRIGGER ID='gate_7'><CONDITION TYPE='script'/></TRIGGER>");
  NiPointer<WorldTestObject> spOther = new WorldTestObject;
  // This object has neither the player's GUID nor the place of myActor, so it enters without a
  // help message.
  spTrigger->OnEnter(spOther);
  EXPECT_TRUE(services.helps.empty());
  spTrigger->OnEnter(actor);
  EXPECT_EQ(services.helps, std::vector<std::string>{"Trigger:gate_7"});
  spTrigger->SetEnable(false);
  spTrigger->OnEnter(actor);
  EXPECT_EQ(services.helps.size(), 1u);
}

// An actor using a trigger: outside its clock windows, switched off, on a
// job-skill spot while riding, or held back by the actor's own check the
// action runs no script; a job-skill trigger's script gets the second
// parameter, and the world-event script comes first.
TEST_F(TriggerBehaviour, AnActorUsesAnActionTrigger) {
  auto spJob = Make(
      "<TRIGGER ID='J' TYPE='JOB_SKILL' IS_WORLD_EVENT_SCRIPT_USE='1'><CONDITION TYPE='action'/>"
      "<ACTION SCRIPT='Gather' PARAM2='33'/></TRIGGER>");
  struct SCase {
    bool bRiding, bHolds, bResult;
    // Null stands for a case that must give no warning at all.
    const wchar_t* pcWarning;
    std::vector<std::string> kScripts;
  };
  // Riding is refused with a warning, the actor's own check without one. In the last case both
  // scripts run, and the order in the list is part of the check.
  const std::vector<SCase> kCases = {
      {true, false, false, L"title 451004", {}},
      {false, true, false, nullptr, {}},
      {false, false, true, nullptr, {"OnWorldEvent_PhysXTriggerAction", "Gather(33)"}},
  };
  for (const SCase& kCase : kCases) {
    services.riding = kCase.bRiding;
    services.holds = kCase.bHolds;
    services.scripts.clear();
    services.warnings.clear();
    EXPECT_EQ(spJob->OnAction(actor), kCase.bResult);
    EXPECT_EQ(services.warnings, kCase.pcWarning != nullptr ? std::vector<std::wstring>{kCase.pcWarning}
                                                            : std::vector<std::wstring>{});
    EXPECT_EQ(services.scripts, kCase.kScripts);
  }
  EXPECT_FALSE(spJob->OnAction(nullptr));
  // Not cleared again before the plain trigger's check below, so the single "Open" there also
  // proves that the refused calls in between ran no script.
  services.scripts.clear();
  spJob->SetEnable(false);
  EXPECT_FALSE(spJob->OnAction(actor)) << "switched off";
  auto spTouch = Make("<TRIGGER ID='T'><CONDITION TYPE='touch'/><ACTION SCRIPT='Gate'/></TRIGGER>");
  EXPECT_FALSE(spTouch->OnAction(actor)) << "a touch trigger runs nothing on an action";
  auto spPlain = Make("<TRIGGER ID='P'><CONDITION TYPE='action'/><ACTION SCRIPT='Open'/></TRIGGER>");
  EXPECT_TRUE(spPlain->OnAction(actor));
  EXPECT_EQ(services.scripts, (std::vector<std::string>{"Open"}));
  // A clock window of no day of the week never holds: refused, with the
  // warning.
  auto spClosed = Make(
      "<TRIGGER ID='C'><CONDITION TYPE='action'/><ACTION SCRIPT='Open'/>"
      "<SIMPLE_TIME_EVENT FROM='23,59' TO='0,0' DAYOFWEEK='NONE'/></TRIGGER>");
  services.warnings.clear();
  services.levels.clear();
  EXPECT_FALSE(spClosed->OnAction(actor));
  EXPECT_EQ(services.warnings, (std::vector<std::wstring>{L"title 803"}));
  EXPECT_EQ(services.levels, std::vector<int32_t>{1});
}

// The reaction skill of a unit: the trigger's skill's base number raised by
// the unit's level of it; nothing without skill, definition or unit.
TEST_F(TriggerBehaviour, TheReactionSkillFollowsTheUnitsLevel) {
  ActionSkillTable kSkills;
  ActionSkillTable::SSkill kSkill;
  kSkill.iSkillNo = 55;
  // The base number 900 and the unit's level 3, set below, add up to the 903 expected. Skill 56 is
  // not in the table and gives 0.
  kSkill.kAbils = {{2071, 900}};
  kSkills.Add(kSkill);
  kSkills.Build();
  WorldTestUnit kUnit(UT_PLAYER);
  kUnit.SetAbil(3034, 3, false, false);
  auto spSkilled = Make("<TRIGGER ID='S'><SKILL ID='55'/></TRIGGER>");
  auto spUnknown = Make("<TRIGGER ID='U'><SKILL ID='56'/></TRIGGER>");
  auto spPlain = Make("<TRIGGER ID='P'/>");
  EXPECT_EQ(spSkilled->GetReactionSkillNo(&kUnit), 903);
  EXPECT_EQ(spSkilled->GetReactionSkillNo(nullptr), 0);
  EXPECT_EQ(spUnknown->GetReactionSkillNo(&kUnit), 0);
  EXPECT_EQ(spPlain->GetReactionSkillNo(&kUnit), 0);
  // The name is looked up by the raised number, not by the trigger's 55, and the table holds only
  // 55.
  EXPECT_EQ(spSkilled->GetReactionSkillName(&kUnit), L"") << "skill 903 has no definition";
}
