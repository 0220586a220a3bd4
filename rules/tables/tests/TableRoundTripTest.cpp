// Every table of the index, filled from the row schemas with non-default
// values, survives writing and reading back byte for byte; every row type's
// minimum wire size is the size of its default row.
#include <gtest/gtest.h>

#include <type_traits>

#include "rules/tables/TableIndex.h"
#include "rules/tables/tests/RowFill.h"
#include "rules/tables/tests/TableTestUtil.h"

namespace {

using tabletest::BytesOf;
using tabletest::Written;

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

template <typename Entry>
void CheckTable() {
  using Table = typename Entry::Type;
  SCOPED_TRACE(testing::Message() << "table at position " << Entry::kPos << ", dump " << Entry::kDumpPos);

  const Table empty;
  EXPECT_EQ(Written(empty), vtest::HexBytes("00 00 00 00"));

  Table table;
  rowfill::Seed seed;
  rowfill::Fill(table, seed);
  Kt::Stream stream;
  TableWire::PushValue(stream, table);
  const vtest::Bytes written = BytesOf(stream);

  Table back;
  ASSERT_TRUE(TableWire::PopValue(stream, back));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(back.size(), table.size());
  EXPECT_EQ(Written(back), written);

  CheckMinimum<Table>();
}

template <typename... Entries>
void CheckTables(TableList<Entries...>) {
  (CheckTable<Entries>(), ...);
}

TEST(TableRoundTripTest, EveryPacketTable) { CheckTables(PacketTables{}); }

TEST(TableRoundTripTest, DumpOnlyTables) { CheckTables(DumpOnlyTables{}); }

}  // namespace
