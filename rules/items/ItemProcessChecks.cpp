/*
 * Both checks run the same steps: the definition gate in IsOpenEquip comes first, then the rarity
 * grade, whose negative values stand for the seal marks and become refusal codes.
 */
#include "rules/items/ItemProcessChecks.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr int32_t kAllowed = 0;
constexpr int32_t kRefused = 1;
constexpr int32_t kRegionWithoutCashUpgrade = 7;

// An equippable definition whose ability 5009 has none of lockBits.
bool IsOpenEquip(const QdBase_Item& item, int32_t lockBits) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
  return def != nullptr && def->CanEquip() && (def->GetAbil(5009) & lockBits) == 0;
}

int32_t GradeOf(const QdBase_Item& item) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item);
}

}  // namespace

int32_t CheckRarityUpgradeItem(const QdBase_Item& item, int32_t element) {
  // Element 7 passes an empty mask, so the lock bit test holds for whatever ability 5009 contains.
  if (!IsOpenEquip(item, element == 7 ? 0 : 0x100)) return kRefused;
  const int32_t grade = GradeOf(item);
  if (grade == -2) return 2;
  if (grade == -1) return 3;
  const bool region7 = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == kRegionWithoutCashUpgrade;
  return region7 && HasTypeFlag32(item) ? kRefused : kAllowed;
}

int32_t GetSocketItemState(const QdBase_Item& item) {
  if (!IsOpenEquip(item, 0x200)) return kRefused;
  const int32_t grade = GradeOf(item);
  // The two seal codes are the other way round from CheckRarityUpgradeItem, so a result must be
  // read by the function that gave it.
  if (grade == -2) return 3;
  if (grade == -1) return 2;
  return kAllowed;
}
