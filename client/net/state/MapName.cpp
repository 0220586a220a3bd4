#include "client/net/state/MapName.h"

#include "base/memory/TSingleton.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

bool GetMapName(int32_t mapNo, std::wstring& name) {
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  const CONT_DEFMAP& maps = tables.Table<16>();
  const auto found = maps.find(tagTBL_KEY<int>(mapNo));
  // The name's text number is the row's fourth 32-bit field.
  return found != maps.end() && tables.GetDefString(found->second.f2[2], name);
}

std::wstring GetMapNameText(int32_t mapNo) {
  constexpr int32_t kFirstMapText = 113;
  constexpr int32_t kTextNamedMaps = 3;
  if (mapNo >= 1 && mapNo <= kTextNamedMaps) return TTW(kFirstMapText + mapNo - 1);
  std::wstring name;
  GetMapName(mapNo, name);
  return name;
}
