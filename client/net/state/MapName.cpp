#include "client/net/state/MapName.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

bool GetMapName(int32_t mapNo, std::wstring& name) {
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  const CONT_DEFMAP& maps = tables.Table<16>();
  const auto found = maps.find(tagTBL_KEY<int>(mapNo));
  // The name's text number is the row's fourth 32-bit field.
  return found != maps.end() && tables.GetDefString(found->second.f2[2], name);
}
