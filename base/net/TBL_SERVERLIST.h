#pragma once
// One server process of a cluster's server list, shared by the realm list
// and the server framework's server table.
#include <cstdint>
#include <string>

#include "base/net/SERVER_IDENTITY.h"
#include "base/net/tagAddress.h"

namespace Kt {
class Stream;
}
namespace Tesk {
class CSession_Base;
}

struct TBL_SERVERLIST {
  SERVER_IDENTITY kIdentity;
  std::wstring kText;
  // For a centre server: the name of its channel.
  std::wstring kChannelName;
  // The log server is reached at the first address; switch, login and
  // public-centre servers at the second.
  Tesk::tagAddress kAddr1;
  Tesk::tagAddress kAddr2;
  Tesk::tagAddress kAddr3;
  Tesk::tagAddress kAddr4;
  // Run-time state of the server framework; never serialised. The session
  // of the attached server, and a value the framework keeps for it; both
  // are cleared when that session goes.
  Tesk::CSession_Base* pkSession = nullptr;
  uint32_t dwState = 0;

  // Identity, texts and the four addresses; 40 bytes with empty texts.
  static constexpr uint32_t kMinWireSize = 8 + 4 + 4 + 4 * 6;
  void WriteToPacket(Kt::Stream& stream) const;
  // The second and fourth addresses take, field by field, what they lack
  // from the first and the third. False at the first field missing.
  bool ReadFromPacket(Kt::Stream& stream);
};
