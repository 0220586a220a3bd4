#pragma once
// Records that name the server processes of a realm, shared by the realm
// list and the server framework's own server list.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
// One server process: realm, channel, server number and server type.
// Channel 0 is a realm's public channel; server type 1 is a channel's centre.
struct SERVER_IDENTITY {
  int16_t nRealm = 0;
  int16_t nChannel = 0;
  int16_t nServerNo = 0;
  int16_t nServerType = 0;

  bool operator<(const SERVER_IDENTITY& other) const;
  bool operator==(const SERVER_IDENTITY& other) const;
  // " SERVER.ID[R:1,C:2,S:3,T:4]", with its leading blank.
  std::wstring str() const;
};
#pragma pack(pop)
static_assert(sizeof(SERVER_IDENTITY) == 8);

// An IPv4 address as held (network order) and a port: 6 bytes on the wire.
struct tagNetAddr {
  uint32_t ip = 0;
  uint16_t wPort = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// One server process of the server list.
struct TBL_SERVERLIST {
  SERVER_IDENTITY kIdentity;
  std::wstring kText;
  // For a centre server: the name of its channel.
  std::wstring kChannelName;
  tagNetAddr kAddr1;
  tagNetAddr kAddr2;
  tagNetAddr kAddr3;
  tagNetAddr kAddr4;
  // Run-time links of the server framework; never serialised.
  uint32_t dwSession = 0;
  uint32_t dwSession2 = 0;

  // Identity, texts and the four addresses; 40 bytes with empty texts.
  static constexpr uint32_t kMinWireSize = 8 + 4 + 4 + 4 * 6;
  void WriteToPacket(Kt::Stream& stream) const;
  // The second and fourth addresses take, field by field, what they lack
  // from the first and the third. False at the first field missing.
  bool ReadFromPacket(Kt::Stream& stream);
};
