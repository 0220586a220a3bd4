#pragma once
// Positions of two consecutive letters of a word found in a text.
#include <cstddef>
#include <string>

namespace Kt {

class SFilterSpan {
 public:
  static constexpr size_t kUnset = std::wstring::npos;

  // Also sets the end there: a span of one character.
  void SetStart(size_t position) {
    m_start = position;
    SetEnd(position);
  }
  void SetEnd(size_t position) {
    m_end = position;
    m_length = (m_start == kUnset || m_end == kUnset) ? 0 : m_end - m_start + 1;
  }

  size_t Start() const { return m_start; }
  size_t End() const { return m_end; }
  size_t Length() const { return m_length; }

 private:
  size_t m_start = kUnset;
  size_t m_end = kUnset;
  size_t m_length = 0;
};

}  // namespace Kt
