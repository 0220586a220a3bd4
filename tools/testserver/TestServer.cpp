#include "tools/testserver/TestServer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/SessionTypes.h"
#include "net/core/tagInitCenterDesc.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagRegistResult.h"
#include "net/core/tagRegistTimerDesc.h"
#include "tools/testserver/LoginRoad.h"

namespace testserver {

namespace {

constexpr auto kRegistWait = std::chrono::seconds(10);
// How often the sessions' times are looked at.
constexpr uint32_t kSweepIntervalMs = 100;

// Registration results by registration GUID, filled on the register thread.
struct RegistResults {
  std::mutex lock;
  std::condition_variable changed;
  std::map<Kt::GUID, tagRegistResult> byGuid;
};

RegistResults& ServerRegistResults() {
  static RegistResults results;
  return results;
}

// The listening acceptors by worker GUID: the server each belongs to and the
// kind of session it takes. A callback holds its server until it returns, so
// a server goes only when none of its callbacks runs.
struct Listener {
  TestServer* server = nullptr;
  Tesk::CCoreCenter* centre = nullptr;
  LoginRoad* road = nullptr;
  DelayedSends* delayed = nullptr;
  std::mutex* answering = nullptr;
  SessionKind kind = SessionKind::Login;
};

struct Listeners {
  std::mutex lock;
  std::condition_variable callbackEnded;
  std::map<Kt::GUID, Listener> byWorker;
  std::map<const TestServer*, int> running;
};

Listeners& ServerListeners() {
  static Listeners listeners;
  return listeners;
}

// The listener of a session's acceptor, held until ReleaseListener; false for
// an acceptor whose server has gone.
bool HoldListener(const Tesk::CSession_Base* session, Listener& out) {
  Listeners& listeners = ServerListeners();
  std::lock_guard<std::mutex> guard(listeners.lock);
  const auto found = listeners.byWorker.find(session->Key.WorkerGuid);
  if (found == listeners.byWorker.end()) return false;
  out = found->second;
  ++listeners.running[out.server];
  return true;
}

void ReleaseListener(const Listener& listener) {
  Listeners& listeners = ServerListeners();
  std::lock_guard<std::mutex> guard(listeners.lock);
  --listeners.running[listener.server];
  listeners.callbackEnded.notify_all();
}

// The road's answers: the calling session (when there is one) through
// itself, others through the centre, later ones through the delayed sender.
// Runs outside the road's lock, since closing a session calls back, but
// under the server's answering lock, taken before the road was asked:
// answers leave in the order the road gave them, so a sweep's (a monster
// that starts its run after a strike) never overtakes the packet's answer
// that came before it. Delays count from before the road was asked: a peer
// that reads the road's log line or has the first answer and then moves the
// clock must not move the later ones with it.
void CarryOut(Tesk::CSession_Base* session, const Listener& listener, uint64_t answeredAt, const Outgoings& out) {
  Tesk::CCoreCenter& centre = *listener.centre;
  for (const Outgoing& each : out) {
    const bool own = session != nullptr && each.key == session->Key;
    if (!each.close && each.delayMs != 0) {
      listener.delayed->Add(each.key, each.packet, answeredAt + each.delayMs);
    } else if (!each.close) {
      if (own)
        session->VSend(each.packet);
      else
        centre.Send(each.key, each.packet);
    } else if (own) {
      session->VTerminate();
    } else {
      centre.Terminate(each.key);
    }
  }
}

void OnServerConnect(Tesk::CSession_Base* session) {
  Listener listener;
  if (!HoldListener(session, listener)) {
    session->VTerminate();
    return;
  }
  std::vector<uint8_t> block;
  if (!session->IsKeyReady() || session->GetEncodeKey(block) != 0) {
    session->VTerminate();
  } else {
    std::lock_guard<std::mutex> answering(*listener.answering);
    const uint64_t askedAt = listener.delayed->Now();
    CarryOut(session, listener, askedAt, listener.road->Connected(listener.kind, session->Key, session->Addr, block));
  }
  ReleaseListener(listener);
}

void OnServerRecv(Tesk::CSession_Base* session, Kt::Stream* packet) {
  Listener listener;
  if (!HoldListener(session, listener)) {
    session->VTerminate();
    return;
  }
  {
    std::lock_guard<std::mutex> answering(*listener.answering);
    const uint64_t askedAt = listener.delayed->Now();
    CarryOut(session, listener, askedAt, listener.road->Received(session->Key, *packet));
  }
  ReleaseListener(listener);
}

void OnServerDisconnect(Tesk::CSession_Base* session) {
  Listener listener;
  if (!HoldListener(session, listener)) return;
  listener.road->Disconnected(session->Key);
  ReleaseListener(listener);
}

// On the centre's sweep timer: every server's road closes its sessions
// whose time ran out and does its modules' timed work. Each server has one
// log-in listener.
void SweepServers(uint32_t /*userValue*/) {
  std::vector<Listener> held;
  {
    Listeners& listeners = ServerListeners();
    std::lock_guard<std::mutex> guard(listeners.lock);
    for (const auto& [worker, listener] : listeners.byWorker) {
      if (listener.kind != SessionKind::Login) continue;
      held.push_back(listener);
      ++listeners.running[listener.server];
    }
  }
  for (const Listener& listener : held) {
    {
      std::lock_guard<std::mutex> answering(*listener.answering);
      const uint64_t expiredAt = listener.delayed->Now();
      CarryOut(nullptr, listener, expiredAt, listener.road->Expire());
      const uint64_t tickedAt = listener.delayed->Now();
      CarryOut(nullptr, listener, tickedAt, listener.road->Tick());
    }
    ReleaseListener(listener);
  }
}

}  // namespace

void OnServerRegist(tagRegistResult* result) {
  RegistResults& results = ServerRegistResults();
  std::lock_guard<std::mutex> guard(results.lock);
  results.byGuid[result->RegistGuid] = *result;
  results.changed.notify_all();
}

bool RegistAndWait(Tesk::CCoreCenter& centre, int kind, const tagRegist_Base& desc, Kt::GUID& worker) {
  const Kt::GUID guid = centre.Regist(kind, &desc);
  if (guid.IsNull()) return false;
  RegistResults& results = ServerRegistResults();
  std::unique_lock<std::mutex> guard(results.lock);
  if (!results.changed.wait_for(guard, kRegistWait, [&] { return results.byGuid.count(guid) != 0; })) return false;
  const tagRegistResult result = results.byGuid[guid];
  results.byGuid.erase(guid);
  worker = result.WorkerGuid;
  return result.Result == Tesk::REGIST_RESULT_SUCCESS;
}

bool StartServerCentre(Tesk::CCoreCenter& centre, const std::wstring& logFolder) {
  // The proactor before any thread, then the log thread.
  Tesk::CCoreCenter::CreateProactor();
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Start(1);
  tagInitCenterDesc desc;
  desc.LogFlags = 1;
  desc.LogFolder = logFolder;
  desc.OnRegist = &OnServerRegist;
  desc.ThreadCount = 2;
  if (!centre.Init(desc) || !centre.Run()) return false;
  tagRegistTimerDesc sweep;
  sweep.OnTimer = &SweepServers;
  sweep.Interval = kSweepIntervalMs;
  sweep.StartNow = 1;
  Kt::GUID timer;
  return RegistAndWait(centre, Tesk::REGIST_TIMER, sweep, timer);
}

TestServer::TestServer(Tesk::CCoreCenter& centre, LoginRoad& road)
    : m_kCentre(centre), m_kRoad(road), m_kDelayed(centre, road.Clock()) {}

TestServer::~TestServer() {
  Listeners& listeners = ServerListeners();
  std::unique_lock<std::mutex> guard(listeners.lock);
  listeners.byWorker.erase(m_kLoginWorker);
  listeners.byWorker.erase(m_kSwitchWorker);
  listeners.callbackEnded.wait(guard, [&] { return listeners.running[this] == 0; });
  listeners.running.erase(this);
}

bool TestServer::Listen(uint16_t loginPort, uint16_t switchPort, std::string& error) {
  if (!ListenOn(switchPort, m_kSwitchWorker, m_kSwitchAddress, error) ||
      !ListenOn(loginPort, m_kLoginWorker, m_kLoginAddress, error)) {
    return false;
  }
  m_kRoad.SetSwitchAddress(m_kSwitchAddress);
  Listeners& listeners = ServerListeners();
  std::lock_guard<std::mutex> guard(listeners.lock);
  listeners.byWorker[m_kSwitchWorker] = {this, &m_kCentre, &m_kRoad, &m_kDelayed, &m_kAnswering, SessionKind::Switch};
  listeners.byWorker[m_kLoginWorker] = {this, &m_kCentre, &m_kRoad, &m_kDelayed, &m_kAnswering, SessionKind::Login};
  return true;
}

bool TestServer::ListenOn(uint16_t port, Kt::GUID& worker, Tesk::tagAddress& address, std::string& error) {
  tagInitCoreDesc desc;
  desc.SessionType = Tesk::SESSION_TYPE_ENCIPHERED;
  desc.BindAddr.Set("127.0.0.1", port);
  desc.OnConnect = &OnServerConnect;
  desc.OnRecv = &OnServerRecv;
  desc.OnDisconnect = &OnServerDisconnect;
  if (!RegistAndWait(m_kCentre, Tesk::REGIST_ACCEPTOR, desc, worker) || !m_kCentre.GetListenAddr(worker, address)) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(port);
    return false;
  }
  return true;
}

}  // namespace testserver
