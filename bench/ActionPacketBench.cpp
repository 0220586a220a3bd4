// The action notification read with ten results and the action request
// built with ten targets, against copying the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/ActionPackets.h"
#include "rules/skills/QdActionResult.h"

namespace {

constexpr int kBenchTargets = 10;

// The number goes into both the first field and the last byte, so GUIDs with different numbers
// differ at both ends.
Kt::GUID BenchGuid(uint8_t n) {
  Kt::GUID guid;
  guid.Data1 = 0x10000000u + n;
  guid.Data4[7] = n;
  return guid;
}

// A notification body (after the packet type) with ten results and an
// action packet.
std::vector<uint8_t> NotificationBytes() {
  SActionHeader header;
  header.kGuid = BenchGuid(200);
  header.byEnable = 1;
  header.dwActionNo = 100001001;
  Kt::Stream body;
  // The pushes below form the wire layout by hand, so their order and widths must match what
  // ReadActionNotify reads; a mismatch ends the benchmark with its error.
  body.Push(header.kGuid);
  body.Push(uint8_t{1});
  body.Push(uint8_t{0x84});
  // The temporary vector of zeros lives until the end of the statement, long enough for Push to
  // read it.
  body.Push(std::vector<uint8_t>(12, 0).data(), 12);
  for (uint32_t value : {200u, 100001001u, 5u}) body.Push(value);
  body.Push(uint8_t{2});
  for (uint32_t value : {123456u, 19u, 7u}) body.Push(value);
  body.Push(std::vector<uint8_t>(12, 0).data(), 12);
  QdActionResultVector results;
  // Ten results under the GUID numbers 0 to 9, with values 100 to 109.
  for (int i = 0; i < kBenchTargets; ++i) results.GetResult(BenchGuid(static_cast<uint8_t>(i)), true)->SetValue(100 + i);
  results.WriteToPacket(body);
  body.Push(uint8_t{1});
  body.Push(uint32_t{0xBEEF});
  return body.Data();
}

void BM_ReadActionNotify(benchmark::State& state) {
  const std::vector<uint8_t> bytes = NotificationBytes();
  for (auto _ : state) {
    // Reading uses up the stream, so each pass fills a new one; that copy is part of the measured
    // time.
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    SActionNotify notify;
    if (!ReadActionNotify(packet, notify)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(notify.dwExtraValue);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadActionNotify);

SActionRequest BenchRequest() {
  SActionRequest request;
  request.kHeader.kGuid = BenchGuid(200);
  request.kHeader.dwActionNo = 100001001;
  for (int i = 0; i < kBenchTargets; ++i) request.kTargets.push_back({BenchGuid(static_cast<uint8_t>(i)), 1});
  return request;
}

void BM_MakeActionRequest(benchmark::State& state) {
  // Built once outside the loop, so only the making of the packet is timed.
  const SActionRequest request = BenchRequest();
  size_t size = 0;
  for (auto _ : state) {
    Kt::Stream packet = MakeActionRequest(request);
    // The request never changes, so the size from the last pass stands for all of them.
    size = packet.Size();
    benchmark::DoNotOptimize(packet.Data().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_MakeActionRequest);

// The baseline: the bytes of each packet copied into a fresh buffer.
void CopyBytes(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  for (auto _ : state) {
    // The allocation and the zero fill of the vector are timed along with the copy.
    std::vector<uint8_t> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    // Makes the compiler treat the copied bytes as read, so that it cannot drop the memcpy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_CopyNotificationBytes(benchmark::State& state) { CopyBytes(state, NotificationBytes()); }
BENCHMARK(BM_CopyNotificationBytes);

// The temporary packet lives until CopyBytes returns, so the reference to its bytes stays valid
// throughout the loop.
void BM_CopyRequestBytes(benchmark::State& state) { CopyBytes(state, MakeActionRequest(BenchRequest()).Data()); }
BENCHMARK(BM_CopyRequestBytes);

}  // namespace
