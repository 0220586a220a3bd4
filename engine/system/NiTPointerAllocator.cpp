/*
 * Carves list nodes out of heap blocks and recycles them through a free list. Allocate pops the
 * head and adds a block only when the list is empty; given-back nodes are pushed on the head, so
 * the last one returned is the next one used. The public calls take the spin lock, while the
 * private helpers take none and rely on their caller for it.
 */
#include "engine/system/NiTPointerAllocator.h"

#include <cstring>

std::atomic<uint32_t> NiTPointerAllocator::ms_uiNodesPerBlock{BLOCK_SIZE};

NiTPointerAllocator::~NiTPointerAllocator() { FreeBlocks(); }

void NiTPointerAllocator::SetNodesPerBlock(uint32_t uiNodes) { ms_uiNodesPerBlock = uiNodes < 2 ? 2 : uiNodes; }

bool NiTPointerAllocator::ReleaseBlocks() {
  std::lock_guard<NiSpinLock> kGuard(m_kLock);
  // A single node in use keeps all blocks, since blocks are not tracked separately.
  if (m_uiInUse != 0) return false;
  FreeBlocks();
  return true;
}

uint32_t NiTPointerAllocator::GetBlockCount() const {
  std::lock_guard<NiSpinLock> kGuard(m_kLock);
  return m_uiBlocks;
}

uint32_t NiTPointerAllocator::GetNodesInUse() const {
  std::lock_guard<NiSpinLock> kGuard(m_kLock);
  return m_uiInUse;
}

void NiTPointerAllocator::FreeBlocks() {
  while (m_pkBlocks) {
    NiTListItem* pkNext = m_pkBlocks->m_pkNext;
    delete[] m_pkBlocks;
    m_pkBlocks = pkNext;
  }
  // The free nodes lay inside the deleted blocks, so the list must be dropped with them.
  m_pkFreeList = nullptr;
  m_uiBlocks = 0;
}

NiTPointerAllocator& NiTPointerAllocator::Shared() {
  // Never destroyed: lists in static objects may release nodes at exit.
  static NiTPointerAllocator* s_pkShared = new NiTPointerAllocator;
  return *s_pkShared;
}

void NiTPointerAllocator::AddBlock() {
  uint32_t uiNodes = GetNodesPerBlock();
  NiTListItem* pkBlock = new NiTListItem[uiNodes];
  pkBlock[0].m_pkNext = m_pkBlocks;
  m_pkBlocks = pkBlock;
  ++m_uiBlocks;
  // Pushing from the top down hands nodes out in ascending order: a block of 4 links 3, 2, 1 and
  // gives out 1 first. Node 0 stays the block link.
  for (uint32_t i = uiNodes - 1; i >= 1; --i) {
    pkBlock[i].m_pkNext = m_pkFreeList;
    m_pkFreeList = &pkBlock[i];
  }
}

NiTListItem* NiTPointerAllocator::Allocate() {
  std::lock_guard<NiSpinLock> kGuard(m_kLock);
  if (!m_pkFreeList) AddBlock();
  NiTListItem* pkItem = m_pkFreeList;
  m_pkFreeList = pkItem->m_pkNext;
  ++m_uiInUse;
  pkItem->m_pkNext = nullptr;
  pkItem->m_pkPrev = nullptr;
  std::memset(pkItem->m_acElement, 0, sizeof(pkItem->m_acElement));
  return pkItem;
}

void NiTPointerAllocator::Deallocate(NiTListItem* pkItem) {
  std::lock_guard<NiSpinLock> kGuard(m_kLock);
  PushFree(pkItem);
}

void NiTPointerAllocator::PushFree(NiTListItem* pkItem) {
  std::memset(pkItem->m_acElement, 0, sizeof(pkItem->m_acElement));
  pkItem->m_pkNext = m_pkFreeList;
  m_pkFreeList = pkItem;
  --m_uiInUse;
}

void NiTPointerAllocator::DeallocateChain(NiTListItem*& rpkFirst) {
  std::lock_guard<NiSpinLock> kGuard(m_kLock);
  while (NiTListItem* pkItem = rpkFirst) {
    // Step on before PushFree, which overwrites the next link.
    rpkFirst = pkItem->m_pkNext;
    PushFree(pkItem);
  }
}
