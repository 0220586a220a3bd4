// A lost connection through the real client on a display of its own: the
// test server ends while the player stands on the map. The client's flush
// leaves the map; the demo's "OnDisconnectFlush" closes the map's windows,
// turns the interface back on and shows the log-in screen, over which the
// lost-connection box tells why. Enter, the box's key, closes it and the
// account box has the keyboard; the dialog does not log in by itself
// again. With the server back, the account and password typed and Enter
// log in, a click on Channel 3 and Connect reach the character list, Start
// the map: C shows the character window and a chat line goes out. The
// chat outputs open on the map again empty: the lost session's chat line
// and system notice are gone from both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/LogInScreens.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(ConnectionLossEndToEndTest, TheLogInWindowShowsWithItsBoxAndTheLogInWorksAgain) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.ChatLine({XK_h, XK_i}).Await("OnRecvFromSwitch(50004,", 30000);
  run.Settle(1000);
  // A send of the player's frame that races the loss finds no connection.
  const size_t lost = run.Mark();
  const std::string firstServer = run.Run().StopServer();
  run.Await("[lwNet] OnDisconnectFlush", 60000);
  run.Await("[Demo] the log-in window shows again", 20000);
  run.Await("[Demo] CommonMsgBox shows: The connection to the server is lost.", 20000);
  run.Settle(2000).Picture();
  run.Tap(XK_Return).Await("[Demo] CommonMsgBox closes", 20000);
  run.Settle(1000).Picture();
  run.Require(run.Run().StartServerAgain(), "the server did not start again");
  run.LogInByHand();
  const size_t chosen = run.Mark();
  run.Settle(2000).Click(kStartX, kStartY).Await("[Demo] the selected character starts", 20000);
  run.AwaitSince(chosen, "[Demo] the chat outputs open holding 0 and 0 lines", 30000);
  run.AwaitSince(run.Mark(), "PT_C_M_REQ_ACTION(", kProcessWaitMs);
  run.Settle(3000).Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(3000).Picture();
  run.ChatLine({XK_o, XK_k}).Await("OnRecvFromSwitch(50004,", 30000);
  run.Settle(1000);
  const bool back = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(back);
  ASSERT_EQ(pictures.size(), 3u);

  // The log-in screen over the map: the backdrop's night sky (LoginBg.dds:
  // (10, 12, 26) above row 180) where the map's sky was, the dialog with
  // its boxes, and the box over it.
  EXPECT_TRUE(NearColour(pictures[0].At(100, 100), 10, 12, 26)) << std::hex << pictures[0].At(100, 100);
  EXPECT_TRUE(ShowsMessageOk(pictures[0])) << std::hex << pictures[0].At(470, 420);
  // Enter closed it: the account box focused (no preview), the password
  // box's idle preview.
  EXPECT_FALSE(ShowsMessageOk(pictures[1])) << std::hex << pictures[1].At(470, 420);
  EXPECT_EQ(LogInBoxText(pictures[1], kAccountBoxY), 0);
  EXPECT_GT(LogInBoxText(pictures[1], kPasswordBoxY), 20);
  // Back on the map, the character window's page.
  EXPECT_TRUE(ShowsCharacterPage(pictures[2])) << std::hex << pictures[2].At(300, 210);

  EXPECT_NE(firstServer.find("4128: character Aldric enters"), std::string::npos) << firstServer;
  // The second server: one log-in, typed; the map again; the chat line.
  EXPECT_EQ(CountOf(run.Served(), " 18: account demo logged in"), 1u) << run.Served();
  run.ExpectServed("3: realm 1 channel 3; hand-over to");
  run.ExpectServed("4128: character Aldric enters");
  run.ExpectServed(" 50003: chat mode 2 \"ok\" (6F 00 6B 00)");
  run.ExpectShown("[Normal]Aldric : ok");
  EXPECT_EQ(run.Output().find(kRoadPassword), std::string::npos);
  EXPECT_EQ(run.Output().find("(not a function)"), std::string::npos);
  run.ExpectNoTroubleAfterLoss(lost);
}

}  // namespace
}  // namespace demodata
