// The script class over a world's triggers: reading and changing a trigger
// loaded from its description, null and stale values, and the use of a
// trigger by an actor with the world's rules played by a recording double.
// The program's world services run the world's gates, hooks and trigger
// scripts there.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientWorldServices.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/script/LuaValue.h"
#include "client/script/values/lwActor.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/TriggerScriptCall.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "testing/Fixture.h"

namespace {

// Stands in for the program's message port: warnings are kept, and the other messages are dropped.
class WarningRecorder : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog&, const std::wstring&, bool, int32_t, bool, bool, bool) override {}
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t, const SChatLog&) override {}
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& kText, int32_t, bool) override { kWarnings.push_back(kText); }
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring&) override {}

  std::vector<std::wstring> kWarnings;
};

// Tests build a trigger from an XML text with Load, hand it to the scripts as the global of a
// chosen name, and compare what scripts and C++ see. The fixtures below add a world and its
// services on top of this.
class TriggerScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    RegisterActionScriptValues(kGuard.GetState());
    // The port is a plain pointer in process-wide state, so TearDown must clear it before this
    // fixture and its recorder are gone.
    Ports().report = &m_kReport;
  }
  void TearDown() override {
    Ports().report = nullptr;
    ScriptFixture::TearDown();
  }
  std::unique_ptr<QdTrigger> Load(const std::string& kXml) {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText(kXml, kDocument));
    auto pkTrigger = std::make_unique<QdTrigger>();
    // The document lives only in this function; the trigger is returned after it has read what it
    // needs.
    pkTrigger->ParseXml(kDocument.FirstChild());
    return pkTrigger;
  }
  // The script global `name` holds a handle of the trigger.
  void Hand(const char* pcName, QdTrigger* pkTrigger) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // The handle does not own the trigger. The test's unique_ptr does, so resetting that pointer
    // leaves a stale handle, which one test uses on purpose.
    lua_tinker::Value<lua_tinker::Handle<QdTrigger>>::Push(kGuard.GetState(), {pkTrigger});
    lua_setglobal(kGuard.GetState(), pcName);
  }
  void HandActor(const char* pcName, IActionActor* pkActor) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // Actors are pushed as the script class lwActor, not as a handle, so scripts can use the
    // global directly as an argument.
    lua_tinker::PushValue(kGuard.GetState(), lwActor(pkActor));
    lua_setglobal(kGuard.GetState(), pcName);
  }

  WarningRecorder m_kReport;
};

