#include "rules/tables/TableWire.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::BytesOf;
using tabletest::StreamOf;
using tabletest::Written;
using vtest::Bytes;

TEST(TableWireTest, MapOfScalarsMatchesHandBytes) {
  // map from 16-bit keys to 32-bit values: count, then key and value in key order.
  const Bytes bytes = vtest::HexBytes("02 00 00 00  01 00 0A 00 00 00  02 00 14 00 00 00");
  const std::map<int16_t, int32_t> table{{2, 20}, {1, 10}};
  EXPECT_EQ(Written(table), bytes);

  Kt::Stream in = StreamOf(bytes);
  std::map<int16_t, int32_t> back;
  ASSERT_TRUE(TableWire::PopValue(in, back));
  EXPECT_EQ(back, table);
  EXPECT_EQ(in.RemainSize(), 0u);
}

TEST(TableWireTest, MapKeyedByWideTextMatchesHandBytes) {
  const Bytes bytes = vtest::HexBytes("01 00 00 00  02 00 00 00 41 00 42 00  01");
  const std::map<std::wstring, uint8_t> table{{L"AB", 1}};
  EXPECT_EQ(Written(table), bytes);

  Kt::Stream in = StreamOf(bytes);
  std::map<std::wstring, uint8_t> back;
  ASSERT_TRUE(TableWire::PopValue(in, back));
  EXPECT_EQ(back, table);
}

TEST(TableWireTest, EmptyContainerIsItsCountAlone) {
  EXPECT_EQ(Written(std::vector<int32_t>{}), vtest::HexBytes("00 00 00 00"));
  EXPECT_EQ(Written(std::map<int32_t, std::vector<int32_t>>{{3, {}}}),
            vtest::HexBytes("01 00 00 00  03 00 00 00  00 00 00 00"));
}

TEST(TableWireTest, SetHoldsEachElementOnceAscending) {
  // A set travels as its count and its elements; read, an element met again
  // is dropped and the rest ascend; written, they go in ascending order.
  Kt::Stream in = StreamOf(vtest::HexBytes("04 00 00 00  03 00 FF FF 03 00 02 00"));
  std::set<int16_t> back{7};
  ASSERT_TRUE(TableWire::PopValue(in, back));
  EXPECT_EQ(back, (std::set<int16_t>{-1, 2, 3, 7}));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(Written(back), vtest::HexBytes("04 00 00 00  FF FF 02 00 03 00 07 00"));

  Kt::Stream shortIn = StreamOf(vtest::HexBytes("03 00 00 00  01 00 02 00"));
  std::set<int16_t> kept{5};
  EXPECT_FALSE(TableWire::PopValue(shortIn, kept));
  EXPECT_EQ(kept, std::set<int16_t>{5});
  EXPECT_EQ(shortIn.RdPos(), 0u);
}

