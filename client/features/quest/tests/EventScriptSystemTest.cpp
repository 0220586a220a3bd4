// The event-script system: events queue, start one at a time when no quest
// dialog is open, advance each frame through their commands' script
// functions, and tell the scripts and the server of their start and end.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/tests/PacketCapture.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdOption.h"
#include "client/features/quest/QdEventScriptSystem.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/script/QdScriptState.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/app/QdResetRegistry.h"
#include "client/net/tests/NeutralQuestPort.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/tests/EmptyWorldScene.h"
#include "testing/Fixture.h"

namespace {

using questtest::ShownBoxes;

// A quest client whose dialog is open or closed.
class DialogQuestPort : public nettest::NeutralQuestPort {
 public:
  bool IsInDialog() override { return bInDialog; }

  bool bInDialog = false;
};

// The time that the timers see in the delayed-start test, moved by hand so that nothing waits for
// real seconds.
float g_fEventClock = 0.0f;
float EventClockNow() { return g_fEventClock; }


// Commands: SAY is done at once, HOLD while the script's "held" is false.
// The scripts record each start, end and command run in "calls".
const char kEventScriptFunctions[] =
    "calls = {} held = false "
    "function Note(text) calls[#calls + 1] = text end "
    "function ActivateEventScript(no) Note('start ' .. no) end "
    "function DeActivateEventScript(no) Note('end ' .. no) end "
    "function EventScript_SAY_OnUpdate(cmd, t, dt) Note('say ' .. cmd:GetAttr('TEXT')) return true end "
    "function EventScript_HOLD_OnUpdate(cmd, t, dt) Note('hold') return held end";

// Runs its own system, m_kSystem, beside the program's instance. Tests that go through
// InstallQuest use the instance, and take it out again themselves.
class EventScriptSystemTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    Run(kEventScriptFunctions);
    Ports().quest = &m_kQuests;
    // Event 5 stops at HOLD, which lets a test look at an event halfway; 6 finishes in a single
    // update; 7 has no commands. The text "a" reaches the script as "A", because the XML's values
    // are raised to upper case.
    m_kFolder.WriteEventXml(5, "<E><CMD TYPE=\"SAY\" TEXT=\"a\"/><CMD TYPE=\"HOLD\"/><CMD TYPE=\"SAY\" TEXT=\"b\"/></E>");
    m_kFolder.WriteEventXml(6, "<E><CMD TYPE=\"SAY\" TEXT=\"six\"/></E>");
    m_kFolder.WriteEventXml(7, "<E/>");
  }
  void TearDown() override {
    // Cleared while the fixture's set-up still stands, before the quest port is removed.
    m_kSystem.ClearAll();
    Ports().quest = nullptr;
    ScriptFixture::TearDown();
  }
  // The script's record so far, joined by commas; emptied.
  std::string TakeCalls() {
    // Emptying the record means that each check sees just what ran since the one before.
    Run("joined = table.concat(calls, ',') calls = {}");
    return ReadGlobalText("joined");
  }
  std::string ReadGlobalText(const char* pcName);

  questtest::EventFolder m_kFolder;
  QdEventScriptSystem m_kSystem;
  DialogQuestPort m_kQuests;
  PacketCapture m_kPackets;
};

std::string EventScriptSystemTest::ReadGlobalText(const char* pcName) {
  // The lock is held for as long as the Lua stack is in use.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, pcName);
  // Null when the global is neither a string nor a number, which gives an empty text. The
  // characters belong to Lua, so they are copied before the pop lets go of the value.
  const char* pcText = lua_tostring(L, -1);
  std::string kText = pcText != nullptr ? pcText : "";
  lua_pop(L, 1);
  return kText;
}

TEST_F(EventScriptSystemTest, ANegativeEventIsRefusedQuietly) {
  EXPECT_FALSE(m_kSystem.ActivateEvent(-1));
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_FALSE(m_kSystem.IsNowActivate());
}

TEST_F(EventScriptSystemTest, AnEventOfTrueCommandsStartsAndEndsInOneUpdate) {
  ASSERT_TRUE(m_kSystem.ActivateEvent(6));
  EXPECT_TRUE(m_kSystem.IsNowActivated(6));
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "queued only";
  m_kSystem.Update(1.0f, 0.1f);
  // SAY returns true, so the system goes on at once and start, command and end all fall in the
  // same update.
  EXPECT_EQ(TakeCalls(), "start 6,say SIX,end 6");
  // The start message is 0x4651 and the end message 0x4652, both sent low byte first and followed
  // by the event number in four bytes.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("51 46 06 00 00 00"),
                                                          vtest::HexBytes("52 46 06 00 00 00")}));
  EXPECT_FALSE(m_kSystem.IsNowActivate());
  ASSERT_TRUE(m_kSystem.ActivateEvent(7));
  m_kSystem.Update(1.0f, 0.1f);
  EXPECT_EQ(TakeCalls(), "start 7,end 7") << "no commands";
}

