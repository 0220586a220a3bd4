/*
 * Loads the table dump once and keeps two maps: costs by category, item level and reached level,
 * and the category and item level of each piece of equipment. A lookup goes through the second map
 * to build the key for the first.
 */
#include "tools/testserver/DemoAmplifyCosts.h"

#include <cstring>

#include "base/text/TextConvert.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/tables/CTableDataManager.h"

namespace testserver {

bool DemoAmplifyCosts::Load(const std::string& folder, std::string& error) {
  CTableDataManager tables;
  if (!tables.LoadDump(UTF8ToUNI(folder))) {
    error = folder + ": the table dump cannot be read";
    return false;
  }
  std::map<Key, DemoAmplifyCost> rows;
  for (const auto& [key, row] : tables.Table<174>()) {
    const DemoAmplifyCost cost{row.iMoney, row.iStoneCount, row.iMaterialNo, row.iMaterialCount, row.iInsureNo};
    if (cost.money < 0 || cost.stoneCount < 0 || cost.materialCount < 0) {
      error = folder + ": the amplify of category " + std::to_string(key.value[0]) + ", item level " +
              std::to_string(key.value[1]) + " to level " + std::to_string(key.value[2]) + " costs less than nothing";
      return false;
    }
    rows[Key(key.value[0], key.value[1], key.value[2])] = cost;
  }
  // The definitions live only during the load; what the lookup needs from them is copied out as
  // plain numbers.
  CItemDefMgr defs;
  defs.Build(tables.Table<11>(), tables.Table<12>());
  std::map<int32_t, std::pair<int32_t, int32_t>> equipment;
  for (const auto& [key, row] : tables.Table<11>()) {
    const int32_t itemNo = row.m0[0];  // copied: the row is packed
    const CItemDef* def = defs.GetDef(itemNo);
    if (def != nullptr && def->CanEquip()) equipment[itemNo] = {GetEquipCategory(def), def->GetAbil(2025)};
  }
  // Replaced only after every check has passed, so a failed load keeps the former rows.
  m_kRows = std::move(rows);
  m_kEquipment = std::move(equipment);
  return true;
}

// An item of category 3 and item level 50 going to level 4 reads row (3, 50, 4). The pointer holds
// until the next successful Load.
const DemoAmplifyCost* DemoAmplifyCosts::Find(int32_t itemNo, int32_t level) const {
  const auto item = m_kEquipment.find(itemNo);
  if (item == m_kEquipment.end()) return nullptr;
  const auto row = m_kRows.find(Key(item->second.first, item->second.second, level));
  return row != m_kRows.end() ? &row->second : nullptr;
}

}  // namespace testserver
