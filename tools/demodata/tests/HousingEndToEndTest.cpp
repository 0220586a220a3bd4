// The demo house through the real client on a display of its own: on the
// meadow H asks for the town board, which lists the player's own house,
// and its Go in takes the player into the house map, whose interior the
// house unit builds with its two pieces. In the house H starts arranging;
// a right click on the bench opens the furniture menu, whose move holds
// the bench and turns it a quarter, and a left click puts it down: the
// server's log shows the move request with rotation 90. The screenshot
// taken then shows the bench turned.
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

// Of the 1024 x 768 window: the town board at (40, 120), its first row at
// (20, 60) in it and the row's Go in at (310, 2) in the row, 86 x 36.
constexpr int kGoInX = 40 + 20 + 310 + 43, kGoInY = 120 + 60 + 2 + 18;
// The camera looks at the room from the south-west: the bench, 60 long along
// x, shows left of the player, its front (0.35, 0.65, 0.35) below its top
// (0.45, 0.8, 0.45); turned, it runs away from the camera, and the plank
// floor (0.66, 0.5, 0.32) shows where its front was.
constexpr int kBenchX = 415, kBenchY = 466;
struct Expected {
  int column, row, red, green, blue;
};
constexpr Expected kBefore[] = {{398, 470, 89, 166, 89}, {428, 430, 168, 128, 82}};
constexpr Expected kAfter[] = {{398, 470, 168, 128, 82}, {428, 430, 115, 204, 115}};

void ExpectPixels(const std::string& shot, const Expected (&points)[2]) {
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shot, picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  for (const Expected& point : points) {
    const uint32_t pixel = picture.At(point.column, point.row);
    EXPECT_TRUE(NearColour(pixel, point.red, point.green, point.blue))
        << shot << " " << point.column << ", " << point.row << ": " << std::hex << pixel;
  }
}

TEST(HousingEndToEndTest, TheBenchTurnedInThePlayersHouse) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_h);
  const bool listed = ReadUntil(client, output, "[Demo] the town board shows Greenhollow house 1 / ", 20000);
  bool built = false;
  if (listed) {
    ReadFor(client, output, 1000);
    ClickAt(x, client, output, kGoInX, kGoInY);
    built = ReadUntil(client, output, "[QdHome] the interior is built with 2 pieces", 20000);
    ReadFor(client, output, 3000);
  }
  const bool entered = built && TakeScreenShot(x, client, output, run.Pictures(), 1);
  bool arranging = false;
  if (entered) {
    TapKey(x, XK_h);
    arranging = ReadUntil(client, output, "[Demo] arranging the house", 10000);
  }
  bool held = false;
  if (arranging) {
    const size_t before = output.size();
    RightClickAt(x, client, output, kBenchX, kBenchY);
    // The menu answers the button's press, which the click reads past.
    ReadFor(client, output, 1000);
    held = output.find("[Demo] the furniture menu moves the chosen piece", before) != std::string::npos;
  }
  if (held) {
    ClickAt(x, client, output, kBenchX, kBenchY);
    ReadFor(client, output, 2000);
  }
  const bool pictured = held && TakeScreenShot(x, client, output, run.Pictures(), 2);
  const std::string served = run.End();
  const std::string shown = output.substr(onTheMap);
  ASSERT_TRUE(listed) << shown << served;
  // The town board's list (kind 0) and going home to town 1, house 1.
  EXPECT_NE(served.find(" 17219: body 00\n"), std::string::npos) << served;
  EXPECT_NE(served.find(" 17203: body 010001000000\n"), std::string::npos) << served;
  ASSERT_TRUE(built) << shown << served;
  ASSERT_TRUE(arranging) << shown;
  ASSERT_TRUE(held) << shown;
  // The move of the house's piece (8, 0), where the pointer put it: the
  // house's GUID, the position, three floats, then rotation 90 (5A00), no
  // parent and attach point 0.
  const size_t move = served.find(" 17269: body ");
  ASSERT_NE(move, std::string::npos) << served;
  const std::string body = served.substr(move + 13, served.find('\n', move) - move - 13);
  ASSERT_EQ(body.size(), 2u * 49) << body;
  EXPECT_EQ(body.substr(32, 4), "0800") << body;
  EXPECT_EQ(body.substr(60), "5A00" + std::string(34, '0')) << body;
  EXPECT_NE(served.find(") with rotation 90 (17270)"), std::string::npos) << served;
  EXPECT_EQ(shown.find("(not a function)"), std::string::npos) << shown;
  ExpectNoTrouble(output, run / "bin/Log");

  ASSERT_TRUE(pictured) << shown;
  const std::vector<std::string> shots = ScreenShots(run.Pictures());
  ASSERT_EQ(shots.size(), 2u);
  ExpectPixels(shots[0], kBefore);
  ExpectPixels(shots[1], kAfter);
}

}  // namespace
}  // namespace demodata
