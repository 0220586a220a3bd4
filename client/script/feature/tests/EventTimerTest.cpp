// The event timer and its script class: timers of the loaded world and of no
// world, run by the frame's tick on the application clock.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "client/app/QdFrameRegistry.h"
#include "client/app/QdIInputManager.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/render/tests/RenderTestSupport.h"

// Whether another thread can take the timers' lock now: a try, never a wait.
struct QdEventTimerLockProbe {
  static bool FreeForAnotherThread() {
    bool bTaken = false;
    // The try needs a thread of its own: the lock is recursive, so a try from the thread that
    // already holds it would succeed and prove nothing. Joining before the return keeps the
    // captured flag alive and makes it readable without a race.
    std::thread kOther([&bTaken] {
      std::recursive_mutex& kLock = QdEventTimer::Instance().m_kLock;
      bTaken = kLock.try_lock();
      // A mutex must be unlocked by the thread that took it, so a successful try gives it back
      // here, before the thread ends.
      if (bTaken) kLock.unlock();
    });
    kOther.join();
    return bTaken;
  }
};

namespace {

// The clock is shared by the whole file, so SetUp puts it back to 0. Script calls that add, pause,
// resume or reset a timer read it through ManualNow, so a test can move time between two calls
// without a tick.
float g_fNow = 0.0f;
float ManualNow() { return g_fNow; }

// One object serves as both the scene and the world, which is why GetScene returns the object
// itself and the constructor hands the id to both sides.
class TestWorld : public rendertest::RecordingScene, public QdRenderWorld {
 public:
  TestWorld(const std::string& kID, std::vector<std::string>& kLog) : RecordingScene(kID, 10, kLog) { SetID(kID); }
  QdIScene& GetScene() override { return *this; }
  bool IsReady() const override { return true; }
  bool IsWorldMapShown() const override { return false; }
  void ApplyGraphicOption(GraphicOption) override {}
};

class EventTimerTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    g_fNow = 0.0f;
    QdEventTimer::SetClock(&ManualNow);
    // The factory captures the fixture to reach m_kLog, so TearDown has to take it away again
    // before the fixture is destroyed.
    QdRenderMan::GetInstance().SetSceneFactory([this](const char* pcID, bool, QdRenderMan*, bool&) {
      return new TestWorld(pcID, m_kLog);
    });
    ScriptFixture::SetUp();
    // Count answers true because a timer's text has to answer something for the timer to go on. A
    // timer text therefore says "return Count(...)" unless the test is about ending early. The "or
    // 0" lets a name's first run start from nothing and give 1.
    Run("runs = {} function Count(name) runs[name] = (runs[name] or 0) + 1 return true end");
    Run("timer = GetEventTimer()");
  }
  void TearDown() override {
    // The timers, the clock and the scene manager outlive a test, so whatever is left in them
    // would reach the next one.
    QdEventTimer::Instance().DelAllTimer();
    QdEventTimer::SetClock(nullptr);
    QdRenderMan::GetInstance().Terminate();
    QdRenderMan::GetInstance().SetSceneFactory(nullptr);
    QdIInputManager::ResetObservers();
    ScriptFixture::TearDown();
  }
  // The world of the id is the only scene.
  void EnterWorld(const char* pcID) {
    QdRenderMan& kManager = QdRenderMan::GetInstance();
    kManager.RemoveAllScene(nullptr);
    kManager.AddScene(pcID, false);
    kManager.InvalidateSceneContainer();
  }
  // The clock moves together with the tick, so a text that adds a timer while it runs counts from
  // the same time. ReplaceSelf, for example, run by the tick at 1 with an interval of 5, makes a
  // timer due at 6.
  void TickAt(float fNow) {
    g_fNow = fNow;
    QdEventTimer::Instance().Update(fNow);
  }
  // Is gives just yes or no, so the count is found by comparing it with 0 to 99 in turn; 100 or
  // more gives -1. A name that never ran reads 0. The name is pasted between single quotes and
  // must not contain one.
  int Runs(const std::string& kName) {
    Run("result = runs['" + kName + "'] or 0");
    for (int i = 0; i < 100; ++i)
      if (Is("result == " + std::to_string(i))) return i;
    return -1;
  }

  std::vector<std::string> m_kLog;
};

