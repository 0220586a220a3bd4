#pragma once
// 8 bytes: the first 4 bytes of the application's packet, then the length of
// the rest as 4 ASCII decimal digits with leading zeros.
#include <cstdint>

#pragma pack(push, 1)
struct tagCorePacketHeader_QUORVAT {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_QUORVAT";
  static constexpr uint32_t kSize = 8;
  static constexpr uint32_t kMaxBody = 9995;
  // The packet's first 4 bytes travel in the header.
  static constexpr uint32_t kPrefix = 4;
  static constexpr uint32_t kMinPacket = kPrefix;
  static constexpr uint32_t kMaxPacket = 9999;

  // Values above 9999 do not fit the four digits; senders never pass them.
  void SetBodySize(uint32_t size);
  // The digits read as a decimal number: reading stops at the first
  // non-digit, no digits give 0.
  uint32_t GetBodySize() const;
  // The length as read; every header frames.
  bool RecvBodySize(uint32_t limit, uint32_t& body) const;

  uint8_t Prefix[kPrefix] = {};
  char Digits[4] = {};
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader_QUORVAT) == 8);
