// Quick-slot changes on the demo map, bytes written by hand: a change is
// logged and told back as made (12357); a position past the bar's 56 is
// refused with a log line and nothing told; a body other than the
// position and the 5-byte entry closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

using DemoQuickSlotsTest = FightTest;

struct QuickSlotChange {
  const char* what;
  Bytes body;   // after the type 12356 (44 30)
  std::string logged;
  Bytes told;   // after the type 12357 (45 30)
};

class DemoQuickSlotsChangeTest : public DemoQuickSlotsTest, public testing::WithParamInterface<QuickSlotChange> {};

TEST_P(DemoQuickSlotsChangeTest, IsLoggedAndToldBack) {
  const QuickSlotChange& change = GetParam();
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x44, 0x30}, change.body)));
  EXPECT_TRUE(m_kServer.Logged(" 12356: " + change.logged));
  Bytes told;
  ASSERT_TRUE(NextOfType(12357, told));
  EXPECT_EQ(told, Join({0x45, 0x30}, change.told));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DemoQuickSlotsChangeTest,
    testing::Values(
        // Position 0 takes the fighter's strike 101000101 (A5 23 05 06), a
        // tree skill (kind 102).
        QuickSlotChange{"TheStrikeInTheFirstPosition",
                        {0x00, 0x00, 0x00, 0x00, 0x66, 0xA5, 0x23, 0x05, 0x06},
                        "quick slot 0 holds 101000101 (kind 102)",
                        {0x00, 0x00, 0x00, 0x00, 0x66, 0xA5, 0x23, 0x05, 0x06}},
        // The last fixed position, 0x37, emptied by a kind 0: told back
        // with number 0.
        QuickSlotChange{"AKindZeroEmptiesTheLastPosition",
                        {0x37, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00},
                        "quick slot 55 emptied",
                        {0x37, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}),
    [](const testing::TestParamInfo<QuickSlotChange>& info) { return std::string(info.param.what); });

TEST_F(DemoQuickSlotsTest, APositionPastTheBarIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x44, 0x30, 0x38, 0x00, 0x00, 0x00, 0x66, 0xA5, 0x23, 0x05, 0x06}));
  EXPECT_TRUE(m_kServer.Logged(" 12356: quick slot 56 refused: the bar has no such position"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x44, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0x66, 0xA5, 0x23, 0x05, 0x06}));
  EXPECT_TRUE(m_kServer.Logged(" 12356: quick slot -1 refused: the bar has no such position"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

struct HostileChange {
  const char* what;
  Bytes body;
};

class DemoQuickSlotsHostileTest : public DemoQuickSlotsTest, public testing::WithParamInterface<HostileChange> {};

TEST_P(DemoQuickSlotsHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, DemoQuickSlotsHostileTest,
    testing::Values(HostileChange{"EntryCutShort", {0x44, 0x30, 0x00, 0x00, 0x00, 0x00, 0x66, 0xA5, 0x23, 0x05}},
                    HostileChange{"ByteAfterTheEntry",
                                  {0x44, 0x30, 0x00, 0x00, 0x00, 0x00, 0x66, 0xA5, 0x23, 0x05, 0x06, 0x00}}),
    [](const testing::TestParamInfo<HostileChange>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace roadtest
