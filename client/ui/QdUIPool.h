#pragma once
// Per-frame draw objects of one kind: the pool owns every object it made,
// hands out the free one at its front (or makes a new one) and takes each
// back at its end, once, however often it is given back.
#include <functional>
#include <list>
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
    if (!m_kFree.empty()) {
      T* pkObject = m_kFree.front();
      m_kFree.pop_front();
      return pkObject;
    }
    std::unique_ptr<T> spObject = m_kFactory(*this);
    if (!spObject) return nullptr;
    m_kAll.push_back(std::move(spObject));
    return m_kAll.back().get();
  }
  void Return(T* pkObject) {
    for (T* pkFree : m_kFree)
      if (pkFree == pkObject) return;
    m_kFree.push_back(pkObject);
  }

  size_t Size() const { return m_kAll.size(); }
  size_t FreeCount() const { return m_kFree.size(); }
  const std::list<T*>& Free() const { return m_kFree; }

 private:
  Factory m_kFactory;
  std::vector<std::unique_ptr<T>> m_kAll;
  std::list<T*> m_kFree;
};
