#pragma once
// The client's table dump (TB.BIN and TB2.BIN) beside the server's map
// files, defining one item only: its ability row of the same number with
// the abilities given, by type and value, and whatever more the caller
// puts into the tables.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "rules/tables/tests/TableSlotsUtil.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

MapFiles ItemDumpFiles(int32_t itemNo, const std::vector<std::pair<int32_t, int32_t>>& abils,
                       const std::function<void(DefTables&)>& more = {});

}  // namespace roadtest
