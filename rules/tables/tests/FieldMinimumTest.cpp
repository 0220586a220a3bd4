// The smallest wire form of every field-by-field row, counted by hand from
// the row layouts: fixed fields plus 4 bytes for each text or container. The
// container readers refuse counts by these sizes, so a size that is too
// large would refuse good tables, and a field missing from a row's schema
// shows up here.
#include <gtest/gtest.h>

#include <map>

#include "rules/tables/ItemRecords.h"
#include "rules/tables/Records005To059.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/Records118To163.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/TableIndex.h"
#include "rules/tables/WorldRecords.h"
#include "rules/tables/tests/TableTestUtil.h"

namespace {

template <typename Row>
void ExpectMinimum(uint64_t expected) {
  SCOPED_TRACE(typeid(Row).name());
  EXPECT_EQ(TableWire::StreamMinSize<Row>(), expected);
  EXPECT_EQ(tabletest::Written(Row{}).size(), expected);
}

TEST(FieldMinimumTest, WorldRows) {
  ExpectMinimum<tagTblDefMap>(81);
  ExpectMinimum<tagTblDefRes>(36);
  ExpectMinimum<tagTblDefStrings>(12);
  ExpectMinimum<tagTBL_DEF_EFFECT>(61);
  ExpectMinimum<tagTblDefQuestReward>(139);
  ExpectMinimum<tagTblDefProperty>(12);
  ExpectMinimum<tagTblDefSuperGround>(4);
}

TEST(FieldMinimumTest, ItemRows) {
  ExpectMinimum<tagTBL_DEF_ITEM_OPTION_ABIL>(8);
  ExpectMinimum<tagTblDefItemByLevel>(4);
}

TEST(FieldMinimumTest, Rows005To059) {
  ExpectMinimum<tagTblDefTable035>(20);
  ExpectMinimum<tagTblDefTable059>(32);
}

TEST(FieldMinimumTest, Rows066To117) {
  ExpectMinimum<tagTblDefTable066>(4);
  ExpectMinimum<tagTblDefTable066Elem>(4);
  ExpectMinimum<tagTblDefTable066ElemElem>(12);
  ExpectMinimum<tagTblDefTable067>(20);
  ExpectMinimum<tagTblDefTable094>(8);
  ExpectMinimum<tagTblDefTable098>(15);
  ExpectMinimum<tagTblDefTable099>(210);
  ExpectMinimum<tagTblDefTable100>(48);
  ExpectMinimum<tagTblDefTable101>(12);
  ExpectMinimum<tagTblDefTable102>(4);
  ExpectMinimum<tagTblDefTable105>(20);
  ExpectMinimum<tagTblDefTable107>(4);
  ExpectMinimum<tagTblDefTable108>(4);
  ExpectMinimum<tagTblDefTable109>(8);
  ExpectMinimum<tagTblDefTable112>(4);
  ExpectMinimum<tagTblDefTable112Elem>(8);
  ExpectMinimum<tagTblDefTable113>(4);
  ExpectMinimum<tagTblDefTable113ElemKey>(12);
  ExpectMinimum<tagTblDefTable113Elem>(16);
  ExpectMinimum<tagTblDefTable114>(12);
  ExpectMinimum<tagTblDefTable115>(13);
  ExpectMinimum<tagTblDefTable117>(54);
  ExpectMinimum<tagTblDefTable117Elem>(8);
}

TEST(FieldMinimumTest, Rows118To163) {
  ExpectMinimum<tagTblDefTable122>(4);
  ExpectMinimum<tagTblDefTable123>(4);
  ExpectMinimum<tagTblDefTable124>(4);
  ExpectMinimum<tagTblDefTable125>(4);
  ExpectMinimum<tagTblDefTable126>(4);
  ExpectMinimum<tagTblDefTable127>(4);
  ExpectMinimum<tagTblDefTable128>(4);
  ExpectMinimum<tagTblDefTable129>(4);
  ExpectMinimum<tagTblDefTable144>(4);
  ExpectMinimum<tagTblDefTable145>(4);
  ExpectMinimum<tagTblDefTable155>(62);
  ExpectMinimum<tagTblDefTable156>(4);
  ExpectMinimum<tagTblDefTable157>(4);
  ExpectMinimum<tagTblDefTable158>(4);
  ExpectMinimum<tagTblDefTable160>(12);
  ExpectMinimum<tagTblDefTable161>(4);
  ExpectMinimum<tagTblDefTable161Elem>(8);
  ExpectMinimum<tagTblDefTable163>(4);
}

TEST(FieldMinimumTest, Rows164To208) {
  ExpectMinimum<tagTblDefTable164>(52);
  ExpectMinimum<tagTblDefTable169>(72);
  ExpectMinimum<tagTblDefTable170>(8);
  ExpectMinimum<tagTblDefTable173>(4);
  ExpectMinimum<tagTblDefTable175>(8);
  ExpectMinimum<tagTblDefTable177>(4);
  ExpectMinimum<tagTblDefTable184>(24);
  ExpectMinimum<tagTblDefTable184Elem>(12);
  ExpectMinimum<tagTblDefTable197>(48);
  ExpectMinimum<tagTblDefTable199>(28);
  ExpectMinimum<tagTblDefTable200Elem>(12);
  ExpectMinimum<tagTblDefTable202>(132);
  ExpectMinimum<tagTblDefTable204>(110);
  ExpectMinimum<tagTblDefTable205>(37);
  ExpectMinimum<tagTblDefTable206>(118);
  ExpectMinimum<tagTblDefTable208>(20);
}

// Nine rows declare a size for the count checks other than their smallest
// form (given beside it); a check takes the smaller of the two, so a declared
// size only ever loosens it.
TEST(FieldMinimumTest, DeclaredMinimaOfTheCountChecks) {
  const struct {
    const char* row;
    uint64_t declared;
    uint64_t checked;
    uint64_t expectedDeclared;
    uint64_t expectedChecked;
  } cases[] = {
      {"map (81)", TableWire::DeclaredMinSize<tagTblDefMap>::value, TableWire::CountCheckSize<tagTblDefMap>(), 80, 80},
      {"property (12)", TableWire::DeclaredMinSize<tagTblDefProperty>::value,
       TableWire::CountCheckSize<tagTblDefProperty>(), 8, 8},
      {"super ground (4)", TableWire::DeclaredMinSize<tagTblDefSuperGround>::value,
       TableWire::CountCheckSize<tagTblDefSuperGround>(), 12, 4},
      {"112 element (8)", TableWire::DeclaredMinSize<tagTblDefTable112Elem>::value,
       TableWire::CountCheckSize<tagTblDefTable112Elem>(), 4, 4},
      {"122 (4)", TableWire::DeclaredMinSize<tagTblDefTable122>::value, TableWire::CountCheckSize<tagTblDefTable122>(),
       8, 4},
      {"123 (4)", TableWire::DeclaredMinSize<tagTblDefTable123>::value, TableWire::CountCheckSize<tagTblDefTable123>(),
       8, 4},
      {"169 (72)", TableWire::DeclaredMinSize<tagTblDefTable169>::value, TableWire::CountCheckSize<tagTblDefTable169>(),
       56, 56},
      {"170 (8)", TableWire::DeclaredMinSize<tagTblDefTable170>::value, TableWire::CountCheckSize<tagTblDefTable170>(),
       12, 8},
      {"184 (24)", TableWire::DeclaredMinSize<tagTblDefTable184>::value, TableWire::CountCheckSize<tagTblDefTable184>(),
       20, 20},
      {"066, the others' smallest form", TableWire::DeclaredMinSize<tagTblDefTable066>::value,
       TableWire::CountCheckSize<tagTblDefTable066>(), 4, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.declared, c.expectedDeclared) << c.row;
    EXPECT_EQ(c.checked, c.expectedChecked) << c.row;
  }
}

// Rows at their shortest: keyInts 32-bit key values (the first numbers the
// row), fixedInts 32-bit fields, then an empty vector (a 32-bit count 0).
Kt::Stream ShortRowsStream(uint32_t count, int rows, int keyInts, int fixedInts) {
  Kt::Stream stream;
  stream.Push(count);
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < keyInts; ++i) stream.Push(int32_t{i == 0 ? row + 1 : 7});
    for (int i = 0; i < fixedInts; ++i) stream.Push(int32_t{0});
    stream.Push(uint32_t{0});
  }
  return stream;
}

