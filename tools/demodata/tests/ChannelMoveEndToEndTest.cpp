// A move to another channel through the real client on a display of its
// own: the character window's Channel 3 asks the server from the map; the
// server's change notice and its close of the switch session reset the
// client to the log-in scene, which logs in again by itself with the move
// key, passes the realm and channel steps without their windows and, the
// character kept, enters the map again on channel 3 with its interface. No
// message box shows, and the password is in neither log.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The page's Channel 3 button, 198 x 196 into the page at (20, 130), 90 x 22.
constexpr int kMoveX = 20 + 198 + 45, kMoveY = 130 + 196 + 11;

TEST(ChannelMoveEndToEndTest, TheClientLogsInAgainToTheChosenChannel) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  run.Click(kMoveX, kMoveY).Await("[Demo] the player moves to channel 3", 20000);
  run.Await("[lwNet] OnDisconnectFlush", 20000);
  // Back on the map, its keys and windows with it.
  run.Await("Demo_MapLoaded Action from Network start", 60000);
  run.Settle(1000).Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  ASSERT_TRUE(run.End());
  const std::string& served = run.Served();
  const size_t moved = served.find("moves to realm 1 channel 3; 116 sent");
  const size_t back = served.find("117: account demo back from a channel move");
  const size_t handOver = served.find("3: realm 1 channel 3; hand-over to");
  const size_t second = served.find("switch#2 11: account demo accepted");
  ASSERT_NE(moved, std::string::npos) << served;
  ASSERT_NE(back, std::string::npos) << served;
  ASSERT_NE(handOver, std::string::npos) << served;
  ASSERT_NE(second, std::string::npos) << served;
  EXPECT_LT(moved, back);
  EXPECT_LT(back, handOver);
  EXPECT_LT(handOver, second);
  EXPECT_NE(served.find("closed for the channel move"), std::string::npos);
  // The client came back by itself: no lost-connection box.
  run.ExpectNotShown("CommonMsgBox");
  EXPECT_EQ(run.Output().find(kRoadPassword), std::string::npos);
  EXPECT_EQ(served.find(kRoadPassword), std::string::npos);
  EXPECT_EQ(run.Run().Folder().AllFilesBelow("bin/Log").find(kRoadPassword), std::string::npos);
  // No error, assertion or missing file in the debug output or the error
  // log: back from the move the player keeps the name it had before the
  // reset removed its pilot, so the map move has no player to name before
  // the new map makes its pilot.
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
