#pragma once
// The engine's array: a buffer of slots with 16-bit bookkeeping. The used
// size is one past the highest slot ever filled; slots below it may be empty
// (hold the element type's empty value: null pointer, zero). The capacity
// never exceeds 65535. Slots live on the C++ heap, so arrays may also sit in
// static objects outside the engine allocator's lifetime.
#include <cassert>
#include <cstdint>
#include <utility>

template <class T>
class NiTArray {
 public:
  static constexpr uint32_t MAX_CAPACITY = 0xFFFF;

  explicit NiTArray(uint32_t uiCapacity = 0, uint32_t uiGrowBy = 1) : m_usGrowBy(Clamp(uiGrowBy)) {
    SetAllocatedSize(uiCapacity);
  }
  ~NiTArray() { delete[] m_pBase; }
  NiTArray(const NiTArray&) = delete;
  NiTArray& operator=(const NiTArray&) = delete;

  uint16_t GetAllocatedSize() const { return m_usMaxSize; }
  // One past the highest slot ever filled.
  uint16_t GetSize() const { return m_usSize; }
  // Number of non-empty slots.
  uint16_t GetEffectiveSize() const { return m_usESize; }
  uint16_t GetGrowBy() const { return m_usGrowBy; }
  void SetGrowBy(uint32_t uiGrowBy) { m_usGrowBy = Clamp(uiGrowBy); }

  // The slot at the index; the index must be below the used size.
  const T& GetAt(uint32_t uiIndex) const {
    assert(uiIndex < m_usSize);
    return m_pBase[uiIndex];
  }

  // Stores an element; the index must be below the capacity. Elements are
  // taken by value and moved in, so a smart pointer made for the call costs
  // no reference of its own.
  void SetAt(uint32_t uiIndex, T element) {
    assert(uiIndex < m_usMaxSize);
    if (uiIndex >= m_usSize) {
      m_usSize = static_cast<uint16_t>(uiIndex + 1);
      if (IsFilled(element)) ++m_usESize;
    } else {
      bool bWasFilled = IsFilled(m_pBase[uiIndex]);
      bool bIsFilled = IsFilled(element);
      if (!bWasFilled && bIsFilled) ++m_usESize;
      if (bWasFilled && !bIsFilled) --m_usESize;
    }
    m_pBase[uiIndex] = std::move(element);
  }

  // Stores an element, growing the capacity to index + growth step when the
  // index lies at or past it. Returns the index, or -1 when the index can
  // never fit.
  int32_t SetAtGrow(uint32_t uiIndex, T element) {
    if (uiIndex >= MAX_CAPACITY) return -1;
    if (uiIndex >= m_usMaxSize) SetAllocatedSize(GrownCapacity(uiIndex));
    SetAt(uiIndex, std::move(element));
    return static_cast<int32_t>(uiIndex);
  }

  // Puts a non-empty element into the first empty slot below the used size,
  // else after it. Returns the index; -1 for an empty element or a full array.
  int32_t Add(T element) {
    if (!IsFilled(element)) return -1;
    uint32_t uiIndex = m_usSize;
    if (m_usESize < m_usSize) {
      for (uiIndex = 0; IsFilled(m_pBase[uiIndex]); ++uiIndex) {
      }
    }
    return SetAtGrow(uiIndex, std::move(element));
  }

  // Takes the element out of a slot below the used size and empties the slot;
  // the used size drops by one when it was the last slot.
  T RemoveAt(uint32_t uiIndex) {
    assert(uiIndex < m_usSize);
    T element = std::move(m_pBase[uiIndex]);
    m_pBase[uiIndex] = T();
    if (IsFilled(element)) --m_usESize;
    if (uiIndex + 1 == m_usSize) --m_usSize;
    return element;
  }

  // Changes the capacity. Slots at or past a smaller capacity are emptied and
  // the used size is cut to it. Returns false for more than 65535 slots.
  bool SetAllocatedSize(uint32_t uiCapacity) {
    if (uiCapacity > MAX_CAPACITY) return false;
    if (uiCapacity == m_usMaxSize) return true;
    while (m_usSize > uiCapacity) RemoveAt(m_usSize - 1u);
    T* pNewBase = uiCapacity ? new T[uiCapacity]() : nullptr;
    for (uint32_t i = 0; i < m_usSize; ++i) pNewBase[i] = std::move(m_pBase[i]);
    delete[] m_pBase;
    m_pBase = pNewBase;
    m_usMaxSize = static_cast<uint16_t>(uiCapacity);
    return true;
  }

  // Empties every slot and sets the used size to 0; the capacity stays.
  void RemoveAll() {
    for (uint32_t i = 0; i < m_usSize; ++i) m_pBase[i] = T();
    m_usSize = 0;
    m_usESize = 0;
  }

 private:
  static bool IsFilled(const T& element) { return !(element == T()); }
  static uint16_t Clamp(uint32_t uiValue) {
    return static_cast<uint16_t>(uiValue > MAX_CAPACITY ? MAX_CAPACITY : uiValue);
  }
  uint32_t GrownCapacity(uint32_t uiIndex) const {
    uint32_t uiCapacity = uiIndex + (m_usGrowBy ? m_usGrowBy : 1u);
    return uiCapacity > MAX_CAPACITY ? MAX_CAPACITY : uiCapacity;
  }

  T* m_pBase = nullptr;
  uint16_t m_usMaxSize = 0;
  uint16_t m_usSize = 0;
  uint16_t m_usESize = 0;
  uint16_t m_usGrowBy;
};

// Arrays of raw pointers and plain values.
template <class T>
using NiTPrimitiveArray = NiTArray<T>;
// Arrays of smart pointers: each filled slot holds one reference.
template <class T>
using NiTObjectArray = NiTArray<T>;