TEST_F(TriggerScriptTest, ReadsAndChangesTheLoadedTrigger) {
  // Each attribute has its own value, so a method reading the wrong one would show. ENABLE='0'
  // starts the trigger switched off for the check after wrapping.
  auto pkTrigger = Load(
      "<TRIGGER ID='gate' TYPE='PORTAL' ENABLE='0' VALUE='4'><PROPERTY KEY='12' WORD='abc'/>"
      "<CONDITION TYPE='action' ACTION='open'/>"
      "<ACTION SCRIPT='Gate' PARAM='2' PARAM2='-3' PARAM_STRING='dest' ERROR_MSG='7' ADDED_TYPE='RADAR'"
      " DO_LEAVE_SCRIPT='0' LOADING_IMAGE_ID='8' VOV_UI='9'/><SKILL ID='55'/></TRIGGER>");
  ASSERT_FALSE(pkTrigger->IsEnable());
  Hand("handle", pkTrigger.get());
  Run("t = Trigger(handle)");
  // Wrapping switches the trigger on.
  EXPECT_TRUE(pkTrigger->IsEnable());
  // Names become numbers: PORTAL is 0, the condition 'action' 1 and RADAR 1. In the property map a
  // word read as a number gives 0 and a missing key gives -1, so a script can tell the two apart.
  const std::vector<std::string> kChecks = {
      "t:GetID() == 'gate' and t:GetTriggerType() == 0 and not t:IsNil()",
      "t:GetParam() == 2 and t:GetParam2() == -3 and t:GetVovUI() == 9",
      "t:GetParamAsString():GetStr() == 'dest' and t:GetTeleportID():GetStr() == 'dest'",
      "t:GetParamFromParamMap('WORD') == 'abc' and t:GetParamFromParamMap('NONE') == nil",
      "t:GetParamFromParamMap(nil) == nil",
      "t:GetParamIntFromParamMap('KEY') == 12 and t:GetParamIntFromParamMap('WORD') == 0",
      "t:GetParamIntFromParamMap('NONE') == -1",
      "t:GetConditionType() == 1 and t:GetConditionAction() == 'open'",
      "t:GetErrorMsgID() == 7 and t:GetAddedType() == 1 and t:GetDoOnLeaveScript() == false",
      "t:GetTriggerSkillID() == 55 and t:GetProgressID() == 4 and t:GetLoadingImageID() == 8",
      "t:IsHavePortalAccess(0) == false and t:GetPortalAccessName(0) == 0 and t:IsPortalAccess(0) == false",
      "t:GetTranslate():GetX() == 0 and t:IsActiveTime()",
      "t:GetTriggerReactionSkillNo(GUID('')) == 0",
  };
  // The text of the check is printed on failure, since all of them share this one line.
  for (const std::string& kCheck : kChecks) EXPECT_TRUE(Is(kCheck)) << kCheck;
  // The nil must leave 'there' in place. SetEnable(false) comes last, and the check below uses t
  // again: a new Trigger(handle) would switch the trigger back on.
  Run("t:SetParam(5) t:SetParam2(6) t:SetParamAsString('there') t:SetParamAsString(nil) t:SetEnable(false)");
  EXPECT_EQ(pkTrigger->GetParamInt(), 5);
  EXPECT_EQ(pkTrigger->GetParam2(), 6);
  EXPECT_TRUE(Is("t:GetParamAsString():GetStr() == 'there' and not t:IsEnable()"));
}

TEST_F(TriggerScriptTest, NullAndGoneTriggersAnswerNeutrally) {
  // Numbers answer with different neutral values: -1 for the type and the index, 0 for the
  // parameter.
  EXPECT_TRUE(Is("Trigger(nil):IsNil() and Trigger(nil):GetTriggerType() == -1 and Trigger(nil):GetID() == nil"));
  EXPECT_TRUE(Is("Trigger(nil):GetParam() == 0 and not Trigger(nil):OnAction(nil) and Trigger(nil):GetIndex() == -1"));
  // A table and a value of another class are taken as no trigger, without an error.
  EXPECT_TRUE(Is("Trigger({}):IsNil() and Trigger(GetEventTimer()):IsNil()"));
  auto pkTrigger = Load("<TRIGGER ID='brief' TYPE='JUMP'/>");
  Hand("handle", pkTrigger.get());
  Run("kept = Trigger(handle)");
  EXPECT_TRUE(Is("kept:GetID() == 'brief'"));
  // The trigger is destroyed while "kept" and "handle" still refer to it; both must notice, the
  // old wrapper and a new one alike.
  pkTrigger.reset();
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetID() == nil and Trigger(handle):IsNil()"));
}

// Without a local player no quest text holds: the teleport is the string
// parameter; a unit nobody pilots has no reaction skill. (The quest texts
// and reaction skills themselves are the trigger's.)
TEST_F(TriggerScriptTest, TeleportTextAndReactionSkillWithoutAPlayer) {
  // The trigger has both a plain text and one bound to a quest, so the check shows which of them
  // is chosen.
  auto pkTrigger = Load(
      "<TRIGGER><ACTION PARAM_STRING='plain' PARAM_STRING_QUEST1='10/first'/><SKILL ID='55'/></TRIGGER>");
  Hand("handle", pkTrigger.get());
  EXPECT_TRUE(Is("Trigger(handle):GetTeleportID():GetStr() == 'plain'"));
  // Generate gives the unit an id of its own, so the first two checks ask for a unit that is named
  // but unknown, and the last for an empty GUID.
  Run("unit = GUID() unit:Generate()");
  EXPECT_TRUE(Is("Trigger(handle):GetTriggerReactionSkillNo(unit) == 0"));
  EXPECT_TRUE(Is("Trigger(handle):GetTriggerReactionSkillName(unit):GetStr() == ''"));
  EXPECT_TRUE(Is("Trigger(handle):GetTriggerReactionSkillNo(GUID()) == 0"));
}

