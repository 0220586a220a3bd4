/*
 * Handles fixed UTF-16 fields and their conversion to and from wide strings, which needs a wchar_t
 * wider than 16 bits.
 */
#include "messenger/object/ZRText.h"

#include <string.h>

#include "messenger/stream/CZRSerializableDecoder.h"

void CopyZRText(char16_t* destination, size_t capacity, const char16_t* source) {
  if (destination == nullptr || capacity == 0) return;
  size_t i = 0;
  if (source != nullptr) {
    // Stopping at i + 1 leaves room for the terminator: capacity 4 keeps three units and ends at
    // index 3.
    for (; i + 1 < capacity && source[i] != 0; ++i) destination[i] = source[i];
  }
  destination[i] = 0;
}

void ReadZRText(CZRSerializableDecoder& decoder, char16_t* destination, size_t capacity) {
  decoder.ReadWideString(destination, static_cast<uint32_t>(capacity));
}

void WipeZRText(char16_t* text, size_t capacity) {
  if (text != nullptr) explicit_bzero(text, capacity * sizeof(char16_t));
}

std::wstring ZRTextToWide(const char16_t* text) {
  std::wstring wide;
  for (size_t i = 0; text != nullptr && text[i] != 0; ++i) {
    const char32_t unit = text[i];
    // Reading one ahead stays inside the text, because the current unit is not the terminator.
    const char32_t next = text[i + 1];
    if (unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
      // The units 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired surrogate
      // goes through the other branch unchanged.
      wide.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00)));
      ++i;
    } else {
      wide.push_back(static_cast<wchar_t>(unit));
    }
  }
  return wide;
}

std::u16string WideToZRText(const std::wstring& text) {
  std::u16string units;
  for (wchar_t c : text) {
    const char32_t code = static_cast<char32_t>(c);
    if (code >= 0x10000 && code <= 0x10FFFF) {
      // The reverse split: 0x1F600 leaves 0xF600, whose upper part 0x3D gives 0xD83D and lower
      // part 0x200 gives 0xDE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  return units;
}
