// The hard-core dungeon's time frames as the program shows them from the
// dispatcher's times, and its entry request paid from the bags.
#include "client/features/dungeon_events/HardCoreFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "base/memory/TSingleton.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/features/party/PartyInstall.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"

namespace {

using friendtest::Sent;
using partytest::GuidHex;

// Times count 100 ns units, so ten million make a second.
constexpr int64_t kSecond = 10000000;

// The exit frame starts at (7, 9), away from the boss frame at (100, 40), so its later position
// can only come from the placing code.
constexpr const char* kFrameLayout = R"(<XUI>
  <FORM ID="FRM_HCD_ING" W="50" H="20"/>
  <FORM ID="FRM_HCD_BOSS_ING" X="100" Y="40" W="50" H="30"><FORM ID="FRM_DUMMY" W="5" H="5"/></FORM>
  <FORM ID="FRM_HCD_EXIT" X="7" Y="9" W="50" H="20"/>
</XUI>)";

// A signed 64-bit value in its eight little-endian bytes.
std::string Int64Hex(int64_t value) {
  // Shifting the unsigned copy keeps negative times well defined. Each pass writes two digits, a
  // space and the terminator, which just fills the four bytes: 10000000 gives "80 96 98 00 00 00
  // 00 00 ". The trailing space lets further hex follow.
  std::string out;
  for (int i = 0; i < 8; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
    out += byte;
  }
  return out;
}

// Each call reads the clock again, so some time passes before the handler compares. The tests add
// half a second to keep the whole seconds steady.
int64_t Now() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1); }

class HardCoreFramesTest : public partytest::PartyTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kFrameLayout));
    ASSERT_TRUE(ProgramRouting());
    texts.SetText(2, L"T2");
    texts.SetText(402004, L"T402004");
    dungeontest::ItemDefs defs;
    // Both items get the same values, so only number and slot can decide between them in the entry
    // test.
    defs.Add(950, {{5019, 94}});
    defs.Add(951, {{5019, 94}});
    defs.Build();
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallParty();
    InstallDungeonEvents();
    ASSERT_TRUE(QdScripting::Init());
    // The entry test counts sent packets, so it has to start from none.
    Sent().clear();
  }
  void TearDown() override {
    QdScripting::Terminate();
    // The party manager is a singleton and would carry a joined party into the next test.
    QdClientPartyMgr::Instance().Clear(false);
    PartyTest::TearDown();
  }
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  int32_t ValueOf(XUI::CXUI_Wnd* frame) {
    // A failed copy leaves -1, which no test expects, and the test runs on.
    int32_t value = -1;
    EXPECT_TRUE(frame->CopyCustomDataTo(&value, sizeof(value)));
    return value;
  }
  void Give(int32_t itemNo, uint8_t slot) { dungeontest::GiveItem(me->unit, itemNo, 1, slot); }
};

// Division drops the fraction towards zero: 10.5 s left gives 10 + 1 = 11, and half a second past
// still gives 0 + 1 = 1. At two seconds past the sum is -1, which becomes the largest integer.
// 2^31 + 5 s also turns negative in 32 bits, while 2^32 + 5 s wraps to 6.
TEST(HardCoreFrameValue, IsTheLow32BitsOfTheSecondsLeftPlusOneWithNegativesAsTheLargestInteger) {
  const int64_t now = 1000 * kSecond;
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  const std::pair<int64_t, int32_t> cases[] = {
      {now + 10 * kSecond + kSecond / 2, 11},
      {now, 1},
      {now - kSecond / 2, 1},
      {now - kSecond - kSecond / 2, 0},
      {now - 2 * kSecond, kLargest},
      {now - 100 * kSecond, kLargest},
      {now + (int64_t{1} << 31) * kSecond + 5 * kSecond, kLargest},
      {now + (int64_t{1} << 32) * kSecond + 5 * kSecond, 6}};
  for (const auto& c : cases) EXPECT_EQ(HardCoreFrames::FrameValue(c.first, now), c.second) << c.first - now;
}

