#pragma once
// A lock for sections of a few instructions taken very often (block pools):
// taking a free lock is one atomic exchange and leaving it a plain store,
// where a mutex costs two calls and two locked instructions. A waiting
// thread spins briefly, then yields, so a holder that lost its processor is
// not starved. Not re-entrant.
#include <atomic>
#include <thread>

class NiSpinLock {
 public:
  void lock() {
    while (m_bHeld.exchange(true, std::memory_order_acquire)) Wait();
  }
  void unlock() { m_bHeld.store(false, std::memory_order_release); }

 private:
  void Wait() const {
    for (int iSpins = 0; m_bHeld.load(std::memory_order_relaxed); ++iSpins) {
      if (iSpins >= SPINS_BEFORE_YIELD) std::this_thread::yield();
    }
  }
  static constexpr int SPINS_BEFORE_YIELD = 64;

  std::atomic<bool> m_bHeld{false};
};
