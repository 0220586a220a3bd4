#include "rules/tables/DefResRow.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"

const tagTblDefRes* FindDefResRow(int32_t iResNo) {
  const auto& kResources = Kt::TSingleton<CTableDataManager>::Instance().Table<28>();
  const auto kFound = kResources.find(tagTBL_KEY<int>(iResNo));
  return kFound != kResources.end() ? &kFound->second : nullptr;
}
