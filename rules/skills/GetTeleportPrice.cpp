#include "rules/skills/GetTeleportPrice.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

// The price table: level to copper.
constexpr int kTeleportPriceTable = 153;

}  // namespace

int64_t GetTeleportPrice(int16_t sLevel) {
  const CONT_DEF_TELEPORT_CARD& kPrices = Kt::TSingleton<CTableDataManager>::Instance().Table<kTeleportPriceTable>();
  const auto kFound = kPrices.find(sLevel);
  return kFound == kPrices.end() ? 0 : int64_t{kFound->second};
}