// The script's use of a trigger is the trigger's own: what is not an actor
// of the world uses nothing.
TEST_F(TriggerScriptTest, AUseByWhatIsNoWorldActorRunsNothing) {
  auto pkJob =
      Load("<TRIGGER TYPE='JOB_SKILL'><CONDITION TYPE='action'/><ACTION SCRIPT='Gather' PARAM2='33'/></TRIGGER>");
  // This double implements the action interface but is not a QdActor, which is the case under
  // test.
  FakeActionActor kActor;
  Hand("handle", pkJob.get());
  HandActor("actor", &kActor);
  // The function exists and would leave a mark in "calls", so the false below cannot come from a
  // missing script.
  Run("calls = '' function Gather(t, a, p) calls = calls .. 'gather;' return true end");
  EXPECT_TRUE(Is("Trigger(handle):OnAction(actor) == false and calls == ''"));
  // Nil and a trigger handle in the actor's place are refused in the same way.
  EXPECT_TRUE(Is("Trigger(handle):OnAction(nil) == false and Trigger(handle):OnAction(handle) == false"));
}

// Trigger contacts reach the world events: the event that names the trigger
// for the contact is asked for at the actor's position.
TEST_F(TriggerScriptTest, ContactsAskTheWorldEventsThatNameTheTrigger) {
  ClientServicesRecorder kServices;
  TiXmlDocument kEvent;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLD_EVENT ID='7'><CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' "
                               "TARGET_ID='trg_gate' EVENT='ENTER'/></WORLD_EVENT>",
                               kEvent));
  // The event manager is shared by the process. It is cleared before the test, so that no other
  // event can answer, and again at the end.
  QdWorldEventClientMgr::Get().Clear();
  // The event waits for contact ENTER with the trigger 'trg_gate'; both the contact and the ID of
  // the trigger loaded below must match.
  ASSERT_TRUE(QdWorldEventClientMgr::Get().ParseWorldEvent(kEvent.FirstChild()));
  auto pkGate = Load("<TRIGGER ID='trg_gate' TYPE='PORTAL'/>");
  FakeActionActor kActor;
  // Three different coordinates, so the bytes below also prove their order.
  kActor.position = NiPoint3(100.0f, 200.0f, 30.0f);
  Hand("handle", pkGate.get());
  HandActor("actor", &kActor);
  Run("OnWorldEvent_PhysXTriggerAction(Trigger(handle), actor)");
  EXPECT_TRUE(kServices.sent.empty()) << "the event waits for an entry";
  Run("OnWorldEvent_PhysXTriggerEnter(Trigger(handle), actor)");
  // An ASSERT, because the next check reads the first entry.
  ASSERT_EQ(kServices.sent.size(), 1u);
  // Type 18501, event 7, then x, y and z as floats.
  EXPECT_EQ(kServices.sent[0], vtest::HexBytes("45 48 07 00 00 00 C8 42 00 00 48 43 00 00 F0 41"));
  QdWorldEventClientMgr::Get().Clear();
}

// The program's world services run the world's script gates, hooks and the
// trigger scripts in the script state, as a world frame and a trigger's
// contacts reach them.
class WorldServicesScriptTest : public TriggerScriptTest {
 protected:
  void SetUp() override {
    TriggerScriptTest::SetUp();
    // The services are set before the world is made, so the world finds them from its start.
    QdWorldServices::Set(&m_kServices);
    m_spWorld = std::make_unique<QdWorld>();
  }
  void TearDown() override {
    // The reverse of SetUp: the world goes while its services are still set, and the script state
    // is taken down last.
    m_spWorld.reset();
    QdWorldServices::Set(nullptr);
    TriggerScriptTest::TearDown();
  }

