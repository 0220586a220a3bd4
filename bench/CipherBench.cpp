// Throughput of the packet checksum and of enciphering and deciphering one
// body in the session mode (every stage, swap, new keys after each body),
// at the sizes the sessions send; a memcpy of the same bytes is the
// baseline of the run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/cipher/BlockChecksum.h"
#include "base/cipher/CPacketCipher.h"
#include "base/cipher/CipherModes.h"

namespace {

std::vector<uint8_t> CipherBenchBody(size_t size) {
  std::vector<uint8_t> bytes(size);
  uint32_t seed = 12345;
  for (uint8_t& byte : bytes) {
    seed = seed * 214013u + 2531011u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  return bytes;
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t> source = CipherBenchBody(static_cast<size_t>(state.range(0)));
  std::vector<uint8_t> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_BlockChecksum(benchmark::State& state) {
  const std::vector<uint8_t> body = CipherBenchBody(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Tesk::BlockChecksum(body.data(), body.size()));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Enciphers or deciphers the same buffer over and over: the bytes change
// every time, the work does not.
template <bool kDecode>
void BM_Cipher(benchmark::State& state) {
  std::vector<uint8_t> body = CipherBenchBody(static_cast<size_t>(state.range(0)));
  Tesk::CPacketCipher cipher;
  if (cipher.Setup(Tesk::kSessionCipherMode) != Tesk::CPacketCipher::kSetupGenerated) {
    state.SkipWithError("cipher setup failed");
    return;
  }
  uint32_t check = 0;
  for (auto _ : state) {
    if (kDecode) {
      cipher.Decode(body.data(), body.size(), &check);
    } else {
      cipher.Encode(body.data(), body.size(), &check);
    }
    benchmark::DoNotOptimize(check);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Encode(benchmark::State& state) { BM_Cipher<false>(state); }
void BM_Decode(benchmark::State& state) { BM_Cipher<true>(state); }

}  // namespace

BENCHMARK(BM_Memcpy)->Arg(1024)->Arg(16384);
BENCHMARK(BM_BlockChecksum)->Arg(1024)->Arg(16384);
BENCHMARK(BM_Encode)->Arg(1024)->Arg(16384);
BENCHMARK(BM_Decode)->Arg(1024)->Arg(16384);