TEST_F(EventScriptSystemTest, ASecondEventWaitsForTheFirstAndForAnOpenDialog) {
  ASSERT_TRUE(m_kSystem.ActivateEvent(5));
  m_kSystem.Update(1.0f, 0.1f);
  // HOLD returned false, so the update stopped there and the second SAY has not run.
  EXPECT_EQ(TakeCalls(), "start 5,say A,hold");
  ASSERT_TRUE(m_kSystem.ActivateEvent(6));
  // A different event may queue behind the playing one, but the one that is playing is refused
  // with a message.
  EXPECT_FALSE(m_kSystem.ActivateEvent(5));
  EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"ActivateEvent Failed.: Event 5 has been already activated."}));
  m_kSystem.Update(1.1f, 0.1f);
  EXPECT_EQ(TakeCalls(), "hold");
  Run("held = true");
  // An open dialog does not pause the event under way: 5 still runs to its end below, and only the
  // start of 6 has to wait.
  m_kQuests.bInDialog = true;
  m_kSystem.Update(1.2f, 0.1f);
  EXPECT_EQ(TakeCalls(), "hold,say B,end 5");
  m_kSystem.Update(1.3f, 0.1f);
  EXPECT_EQ(TakeCalls(), "") << "the quest dialog is open";
  m_kQuests.bInDialog = false;
  m_kSystem.Update(1.4f, 0.1f);
  EXPECT_EQ(TakeCalls(), "start 6,say SIX,end 6");
}

// Activating an event that was stopped but has not yet ended does two things: it withdraws the
// stop and queues another run.
TEST_F(EventScriptSystemTest, AStopThenAnActivationBeforeTheUpdateKeepsThePlayingRun) {
  ASSERT_TRUE(m_kSystem.ActivateEvent(5));
  m_kSystem.Update(1.0f, 0.1f);
  TakeCalls();
  EXPECT_TRUE(m_kSystem.DeactivateEvent(5));
  EXPECT_FALSE(m_kSystem.IsNowActivated(5)) << "at once, although it plays until the update";
  // Accepted because the stop already makes the event count as inactive; without it this call
  // would be refused.
  ASSERT_TRUE(m_kSystem.ActivateEvent(5));
  m_kSystem.Update(1.1f, 0.1f);
  EXPECT_EQ(TakeCalls(), "hold") << "the stop was withdrawn";
  // Stays true for both runs, so neither stops at HOLD, and two updates are enough to finish them.
  Run("held = true");
  m_kSystem.Update(1.2f, 0.1f);
  m_kSystem.Update(1.3f, 0.1f);
  EXPECT_EQ(TakeCalls(), "hold,say B,end 5,start 5,say A,hold,say B,end 5") << "the second run waited";
}

// Event 5 is playing and 6 is queued when both are stopped. Event 5 gets its end steps, while 6,
// which never started, leaves neither a call nor a message.
TEST_F(EventScriptSystemTest, AStoppedEventEndsAtTheNextUpdateAndAQueuedOneSilently) {
  ASSERT_TRUE(m_kSystem.ActivateEvent(5));
  ASSERT_TRUE(m_kSystem.ActivateEvent(6));
  m_kSystem.Update(1.0f, 0.1f);
  TakeCalls();
  // Drops the start message of 5, so that its end is all the capture should hold.
  PacketCapture::Sent().clear();
  m_kSystem.DeactivateAll();
  EXPECT_FALSE(m_kSystem.IsNowActivated(6));
  m_kSystem.Update(1.1f, 0.1f);
  // A second update gives event 6 the chance to start, had it still been queued behind 5.
  m_kSystem.Update(1.2f, 0.1f);
  EXPECT_EQ(TakeCalls(), "end 5");
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("52 46 05 00 00 00")}));
}

