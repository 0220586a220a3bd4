// An actor dressed as another one: a sub-player wears its player's look.
#include "client/actor/QdActor.h"

void QdActor::CopyLookFrom(const QdActor& kPlayer) {
  if (&kPlayer == this) return;
  for (const SDefaultItem& kItem : kPlayer.m_kDefaultItemList) SetDefaultItem(kItem.iLimit, kItem.iItemNo, &kItem.kEnchant);
  for (const int32_t iPosition : kShownPositions) {
    if (iPosition == 0) continue;
    int32_t iKind = 0;
    const int32_t iItemNo = kPlayer.GetAppearanceItemNo(iPosition, iKind, SAppearanceSources());
    if (iItemNo > 0) AddEquipItem(iItemNo, iKind == 1, LOAD_BY_POSITION);
  }
}
