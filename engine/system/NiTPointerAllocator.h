#pragma once
// The pool of list nodes shared by every engine pointer list. Nodes come in
// blocks (2048 nodes unless SetNodesPerBlock says otherwise): the first node
// of a block links the blocks together, the others serve as list nodes.
// Blocks are kept until the pool goes away or ReleaseBlocks frees them (the
// core library's shut-down asks); they come from the C++ heap, since lists in
// static objects outlive the engine allocator's start-up and shut-down.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/system/NiSpinLock.h"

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

  // Nodes per new block, for every pool (BLOCK_SIZE until changed); a block
  // needs its linking node and at least one list node, so 2 is the least.
  static void SetNodesPerBlock(uint32_t uiNodes);
  static uint32_t GetNodesPerBlock() { return ms_uiNodesPerBlock.load(); }

  NiTPointerAllocator() = default;
  ~NiTPointerAllocator();
  NiTPointerAllocator(const NiTPointerAllocator&) = delete;
  NiTPointerAllocator& operator=(const NiTPointerAllocator&) = delete;

  // The pool that every list uses.
  static NiTPointerAllocator& Shared();

  // A node with its links and element cleared.
  NiTListItem* Allocate();
  void Deallocate(NiTListItem* pkItem);
  // Gives back a chain of nodes linked by their next links under one take
  // of the lock; the chain is left empty.
  void DeallocateChain(NiTListItem*& rpkFirst);
  // Frees every block and leaves the pool empty. Refused (false) while a
  // node is out of the pool: a list or a chain of spares still points into
  // the blocks.
  bool ReleaseBlocks();
  uint32_t GetBlockCount() const;
  // Nodes handed out and not yet given back.
  uint32_t GetNodesInUse() const;

 private:
  void AddBlock();
  // Under the lock: the element cleared, the node first in the free list.
  void PushFree(NiTListItem* pkItem);
  void FreeBlocks();

  static std::atomic<uint32_t> ms_uiNodesPerBlock;

  mutable NiSpinLock m_kLock;
  NiTListItem* m_pkFreeList = nullptr;
  NiTListItem* m_pkBlocks = nullptr;
  uint32_t m_uiBlocks = 0;
  uint32_t m_uiInUse = 0;
};
