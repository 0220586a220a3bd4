/*
 * Cuts a text to what a fixed buffer can hold.
 */
#include "client/net/DispatchText.h"

#include "platform/crt/WideString.h"

void FitTextBuffer(std::wstring& text, size_t bufferUnits) {
  // One unit is kept for the terminator, so 260 leaves 259; testing for 0 keeps the subtraction
  // from wrapping.
  crt::TruncateUtf16(text, bufferUnits == 0 ? 0 : bufferUnits - 1);
}
