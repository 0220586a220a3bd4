// Back to the character selection and into the map again through the real
// client on a display of its own: the character window's Characters asks
// the server from the map (3: the realm and the channel the player is on,
// then 0); the server's change notice and its close of the switch session
// reset the client, which logs in again by itself and, no character kept,
// shows the character list with its panel; the Start button enters the map
// again, with its interface. No message box shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The character window's page at (20, 130): its Characters button 12 x 196
// into it, 90 x 22.
constexpr int kCharactersX = 20 + 12 + 45, kCharactersY = 130 + 196 + 11;
// The character list at (434, 104), 300 x 560: its Start button 90 x 490
// into it, 120 x 36; a point of its panel (24, 28, 48, opaque) above the
// creation buttons.
constexpr int kStartX = 434 + 90 + 60, kStartY = 104 + 470 + 20 + 18;
constexpr int kPanelX = 434 + 150, kPanelY = 104 + 300;

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The panel's blue, whatever stands behind it.
::testing::AssertionResult ShowsThePanel(const vtest::PngImage& picture) {
  const uint32_t pixel = picture.At(kPanelX, kPanelY);
  const int red = static_cast<int>((pixel >> 16) & 0xFF), green = static_cast<int>((pixel >> 8) & 0xFF);
  const int blue = static_cast<int>(pixel & 0xFF);
  if (red <= 43 && green <= 47 && blue >= 44 && blue <= 65) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << pixel;
}

TEST(CharacterSelectionEndToEndTest, FromTheMapToTheCharacterListAndBack) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Picture();
  run.Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  const size_t back = run.Mark();
  run.Click(kCharactersX, kCharactersY).Await("[Demo] the player goes back to the character selection", 20000);
  run.Await("[lwNet] OnDisconnectFlush", 20000);
  run.AwaitSince(back, "[Demo] the character list shows", 60000);
  run.Settle(1500);
  run.Picture();
  run.Click(kStartX, kStartY).Await("Demo_MapLoaded Action from Network start", 60000);
  run.Settle(1000).Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  ASSERT_TRUE(run.End());
  const std::string& served = run.Served();
  // The request names the channel the player is on, the proposed channel 2.
  run.ExpectSent(3, vtest::HexBytes("01 00 02 00 00"));
  const size_t asked = served.find("goes back to the character selection from realm 1 channel 2; 116 sent");
  const size_t relogged = served.find("117: account demo back from a channel move");
  const size_t handOver = served.find("3: realm 1 channel 2; hand-over to", relogged);
  ASSERT_NE(asked, std::string::npos) << served;
  ASSERT_NE(relogged, std::string::npos) << served;
  ASSERT_NE(handOver, std::string::npos) << served;
  EXPECT_LT(asked, relogged);
  EXPECT_NE(served.find("closed for the channel move"), std::string::npos);
  EXPECT_EQ(CountOf(served, "character list sent (4120)"), 2u) << served;
  EXPECT_EQ(CountOf(served, ": character Aldric enters "), 2u) << served;
  EXPECT_GT(served.find("character list sent (4120)", handOver), handOver);
  // The client came back by itself: no lost-connection box.
  run.ExpectNotShown("CommonMsgBox");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_FALSE(ShowsThePanel(pictures[0])) << "the map shows no character list";
  EXPECT_TRUE(ShowsThePanel(pictures[1]));
}

}  // namespace
}  // namespace demodata