TEST_F(EventTimerTest, ARepeatingTimerCountsFromTheTickThatRanIt) {
  g_fNow = 10.0f;
  ASSERT_TRUE(Is("timer:AddGlobalEvent('t', 2, 'return Count(\"t\")', 3, false)"));
  // Added at 10 with an interval of 2, the timer is due at 12. The late tick at 12.5 runs it and
  // moves the next due time to 14.5, not 14, so 14.4 is too early. The run at 14.5 leads to 16.5,
  // where the third and last run removes it.
  const std::vector<std::pair<float, int>> kTicks = {{11.9f, 0}, {12.5f, 1}, {14.4f, 1}, {14.5f, 2}, {16.5f, 3}};
  for (const auto& [fNow, iRuns] : kTicks) {
    TickAt(fNow);
    EXPECT_EQ(Runs("t"), iRuns) << fNow;
  }
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("t"));
}

TEST_F(EventTimerTest, TheFrameTicksTheTimer) {
  ASSERT_TRUE(Is("timer:AddGlobalEvent('f', 1, 'return Count(\"f\")', 1, false)"));
  g_fNow = 1.0f;
  // The tick comes through the frame registry here, not through TickAt, so the test also depends
  // on the timer being hooked to the SCRIPTED_EVENTS step.
  QdFrameRegistry::Instance().Run(QdFrameRegistry::SCRIPTED_EVENTS, 1.0f, 0.0f);
  EXPECT_EQ(Runs("f"), 1);
}

TEST_F(EventTimerTest, ATextWithoutAnAnswerEndsItsTimerOnce) {
  // The text calls Count but has no "return", so it answers nothing. That ends the timer at its
  // first run although five were allowed, and the tick at 2 finds nothing to run.
  ASSERT_TRUE(Is("timer:AddGlobalEvent('quiet', 1, 'Count(\"quiet\")', 5, false)"));
  TickAt(1.0f);
  TickAt(2.0f);
  EXPECT_EQ(Runs("quiet"), 1);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
}

// A call's text reaches its function as typed: quotes and line breaks run
// nothing.
TEST_F(EventTimerTest, ACallTimerHandsItsTextOverAsItIs) {
  Run("said = nil function Say(text) said = text end");
  // Pasted into a quoted call, this text would close the string at its first quote, run
  // Count('evil') and comment out the rest. Handed over as a value it stays one string, so Say
  // receives it whole and "evil" counts 0 runs.
  const std::string kText = "Rope') Count('evil') --\n'";
  tagTimerEvent kSay;
  kSay.SetCall(0.5f, "Say", kText, 1);
  ASSERT_TRUE(QdEventTimer::Instance().AddGlobalTimer("say", kSay, false));
  tagTimerEvent kNameless;
  kNameless.SetCall(0.5f, "", kText, 1);
  EXPECT_FALSE(QdEventTimer::Instance().AddGlobalTimer("nameless", kNameless, false));
  TickAt(0.4f);
  EXPECT_TRUE(Is("said == nil"));
  TickAt(0.5f);
  EXPECT_TRUE(Is("said == \"Rope') Count('evil') --\\n'\""));
  EXPECT_EQ(Runs("evil"), 0);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u) << "its one run done";
}

TEST_F(EventTimerTest, RefusedTimersAndRunNow) {
  // Each set of arguments spoils one thing in an otherwise valid call: an interval of 0, a run
  // count of 0, an empty text, an empty name and a nil name.
  for (const char* pcCall : {"'a', 0, 'return true', 1", "'a', 1, 'return true', 0", "'a', 1, '', 1",
                             "'', 1, 'return true', 1", "nil, 1, 'return true', 1"}) {
    EXPECT_TRUE(Is(std::string("timer:AddGlobalEvent(") + pcCall + ", false) == false")) << pcCall;
  }
  // With the last argument true the run happens inside the call, without waiting for the 5. It
  // uses up the single run, so no timer is left, yet the call still answers true.
  EXPECT_TRUE(Is("timer:AddGlobalEvent('now', 5, 'return Count(\"now\")', 1, true)"));
  EXPECT_EQ(Runs("now"), 1);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
  // Added at 0 with an interval of -1, the timer is already past due, so the tick at 0 runs it. A
  // count of -4 allows that one run, and the tick at 1 adds nothing.
  EXPECT_TRUE(Is("timer:AddGlobalEvent('neg', -1, 'return Count(\"neg\")', -4, false)")) << "negative values run once";
  TickAt(0.0f);
  TickAt(1.0f);
  EXPECT_EQ(Runs("neg"), 1);
}

