/*
 * Puts an item through a row of refusals and returns at the first that applies. The order decides
 * the code: an item that cannot be equipped and also has grade -2 gives 1, not 2.
 */
#include "client/features/enhance/common/CheckItemProcessable.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr int32_t kUnlockedKind = 7;
constexpr int32_t kProcessLockBit = 0x100;
constexpr int32_t kRegionWithoutCashItems = 7;

}  // namespace

int32_t CheckItemProcessable(const QdBase_Item& kItem, int32_t iKind) {
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr || !pkDef->CanEquip()) return 1;
  // Only the one bit counts: a value of 0x180 is refused, 0x080 passes.
  if (iKind != kUnlockedKind && (pkDef->GetAbil(5009) & kProcessLockBit) != 0) return 1;
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  if (iRegion == kRegionWithoutCashItems && HasTypeFlag32(kItem)) return 1;
  // Any grade other than -2 and -1 lets the item through.
  switch (Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kItem)) {
    case -2: return 2;
    case -1: return 3;
    default: return 0;
  }
}