TEST_F(HardCoreFramesTest, TheRunsTimeShowsInItsFrameUntilItIsOver) {
  // FrameValue would give 1 for a time just reached, so the missing frame rests on a separate
  // check that the run is over.
  ASSERT_TRUE(Dispatch(31015, Int64Hex(Now())));
  EXPECT_EQ(manager->FindActive(L"FRM_HCD_ING"), nullptr) << "over: no frame";
  ASSERT_TRUE(Dispatch(31015, Int64Hex(Now() + 10 * kSecond + kSecond / 2)));
  ASSERT_NE(manager->FindActive(L"FRM_HCD_ING"), nullptr);
  EXPECT_EQ(ValueOf(manager->FindActive(L"FRM_HCD_ING")), 11);
}

TEST_F(HardCoreFramesTest, TheExitFrameGoesBelowTheBossFrameOrInItsPlace) {
  ASSERT_TRUE(Dispatch(31014, GuidHex("5B") + Int64Hex(Now() + 30 * kSecond + kSecond / 2)));
  XUI::CXUI_Wnd* boss = manager->FindActive(L"FRM_HCD_BOSS_ING");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(ValueOf(boss->GetControl(L"FRM_DUMMY")), 31);
  XUI::CXUI_Wnd* exit = manager->FindActive(L"FRM_HCD_EXIT");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->Location().x, 100);
  // Boss top 40, height 30 and a gap of 5 give 75. Once the boss time is over the height drops
  // out, leaving 45.
  EXPECT_EQ(exit->Location().y, 40 + 30 + 5);
  ASSERT_TRUE(Dispatch(31014, GuidHex("5B") + Int64Hex(0)));
  EXPECT_EQ(exit->Location().y, 40 + 5) << "the boss time is over";
  EXPECT_TRUE(boss->IsClosed());
}

TEST_F(HardCoreFramesTest, TheEntryIsAskedByTheMasterAndPaidWithTheLowestEntryItem) {
  ASSERT_EQ(Run("assert(not Net_JoinHardCoreDungeon(0))"), "");
  EXPECT_EQ(LastText(), L"T402004") << "no entry item";
  Give(951, 2);
  // Item 950 lies in the later slot, so a search that took the first slot would pick 951 and fail
  // the last check.
  Give(950, 5);
  dungeontest::JoinProgramParty("22");
  ASSERT_EQ(Run("assert(not Net_JoinHardCoreDungeon(0))"), "");
  EXPECT_EQ(LastText(), L"T2") << "not the master";
  // This covers both refusals, the missing item and the foreign master. With the party cleared,
  // the same request goes out.
  EXPECT_TRUE(Sent().empty());
  QdClientPartyMgr::Instance().Clear(false);
  ASSERT_EQ(Run("assert(Net_JoinHardCoreDungeon(0))"), "");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("EC 77 06 00 00 00 01 05")) << "item 950 in bag 1, slot 5";
}

}  // namespace

// The map entry asks the installed party port whether the run goes on: a
// run with less than a whole second left is over.
TEST_F(HardCoreFramesTest, TheInstalledPortAnswersWhetherAWholeSecondOfTheRunIsLeft) {
  IPartyPort* port = Ports().party;
  ASSERT_NE(port, nullptr);
  // Half a second left already counts as over, and a negative time does too. Neither call may open
  // the run's frame.
  EXPECT_FALSE(port->HardCoreTime(Now() + kSecond / 2));
  EXPECT_FALSE(port->HardCoreTime(-kSecond));
  EXPECT_EQ(manager->FindActive(L"FRM_HCD_ING"), nullptr);
  EXPECT_TRUE(port->HardCoreTime(Now() + 10 * kSecond + kSecond / 2));
  ASSERT_NE(manager->FindActive(L"FRM_HCD_ING"), nullptr);
  EXPECT_EQ(ValueOf(manager->FindActive(L"FRM_HCD_ING")), 11);
}
