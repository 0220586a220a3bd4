// A filled definition set keeps the table writers out while the definitions
// are built from it, and lets them in once it ends.
#include "rules/tables/SDefTableSet.h"

#include <gtest/gtest.h>

#include <memory>

#include "rules/tables/CTableDataManager.h"
#include "rules/tables/LoadTBData.h"
#include "testing/BlockingProbe.h"

namespace {

// True when clearing the tables on another thread has to wait until `end`.
template <typename End>
bool KeepsWritersOut(CTableDataManager& manager, End end) {
  vtest::BlockingProbe probe([&] { manager.Clear(); }, [] {});
  probe.Start();
  probe.WaitUntilBlocked();
  probe.MarkReleased();
  end();
  return probe.Finish();
}

TEST(SDefTableSetTest, AFilledSetHoldsTheTablesReadSideUntilItEnds) {
  CTableDataManager manager;
  {
    SCOPED_TRACE("an unfilled set holds nothing");
    SDefTableSet set;
    EXPECT_FALSE(KeepsWritersOut(manager, [] {}));
  }
  {
    SCOPED_TRACE("a filled set, filled again, holds one read side until destroyed");
    auto set = std::make_unique<SDefTableSet>();
    manager.GetDefTableSet(*set, kStartUpUpdateType);
    manager.GetDefTableSet(*set, 0);
    EXPECT_TRUE(KeepsWritersOut(manager, [&] { set.reset(); }));
    EXPECT_FALSE(KeepsWritersOut(manager, [] {})) << "nothing left held";
  }
}

}  // namespace
