/*
 * Gives the shared binding manager its unbinding side: which targets it accepts and which window
 * it closes.
 */
#include "client/features/item_processing/bind/QdItemUnbindMgr.h"

#include "client/features/item_mixing/MixPlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/items/CItemDef.h"

void QdItemUnbindMgr::SetTargetItemFromInv(const SItemPos& kPos) {
  QdBase_Item kItem;
  if (!ReadItemOrClose(kPos, kItem)) return;
  if (MixPlayer::ItemDef(kItem.ItemNo()) == nullptr) return;
  const SEnchantInfo& kEnchant = kItem.EnchantInfo();
  if (kEnchant.IsBound() && !kEnchant.IsUnbinding()) {
    TakeTarget(kPos, kItem);
    return;
  }
  // A pending unbinding is named first, even on an item that isn't bound; 790307 is left for plain
  // unbound items.
  AddWarnDataTT(kEnchant.IsUnbinding() ? 790311 : 790307, false);
  ClearTargetItemInfo();
}

void QdItemUnbindMgr::Close() {
  ClearAll();
  UIWindowGlobals::CloseUI("SFRM_ITEM_UNBINDING");
}
