#pragma once
// 9 bytes: the body length, u32 little-endian as on the server-to-server
// kind, then 5 bytes of zero that are never read.
#include <cstdint>

#include "net/core/tagCorePacketHeader_ServerToServer.h"

#pragma pack(push, 1)
struct tagCorePacketHeader_FileServer : tagCorePacketHeader_ServerToServer {
  static constexpr wchar_t kName[] = L"struct tagCorePacketHeader_FileServer";
  static constexpr uint32_t kSize = 9;

  uint32_t Unused = 0;
  uint8_t UnusedByte = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCorePacketHeader_FileServer) == 9);
