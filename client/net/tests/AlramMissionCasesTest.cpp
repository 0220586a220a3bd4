// The alarm-mission window through its packets.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/items/QdAlramMissionDefs.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint32_t kAlramMission = 12345;

// A fresh start ends after the start time, while a restored one goes on with a count and the
// values: {4, 99} makes 4 + 4 + 4 + 8 = 20 bytes. withCounts is separate from counts because an
// empty list would still write its zero count.
vtest::Bytes AlramStart(uint32_t missionNo, uint32_t start, std::initializer_list<int32_t> counts = {},
                        bool withCounts = false) {
  vtest::Bytes body;
  vtest::PutU32(body, missionNo);
  vtest::PutU32(body, start);
  if (withCounts) {
    vtest::PutU32(body, static_cast<uint32_t>(counts.size()));
    for (int32_t count : counts) vtest::PutU32(body, static_cast<uint32_t>(count));
  }
  return body;
}

vtest::Bytes AlramCount(uint32_t index, int32_t count) {
  vtest::Bytes body;
  vtest::PutU32(body, index);
  vtest::PutU32(body, static_cast<uint32_t>(count));
  return body;
}

// One mission with a single objective of 10, a 60 second limit and 5 points, driven by a manual
// clock so that countdowns come out exact.
class AlramMissionCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    SAlramMissionDef def;
    def.iMissionNo = kAlramMission;
    def.iTitleNo = 400;
    def.iTimeLimit = 60;
    def.sPointReward = 5;
    def.kTargets = {{10, 0, 401}};
    Kt::TSingleton<QdAlramMissionDefs>::Instance().Set({{kAlramMission, def}});
    // Begin runs at tick 0 with equal start times, which makes the server's elapsed time follow
    // the tick directly. The wrap cases need this: they place the server clock by setting the
    // tick. Moving on to 500000 leaves room for start times in the past.
    clock_.SetTick(0);
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 8, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    clock_.SetTick(500000);
    Text(120101, L"#COUNT#/#TOTAL#");
    Text(120103, L"pts #VALUE#");
    Text(120104, L"start #TITLE#");
    Text(120105, L"done #TITLE#");
    Text(120106, L"failed #TITLE#");
    RecordScripts({"SetUITimer"});
  }
  void TearDown() override {
    // The definitions sit in a process-wide singleton that outlives the fixture, so the mission is
    // taken out before the next test.
    Kt::TSingleton<QdAlramMissionDefs>::Instance().Set({});
    DispatchTest::TearDown();
  }
  // Start times in packets are given on this clock, so tests build them from Now() and an offset.
  static uint32_t Now() { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); }
  // For use only while the alarm window is open, since the control is looked up through the open
  // window.
  XUI::CXUI_Wnd* Child(const wchar_t* id) { return OpenWindow(L"FRM_ALRAM_MISSION")->GetControl(id); }

  Kt::ManualClock clock_;
};

// The title and notice take "Rescue" from string 400 and the total starts at 0/10. The definition
// here sets points but no experience, so only the point line is visible.
TEST_F(AlramMissionCasesTest, FreshStartShowsTheWindowWithItsCountdown) {
  EXPECT_TRUE(Dispatch(32000, AlramStart(kAlramMission, Now())));
  ASSERT_NE(OpenWindow(L"FRM_ALRAM_MISSION"), nullptr);
  EXPECT_EQ(ScriptCalls(), "SetUITimer(<obj>,61)") << "the limit and its grace second";
  EXPECT_EQ(ports.Log(), "warn(start Rescue|5,0)");
  EXPECT_EQ(Child(L"FRM_TITLE")->Text(), L"Rescue");
  EXPECT_EQ(Child(L"FRM_TOTAL")->Text(), L"0/10");
  EXPECT_EQ(Child(L"FRM_POINT")->Text(), L"pts 5");
  EXPECT_TRUE(Child(L"FRM_POINT")->VIsVisible());
  EXPECT_FALSE(Child(L"FRM_EXP")->VIsVisible());
}

// Worked through for the second case: the start is 0xFFFFE000 and 60000 ms later the 32-bit clock
// has wrapped to 51808. Measured from 0xFFFFF000 that leaves 55904 ms, 55 whole seconds, and the
// grace second makes 56. An end already passed gives plain 0, without the grace second.
TEST_F(AlramMissionCasesTest, CountdownOnTheWrappingServerClock) {
  struct Case {
    int64_t startOffset;  // from now, milliseconds
    uint32_t now;
    std::string timer;
  };
  const Case cases[] = {
      {-70000, 500000, "SetUITimer(<obj>,0)"},           // the end has passed
      {-4096, 0xFFFFF000u, "SetUITimer(<obj>,56)"},      // the end lies behind the wrap
      {-10000, 5000, "SetUITimer(<obj>,51)"},            // the start lies before the wrap
  };
  for (const Case& c : cases) {
    clock_.SetTick(c.now);
    RunScript("scriptCalls = {}");
    // The mission state and the script list live on between rounds. Both are emptied so that each
    // start is a fresh one and ScriptCalls() holds only its own timer.
    ports.alramMission.Reset();
    // The sum is made in 64 bits and cut to 32 by the cast: 5000 - 10000 becomes 4294962296, a
    // start before the wrap.
    Dispatch(32000, AlramStart(kAlramMission, static_cast<uint32_t>(Now() + c.startOffset)));
    EXPECT_EQ(ScriptCalls(), c.timer) << c.now;
  }
}

