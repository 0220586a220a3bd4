#pragma once
// What the table tests do to the table of each slot, made once per table in
// the units of the table groups, so that no test unit instantiates every
// table type at once.
#include <array>

#include "rules/tables/DefTables.h"
#include "rules/tables/tests/RowFill.h"

namespace tabletest {

struct TableTestFns {
  // Fills the table with non-default rows (see RowFill.h).
  void (*fill)(void* table, rowfill::Seed& seed) = nullptr;
  // Every row type of the table writes a default row in its minimum size.
  void (*checkMinimums)() = nullptr;
};

// All null for a slot that holds no table of its own.
const TableTestFns& TestFnsOf(int slot);

using TableTestFnsArray = std::array<TableTestFns, kSlotCount>;

// One per group unit.
void AddTestFns001To070(TableTestFnsArray& fns);
void AddTestFns071To140(TableTestFnsArray& fns);
void AddTestFns141To210(TableTestFnsArray& fns);

}  // namespace tabletest
