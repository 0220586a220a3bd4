#pragma once
// Base of the rows that travel as one byte-packed block: the row is its own
// byte form, read and written whole. Each such row is declared inside
// #pragma pack(push, 1) and followed by a static_assert of its byte size.
// Points in such rows are float[3]: a POINT3 member would be constructed at
// an unaligned address.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/text/Stream.h"

template <typename T>
struct RawRecord {
  // False, with the row and the stream unchanged, when fewer bytes remain.
  bool ReadFromPacket(Kt::Stream& stream) {
    static_assert(std::is_trivially_copyable_v<T>, "a raw row is a plain block");
    return stream.Pop(&Self(), sizeof(T));
  }
  void WriteToPacket(Kt::Stream& stream) const { stream.Push(&Self(), sizeof(T)); }
  static constexpr uint64_t MinWireSize() { return sizeof(T); }

 private:
  T& Self() { return static_cast<T&>(*this); }
  const T& Self() const { return static_cast<const T&>(*this); }
};

// The 32-bit value at a byte offset of a raw row.
inline int32_t RawInt32At(const void* row, size_t offset) {
  int32_t value;
  std::memcpy(&value, static_cast<const uint8_t*>(row) + offset, sizeof(value));
  return value;
}

#pragma pack(push, 1)

// Raw rows that are N 32-bit integers.
template <typename T, int N>
struct Int32Row : RawRecord<T> {
  int32_t value[N] = {};
};

// Raw rows of N 32-bit integers followed by M bytes of no known structure.
template <typename T, int N, int M>
struct Int32BytesRow : RawRecord<T> {
  int32_t value[N] = {};
  uint8_t bytes[M] = {};
};

// Raw rows that are N bytes of no known structure.
template <typename T, int N>
struct ByteRow : RawRecord<T> {
  uint8_t bytes[N] = {};
};

#pragma pack(pop)
