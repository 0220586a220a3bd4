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

// Nine rows declare the size their count checks take instead of their
// smallest form (given beside it).
TEST(FieldMinimumTest, DeclaredMinimaOfTheCountChecks) {
  const struct {
    const char* row;
    uint64_t declared;
    uint64_t expected;
  } cases[] = {
      {"map (81)", TableWire::DeclaredMinSize<tagTblDefMap>::value, 80},
      {"property (12)", TableWire::DeclaredMinSize<tagTblDefProperty>::value, 8},
      {"super ground (4)", TableWire::DeclaredMinSize<tagTblDefSuperGround>::value, 12},
      {"112 element (8)", TableWire::DeclaredMinSize<tagTblDefTable112Elem>::value, 4},
      {"122 (4)", TableWire::DeclaredMinSize<tagTblDefTable122>::value, 8},
      {"123 (4)", TableWire::DeclaredMinSize<tagTblDefTable123>::value, 8},
      {"169 (72)", TableWire::DeclaredMinSize<tagTblDefTable169>::value, 56},
      {"170 (8)", TableWire::DeclaredMinSize<tagTblDefTable170>::value, 12},
      {"184 (24)", TableWire::DeclaredMinSize<tagTblDefTable184>::value, 20},
      {"066, the others' smallest form", TableWire::DeclaredMinSize<tagTblDefTable066>::value, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(c.declared, c.expected) << c.row;
}

// One super-ground row: a 32-bit key and an empty vector (a 32-bit count 0),
// 8 bytes, against 4 + 12 for the count check.
TEST(FieldMinimumTest, ACountCheckTakesTheDeclaredMinimum) {
  const struct {
    size_t padding;
    bool read;
  } cases[] = {{0, false}, {7, false}, {8, true}};
  for (const auto& c : cases) {
    Kt::Stream stream;
    stream.Push(uint32_t{1});  // one row
    stream.Push(int32_t{5});   // its key
    stream.Push(uint32_t{0});  // no elements
    for (size_t i = 0; i < c.padding; ++i) stream.Push(uint8_t{0});
    std::map<int32_t, tagTblDefSuperGround> table;
    EXPECT_EQ(TableWire::PopContainer(stream, table), c.read) << c.padding;
    EXPECT_EQ(table.count(5), c.read ? 1u : 0u) << c.padding;
  }
}

}  // namespace
