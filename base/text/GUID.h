#pragma once
// The 16-byte key of units, pilots, items, parties and sessions, in the
// Windows GUID layout. It travels as its raw bytes, so the layout is a format.
#include <cstdint>
#include <cstring>
#include <string>

namespace Kt {

#pragma pack(push, 1)
class GUID {
 public:
  GUID() { Clear(); }
  explicit GUID(const std::string& text);
  explicit GUID(const std::wstring& text);

  void Clear();
  // Fills the GUID with a new random identifier; false when the system
  // cannot provide one (the GUID is then unchanged).
  bool Generate();
  // A new GUID, or the null GUID when none can be made.
  static GUID Create();
  static const GUID& NullData();

  // Asked of many keys every frame: two loads, no call.
  bool IsNull() const {
    uint64_t low;
    uint64_t high;
    std::memcpy(&low, this, sizeof(low));
    std::memcpy(&high, reinterpret_cast<const uint8_t*>(this) + sizeof(low), sizeof(high));
    return (low | high) == 0;
  }
  bool IsNotNull() const { return !IsNull(); }

  bool operator==(const GUID& other) const;
  bool operator!=(const GUID& other) const { return !(*this == other); }
  // Map-key order: each 8-byte half as a signed little-endian 64-bit number.
  // Not the order of the text form.
  bool operator<(const GUID& other) const;
  bool operator>(const GUID& other) const { return other < *this; }

  // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper case.
  std::wstring str() const;

  // Parses the 36-character text form. A malformed text gives false and
  // leaves fields already read in place; callers wanting all or nothing
  // clear the GUID first.
  bool Set(const std::wstring& text);
  bool Set(const std::string& text);
  // The braced form: the first character is skipped and the next 36 are
  // read; a shorter text or a null pointer gives false.
  bool Set(const char* text);

  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
#pragma pack(pop)
static_assert(sizeof(GUID) == 16);

bool IsNullGuid(const GUID& guid);
bool IsNotNullGuid(const GUID& guid);

}  // namespace Kt
