#pragma once
// The path a player's packets leave the process by: each goes wrapped in
// packet 72 (the value 1, the member GUID, the packet as a byte count and
// its bytes) to the server the identity names. While direct sending is off,
// packets that may wait are queued (at most Limit; above it the oldest goes
// out at once) and sent, oldest first, when direct sending comes back on;
// what is still queued when the module goes is dropped with it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

#include "base/net/IServerProcess.h"
#include "base/text/Stream.h"

template <class TGuid, class TIdentity, class TStream, size_t Limit>
class QdNetModule {
 public:
  static constexpr uint16_t kWrapPacket = 72;

  QdNetModule() = default;
  QdNetModule(const QdNetModule&) = delete;
  QdNetModule& operator=(const QdNetModule&) = delete;
  virtual ~QdNetModule() = default;

  // Whether the packet went out or was queued.
  virtual bool Send(const TStream& stream, bool sendNow, bool mayQueue) {
    if (m_bDirect || sendNow) return SendWrapped(stream);
    if (!mayQueue) return false;
    m_kQueue.push_back(stream);
    if (m_kQueue.size() > Limit) {
      TStream oldest = std::move(m_kQueue.front());
      m_kQueue.pop_front();
      SendWrapped(oldest);
    }
    return true;
  }

  void SetDirect(bool direct) {
    m_bDirect = direct;
    if (!direct) return;
    while (!m_kQueue.empty()) {
      SendWrapped(m_kQueue.front());
      m_kQueue.pop_front();
    }
  }
  bool IsDirect() const { return m_bDirect; }

  void Set(const TGuid& memberGuid, const TIdentity& identity) {
    m_kMemberGuid = memberGuid;
    m_kIdentity = identity;
  }
  void SetMemberGuid(const TGuid& guid) { m_kMemberGuid = guid; }
  const TGuid& GetMemberGuid() const { return m_kMemberGuid; }
  const TIdentity& GetIdentity() const { return m_kIdentity; }
  void SetIdentity(const TIdentity& identity) { m_kIdentity = identity; }
  size_t GetQueueSize() const { return m_kQueue.size(); }

 private:
  bool SendWrapped(const TStream& stream) const {
    Kt::Stream packet(kWrapPacket);
    packet.Push(uint32_t{1});
    packet.Push(m_kMemberGuid);
    packet.Push(static_cast<uint32_t>(stream.RemainSize()));
    packet.Push(stream);
    return SendToServer(m_kIdentity, packet);
  }

  TGuid m_kMemberGuid;
  TIdentity m_kIdentity;
  bool m_bDirect = true;
  std::deque<TStream> m_kQueue;
};
