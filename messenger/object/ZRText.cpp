#include "messenger/object/ZRText.h"

#include <string.h>

#include "messenger/stream/CZRSerializableDecoder.h"

void CopyZRText(char16_t* destination, size_t capacity, const char16_t* source) {
  if (destination == nullptr || capacity == 0) return;
  size_t i = 0;
  if (source != nullptr) {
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
