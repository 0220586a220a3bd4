#pragma once
// The bytes of a Kt::Stream: a byte array with the vector interface its
// callers use, whose appends within the capacity write no byte twice. The
// store is a vector sized to the whole capacity (zeroed once, when it grows);
// the bytes held are the first size() of it. A vector of bytes swaps in and
// out without a copy.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Kt {

class StreamBuffer {
 public:
  using value_type = uint8_t;
  using size_type = size_t;
  using difference_type = ptrdiff_t;
  using reference = uint8_t&;
  using const_reference = const uint8_t&;
  using pointer = uint8_t*;
  using const_pointer = const uint8_t*;
  using iterator = uint8_t*;
  using const_iterator = const uint8_t*;

  StreamBuffer() = default;
  StreamBuffer(const StreamBuffer& other) { assign(other.begin(), other.end()); }
  StreamBuffer(StreamBuffer&& other) noexcept { swap(other); }
  StreamBuffer& operator=(const StreamBuffer& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  StreamBuffer& operator=(StreamBuffer&& other) noexcept {
    swap(other);
    return *this;
  }
  StreamBuffer& operator=(const std::vector<uint8_t>& bytes) {
    assign(bytes.begin(), bytes.end());
    return *this;
  }
  // A copy of the bytes as a plain vector.
  operator std::vector<uint8_t>() const { return std::vector<uint8_t>(begin(), end()); }

  uint8_t* data() { return m_store.data(); }
  const uint8_t* data() const { return m_store.data(); }
  size_t size() const { return m_size; }
  size_t capacity() const { return m_store.size(); }
  bool empty() const { return m_size == 0; }
  iterator begin() { return data(); }
  iterator end() { return data() + m_size; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + m_size; }
  uint8_t& operator[](size_t i) { return m_store[i]; }
  const uint8_t& operator[](size_t i) const { return m_store[i]; }
  uint8_t& at(size_t i);
  const uint8_t& at(size_t i) const;
  uint8_t& back() { return m_store[m_size - 1]; }
  const uint8_t& back() const { return m_store[m_size - 1]; }

  void clear() { m_size = 0; }
  void pop_back() { --m_size; }
  void push_back(uint8_t byte) { *Append(1) = byte; }
  // Exactly the capacity asked for when it grows.
  void reserve(size_t bytes);
  // New bytes are zero, as a vector's.
  void resize(size_t bytes);
  void assign(size_t count, uint8_t byte);
  template <typename It, typename = typename std::iterator_traits<It>::iterator_category>
  void assign(It first, It last) {
    const auto count = static_cast<size_t>(std::distance(first, last));
    clear();
    std::copy(first, last, Append(count));
  }
  void swap(StreamBuffer& other) noexcept {
    m_store.swap(other.m_store);
    std::swap(m_size, other.m_size);
  }
  // Takes the vector's bytes and leaves it this buffer's former bytes.
  void swap(std::vector<uint8_t>& bytes);

  // Adds bytes at the end, unset, growing the capacity at least twofold when
  // it must; answers where they start.
  uint8_t* Append(size_t bytes) {
    if (bytes > m_store.size() - m_size) Grow(m_size + bytes);
    uint8_t* at = data() + m_size;
    m_size += bytes;
    return at;
  }

 private:
  void Grow(size_t bytes);

  std::vector<uint8_t> m_store;
  size_t m_size = 0;
};

inline bool operator==(const StreamBuffer& a, const StreamBuffer& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
inline bool operator==(const StreamBuffer& a, const std::vector<uint8_t>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
inline bool operator==(const std::vector<uint8_t>& a, const StreamBuffer& b) { return b == a; }
inline bool operator!=(const StreamBuffer& a, const StreamBuffer& b) { return !(a == b); }
inline bool operator!=(const StreamBuffer& a, const std::vector<uint8_t>& b) { return !(a == b); }
inline bool operator!=(const std::vector<uint8_t>& a, const StreamBuffer& b) { return !(b == a); }

}  // namespace Kt
