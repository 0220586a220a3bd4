// One packet at a time to an echoing peer over 127.0.0.1 and back: through
// an enciphered core session (framing, LZO above the threshold, cipher) and,
// for comparison, the same bytes through a plain blocking ACE socket pair;
// and the session's round trip again with 500 idle sessions open beside it.
// Every wait is bounded, so a broken peer ends a run with an error, not a
// hang. The payload is pseudo-random, as ciphered or packed game data is:
// LZO gains nothing on it but still runs.
#include <ace/INET_Addr.h>
#include <ace/SOCK_Acceptor.h>
#include <ace/SOCK_Connector.h>
#include <ace/SOCK_Stream.h>
#include <ace/Time_Value.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "bench/BenchMedian.h"
#include "net/core/CCoreCenter.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/SESSION_KEY.h"
#include "net/core/SessionTypes.h"
#include "net/core/tagInitCenterDesc.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagRegistResult.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

constexpr auto kWait = 5s;
constexpr uint16_t kKeyPacket = 70;
constexpr uint16_t kEchoPacket = 7;

Bytes Payload(size_t size) {
  Bytes bytes(size);
  uint32_t seed = 12345;
  for (uint8_t& byte : bytes) {
    seed = seed * 214013u + 2531011u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  return bytes;
}

// ---- The enciphered session ------------------------------------------------

// What the core's callbacks report, for the benchmark thread to wait on.
struct Events {
  std::mutex lock;
  std::condition_variable changed;
  std::map<Kt::GUID, tagRegistResult> regists;
  bool clientKeyed = false;
  uint64_t serverConnects = 0;
  uint64_t disconnects = 0;
  uint64_t echoes = 0;
  Bytes lastEcho;

  template <class Done>
  bool WaitFor(Done done) {
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, kWait, done);
  }
  // Notifies after unlocking, so the woken thread does not wait for the lock.
  template <class Change>
  void Update(Change change) {
    {
      std::lock_guard<std::mutex> guard(lock);
      change();
    }
    changed.notify_all();
  }
};

Events& TheEvents() {
  static Events events;
  return events;
}

void OnRegist(tagRegistResult* result) {
  TheEvents().Update([result] { TheEvents().regists[result->RegistGuid] = *result; });
}

void OnDisconnect(Tesk::CSession_Base*) {
  TheEvents().Update([] { ++TheEvents().disconnects; });
}

// The acceptor's side hands over its key block, then echoes every packet.
void OnServerConnect(Tesk::CSession_Base* session) {
  TheEvents().Update([] { ++TheEvents().serverConnects; });
  std::vector<uint8_t> block;
  if (session->GetEncodeKey(block) != 0) return;
  Kt::Stream packet(kKeyPacket);
  packet.Push(block);
  session->VSend(packet);
}

void OnServerRecv(Tesk::CSession_Base* session, Kt::Stream* packet) { session->VSend(*packet); }

void OnClientConnect(Tesk::CSession_Base*) {}

void OnClientRecv(Tesk::CSession_Base* session, Kt::Stream* packet) {
  Kt::Stream copy(*packet);
  uint16_t type = 0;
  if (copy.Pop(type) && type == kKeyPacket) {
    std::vector<uint8_t> block;
    const bool keyed = copy.Pop(block, Kt::Stream::kMaxCount) && session->SetEncodeKey(block) == 0;
    TheEvents().Update([keyed] { TheEvents().clientKeyed = keyed; });
    return;
  }
  TheEvents().Update([packet] {
    ++TheEvents().echoes;
    TheEvents().lastEcho = packet->Data();
  });
}

// The process's one core centre. Made in main before any other thread.
class CoreEcho {
 public:
  bool Start() {
    Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Start(1);
    tagInitCenterDesc desc;
    desc.LogFlags = 0;
    desc.OnRegist = &OnRegist;
    desc.ThreadCount = 2;
    return m_kCenter.Init(desc) && m_kCenter.Run() && Pair();
  }
  void Stop() {
    SetIdle(0);
    m_kCenter.Close();
  }

