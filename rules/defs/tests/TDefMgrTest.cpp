#include "rules/defs/TDefMgr.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CAbilObject.h"

namespace {

struct Row {
  int32_t no = 0;
  int32_t key = 0;  // the key the row is stored under
  int32_t abilNo = 0;
};

struct AbilRow {
  uint16_t type = 0;
  int32_t value = 0;
};

struct TestDef : CAbilObject {
  int32_t no = 0;
};

// A manager following the build convention, over rows whose key field may
// repeat.
class TestDefMgr : public TDefMgr<Row, AbilRow, TestDef, int32_t, int32_t> {
 public:
  bool Build(const CONT_ROW& rows, const CONT_ABIL_ROW& abilRows) override {
    Clear();
    bool result = true;
    for (const auto& [rowKey, row] : rows) {
      TestDef* def = NewDef();
      def->no = row.no;
      if (row.abilNo != 0) {
        const auto abil = abilRows.find(row.abilNo);
        if (abil == abilRows.end()) {
          result = false;
        } else {
          def->SetAbil(abil->second.type, abil->second.value);
        }
      }
      if (!InsertDef(row.key, def)) result = false;
    }
    return result;
  }
};

class TDefMgrTest : public ::testing::Test {
 protected:
  TestDefMgr::CONT_ROW rows_{{1, {1, 10, 5}}, {2, {2, 20, 0}}, {3, {3, 10, 0}}, {4, {4, 40, 6}}};
  TestDefMgr::CONT_ABIL_ROW abilRows_{{5, {7, 70}}};
};

TEST_F(TDefMgrTest, BuildKeepsTheFirstOfADuplicateAndGoesOn) {
  TestDefMgr mgr;
  const int32_t before = mgr.GetPool().GetUseCount();
  EXPECT_FALSE(mgr.Build(rows_, abilRows_));
  ASSERT_NE(mgr.GetDef(10), nullptr);
  EXPECT_EQ(mgr.GetDef(10)->no, 1);
  EXPECT_EQ(mgr.GetDef(10)->GetAbil(7), 70);
  ASSERT_NE(mgr.GetDef(40), nullptr);  // built without its missing abilities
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
  EXPECT_EQ(mgr.NewDef(&slot), made);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), count);
  EXPECT_TRUE(mgr.DeleteDef(&slot));
  EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(mgr.DeleteDef(&slot));
  EXPECT_EQ(mgr.GetPool().GetUseCount(), count - 1);
}

TEST_F(TDefMgrTest, SwapExchangesLookups) {
  TestDefMgr a;
  TestDefMgr b;
  a.Build(rows_, abilRows_);
  b.Build({{9, {9, 90, 0}}}, abilRows_);
  const TestDef* a10 = a.GetDef(10);
  const TestDef* b90 = b.GetDef(90);
  a.Swap(b);
  EXPECT_EQ(a.GetDef(90), b90);
  EXPECT_EQ(a.GetDef(10), nullptr);
  EXPECT_EQ(b.GetDef(10), a10);
}

TEST(QdControlDefMgr, HandsOutItsManagers) {
  QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  CONT_DEF_EQUIP_LIST table{{1, {3, 1, 5, {11}}}};
  hub.GetEquipListIndex().Build(table);
  QdEquipListIndex::CONT_ITEMS items;
  EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEquipListIndex().FindByRange(3, 2, items));
  hub.GetEquipListIndex().Build({});
}

}  // namespace
