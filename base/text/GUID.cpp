/*
 * Creates, compares, prints and parses GUIDs. Parsing walks the text group by group, each dashed
 * read handing on the position where the next begins, and the narrow-text forms end in the wide
 * one. New values come from the kernel's random source.
 */
#include "base/text/GUID.h"

#include <sys/random.h>

#include <algorithm>
#include <cstring>

#include "base/text/TextConvert.h"
#include "platform/crt/Format.h"

namespace Kt {
namespace {

constexpr size_t kTextLength = 36;

// Copied with memcpy, so the bytes need no int64_t alignment and no aliasing rule is broken;
// offset is 0 or 8.
int64_t SignedHalf(const GUID& guid, size_t offset) {
  int64_t value;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&guid) + offset, sizeof(value));
  return value;
}

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Reads the group text[begin, end) as up to maxDigits hexadecimal digits,
// stopping at the first other character (a group starting with one reads as
// 0). An empty group, or one that lies beyond the text, gives false.
bool ReadHexGroup(const std::wstring& text, size_t begin, size_t end, size_t maxDigits, uint32_t& value) {
  end = std::min(end, text.size());
  if (begin >= end) return false;
  value = 0;
  // Digits beyond maxDigits are ignored: with a limit of 4, "12345" reads as 0x1234.
  for (size_t i = begin; i < end && i - begin < maxDigits; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) break;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  return true;
}

// Reads the dash-delimited group starting at begin; next is set past its dash.
bool ReadDashedGroup(const std::wstring& text, size_t begin, size_t maxDigits, uint32_t& value, size_t& next) {
  const size_t dash = text.find(L'-', begin);
  if (dash == std::wstring::npos) return false;
  next = dash + 1;
  return ReadHexGroup(text, begin, dash, maxDigits, value);
}

}  // namespace

GUID::GUID(const std::string& text) {
  Clear();
  Set(text);
}

GUID::GUID(const std::wstring& text) {
  Clear();
  Set(text);
}

void GUID::Clear() {
  Data1 = 0;
  Data2 = 0;
  Data3 = 0;
  std::memset(Data4, 0, sizeof(Data4));
}

bool GUID::Generate() {
  // Filled and adjusted as a local, so a failed or short read leaves this object unchanged.
  GUID fresh;
  if (getrandom(&fresh, sizeof(fresh), 0) != static_cast<ssize_t>(sizeof(fresh))) return false;
  // A random GUID: version 4, variant 10 in the high bits.
  fresh.Data3 = static_cast<uint16_t>((fresh.Data3 & 0x0FFF) | 0x4000);
  // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF; likewise Data3 0xFFFF
  // became 0x4FFF above.
  fresh.Data4[0] = static_cast<uint8_t>((fresh.Data4[0] & 0x3F) | 0x80);
  *this = fresh;
  return true;
}

// Gives the all-zero GUID when no random bytes could be had, so callers can test for null.
GUID GUID::Create() {
  GUID guid;
  if (!guid.Generate()) guid.Clear();
  return guid;
}

const GUID& GUID::NullData() {
  static const GUID null;
  return null;
}

bool GUID::operator==(const GUID& other) const { return std::memcmp(this, &other, sizeof(*this)) == 0; }

// Compares the halves as signed host integers, not in text order. On a little-endian machine Data3
// weighs most in the first half, and a Data3 of 0x8000 or more makes that half negative, sorting
// it first.
bool GUID::operator<(const GUID& other) const {
  const int64_t first = SignedHalf(*this, 0);
  const int64_t otherFirst = SignedHalf(other, 0);
  if (first != otherFirst) return first < otherFirst;
  return SignedHalf(*this, 8) < SignedHalf(other, 8);
}

std::wstring GUID::str() const {
  return crt::Format(L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", uint32_t{Data1}, uint16_t{Data2},
                     uint16_t{Data3}, Data4[0], Data4[1], Data4[2], Data4[3], Data4[4], Data4[5], Data4[6], Data4[7]);
}

// Needs exactly 36 characters, without braces. Fields are stored as their groups are read, so a
// false return can leave the earlier ones changed.
bool GUID::Set(const std::wstring& text) {
  if (text.size() != kTextLength) return false;
  uint32_t value = 0;
  size_t pos = 0;
  // pos goes in by value as the start and by reference as the next start, so each call moves it
  // past one dash.
  if (!ReadDashedGroup(text, pos, 8, value, pos)) return false;
  Data1 = value;
  if (!ReadDashedGroup(text, pos, 4, value, pos)) return false;
  Data2 = static_cast<uint16_t>(value);
  if (!ReadDashedGroup(text, pos, 4, value, pos)) return false;
  Data3 = static_cast<uint16_t>(value);
  if (!ReadDashedGroup(text, pos, 4, value, pos)) return false;
  // The fourth group fills two bytes, high one first: 0x89AB gives 0x89 and 0xAB.
  Data4[0] = static_cast<uint8_t>(value >> 8);
  Data4[1] = static_cast<uint8_t>(value);
  // The last group's 12 digits do not fit in 32 bits, so it is read as 4 digits and then 8.
  if (!ReadHexGroup(text, pos, pos + 4, 4, value)) return false;
  Data4[2] = static_cast<uint8_t>(value >> 8);
  Data4[3] = static_cast<uint8_t>(value);
  if (!ReadHexGroup(text, pos + 4, pos + 12, 8, value)) return false;
  // The shifts run 24, 16, 8, 0, so 0xCCDDEEFF is stored as CC, DD, EE, FF, in text order.
  for (int i = 0; i < 4; ++i) Data4[4 + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
  return true;
}

bool GUID::Set(const std::string& text) { return Set(UNI(text)); }

// Skips the first character unchecked, as in a braced "{...}" text, and reads the 36 after it. At
// least 37 characters are needed, and what follows them is ignored.
bool GUID::Set(const char* text) {
  if (text == nullptr || std::strlen(text) < 1 + kTextLength) return false;
  return Set(std::string(text + 1, kTextLength));
}

bool IsNullGuid(const GUID& guid) { return guid.IsNull(); }
bool IsNotNullGuid(const GUID& guid) { return guid.IsNotNull(); }

}  // namespace Kt
