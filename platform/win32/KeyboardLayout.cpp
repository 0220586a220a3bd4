#include "platform/win32/KeyboardLayout.h"

#include "platform/win32/WindowTypes.h"

namespace win32 {
namespace {

struct KeyCharacters {
  uint32_t virtualKey;
  wchar_t plain;
  wchar_t shifted;
};

// The US layout's punctuation and keypad keys.
constexpr KeyCharacters kKeys[] = {
    {0x20, L' ', L' '},  {0xBA, L';', L':'},  {0xBB, L'=', L'+'},  {0xBC, L',', L'<'},  {0xBD, L'-', L'_'},
    {0xBE, L'.', L'>'},  {0xBF, L'/', L'?'},  {0xC0, L'`', L'~'},  {0xDB, L'[', L'{'},  {0xDC, L'\\', L'|'},
    {0xDD, L']', L'}'},  {0xDE, L'\'', L'"'}, {0x6A, L'*', L'*'},  {0x6B, L'+', L'+'},  {0x6D, L'-', L'-'},
    {0x6E, L'.', L'.'},  {0x6F, L'/', L'/'},
};
constexpr wchar_t kShiftedDigits[] = L")!@#$%^&*(";

bool Down(const uint8_t* keyState, uint32_t key) { return (keyState[key] & 0x80) != 0; }

wchar_t CharacterOf(uint32_t virtualKey, const uint8_t* keyState) {
  const bool shift = Down(keyState, VK_SHIFT) || Down(keyState, VK_LSHIFT) || Down(keyState, VK_RSHIFT);
  const bool control = Down(keyState, VK_CONTROL) || Down(keyState, VK_LCONTROL) || Down(keyState, VK_RCONTROL);
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    if (control) return static_cast<wchar_t>(virtualKey - 'A' + 1);
    const bool capital = shift != ((keyState[VK_CAPITAL] & 1) != 0);
    return static_cast<wchar_t>(capital ? virtualKey : virtualKey + 0x20);
  }
  // Backspace, Tab, Enter and Escape type their control codes.
  if (virtualKey == VK_BACK || virtualKey == VK_TAB || virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) {
    return static_cast<wchar_t>(virtualKey);
  }
  if (control) return 0;
  if (virtualKey >= '0' && virtualKey <= '9') {
    return shift ? kShiftedDigits[virtualKey - '0'] : static_cast<wchar_t>(virtualKey);
  }
  if (virtualKey >= 0x60 && virtualKey <= 0x69) return static_cast<wchar_t>(L'0' + (virtualKey - 0x60));
  for (const KeyCharacters& key : kKeys) {
    if (key.virtualKey == virtualKey) return shift ? key.shifted : key.plain;
  }
  return 0;
}

}  // namespace

int32_t ToUnicode(uint32_t virtualKey, uint32_t, const uint8_t* keyState, wchar_t* buffer, int32_t size, uint32_t) {
  if (keyState == nullptr || buffer == nullptr || size < 1 || virtualKey > 0xFF) return 0;
  const wchar_t character = CharacterOf(virtualKey, keyState);
  if (character == 0) return 0;
  buffer[0] = character;
  return 1;
}

}  // namespace win32
