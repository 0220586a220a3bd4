// What three mends of the packet and run paths cost, each against a
// baseline standing for the code before it, measured in this run:
// - a 12419 packet of four ability changes read with the check that its
//   count fits its bytes, against the same read without the check;
// - a cash-shop block (4002) of 16 KiB inflated from its packet, the stated
//   size checked against what the bytes left can inflate to first, against
//   the old inflate into a buffer of the stated size; and a damaged 25-byte
//   packet stating 64 MiB, refused now, allocated and zeroed before;
// - the local player's run taking the held key's direction as it enters
//   (TakeMovingDirection) and then walking its first frame, against the
//   first frame's walk alone, which was all the entry did before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/files/ZlibCompression.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActor.h"
#include "rules/units/SAbilValue.h"

namespace {

// --- 12419 ----------------------------------------------------------------

Kt::Stream AbilChanges() {
  Kt::Stream packet(static_cast<uint16_t>(12419));
  packet.Push(Kt::GUID::Create());
  packet.Push(static_cast<uint8_t>(0));
  packet.Push(static_cast<uint8_t>(4));
  for (uint16_t type : {101, 102, 7041, 567}) packet.Push(SAbilValue(type, 1000 + type));
  return packet;
}

// The header and each change, as the handler pops them.
template <bool bCheck>
int32_t ReadAbilChanges(Kt::Stream& packet) {
  Kt::GUID guid;
  uint8_t mode = 0, count = 0;
  packet.Pop(guid);
  packet.Pop(mode);
  packet.Pop(count);
  if (bCheck && count > packet.RemainSize() / sizeof(SAbilValue)) return -1;
  int32_t sum = 0;
  for (uint8_t i = 0; i < count; ++i) {
    SAbilValue change;
    packet.Pop(change);
    sum += change.iValue;
  }
  return sum;
}

template <bool bCheck>
void RunAbilChanges(benchmark::State& state, const char* pcBaseline) {
  Kt::Stream packet = AbilChanges();
  // The handler reads past the type.
  const uint32_t uiStart = sizeof(uint16_t);
  int32_t iSum = 0;
  bench::LoopTimer timer;
  for (auto _ : state) {
    packet.RdPos(uiStart);
    iSum = ReadAbilChanges<bCheck>(packet);
    benchmark::DoNotOptimize(iSum);
  }
  state.counters["values"] = iSum;
  if (bCheck) {
    bench::ReportRatio(pcBaseline, state, timer);
  } else {
    bench::RecordBaseline(pcBaseline, state, timer);
  }
}

void BM_12419ReadUnchecked(benchmark::State& state) { RunAbilChanges<false>(state, "BM_12419ReadUnchecked"); }
BENCHMARK(BM_12419ReadUnchecked);
void BM_12419ReadWithCountCheck(benchmark::State& state) { RunAbilChanges<true>(state, "BM_12419ReadUnchecked"); }
BENCHMARK(BM_12419ReadWithCountCheck);

// --- 4002 -----------------------------------------------------------------

constexpr uint32_t kBlockSize = 16 * 1024;
constexpr uint32_t kDamagedSize = 64u * 1024 * 1024;

// Table rows: words from a small vocabulary, as a shop table compresses.
const std::vector<uint8_t>& CompressedBlock() {
  static const std::vector<uint8_t> kBlock = [] {
    std::mt19937 kRandom(4002);
    std::vector<uint8_t> kPlain(kBlockSize);
    for (uint8_t& byte : kPlain) byte = static_cast<uint8_t>('a' + kRandom() % 12);
    std::vector<uint8_t> kPacked;
    Kt::Compress(kPlain, kPacked);
    return kPacked;
  }();
  return kBlock;
}

// 19 bytes after the header of a 25-byte packet.
const std::vector<uint8_t>& DamagedBlock() {
  static const std::vector<uint8_t> kBlock = {0x78, 0x9C, 0x63, 0x60, 0x18, 0x05, 0xA3, 0x60, 0x14, 0x8C,
                                              0x54, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  return kBlock;
}

bool OldBlock(const std::vector<uint8_t>& kRest, uint32_t uiSize, std::vector<uint8_t>& kOut) {
  kOut.resize(uiSize);
  return uiSize != 0 && Kt::UnCompress(kOut, kRest.data(), kRest.size());
}

bool NewBlock(const std::vector<uint8_t>& kRest, uint32_t uiSize, std::vector<uint8_t>& kOut) {
  kOut.assign(kRest.begin(), kRest.end());
  return uiSize != 0 && Kt::InflateToSize(kOut, uiSize);
}

template <bool (*Block)(const std::vector<uint8_t>&, uint32_t, std::vector<uint8_t>&)>
void RunBlock(benchmark::State& state, const std::vector<uint8_t>& kRest, uint32_t uiSize, const char* pcBaseline,
              bool bBaseline) {
  bench::LoopTimer timer;
  for (auto _ : state) {
    // A fresh buffer each packet, as each packet's handler makes one.
    std::vector<uint8_t> kOut;
    benchmark::DoNotOptimize(Block(kRest, uiSize, kOut));
    benchmark::DoNotOptimize(kOut.data());
  }
  if (bBaseline) {
    bench::RecordBaseline(pcBaseline, state, timer);
  } else {
    bench::ReportRatio(pcBaseline, state, timer);
  }
}

void BM_4002OldInflate(benchmark::State& state) {
  RunBlock<OldBlock>(state, CompressedBlock(), kBlockSize, "BM_4002OldInflate", true);
}
BENCHMARK(BM_4002OldInflate);
void BM_4002BoundedInflate(benchmark::State& state) {
  RunBlock<NewBlock>(state, CompressedBlock(), kBlockSize, "BM_4002OldInflate", false);
}
BENCHMARK(BM_4002BoundedInflate);
void BM_4002OldDamaged(benchmark::State& state) {
  RunBlock<OldBlock>(state, DamagedBlock(), kDamagedSize, "BM_4002OldDamaged", true);
}
BENCHMARK(BM_4002OldDamaged);
void BM_4002BoundedDamaged(benchmark::State& state) {
  RunBlock<NewBlock>(state, DamagedBlock(), kDamagedSize, "BM_4002OldDamaged", false);
}
BENCHMARK(BM_4002BoundedDamaged);

// --- The run's entry ------------------------------------------------------

constexpr uint8_t kRight = 0x02;

template <bool bTakeDirection>
void RunEntry(benchmark::State& state) {
  bench::StartEngine();
  NiPointer<QdActor> spActor = new QdActor;
  bench::LoopTimer timer;
  for (auto _ : state) {
    if (bTakeDirection) spActor->TakeMovingDirection(kRight);
    benchmark::DoNotOptimize(spActor->Walk(kRight, 120.0f, 0.02f, true));
  }
  if (bTakeDirection) {
    bench::ReportRatio("BM_RunFirstWalkOnly", state, timer);
  } else {
    bench::RecordBaseline("BM_RunFirstWalkOnly", state, timer);
  }
}

void BM_RunFirstWalkOnly(benchmark::State& state) { RunEntry<false>(state); }
BENCHMARK(BM_RunFirstWalkOnly);
void BM_RunTakesTheDirectionThenWalks(benchmark::State& state) { RunEntry<true>(state); }
BENCHMARK(BM_RunTakesTheDirectionThenWalks);

}  // namespace
