/*
 * Formats text into bounded buffers and rewrites line ends.
 */
#include "engine/system/NiSprintf.h"

#include <cstdio>
#include <cstring>

int NiVsprintf(char* buffer, size_t size, const char* format, va_list args) {
  if (size == 0) return 1;
  int length = std::vsnprintf(buffer, size, format, args);
  if (length < 0) {
    buffer[0] = 0;
    return -1;
  }
  // vsnprintf reports the length the full text needs: 10 characters in a buffer of 10 count as
  // cut, since the terminator takes one place.
  return static_cast<size_t>(length) < size ? length : -1;
}

int NiSprintf(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int length = NiVsprintf(buffer, size, format, args);
  va_end(args);
  return length;
}

size_t NiConvertLineEnds(char* buffer, size_t size) {
  constexpr size_t AREA = 1024;
  char area[AREA];
  size_t produced = 0;
  for (size_t i = 0; i < size && buffer[i] != 0; ++i) {
    bool bare = buffer[i] == '\n' && (i == 0 || buffer[i - 1] != '\r');
    // A pair needs room for both characters, so it is written whole or left out.
    if (bare && produced <= AREA - 4) {
      area[produced++] = '\r';
      area[produced++] = '\n';
    } else if (!bare && produced < AREA - 2) {
      area[produced++] = buffer[i];
    }
  }
  if (size == 0) return 0;
  // One place is kept for the terminator.
  size_t length = produced < size ? produced : size - 1;
  std::memcpy(buffer, area, length);
  buffer[length] = 0;
  return length;
}
