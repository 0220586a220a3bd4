#pragma once
// One value of a result row: its OLE DB type code and its bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kt {
class Stream;
}

namespace Tesk {

class DBValue {
 public:
  static constexpr uint16_t kNarrowText = 129;
  static constexpr uint16_t kWideText = 130;

  DBValue() { Data.reserve(16); }

  // Copies the bytes unless the length is 0; the type stays.
  void Set(const void* bytes, size_t length);
  // Copies the value into a destination of exactly its size. Otherwise the
  // destination is zeroed, a value with data logs the mismatch, and the
  // result is false.
  bool Pop(void* destination, size_t length) const;
  // Narrow or wide text; false, text empty, for a value of another type or
  // without data.
  bool Pop(std::string& text) const;
  bool Pop(std::wstring& text) const;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  uint16_t Type = 0;
  std::vector<uint8_t> Data;
};

}  // namespace Tesk