struct TimerIntervalCase {
  const char* pcInterval;        // as the script gives it
  std::vector<int> kRunsByTick;  // runs after the ticks at 0, 1 and 2
};

// Any interval but 0 is taken. A timer is due unless the clock is before its
// due time: one of a negative interval, of minus infinity or of no number
// runs at every tick; one of a huge interval or of infinity waits.
TEST_F(EventTimerTest, EveryIntervalButZeroIsTakenAndComesDueByItsDueTime) {
  // With 0.5 the timer is not due at 0, runs at 1, is next due at 1.5 and so runs again at 2. The
  // 0/0 row holds because a comparison with a value that is no number is false, so the clock never
  // counts as being before it.
  const TimerIntervalCase kCases[] = {
      {"0.5", {0, 1, 2}}, {"-1", {1, 2, 3}},  {"-1/0", {1, 2, 3}},
      {"0/0", {1, 2, 3}}, {"1e30", {0, 0, 0}}, {"1/0", {0, 0, 0}},
  };
  for (const TimerIntervalCase& kCase : kCases) {
    SCOPED_TRACE(kCase.pcInterval);
    g_fNow = 0.0f;
    Run("runs = {}");
    // Five runs are more than the three ticks can use, so even a timer that runs at every tick is
    // still there for the check below.
    ASSERT_TRUE(Is(std::string("timer:AddGlobalEvent('i', ") + kCase.pcInterval + ", 'return Count(\"i\")', 5, false)"));
    std::vector<int> kRuns;
    for (float fNow : {0.0f, 1.0f, 2.0f}) {
      TickAt(fNow);
      kRuns.push_back(Runs("i"));
    }
    EXPECT_EQ(kRuns, kCase.kRunsByTick);
    EXPECT_TRUE(QdEventTimer::Instance().IsGlobalTimer("i")) << "runs left";
    QdEventTimer::Instance().DelAllTimer();
  }
}

// Firing a global timer at once runs it as its interval's end would: its
// runs count down and it goes with the last; a paused one stays unrun.
TEST_F(EventTimerTest, AGlobalTimerFiredAtOnceUsesUpARun) {
  EXPECT_TRUE(QdEventTimer::Instance().RunGlobalTimerNow("none")) << "nothing to fire";
  ASSERT_TRUE(Is("timer:AddGlobalEvent('f', 10, 'return Count(\"f\")', 2, false)"));
  EXPECT_TRUE(QdEventTimer::Instance().RunGlobalTimerNow("f"));
  EXPECT_EQ(Runs("f"), 1);
  EXPECT_TRUE(QdEventTimer::Instance().IsGlobalTimer("f"));
  EXPECT_TRUE(Is("timer:PauseGlobalEvent('f')"));
  // A paused timer answers false, while a name without a timer answered true above. False from
  // this call therefore means that a timer was there and was held back, with its remaining run
  // untouched.
  EXPECT_FALSE(QdEventTimer::Instance().RunGlobalTimerNow("f"));
  EXPECT_EQ(Runs("f"), 1);
  EXPECT_TRUE(Is("timer:ResumeGlobalEvent('f')"));
  EXPECT_TRUE(QdEventTimer::Instance().RunGlobalTimerNow("f"));
  EXPECT_EQ(Runs("f"), 2);
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("f")) << "its last run";
}

