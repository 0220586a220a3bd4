#pragma once
// A fixed pool of N slots of one size shared by the whole program: slots
// never handed out are taken in order, released ones are reused last in,
// first out, and the memory is never returned. When every slot is in use an
// allocation answers null. One thread only.
#include <cstddef>
#include <cstdint>

namespace Lumvexa::Tools {

template <typename T, size_t N>
class MemPool {
 public:
  static constexpr size_t CAPACITY = N;

  static void* Allocate(size_t stSize) {
    if (stSize > sizeof(Slot)) return nullptr;
    if (ms_pkFreeList) {
      Slot* pkSlot = ms_pkFreeList;
      ms_pkFreeList = pkSlot->pkNext;
      return pkSlot;
    }
    if (ms_stHandedOut == N) return nullptr;
    return &ms_akSlots[ms_stHandedOut++];
  }
  static void Free(void* pvSlot) {
    if (!pvSlot) return;
    auto* pkSlot = static_cast<Slot*>(pvSlot);
    pkSlot->pkNext = ms_pkFreeList;
    ms_pkFreeList = pkSlot;
  }
  // Slots in use now.
  static size_t InUse() {
    size_t stFree = 0;
    for (const Slot* pkSlot = ms_pkFreeList; pkSlot; pkSlot = pkSlot->pkNext) ++stFree;
    return ms_stHandedOut - stFree;
  }

 private:
  union Slot {
    Slot* pkNext;
    alignas(T) unsigned char aucBytes[sizeof(T)];
  };

  static inline Slot ms_akSlots[N];
  static inline size_t ms_stHandedOut = 0;
  static inline Slot* ms_pkFreeList = nullptr;
};

}  // namespace Lumvexa::Tools
