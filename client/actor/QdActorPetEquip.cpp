/*
 * Dresses a pet's model from its unit's inventory. Each position of one inventory stands for one
 * part bit: an item found there is worn, and an empty position falls back to the class's default
 * part or loses its part. The class definition is fetched once before the walk, and EquipAllItem
 * runs once after it, when every position has been settled.
 */
#include "base/memory/TSingleton.h"
#include "client/actor/QdActorPet.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kPetEquipInventory = 7;
constexpr int32_t kLastPetEquipPosition = 30;
// The parts a pet class gives by default.
constexpr int32_t kDefaultPartLimits[] = {0x4, 0x200000, 0x400000};

bool IsDefaultPartLimit(int32_t iLimit) {
  for (int32_t iDefault : kDefaultPartLimits) {
    if (iDefault == iLimit) return true;
  }
  return false;
}

}  // namespace

void QdActorPet::EquipPetItems(QdActor* pkActor) {
  CUnit* pkUnit = pkActor != nullptr ? pkActor->GetUnit() : nullptr;
  if (pkUnit == nullptr) return;
  QdClassPetDef kDef;
  const bool bDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().GetDef(
      pkUnit->GetAbil(2), static_cast<int16_t>(pkUnit->GetAbil(1)), kDef);
  for (int32_t iPosition = 0; iPosition <= kLastPetEquipPosition; ++iPosition) {
    // Position 2 gives 0x4, 21 gives 0x200000 and 22 gives 0x400000, the three default parts. The
    // last, 30, gives 0x40000000, still a positive int32_t.
    const int32_t iLimit = static_cast<int32_t>(1u << iPosition);
    QdBase_Item kItem;
    const SItemPos kPos(kPetEquipInventory, static_cast<uint8_t>(iPosition));
    if (pkUnit->GetInven()->GetItem(kPos, kItem) == 0 && kItem.ItemNo() > 0) {
      EquipItemByNo(EquipLimitOfItem(kItem.ItemNo()), kItem.ItemNo(), LOAD_BY_POSITION);
    } else if (bDef) {
      // Without a class definition this branch is not reached, and an empty position keeps
      // whatever part is on.
      if (IsDefaultPartLimit(iLimit)) {
        EquipItemByNo(iLimit, kDef.GetDefaultPart(iLimit), LOAD_BY_POSITION);
      } else if (GetPart(iLimit) != nullptr) {
        DetachParts(iLimit);
      }
    }
  }
  EquipAllItem();
}