// A timer runs with the timer lock taken, so the lock order is the timer
// lock, then the script state's: another thread asking the timers waits
// for the run to end (the timer's own calls get through, re-entrant).
TEST_F(EventTimerTest, ATimerRunsWithTheTimersHeld) {
  struct Case {
    const char* name;
    bool runNow;
  };
  // Both ways into a run are covered: by the tick, and inside AddGlobalTimer when the timer is to
  // run at once.
  for (const Case& c : {Case{"tick", false}, Case{"now", true}}) {
    ASSERT_TRUE(QdEventTimerLockProbe::FreeForAnotherThread()) << c.name << ": free before the run";
    bool bFreeDuringRun = true;
    size_t uOwnCount = 0;
    std::thread kOther;
    std::future<size_t> kAnswer;
    // This is the timer's action, so it runs inside the run itself. It captures the loop's locals
    // by reference, which holds because the timer's single run is over before the loop body ends.
    const auto kAskFromAnotherThread = [&] {
      uOwnCount = QdEventTimer::Instance().GetCount();
      bFreeDuringRun = QdEventTimerLockProbe::FreeForAnotherThread();
      // A caller on another thread waits for the run to end.
      std::packaged_task<size_t()> kAsk([] { return QdEventTimer::Instance().GetCount(); });
      // The future has to be taken before the task is moved into the thread; afterwards kAsk no
      // longer holds the task.
      kAnswer = kAsk.get_future();
      kOther = std::thread(std::move(kAsk));
    };
    tagTimerEvent kAsk;
    kAsk.SetAction(1.0f, kAskFromAnotherThread, 1);
    ASSERT_TRUE(QdEventTimer::Instance().AddGlobalTimer(c.name, kAsk, c.runNow));
    if (!c.runNow) TickAt(1.0f);
    // The join has to wait until the run is over. Inside the action it would never return, since
    // the other thread is waiting for the lock that the run holds.
    kOther.join();
    EXPECT_EQ(uOwnCount, 1u) << c.name << ": the run's own call gets through";
    EXPECT_FALSE(bFreeDuringRun) << c.name << ": held for the run";
    // The other thread gets 0, not 1, because the used-up timer is removed before the lock is
    // released.
    EXPECT_EQ(kAnswer.get(), 0u) << c.name << ": answered once the run had ended";
    EXPECT_TRUE(QdEventTimerLockProbe::FreeForAnotherThread()) << c.name << ": given back after the run";
  }
}

TEST_F(EventTimerTest, DeletedTimersRunOnceMoreWhenDue) {
  ASSERT_TRUE(Is("timer:AddGlobalEvent('d', 1, 'return Count(\"d\")', 10, false)"));
  // Deleting does not take the timer out at once. It is due at the tick at 1, so that tick still
  // runs it, then drops it with nine of its runs unused. Deleting an unknown name answers false.
  EXPECT_TRUE(Is("timer:DelGlobalEvent('d') and not timer:DelGlobalEvent('other')"));
  TickAt(1.0f);
  EXPECT_EQ(Runs("d"), 1);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
}

TEST_F(EventTimerTest, PauseKeepsTheRemainingTimeAndResetRestarts) {
  g_fNow = 5.0f;
  // Due at 15, paused at 10 with 5 left. The tick at 20 passes the old due time without a run, and
  // the resume at 20 makes it due at 25. The second pause and the second resume change nothing.
  ASSERT_TRUE(Is("timer:AddGlobalEvent('p', 10, 'return Count(\"p\")', 2, false)"));
  g_fNow = 10.0f;
  EXPECT_TRUE(Is("timer:PauseGlobalEvent('p') and timer:PauseGlobalEvent('p')"));
  TickAt(20.0f);
  EXPECT_TRUE(Is("timer:ResumeGlobalEvent('p') and timer:ResumeGlobalEvent('p')"));
  TickAt(24.9f);
  EXPECT_EQ(Runs("p"), 0);
  TickAt(25.0f);
  EXPECT_EQ(Runs("p"), 1);
  g_fNow = 30.0f;
  // The 4 is the new number of runs, not an interval. The interval of 10 starts again from 30, so
  // the timer is due at 40 instead of 35. Without the new count, the run at 40 would be its second
  // and last.
  EXPECT_TRUE(Is("timer:ResetGlobalEvent('p', 4)"));
  TickAt(35.0f);
  EXPECT_EQ(Runs("p"), 1) << "due at 40 now";
  TickAt(40.0f);
  EXPECT_EQ(Runs("p"), 2);
  EXPECT_TRUE(QdEventTimer::Instance().IsGlobalTimer("p")) << "four runs left after the reset";
}