// The mission has one objective but the packet brings two counts: 4 is taken for index 0 and the
// surplus 99 does not disturb it. The empty log shows that a restored mission is not announced as
// started.
TEST_F(AlramMissionCasesTest, StartWithCountsRestoresThemWithoutANotice) {
  Dispatch(32000, AlramStart(kAlramMission, Now(), {4, 99}, true));
  EXPECT_EQ(ports.Log(), "");
  EXPECT_EQ(Child(L"FRM_TOTAL")->Text(), L"4/10");
  int32_t count = 0;
  EXPECT_TRUE(ports.alramMission.GetCount(0, count));
  EXPECT_EQ(count, 4);
}

TEST_F(AlramMissionCasesTest, ProgressCompletesAndClosesTheWindow) {
  Dispatch(32000, AlramStart(kAlramMission, Now()));
  ports.log.clear();
  Dispatch(32002, AlramCount(0, 7));
  EXPECT_EQ(Child(L"FRM_TOTAL")->Text(), L"7/10");
  // With one objective the valid index is 0, so index 1 is the first one out of range.
  Dispatch(32002, AlramCount(1, 8));
  EXPECT_EQ(ports.Log(), "warn(Saved 7/10|0,0)") << "an index equal to the objectives changes nothing";
  // Reaching 10 of 10 first reports the progress and then the completion, before the window is
  // gone.
  Dispatch(32002, AlramCount(0, 10));
  EXPECT_EQ(ports.Log(), "warn(Saved 7/10|0,0) | warn(Saved 10/10|0,0) | warn(done Rescue|5,0)");
  EXPECT_EQ(OpenWindow(L"FRM_ALRAM_MISSION"), nullptr);
  EXPECT_NE(ports.alramMission.GetDef(), nullptr) << "completion leaves the state";
}

// A fail clears the mission but leaves its window up, so GetDef() is null while OpenWindow still
// finds it. The last dispatch, without a player, is the one that closes it.
TEST_F(AlramMissionCasesTest, FailKeepsTheWindowOpenAndClearsTheState) {
  Dispatch(32001);
  EXPECT_EQ(ports.Log(), "") << "a fail with the window closed changes nothing";
  Dispatch(32000, AlramStart(kAlramMission, Now()));
  ports.log.clear();
  Dispatch(32001);
  EXPECT_EQ(ports.Log(), "warn(failed Rescue|1,0)");
  EXPECT_NE(OpenWindow(L"FRM_ALRAM_MISSION"), nullptr);
  EXPECT_EQ(ports.alramMission.GetDef(), nullptr);
  ports.hasPlayer = false;
  Dispatch(32001);
  EXPECT_EQ(OpenWindow(L"FRM_ALRAM_MISSION"), nullptr) << "without the player the window closes";
}

TEST_F(AlramMissionCasesTest, AnotherMissionFailsTheRunningOneFirst) {
  SAlramMissionDef other;
  other.iMissionNo = 777;
  other.iTitleNo = 3;
  other.iTimeLimit = 1;
  // Set receives the whole table, so the first mission is copied back in beside 777. The list is
  // built before Set runs, while Find can still reach the old entry.
  Kt::TSingleton<QdAlramMissionDefs>::Instance().Set(
      {{kAlramMission, *Kt::TSingleton<QdAlramMissionDefs>::Instance().Find(kAlramMission)}, {777, other}});
  Dispatch(32000, AlramStart(kAlramMission, Now()));
  Dispatch(32000, AlramStart(777, Now()));
  // Title number 3 has no definition string. The notice then keeps the token #TITLE# as it is,
  // while the window shows the lookup's own placeholder.
  EXPECT_EQ(ports.Log(), "warn(start Rescue|5,0) | warn(failed Rescue|1,0) | warn(start #TITLE#|5,0)");
  EXPECT_EQ(Child(L"FRM_TITLE")->Text(), L"UnknownDefStr#3");
  EXPECT_TRUE(Dispatch(32000, AlramStart(4242, Now()))) << "an unknown mission: the case still answers true";
}

}  // namespace