  // Opens or closes plain connections to the echoing acceptor until count
  // of them are open, each an idle session waiting for its first frame.
  bool SetIdle(size_t count) {
    Events& events = TheEvents();
    uint64_t connects = 0;
    uint64_t disconnects = 0;
    {
      std::lock_guard<std::mutex> guard(events.lock);
      connects = events.serverConnects;
      disconnects = events.disconnects;
    }
    const size_t opened = count > m_kIdle.size() ? count - m_kIdle.size() : 0;
    const size_t closed = m_kIdle.size() > count ? m_kIdle.size() - count : 0;
    const ACE_INET_Addr listen(m_kListen.Port, m_kListen.IPText().c_str());
    ACE_SOCK_Connector connector;
    ACE_Time_Value limit(kWaitSeconds);
    while (m_kIdle.size() < count) {
      m_kIdle.emplace_back(new ACE_SOCK_Stream);
      if (connector.connect(*m_kIdle.back(), listen, &limit) != 0) return false;
    }
    while (m_kIdle.size() > count) {
      m_kIdle.back()->close();
      m_kIdle.pop_back();
    }
    return events.WaitFor([&] {
      return events.serverConnects >= connects + opened && events.disconnects >= disconnects + closed;
    });
  }

  // One round trip: false when the echo does not come back in time.
  bool Echo(const Kt::Stream& packet) {
    Events& events = TheEvents();
    uint64_t before = 0;
    {
      std::lock_guard<std::mutex> guard(events.lock);
      before = events.echoes;
    }
    return m_kCenter.Send(m_kClientKey, packet) && events.WaitFor([&] { return events.echoes > before; });
  }

 private:
  bool Regist(int kind, tagInitCoreDesc& desc, Kt::GUID& worker) {
    desc.OnDisconnect = &OnDisconnect;
    const Kt::GUID guid = m_kCenter.Regist(kind, &desc);
    if (guid.IsNull()) return false;
    Events& events = TheEvents();
    if (!events.WaitFor([&] { return events.regists.count(guid) != 0; })) return false;
    std::lock_guard<std::mutex> guard(events.lock);
    const tagRegistResult& result = events.regists[guid];
    worker = result.WorkerGuid;
    return result.Result == Tesk::REGIST_RESULT_SUCCESS;
  }

  // An enciphered acceptor on a port of the system's choice and a connector
  // connected to it, the key block imported.
  bool Pair() {
    tagInitCoreDesc server;
    server.SessionType = Tesk::SESSION_TYPE_ENCIPHERED;
    server.BindAddr.Set("127.0.0.1", 0);
    server.OnConnect = &OnServerConnect;
    server.OnRecv = &OnServerRecv;
    tagInitCoreDesc client;
    client.SessionType = Tesk::SESSION_TYPE_ENCIPHERED;
    client.OnConnect = &OnClientConnect;
    client.OnRecv = &OnClientRecv;
    Kt::GUID serverWorker;
    Kt::GUID clientWorker;
    if (!Regist(Tesk::REGIST_ACCEPTOR, server, serverWorker) || !Regist(Tesk::REGIST_CONNECTOR, client, clientWorker) ||
        !m_kCenter.GetListenAddr(serverWorker, m_kListen)) {
      return false;
    }
    m_kClientKey.SetWorkerGuid(clientWorker);
    Kt::GUID request;
    if (!m_kCenter.Connect(m_kListen, m_kClientKey, request)) return false;
    Events& events = TheEvents();
    return events.WaitFor([&] { return events.clientKeyed; });
  }

  static constexpr time_t kWaitSeconds = 5;

  Tesk::CCoreCenter m_kCenter;
  Tesk::SESSION_KEY m_kClientKey;
  Tesk::tagAddress m_kListen;
  std::vector<std::unique_ptr<ACE_SOCK_Stream>> m_kIdle;
};

CoreEcho* g_pkCoreEcho = nullptr;

// range(0): packet bytes; range(1): idle sessions open meanwhile.
void BM_SessionEcho(benchmark::State& state) {
  if (g_pkCoreEcho == nullptr) return state.SkipWithError("core session not set up");
  if (!g_pkCoreEcho->SetIdle(static_cast<size_t>(state.range(1)))) return state.SkipWithError("idle sessions not open");
  const Bytes payload = Payload(static_cast<size_t>(state.range(0)));
  Kt::Stream packet(kEchoPacket);
  packet.Push(payload.data(), payload.size());
  for (auto _ : state) {
    if (!g_pkCoreEcho->Echo(packet)) return state.SkipWithError("no echo within the wait limit");
  }
  Events& events = TheEvents();
  std::lock_guard<std::mutex> guard(events.lock);
  if (events.lastEcho != packet.Data()) return state.SkipWithError("echo differs from what was sent");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SessionEcho)->Args({1024, 0})->Args({16 * 1024, 0})->Args({1024, 500})->UseRealTime();

// ---- The plain socket pair -------------------------------------------------

void NoDelay(ACE_SOCK_Stream& stream) {
  const int on = 1;
  stream.set_option(IPPROTO_TCP, TCP_NODELAY, const_cast<int*>(&on), sizeof(on));
}

