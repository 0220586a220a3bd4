#pragma once
// The pool of list nodes shared by every engine pointer list. Nodes come in
// blocks of 2048: the first node of a block links the blocks together, the
// other 2047 serve as list nodes. Blocks are kept until the pool goes away;
// they come from the C++ heap, since lists in static objects outlive the
// engine allocator's start-up and shut-down.
#include <cstdint>
#include <mutex>

// A node of a doubly linked engine list; the element is one pointer-sized
// value stored in place.
struct NiTListItem {
  NiTListItem* m_pkNext;
  NiTListItem* m_pkPrev;
  alignas(void*) unsigned char m_acElement[sizeof(void*)];
};

class NiTPointerAllocator {
 public:
  static constexpr uint32_t BLOCK_SIZE = 2048;

  NiTPointerAllocator() = default;
  ~NiTPointerAllocator();
  NiTPointerAllocator(const NiTPointerAllocator&) = delete;
  NiTPointerAllocator& operator=(const NiTPointerAllocator&) = delete;

  // The pool that every list uses.
  static NiTPointerAllocator& Shared();

  // A node with its links and element cleared.
  NiTListItem* Allocate();
  void Deallocate(NiTListItem* pkItem);

 private:
  void AddBlock();

  std::mutex m_kLock;
  NiTListItem* m_pkFreeList = nullptr;
  NiTListItem* m_pkBlocks = nullptr;
};
