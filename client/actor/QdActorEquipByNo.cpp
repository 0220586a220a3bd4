/*
 * Equips an item by number: zero or less fails, and an item already in place succeeds without
 * being added again.
 */
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"

bool QdActor::EquipItemByNo(int32_t iLimit, int32_t iItemNo, int32_t iLoadType) {
  if (iItemNo <= 0) return false;
  const IActorItemModel* pkPart = GetPart(iLimit);
  if (pkPart != nullptr && pkPart->GetItemNo() == iItemNo) return true;
  return AddEquipItem(iItemNo, false, iLoadType);
}
