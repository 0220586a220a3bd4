// 10,000 recorded packets of a mixed stream through HandlePacket (routing
// table, read-position restore, the fallback chain for types without a
// case) against the same cases called directly. The allocation counter
// shows that routing adds no allocation of its own.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/text/Stream.h"
#include "client/net/HandlePacket.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"

namespace {

std::atomic<uint64_t> g_allocations{0};

// A feature handler that reads the first field of its packet.
void ReadOneField(uint16_t, Kt::Stream& packet) {
  uint32_t value = 0;
  packet.Pop(value);
  benchmark::DoNotOptimize(value);
}

struct RecordedPacket {
  uint16_t type;
  Kt::Stream packet;
  PacketCase handler;
};

// Forwarded types, result maps, a type read by nobody, notices and one
// type without a case (the fallback chain, ten empty slots).
std::vector<RecordedPacket> RecordedStream() {
  static const uint16_t kMix[] = {17630, 16117, 30706, 21002, 16322, 50406, 12610, 17107, 20001, 13531, 4444};
  std::vector<RecordedPacket> stream;
  stream.reserve(10000);
  for (size_t i = 0; i < 10000; ++i) {
    const uint16_t type = kMix[i % (sizeof(kMix) / sizeof(kMix[0]))];
    RecordedPacket recorded{type, Kt::Stream(type), QdPacketDispatcher::Instance().Router().Find(type)};
    recorded.packet.Push(static_cast<uint32_t>(i % 3));
    recorded.packet.Push(static_cast<uint32_t>(0x80004008));
    stream.push_back(std::move(recorded));
  }
  return stream;
}

std::vector<RecordedPacket>& Recorded() {
  static std::vector<RecordedPacket> stream = [] {
    InitPacketDispatch();
    for (size_t i = 0; i < static_cast<size_t>(EPacketReceiver::Count); ++i) {
      Ports().Install(static_cast<EPacketReceiver>(i), &ReadOneField);
    }
    return RecordedStream();
  }();
  return stream;
}

// Runs the whole stream once per iteration through the given step.
template <class Step>
void RunStream(benchmark::State& state, Step step) {
  std::vector<RecordedPacket>& stream = Recorded();
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = g_allocations.load(std::memory_order_relaxed);
    for (RecordedPacket& recorded : stream) {
      recorded.packet.RdPos(sizeof(uint16_t));
      benchmark::DoNotOptimize(step(recorded));
    }
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs_per_stream"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}

void BM_HandlePacket(benchmark::State& state) {
  RunStream(state, [](RecordedPacket& recorded) { return HandlePacket(recorded.type, recorded.packet); });
}
BENCHMARK(BM_HandlePacket);

void BM_CasesCalledDirectly(benchmark::State& state) {
  RunStream(state, [](RecordedPacket& recorded) {
    return recorded.handler != nullptr && recorded.handler(recorded.type, recorded.packet);
  });
}
BENCHMARK(BM_CasesCalledDirectly);

}  // namespace

// The counting replacements are not inlined: the compiler would otherwise pair
// an inlined malloc with operator delete and warn about a mismatch.
[[gnu::noinline]] void* operator new(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
