// DXT1 and DXT5 decoding of a 1024x1024 image, in decoded bytes per second,
// against a plain memcpy of the same decoded bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "engine/scene/NiDxtBlockDecoder.h"

namespace {

// Times the block decoder on generated blocks and sets the result against the figure the copy
// benchmark records under the name "copy". Both formats go through one shared loop and differ just
// in the pixel format passed in.
constexpr uint32_t SIDE = 1024;
constexpr size_t DECODED_BYTES = static_cast<size_t>(SIDE) * SIDE * 4;

using bench::StartEngine;

// Blocks of varied colours, indices and alphas.
NiPointer<NiPixelData> MakeSource(const NiPixelFormatDesc& kFormat) {
  NiPointer<NiPixelData> spSource = new NiPixelData(SIDE, SIDE, kFormat);
  uint32_t uiState = 12345;
  for (uint32_t i = 0; i < spSource->GetTotalSizeInBytes(); ++i) {
    // The fixed seed gives the same blocks on every run, and unsigned overflow simply wraps. Bits
    // 16 to 23 are kept because the low bits of such a generator repeat quickly: the first state,
    // 2644521496, gives byte 160.
    uiState = uiState * 214013 + 2531011;
    spSource->GetPixels()[i] = static_cast<uint8_t>(uiState >> 16);
  }
  return spSource;
}

void Decode(benchmark::State& state, const NiPixelFormatDesc& kFormat) {
  StartEngine();
  NiPointer<NiPixelData> spSource = MakeSource(kFormat);
  NiDxtBlockDecoder kDecoder;
  bench::LoopTimer timer;
  for (auto _ : state) {
    NiPointer<NiPixelData> spResult = kDecoder.Decompress(*spSource);
    benchmark::DoNotOptimize(spResult->GetPixels());
  }
  bench::ReportRatio("copy", state, timer);
  // Counts decoded bytes, not the smaller compressed input, so the rate compares directly with the
  // copy's.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * DECODED_BYTES);
}

void BM_DxtDecode1(benchmark::State& state) { Decode(state, NiPixelFormatDesc::FMT_DXT1); }
void BM_DxtDecode5(benchmark::State& state) { Decode(state, NiPixelFormatDesc::FMT_DXT5); }

void BM_CopyBaseline(benchmark::State& state) {
  std::vector<uint8_t> kFrom(DECODED_BYTES, 7);
  std::vector<uint8_t> kTo(DECODED_BYTES);
  bench::LoopTimer timer;
  for (auto _ : state) {
    std::memcpy(kTo.data(), kFrom.data(), DECODED_BYTES);
    benchmark::DoNotOptimize(kTo.data());
    // Makes the compiler treat the copied bytes as read, so the memcpy cannot be dropped.
    benchmark::ClobberMemory();
  }
  bench::RecordBaseline("copy", state, timer);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * DECODED_BYTES);
}

// Registered first because benchmarks run in registration order and the decoders' ratios need its
// figure.
BENCHMARK(BM_CopyBaseline);
BENCHMARK(BM_DxtDecode1);
BENCHMARK(BM_DxtDecode5);

}  // namespace
