/*
 * Routes the core's callbacks to the Peer that a test made. The core calls static functions, which
 * look up the session's worker GUID in a shared map and pass the event to the peer found there.
 * That peer appends it to its own state under its own lock and wakes the tests waiting on it.
 * Registration follows a similar path: the result is stored by GUID and a waiting thread picks it
 * up. The rest is a clock that tests move by hand, builders for packets and bytes, and a plain
 * socket that speaks to an acceptor from outside the core.
 */
#include "net/tests/NetTestSupport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <dirent.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "net/core/CoreNow.h"
#include "net/core/QdSession.h"
#include "net/core/QdSession_NoneEnc.h"
#include "net/core/QdSession_NoneEncWithZIP.h"
#include "net/core/RegistCodes.h"
#include "net/core/Service_Handler.h"
#include "net/core/Service_Handler_NoHeader.h"
#include "net/core/Service_Handler_Quorvat.h"
#include "net/core/Service_Handler_ZV.h"
#include "net/core/tagCorePacketHeader_JAPAN.h"
#include "net/core/tagCorePacketHeader_ServerToServer.h"
#include "net/core/tagCorePacketHeader_ZQ.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;

// Used both for sending and for recognising the key block, so with ImportKey on a test's own
// packets need another type.
constexpr uint16_t kKeyPacket = 70;

// Registration results by registration GUID, filled on the register thread.
struct Results {
  std::mutex lock;
  std::condition_variable changed;
  std::map<Kt::GUID, tagRegistResult> byGuid;
};

Results& RegistResults() {
  static Results results;
  return results;
}

// The result is stored before the notify and under the same lock, so a woken waiter finds it in
// the map.
void OnRegist(tagRegistResult* result) {
  Results& results = RegistResults();
  std::lock_guard<std::mutex> guard(results.lock);
  results.byGuid[result->RegistGuid] = *result;
  results.changed.notify_all();
}

// The peers by worker GUID, for the callbacks.
struct Peers {
  std::mutex lock;
  std::condition_variable callbackEnded;
  std::map<Kt::GUID, Peer*> byWorker;
};

Peers& AllPeers() {
  static Peers peers;
  return peers;
}

// Acceptors whose peers have gone, by what they were made with. The centre
// keeps every acceptor it made and its listening socket while it runs, so a
// later peer takes one over instead of making another: in one process the
// tests can then repeat without running out of descriptors.
struct IdleAcceptors {
  std::mutex lock;
  std::multimap<AcceptorKind, Kt::GUID> byKind;
};

IdleAcceptors& Idle() {
  static IdleAcceptors idle;
  return idle;
}

// The entry leaves the map under the lock, so two peers cannot take the same acceptor. When none
// of this kind is idle, worker stays as it was.
bool TakeIdleAcceptor(const AcceptorKind& kind, Kt::GUID& worker) {
  IdleAcceptors& idle = Idle();
  std::lock_guard<std::mutex> guard(idle.lock);
  const auto found = idle.byKind.find(kind);
  if (found == idle.byKind.end()) return false;
  worker = found->second;
  idle.byKind.erase(found);
  return true;
}

void PutIdleAcceptor(const AcceptorKind& kind, const Kt::GUID& worker) {
  IdleAcceptors& idle = Idle();
  std::lock_guard<std::mutex> guard(idle.lock);
  idle.byKind.emplace(kind, worker);
}

// Writes the cause only when the session really is an H, so a failed try leaves the caller's value
// alone.
template <class H>
bool CloseCauseAs(Tesk::CSession_Base* session, int& cause) {
  auto* handler = dynamic_cast<H*>(session);
  if (handler == nullptr) return false;
  cause = handler->CloseCause();
  return true;
}