  QdClientWorldServices m_kServices;
  std::unique_ptr<QdWorld> m_spWorld;
};

TEST_F(WorldServicesScriptTest, AWorldFrameRunsBehindTheScriptsUpdateGate) {
  struct SCase {
    const char* pcGate;
    const char* pcCalls;
  };
  // A missing gate counts as closed: the rest of the world's frame waits.
  const std::vector<SCase> kCases = {
      {"function UpdateWorld() calls = calls .. 'world;' return true end", "world;camera;"},
      {"function UpdateWorld() calls = calls .. 'world;' return false end", "world;"},
      {"UpdateWorld = nil", ""},
  };
  // Defined once for all cases. It marks that the frame got past the gate; only UpdateWorld
  // changes from round to round.
  Run("function UpdateCamera() calls = calls .. 'camera;' return false end");
  for (const SCase& kCase : kCases) {
    // The script state lives on through the loop, so "calls" is emptied each time or the marks of
    // the earlier rounds would add up.
    Run(std::string("calls = '' ") + kCase.pcGate);
    // An open gate gives "world;camera;". With false the gate itself has run but the camera has
    // not, and with no gate there is no mark at all.
    m_spWorld->Update(0.0f, 0.1f);
    EXPECT_TRUE(Is(std::string("calls == '") + kCase.pcCalls + "'")) << kCase.pcGate;
  }
}

TEST_F(WorldServicesScriptTest, WorldHooksAndFlagsReachTheirFunctions) {
  // All three functions write to one string, so the final check proves their order as well as
  // their arguments.
  Run("seen = '' function Ready(w) seen = seen .. 'ready ' .. tostring(w ~= nil) .. ';' return true end "
      "function SetDrawBG(b) seen = seen .. 'bg ' .. tostring(b) .. ';' end "
      "function Tick(w, t) seen = seen .. 'tick ' .. t .. ';' end");
  EXPECT_TRUE(m_kServices.CallWorldHook("Ready", *m_spWorld));
  // A hook without a script function answers false instead of failing.
  EXPECT_FALSE(m_kServices.CallWorldHook("Missing", *m_spWorld));
  // The world itself passes the flag on to the script function; the other calls here go straight
  // to the services.
  m_spWorld->SetDrawBG(false);
  m_kServices.CallWorldUpdate("Tick", *m_spWorld, 2.5f);
  EXPECT_TRUE(Is("seen == 'ready true;bg false;tick 2.5;'")) << Alerts();
}

TEST_F(WorldServicesScriptTest, ATouchTriggerRunsItsScriptsWithTheTriggerTheActorAndTheNext) {
  auto spGate = Load("<TRIGGER ID='gate'><CONDITION TYPE='touch'/><ACTION SCRIPT='Gate'/></TRIGGER>");
  auto spNext = Load("<TRIGGER ID='next'><CONDITION TYPE='touch'/><ACTION SCRIPT='Next'/></TRIGGER>");
  NiPointer<QdActor> spActor = new QdActor;
  // The trigger's script name 'Gate' gets _OnEnter or _OnLeave added. In the leave function,
  // n:IsNil() or n:GetID() yields 'next' for a real next trigger and true for none.
  Run("calls = '' "
      "function Gate_OnEnter(t, a) calls = calls .. 'enter ' .. t:GetID() .. ' ' .. tostring(a ~= nil) .. ';' "
      "return true end "
      "function Gate_OnLeave(t, a, n) calls = calls .. 'leave ' .. tostring(n:IsNil() or n:GetID()) .. ';' end");
  EXPECT_TRUE(spGate->OnEnter(spActor));
  spGate->OnLeave(spActor, spNext.get());
  // With no next trigger the script still gets a Trigger of nothing rather than nil; n:IsNil()
  // could not be called on nil.
  spGate->OnLeave(spActor, nullptr);
  EXPECT_TRUE(Is("calls == 'enter gate true;leave next;leave true;'")) << Alerts();
}

