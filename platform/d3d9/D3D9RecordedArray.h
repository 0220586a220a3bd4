#pragma once
// Elements a recorded draw read, held read-only and shared: draws that read
// the same bytes of a buffer not locked between them hold one copy.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class D3D9RecordedArray {
 public:
  using value_type = T;
  using iterator = const T*;
  using const_iterator = const T*;

  D3D9RecordedArray() = default;
  explicit D3D9RecordedArray(std::vector<T> kElements)
      : m_spElements(std::make_shared<std::vector<T>>(std::move(kElements))) {}
  // Elements no one else may change while this holds them.
  explicit D3D9RecordedArray(std::shared_ptr<std::vector<T>> spElements) : m_spElements(std::move(spElements)) {}

  size_t size() const { return m_spElements ? m_spElements->size() : 0; }
  bool empty() const { return size() == 0; }
  const T* data() const { return m_spElements ? m_spElements->data() : nullptr; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  const T& operator[](size_t i) const { return (*m_spElements)[i]; }
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }
  // Whether both hold the one copy (not merely equal elements).
  bool SharesCopyWith(const D3D9RecordedArray& kOther) const { return m_spElements == kOther.m_spElements; }
  // Lets go of the elements, handing them to a pool that may reuse them
  // once no other array holds them.
  std::shared_ptr<std::vector<T>> Release() { return std::move(m_spElements); }

  friend bool operator==(const D3D9RecordedArray& kA, const D3D9RecordedArray& kB) {
    return std::equal(kA.begin(), kA.end(), kB.begin(), kB.end());
  }
  friend bool operator==(const D3D9RecordedArray& kA, const std::vector<T>& kB) {
    return std::equal(kA.begin(), kA.end(), kB.begin(), kB.end());
  }
  friend bool operator==(const std::vector<T>& kA, const D3D9RecordedArray& kB) { return kB == kA; }
  friend bool operator!=(const D3D9RecordedArray& kA, const D3D9RecordedArray& kB) { return !(kA == kB); }
  friend bool operator!=(const D3D9RecordedArray& kA, const std::vector<T>& kB) { return !(kA == kB); }
  friend bool operator!=(const std::vector<T>& kA, const D3D9RecordedArray& kB) { return !(kB == kA); }

 private:
  // Never changed while shared; the pool refills them only once unshared.
  std::shared_ptr<std::vector<T>> m_spElements;
};
