// The player seen from every side in the running client: on a display of
// its own the client enters the demo map, the arrow keys, alone and in
// pairs, run the fighter round the compass, and each picture finds its
// legs on the screen's middle column, the follow camera's target, as wide
// as its facing shows them: never edge-on, never gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The trousers' blue: the skin's leg texels, (21, 31, 78) to (28, 40, 94),
// keep their blue above twice their red and above their green by more
// than 12 under any light that reaches them; the meadow, the sky box's
// gradient, the slime's teal and the rest of the fighter do not, but for
// its eyes, above the box below.
bool TrousersBlue(uint32_t pixel) {
  const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
  return b > 2 * r + 8 && b > g + 12 && r < 60;
}

struct Legs {
  int left = 1 << 30, right = -1, pixels = 0;
  int Width() const { return right - left + 1; }
};

// The follow camera (as EndToEndTest works it out: 400 behind the feet and
// 260 above them, looking along (0, 0.931655, -0.363345), up (0, 0.363345,
// 0.931655), 512 / 0.5142857 pixels across and 384 / 0.3857143 up at depth
// 1) keeps the feet on column 512, at depth 467.1 and row 590.5. The legs,
// 6 of the humanoid's units tall (5.3 world units each: 31.8), reach the
// hips at depth 455.6 and row 531; in their middle, depth 461.4, a world
// unit is 2.158 pixels across. The box of columns 452 to 572 and rows 520
// to 610 holds them whichever way the fighter faces, and not its eyes,
// near row 450.
constexpr PixelBox kLegsPlace{452, 520, 572, 610};
// Both legs side by side, 4 units across seen from the front: 21.2 world
// units, 45.7 pixels; from the side one hides the other, 2 units deep:
// 10.6, 22.9 pixels; each give or take 3 (their edges and the compressed
// picture's blur). The shoes' and the belt's texels left out, the blue
// fills at least half of the front's 45.7 x 59.5 and of the side's 22.9 x
// 59.5.
constexpr int kFrontWidth = 46, kSideWidth = 23, kWidthTolerance = 3;
constexpr int kLeastFrontPixels = 1360, kLeastSidePixels = 680;

// The trousers' pixels in the box.
Legs LegsIn(const vtest::PngImage& picture, const PixelBox& place) {
  Legs legs;
  for (int y = place.top; y <= place.bottom; ++y) {
    for (int x = place.left; x <= place.right; ++x) {
      if (!TrousersBlue(picture.At(uint32_t(x), uint32_t(y)))) continue;
      ++legs.pixels;
      legs.left = std::min(legs.left, x);
      legs.right = std::max(legs.right, x);
    }
  }
  return legs;
}

// The action requests of the run and of the stop that follows it.
constexpr const char* kRunRequest = "ActionNo : 100000201 ";
constexpr const char* kStopRequest = "ActionNo : 100000101 ";

struct Facing {
  const char* name;
  KeySym first, second;  // up or down before across; NoSymbol for one
  bool front;            // facing the camera, else seen from the side
};

TEST(FacingEndToEndTest, TheArrowKeysTurnTheFighterAndEveryFacingShowsIt) {
  DisplayRun run;
  const std::string documents = run / "documents";
  FailedPictures kept(documents);
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  // Round the compass, each key or pair a short run that ends where the
  // next begins, so that the player keeps near the spawn point. The
  // fighter arrives facing the camera and keeps that facing on its first
  // run toward it; a run to the left or the right turns it across the map's
  // path, and it keeps the last of those facings on the runs up and down
  // the path (the run is bound to the path: its facing only ever lies
  // across it), the diagonals included.
  const Facing facings[] = {{"toward the camera", XK_Down, NoSymbol, true},
                            {"down and left", XK_Down, XK_Left, false},
                            {"left", XK_Left, NoSymbol, false},
                            {"up and left", XK_Up, XK_Left, false},
                            {"away from the camera", XK_Up, NoSymbol, false},
                            {"up and right", XK_Up, XK_Right, false},
                            {"right", XK_Right, NoSymbol, false},
                            {"down and right", XK_Down, XK_Right, false}};
  size_t taken = 0;
  for (const Facing& facing : facings) {
    std::vector<KeyCode> keys{XKeysymToKeycode(x, facing.first)};
    if (facing.second != NoSymbol) keys.push_back(XKeysymToKeycode(x, facing.second));
    // Held for frames, not only for a time: on a loaded machine one slow
    // frame could take the presses and the releases together, and the
    // fighter would never run.
    const size_t pressed = output.size();
    for (KeyCode key : keys) XTestFakeKeyEvent(x, key, True, CurrentTime);
    XSync(x, False);
    ReadForFrames(x, client, output, 400);
    if (!ReadUntilSince(client, output, pressed, kRunRequest, 10000)) {
      ADD_FAILURE() << facing.name << ": the fighter never ran";
      break;
    }
    // The key up or down the path goes first, as the releases of a hand
    // may split across frames: the key left held for a frame is the one
    // across it, which faces as the pair does.
    const size_t released = output.size();
    for (KeyCode key : keys) XTestFakeKeyEvent(x, key, False, CurrentTime);
    XSync(x, False);
    // On a loaded machine the frame that takes the release may come late:
    // the picture follows the fighter's stop and the camera's frames after.
    if (!ReadUntilSince(client, output, released, kStopRequest, 10000)) {
      ADD_FAILURE() << facing.name << ": the fighter never stopped";
      break;
    }
    ReadForFrames(x, client, output, 1500, kWholeFrames);
    if (!TakeScreenShot(x, client, output, documents, taken + 1)) break;
    ++taken;
  }
  run.End();
  ASSERT_EQ(taken, std::size(facings)) << output;

  // The fighter at every facing: its legs as wide as the facing shows them.
  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), std::size(facings));
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(facings[i].name);
    vtest::PngImage picture;
    std::string error;
    ASSERT_TRUE(vtest::ReadJpeg(shots[i], picture, error)) << error;
    ASSERT_EQ(picture.uiWidth, 1024u);
    ASSERT_EQ(picture.uiHeight, 768u);
    const Legs legs = LegsIn(picture, kLegsPlace);
    const bool front = facings[i].front;
    EXPECT_GE(legs.pixels, front ? kLeastFrontPixels : kLeastSidePixels);
    EXPECT_NEAR(legs.Width(), front ? kFrontWidth : kSideWidth, kWidthTolerance) << legs.left << " to " << legs.right;
    EXPECT_NEAR((legs.left + legs.right) / 2.0, 512.0, 2.0) << "on the camera's middle column";
  }
}

}  // namespace
}  // namespace demodata
