#pragma once
// Nothing on the wire: a frame is whatever one read delivered. The length is
// kept in memory only.
#include <cstdint>

struct tagCorePacketHeader_NoHeader {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_NoHeader";
  static constexpr uint32_t kSize = 0;
  static constexpr uint32_t kMaxBody = 600000;

  void SetBodySize(uint32_t size) { Length = static_cast<uint16_t>(size); }

  uint16_t Length = 0;
};
