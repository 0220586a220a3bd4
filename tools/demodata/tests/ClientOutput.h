#pragma once
// Reading what a client run shows: its output lines as they come, its
// screenshots, the GUIDs and numbers of the server's byte logs, and where
// the slime stands in a picture.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/PngImage.h"

namespace demodata {

using Bytes = vtest::Bytes;

// A GUID's bytes as it travels, from its text "XXXXXXXX-XXXX-XXXX-XXXX-
// XXXXXXXXXXXX": the first three groups little-endian, the rest as written.
Bytes GuidTextBytes(const std::string& text);
float FloatAt(const Bytes& bytes, size_t at);

// How many times their limits the runs wait for a line or a frame: the
// VAELORN_WAIT_SCALE that scripts/test.sh sets from the client runs sharing
// each core (a starved client writes its lines late), 1 when unset. A limit
// only delays a failure; what passes comes as early as ever.
int WaitScale();

// Output read for a while: a client that cannot write its log stops drawing.
void ReadFor(vtest::ChildProcess& client, std::string& output, int ms);
// Reads until a line holds the text; false when none does in time (the
// time scaled by WaitScale).
bool ReadUntil(vtest::ChildProcess& client, std::string& output, const std::string& text, int ms);
// The same for the time as given: a retry's pace (the key is pressed again
// when the line has not come), which a loaded machine must not slow.
bool ReadUntilRetry(vtest::ChildProcess& client, std::string& output, const std::string& text, int ms);
// The same, counting a line already read since the output's place: a click
// or a wait before may have read it.
bool ReadUntilSince(vtest::ChildProcess& client, std::string& output, size_t since, const std::string& text, int ms);

// The client's screenshots below the folder, in the order they were taken
// (their names end in the time and a count).
std::vector<std::string> ScreenShots(const std::string& folder);
// The folder's one screenshot, read whole at the window's 1024 pixels
// across; false, with the reason, otherwise.
bool ReadOnlyScreenShot(const std::string& folder, vtest::PngImage& picture, std::string& error);
// A pixel's channels within the levels (8 unless said) of the colour: the
// screenshots are JPEGs.
bool NearColour(uint32_t pixel, int red, int green, int blue, int levels = 8);
// A colour worked out by hand for a pixel of a screenshot.
struct PixelColour {
  int red, green, blue;
};
// Empty when the picture's pixel at (x, y) is within the levels of the
// colour (10 unless said: the JPEG's error of each channel); otherwise
// where it is and what it shows.
std::string PixelMiss(const vtest::PngImage& picture, int x, int y, PixelColour colour, int levels = 10);
// The minimap's player mark: its red texels (230, 30, 30), framed in
// white, with the blur a JPEG gives them.
bool MiniMapMarkRed(uint32_t pixel);
// The map picture's meadow (78, 140, 62): green well above red and blue,
// which the path (150, 120, 80) and the pond are not.
bool MeadowGreen(uint32_t pixel);
// The yellow of a title, a notice or points (255, 224, 128 to 255, 208,
// 64): light and warm, its red above 180 and 30 or more above its blue, as
// a JPEG leaves small letters; the skin's dark panels, the sky and the
// meadow keep their blue above their red or their red low.
bool WarmYellow(uint32_t pixel);
// How often the words stand in the text, not overlapping.
size_t CountOf(const std::string& text, const std::string& words);
// Pixels of the rectangle from (left, top) to before (right, bottom) that
// are not near the colour: what a view draws over its panel.
int PixelsNotNear(const vtest::PngImage& picture, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                  int red, int green, int blue);
// Pixels of a light text (every channel above the level) in the rectangle.
int LightPixels(const vtest::PngImage& picture, uint32_t left, uint32_t top, uint32_t width, uint32_t height,
                int above = 180);

// A dialog of the skin's dark style: a frame of (200, 200, 220), two
// pixels wide, around its dark blue (24, 28, 48) at alpha 235. The four
// edges are looked for at their middles, one pixel in, so the whole window
// lies on the frame; the inside at a place no text or icon covers. What
// does not match, a place and its pixel a line; empty when all match.
std::string DarkDialogMisses(const vtest::PngImage& picture, int left, int top, int width, int height, int insideX,
                             int insideY);

// One blow (12 or more) kills the slime of the run folder's monster table:
// its 300 hit points become 12. False when the table holds no such slime.
bool SlimeOfOneBlow(const std::string& monsterTable);

// The bounding box of the slime: the largest region of pixels in its teal
// (its colour (0.2, 0.85, 0.75), at least (26, 108, 105) under the fill
// light (0.5, 0.5, 0.55) and brighter where more light reaches it, keeps
// its red low and its green and blue high); the meadow, the sky and the
// fighter (whose brightest texel, white, gives (128, 128, 140)) are far
// from it, and a few pixels of such a colour elsewhere (a compressed edge,
// an overlay) stand apart from its body. No such pixel: right and bottom
// stay -1.
struct PixelBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// A rectangle of the picture: columns [left, right), rows [top, bottom).
struct PixelArea {
  int left, top, right, bottom;
};

// The pixels (0xAARRGGBB) a test picks in the area, kept inside the
// picture, and their bounding box; none: its right and bottom stay -1.
struct PixelsFound {
  int count = 0;
  PixelBox box;
  int Width() const { return box.right - box.left + 1; }
  int Height() const { return box.bottom - box.top + 1; }
};
PixelsFound FindPixels(const vtest::PngImage& picture, const PixelArea& area,
                       const std::function<bool(uint32_t)>& picks);

// The row of the horizon seen from behind the player: the search keeps to
// the meadow below it, away from the screenshots' compressed edges of the
// props against the sky, which take such colours here and there.
constexpr uint32_t kHorizonRow = 274;

// The search looks at the picture's first columns only.
PixelBox SlimeBox(const vtest::PngImage& picture, uint32_t columns = UINT32_MAX);

}  // namespace demodata
