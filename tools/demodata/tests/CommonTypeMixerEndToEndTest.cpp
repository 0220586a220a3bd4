// The common-type mixer, end to end: on a display of its own numpad 7 opens
// the mixers' working slots; a right click on the ember elixir recipe uses
// it, which opens the composite mixer with the recipe, its two materials
// (held of needed) and the elixir it makes. Mix runs the two seconds of
// bars, after which the mixer sends the request (14501, the long form of
// the recipe's definition) and closes; the server uses up the recipe and
// the materials, and the making's result window shows the elixir.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slot at (50, 410), 40 wide; the
// mixer at (40, 120), its Mix button 140 x 36 at (170, 200) in it.
constexpr int kRecipeX = 70, kRecipeY = 430, kMixX = 40 + 170 + 70, kMixY = 120 + 200 + 18;

TEST(CommonTypeMixerEndToEndTest, TheRecipeMixesItsMaterialsIntoTheElixir) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_7).Await("[Demo] the mixers' shelf opens", 20000);
  run.Settle(1000).RightClick(kRecipeX, kRecipeY)
      .Await("[Demo] the common-type mixer shows Ember elixir recipe makes Ember elixir; Ember dust ", 20000);
  run.Settle(500).Click(kMixX, kMixY).Await("[Demo] the common-type mixer starts", 20000);
  run.Await("[Demo] the common-type mixer closes", 20000);
  run.Await("[Demo] the making result shows Ember elixir / 1 piece made.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  // Both materials enough: held 3 of 2 dusts, 1 of 1 water.
  run.ExpectShown(
      "[Demo] the common-type mixer shows Ember elixir recipe makes Ember elixir; Ember dust Held "
      "{C=0xFFFFFFFF/}2 pcs / 2; Moon water Held {C=0xFFFFFFFF/}1 pcs / 1\n");
  // The long form, recipe type 0, definition 31210, once, no option item,
  // no rate-up nor insurance position.
  run.ExpectServed(" 14501: body 0100000000000000EA790000010000000000000000\n");
  run.ExpectServed("common-type mix takes 2 of item 31211 from (3, 37)");
  run.ExpectServed("common-type mix makes 1 of item 31213 at (3, 0) (14503, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
