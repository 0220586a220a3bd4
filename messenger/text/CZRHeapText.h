#pragma once
// A text of at most N - 1 units held on the heap, allocated only when first
// needed; until then it reads as the empty text. Keeps objects that carry
// long, usually empty texts small.
#include <cstddef>
#include <memory>
#include <new>

#include "messenger/object/ZRText.h"

template <size_t N>
class CZRHeapText {
 public:
  CZRHeapText() = default;
  explicit CZRHeapText(const char16_t* text) { Set(text); }
  // A copy owns an array of its own only when the original has one.
  CZRHeapText(const CZRHeapText& other) { *this = other; }
  CZRHeapText& operator=(const CZRHeapText& other) {
    if (this != &other) Set(other.IsAllocated() ? other.GetText() : nullptr);
    return *this;
  }
  CZRHeapText(CZRHeapText&&) noexcept = default;
  CZRHeapText& operator=(CZRHeapText&&) noexcept = default;

  // Null frees the text; a longer text is cut to N - 1 units. Nothing is
  // copied when the array cannot be allocated.
  void Set(const char16_t* text) {
    if (text == nullptr) {
      Free();
    } else if (Allocate()) {
      CopyZRText(m_units.get(), N, text);
    }
  }
  // True when the object owns its array afterwards.
  bool Allocate() {
    if (!m_units) {
      m_units.reset(new (std::nothrow) char16_t[N]);
      if (m_units) m_units[0] = 0;
    }
    return m_units != nullptr;
  }
  void Free() { m_units.reset(); }
  // The writable array, or null when it cannot be allocated.
  char16_t* GetBuffer() { return Allocate() ? m_units.get() : nullptr; }
  const char16_t* GetText() const { return m_units ? m_units.get() : u""; }
  bool IsAllocated() const { return m_units != nullptr; }
  static constexpr size_t GetCapacity() { return N; }

 private:
  std::unique_ptr<char16_t[]> m_units;
};

// Reads a wide string into a heap text; the text is skipped when its array
// cannot be allocated.
template <size_t N>
void ReadZRText(CZRSerializableDecoder& decoder, CZRHeapText<N>& text) {
  char16_t* units = text.GetBuffer();
  ReadZRText(decoder, units, units == nullptr ? 0 : N);
}