TEST_F(EventTimerTest, MapTimersGoWithTheirWorld) {
  EXPECT_TRUE(Is("timer:Add('m', 1, 'return true', 1, false) == false")) << "no world";
  EXPECT_TRUE(Is("timer:Del('g') == false and timer:Pause('g') == false")) << "no world";
  EnterWorld("A");
  EXPECT_TRUE(Is("timer:Add('m', 1, 'return Count(\"first\")', 5, false)"));
  // Adding under a name already in use replaces the timer, so the count stays at 1.
  EXPECT_TRUE(Is("timer:Add('m', 1, 'return Count(\"second\")', 5, false)"));
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 1u);
  EXPECT_TRUE(Is("timer:AddGlobalEvent('g', 1, 'return Count(\"global\")', 5, false)"));
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("m"));
  EnterWorld("B");
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("m")) << "removed with world A";
  // Pause comes before Reset, and the reset does not resume the timer, so it sits out the tick at
  // 1 and still counts as one of the two timers.
  EXPECT_TRUE(Is("timer:Add('m', 1, 'return true', 5, false) and timer:Pause('m') and timer:Reset('m', 0)"));
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 2u);
  TickAt(1.0f);
  EXPECT_EQ(Runs("second"), 0);
  EXPECT_EQ(Runs("global"), 1) << "a global timer outlives its world";
  EnterWorld("A");
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("m"));
  EXPECT_TRUE(QdEventTimer::Instance().IsGlobalTimer("g"));
  // A world made again under its id replaces the old one, whose timers go.
  EXPECT_TRUE(Is("timer:Add('again', 1, 'return true', 5, false)"));
  // The old scene is not removed first, unlike in EnterWorld, so the replacement alone has to take
  // the timers away.
  QdRenderMan::GetInstance().AddScene("A", false);
  QdRenderMan::GetInstance().InvalidateSceneContainer();
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("again"));
}

// One name is one timer: a global timer added under a world timer's name
// takes over its settings and stays the world's, and either call finds it.
TEST_F(EventTimerTest, AWorldTimerAndAGlobalTimerOfOneNameAreOneTimer) {
  EnterWorld("A");
  ASSERT_TRUE(Is("timer:Add('one', 1, 'return Count(\"world\")', 5, false)"));
  // Added at 0 with an interval of 2, the new settings move the due time from 1 to 2, so the tick
  // at 1 runs nothing.
  ASSERT_TRUE(Is("timer:AddGlobalEvent('one', 2, 'return Count(\"global\")', 5, false)"));
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 1u);
  TickAt(1.0f);
  TickAt(2.0f);
  EXPECT_EQ(Runs("world"), 0);
  EXPECT_EQ(Runs("global"), 1) << "the second timer's settings";
  EXPECT_TRUE(Is("timer:PauseGlobalEvent('one') and timer:Resume('one')"));
  EnterWorld("B");
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("one")) << "it kept world A as its owner";
  // The clock stands at 2, so this timer is due at 3, the very tick that also carries out its
  // removal.
  ASSERT_TRUE(Is("timer:AddGlobalEvent('two', 1, 'return Count(\"two\")', 5, false)"));
  EXPECT_TRUE(Is("timer:Del('two')")) << "found by its name";
  TickAt(3.0f);
  EXPECT_EQ(Runs("two"), 1) << "a removal waits for the end of the tick";
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("two"));
}

// Firing a world's timer at once needs the world; a name without a timer
// has nothing to fire.
TEST_F(EventTimerTest, AWorldTimerFiredAtOnce) {
  EXPECT_FALSE(QdEventTimer::Instance().RunTimerNow("w")) << "no world";
  EXPECT_FALSE(QdEventTimer::Instance().IsTimer("w"));
  EnterWorld("A");
  EXPECT_TRUE(QdEventTimer::Instance().RunTimerNow("w"));
  ASSERT_TRUE(Is("timer:Add('w', 10, 'return Count(\"w\")', 1, false)"));
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("w"));
  EXPECT_TRUE(QdEventTimer::Instance().RunTimerNow("w"));
  EXPECT_EQ(Runs("w"), 1);
  EXPECT_FALSE(QdEventTimer::Instance().IsTimer("w")) << "its one run";
  ASSERT_TRUE(Is("timer:AddGlobalEvent('a', 1, 'return true', 1, false) and timer:Add('b', 1, 'return true', 1, false)"));
  // Unlike a deletion by name, this empties the table at once, without a tick, for world and
  // global timers alike.
  QdEventTimer::Instance().DelAllTimer();
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
}

