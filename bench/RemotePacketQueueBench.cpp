// 10,000 small packets added by a network thread and drained by the frame's
// remote input turn (the remote input manager's queue under the network
// lock, taken whole once a frame), against a plain locked vector that the
// frame swaps out. Both hand every packet to the same handling, so the
// difference is the hand-over itself.
#include <benchmark/benchmark.h>

#include <mutex>
#include <thread>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdRemoteManager.h"

namespace {

constexpr size_t kPackets = 10000;
// A type no case and no script takes: the handling is the same short way.
constexpr uint16_t kPacketType = 4444;

Kt::Stream SmallPacket(uint32_t uiValue) {
  Kt::Stream kPacket(kPacketType);
  kPacket.Push(uiValue);
  return kPacket;
}

QdRemoteManager& Manager() {
  static QdRemoteManager kManager;
  return kManager;
}

void BM_RemoteManagerQueue(benchmark::State& state) {
  QdRemoteManager& kManager = Manager();
  for (auto _ : state) {
    const uint32_t uiBefore = QdRemoteManager::TotalProcessed();
    std::thread kNetwork([&kManager] {
      for (size_t i = 0; i < kPackets; ++i) {
        Kt::Stream kPacket = SmallPacket(static_cast<uint32_t>(i));
        kManager.AddPacket(kPacket);
      }
    });
    while (QdRemoteManager::TotalProcessed() - uiBefore < kPackets) kManager.UpdateInput();
    kNetwork.join();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackets));
}
BENCHMARK(BM_RemoteManagerQueue)->UseRealTime();

void BM_LockedVectorSwap(benchmark::State& state) {
  QdRemoteManager& kManager = Manager();
  std::mutex kLock;
  std::vector<Kt::Stream> kPending;
  for (auto _ : state) {
    size_t uiHandled = 0;
    std::thread kNetwork([&kLock, &kPending] {
      for (size_t i = 0; i < kPackets; ++i) {
        Kt::Stream kPacket = SmallPacket(static_cast<uint32_t>(i));
        std::lock_guard<std::mutex> kGuard(kLock);
        kPending.push_back(kPacket);
      }
    });
    std::vector<Kt::Stream> kTaken;
    while (uiHandled < kPackets) {
      {
        std::lock_guard<std::mutex> kGuard(kLock);
        kTaken.swap(kPending);
      }
      for (Kt::Stream& kPacket : kTaken) {
        uint16_t usType = 0;
        kPacket.Pop(usType);
        kManager.OnProcessPacket(usType, &kPacket);
      }
      uiHandled += kTaken.size();
      kTaken.clear();
    }
    kNetwork.join();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackets));
}
BENCHMARK(BM_LockedVectorSwap)->UseRealTime();

}  // namespace
