#pragma once
// What code shared with the servers asks of the server process it runs in:
// the process's own identity, its run flags and notice switch, and sending
// to the other servers of the cluster. A server process installs its
// configuration at start-up; the client installs none, so there the identity
// reads all zero, no run flag or notice bit is set and nothing is sent.
#include <cstdint>

#include "base/net/SERVER_IDENTITY.h"

namespace Kt {
class Stream;
}

class IServerProcess {
 public:
  static constexpr uint16_t kRunDebug = 0x0001;

  virtual ~IServerProcess() = default;
  virtual SERVER_IDENTITY OwnIdentity() const = 0;
  virtual uint16_t RunFlags() const = 0;
  // Bit 0 lets system notices that are not forced reach the players.
  virtual uint32_t NoticeSwitch() const = 0;
  // Sends a copy to every attached server of the type; whether any got one.
  virtual bool SendToServerType(int16_t serverType, const Kt::Stream& packet) = 0;
  // Sends to the one server the identity names; whether it got the packet.
  virtual bool SendToServer(const SERVER_IDENTITY& server, const Kt::Stream& packet) = 0;

  // The installed process outlives every later use; null uninstalls.
  static void Install(IServerProcess* process);
  static IServerProcess* Installed();
};

// The installed process's answers, or those of a process without one.
SERVER_IDENTITY OwnServerIdentity();
uint16_t OwnRunFlags();
uint32_t OwnNoticeSwitch();
bool SendToServerType(int16_t serverType, const Kt::Stream& packet);
bool SendToServer(const SERVER_IDENTITY& server, const Kt::Stream& packet);
