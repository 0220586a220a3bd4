#pragma once
// Memory of recorded copies no record holds any more, lent to the next
// copies: skinned and other rewritten ranges are copied anew every frame,
// mostly at the sizes of the frame before.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9RecordedArray.h"

template <typename T>
class D3D9CopyPool {
 public:
  // A copy filled by kFill, which receives an empty vector.
  template <typename Fill>
  D3D9RecordedArray<T> Make(Fill&& kFill) {
    std::shared_ptr<std::vector<T>> spElements;
    if (m_kSpares.empty()) {
      spElements = std::make_shared<std::vector<T>>();
    } else {
      spElements = std::move(m_kSpares.back());
      m_kSpares.pop_back();
      spElements->clear();
    }
    kFill(*spElements);
    return D3D9RecordedArray<T>(std::move(spElements));
  }
  // Keeps the copy's memory when nothing else holds the copy.
  void GiveBack(D3D9RecordedArray<T>&& kCopy) {
    std::shared_ptr<std::vector<T>> spElements = kCopy.Release();
    if (spElements && spElements.use_count() == 1 && m_kSpares.size() < kMaxSpares)
      m_kSpares.push_back(std::move(spElements));
  }
  size_t Spares() const { return m_kSpares.size(); }

 private:
  // Enough for a frame's rewritten ranges; more is let go.
  static constexpr size_t kMaxSpares = 256;
  std::vector<std::shared_ptr<std::vector<T>>> m_kSpares;
};
