// Kt::Stream push and pop of a record of scalars and strings, against a plain
// memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "bench/BenchRatio.h"

namespace {

// Times a round trip of one record through a stream and reports it against copying the same bytes
// twice. PushRecord and PopRecord fix the field order, which has to be the same in both. The
// memcpy benchmark takes its bytes from a pushed record and stores its time under a name that the
// stream benchmark then uses for the ratio.
struct Record {
  uint16_t type = 12348;
  int32_t level = 57;
  int64_t experience = 123456789012LL;
  float speed = 1.5f;
  std::wstring name = L"Vaelorn adventurer";
  std::string account = "player_account_01";
};

void PushRecord(Kt::Stream& s, const Record& r) {
  s.Push(r.type);
  s.Push(r.level);
  s.Push(r.experience);
  s.Push(r.speed);
  s.Push(r.name);
  s.Push(r.account);
}

// The chain stops at the first field that fails, leaving the later fields of the record as they
// were.
bool PopRecord(Kt::Stream& s, Record& r) {
  return s.Pop(r.type) && s.Pop(r.level) && s.Pop(r.experience) && s.Pop(r.speed) && s.Pop(r.name) &&
         s.Pop(r.account);
}

void BM_MemcpyRecordBytes(benchmark::State& state) {
  Kt::Stream s;
  PushRecord(s, Record{});
  const std::vector<uint8_t> bytes = s.Data();
  std::vector<uint8_t> buffer(bytes.size());
  std::vector<uint8_t> back(bytes.size());
  bench::LoopTimer timer;
  for (auto _ : state) {
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
    // Two copies, one standing for the push and one for the pop.
    std::memcpy(back.data(), buffer.data(), buffer.size());
    benchmark::DoNotOptimize(back.data());
    benchmark::ClobberMemory();
  }
  bench::RecordBaseline("memcpy", state, timer);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpyRecordBytes);

void BM_StreamPushPop(benchmark::State& state) {
  const Record in;
  Record out;
  Kt::Stream s;
  bench::LoopTimer timer;
  for (auto _ : state) {
    // Each round pushes into an emptied stream, so the pops meet this round's record first.
    s.Clear();
    PushRecord(s, in);
    if (!PopRecord(s, out)) state.SkipWithError("pop failed");
    benchmark::DoNotOptimize(out);
  }
  bench::ReportRatio("memcpy", state, timer);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.Size()));
}
BENCHMARK(BM_StreamPushPop);

}  // namespace
