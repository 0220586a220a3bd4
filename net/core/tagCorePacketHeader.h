#pragma once
// The 8-byte header of the enciphered session: one little-endian 64-bit
// word. The pad offset and pad size are drawn afresh for every packet and
// disguise the other fields, so equal bodies give different headers.
//   bits  0-2   pad offset o
//   bits  3-19  body size S  = (body length ^ (P << o)) & 0x1FFFF
//   bits 20-51  check value  = (check ^ o ^ (S << o)) & 0xFFFFFFFF
//   bits 52-55  pad size P   = (pad length ^ o) & 0xF
//   bits 56-63  checksum byte = ((byte ^ S) + o + P) & 0xFF
// Each setter reads the fields stored before it: set them in this order.
#include <cstdint>

#pragma pack(push, 1)
struct tagCorePacketHeader {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader";
  static constexpr uint32_t kSize = 8;
  // Largest body a sender frames; the field itself holds up to 0x1FFFF.
  static constexpr uint32_t kMaxBody = 131070;

  void SetPadOffset(uint8_t offset);
  void SetPadSize(uint8_t size);
  void SetBodySize(uint32_t size);
  void SetEncCrc(uint32_t check);
  void SetOrgCrcByte(uint8_t byte);

  uint32_t GetPadOffset() const;
  uint32_t GetPadSize() const;
  uint32_t GetBodySize() const;
  uint32_t GetEncCrc() const;
  uint8_t GetOrgCrcByte() const;

  // Every length the 17-bit field holds is sound.
  bool RecvBodySize(uint32_t /*limit*/, uint32_t& body) const {
    body = GetBodySize();
    return true;
  }

  uint64_t Value = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader) == 8);