int CloseCauseOf(Tesk::CSession_Base* session) {
  using namespace Tesk;
  int cause = -1;
  // The chain stops at the first class that matches; its own value is not used. Each template
  // instance is a class of its own, so a handler type that is not listed here leaves the cause at
  // -1.
  CloseCauseAs<Service_Handler<QdSession<tagCorePacketHeader>>>(session, cause) ||
      CloseCauseAs<Service_Handler_ZV<QdSession_NoneEnc<tagCorePacketHeader_ZV>>>(session, cause) ||
      CloseCauseAs<Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_ServerToServer>>>(session, cause) ||
      CloseCauseAs<Service_Handler<QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>>>(session, cause) ||
      CloseCauseAs<Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_ZQ>>>(session, cause) ||
      CloseCauseAs<Service_Handler_NoHeader<QdSession_NoneEnc<tagCorePacketHeader_NoHeader>>>(session, cause) ||
      CloseCauseAs<Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_JAPAN>>>(session, cause) ||
      CloseCauseAs<Service_Handler_Quorvat<QdSession_NoneEnc<tagCorePacketHeader_QUORVAT>>>(session, cause);
  return cause;
}

// The one centre of the program, closed at exit while the log still runs.
struct SharedCenter {
  SharedCenter() {
    // The proactor before any thread, then the log thread.
    Tesk::CCoreCenter::CreateProactor();
    Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Start(1);
    tagInitCenterDesc desc;
    desc.LogFlags = 1;
    desc.LogFolder = vtest::Wide(logDir.Path());
    desc.OnRegist = &OnRegist;
    desc.ThreadCount = 2;
    // Run is reached only after Init succeeded, and the flag tells NetEnvironment whether both
    // did.
    initialised = center.Init(desc) && center.Run();
  }
  ~SharedCenter() { center.Close(); }

  // Declared before the centre so that it is destroyed after it: the log folder outlives the
  // centre that was given its path.
  vtest::TempDir logDir;
  Tesk::CCoreCenter center;
  bool initialised = false;
};

SharedCenter& Shared() {
  static SharedCenter shared;
  return shared;
}

// Makes the centre on the main thread before the first test runs.
class NetEnvironment : public testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(Shared().initialised); }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object, so nothing here deletes it.
testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new NetEnvironment);

bool FileContains(const std::string& path, const std::string& text) {
  const std::string bytes = vtest::ReadFile(path);
  return bytes.find(text) != std::string::npos;
}

}  // namespace

Tesk::CCoreCenter& Center() { return Shared().center; }

const std::string& LogFolder() { return Shared().logDir.Path(); }

// Tries 500 times with a pause of 10 ms, so a missing text costs at least 5 seconds. Each try
// reads the files afresh, because the log may still be growing. Text logged by an earlier test in
// the same process matches as well.
bool LogContains(const std::string& text) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (DIR* dir = opendir(LogFolder().c_str())) {
      bool found = false;
      while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && FileContains(LogFolder() + "/" + entry->d_name, text)) found = true;
      }
      closedir(dir);
      if (found) return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// The result may arrive before the wait starts; the predicate looks in the map first, so it is not
// missed. A null GUID or a wait that runs out gives back a default-constructed result.
tagRegistResult RegistAndWait(int kind, const tagRegist_Base& desc) {
  const Kt::GUID guid = Center().Regist(kind, &desc);
  tagRegistResult result;
  if (guid.IsNull()) return result;
  Results& results = RegistResults();
  std::unique_lock<std::mutex> guard(results.lock);
  results.changed.wait_for(guard, kWait, [&] { return results.byGuid.count(guid) != 0; });
  auto found = results.byGuid.find(guid);
  if (found != results.byGuid.end()) result = found->second;
  return result;
}

namespace {

// One value for the whole process, atomic because Now can run on the core's threads while a test
// calls Advance.
std::atomic<int64_t> g_stoppedMicroseconds{0};

}  // namespace

StoppedClock::StoppedClock() {
  const ACE_Time_Value now = Tesk::CoreNow();
  g_stoppedMicroseconds = static_cast<int64_t>(now.sec()) * 1000000 + now.usec();
  // Installed after the time is stored, so that no reader gets zero or the time of an earlier
  // stopped clock.
  Tesk::SetCoreClock(&StoppedClock::Now);
}