// A script's use of a job-skill trigger by an actor of the world runs the
// world-event script and then the trigger's own with its second parameter.
TEST_F(WorldServicesScriptTest, AnActorsUseRunsTheTriggersScriptWithTheSecondParameter) {
  auto spJob = Load(
      "<TRIGGER ID='job' TYPE='JOB_SKILL' IS_WORLD_EVENT_SCRIPT_USE='1'><CONDITION TYPE='action'/>"
      "<ACTION SCRIPT='Gather' PARAM2='33'/></TRIGGER>");
  // A real QdActor, unlike the double in the earlier test, so the use goes through.
  NiPointer<QdActor> spActor = new QdActor;
  Hand("handle", spJob.get());
  HandActor("actor", spActor);
  // Both functions add to the same string, which fixes the order: first the world event's, then
  // the trigger's. PARAM2='33' arrives as p.
  Run("calls = '' function OnWorldEvent_PhysXTriggerAction(t, a) calls = calls .. 'world;' end "
      "function Gather(t, a, p) calls = calls .. 'gather ' .. tostring(p) .. ';' return true end");
  EXPECT_TRUE(Is("Trigger(handle):OnAction(actor)")) << Alerts();
  EXPECT_TRUE(Is("calls == 'world;gather 33;'")) << Alerts();
}

// The actor standing in a trigger fires it with its action: only a trigger
// of the world in place, waiting for that action, and not of the job-skill
// kind, runs its script.
class TriggerActionTest : public TriggerScriptTest {
 protected:
  // The world asks its services to make the object for an XML element. This version answers with a
  // trigger already read from it, which ParseXmlForTrigger can then put in place.
  class TriggerMakingServices : public QdClientWorldServices {
   public:
    QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override {
      auto* pkTrigger = new QdTrigger;
      pkTrigger->ParseXml(&kElement);
      return pkTrigger;
    }
  };
  void SetUp() override {
    TriggerScriptTest::SetUp();
    QdWorldServices::Set(&m_kServices);
    m_spWorld = std::make_unique<QdWorld>();
    // Triggers stand on scene objects of their names.
    NiNode* pkRoot = new NiNode;
    // These names match the IDs of the triggers the tests add. 'far' has no node and is not added
    // to the world.
    for (const char* pcName : {"lever", "gather"}) {
      NiNode* pkNode = new NiNode;
      pkNode->SetName(pcName);
      pkRoot->AttachChild(pkNode);
    }
    // The scene must be set before a trigger is added, since the trigger is placed on the node
    // with its name.
    m_spWorld->SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    m_spWorld.reset();
    QdWorldServices::Set(nullptr);
    TriggerScriptTest::TearDown();
  }
  QdTrigger* AddToWorld(const char* pcXml) {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText(pcXml, kDocument));
    // Starts as null, so a trigger that could not be placed shows up in the caller's ASSERT_NE.
    QdTrigger* pkTrigger = nullptr;
    m_spWorld->ParseXmlForTrigger(*kDocument.RootElement(), pkTrigger);
    // A plain pointer for the test to use; the tests do not delete it.
    return pkTrigger;
  }

  // Declared before the world, so it is also destroyed after it.
  TriggerMakingServices m_kServices;
  std::unique_ptr<QdWorld> m_spWorld;
};

