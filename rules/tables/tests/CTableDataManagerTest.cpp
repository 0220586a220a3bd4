#include "rules/tables/CTableDataManager.h"

#include <gtest/gtest.h>

#include "rules/tables/TableNames.h"

namespace {

TEST(CTableDataManagerTest, TablesAreReachedByTypeAndByPosition) {
  CTableDataManager manager;
  EXPECT_FALSE(manager.IsFilledFromPacket());

  const CONT_DEFUPGRADECLASS* byType = nullptr;
  manager.GetContDef(byType);
  const TableType<tablepos::kDefUpgradeClass>* byPosition = nullptr;
  manager.GetContDef<tablepos::kDefUpgradeClass>(byPosition);
  ASSERT_NE(byType, nullptr);
  EXPECT_EQ(byType, byPosition);
  EXPECT_TRUE(byType->empty());

  // The job-skill result table travels twice in the packet but is one table.
  EXPECT_EQ(&manager.Table<184>(), &manager.Table<194>());
  EXPECT_NE(static_cast<const void*>(&manager.Table<183>()), static_cast<const void*>(&manager.Table<184>()));

  // The tables only the dump holds are reached by their types.
  const CONT_TABLE_210* dumpOnly = nullptr;
  manager.GetContDef(dumpOnly);
  EXPECT_NE(dumpOnly, nullptr);
}

}  // namespace