StoppedClock::~StoppedClock() { Tesk::SetCoreClock(nullptr); }

// Splits the microseconds again: 12345678 becomes 12 seconds and 345678 microseconds.
ACE_Time_Value StoppedClock::Now() {
  const int64_t us = g_stoppedMicroseconds;
  return ACE_Time_Value(static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000));
}

// One atomic addition, so a reader sees the time before or after the whole step: 1.5 seconds adds
// 1500000.
void StoppedClock::Advance(const ACE_Time_Value& by) {
  g_stoppedMicroseconds += static_cast<int64_t>(by.sec()) * 1000000 + by.usec();
}

Peer::~Peer() {
  // Sessions the test left open go. An acceptor whose sessions have all told
  // of their end is handed on; one that may still call back is not.
  for (const ConnectEvent& event : State().Connects) Center().Terminate(event.Key);
  // This wait has to come before the peer leaves the map, since later disconnects would no longer
  // reach it. Connectors skip it. With three connects and only two disconnects it gives up after
  // kWait, and the acceptor is not reused.
  const bool quiet =
      m_bAcceptor && WaitFor([](const PeerState& s) { return s.Disconnects.size() >= s.Connects.size(); });
  {
    // A callback that found this peer finishes before the peer goes.
    Peers& peers = AllPeers();
    std::unique_lock<std::mutex> guard(peers.lock);
    // With the entry gone no new callback can enter; the wait then lets go of the lock so that
    // running ones can count themselves out. A peer must not be destroyed from within its own
    // callback, as its count would never reach zero.
    peers.byWorker.erase(m_kWorkerGuid);
    peers.callbackEnded.wait(guard, [this] { return m_iCallbacks == 0; });
  }
  // Handed on only after the entry was erased. Earlier, a new peer could take the worker over and
  // lose its own entry to that erase.
  if (quiet) PutIdleAcceptor(m_kAcceptorKind, m_kWorkerGuid);
}

void Peer::Listen(const Kt::GUID& worker) {
  m_kWorkerGuid = worker;
  Peers& peers = AllPeers();
  std::lock_guard<std::mutex> guard(peers.lock);
  peers.byWorker[m_kWorkerGuid] = this;
}

// The worker GUID is known only from the result, so Listen comes last. Callbacks of the worker
// before that find no peer and are dropped.
bool Peer::Register(int kind, tagInitCoreDesc& desc) {
  desc.OnConnect = &Peer::OnConnect;
  desc.OnRecv = &Peer::OnRecv;
  desc.OnDisconnect = &Peer::OnDisconnect;
  m_uiSessionType = desc.SessionType;
  const tagRegistResult result = RegistAndWait(kind, desc);
  if (result.Result != Tesk::REGIST_RESULT_SUCCESS) return false;
  Listen(result.WorkerGuid);
  return true;
}

bool Peer::Accept(uint32_t sessionType, uint32_t recvBodyLimit, uint32_t trafficLimit) {
  m_kAcceptorKind = AcceptorKind(sessionType, recvBodyLimit, trafficLimit);
  m_uiSessionType = sessionType;
  Kt::GUID worker;
  // An acceptor taken over needs no new registration: its callbacks are static and find the peer
  // by worker GUID, so a new map entry is enough. It keeps the port it already has.
  if (TakeIdleAcceptor(m_kAcceptorKind, worker)) {
    Listen(worker);
    m_bAcceptor = true;
    return true;
  }
  tagInitCoreDesc desc;
  desc.SessionType = sessionType;
  // Port 0 lets the system choose; ListenAddr tells the result.
  desc.BindAddr.Set("127.0.0.1", 0);
  desc.RecvBodyLimit = recvBodyLimit;
  desc.TrafficLimit = trafficLimit;
  m_bAcceptor = Register(Tesk::REGIST_ACCEPTOR, desc);
  return m_bAcceptor;
}

bool Peer::Connector(uint32_t sessionType) {
  tagInitCoreDesc desc;
  desc.SessionType = sessionType;
  return Register(Tesk::REGIST_CONNECTOR, desc);
}

