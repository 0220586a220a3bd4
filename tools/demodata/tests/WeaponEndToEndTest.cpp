// The worn weapon through the real client on a display of its own: the
// demo character wears the training sword, as the demo's accounts give it
// (WEAPON, which the runs' own accounts leave out), in its player record's
// worn items, so the character enters the map holding it.
// The client builds the sword's model from its ITEM file and hangs it on
// the fighter's right arm; the screenshot taken then shows the pale steel
// blade rising from that hand.
#include <gtest/gtest.h>

#include <string>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window, seen by the follow camera as EndToEndTest
// works it out (the camera at (120, -320, 260) looking along (0, 0.931655,
// -0.363345), right (1, 0, 0), up (0, 0.363345, 0.931655)): the fighter,
// its feet at (120, 80, 0), faces the camera; its right hand is 16.7 to the
// figure's right (x 103.3) and 37 up. The blade runs from 1 to 9 of the
// model's units (5.3 each) from the grip, out from the body and up at 45
// degrees: from (99.6, 80, 40.8), depth 452.3, the pixel (467, 514), to
// (69.6, 80, 70.7), depth 441.4, the pixel (398, 454). Its box widened by
// the blade's own width (4.2, some 9 pixels): columns 390 to 475, rows 446
// to 522; the same box mirrored about the figure's middle, column 512, is
// where a sword in the left hand would be.
constexpr int kBladeLeft = 390, kBladeTop = 446, kBladeRight = 475, kBladeBottom = 522;
constexpr int kMirroredLeft = 1024 - kBladeRight, kMirroredRight = 1024 - kBladeLeft;
// The blade's unlit colour (0.75, 0.85, 1): nothing else on the map is so
// pale a blue; the sky's brightest is (94, 134, 195).
constexpr int kBladeRed = 191, kBladeGreen = 217, kBladeBlue = 255;

int BladePixels(const vtest::PngImage& picture, int left, int right) {
  int count = 0;
  for (int row = kBladeTop; row <= kBladeBottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (NearColour(picture.At(column, row), kBladeRed, kBladeGreen, kBladeBlue, 24)) ++count;
    }
  }
  return count;
}

TEST(WeaponEndToEndTest, TheCharacterEntersTheMapHoldingItsSword) {
  StepRun run;
  ASSERT_TRUE(run.Run().DressAldric("WEAPON=\"30001\" "));
  ASSERT_TRUE(run.Start());
  // Dressed on arrival, before the player's first request.
  run.AwaitSince(0, " ItemNo : 30001 ikEquipLimit: 64 ", 20000);
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  const std::string& output = run.Output();
  // Built from its ITEM file, then hung on the arm: no failed attachment.
  EXPECT_NE(output.find("[QdItemMan] GetItem no(30001), gend(1), class(1), path(Item/Weapon/w_training_sword.xml) - "
                        "create new "),
            std::string::npos)
      << output;
  const size_t equippedAt = output.find(" ItemNo : 30001 ikEquipLimit: 64 ");
  EXPECT_NE(output.find("DetachParts Actor : Aldric From QdActor::AttachNoSkinningParts", equippedAt),
            std::string::npos)
      << "the arm and the sword's node of its name found (the line names the pilot)";
  EXPECT_EQ(output.find("bAttachSuccess Failed ItemNo : 30001"), std::string::npos) << output;
  run.ExpectNoTrouble();

  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(ReadOnlyScreenShot(run.Run().Pictures(), picture, error)) << error;
  // The blade, 91 pixels long and some 6 across: in the right hand, none
  // in the left.
  EXPECT_GE(BladePixels(picture, kBladeLeft, kBladeRight), 300);
  EXPECT_EQ(BladePixels(picture, kMirroredLeft, kMirroredRight), 0);
}

}  // namespace
}  // namespace demodata