TEST_F(EventScriptSystemTest, TheHitPointBarsComeBackWhenTheWorldGoesMidEvent) {
  // The option must be on beforehand, or its return after the event would prove nothing.
  QdOption::Instance().SetValue("ETC", "BATTLEOP_DISPLAY_HPBAR", 1, nullptr);
  ASSERT_TRUE(m_kSystem.ActivateEvent(5));
  m_kSystem.Update(1.0f, 0.1f);
  // Starting the event turned the bars off, so the system has to remember the former value.
  EXPECT_EQ(QdOption::Instance().GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR"), 0);
  TakeCalls();
  PacketCapture::Sent().clear();
  // The event is dropped in the middle of HOLD. The option is restored here because no end steps
  // will follow to do it.
  m_kSystem.ReleaseWorld();
  EXPECT_EQ(QdOption::Instance().GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR"), 1);
  EXPECT_TRUE(QdOption::IsHPBarDisplayed());
  EXPECT_FALSE(m_kSystem.IsNowActivate());
  m_kSystem.Update(1.1f, 0.1f);
  EXPECT_EQ(TakeCalls(), "") << "no end steps";
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

// No world exists in this test, so the timer has nowhere to go, yet the event is still noted as
// pending.
TEST_F(EventScriptSystemTest, ADelayedStartNeedsADelayAndAWorld) {
  EXPECT_FALSE(m_kSystem.ActivateEvent(5, 0.0f));
  EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Error: [QdEventScriptSystem::ActivateEvent] Can't Event Script "
                                                    "DelayTime 0.f"}));
  EXPECT_FALSE(m_kSystem.IsNowActivate());
  EXPECT_TRUE(m_kSystem.ActivateEvent(5, 2.0f)) << "true although no world holds the timer";
  // IsNowActivate also counts a pending event, while IsNowActivated asks for one that is queued or
  // playing.
  EXPECT_TRUE(m_kSystem.IsNowActivate()) << "5 stays pending";
  EXPECT_FALSE(m_kSystem.IsNowActivated(5));
}

TEST_F(EventScriptSystemTest, ASecondDelayedStartReplacesTheFirstsTimer) {
  QdRenderMan& kScenes = QdRenderMan::GetInstance();
  // A delayed start needs a world to hold its timer, so an empty scene is put in place of a loaded
  // one.
  kScenes.SetSceneFactory([](const char*, bool, QdRenderMan*, bool&) -> QdIXmlObject* { return new rendertest::EmptyWorldScene; });
  kScenes.AddScene("w_events", false);
  kScenes.InvalidateSceneContainer();
  QdEventTimer::SetClock(&EventClockNow);
  // m_kSystem is installed for the length of this test and must be taken out below, since it is
  // destroyed with the fixture.
  QdIEventScriptSystem::Set(&m_kSystem);
  g_fEventClock = 10.0f;
  EXPECT_TRUE(m_kSystem.ActivateEvent(6, 1.0f));
  // Due at 10 + 2 = 12. It takes over the timer that would have started event 6 at 11.
  EXPECT_TRUE(m_kSystem.ActivateEvent(7, 2.0f));
  EXPECT_TRUE(m_kSystem.IsNowActivate()) << "pending";
  EXPECT_FALSE(m_kSystem.IsNowActivated(6));
  for (float fNow : {11.0f, 12.0f}) {
    g_fEventClock = fNow;
    // Timers go first, so that an event falling due is queued in time for the system's update in
    // the same round.
    QdEventTimer::Instance().Update(QdEventTimer::Now());
    m_kSystem.Update(fNow, 1.0f);
  }
  EXPECT_EQ(TakeCalls(), "start 7,end 7") << "one timer of the fixed name, now 7's, due at 12";
  EXPECT_TRUE(m_kSystem.IsNowActivate()) << "6 stays pending";
  EXPECT_FALSE(m_kSystem.IsNowActivated(6));
  QdIEventScriptSystem::Set(nullptr);
  // The timers, the clock and the scenes are shared by the whole program, so they are put back for
  // the tests that follow.
  QdEventTimer::Instance().DelAllTimer();
  QdEventTimer::SetClock(nullptr);
  kScenes.Terminate();
  kScenes.SetSceneFactory(nullptr);
  QdIInputManager::ResetObservers();
}

