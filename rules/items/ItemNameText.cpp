/*
 * Chains two lookups: the item number finds the table row, and the row's second number finds the
 * text, which passes through a local string so that a failed lookup leaves the caller's string
 * alone.
 */
#include "rules/items/ItemNameText.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

bool GetItemNameFromTable(int32_t itemNo, std::wstring& out) {
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  const CONT_DEFITEM* items = nullptr;
  tables.GetContDef(items);
  const auto found = items->find(tagTBL_KEY<int>(itemNo));
  if (found == items->end()) return false;
  const int32_t nameNo = found->second.m0[1];  // a copy: the row is packed
  std::wstring name;
  if (!tables.GetDefString(nameNo, name)) return false;
  out = name;
  return true;
}
