// A boss result up when the connection is lost, through the real client on
// a display of its own: R on the meadow asks for the result, whose screen
// holds the global hot keys and, fifteen seconds on, takes the map over:
// the interface off, the camera stopped and the world darkened for two and
// a half seconds before the cubes fly. The test server ends right then.
// The client's clean-up after the lost connection takes the screen down
// before the map goes: the hot keys are let go, the camera's speeds come
// back as the follow camera set them and the focus filter fades out, once;
// the screen's own frames, which would give all this back, stop with the
// map. The log-in window shows with the lost-connection box; with the
// server back the log-in by hand reaches the map again, where C, a hot
// key, opens the character window.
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

// The follow camera's speeds, which the take-over stopped.
constexpr const char* kGivenBack = "[QdResultScreen] given back: camera speed 5.00 7.00 0.00 0.20";

TEST(ResultLostEndToEndTest, ALostConnectionGivesTheBossScreenBack) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_r).Await("[Demo] the boss result is asked for", 20000);
  run.Await("[Demo] the global hot keys are held", 20000);
  run.Await("QdBossComplete::ReadFromPacket 2", 20000);
  const size_t started = run.Mark();
  // The take-over switches the interface off.
  run.AwaitSince(started, "UIOff", 30000);
  const size_t lost = run.Mark();
  run.EndServer();
  run.AwaitSince(lost, "[lwNet] OnDisconnectFlush", 30000);
  run.AwaitSince(lost, "[Demo] CommonMsgBox shows: The connection to the server is lost.", 20000);
  run.Settle(2000).Picture();
  run.Tap(XK_Return).Await("[Demo] CommonMsgBox closes", 20000);
  run.Require(run.Run().StartServerAgain(), "the server did not start again");
  run.LogInByHand();
  run.Settle(2000).Click(kStartX, kStartY).Await("[Demo] the selected character starts", 20000);
  run.AwaitSince(run.Mark(), "PT_C_M_REQ_ACTION(", kProcessWaitMs);
  run.Settle(3000).Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(3000).Picture();
  const bool back = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(back);
  ASSERT_EQ(pictures.size(), 2u);
  // The log-in backdrop's night sky where the map was, the box over the
  // dialog; then, back on the map, the character window's page.
  EXPECT_TRUE(NearColour(pictures[0].At(100, 100), 10, 12, 26)) << std::hex << pictures[0].At(100, 100);
  EXPECT_TRUE(ShowsMessageOk(pictures[0])) << std::hex << pictures[0].At(470, 420);
  EXPECT_TRUE(ShowsCharacterPage(pictures[1])) << std::hex << pictures[1].At(300, 210);
  const std::string after = run.Output().substr(lost);
  // Given back once, before the flush's own line, while the map stood.
  const size_t givenBack = after.find(kGivenBack);
  ASSERT_NE(givenBack, std::string::npos) << after;
  EXPECT_NE(after.find(", the focus filter fades out", givenBack), std::string::npos) << after;
  EXPECT_EQ(after.find("[QdResultScreen] given back", givenBack + 1), std::string::npos) << "given back twice: "
                                                                                           << after;
  const size_t released = after.find("[Demo] the global hot keys are free");
  ASSERT_NE(released, std::string::npos) << after;
  EXPECT_LT(released, after.find("[lwNet] OnDisconnectFlush")) << after;
  EXPECT_EQ(CountOf(after, "[ODS] [Demo] the global hot keys are free"), 1u) << after;
  run.ExpectServed(" 13410: mission restart: the boss result in 1000 ms (30100)\n");
  EXPECT_EQ(CountOf(run.Served(), "4128: character Aldric enters"), 2u) << run.Served();
  run.ExpectNoTroubleAfterLoss(lost);
}

}  // namespace
}  // namespace demodata