TEST_F(TriggerActionTest, TheWorldsTriggerWaitingForTheActionRunsItsScript) {
  QdTrigger* pkLever =
      AddToWorld("<TRIGGER ID='lever'><CONDITION TYPE='action' ACTION='a_pull'/><ACTION SCRIPT='Pull'/></TRIGGER>");
  // Same action and same script as the lever; only the type differs, so a refusal must come from
  // the type.
  QdTrigger* pkGather = AddToWorld(
      "<TRIGGER ID='gather' TYPE='JOB_SKILL'><CONDITION TYPE='action' ACTION='a_pull'/><ACTION SCRIPT='Pull'/>"
      "</TRIGGER>");
  ASSERT_NE(pkLever, nullptr);
  ASSERT_NE(pkGather, nullptr);
  // Alike in action and script, but loaded without the world: it stays the test's own.
  auto spStranger = Load("<TRIGGER ID='far'><CONDITION TYPE='action' ACTION='a_pull'/><ACTION SCRIPT='Pull'/></TRIGGER>");
  NiPointer<QdActor> spActor = new QdActor;
  // One counter for all three triggers, so a run of the wrong one would be counted too.
  Run("pulls = 0 function Pull(t, a) pulls = pulls + 1 return true end");
  const auto& fnFire = ActorServices::Get().fireTriggerAction;
  // Calling an empty std::function throws, so the test stops here if no service is installed.
  ASSERT_TRUE(fnFire);
  EXPECT_FALSE(fnFire(pkLever, spActor, "a_push")) << "another action";
  EXPECT_FALSE(fnFire(pkGather, spActor, "a_pull")) << "the job-skill kind";
  EXPECT_FALSE(fnFire(spStranger.get(), spActor, "a_pull")) << "not the world's";
  // Checked after the three refusals together: none of them ran the script, whatever it answered.
  EXPECT_TRUE(Is("pulls == 0"));
  EXPECT_TRUE(fnFire(pkLever, spActor, "a_pull"));
  EXPECT_TRUE(Is("pulls == 1")) << Alerts();
  pkLever->SetEnable(false);
  // True does not mean here that the script ran: the count below stays at 1, and the trigger is
  // not switched on again.
  EXPECT_TRUE(fnFire(pkLever, spActor, "a_pull")) << "a switched-off trigger has had its turn";
  EXPECT_FALSE(pkLever->IsEnable());
  EXPECT_TRUE(Is("pulls == 1"));
}

// The yes to a held trigger's question lets the actor's trigger run its
// action at once: only the world's trigger, and only while it is on.
TEST_F(TriggerActionTest, TheYesToAHeldTriggerRunsItsActionAtOnce) {
  QdTrigger* pkLever =
      AddToWorld("<TRIGGER ID='lever'><CONDITION TYPE='action' ACTION='a_pull'/><ACTION SCRIPT='Pull'/></TRIGGER>");
  ASSERT_NE(pkLever, nullptr);
  auto spStranger = Load("<TRIGGER ID='far'><CONDITION TYPE='action' ACTION='a_pull'/><ACTION SCRIPT='Pull'/></TRIGGER>");
  NiPointer<QdActor> spActor = new QdActor;
  Run("pulls = 0 function Pull(t, a) pulls = pulls + 1 return true end");
  // With no current trigger there is nothing to run, but the yes itself is still noted on the
  // actor.
  ConfirmHeldTrigger(*spActor);
  EXPECT_TRUE(spActor->IsReserveOk()) << "standing in no trigger";
  EXPECT_TRUE(Is("pulls == 0"));
  // The actor can be given a trigger the world does not know; the confirmation must check for that
  // itself.
  spActor->SetCurrentTrigger(spStranger.get());
  ConfirmHeldTrigger(*spActor);
  EXPECT_TRUE(Is("pulls == 0")) << "not the world's";
  spActor->SetCurrentTrigger(pkLever);
  // Set directly on the trigger: wrapping it in a script's Trigger() would switch it on.
  pkLever->SetEnable(false);
  ConfirmHeldTrigger(*spActor);
  EXPECT_TRUE(Is("pulls == 0")) << "switched off";
  pkLever->SetEnable(true);
  ConfirmHeldTrigger(*spActor);
  // Four confirmations and one run: only the last met a trigger of the world that was switched on.
  EXPECT_TRUE(Is("pulls == 1")) << Alerts();
}

}  // namespace
