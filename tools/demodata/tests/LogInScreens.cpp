/*
 * Tells the log-in screens' state from a screenshot's pixels at fixed places, so a dialog that
 * moves needs its coordinates moved here too.
 */
#include "tools/demodata/tests/LogInScreens.h"

#include "tools/demodata/tests/ClientOutput.h"

namespace demodata {

int LogInBoxText(const vtest::PngImage& picture, int boxY) {
  // Inset 4 columns and 3 rows a side, the count covers 192 x 20 and leaves the box's edge out.
  return LightPixels(picture, kLogInBoxX + 4, uint32_t(boxY + 3), kLogInBoxW - 8, kLogInBoxH - 6);
}

bool ShowsMessageOk(const vtest::PngImage& picture) {
  // 18 right of and 8 below the OK button's corner at (452, 339).
  const uint32_t pixel = picture.At(470, 347);
  return NearColour(pixel, 70, 90, 150) || NearColour(pixel, 90, 115, 185);
}

bool ShowsCharacterPage(const vtest::PngImage& picture) {
  const uint32_t pixel = picture.At(300, 210);
  const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  // The ranges reach further above (24, 28, 48) than below it: red passes from 10 under to 26
  // over.
  return red >= 14 && red <= 50 && green >= 18 && green <= 54 && blue >= 36 && blue <= 72;
}

}  // namespace demodata
