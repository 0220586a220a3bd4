#pragma once
// The test functions of a table type, made in the unit of the table's group.
#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

#include "rules/tables/tests/TableTestFns.h"
#include "rules/tables/tests/TableTestUtil.h"

namespace tabletest {

template <typename T>
void CheckMinimum();

template <typename Row, typename... Fs>
void CheckFieldMinimums(FieldList<Fs...>*) {
  (CheckMinimum<typename FieldList<Fs...>::template Type<Fs, Row>>(), ...);
}

// A default row is the smallest wire form of its type.
template <typename T>
void CheckMinimum() {
  if constexpr (TableWire::IsRow<T>::value) {
    EXPECT_EQ(Written(T{}).size(), TableWire::StreamMinSize<T>()) << typeid(T).name();
    if constexpr (rowfill::HasFields<T>::value) CheckFieldMinimums<T>(static_cast<typename T::Fields*>(nullptr));
  } else if constexpr (std::is_array_v<T>) {
    CheckMinimum<std::remove_extent_t<T>>();
  } else if constexpr (TableWire::IsVector<T>::value) {
    CheckMinimum<typename T::value_type>();
  } else if constexpr (TableWire::IsMap<T>::value) {
    CheckMinimum<typename T::key_type>();
    CheckMinimum<typename T::mapped_type>();
  }
}

// Fills the test functions of the slots First to Last.
template <int First, int Last>
void AddTestFns(TableTestFnsArray& fns) {
  ForEachSlot<First, Last>([&fns](auto slot) {
    using Entry = SlotEntry<decltype(slot)::value>;
    using Table = typename Entry::Type;
    if constexpr (Entry::kSameTableAs == 0) {
      fns[slot].fill = [](void* table, rowfill::Seed& seed) { rowfill::Fill(*static_cast<Table*>(table), seed); };
      fns[slot].checkMinimums = [] { CheckMinimum<Table>(); };
    }
  });
}

}  // namespace tabletest
