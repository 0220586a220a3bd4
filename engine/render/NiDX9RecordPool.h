#pragma once
// A process-wide pool of plain records that grows a fixed number of records
// at a time and hands them out cleared. Records are never freed one by one:
// the pool frees its blocks when it is released, and only once every record
// is back, so that no holder is left with freed memory.
#include <cstdint>
#include <memory>
#include <vector>

template <class T, uint32_t GROWTH>
class NiDX9RecordPool {
 public:
  T* Take() {
    if (m_kFree.empty()) Grow();
    T* pkRecord = m_kFree.back();
    m_kFree.pop_back();
    return pkRecord;
  }
  // The record is cleared and waits for its next taker.
  void Give(T* pkRecord) {
    if (!pkRecord) return;
    *pkRecord = T();
    m_kFree.push_back(pkRecord);
  }
  // False, and nothing freed, while records are out.
  bool Release() {
    if (m_kFree.size() != GetCapacity()) return false;
    m_kFree.clear();
    m_kBlocks.clear();
    return true;
  }
  size_t GetCapacity() const { return m_kBlocks.size() * GROWTH; }
  size_t GetFreeCount() const { return m_kFree.size(); }

 private:
  void Grow() {
    m_kBlocks.emplace_back(new T[GROWTH]);
    T* pkBlock = m_kBlocks.back().get();
    // Handed out in block order.
    for (uint32_t i = GROWTH; i > 0; --i) m_kFree.push_back(&pkBlock[i - 1]);
  }

  std::vector<std::unique_ptr<T[]>> m_kBlocks;
  std::vector<T*> m_kFree;
};