TEST_F(EventScriptSystemTest, TheInstalledSystemIsTheScriptsAndRunsInTheWorldFrame) {
  InstallQuest();
  QdIEventScriptSystem* pkSystem = QdIEventScriptSystem::Get();
  ASSERT_EQ(pkSystem, &QdEventScriptSystem::Instance());
  // From a script, zeros for the last two arguments queue the event directly, unlike the zero
  // delay refused above.
  ASSERT_TRUE(Is("GetEventScriptSystem():ActivateEvent(6, 0, 0)"));
  QdClientWorldServices kServices;
  // Reaches the system by the world's frame step and not by calling Update, which shows that the
  // two are connected.
  kServices.RunFrameStep(QdWorldServices::EFrameStep::EventScripts, 1.0f, 0.1f);
  EXPECT_EQ(TakeCalls(), "start 6,say SIX,end 6");
  // The disconnect clean-up withdraws what is still queued.
  ASSERT_TRUE(Is("GetEventScriptSystem():ActivateEvent(6, 0, 0)"));
  QdResetRegistry::Instance().Run(QdResetRegistry::SCRIPTED_EVENTS);
  EXPECT_FALSE(QdEventScriptSystem::Instance().IsNowActivated(6));
  kServices.RunFrameStep(QdWorldServices::EFrameStep::EventScripts, 1.1f, 0.1f);
  EXPECT_EQ(TakeCalls(), "");
  QdIEventScriptSystem::Set(nullptr);
}

// An event's command that changes the map builds the next world while the
// events update: the scripts of the new world no longer see an update
// under way.
class WorldBuildingQuestPort : public nettest::NeutralQuestPort {
 public:
  // The system asks this during its update, before starting a queued event, which makes it a place
  // to build a world with the update under way.
  bool IsInDialog() override {
    updatingBefore = QdIEventScriptSystem::Get()->IsNowUpdate();
    world = std::make_unique<QdWorld>();
    updatingAfter = QdIEventScriptSystem::Get()->IsNowUpdate();
    // No dialog is open, so the answer does not hold the queued event back.
    return false;
  }

  std::unique_ptr<QdWorld> world;
  // Both flags start at the opposite of what the test expects, so it fails if IsInDialog is not
  // called.
  bool updatingBefore = false;
  bool updatingAfter = true;
};

TEST_F(EventScriptSystemTest, ANewWorldEndsTheUpdateUnderWay) {
  InstallQuest();
  QdClientWorldServices kServices;
  // The services and the quest port are locals of this test, so the global pointer to the services
  // is cleared before they go.
  QdWorldServices::Set(&kServices);
  WorldBuildingQuestPort kQuests;
  Ports().quest = &kQuests;
  ASSERT_TRUE(QdEventScriptSystem::Instance().ActivateEvent(6));
  kServices.RunFrameStep(QdWorldServices::EFrameStep::EventScripts, 1.0f, 0.1f);
  EXPECT_TRUE(kQuests.updatingBefore);
  EXPECT_FALSE(kQuests.updatingAfter);
  ASSERT_NE(kQuests.world, nullptr);
  // The world goes while the services are still set.
  kQuests.world.reset();
  QdEventScriptSystem::Instance().ClearAll();
  QdWorldServices::Set(nullptr);
  QdIEventScriptSystem::Set(nullptr);
}

// The event of a quest accepted in a conversation starts when the
// conversation ends; a quest completed in it is told first, the event
// waiting for the next end.
TEST_F(EventScriptSystemTest, AnAcceptedQuestsEventStartsWhenTheConversationEnds) {
  InstallQuest();
  questtest::LoadTestQuests({{961, 1}});
  QdQuestMan& kQuests = QdQuestMan::Instance();
  QdClientWorldServices kServices;
  // The pending event and the completed quest are both waiting when the first conversation ends.
  Ports().quest->SetPendingEvent(6);
  Ports().quest->ShowCompleteDialog(961);
  std::vector<std::string> kRuns;
  // Three conversation ends in turn, each followed by one frame. The first goes to the completion
  // of 961, the second starts event 6, and the third finds nothing left to start.
  for (float fTime : {1.0f, 1.1f, 1.2f}) {
    kQuests.ClearRecentQuestInfo();
    kServices.RunFrameStep(QdWorldServices::EFrameStep::EventScripts, fTime, 0.1f);
    kRuns.push_back(TakeCalls());
  }
  // The quest data is shared by the program, so it is cleaned up before the collected runs are
  // compared.
  kQuests.EraseShownCompletion(961);
  questtest::ClearTestQuestTable();
  QdIEventScriptSystem::Set(nullptr);
  EXPECT_EQ(kRuns, (std::vector<std::string>{"", "start 6,say SIX,end 6", ""}));
}

}  // namespace
