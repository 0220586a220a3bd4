// The treasure chest, end to end: on a display of its own Delete opens the
// shelf of items to use; a right click on the oak chest uses it, which
// opens the chest window under its name and asks for the chest table
// (20806), a right click on the oak key puts the key in, and Open checks
// the pair against the table and sends both (20804: the chest's place,
// the key's, the server time). The server uses them up and gives the
// ruby, which the reward slot shows.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the shelf's fourth and fifth slots at (218,
// 400) and (274, 400), 40 wide; the chest window at (40, 120), Open 140 x
// 36 at (90, 170).
constexpr int kChestX = 238, kChestY = 420, kKeyX = 294, kKeyY = 420, kOpenX = 40 + 90 + 70,
              kOpenY = 120 + 170 + 18;

TEST(TreasureChestEndToEndTest, TheOakKeyOpensTheChestForTheRuby) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Delete).Await("[Demo] the shelf opens", 20000);
  run.Settle(1000).RightClick(kChestX, kChestY).Await("[Demo] the chest window shows SFRM_SHADOW: Oak chest", 20000);
  run.Settle(500).RightClick(kKeyX, kKeyY).Await("[Demo] the chest window holds key 30920 and reward 0", 20000);
  run.Settle(500).Click(kOpenX, kOpenY).Await("[Demo] the chest window holds key 30920 and reward 30917", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the chest opens");
  run.ExpectServed("the chest table goes out: chest 30919 with key 30920 (20805)");
  // The chest at (2, 33), the key at (2, 34).
  run.ExpectServed(" 20804: body 02210222");
  run.ExpectServed("chest 30919 at (2, 33) opened with key 30920 at (2, 34): item 30917 at (3, 0) (20803, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
