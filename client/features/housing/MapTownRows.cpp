/*
 * Answers both directions of the map and town question from table 173, where a map number keys a
 * list of town rows. From town to map it has to scan the rows; from map to town a keyed lookup is
 * enough.
 */
#include "client/features/housing/MapTownRows.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"

namespace MapTownRows {

// The high half of the first value is dropped: 0x00010005 gives town 5.
int16_t Town(const tagTblDefTable173Elem& kRow) { return static_cast<int16_t>(kRow.value[0] & 0xFFFF); }

bool IsAptRow(const tagTblDefTable173Elem& kRow) { return kRow.value[2] == 0; }

bool FindTownMap(int16_t sTown, int32_t& iMapNo) {
  for (const auto& [iMap, kRows] : Kt::TSingleton<CTableDataManager>::Instance().Table<173>()) {
    for (const tagTblDefTable173Elem& kRow : kRows.elems) {
      if (Town(kRow) != sTown) continue;
      iMapNo = iMap;
      return true;
    }
  }
  return false;
}

bool FindMapTown(int32_t iMapNo, int16_t& sTown) {
  const auto& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<173>();
  const auto kRows = kTable.find(iMapNo);
  if (kRows == kTable.end() || kRows->second.elems.empty()) return false;
  sTown = Town(kRows->second.elems.front());
  return true;
}

}  // namespace MapTownRows
