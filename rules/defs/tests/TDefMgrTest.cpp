/*
 * Tests the shared base of the definition managers through a small manager whose rows carry their
 * own key, so two rows can claim the same one. Build takes a definition from the pool, applies the
 * ability rows it names and inserts it under its key; a refused definition returns to the pool.
 * The tests compare lookups, pool counts and pointers to show who holds a definition after a
 * build, a clear, a slot deletion or a swap.
 */
#include "rules/defs/TDefMgr.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/TableKeys.h"
#include "rules/units/CAbilObject.h"

namespace {

// The field no tells two rows apart when their keys are equal. A 0 in abilNos names no ability
// row.
struct Row {
  int32_t no = 0;
  int32_t key = 0;  // the key the row is stored under
  int32_t abilNos[2] = {};
};

struct TestDef : CAbilObject {
  int32_t no = 0;
};

// A manager following the build convention, over rows whose key field may
// repeat.
class TestDefMgr : public TDefMgr<Row, tagTblDefItemAbil, TestDef, int32_t, tagTBL_KEY<int>> {
 public:
  bool Build(const CONT_ROW& rows, const CONT_ABIL_ROW& abilRows) override {
    // Without this a rebuild would meet its own old keys as duplicates.
    Clear();
    bool result = true;
    for (const auto& [rowKey, row] : rows) {
      TestDef* def = NewDef();
      def->no = row.no;
      // A non-zero result means that a named ability row was missing. It lowers the result, but
      // the definition is still inserted and the loop goes on.
      if (ApplyAbilRows(*def, row.abilNos, abilRows) != 0) result = false;
      if (!InsertDef(row.key, def)) result = false;
    }
    return result;
  }

 protected:
  // Type 512 holds a 64-bit value.
  void ApplyAbil(TestDef& def, uint16_t type, int32_t value) override {
    if (type == 512) {
      def.SetAbil64(type, value);
    } else {
      def.SetAbil(type, value);
    }
  }
};

tagTblDefItemAbil AbilRow(int32_t rowNo, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  return AbilRowOf<tagTblDefItemAbil>(rowNo, pairs);
}

class TDefMgrTest : public ::testing::Test {
 protected:
  // Rows 1 and 3 share key 10, and row 4 names ability row 6, which does not exist.
  TestDefMgr::CONT_ROW rows_{{1, {1, 10, {5, 8}}}, {2, {2, 20, {}}}, {3, {3, 10, {}}}, {4, {4, 40, {6, 8}}}};
  TestDefMgr::CONT_ABIL_ROW abilRows_{{tagTBL_KEY<int>(5), AbilRow(5, {{7, 70}, {0, 99}, {512, 3}})},
                                      {tagTBL_KEY<int>(8), AbilRow(8, {{9, 90}})}};
};

TEST_F(TDefMgrTest, BuildKeepsTheFirstOfADuplicateAndGoesOn) {
  TestDefMgr mgr;
  // The pool is measured against this starting count, not against zero.
  const int32_t before = mgr.GetPool().GetUseCount();
  EXPECT_FALSE(mgr.Build(rows_, abilRows_));
  ASSERT_NE(mgr.GetDef(10), nullptr);
  EXPECT_EQ(mgr.GetDef(10)->no, 1);
  EXPECT_EQ(mgr.GetDef(10)->GetAbil(7), 70);
  EXPECT_EQ(mgr.GetDef(10)->GetAbil(9), 90);
  EXPECT_EQ(mgr.GetDef(10)->GetAbil64(512), 3);
  EXPECT_FALSE(mgr.GetDef(10)->HasAbil(0));  // type 0 is an empty slot
  ASSERT_NE(mgr.GetDef(40), nullptr);  // built without the missing row's abilities
  EXPECT_EQ(mgr.GetDef(40)->GetAbil(9), 90);
  EXPECT_EQ(mgr.GetDef(99), nullptr);
  EXPECT_EQ(mgr.Size(), 3u);
  // The refused duplicate went back to the pool.
  EXPECT_EQ(mgr.GetPool().GetUseCount(), before + 3);
  mgr.Clear();
  EXPECT_EQ(mgr.Size(), 0u);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), before);
}

TEST_F(TDefMgrTest, NewDefAndDeleteDefSlots) {
  TestDefMgr mgr;
  TestDef* slot = nullptr;
  TestDef* made = mgr.NewDef(&slot);
  EXPECT_EQ(made, slot);
  const int32_t count = mgr.GetPool().GetUseCount();
  // A slot that is already filled is returned as it is, so no second definition leaves the pool.
  EXPECT_EQ(mgr.NewDef(&slot), made);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), count);
  EXPECT_TRUE(mgr.DeleteDef(&slot));
  EXPECT_EQ(slot, nullptr);
  // Deleting through an empty slot succeeds and does nothing, so the count falls by one only.
  EXPECT_TRUE(mgr.DeleteDef(&slot));
  EXPECT_EQ(mgr.GetPool().GetUseCount(), count - 1);
}

TEST_F(TDefMgrTest, SwapExchangesLookups) {
  TestDefMgr a;
  TestDefMgr b;
  a.Build(rows_, abilRows_);
  b.Build({{9, {9, 90, {}}}}, abilRows_);
  // Comparing pointers proves that the swap moves the definitions themselves and copies none.
  const TestDef* a10 = a.GetDef(10);
  const TestDef* b90 = b.GetDef(90);
  a.Swap(b);
  EXPECT_EQ(a.GetDef(90), b90);
  EXPECT_EQ(a.GetDef(10), nullptr);
  EXPECT_EQ(b.GetDef(10), a10);
}

TEST(QdControlDefMgr, HandsOutItsManagers) {
  QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  CONT_DEF_EQUIP_LIST table;
  tagTblDefTable105& row = table[tagTBL_KEY<int>(1)];
  // Group 3 with the range 1 to 5, so the value 2 looked up below falls inside it.
  row.f1[1] = 3;
  row.f1[2] = 1;
  row.f1[3] = 5;
  row.f5 = {11};
  hub.GetEquipListIndex().Build(table);
  QdEquipListIndex::CONT_ITEMS items;
  EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEquipListIndex().FindByRange(3, 2, items));
  // The index belongs to the singleton, so it is emptied for the tests that follow.
  hub.GetEquipListIndex().Build(CONT_DEF_EQUIP_LIST{});
}

}  // namespace
