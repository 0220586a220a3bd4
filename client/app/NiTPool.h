#pragma once
// A pool of records handed out from blocks, each block twice the size of
// the one before, so that steady use allocates nothing. Records come back
// through Put and are reused as they are; the caller resets them.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

template <class T>
class NiTPool {
 public:
  explicit NiTPool(size_t uiFirstBlock) : m_uiNextBlock(uiFirstBlock) {}
  NiTPool(const NiTPool&) = delete;
  NiTPool& operator=(const NiTPool&) = delete;

  // Null when no block can be had.
  T* Get() {
    if (m_kFree.empty() && !Grow()) return nullptr;
    T* pkRecord = m_kFree.back();
    m_kFree.pop_back();
    return pkRecord;
  }
  void Put(T* pkRecord) {
    if (pkRecord) m_kFree.push_back(pkRecord);
  }
  size_t BlockCount() const { return m_kBlocks.size(); }

 private:
  bool Grow() {
    std::unique_ptr<T[]> spBlock(new (std::nothrow) T[m_uiNextBlock]);
    if (!spBlock) return false;
    for (size_t i = 0; i < m_uiNextBlock; ++i) m_kFree.push_back(&spBlock[i]);
    m_kBlocks.push_back(std::move(spBlock));
    m_uiNextBlock *= 2;
    return true;
  }

  std::vector<std::unique_ptr<T[]>> m_kBlocks;
  std::vector<T*> m_kFree;
  size_t m_uiNextBlock;
};