TEST(TableWireTest, JumpingEventRowsAreOrderedByTheirFirstTwoFields) {
  // One set of 1370-byte rows under key 9: rows (2, 1), (1, 5), (1, -3) and
  // (2, 1) again, told apart by their third field; the last is dropped.
  const int32_t rows[][3] = {{2, 1, 10}, {1, 5, 20}, {1, -3, 30}, {2, 1, 40}};
  Bytes bytes = vtest::HexBytes("01 00 00 00  09 00 00 00  04 00 00 00");
  for (const auto& row : rows) {
    Bytes image(1370, 0);
    for (int field = 0; field < 3; ++field) {
      for (int b = 0; b < 4; ++b) image[field * 4 + b] = static_cast<uint8_t>(uint32_t(row[field]) >> (8 * b));
    }
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  Kt::Stream in = StreamOf(bytes);
  std::map<int32_t, std::set<tagTblDefTableB140Elem>> back;
  ASSERT_TRUE(TableWire::PopValue(in, back));
  ASSERT_EQ(back.size(), 1u);
  std::vector<std::vector<int32_t>> fields;
  for (const tagTblDefTableB140Elem& row : back[9]) {
    fields.push_back({RawInt32At(row.bytes, 0), RawInt32At(row.bytes, 4), RawInt32At(row.bytes, 8)});
  }
  EXPECT_EQ(fields, (std::vector<std::vector<int32_t>>{{1, -3, 30}, {1, 5, 20}, {2, 1, 10}}));
}

// A row of one 32-bit field read field by field: a TableMap of such rows
// reads row by row, one of plain values copies them straight as a block.
struct OneFieldRow : FieldRecord<OneFieldRow> {
  int32_t value = 0;
  using Fields = FieldList<Field<&OneFieldRow::value>>;
};

int32_t ValueOfRow(int32_t value) { return value; }
int32_t ValueOfRow(const OneFieldRow& row) { return row.value; }
template <typename Row>
Row RowOfValue(int32_t value) {
  if constexpr (std::is_same_v<Row, OneFieldRow>) {
    OneFieldRow row;
    row.value = value;
    return row;
  } else {
    return value;
  }
}

using IntRows = std::vector<std::pair<int32_t, int32_t>>;

// The rows of a map of 32-bit keys and values read from the bytes, as
// (key, value) pairs in the container's order; the container adds them to
// the rows it holds already.
template <typename Map>
IntRows PoppedRows(const char* hex, const IntRows& held = {}) {
  Map map;
  for (const auto& [key, value] : held) map[key] = RowOfValue<typename Map::mapped_type>(value);
  Kt::Stream in = StreamOf(vtest::HexBytes(hex));
  EXPECT_TRUE(TableWire::PopValue(in, map));
  EXPECT_EQ(in.RemainSize(), 0u);
  IntRows rows;
  for (const auto& [key, value] : map) rows.emplace_back(key, ValueOfRow(value));
  return rows;
}

// Every container form the tables use reads the same rows from the bytes.
void ExpectRowsOfEveryMap(const char* hex, const IntRows& expected, const IntRows& held = {}) {
  EXPECT_EQ((PoppedRows<std::map<int32_t, int32_t>>(hex, held)), expected);
  EXPECT_EQ((PoppedRows<TableMap<int32_t, int32_t>>(hex, held)), expected);
  EXPECT_EQ((PoppedRows<TableMap<int32_t, OneFieldRow>>(hex, held)), expected);
}

TEST(TableWireTest, EqualKeysKeepTheFirstRow) {
  ExpectRowsOfEveryMap("02 00 00 00  05 00 00 00 07 00 00 00  05 00 00 00 09 00 00 00", {{5, 7}});
}

// Rows after the last key are added at the end; others by a search in a
// std::map, by a sort once all are read in a TableMap: both give the same
// rows.
TEST(TableWireTest, RowsOutOfKeyOrderLandInTheirPlace) {
  ExpectRowsOfEveryMap(
      "04 00 00 00  05 00 00 00 07 00 00 00  02 00 00 00 08 00 00 00  09 00 00 00 0A 00 00 00  03 00 00 00 0B 00 00 00",
      {{2, 8}, {3, 11}, {5, 7}, {9, 10}});
  // Out of order and repeated: the first row of each key stays.
  ExpectRowsOfEveryMap(
      "05 00 00 00  05 00 00 00 07 00 00 00  02 00 00 00 08 00 00 00  05 00 00 00 09 00 00 00"
      "  02 00 00 00 0C 00 00 00  03 00 00 00 0B 00 00 00",
      {{2, 8}, {3, 11}, {5, 7}});
}

// A second read adds the keys the container lacks and keeps the rows of
// those it holds.
TEST(TableWireTest, ReadIntoAFilledMapKeepsItsRows) {
  ExpectRowsOfEveryMap("03 00 00 00  01 00 00 00 0A 00 00 00  04 00 00 00 0B 00 00 00  09 00 00 00 0C 00 00 00",
                       {{1, 10}, {2, 20}, {4, 40}, {9, 12}}, {{4, 40}, {2, 20}});
}

struct RefusedCase {
  const char* name;
  const char* hex;
};

// Every refusal leaves the container and the read position as they were.
TEST(TableWireTest, RefusedContainersChangeNothing) {
  const RefusedCase cases[] = {
      {"count unreadable", "02 00 00"},
      {"count above the maximum", "0B 00 00 00" "01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00"},
      {"count beyond the bytes left", "FF FF FF 7F  01 00 02 00"},
      {"elements short", "02 00 00 00  01 00 02"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Kt::Stream in = StreamOf(vtest::HexBytes(c.hex));
    std::vector<int16_t> values{42};
    EXPECT_FALSE(TableWire::PopValue(in, values, 10));
    EXPECT_EQ(values, std::vector<int16_t>{42});
    EXPECT_EQ(in.RdPos(), 0u);
  }
}

template <typename Map>
void ExpectTheWholeMapRefused() {
  // The second key announces 3 characters but only 2 follow.
  Kt::Stream in = StreamOf(vtest::HexBytes("02 00 00 00  01 00 00 00 41 00 01  03 00 00 00 42 00 43 00 02"));
  Map back;
  EXPECT_FALSE(TableWire::PopValue(in, back));
  EXPECT_TRUE(back.empty());
  EXPECT_EQ(in.RdPos(), 0u);
}

TEST(TableWireTest, ElementThatFailsRefusesTheWholeMap) {
  ExpectTheWholeMapRefused<std::map<std::wstring, uint8_t>>();
  ExpectTheWholeMapRefused<TableMap<std::wstring, uint8_t>>();
}

// Keys of one byte lie apart from their 32-bit rows in memory, unlike on the
// wire: each key and row is copied to its own place.
TEST(TableWireTest, ByteKeysLandBesideTheirRows) {
  using Rows = std::vector<std::pair<uint8_t, int32_t>>;
  Kt::Stream in = StreamOf(vtest::HexBytes("03 00 00 00  07 0A 00 00 00  02 14 00 00 00  07 1E 00 00 00"));
  TableMap<uint8_t, int32_t> table;
  ASSERT_TRUE(TableWire::PopValue(in, table));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(Rows(table.begin(), table.end()), (Rows{{2, 20}, {7, 10}}));
}

struct TextRow : FieldRecord<TextRow> {
  std::wstring text;
  int32_t number = 0;
  using Fields = FieldList<Field<&TextRow::text>, Field<&TextRow::number>>;
};

struct TextRowsCase {
  const char* name;
  const char* hex;
  std::vector<std::pair<int32_t, std::wstring>> rows;  // none: the table is refused
};

// Rows with texts are read field by field straight into the table; a row
// that cannot be read whole refuses the table and moves nothing.
TEST(TableWireTest, TextRowsReadWholeOrRefuseTheTable) {
  const TextRowsCase cases[] = {
      {"two rows", "02 00 00 00  05 00 00 00 02 00 00 00 41 00 42 00 09 00 00 00  03 00 00 00 00 00 00 00 09 00 00 00",
       {{3, L""}, {5, L"AB"}}},
      {"second text cut short", "02 00 00 00  05 00 00 00 01 00 00 00 41 00 09 00 00 00  03 00 00 00 03 00 00 00 42 00",
       {}},
      {"second number missing", "02 00 00 00  05 00 00 00 01 00 00 00 41 00 09 00 00 00  03 00 00 00 01 00 00 00 42 00",
       {}},
  };
  for (const TextRowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Kt::Stream in = StreamOf(vtest::HexBytes(c.hex));
    TableMap<int32_t, TextRow> table;
    EXPECT_EQ(TableWire::PopValue(in, table), !c.rows.empty());
    EXPECT_EQ(in.RdPos(), c.rows.empty() ? 0u : in.Size());
    std::vector<std::pair<int32_t, std::wstring>> rows;
    for (const auto& [key, row] : table) {
      rows.emplace_back(key, row.text);
      EXPECT_EQ(row.number, 9);
    }
    EXPECT_EQ(rows, c.rows);
  }
}

struct KeptReadCase {
  const char* name;
  const char* hex;
  bool whole;
  uint32_t endPos;
  std::vector<std::pair<int32_t, std::wstring>> rows;  // each row's number is 9 unless its key is 3
};

// The table reader goes as far as the bytes go: a count it cannot take adds
// no row and leaves the read position past it; rows cut short are kept with
// what they read.
TEST(TableWireTest, TheTableReaderKeepsWhatItReadAndStopsPastACountItCannotTake) {
  const KeptReadCase cases[] = {
      {"count unreadable", "02 00 00", false, 0, {{1, L"kept"}}},
      {"count above the maximum", "0B 00 00 00  01 00 00 00 00 00 00 00 09 00 00 00", false, 4, {{1, L"kept"}}},
      {"count beyond the bytes left", "FF FF FF 7F  01 00 00 00 00 00 00 00 09 00 00 00", false, 4, {{1, L"kept"}}},
      {"second text cut short",
       "02 00 00 00  05 00 00 00 01 00 00 00 41 00 09 00 00 00  03 00 00 00 03 00 00 00 42 00", false, 26,
       {{1, L"kept"}, {3, L""}, {5, L"A"}}},
      {"second number missing",
       "02 00 00 00  05 00 00 00 01 00 00 00 41 00 09 00 00 00  03 00 00 00 01 00 00 00 42 00", false, 28,
       {{1, L"kept"}, {3, L"B"}, {5, L"A"}}},
      {"two rows whole",
       "02 00 00 00  05 00 00 00 01 00 00 00 41 00 09 00 00 00  01 00 00 00 00 00 00 00 09 00 00 00", true, 30,
       {{1, L"kept"}, {5, L"A"}}},
  };
  for (const KeptReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Kt::Stream in = StreamOf(vtest::HexBytes(c.hex));
    TableMap<int32_t, TextRow> table;
    table[1].text = L"kept";
    table[1].number = 9;
    EXPECT_EQ(TableWire::PopContainerKeeping(in, table, 10), c.whole);
    EXPECT_EQ(in.RdPos(), c.endPos);
    std::vector<std::pair<int32_t, std::wstring>> rows;
    for (const auto& [key, row] : table) {
      rows.emplace_back(key, row.text);
      EXPECT_EQ(row.number, key == 3 ? 0 : 9) << key;
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST(TableWireTest, TextFieldNeedsItsCount) {
  // A bare stream pop takes a missing count for an empty text; a row does not.
  Kt::Stream in = StreamOf(vtest::HexBytes("00 00 00"));
  std::wstring text = L"kept";
  EXPECT_FALSE(TableWire::PopValue(in, text));
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(in.RdPos(), 0u);
}

TEST(TableWireTest, WideTextTravelsAsUtf16) {
  const std::wstring text = L"\u00e9\U0001F600";
  EXPECT_EQ(Written(text), vtest::HexBytes("03 00 00 00  E9 00  3D D8 00 DE"));
}

}  // namespace
