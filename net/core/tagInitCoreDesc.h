#pragma once
// Registration of an acceptor (kind 1) or a connector (kind 2).
#include <cstdint>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "net/core/tagRegist_Base.h"

namespace Kt {
class Stream;
}
namespace Tesk {
class CSession_Base;
}

struct tagInitCoreDesc : tagRegist_Base {
  using OnConnectFunc = void (*)(Tesk::CSession_Base* session);
  using OnDisconnectFunc = void (*)(Tesk::CSession_Base* session);
  using OnRecvFunc = void (*)(Tesk::CSession_Base* session, Kt::Stream* packet);

  // Largest body a peer may announce on the kinds whose length field reaches
  // 4 GiB, and the largest uncompressed length of a file-server body.
  static constexpr uint32_t kDefaultRecvBodyLimit = 0x1000000;
  static constexpr uint32_t kDefaultTrafficLimit = 0x20000000;

  tagInitCoreDesc();

  // All three callbacks are set.
  bool IsComplete() const;

  void WriteToPacket(Kt::Stream& stream) const;
  // Applied to a fresh descriptor: a member whose bytes are missing keeps
  // its constructor value.
  void ReadFromPacket(Kt::Stream& stream);

  // Acceptors: the initial value of the accepting flag.
  uint8_t StartFlag = 0;
  Kt::GUID RegistGuid;
  // Acceptors: where to listen, and a second address shown in the state
  // lines only. Connectors read neither.
  Tesk::tagAddress BindAddr;
  Tesk::tagAddress NatAddr;
  // Per session: high-water mark of the send queue in bytes, and the highest
  // average receive rate in bytes per second.
  uint32_t TrafficLimit = kDefaultTrafficLimit;
  // Carried and copied, never read by the core.
  uint32_t Reserved = 0;
  uint8_t UserFlag = 0;
  uint32_t WorkerCount;
  uint32_t SessionType = 0;  // Tesk::eSessionType
  // Echoed as the registration result's Extra.
  uint32_t UserValue = 0;
  // Once per finished connect attempt or accepted connection.
  OnConnectFunc OnConnect = nullptr;
  OnDisconnectFunc OnDisconnect = nullptr;
  // Once per received packet, on a proactor thread.
  OnRecvFunc OnRecv = nullptr;
  uint32_t RecvBodyLimit = kDefaultRecvBodyLimit;
};
