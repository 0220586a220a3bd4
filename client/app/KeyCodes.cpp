/*
 * Translates between the numberings a key press can arrive in, using constant tables and no other
 * state. A scan code can be turned into a virtual key, a virtual key into a compact key code, and
 * that code into its DirectInput code or modifier bit. The compact code is simply the position in
 * kKeyCodes, so the virtual key table and the KEY_ constants depend on the order of its entries.
 * Zero means "no key" throughout, which lets the lookups be chained without checks in between.
 */
#include "client/app/KeyCodes.h"

namespace {

// DirectInput key code and name of each key code 1 to 144 (index 0 unused).
struct KeyCodeEntry {
  // Differs in each entry from 1 on, so a search by it has at most one match.
  uint8_t ucDik;
  // Null only at index 0, which GetKeyName therefore must not return.
  const char* pcName;
};

// Codes 1 to 83 equal their DirectInput codes; after that the gaps are closed up, so 0x56 is code
// 84 and 0x9D is code 107. Inserting or removing an entry renumbers all that follow and would
// break kVirtualKeyCodes and the KEY_ constants.
constexpr KeyCodeEntry kKeyCodes[145] = {
    {0, nullptr},
    {0x01, "DIK_ESCAPE"}, {0x02, "DIK_1"}, {0x03, "DIK_2"}, {0x04, "DIK_3"}, {0x05, "DIK_4"}, {0x06, "DIK_5"},
    {0x07, "DIK_6"}, {0x08, "DIK_7"}, {0x09, "DIK_8"}, {0x0A, "DIK_9"}, {0x0B, "DIK_0"}, {0x0C, "DIK_MINUS"},
    {0x0D, "DIK_EQUALS"}, {0x0E, "DIK_BACK"}, {0x0F, "DIK_TAB"}, {0x10, "DIK_Q"}, {0x11, "DIK_W"}, {0x12, "DIK_E"},
    {0x13, "DIK_R"}, {0x14, "DIK_T"}, {0x15, "DIK_Y"}, {0x16, "DIK_U"}, {0x17, "DIK_I"}, {0x18, "DIK_O"},
    {0x19, "DIK_P"}, {0x1A, "DIK_LBRACKET"}, {0x1B, "DIK_RBRACKET"}, {0x1C, "DIK_RETURN"}, {0x1D, "DIK_LCONTROL"},
    {0x1E, "DIK_A"}, {0x1F, "DIK_S"}, {0x20, "DIK_D"}, {0x21, "DIK_F"}, {0x22, "DIK_G"}, {0x23, "DIK_H"},
    {0x24, "DIK_J"}, {0x25, "DIK_K"}, {0x26, "DIK_L"}, {0x27, "DIK_SEMICOLON"}, {0x28, "DIK_APOSTROPHE"},
    {0x29, "DIK_GRAVE"}, {0x2A, "DIK_LSHIFT"}, {0x2B, "DIK_BACKSLASH"}, {0x2C, "DIK_Z"}, {0x2D, "DIK_X"},
    {0x2E, "DIK_C"}, {0x2F, "DIK_V"}, {0x30, "DIK_B"}, {0x31, "DIK_N"}, {0x32, "DIK_M"}, {0x33, "DIK_COMMA"},
    {0x34, "DIK_PERIOD"}, {0x35, "DIK_SLASH"}, {0x36, "DIK_RSHIFT"}, {0x37, "DIK_MULTIPLY"}, {0x38, "DIK_LMENU"},
    {0x39, "DIK_SPACE"}, {0x3A, "DIK_CAPITAL"}, {0x3B, "DIK_F1"}, {0x3C, "DIK_F2"}, {0x3D, "DIK_F3"},
    {0x3E, "DIK_F4"}, {0x3F, "DIK_F5"}, {0x40, "DIK_F6"}, {0x41, "DIK_F7"}, {0x42, "DIK_F8"}, {0x43, "DIK_F9"},
    {0x44, "DIK_F10"}, {0x45, "DIK_NUMLOCK"}, {0x46, "DIK_SCROLL"}, {0x47, "DIK_NUMPAD7"}, {0x48, "DIK_NUMPAD8"},
    {0x49, "DIK_NUMPAD9"}, {0x4A, "DIK_SUBTRACT"}, {0x4B, "DIK_NUMPAD4"}, {0x4C, "DIK_NUMPAD5"},
    {0x4D, "DIK_NUMPAD6"}, {0x4E, "DIK_ADD"}, {0x4F, "DIK_NUMPAD1"}, {0x50, "DIK_NUMPAD2"}, {0x51, "DIK_NUMPAD3"},
    {0x52, "DIK_NUMPAD0"}, {0x53, "DIK_DECIMAL"}, {0x56, "DIK_OEM_102"}, {0x57, "DIK_F11"}, {0x58, "DIK_F12"},
    {0x64, "DIK_F13"}, {0x65, "DIK_F14"}, {0x66, "DIK_F15"}, {0x70, "DIK_KANA"}, {0x73, "DIK_ABNT_C1"},
    {0x79, "DIK_CONVERT"}, {0x7B, "DIK_NOCONVERT"}, {0x7D, "DIK_YEN"}, {0x7E, "DIK_ABNT_C2"},
    {0x8D, "DIK_NUMPADEQUALS"}, {0x90, "DIK_PREVTRACK"}, {0x91, "DIK_AT"}, {0x92, "DIK_COLON"},
    {0x93, "DIK_UNDERLINE"}, {0x94, "DIK_KANJI"}, {0x95, "DIK_STOP"}, {0x96, "DIK_AX"}, {0x97, "DIK_UNLABELED"},
    {0x99, "DIK_NEXTTRACK"}, {0x9C, "DIK_NUMPADENTER"}, {0x9D, "DIK_RCONTROL"}, {0xA0, "DIK_MUTE"},
    {0xA1, "DIK_CALCULATOR"}, {0xA2, "DIK_PLAYPAUSE"}, {0xA4, "DIK_MEDIASTOP"}, {0xAE, "DIK_VOLUMEDOWN"},
    {0xB0, "DIK_VOLUMEUP"}, {0xB2, "DIK_WEBHOME"}, {0xB3, "DIK_NUMPADCOMMA"}, {0xB5, "DIK_DIVIDE"},
    {0xB7, "DIK_SYSRQ"}, {0xB8, "DIK_RMENU"}, {0xC5, "DIK_PAUSE"}, {0xC7, "DIK_HOME"}, {0xC8, "DIK_UP"},
    {0xC9, "DIK_PRIOR"}, {0xCB, "DIK_LEFT"}, {0xCD, "DIK_RIGHT"}, {0xCF, "DIK_END"}, {0xD0, "DIK_DOWN"},
    {0xD1, "DIK_NEXT"}, {0xD2, "DIK_INSERT"}, {0xD3, "DIK_DELETE"}, {0xDB, "DIK_LWIN"}, {0xDC, "DIK_RWIN"},
    {0xDD, "DIK_APPS"}, {0xDE, "DIK_POWER"}, {0xDF, "DIK_SLEEP"}, {0xE3, "DIK_WAKE"}, {0xE5, "DIK_WEBSEARCH"},
    {0xE6, "DIK_WEBFAVORITES"}, {0xE7, "DIK_WEBREFRESH"}, {0xE8, "DIK_WEBSTOP"}, {0xE9, "DIK_WEBFORWARD"},
    {0xEA, "DIK_WEBBACK"}, {0xEB, "DIK_MYCOMPUTER"}, {0xEC, "DIK_MAIL"}, {0xED, "DIK_MEDIASELECT"},
};

// Key code of each virtual key (0: none).
constexpr uint8_t kVirtualKeyCodes[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 14, 15, 0, 0, 0, 28, 0, 0,
    0, 0, 0, 119, 58, 90, 0, 0, 0, 101, 0, 1, 92, 93, 0, 0,
    57, 122, 127, 125, 120, 123, 121, 124, 126, 0, 0, 0, 0, 128, 129, 0,
    11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0,
    0, 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 130, 131, 132, 0, 134,
    82, 79, 80, 81, 75, 76, 77, 71, 72, 73, 55, 78, 0, 74, 83, 116,
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 85, 86, 87, 88, 89, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    69, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    42, 54, 29, 107, 56, 118, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 39, 13, 51, 12, 52, 53,
    41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 26, 43, 27, 40, 0,
    0, 0, 84, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Virtual key of each scan code 1 to 87 (0: keep the message's own).
constexpr uint8_t kScanVirtualKeys[88] = {
    0x00, 0x1B, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30, 0x00, 0x00, 0x08, 0x09,
    0x51, 0x57, 0x45, 0x52, 0x54, 0x59, 0x55, 0x49, 0x4F, 0x50, 0x00, 0x00, 0x0D, 0x00, 0x41, 0x53,
    0x44, 0x46, 0x47, 0x48, 0x4A, 0x4B, 0x4C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5A, 0x58, 0x43, 0x56,
    0x42, 0x4E, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x70, 0x71, 0x72, 0x73, 0x74,
    0x75, 0x76, 0x77, 0x78, 0x79, 0x00, 0x00, 0x24, 0x26, 0x21, 0x00, 0x25, 0x0C, 0x27, 0x00, 0x23,
    0x28, 0x22, 0x2D, 0x2E, 0x00, 0x00, 0x00, 0x7A,
};

}  // namespace

// Linear search from index 1, so the unused entry cannot match and 0 yields 0. For example, 0x9D
// gives 107, while 0x54 has no entry and gives 0. The cast loses nothing, as the highest code is
// 144.
uint8_t KeyCodeOfDik(uint32_t uiDik) {
  for (uint32_t uiCode = 1; uiCode <= kKeyCodeCount; ++uiCode) {
    if (kKeyCodes[uiCode].ucDik == uiDik) return static_cast<uint8_t>(uiCode);
  }
  return 0;
}

// Inverse of KeyCodeOfDik: 107 gives 0x9D. Codes of 0 or above 144 give 0 instead of reading past
// the table.
uint32_t DikOfKeyCode(uint32_t uiCode) { return uiCode >= 1 && uiCode <= kKeyCodeCount ? kKeyCodes[uiCode].ucDik : 0; }

// Virtual key 0xA3, the right control, gives 107. Both Enter keys share virtual key 0x0D, so this
// lookup gives 28, the main one, for either.
uint8_t KeyCodeOfVirtualKey(uint32_t uiVirtualKey) { return uiVirtualKey < 256 ? kVirtualKeyCodes[uiVirtualKey] : 0; }

// Navigation keys win over the number pad where they share a scan code: 71 gives 0x24 (Home),
// which KeyCodeOfVirtualKey turns into 120, not the 71 of KEY_NUMPAD7.
uint32_t VirtualKeyOfScanCode(uint32_t uiScanCode) { return uiScanCode < 88 ? kScanVirtualKeys[uiScanCode] : 0; }

// Expects a DirectInput code, not a compact one: 0x9D gives "DIK_RCONTROL", but its key code 107
// gives the unknown text. The result is a string literal, never null, and must not be freed.
const char* GetKeyName(uint32_t uiDik) {
  const uint8_t ucCode = uiDik == 0 ? 0 : KeyCodeOfDik(uiDik);
  return ucCode == 0 ? "*** UNKNOWN ***" : kKeyCodes[ucCode].pcName;
}

// Expects a compact key code, so the right control is 107 here, not 0x9D. Left and right keys have
// separate bits, so both can be held in one mask and released independently; testing for either
// control takes 0x3, either shift 0xC0. Keys that are no modifier give 0, which leaves a mask
// unchanged when combined with OR.
uint32_t ModifierOfKeyCode(uint32_t uiCode) {
  switch (uiCode) {
    case KEY_LCONTROL: return 0x1;
    case KEY_RCONTROL: return 0x2;
    case KEY_LMENU: return 0x4;
    case KEY_RMENU: return 0x8;
    case KEY_LWIN: return 0x10;
    case KEY_RWIN: return 0x20;
    case KEY_LSHIFT: return 0x40;
    case KEY_RSHIFT: return 0x80;
    case KEY_CAPITAL: return 0x100;
    default: return 0;
  }
}
