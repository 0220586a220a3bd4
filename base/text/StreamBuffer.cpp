/*
 * Checked access, sizing and swapping of the byte store; each step here keeps m_size within the
 * size of m_store.
 */
#include "base/text/StreamBuffer.h"

#include <stdexcept>

namespace Kt {

uint8_t& StreamBuffer::at(size_t i) {
  if (i >= m_size) throw std::out_of_range("Kt::StreamBuffer::at");
  return m_store[i];
}

const uint8_t& StreamBuffer::at(size_t i) const {
  if (i >= m_size) throw std::out_of_range("Kt::StreamBuffer::at");
  return m_store[i];
}

void StreamBuffer::reserve(size_t bytes) {
  if (bytes > m_store.size()) m_store.resize(bytes);
}

void StreamBuffer::resize(size_t bytes) {
  if (bytes > m_size) {
    const size_t added = bytes - m_size;
    // Append leaves the new bytes unset, and after a shrink they still hold old contents.
    std::memset(Append(added), 0, added);
  } else {
    m_size = bytes;
  }
}

void StreamBuffer::assign(size_t count, uint8_t byte) {
  clear();
  if (count != 0) std::memset(Append(count), byte, count);
}

void StreamBuffer::swap(std::vector<uint8_t>& bytes) {
  m_store.swap(bytes);
  const size_t held = m_size;
  m_size = m_store.size();
  // Cuts off the spare capacity, leaving just the former bytes.
  bytes.resize(held);
}

// A store of 16 asked for 17 becomes 32; asked for 40, it becomes 40.
void StreamBuffer::Grow(size_t bytes) { m_store.resize(std::max(bytes, 2 * m_store.size())); }

}  // namespace Kt
