/*
 * Reads the conversions from table 140 of a dump and looks them up by material number. Find has
 * nothing to return until a Load has succeeded.
 */
#include "tools/testserver/DemoConversions.h"

#include <cstring>

#include "base/text/TextConvert.h"
#include "rules/tables/CTableDataManager.h"

namespace testserver {

bool DemoConversions::Load(const std::string& folder, std::string& error) {
  CTableDataManager tables;
  if (!tables.LoadDump(UTF8ToUNI(folder))) {
    error = folder + ": the table dump cannot be read";
    return false;
  }
  // Gathered apart and moved in at the end, so a refused row leaves the rows of an earlier Load
  // untouched.
  std::map<int32_t, DemoConversion> rows;
  for (const auto& [materialNo, raw] : tables.Table<140>()) {
    // Copied: the row is packed.
    int32_t items[2] = {};
    int16_t counts[2] = {};
    std::memcpy(items, raw.m0, sizeof items);
    std::memcpy(counts, raw.m8, sizeof counts);
    if (counts[0] <= 0 || counts[1] <= 0) {
      error = folder + ": the conversion of item " + std::to_string(materialNo) + " takes or gives no items";
      return false;
    }
    rows[materialNo] = {items[0], items[1], counts[0], counts[1]};
  }
  m_kRows = std::move(rows);
  return true;
}

// The pointer leads into the map: do not keep it past the next successful Load.
const DemoConversion* DemoConversions::Find(int32_t materialNo) const {
  const auto found = m_kRows.find(materialNo);
  return found != m_kRows.end() ? &found->second : nullptr;
}

}  // namespace testserver
