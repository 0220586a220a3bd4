// The item conversion, end to end: on a display of its own numpad / opens
// the conversion window at the guide beside its working slot; the twelve
// ember stones dragged onto the material slot name the soul and the
// scroll, one conversion taking 5 and giving 1; + makes it two
// conversions, and Convert sends the request (17171: the guide's GUID,
// the stone's number, 2). The server takes ten stones and gives two
// scrolls, and the client shows them in the result window and says the
// conversion is done.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slot at (50, 400), 40 wide; the
// conversion window at (40, 120), its material slot at (20, 40) in it, 40
// wide, + 64 x 36 at (166, 136), Convert 140 x 36 at (90, 182).
constexpr int kStonesX = 70, kStonesY = 420, kSlotX = 40 + 20 + 20, kSlotY = 120 + 40 + 20, kMoreX = 40 + 166 + 32,
              kMoreY = 120 + 136 + 18, kConvertX = 40 + 90 + 70, kConvertY = 120 + 182 + 18;

TEST(ConvertEndToEndTest, TwoConversionsTurnTenStonesIntoTwoScrolls) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_Divide).Await("[Demo] the conversion window opens", 20000);
  run.Settle(1000).Point(kStonesX, kStonesY).Button(true).Settle(500).Point(kSlotX, kSlotY).Button(false)
      .Await("[Demo] the conversion window shows SFRM_SCROLL_COUNT: 1", 20000);
  run.Click(kMoreX, kMoreY).Await("[Demo] the conversion window shows SFRM_SCROLL_COUNT: 2", 20000);
  run.Click(kConvertX, kConvertY).Await("The conversion is done.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the conversion window shows FRM_SOUL_NAME: Ember stone");
  run.ExpectShown("[Demo] the conversion window shows FRM_SCROLL_NAME: Ember scroll");
  run.ExpectShown("[Demo] the conversion window shows SFRM_COUL_COUNT: 10");
  run.ExpectShown("[Demo] the conversion request leaves");
  run.ExpectShown("[Demo] the making result shows Ember scroll / 2 piece made.");
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the stone 30913, 2.
  run.ExpectServed(" 17171: body 3C0A1E6D4F2B8E4C9A715F3D2C1B0A01C178000002000000\n");
  run.ExpectServed("item conversion takes 10 of item 30913 from (3, 30)");
  run.ExpectServed("item conversion gives 2 of item 30914 at (3, 0) (17172, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
