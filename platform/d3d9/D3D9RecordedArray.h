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
      : m_spElements(std::make_shared<const std::vector<T>>(std::move(kElements))) {}

  size_t size() const { return m_spElements ? m_spElements->size() : 0; }
  bool empty() const { return size() == 0; }
  const T* data() const { return m_spElements ? m_spElements->data() : nullptr; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  const T& operator[](size_t i) const { return (*m_spElements)[i]; }
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }
  // Whether both hold the one copy (not merely equal elements).
  bool SharesCopyWith(const D3D9RecordedArray& kOther) const { return m_spElements == kOther.m_spElements; }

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
  std::shared_ptr<const std::vector<T>> m_spElements;
};
