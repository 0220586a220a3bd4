#pragma once
// The storage of the definition tables: one container per table of the index,
// a table that the packet carries twice held once. A table is named by its
// position in the packet order, or, for the tables only "TB.BIN" holds, by its
// position there.
#include <tuple>
#include <type_traits>
#include <utility>

#include "rules/tables/TableIndex.h"

template <typename E>
struct TableSlot {
  using Entry = E;
  typename E::Type table;
};

namespace deftables {

template <typename Entry>
using OwnSlot = std::conditional_t<Entry::kSameTableAs == 0, std::tuple<TableSlot<Entry>>, std::tuple<>>;

template <typename... Entries>
auto SlotsOf(TableList<Entries...>) -> decltype(std::tuple_cat(std::declval<OwnSlot<Entries>>()...));

template <int Pos, int SameTableAs>
struct Owner {
  using Entry = TableAt<SameTableAs>;
};
template <int Pos>
struct Owner<Pos, 0> {
  using Entry = TableAt<Pos>;
};

template <int DumpPos, typename List>
struct FindDumpOnly;
template <int DumpPos, typename First, typename... Rest>
struct FindDumpOnly<DumpPos, TableList<First, Rest...>>
    : std::conditional_t<First::kDumpPos == DumpPos, TableEntryOf<First>, FindDumpOnly<DumpPos, TableList<Rest...>>> {
};

// How many slots hold a table of type T, and the entry of the last of them.
template <typename T, typename Tuple>
struct SlotsOfType;
template <typename T, typename... Entries>
struct SlotsOfType<T, std::tuple<TableSlot<Entries>...>> {
  static constexpr int kCount = (0 + ... + int(std::is_same_v<typename Entries::Type, T>));
};
template <typename T, typename Tuple>
struct EntryOfType;
template <typename T>
struct EntryOfType<T, std::tuple<>> {};
template <typename T, typename First, typename... Rest>
struct EntryOfType<T, std::tuple<TableSlot<First>, TableSlot<Rest>...>>
    : std::conditional_t<std::is_same_v<typename First::Type, T>, TableEntryOf<First>,
                         EntryOfType<T, std::tuple<TableSlot<Rest>...>>> {};

}  // namespace deftables

using DefTableSlots = decltype(std::tuple_cat(std::declval<decltype(deftables::SlotsOf(PacketTables{}))>(),
                                              std::declval<decltype(deftables::SlotsOf(DumpOnlyTables{}))>()));

// The entry whose slot holds the table of a packet position.
template <int Pos>
using OwnerEntry = typename deftables::Owner<Pos, TableAt<Pos>::kSameTableAs>::Entry;

template <int DumpPos>
using DumpOnlyEntry = typename deftables::FindDumpOnly<DumpPos, DumpOnlyTables>::Entry;

template <int Pos>
using TableType = typename TableAt<Pos>::Type;
