#pragma once
// The name of one server process: realm, channel, server number and server
// type. Shared by the realm list, the server framework and the game rules.
#include <cstdint>
#include <string>

#pragma pack(push, 1)
// Channel 0 is a realm's public channel. Server types: 1 centre, 2 map,
// 3 login, 4 switch, 5 MMC, 8 item, 9 contents, 10 log, 11 consent, 12 GM
// server, 14 immigration, 20 SMC, 30 AP.
struct SERVER_IDENTITY {
  int16_t nRealm = 0;
  int16_t nChannel = 0;
  int16_t nServerNo = 0;
  int16_t nServerType = 0;

  bool operator<(const SERVER_IDENTITY& other) const;
  bool operator==(const SERVER_IDENTITY& other) const;
  bool operator!=(const SERVER_IDENTITY& other) const { return !(*this == other); }
  // " SERVER.ID[R:1,C:2,S:3,T:4]", with its leading blank.
  std::wstring str() const;
};
#pragma pack(pop)
static_assert(sizeof(SERVER_IDENTITY) == 8);