bool Peer::Connect(const Tesk::tagAddress& addr, Tesk::SESSION_KEY& key) {
  // Set before the call, as the key tells the centre which connector is meant.
  key.SetWorkerGuid(m_kWorkerGuid);
  Kt::GUID request;
  return Center().Connect(addr, key, request);
}

Tesk::tagAddress Peer::ListenAddr() const {
  Tesk::tagAddress addr;
  Center().GetListenAddr(m_kWorkerGuid, addr);
  return addr;
}

// The predicate is checked before any waiting, so events already recorded count. It runs with the
// peer's lock held and must not call State or WaitFor on the same peer, which would lock the mutex
// twice.
bool Peer::WaitFor(const std::function<bool(const PeerState&)>& done, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> guard(m_kLock);
  return m_kChanged.wait_for(guard, limit, [&] { return done(m_kState); });
}

PeerState Peer::State() {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_kState;
}

// Lookup and count happen under the one lock that the destructor also takes. So a callback either
// finds no peer, or the destructor waits for its LeaveCallback.
Peer* Peer::EnterCallback(const Tesk::CSession_Base* session) {
  Peers& peers = AllPeers();
  std::lock_guard<std::mutex> guard(peers.lock);
  auto found = peers.byWorker.find(session->Key.WorkerGuid);
  if (found == peers.byWorker.end()) return nullptr;
  ++found->second->m_iCallbacks;
  return found->second;
}

// The peer may be destroyed as soon as the count is zero and the lock is free, so the caller must
// not touch it afterwards. The condition variable belongs to the shared map, not to the peer, for
// the same reason.
void Peer::LeaveCallback() {
  Peers& peers = AllPeers();
  std::lock_guard<std::mutex> guard(peers.lock);
  --m_iCallbacks;
  peers.callbackEnded.notify_all();
}

void Peer::OnConnect(Tesk::CSession_Base* session) {
  if (Peer* peer = EnterCallback(session)) {
    peer->Connected(session);
    peer->LeaveCallback();
  }
}

void Peer::OnRecv(Tesk::CSession_Base* session, Kt::Stream* packet) {
  if (Peer* peer = EnterCallback(session)) {
    peer->Received(session, *packet);
    peer->LeaveCallback();
  }
}

void Peer::OnDisconnect(Tesk::CSession_Base* session) {
  if (Peer* peer = EnterCallback(session)) {
    peer->Disconnected(session);
    peer->LeaveCallback();
  }
}

void Peer::Connected(Tesk::CSession_Base* session) {
  std::vector<uint8_t> block;
  const bool keyed = session->IsKeyReady() && session->GetEncodeKey(block) == 0;
  // The key block goes out before the connect is recorded, so a test that waits for the connect
  // and then sends comes after it. The peer's lock is not held during the send.
  if (SendKeyOnConnect && keyed) {
    Kt::Stream packet(kKeyPacket);
    packet.Push(block);
    session->VSend(packet);
  }
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kState.Connects.push_back({session->Key, session->Addr, session->IsKeyReady(), block.size()});
  m_kChanged.notify_all();
}

void Peer::Received(Tesk::CSession_Base* session, Kt::Stream& packet) {
  uint16_t type = 0;
  // The type is read from a copy, so the packet that is echoed and recorded below keeps its read
  // position.
  Kt::Stream copy(packet);
  if (ImportKey && copy.Pop(type) && type == kKeyPacket) {
    std::vector<uint8_t> block;
    // A block that cannot be read or is refused ends the session. Either way the packet is not
    // echoed and does not appear in Packets; only a successful import raises KeysImported.
    const bool imported = copy.Pop(block, Kt::Stream::kMaxCount) && session->SetEncodeKey(block) == 0;
    if (!imported) session->VTerminate();
    std::lock_guard<std::mutex> guard(m_kLock);
    if (imported) ++m_kState.KeysImported;
    m_kChanged.notify_all();
    return;
  }
  // Echoed before it is recorded, so once a test sees the packet the reply has already been handed
  // to the session.
  if (EchoPackets) session->VSend(packet);
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kState.Packets.push_back({session->Key, Bytes(packet.Data().begin(), packet.Data().end())});
  m_kChanged.notify_all();
}

