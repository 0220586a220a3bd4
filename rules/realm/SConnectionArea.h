#pragma once
// The area of a connection: the area number and the CT code, one 4-byte
// block on the wire.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SConnectionArea {
  int16_t nArea = 0;
  int16_t nCTCode = 0;

  void Clear() { *this = SConnectionArea(); }
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
  std::wstring ToString() const;
};
#pragma pack(pop)
static_assert(sizeof(SConnectionArea) == 4);
