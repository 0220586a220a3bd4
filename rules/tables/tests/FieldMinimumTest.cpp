// The smallest wire form of every field-by-field row, counted by hand from
// the row layouts: fixed fields plus 4 bytes for each text or container. The
// container readers refuse counts by these sizes, so a size that is too
// large would refuse good tables, and a field missing from a row's schema
// shows up here.
#include <gtest/gtest.h>

#include "rules/tables/Records005To059.h"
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

TEST(FieldMinimumTest, Rows005To059) {
  ExpectMinimum<tagTblDefTable035>(20);
  ExpectMinimum<tagTblDefTable059>(32);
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

}  // namespace