template <int Pos>
int ShortRowsRead(uint32_t count, int rows, int keyInts, int fixedInts) {
  Kt::Stream stream = ShortRowsStream(count, rows, keyInts, fixedInts);
  typename TableAt<Pos>::Type table;
  if (!TableWire::PopContainer(stream, table)) return -1;
  return static_cast<int>(table.size());
}

// The four rows declared above their smallest form: a table of short rows
// that ends its stream is read, while a count the bytes left cannot hold at
// the shortest is still refused (-1).
TEST(FieldMinimumTest, ATableOfShortRowsAtTheEndOfItsStreamIsRead) {
  const struct {
    const char* table;
    int (*read)(uint32_t, int, int, int);
    int keyInts;
    int fixedInts;
  } tables[] = {
      {"super ground (171)", &ShortRowsRead<171>, 1, 0},
      {"122", &ShortRowsRead<122>, 3, 0},
      {"123", &ShortRowsRead<123>, 3, 0},
      {"170", &ShortRowsRead<170>, 1, 1},
  };
  const struct {
    uint32_t count;
    int rows;
    int expected;
  } cases[] = {{1, 1, 1}, {3, 3, 3}, {2, 1, -1}, {0x7FFFFFFFu, 3, -1}};
  for (const auto& t : tables) {
    for (const auto& c : cases) {
      EXPECT_EQ(t.read(c.count, c.rows, t.keyInts, t.fixedInts), c.expected)
          << t.table << ", count " << c.count << ", rows " << c.rows;
    }
  }
}

}  // namespace
