/*
 * Turns bytes into base64 text and back. Both directions work in groups of three bytes and four
 * digits through one 32-bit number: PutDigits writes a number highest digit first, and Number
 * reads it back in the same order. The tail must be treated alike on both sides, since it is a
 * plain number and not the left-aligned bits of common base64.
 */
#include "engine/entity/NiBase64.h"

#include <cstring>

namespace {

const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 for every code that is not a digit, bytes of 128 and above included.
int Digit(char c) {
  // strchr also finds the terminating zero, so without the test a NUL would count as digit 64.
  const char* found = c ? std::strchr(ALPHABET, c) : nullptr;
  return found ? static_cast<int>(found - ALPHABET) : -1;
}

bool Number(const char* digits, size_t count, uint32_t& value) {
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    int d = Digit(digits[i]);
    if (d < 0) return false;
    value = value * 64 + static_cast<uint32_t>(d);
  }
  return true;
}

void PutDigits(std::string& text, uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) text += ALPHABET[(value >> (6 * i)) & 63];
}

}  // namespace

std::string Base64Encode(const uint8_t* bytes, size_t count, size_t limit) {
  size_t k = limit != 0 && limit < count ? limit : count;
  std::string text;
  text.reserve(k / 3 * 4 + 3);
  size_t i = 0;
  for (; i + 3 <= k; i += 3) PutDigits(text, bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2], 4);
  // The byte 255 is 3 * 64 + 63 and becomes "D/".
  if (k - i == 1) PutDigits(text, bytes[i], 2);
  if (k - i == 2) PutDigits(text, bytes[i] << 8 | bytes[i + 1], 3);
  return text;
}

bool Base64Decode(uint8_t* output, const char* text, size_t& decoded) {
  decoded = 0;
  size_t length = std::strlen(text);
  uint32_t value;
  for (size_t group = 0; group + 4 <= length; group += 4) {
    if (!Number(text + group, 4, value)) break;
    output[decoded++] = static_cast<uint8_t>(value >> 16);
    output[decoded++] = static_cast<uint8_t>(value >> 8);
    output[decoded++] = static_cast<uint8_t>(value);
  }
  // After a bad group the rest is at least 4, which fails the test below; an empty text has rest 0
  // and succeeds.
  size_t rest = length - decoded / 3 * 4;
  const char* tail = text + decoded / 3 * 4;
  bool ok = rest < 4 && rest != 1 && Number(tail, rest, value);
  if (ok && rest == 2) output[decoded++] = static_cast<uint8_t>(value);
  if (ok && rest == 3) {
    output[decoded++] = static_cast<uint8_t>(value >> 8);
    output[decoded++] = static_cast<uint8_t>(value);
  }
  if (!ok && length > 0) output[0] = 0;
  return ok;
}
