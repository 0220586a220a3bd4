#pragma once
// Per-frame draw objects of one kind: the pool owns every object it made,
// hands out the free one at its front (or makes a new one) and takes each
// back at its end, once, however often it is given back. A steady frame
// allocates nothing: the free list keeps its storage.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

template <class T>
class QdUIPool {
 public:
  using Factory = std::function<std::unique_ptr<T>(QdUIPool<T>&)>;

  explicit QdUIPool(Factory kFactory) : m_kFactory(std::move(kFactory)) {}
  QdUIPool(const QdUIPool&) = delete;
  QdUIPool& operator=(const QdUIPool&) = delete;

  // Null when the factory made nothing.
  T* Take() {
    if (m_uiHead < m_kFree.size()) {
      T* pkObject = m_kFree[m_uiHead++];
      if (m_uiHead == m_kFree.size()) {
        m_kFree.clear();
        m_uiHead = 0;
      }
      return pkObject;
    }
    std::unique_ptr<T> spObject = m_kFactory(*this);
    if (!spObject) return nullptr;
    m_kAll.push_back(std::move(spObject));
    return m_kAll.back().get();
  }
  void Return(T* pkObject) {
    if (std::find(m_kFree.begin() + static_cast<std::ptrdiff_t>(m_uiHead), m_kFree.end(), pkObject) != m_kFree.end())
      return;
    m_kFree.push_back(pkObject);
  }

  // Deletes every object the pool made.
  void Clear() {
    m_kFree.clear();
    m_uiHead = 0;
    m_kAll.clear();
  }

  size_t Size() const { return m_kAll.size(); }
  size_t FreeCount() const { return m_kFree.size() - m_uiHead; }

 private:
  Factory m_kFactory;
  std::vector<std::unique_ptr<T>> m_kAll;
  // Free objects from m_uiHead on, the front first.
  std::vector<T*> m_kFree;
  size_t m_uiHead = 0;
};
