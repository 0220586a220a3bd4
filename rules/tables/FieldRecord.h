#pragma once
// Base of the rows that travel field by field. A row lists its wire form once,
// as `using Fields = FieldList<...>` of its members in wire order (which need
// not be the order of the members in memory); its reader, writer and minimum
// wire size all follow from that list.
#include <cstddef>
#include <cstdint>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "rules/tables/TableWire.h"

// One member of a row; a text or container member reads at most MaxCount
// elements.
template <auto Member, uint32_t MaxCount = TableWire::kMaxCount>
struct Field {
  static constexpr uint32_t kMaxCount = MaxCount;
  template <typename Row>
  static auto& Get(Row& row) {
    return row.*Member;
  }
};

// Element Index of an array member, for rows whose wire form interleaves
// arrays that lie apart in memory.
template <auto Member, std::size_t Index>
struct Item {
  static constexpr uint32_t kMaxCount = TableWire::kMaxCount;
  template <typename Row>
  static auto& Get(Row& row) {
    return (row.*Member)[Index];
  }
};

template <typename... Fs>
struct FieldList {
  template <typename F, typename Row>
  using Type = std::remove_cv_t<std::remove_reference_t<decltype(F::Get(std::declval<Row&>()))>>;

  // Reads into a row just made, every field in turn as far as the bytes go;
  // true when each read whole.
  template <typename Row>
  static bool Read(Kt::Stream& stream, Row& row) {
    bool whole = true;
    ((whole = TableWire::PopFresh(stream, Fs::Get(row), Fs::kMaxCount) && whole), ...);
    return whole;
  }
  template <typename Row>
  static void Write(Kt::Stream& stream, const Row& row) {
    (TableWire::PushValue(stream, Fs::Get(row)), ...);
  }
  template <typename Row>
  static constexpr uint64_t MinSize() {
    return (uint64_t{0} + ... + TableWire::StreamMinSize<Type<Fs, Row>>());
  }
};

template <typename T>
struct FieldRecord {
  // Reads every field or nothing: on failure the row keeps its values and
  // the read position does not move. A fresh row takes the fields, so members
  // that are not on the wire come back at their defaults and containers hold
  // only what was read.
  bool ReadFromPacket(Kt::Stream& stream) {
    const uint32_t start = stream.RdPos();
    T row;
    if (!row.ReadFresh(stream)) {
      stream.RdPos(start);
      return false;
    }
    static_cast<T&>(*this) = std::move(row);
    return true;
  }
  // Into a row just made, the fields straight into it as far as the bytes go
  // (TableWire::PopFresh); true when every field read whole. On failure the
  // read position is the caller's to restore.
  bool ReadFresh(Kt::Stream& stream) {
    static_assert(std::is_same_v<decltype(&T::ReadFromPacket), decltype(&FieldRecord::ReadFromPacket)>,
                  "a row with a reader of its own is read through it");
    return T::Fields::Read(stream, static_cast<T&>(*this));
  }
  void WriteToPacket(Kt::Stream& stream) const { T::Fields::Write(stream, static_cast<const T&>(*this)); }
  static constexpr uint64_t MinWireSize() { return T::Fields::template MinSize<T>(); }
};

// A row that is one vector of E.
template <typename T, typename E>
struct VectorRow : FieldRecord<T> {
  std::vector<E> elems;

  using Fields = FieldList<Field<&VectorRow::elems>>;
};

// A row that is one map of K to V.
template <typename T, typename K, typename V>
struct MapRow : FieldRecord<T> {
  std::map<K, V> elems;

  using Fields = FieldList<Field<&MapRow::elems>>;
};
