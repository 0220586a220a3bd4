// The constellation dungeon window through the real client, on a display
// of its own. On the map F9 opens the window: it shows the first dungeon
// open today, the demo's only one, with its name, difficulty and days, and
// asks for the public parties going there (16608); the server's two
// parties, on channels 3 and 2, fill its rows: the player's channel 2
// first, channel 3's marked as another channel. A click marks the first
// row and Join asks to join it (21255: channel 2, Morwen's GUID). Enter
// asks to enter the dungeon shown (16601: position 1, difficulty 1, no
// entrance item); the server's answer (16602) names it with its levels and
// grants the entry. The run on the meadow follows: the mission window
// lists its two missions open (mark cell 1), the first accomplished
// (cell 3), then the clear ends the one left (both cell 2) and opens the
// clear window.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window lies at (262, 130) of the 1024 x 768 window; its Enter button
// at (190, 344) of it, 120 x 36; its party window at (30, 150) of it with
// the Join button at (190, 0), 120 x 28, and the rows from (0, 36), 440 x
// 28 each.
constexpr int kEnterX = 512, kEnterY = 492;
constexpr int kJoinX = 542, kJoinY = 294;
constexpr int kFirstRowX = 442, kFirstRowY = 330;

TEST(ConstellationEndToEndTest, TheWindowListsTheDungeonsPartiesJoinsOneAndItsEntryIsGranted) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F9).Await("[Demo] the constellation's parties: ", 20000);
  run.Settle(500).Click(kFirstRowX, kFirstRowY).Await("[Demo] the constellation party Starfall run is chosen", 20000);
  run.Settle(500).Click(kJoinX, kJoinY).Await("[Demo] the constellation party's join is asked for", 20000);
  run.Settle(500).Click(kEnterX, kEnterY).Await("[Demo] the constellation dungeon's entry is granted", 20000);
  run.Await("[Demo] the constellation dungeon is cleared", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the constellation dungeon at position 1, difficulty 1 is selected");
  run.ExpectShown("[Demo] the constellation dungeon window opens: Starfall Hollow(Normal), "
                  "Opens on Mon/Tue/Wed/Thu/Fri/Sat/Sun");
  run.ExpectShown("[Demo] the constellation's parties: [Normal] Starfall Hollow Starfall run 2/4, "
                  "Ch. 3 [Normal] Starfall Hollow Quick stars 1/4",
                  "the player's channel first, without its number");
  run.ExpectServed("the constellation's parties listed: Quick stars on channel 3, Starfall run on channel 2 (21252)");
  // Channel 2, Morwen's GUID C0E5A1D2-6B3F-4A7E-8D21-9F4B3C2A1E04.
  run.ExpectSent(21255, {0x02, 0x00, 0xD2, 0xA1, 0xE5, 0xC0, 0x3F, 0x6B, 0x7E, 0x4A, 0x8D, 0x21, 0x9F, 0x4B, 0x3C, 0x2A,
                         0x1E, 0x04});
  run.ExpectServed("the player asks to join Starfall run of Morwen on channel 2");
  run.ExpectSent(16601, {0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00});
  run.ExpectServed("the player enters the constellation dungeon at position 1, difficulty 1 (16602)");
  run.ExpectShown("[Demo] the constellation dungeon takes levels 1 to 30");
  run.ExpectShown("[Demo] the constellation's missions: Keep the leader alive 1, Defeat the slime 1");
  run.ExpectShown("[Demo] the constellation's missions: Keep the leader alive 3, Defeat the slime 1");
  run.ExpectShown("[Demo] the constellation's missions: Keep the leader alive 2, Defeat the slime 2",
                  "the clear ends every mission");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
