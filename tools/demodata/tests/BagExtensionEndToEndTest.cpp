// The bag extension, end to end: on a display of its own 4 asks to extend
// the consumables bag; the starting bag holds two bag pouches for it, so
// the item selector lists both. A click on the first line's icon chooses
// the small pouch, OK uses it at once (12422), and the server logs the
// bag's four more slots and takes the pouch away.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The selector lies at (352, 200) of the 1024 x 768 window; its list at
// (10, 40) within, each line's icon 40 wide at (4, 2) of the line; OK is
// 140 x 36 at (90, 190).
constexpr int kFirstIconX = 386, kFirstIconY = 262;
constexpr int kOkX = 512, kOkY = 408;

TEST(BagExtensionEndToEndTest, TheChosenPouchExtendsTheConsumablesBag) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_4).Await("[Demo] the item selector opens", 20000);
  run.Settle(1000).Click(kFirstIconX, kFirstIconY).Await("[Demo] the item selector chose Small bag pouch", 10000);
  run.Settle(500).Click(kOkX, kOkY);
  run.Settle(3000);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the bag extension asks for the consumables bag");
  run.ExpectServed("item use of bag extension 30415 at (3, 22): bag 2 gains 4 slots (12348)");
  run.ExpectNotShown("the message box says");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
