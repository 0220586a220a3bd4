// 10,000 packets of types neither the party nor the expedition manager takes,
// offered through the fallback chain's first two slots with both managers in
// them, against the same chain with two handlers that answer false at once,
// in the same run; the "ratio" counter is what the managers' look-ups (each
// under its own lock) cost over the bare chain.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "bench/BenchRatio.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/IPacketFallback.h"
#include "client/net/PacketFallbackChain.h"

namespace {

constexpr size_t kPackets = 10000;

class RefusingFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t, Kt::Stream&) override { return false; }
};

struct OfferedPacket {
  uint16_t type;
  Kt::Stream packet;
};

// Types around and between the two managers' ranges that neither owns.
std::vector<OfferedPacket>& Packets() {
  static std::vector<OfferedPacket> packets = [] {
    static const uint16_t kTypes[] = {4444, 15004, 15099, 15599, 15700, 16000, 17107, 20001, 21261, 50406};
    std::vector<OfferedPacket> made;
    made.reserve(kPackets);
    for (size_t i = 0; i < kPackets; ++i) {
      const uint16_t type = kTypes[i % (sizeof(kTypes) / sizeof(kTypes[0]))];
      OfferedPacket offered{type, Kt::Stream(type)};
      offered.packet.Push(static_cast<uint32_t>(i));
      made.push_back(std::move(offered));
    }
    return made;
  }();
  return packets;
}

size_t OfferAll(const PacketFallbackChain& chain) {
  size_t taken = 0;
  for (OfferedPacket& offered : Packets()) {
    offered.packet.RdPos(sizeof(uint16_t));
    if (chain.Offer(offered.type, offered.packet)) ++taken;
  }
  return taken;
}

void BM_RefusingSlots(benchmark::State& state) {
  static RefusingFallback first;
  static RefusingFallback second;
  PacketFallbackChain chain;
  chain.Install(EFallbackSlot::Party, &first);
  chain.Install(EFallbackSlot::Expedition, &second);
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(OfferAll(chain));
  bench::RecordBaseline("BM_RefusingSlots", state, timer);
}
BENCHMARK(BM_RefusingSlots)->Unit(benchmark::kMicrosecond);

void BM_PartyAndExpeditionSlots(benchmark::State& state) {
  PacketFallbackChain chain;
  chain.Install(EFallbackSlot::Party, &QdClientPartyMgr::Instance());
  chain.Install(EFallbackSlot::Expedition, &QdClientExpeditionMgr::Instance());
  if (OfferAll(chain) != 0) {
    state.SkipWithError("a manager took a type it does not own");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(OfferAll(chain));
  bench::ReportRatio("BM_RefusingSlots", state, timer);
}
BENCHMARK(BM_PartyAndExpeditionSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
