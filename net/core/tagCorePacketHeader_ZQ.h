#pragma once
// 2 bytes: the body length, u16 little-endian.
#include <cstdint>

#pragma pack(push, 1)
struct tagCorePacketHeader_ZQ {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_ZQ";
  static constexpr uint32_t kSize = 2;
  static constexpr uint32_t kMaxBody = 65534;

  void SetBodySize(uint32_t size) { Length = static_cast<uint16_t>(size); }
  uint32_t GetBodySize() const { return Length; }
  bool RecvBodySize(uint32_t /*limit*/, uint32_t& body) const {
    body = GetBodySize();
    return true;
  }

  uint16_t Length = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader_ZQ) == 2);