// The global timers' empty scope names no world: removing a world's timers
// by an empty id takes none of them.
TEST_F(EventTimerTest, AnEmptyWorldIdRemovesNoGlobalTimer) {
  EXPECT_TRUE(Is("timer:AddGlobalEvent('g', 1, 'return true', 5, false)"));
  QdEventTimer::Instance().DelWorldTimers("");
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 1u);
}

TEST_F(EventTimerTest, AValueOverANilHandleHoldsNoTimer) {
  Run("empty = EventTimer(nil)");
  // The answers differ over a nil handle: deleting a global timer reports true, while deleting a
  // world timer or adding a global one reports false.
  EXPECT_TRUE(Is("empty:DelGlobalEvent('x') == true"));
  EXPECT_TRUE(Is("empty:Del('x') == false and empty:AddGlobalEvent('x', 1, 'return true', 1, false) == false"));
}

TEST_F(EventTimerTest, APausedTimerResetWaitsAWholeIntervalFromItsResume) {
  ASSERT_TRUE(Is("timer:AddGlobalEvent('r', 10, 'return Count(\"r\")', 1, false)"));
  g_fNow = 6.0f;
  // At 6 the timer has 4 left, but the reset drops that remainder. Resumed at 50 it is due at 60,
  // not at 54. A run count of 0 in the reset does not end it: its run still comes.
  ASSERT_TRUE(Is("timer:PauseGlobalEvent('r') and timer:ResetGlobalEvent('r', 0)"));
  g_fNow = 50.0f;
  ASSERT_TRUE(Is("timer:ResumeGlobalEvent('r')"));
  TickAt(59.9f);
  EXPECT_EQ(Runs("r"), 0);
  TickAt(60.0f);
  EXPECT_EQ(Runs("r"), 1);
}

TEST_F(EventTimerTest, ATimersOwnTextMayReplaceOrDeleteIt) {
  Run("function ReplaceSelf() Count('self') return timer:AddGlobalEvent('self', 5, 'return Count(\"new\")', 1, false) end");
  Run("function DeleteSelf() Count('gone') return timer:DelGlobalEvent('gone') end");
  ASSERT_TRUE(Is("timer:AddGlobalEvent('self', 1, 'return ReplaceSelf()', 3, false)"));
  // The run must not write its own bookkeeping over the timer that its text has just put in its
  // place. The replacement, added at 1 with an interval of 5, stays quiet at 2 and runs at 6.
  TickAt(1.0f);
  EXPECT_EQ(Runs("self"), 1);
  TickAt(2.0f);
  EXPECT_EQ(Runs("self"), 1) << "the replacement runs on its own interval";
  TickAt(6.0f);
  EXPECT_EQ(Runs("new"), 1);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
  // Added at 6, it is due at 7 and deletes itself during that run. The text answers true and four
  // runs are left, yet the tick at 8 finds it gone.
  ASSERT_TRUE(Is("timer:AddGlobalEvent('gone', 1, 'return DeleteSelf()', 5, false)"));
  TickAt(7.0f);
  TickAt(8.0f);
  EXPECT_EQ(Runs("gone"), 1);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
}

TEST_F(EventTimerTest, ANativeActionRunsItsCountOfTimesAndAnEmptyOneIsRefused) {
  int32_t iRuns = 0;
  QdEventTimer& kTimers = QdEventTimer::Instance();
  tagTimerEvent kTimer;
  kTimer.SetAction(1.0f, nullptr, 1);
  EXPECT_FALSE(kTimers.AddGlobalTimer("native", kTimer, false));
  kTimer.SetAction(0.0f, [&iRuns] { ++iRuns; }, 1);
  EXPECT_FALSE(kTimers.AddGlobalTimer("native", kTimer, false));
  EXPECT_EQ(kTimers.GetCount(), 0u);
  // A native action gives no answer that could end its timer, so the count decides: it runs at 2
  // and at 4, and the tick at 6 finds no timer.
  kTimer.SetAction(2.0f, [&iRuns] { ++iRuns; }, 2);
  ASSERT_TRUE(kTimers.AddGlobalTimer("native", kTimer, false));
  TickAt(1.9f);
  EXPECT_EQ(iRuns, 0);
  TickAt(2.0f);
  TickAt(4.0f);
  TickAt(6.0f);
  EXPECT_EQ(iRuns, 2);
  EXPECT_FALSE(kTimers.IsGlobalTimer("native"));
}

}  // namespace
