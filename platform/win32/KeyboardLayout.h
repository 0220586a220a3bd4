#pragma once
// The characters the keys type, as the message loop's translation gives
// them: the keyboard is taken to be a US one.
#include <cstdint>

namespace win32 {

// The key's character in the 256-byte key state (high bit: down, low bit:
// toggled) into the buffer; answers the number written, 0 for a key that
// types nothing. Control turns a letter into its control code, as Windows
// does. The scan code and flags are not read.
int32_t ToUnicode(uint32_t virtualKey, uint32_t scanCode, const uint8_t* keyState, wchar_t* buffer, int32_t size,
                  uint32_t flags);

}  // namespace win32
