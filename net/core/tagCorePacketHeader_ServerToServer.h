#pragma once
// 4 bytes: the body length, u32 little-endian.
#include <cstdint>

#pragma pack(push, 1)
struct tagCorePacketHeader_ServerToServer {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_ServerToServer";
  static constexpr uint32_t kSize = 4;
  static constexpr uint32_t kMaxBody = 4294967294u;

  void SetBodySize(uint32_t size) { Length = size; }
  uint32_t GetBodySize() const { return Length; }
  // A peer could announce almost 4 GiB: lengths above the limit are refused.
  bool RecvBodySize(uint32_t limit, uint32_t& body) const {
    body = GetBodySize();
    return body <= limit;
  }

  uint32_t Length = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader_ServerToServer) == 4);
