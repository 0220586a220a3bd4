// The open market through the real client on a display of its own: on the
// map W asks to enter the market (16158, no body, in the server's log); the
// server's answer opens the market window, which asks for the player's own
// shop (16134) and the shop list (16165); the list's page tells the empty
// list, and the screenshot shows the window with its title bar and page
// text. W again leaves the market (16160) and closes the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the market window in the middle, 320 x 400
// from (352, 184); its title bar at (10, 8), 300 x 24; the page text of the
// shop list at (100, 320), 120 x 20; the panel's blue between them.
constexpr uint32_t kTitleX = 362, kTitleY = 192, kTitleW = 300, kTitleH = 24;
constexpr uint32_t kPageX = 452, kPageY = 504, kPageW = 120, kPageH = 20;
constexpr int kPanelX = 372, kPanelY = 440;

bool Served(const std::string& served, const std::string& line) { return served.find(line) != std::string::npos; }

TEST(MarketEndToEndTest, TheMarketOpensOnTheServersAnswerWithItsEmptyShopList) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_w);
  const bool opened = ReadUntil(client, output, "[Demo] the market is asked for", 20000) &&
                      ReadUntil(client, output, "[Demo] the market window opens", 20000) &&
                      ReadUntil(client, output, "OnRecvFromSwitch(16167,", 20000) &&
                      ReadUntil(client, output, "[Demo] the market shows the shops 0 - 0 of 0", 20000);
  if (opened) ReadFor(client, output, 1000);
  const bool pictured = opened && TakeScreenShot(x, client, output, run.Pictures(), 1);
  if (pictured) TapKey(x, XK_w);
  const bool closed = pictured && ReadUntil(client, output, "[Demo] the market window closes", 20000);
  if (closed) ReadFor(client, output, 1000);
  const std::string served = run.End();
  const std::string shown = output.substr(onTheMap);
  ASSERT_TRUE(opened) << shown << served;
  EXPECT_TRUE(Served(served, " 16158: body \n")) << served;
  EXPECT_TRUE(Served(served, " 16158: market entered")) << served;
  EXPECT_TRUE(Served(served, " 16134: body \n")) << served;
  EXPECT_TRUE(Served(served, " 16134: market own shop: none")) << served;
  EXPECT_TRUE(Served(served, " 16165: body \n")) << served;
  EXPECT_TRUE(Served(served, " 16165: market shop list: no shop")) << served;
  ASSERT_TRUE(closed) << shown;
  EXPECT_TRUE(Served(served, " 16160: market left")) << served;
  EXPECT_EQ(shown.find("(not a function)"), std::string::npos) << shown;
  ExpectNoTrouble(output, run / "bin/Log");

  const std::vector<std::string> shots = ScreenShots(run.Pictures());
  ASSERT_EQ(shots.size(), 1u);
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  // The panel's blue (28, 36, 60), the title bar's and the page's texts.
  EXPECT_TRUE(NearColour(picture.At(kPanelX, kPanelY), 28, 36, 60)) << std::hex << picture.At(kPanelX, kPanelY);
  EXPECT_GT(LightPixels(picture, kTitleX, kTitleY, kTitleW, kTitleH), 20) << shots[0] << ": the title bar";
  EXPECT_GT(LightPixels(picture, kPageX, kPageY, kPageW, kPageH), 10) << shots[0] << ": the page text";
}

}  // namespace
}  // namespace demodata