void Peer::Disconnected(Tesk::CSession_Base* session) {
  std::lock_guard<std::mutex> guard(m_kLock);
  // Recorded even when the cause is unknown, because the destructor compares the number of
  // disconnects with that of connects.
  m_kState.Disconnects.push_back({session->Key, CloseCauseOf(session)});
  m_kChanged.notify_all();
}

Kt::Stream MakePacket(uint16_t type, const Bytes& bytes) {
  Kt::Stream packet(type);
  packet.Push(bytes.data(), bytes.size());
  return packet;
}

Bytes ZQFrame(const Bytes& body) {
  Bytes frame;
  // The length counts the body without its own two bytes, so a 300-byte body makes a 302-byte
  // frame. Sixteen bits hold at most 65535.
  vtest::PutU16(frame, static_cast<uint16_t>(body.size()));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

Bytes Compressible(size_t size, uint32_t marker) {
  Bytes bytes(size);
  // Runs of seven equal letters from a to e, repeating every 35 bytes: byte 34 is e and byte 35 is
  // a again.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>('a' + (i / 7) % 5);
  // The marker overwrites the first bytes, lowest byte first: 0x01020304 gives 4, 3, 2, 1. A size
  // below four cuts it short.
  for (size_t i = 0; i < 4 && i < size; ++i) bytes[i] = static_cast<uint8_t>(marker >> (8 * i));
  return bytes;
}

RawSocket::~RawSocket() { Close(); }

bool RawSocket::Connect(const Tesk::tagAddress& addr) {
  m_iSocket = socket(AF_INET, SOCK_STREAM, 0);
  if (m_iSocket < 0) return false;
  const int on = 1;
  // Small pieces go out at once instead of waiting to be joined with later ones.
  setsockopt(m_iSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  // Limits each blocking send and receive to 10 seconds, so a silent peer fails a test rather than
  // hanging it.
  timeval limit{10, 0};
  setsockopt(m_iSocket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  setsockopt(m_iSocket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
  sockaddr_in to{};
  to.sin_family = AF_INET;
  // The IP is stored as it is and so must already be in network byte order, while the port is in
  // host order and is converted.
  to.sin_addr.s_addr = addr.IP;
  to.sin_port = htons(addr.Port);
  return connect(m_iSocket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0;
}

bool RawSocket::Send(const Bytes& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a SIGPIPE that would end the test program.
    const ssize_t n = send(m_iSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// TCP may deliver the bytes in pieces, for instance 8 as 3 and then 5. After a failure the vector
// still has count elements, but only the leading ones that arrived come from the peer.
bool RawSocket::Receive(size_t count, Bytes& bytes) {
  bytes.resize(count);
  size_t got = 0;
  while (got < count) {
    const ssize_t n = recv(m_iSocket, bytes.data() + got, count - got, 0);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// Bytes still unread are thrown away until the end of the stream. A reset counts as closed too; a
// timeout or another error does not. The limit applies to each read, so a peer that keeps sending
// prolongs the wait.
bool RawSocket::WaitClosed() {
  uint8_t byte = 0;
  for (;;) {
    const ssize_t n = recv(m_iSocket, &byte, 1, 0);
    if (n == 0) return true;
    if (n < 0) return errno == ECONNRESET;
  }
}

void RawSocket::Close() {
  if (m_iSocket >= 0) close(m_iSocket);
  // Makes a second Close, such as the destructor's, do nothing.
  m_iSocket = -1;
}

uint16_t UnusedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in addr is still zero here, so the system picks a free one, which getsockname then
  // reads back. Nothing reserves it once the probe is closed.
  bind(probe, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
  socklen_t size = sizeof(addr);
  getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &size);
  close(probe);
  return ntohs(addr.sin_port);
}

}  // namespace nettest
