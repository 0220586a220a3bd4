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
  for (const auto& [key, row] : tables.Table<11>()) {
    const int32_t itemNo = row.m0[0];  // copied: the row is packed
    const CItemDef* def = defs.GetDef(itemNo);
    if (def == nullptr) {
      error = folder + ": item " + std::to_string(itemNo) + " has no definition";
      return false;
    }
    amounts[itemNo] = std::max(def->GetMaxAmount(), 1);
  }
  m_kAmounts = std::move(amounts);
  return true;
}

int32_t DemoItemAmounts::MaxAmount(int32_t itemNo) const {
  const auto found = m_kAmounts.find(itemNo);
  return found != m_kAmounts.end() ? found->second : 1;
}

}  // namespace testserver
