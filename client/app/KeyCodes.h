#pragma once
// The keyboard's key codes: a compact numbering from 1 to 144 of the
// DirectInput key codes in ascending order (0: no key), and the tables from
// Windows virtual keys and hardware scan codes to them.
#include <cstdint>

constexpr uint32_t kKeyCodeCount = 144;

// Key codes the input code names.
constexpr uint32_t KEY_A = 30;
constexpr uint32_t KEY_LCONTROL = 29;
constexpr uint32_t KEY_LSHIFT = 42;
constexpr uint32_t KEY_RSHIFT = 54;
constexpr uint32_t KEY_LMENU = 56;
constexpr uint32_t KEY_CAPITAL = 58;
constexpr uint32_t KEY_NUMPAD7 = 71;
constexpr uint32_t KEY_RCONTROL = 107;
constexpr uint32_t KEY_RMENU = 118;
constexpr uint32_t KEY_LWIN = 130;
constexpr uint32_t KEY_RWIN = 131;

// 0 for a DirectInput code without a key code.
uint8_t KeyCodeOfDik(uint32_t uiDik);
uint32_t DikOfKeyCode(uint32_t uiCode);
// The 111 mapped virtual keys (the generic shift, control and menu keys are
// not among them); 0 otherwise.
uint8_t KeyCodeOfVirtualKey(uint32_t uiVirtualKey);
// The virtual key of a scan code 1 to 87, 0 where the message's own virtual
// key is kept (and for any other scan code).
uint32_t VirtualKeyOfScanCode(uint32_t uiScanCode);
// "DIK_" and the key's name for a DirectInput key code; "*** UNKNOWN ***"
// for any other value, 0 included.
const char* GetKeyName(uint32_t uiDik);
// The modifier bit a key drives (control, menu, windows, shift, caps lock).
uint32_t ModifierOfKeyCode(uint32_t uiCode);
