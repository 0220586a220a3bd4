#pragma once
// Container reads of records that read themselves (ReadFromPacket). Every
// read checks the count against the bytes left before anything is sized
// from it, at the smallest wire size of one element: a count above the
// maximum, or one the remaining bytes cannot hold, fails with no element
// read. A count of 0 succeeds with the container empty.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text/Stream.h"

namespace Kt {

template <class T, class = void>
struct HasMinWireSize : std::false_type {};
template <class T>
struct HasMinWireSize<T, std::void_t<decltype(T::kMinWireSize)>> : std::true_type {};

// The fewest bytes one element takes on the wire: a text counts its 4-byte
// count only, a record its kMinWireSize, a plain value its size.
template <class T>
constexpr uint32_t SerializedSize() {
  if constexpr (std::is_same_v<T, std::wstring> || std::is_same_v<T, std::string>) {
    return sizeof(uint32_t);
  } else if constexpr (HasMinWireSize<T>::value) {
    return T::kMinWireSize;
  } else {
    static_assert(std::is_trivially_copyable_v<T>, "give the record a kMinWireSize");
    return sizeof(T);
  }
}

// Each element default-constructed, read by its reader (whose result is
// not looked at) and appended.
template <class T>
bool PopRecords(Stream& stream, std::vector<T>& out, uint32_t maxCount = Stream::kMaxCount) {
  out.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, SerializedSize<T>(), maxCount)) return false;
  out.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    T record;
    record.ReadFromPacket(stream);
    out.push_back(std::move(record));
  }
  return true;
}

// A wide text whose count and characters are all there; a plain Pop reads
// a missing count as an empty text.
bool PopWholeText(Stream& stream, std::wstring& out, uint32_t maxCount = Stream::kMaxCount);

using TextPairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Pairs of wide texts, appended in order (8 bytes at least a pair); a text
// that is not all there fails the read, keeping the pairs before it.
bool PopTextPairs(Stream& stream, TextPairs& out, uint32_t maxCount = Stream::kMaxCount);

}  // namespace Kt
