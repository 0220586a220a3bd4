#pragma once
// 2 bytes: the total frame length, header included, u16 little-endian; read
// back as a signed value.
#include <cstdint>

#pragma pack(push, 1)
struct tagCorePacketHeader_ZV {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_ZV";
  static constexpr uint32_t kSize = 2;
  static constexpr uint32_t kMaxBody = 32765;

  // The sender stores the body length here and then adds the header's 2.
  void SetBodySize(uint32_t size) { Length = static_cast<uint16_t>(size); }
  void AddHeaderSize() { Length = static_cast<uint16_t>(Length + kSize); }
  // The signed total widened to 32 bits.
  uint32_t GetBodySize() const { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(Length))); }
  // A total below the header's own 2 bytes (which includes every total of
  // 32768 and more, negative when read signed) is no frame length.
  bool RecvBodySize(uint32_t /*limit*/, uint32_t& body) const {
    const int32_t total = static_cast<int16_t>(Length);
    if (total < static_cast<int32_t>(kSize)) return false;
    body = static_cast<uint32_t>(total) - kSize;
    return true;
  }

  uint16_t Length = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader_ZV) == 2);
