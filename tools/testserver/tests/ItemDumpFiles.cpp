/*
 * Fills fresh tables with one item and its ability row, lets the caller add to them, then encodes
 * them as two dump files returned as path and content pairs.
 */
#include "tools/testserver/tests/ItemDumpFiles.h"

#include <string>

#include "rules/tables/tests/DumpFixture.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace roadtest {

MapFiles ItemDumpFiles(int32_t itemNo, const std::vector<std::pair<int32_t, int32_t>>& abils,
                       const std::function<void(DefTables&)>& more) {
  DefTables tables;
  tagTblDefItem item;
  item.m0[0] = itemNo;
  item.m0[1] = itemNo;
  // Links the item to the ability row filled below under the same number; other items may share
  // it.
  item.abilRows[0] = itemNo;
  tabletest::At<11>(tables)[tagTBL_KEY<int>(itemNo)] = item;
  tagTblDefItemAbil& row = tabletest::At<12>(tables)[tagTBL_KEY<int>(itemNo)];
  row.rowNo = itemNo;
  for (size_t i = 0; i < abils.size(); ++i) {
    row.abilType[i] = abils[i].first;
    row.abilValue[i] = abils[i].second;
  }
  // Runs before the dumps are taken, so the caller can still change the item, as the equip test
  // does with m12 of 30001.
  if (more) more(tables);
  MapFiles files;
  for (const auto& [name, payload] : {std::make_pair("TB.BIN", tabletest::MainDumpOf(tables)),
                                      std::make_pair("TB2.BIN", tabletest::SecondDumpOf(tables))}) {
    const Bytes file = dumptest::EncodedFile(payload);
    files.emplace_back(std::string("../Table/") + name, std::string(file.begin(), file.end()));
  }
  return files;
}

}  // namespace roadtest
