/*
 * Advances the shared epoch with a compare-and-swap loop, so that concurrent calls each count.
 */
#include "engine/scene/NiUpdateEpoch.h"

std::atomic<uint32_t> NiUpdateEpoch::s_uiEpoch{1};

void NiUpdateEpoch::Advance() {
  uint32_t uiEpoch = s_uiEpoch.load(std::memory_order_relaxed);
  uint32_t uiNext;
  do {
    // 0xFFFFFFFF steps to 1. A failed exchange reloads uiEpoch, so the successor is worked out
    // again.
    uiNext = uiEpoch + 1 == 0 ? 1 : uiEpoch + 1;
  } while (!s_uiEpoch.compare_exchange_weak(uiEpoch, uiNext, std::memory_order_relaxed));
}
