#pragma once
// The byte form of table rows and of the values inside them. Plain values
// travel as their little-endian memory image; texts and containers as a
// 32-bit count and their elements; rows by their own ReadFromPacket and
// WriteToPacket. PopValue and PopContainer either read the whole value or
// leave both the value and the stream's read position as they were; the
// table readers (PopContainerKeeping, and PopFresh inside it) read as far as
// the bytes go and keep what they read. Every count is checked against its
// maximum and against the bytes that remain before anything is allocated.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "rules/tables/RawRecord.h"
#include "rules/tables/TableMap.h"

namespace TableWire {

constexpr uint32_t kMaxCount = Kt::Stream::kMaxCount;

template <typename T, typename = void>
struct IsRow : std::false_type {};
template <typename T>
struct IsRow<T, std::void_t<decltype(&T::ReadFromPacket)>> : std::true_type {};

template <typename T>
struct IsText : std::bool_constant<std::is_same_v<T, std::wstring> || std::is_same_v<T, std::string>> {};

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A set holds each element once, ascending by the element's less-than.
template <typename T>
struct IsSet : std::false_type {};
template <typename E, typename C, typename A>
struct IsSet<std::set<E, C, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename C>
struct IsMap<TableMap<K, V, C>> : std::true_type {};
// A multimap keeps rows of equal keys, in the order they were read.
template <typename K, typename V, typename C, typename A>
struct IsMap<std::multimap<K, V, C, A>> : std::true_type {};

// A value written as its memory image. wchar_t is 32 bits here and 16 bits
// in every byte form, so it never travels raw.
template <typename T>
constexpr bool kPlain = !IsRow<T>::value && std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> &&
                        !std::is_same_v<std::remove_cv_t<std::remove_all_extents_t<T>>, wchar_t>;

// Fewest bytes one value of T takes in a stream: container readers refuse a
// count whose elements cannot fit in what remains.
template <typename T>
constexpr uint64_t StreamMinSize() {
  if constexpr (IsRow<T>::value) {
    return T::MinWireSize();
  } else if constexpr (kPlain<T>) {
    return sizeof(T);
  } else if constexpr (std::is_array_v<T>) {
    return std::extent_v<T> * StreamMinSize<std::remove_extent_t<T>>();
  } else {
    static_assert(IsText<T>::value || IsVector<T>::value || IsSet<T>::value || IsMap<T>::value, "no byte form for this type");
    return sizeof(uint32_t);
  }
}

template <typename T>
void PushValue(Kt::Stream& stream, const T& value);
template <typename T>
bool PopValue(Kt::Stream& stream, T& value, uint32_t maxCount = kMaxCount);
template <typename T>
bool PopFresh(Kt::Stream& stream, T& value, uint32_t maxCount = kMaxCount);
template <typename Container>
bool PopContainerKeeping(Kt::Stream& stream, Container& container, uint32_t maxCount = kMaxCount);

template <typename E, typename A>
void PushContainer(Kt::Stream& stream, const std::vector<E, A>& values) {
  stream.Push(static_cast<uint32_t>(values.size()));
  if constexpr (kPlain<E>) {
    if (!values.empty()) stream.Push(values.data(), values.size() * sizeof(E));
  } else {
    for (const E& value : values) PushValue(stream, value);
  }
}

template <typename E, typename C, typename A>
void PushContainer(Kt::Stream& stream, const std::set<E, C, A>& values) {
  stream.Push(static_cast<uint32_t>(values.size()));
  for (const E& value : values) PushValue(stream, value);
}

template <typename Map, std::enable_if_t<IsMap<Map>::value, int> = 0>
void PushContainer(Kt::Stream& stream, const Map& values) {
  stream.Push(static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    PushValue(stream, key);
    PushValue(stream, value);
  }
}

// A row's declared minimum where it names one (kDeclaredMinSize, which peers
// check with too, above or below its smallest form), else its smallest form.
template <typename T, typename = void>
struct DeclaredMinSize {
  static constexpr uint64_t value = StreamMinSize<T>();
};
template <typename T>
struct DeclaredMinSize<T, std::void_t<decltype(T::kDeclaredMinSize)>> {
  static constexpr uint64_t value = T::kDeclaredMinSize;
};

// The size a container reader checks a count against: the declared minimum,
// but never above the smallest form. A declared size above it would refuse a
// table of short rows whose bytes are all there.
template <typename T>
constexpr uint64_t CountCheckSize() {
  return std::min(DeclaredMinSize<T>::value, StreamMinSize<T>());
}

namespace detail {

template <typename Container>
constexpr uint64_t ElementMinSize() {
  if constexpr (IsMap<Container>::value) {
    return CountCheckSize<typename Container::key_type>() + CountCheckSize<typename Container::mapped_type>();
  } else {
    return CountCheckSize<typename Container::value_type>();
  }
}

// The element readers read all count elements into a fresh container (the
// count was checked against the bytes left for that many at their least):
// an element that finds the bytes run out is still added, with what it could
// read and its defaults for the rest. True when every element read whole.
template <typename E, typename A>
bool PopElements(Kt::Stream& stream, std::vector<E, A>& out, uint32_t count) {
  if constexpr (kPlain<E>) {
    out.resize(count);
    return count == 0 || stream.Pop(out.data(), count * sizeof(E));
  } else {
    out.reserve(count);
    bool whole = true;
    for (uint32_t i = 0; i < count; ++i) whole = PopFresh(stream, out.emplace_back()) && whole;
    return whole;
  }
}

// An element equal to one already read is dropped.
template <typename E, typename C, typename A>
bool PopElements(Kt::Stream& stream, std::set<E, C, A>& out, uint32_t count) {
  bool whole = true;
  for (uint32_t i = 0; i < count; ++i) {
    E value{};
    whole = PopFresh(stream, value) && whole;
    out.insert(std::move(value));
  }
  return whole;
}

template <typename Map, std::enable_if_t<IsMap<Map>::value, int> = 0>
bool PopElements(Kt::Stream& stream, Map& out, uint32_t count) {
  bool whole = true;
  for (uint32_t i = 0; i < count; ++i) {
    typename Map::key_type key{};
    whole = PopFresh(stream, key) && whole;
    // Tables are written in key order: a key past the last one gets its node
    // at the end without a search, and its row is read straight into it.
    if (out.empty() || out.key_comp()(std::prev(out.end())->first, key)) {
      const auto added = out.emplace_hint(out.end(), std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                                          std::forward_as_tuple());
      whole = PopFresh(stream, added->second) && whole;
      continue;
    }
    typename Map::mapped_type value{};
    whole = PopFresh(stream, value) && whole;
    out.emplace(std::move(key), std::move(value));  // a map keeps the first row of a key
  }
  return whole;
}

// A value whose byte form is its memory image, of a size known in advance.
template <typename T>
constexpr bool kMemoryImage = kPlain<T> || std::is_base_of_v<RawRecord<T>, T>;

// Each row is read in place at the end of the table; rows out of key order
// are put in their place, and rows of a key already read dropped, once all
// are read.
template <typename K, typename V, typename C>
bool PopElements(Kt::Stream& stream, TableMap<K, V, C>& out, uint32_t count) {
  out.reserve(count);
  bool sorted = true;
  bool whole = true;
  if constexpr (kMemoryImage<K> && kMemoryImage<V>) {
    // Keys and rows of fixed sizes: the count was checked against the bytes
    // left for that many, so they are copied straight from the stream.
    static_assert(ElementMinSize<TableMap<K, V, C>>() == sizeof(K) + sizeof(V), "a row is its memory image");
    const uint32_t start = stream.RdPos();
    const uint8_t* bytes = stream.Data().data() + start;
    for (uint32_t i = 0; i < count; ++i) {
      out.AppendImage(bytes);
      sorted = sorted && out.LastInOrder();
      bytes += sizeof(K) + sizeof(V);
    }
    stream.RdPos(start + count * static_cast<uint32_t>(sizeof(K) + sizeof(V)));
  } else {
    for (uint32_t i = 0; i < count; ++i) {
      K key{};
      whole = PopFresh(stream, key) && whole;
      whole = PopFresh(stream, out.AppendUnsorted(std::move(key))) && whole;
      sorted = sorted && out.LastInOrder();
    }
  }
  if (!sorted) out.SortAppended();
  return whole;
}

template <typename E, typename A>
void Merge(std::vector<E, A>& into, std::vector<E, A>&& from) {
  if (into.empty()) {
    into.swap(from);
  } else {
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  }
}

template <typename Keyed, std::enable_if_t<IsMap<Keyed>::value || IsSet<Keyed>::value, int> = 0>
void Merge(Keyed& into, Keyed&& from) {
  if (into.empty()) {
    into.swap(from);
  } else {
    into.merge(from);  // keys already present keep their rows
  }
}

}  // namespace detail

// Reads a count and that many elements and adds them to the container, as
// far as the bytes go. A count that cannot be read, is above maxCount or
// asks for more than the bytes left can hold adds nothing and leaves the read
// position past the count. Else every element is added, and one that finds
// the bytes run out keeps its defaults for what it could not read (a table
// cut inside its rows of texts ends in rows at their defaults). True when
// everything read whole.
template <typename Container>
bool PopContainerKeeping(Kt::Stream& stream, Container& container, uint32_t maxCount) {
  uint32_t count = 0;
  if (!stream.PopCount(count, detail::ElementMinSize<Container>(), maxCount)) return false;
  Container read;
  const bool whole = detail::PopElements(stream, read, count);
  detail::Merge(container, std::move(read));
  return whole;
}

// Reads a count and that many elements and adds them to the container; on
// any failure the container and the read position stay as they were.
template <typename Container>
bool PopContainer(Kt::Stream& stream, Container& container, uint32_t maxCount = kMaxCount) {
  const uint32_t start = stream.RdPos();
  Container read;
  if (!PopContainerKeeping(stream, read, maxCount)) {
    stream.RdPos(start);
    return false;
  }
  detail::Merge(container, std::move(read));
  return true;
}

template <typename T>
void PushValue(Kt::Stream& stream, const T& value) {
  if constexpr (IsRow<T>::value) {
    value.WriteToPacket(stream);
  } else if constexpr (kPlain<T>) {
    stream.Push(value);
  } else if constexpr (std::is_array_v<T>) {
    for (const auto& element : value) PushValue(stream, element);
  } else if constexpr (IsText<T>::value) {
    stream.Push(value);
  } else {
    PushContainer(stream, value);
  }
}

template <typename T>
bool PopValue(Kt::Stream& stream, T& value, uint32_t maxCount) {
  if constexpr (IsRow<T>::value) {
    return value.ReadFromPacket(stream);
  } else if constexpr (kPlain<T>) {
    return stream.Pop(value);
  } else if constexpr (std::is_array_v<T>) {
    const uint32_t start = stream.RdPos();
    for (auto& element : value) {
      if (!PopValue(stream, element, maxCount)) {
        stream.RdPos(start);
        return false;
      }
    }
    return true;
  } else if constexpr (IsText<T>::value) {
    // The stream takes a missing count for an empty text; a row field does not.
    const uint32_t start = stream.RdPos();
    T text;
    if (stream.RemainSize() < sizeof(uint32_t) || !stream.Pop(text, maxCount)) {
      stream.RdPos(start);
      return false;
    }
    value = std::move(text);
    return true;
  } else {
    return PopContainer(stream, value, maxCount);
  }
}

// A row that reads a fresh copy of itself without a row in between.
template <typename T, typename = void>
struct ReadsFresh : std::false_type {};
template <typename T>
struct ReadsFresh<T, std::void_t<decltype(std::declval<T&>().ReadFresh(std::declval<Kt::Stream&>()))>>
    : std::true_type {};

// Reads a value just made (at its defaults, texts and containers empty) as
// far as the bytes go: each part in turn, rows and texts straight into it; a
// part that finds too few bytes takes what the stream gives it (a fixed-size
// part nothing, a text nothing past its count) and the parts after it are
// still read. True when every part read whole; a caller that wants all or
// nothing drops the value and puts the read position back.
template <typename T>
bool PopFresh(Kt::Stream& stream, T& value, uint32_t maxCount) {
  if constexpr (ReadsFresh<T>::value) {
    return value.ReadFresh(stream);
  } else if constexpr (std::is_array_v<T> && !kPlain<T>) {
    bool whole = true;
    for (auto& element : value) whole = PopFresh(stream, element, maxCount) && whole;
    return whole;
  } else if constexpr (IsText<T>::value) {
    return stream.RemainSize() >= sizeof(uint32_t) && stream.Pop(value, maxCount);
  } else if constexpr (IsVector<T>::value || IsSet<T>::value || IsMap<T>::value) {
    return PopContainerKeeping(stream, value, maxCount);
  } else {
    return PopValue(stream, value, maxCount);
  }
}

}  // namespace TableWire
