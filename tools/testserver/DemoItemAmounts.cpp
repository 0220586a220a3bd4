/*
 * Keeps two maps by item number, one of slot amounts and one of wear limits, for quick lookup.
 * Load builds the item definitions from the table dump and copies out what is needed, so the
 * tables and definitions can go when it returns. Both maps are replaced together at its end, and a
 * failed Load keeps the former ones.
 */
#include "tools/testserver/DemoItemAmounts.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/tables/CTableDataManager.h"

namespace testserver {

bool DemoItemAmounts::Load(const std::string& folder, std::string& error) {
  CTableDataManager tables;
  if (!tables.LoadDump(UTF8ToUNI(folder))) {
    error = folder + ": the table dump cannot be read";
    return false;
  }
  CItemDefMgr defs;
  // The data check also holds the items against tables the server does not
  // read; a definition built is all the amounts need.
  defs.Build(tables.Table<11>(), tables.Table<12>());
  std::map<int32_t, int32_t> amounts;
  std::map<int32_t, DemoWearLimits> wearing;
  for (const auto& [key, row] : tables.Table<11>()) {
    const int32_t itemNo = row.m0[0];  // copied: the row is packed
    const CItemDef* def = defs.GetDef(itemNo);
    // One row without a definition fails the whole load.
    if (def == nullptr) {
      error = folder + ": item " + std::to_string(itemNo) + " has no definition";
      return false;
    }
    // A maximum of 0 or below becomes 1, so a slot can hold at least one piece.
    amounts[itemNo] = std::max(def->GetMaxAmount(), 1);
    if (def->CanEquip()) {
      // The values go in by position and must follow the field order of DemoWearLimits: slot,
      // level, classes, genders.
      wearing[itemNo] = DemoWearLimits{def->GetEquipPos(), def->GetAbil(2025),
                                       static_cast<uint64_t>(def->GetAbil64(2024)), def->GetAbil(5005)};
    }
  }
  m_kAmounts = std::move(amounts);
  m_kWearing = std::move(wearing);
  return true;
}

int32_t DemoItemAmounts::MaxAmount(int32_t itemNo) const {
  const auto found = m_kAmounts.find(itemNo);
  return found != m_kAmounts.end() ? found->second : 1;
}

// The pointer leads into the map, so it must not be kept across another successful Load.
const DemoWearLimits* DemoItemAmounts::Wearing(int32_t itemNo) const {
  const auto found = m_kWearing.find(itemNo);
  return found != m_kWearing.end() ? &found->second : nullptr;
}

}  // namespace testserver
