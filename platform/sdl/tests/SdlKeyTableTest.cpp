/*
 * Pins the tables that turn SDL keys and hat positions into Windows scan codes, virtual keys,
 * DirectInput codes and angles, one known value at a time.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include "platform/sdl/SdlInputFeeder.h"
#include "platform/sdl/SdlKeyTable.h"

namespace {

TEST(SdlKeyTableTest, KeysHaveTheirScanCodesAndDirectInputCodes) {
  const struct {
    int iScancode;
    uint8_t ucScan;
    bool bExtended;
    // The scan code with bit 7 set for an extended key: keypad Enter is 0x1C | 0x80 = 0x9C. Num
    // Lock and Pause share 0x45, so only the extended flag keeps them apart.
    uint32_t uiDik;
  } akCases[] = {{SDL_SCANCODE_A, 0x1E, false, 0x1E},     {SDL_SCANCODE_KP_ENTER, 0x1C, true, 0x9C},
                 {SDL_SCANCODE_RCTRL, 0x1D, true, 0x9D},    {SDL_SCANCODE_UP, 0x48, true, 0xC8},
                 {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, false, 0x45}, {SDL_SCANCODE_PAUSE, 0x45, true, 0xC5},
                 {SDL_SCANCODE_F11, 0x57, false, 0x57},     {SDL_SCANCODE_KP_DIVIDE, 0x35, true, 0xB5}};
  for (const auto& kCase : akCases) {
    const SdlKey kKey = SdlKeyOfScancode(kCase.iScancode);
    EXPECT_EQ(kKey.ucScanCode, kCase.ucScan) << kCase.iScancode;
    EXPECT_EQ(kKey.bExtended, kCase.bExtended) << kCase.iScancode;
    EXPECT_EQ(kKey.Dik(), kCase.uiDik) << kCase.iScancode;
  }
  EXPECT_EQ(SdlKeyOfScancode(SDL_SCANCODE_UNKNOWN).ucScanCode, 0);
}

TEST(SdlKeyTableTest, LettersFollowTheLayoutAndOtherKeysTheirPlace) {
  // The key at the place of A on a layout where it types Q.
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_A, SDLK_q), 0x51);
  // The scan code stays with the place of the key, while the virtual key above is 0x51, the letter
  // Q.
  EXPECT_EQ(SdlKeyOfScancode(SDL_SCANCODE_A).ucScanCode, 0x1E);
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_KP_7, SDLK_KP_7), 0x67);
  EXPECT_EQ(SdlVirtualKey(SDL_SCANCODE_F4, SDLK_F4), 0x73);
}

TEST(SdlHatTest, HatsBecomeHundredthsOfADegree) {
  EXPECT_EQ(SdlHatAngle(0x01), 0);       // up
  EXPECT_EQ(SdlHatAngle(0x03), 4500);    // right and up
  EXPECT_EQ(SdlHatAngle(0x02), 9000);    // right
  EXPECT_EQ(SdlHatAngle(0x0C), 22500);   // left and down
  // Up is already 0, so the centred hat needs a value that is no angle.
  EXPECT_EQ(SdlHatAngle(0x00), -1);      // centred
}

}  // namespace
