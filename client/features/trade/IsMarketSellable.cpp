/*
 * Puts an item through the market's refusals in a fixed order. The first one that applies decides,
 * so at most one text is shown, and reordering the checks changes which text the player sees.
 */
#include "client/features/trade/IsMarketSellable.h"

#include <cstdint>

#include "client/features/trade/ExperienceCard.h"
#include "client/script/ScriptCall.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kKeptItemType = 16;
constexpr uint16_t kAbilTradeFlags = 5009;
constexpr int32_t kNotForSale = 0x20;
constexpr int32_t kSealedText = 403097;
constexpr int32_t kKeptItemText = 403098;
constexpr int32_t kNotForSaleText = 403099;
constexpr int32_t kCardInUseText = 50763;
constexpr int32_t kCardNotFullText = 50764;

// The answer is false whether or not the text is shown, so a check can return this call directly.
bool Refuse(bool bShow, int32_t iText) {
  if (bShow) CallScript("CommonMsgBoxByTextTable", iText, 1);
  return false;
}

// The card the inventory fills cannot go; a counting card goes only full,
// and one without a capacity never counts full.
bool IsSellableCard(CUnit* pkPlayer, const QdBase_Item& kItem, bool bShow) {
  // Compared by GUID, so only that very card is held back, not others of its kind. Without a
  // player this check is skipped.
  if (pkPlayer != nullptr && kItem.Guid() == pkPlayer->GetInven()->GetUsingExpCard()) {
    return Refuse(bShow, kCardInUseText);
  }
  SExpCardInfo kCard;
  // A card that carries no such record has nothing to count and passes.
  if (!kItem.GetExtendData(kCard)) return true;
  // The capacity is tested first, which also keeps a zero out of the division. 100 of 100 gives 1
  // and passes; 99 of 100 is refused.
  if (kCard.maxValue <= 0 || kCard.value / kCard.maxValue != 1) return Refuse(bShow, kCardNotFullText);
  return true;
}

}  // namespace

bool IsMarketSellable(CUnit* pkPlayer, const QdBase_Item& kItem, const CItemDef* pkDef, bool bShow) {
  if (kItem.EnchantInfo().IsSealState()) return Refuse(bShow, kSealedText);
  // These two refusals stay silent even when texts are asked for. The null test has to come before
  // the definition is used below.
  if (kItem.EnchantInfo().IsBound() || pkDef == nullptr) return false;
  if (IsExperienceCard(kItem) && !IsSellableCard(pkPlayer, kItem, bShow)) return false;
  if (pkDef->IsType(kKeptItemType)) return Refuse(bShow, kKeptItemText);
  // Only this one bit counts: flags of 0x21 refuse the item, 0x01 does not.
  if ((pkDef->GetAbil(kAbilTradeFlags) & kNotForSale) != 0) return Refuse(bShow, kNotForSaleText);
  return true;
}
