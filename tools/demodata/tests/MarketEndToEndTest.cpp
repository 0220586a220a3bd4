// The open market through the real client on a display of its own: on the
// map W asks to enter the market (16158, no body, in the server's log); the
// server's answer opens the market window, which asks for the player's own
// shop (16134) and the shop list (16165); the list's page tells the empty
// list, and the screenshot shows the window with its title bar and page
// text. W again leaves the market (16160) and closes the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the market window in the middle, 320 x 400
// from (352, 184); its title bar at (10, 8), 300 x 24; the page text of the
// shop list at (100, 320), 120 x 20; the panel's blue between them.
constexpr uint32_t kTitleX = 362, kTitleY = 192, kTitleW = 300, kTitleH = 24;
constexpr uint32_t kPageX = 452, kPageY = 504, kPageW = 120, kPageH = 20;
constexpr int kPanelX = 372, kPanelY = 440;

TEST(MarketEndToEndTest, TheMarketOpensOnTheServersAnswerWithItsEmptyShopList) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_w).Await("[Demo] the market is asked for", 20000);
  run.Await("[Demo] the market window opens", 20000);
  run.Await("OnRecvFromSwitch(16167,", 20000);
  run.Await("[Demo] the market shows the shops 0 - 0 of 0", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_w).Await("[Demo] the market window closes", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  for (const char* line : {" 16158: body \n", " 16158: market entered", " 16134: body \n", " 16134: market own shop: none",
                           " 16165: body \n", " 16165: market shop list: no shop", " 16160: market left"}) {
    run.ExpectServed(line);
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  const std::string shot = ScreenShots(run.Run().Pictures())[0];
  // The panel's blue (28, 36, 60), the title bar's and the page's texts.
  EXPECT_TRUE(NearColour(picture.At(kPanelX, kPanelY), 28, 36, 60)) << std::hex << picture.At(kPanelX, kPanelY);
  EXPECT_GT(LightPixels(picture, kTitleX, kTitleY, kTitleW, kTitleH), 20) << shot << ": the title bar";
  EXPECT_GT(LightPixels(picture, kPageX, kPageY, kPageW, kPageH), 10) << shot << ": the page text";
}

}  // namespace
}  // namespace demodata