// A blocking socket pair over 127.0.0.1 whose far end echoes on a thread.
class PlainEcho {
 public:
  ~PlainEcho() {
    m_bStop = true;
    m_kClient.close();
    if (m_kEchoThread.joinable()) m_kEchoThread.join();
    m_kAcceptor.close();
  }

  bool Open() {
    const ACE_INET_Addr any(static_cast<u_short>(0), "127.0.0.1");
    ACE_INET_Addr bound;
    if (m_kAcceptor.open(any, 1) != 0 || m_kAcceptor.get_local_addr(bound) != 0) return false;
    m_kEchoThread = std::thread([this] { EchoLoop(); });
    ACE_Time_Value limit(kWaitSeconds);
    ACE_SOCK_Connector connector;
    if (connector.connect(m_kClient, bound, &limit) != 0) return false;
    NoDelay(m_kClient);
    return true;
  }

  bool Echo(const Bytes& out, Bytes& in) {
    ACE_Time_Value sendLimit(kWaitSeconds);
    ACE_Time_Value recvLimit(kWaitSeconds);
    return m_kClient.send_n(out.data(), out.size(), &sendLimit) == static_cast<ssize_t>(out.size()) &&
           m_kClient.recv_n(in.data(), in.size(), &recvLimit) == static_cast<ssize_t>(in.size());
  }

 private:
  static constexpr time_t kWaitSeconds = 5;

  void EchoLoop() {
    ACE_SOCK_Stream peer;
    ACE_Time_Value acceptLimit(kWaitSeconds);
    if (m_kAcceptor.accept(peer, nullptr, &acceptLimit) != 0) return;
    NoDelay(peer);
    std::vector<uint8_t> buffer(64 * 1024);
    while (!m_bStop) {
      // A short poll so that a stop is seen even if the client never closes.
      const ACE_Time_Value poll(0, 100 * 1000);
      const ssize_t got = peer.recv(buffer.data(), buffer.size(), &poll);
      if (got < 0 && errno == ETIME) continue;
      if (got <= 0) break;
      ACE_Time_Value sendLimit(kWaitSeconds);
      if (peer.send_n(buffer.data(), static_cast<size_t>(got), &sendLimit) != got) break;
    }
    peer.close();
  }

  ACE_SOCK_Acceptor m_kAcceptor;
  ACE_SOCK_Stream m_kClient;
  std::thread m_kEchoThread;
  std::atomic<bool> m_bStop{false};
};

void BM_PlainSocketEcho(benchmark::State& state) {
  PlainEcho echo;
  if (!echo.Open()) return state.SkipWithError("socket pair not connected");
  const Bytes payload = Payload(static_cast<size_t>(state.range(0)));
  Bytes back(payload.size());
  for (auto _ : state) {
    if (!echo.Echo(payload, back)) return state.SkipWithError("no echo within the wait limit");
  }
  if (back != payload) return state.SkipWithError("echo differs from what was sent");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainSocketEcho)->Args({1024, 0})->Args({16 * 1024, 0})->UseRealTime();

// ---- Report ----------------------------------------------------------------

// The console report, then per size the session's round trip against the
// plain socket's, and with idle sessions against without: medians of the
// repetitions when there are several (--benchmark_repetitions, best with
// --benchmark_enable_random_interleaving on a busy machine).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const auto rate = run.counters.find("bytes_per_second");
      if (rate == run.counters.end()) continue;
      m_kRates[run.run_name.args][run.run_name.function_name].push_back(rate->second.value);
    }
  }

  // Round trips take time in inverse proportion to the rate.
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto& [args, rates] : m_kRates) {
      const double session = BenchMedian(rates["BM_SessionEcho"]);
      const double plain = BenchMedian(rates["BM_PlainSocketEcho"]);
      if (session > 0 && plain > 0) std::printf("%s: round trip session/plain %.2fx\n", args.c_str(), plain / session);
    }
    const double alone = BenchMedian(m_kRates["1024/0"]["BM_SessionEcho"]);
    const double beside = BenchMedian(m_kRates["1024/500"]["BM_SessionEcho"]);
    if (alone > 0 && beside > 0) std::printf("1024: round trip with 500 idle/alone %.2fx\n", alone / beside);
  }

 private:
  std::map<std::string, std::map<std::string, std::vector<double>>> m_kRates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Tesk::CCoreCenter::CreateProactor();
  CoreEcho core;
  if (core.Start()) {
    g_pkCoreEcho = &core;
  } else {
    std::fprintf(stderr, "core echo session could not be set up\n");
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  g_pkCoreEcho = nullptr;
  core.Stop();
  benchmark::Shutdown();
  return 0;
}
