#pragma once
// A process-wide pool of records: a stack of free records and the blocks
// they were allocated in. An empty stack gets a new block; the first block
// holds the given number of records and each later one as many, or twice
// the one before when the pool doubles. The pool hands records out as they
// came back: their owners clear them on the way back. Records are never
// freed one by one: releasing frees every block, and only once every record
// is back, so that no holder is left with freed memory.
#include <cstdint>
#include <new>
#include <mutex>
#include <vector>

template <class T>
class NiDX9RecordPool {
 public:
  NiDX9RecordPool(uint32_t uiFirstBlock, bool bDoubling)
      : m_uiFirstBlock(uiFirstBlock), m_uiNextBlock(uiFirstBlock), m_bDoubling(bDoubling) {}
  NiDX9RecordPool(const NiDX9RecordPool&) = delete;
  NiDX9RecordPool& operator=(const NiDX9RecordPool&) = delete;

  T* Take() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    if (m_kFree.empty()) Grow();
    T* pkRecord = m_kFree.back();
    m_kFree.pop_back();
    return pkRecord;
  }
  void Give(T* pkRecord) {
    if (!pkRecord) return;
    std::lock_guard<std::mutex> kLock(m_kLock);
    m_kFree.push_back(pkRecord);
  }
  // False, and nothing freed, while records are out.
  bool Release() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    if (m_kFree.size() != m_stCapacity) return false;
    m_kFree.clear();
    m_kBlocks.clear();
    m_stCapacity = 0;
    m_uiNextBlock = m_uiFirstBlock;
    return true;
  }
  size_t GetCapacity() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    return m_stCapacity;
  }
  size_t GetFreeCount() {
    std::lock_guard<std::mutex> kLock(m_kLock);
    return m_kFree.size();
  }

 private:
  // The records live in plain memory of the process heap, not the engine's
  // allocator: a pool may outlast the engine's memory.
  struct Block {
    T* pkRecords = nullptr;
    uint32_t uiCount = 0;
    Block(T* pkFirst, uint32_t uiRecords) : pkRecords(pkFirst), uiCount(uiRecords) {}
    Block(Block&& kOther) noexcept : pkRecords(kOther.pkRecords), uiCount(kOther.uiCount) { kOther.pkRecords = nullptr; }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    Block& operator=(Block&&) = delete;
    ~Block() {
      if (!pkRecords) return;
      for (uint32_t i = 0; i < uiCount; ++i) pkRecords[i].~T();
      ::operator delete(static_cast<void*>(pkRecords), std::align_val_t(alignof(T)));
    }
  };

  void Grow() {
    void* pvMemory = ::operator new(sizeof(T) * m_uiNextBlock, std::align_val_t(alignof(T)));
    T* pkRecords = static_cast<T*>(pvMemory);
    for (uint32_t i = 0; i < m_uiNextBlock; ++i) ::new (static_cast<void*>(&pkRecords[i])) T();
    m_kBlocks.emplace_back(pkRecords, m_uiNextBlock);
    // Handed out in block order.
    for (uint32_t i = m_uiNextBlock; i > 0; --i) m_kFree.push_back(&pkRecords[i - 1]);
    m_stCapacity += m_uiNextBlock;
    if (m_bDoubling) m_uiNextBlock *= 2;
  }

  std::mutex m_kLock;
  std::vector<Block> m_kBlocks;
  std::vector<T*> m_kFree;
  size_t m_stCapacity = 0;
  const uint32_t m_uiFirstBlock;
  uint32_t m_uiNextBlock;
  const bool m_bDoubling;
};
