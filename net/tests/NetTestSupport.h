#pragma once
// The test program's one core centre and what its callbacks saw. A process
// has one core centre (one core log, one proactor), so every test that needs
// live sessions registers its own acceptors and connectors on the shared
// centre and watches them through a Peer.
#include <ace/Time_Value.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "net/core/CCoreCenter.h"
#include "net/core/SESSION_KEY.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagRegistResult.h"

namespace nettest {

using Bytes = std::vector<uint8_t>;

constexpr auto kWait = std::chrono::seconds(10);

// Created on first use on the calling (main) thread: the proactor, the log
// thread, then the centre, initialised with a file log and running.
Tesk::CCoreCenter& Center();
// The folder of the core's log files.
const std::string& LogFolder();
// True once some core log file holds the text (waits a few seconds).
bool LogContains(const std::string& text);

// Registers and waits for the result.
tagRegistResult RegistAndWait(int kind, const tagRegist_Base& desc);

struct ConnectEvent {
  Tesk::SESSION_KEY Key;
  Tesk::tagAddress Addr;
  bool Ready = false;
  size_t KeyBlockSize = 0;  // what GetEncodeKey gave: 118 on the enciphered kind
};

struct PacketEvent {
  Tesk::SESSION_KEY Key;
  Bytes Data;
};

struct DisconnectEvent {
  Tesk::SESSION_KEY Key;
  int CloseCause = -1;  // -1 when the handler's class was not known
};

// What the callbacks of one worker saw.
struct PeerState {
  std::vector<ConnectEvent> Connects;
  std::vector<PacketEvent> Packets;
  std::vector<DisconnectEvent> Disconnects;
  size_t KeysImported = 0;
};

// What an acceptor is made with: session type, body and traffic limits.
using AcceptorKind = std::tuple<uint32_t, uint32_t, uint32_t>;

// The sessions of one registered worker as its callbacks saw them.
class Peer {
 public:
  ~Peer();
  Peer() = default;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Registers an acceptor on 127.0.0.1 with a port of the system's choice,
  // or a connector. False when the registration failed.
  bool Accept(uint32_t sessionType, uint32_t recvBodyLimit = tagInitCoreDesc::kDefaultRecvBodyLimit,
              uint32_t trafficLimit = tagInitCoreDesc::kDefaultTrafficLimit);
  bool Connector(uint32_t sessionType);
  // Connects the connector to the address; the key receives the session's.
  bool Connect(const Tesk::tagAddress& addr, Tesk::SESSION_KEY& key);

  const Kt::GUID& WorkerGuid() const { return m_kWorkerGuid; }
  Tesk::tagAddress ListenAddr() const;

  // Behaviour of the callbacks.
  bool SendKeyOnConnect = false;  // the first packet is the key block (type 70)
  bool ImportKey = false;         // a type 70 packet carries the peer's key block
  bool EchoPackets = false;       // every other packet goes straight back

  // Waits until the predicate holds for what the callbacks saw.
  bool WaitFor(const std::function<bool(const PeerState&)>& done, std::chrono::milliseconds limit = kWait);
  PeerState State();

  static void OnConnect(Tesk::CSession_Base* session);
  static void OnRecv(Tesk::CSession_Base* session, Kt::Stream* packet);
  static void OnDisconnect(Tesk::CSession_Base* session);

 private:
  // The peer of the session's worker, held until LeaveCallback; null when
  // none.
  static Peer* EnterCallback(const Tesk::CSession_Base* session);
  void LeaveCallback();
  bool Register(int kind, tagInitCoreDesc& desc);
  // Routes the worker's callbacks to this peer.
  void Listen(const Kt::GUID& worker);
  void Connected(Tesk::CSession_Base* session);
  void Received(Tesk::CSession_Base* session, Kt::Stream& packet);
  void Disconnected(Tesk::CSession_Base* session);

  Kt::GUID m_kWorkerGuid;
  uint32_t m_uiSessionType = 0;
  bool m_bAcceptor = false;
  AcceptorKind m_kAcceptorKind;
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  PeerState m_kState;
  int m_iCallbacks = 0;  // callbacks running on this peer, under the peers' lock
};

// While it lives, the core's clock stands still at the time it was made and
// moves only when told.
class StoppedClock {
 public:
  StoppedClock();
  ~StoppedClock();
  StoppedClock(const StoppedClock&) = delete;
  StoppedClock& operator=(const StoppedClock&) = delete;

  static ACE_Time_Value Now();
  void Advance(const ACE_Time_Value& by);
};

// A packet: the 16-bit type, then the bytes.
Kt::Stream MakePacket(uint16_t type, const Bytes& bytes);
// A frame of the ZQ kind: the 16-bit body length, then the body.
Bytes ZQFrame(const Bytes& body);
// Bytes that compress well, with a marker in front.
Bytes Compressible(size_t size, uint32_t marker);

// A plain blocking socket of the hostile peer's side.
class RawSocket {
 public:
  RawSocket() = default;
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool Connect(const Tesk::tagAddress& addr);
  bool Send(const Bytes& bytes);
  // Reads exactly count bytes, or fails after the wait limit.
  bool Receive(size_t count, Bytes& bytes);
  // True when the peer has closed the connection (within the wait limit).
  bool WaitClosed();
  void Close();

 private:
  int m_iSocket = -1;
};

// The port of a socket that was bound and closed again: nothing listens.
uint16_t UnusedPort();

}  // namespace nettest
