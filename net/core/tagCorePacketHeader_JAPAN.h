#pragma once
// 3 bytes: the marker 0x55, then the body length as u16 big-endian.
#include <cstdint>

#pragma pack(push, 1)
struct tagCorePacketHeader_JAPAN {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_JAPAN";
  static constexpr uint32_t kSize = 3;
  static constexpr uint32_t kMaxBody = 65534;

  // The length bytes are always written, by SetBodySize or by the received
  // bytes, before they are read.
  tagCorePacketHeader_JAPAN() : Marker(0x55) {}

  void SetBodySize(uint32_t size) {
    Length[0] = static_cast<uint8_t>(size >> 8);
    Length[1] = static_cast<uint8_t>(size);
  }
  uint32_t GetBodySize() const { return static_cast<uint32_t>(Length[0] << 8 | Length[1]); }
  bool RecvBodySize(uint32_t /*limit*/, uint32_t& body) const {
    body = GetBodySize();
    return true;
  }

  uint8_t Marker;  // never read
  uint8_t Length[2];
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader_JAPAN) == 3);
