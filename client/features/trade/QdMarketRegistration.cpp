// Registering and withdrawing the own shop's articles and asking the
// minimum price of an item.
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagShopRegRequest.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kWithdrawRequest = 16106;
constexpr uint16_t kMinimumCostRequest = 16130;

}  // namespace

int32_t QdMarket::AddRegArticle(const tagShopRegItem& kItem, const tagShopArticle& kArticle, int32_t iChosenGrade) {
  // What a change does depends on the state: an open shop refuses it, a suspended one asks the
  // server, and without a shop it stays local.
  if (m_iShopState == STATE_OPEN) return 5;
  // A suspended shop already has its grade; the chosen one counts only for a shop still to be
  // opened.
  const int32_t iGrade = m_iShopState == STATE_SUSPENDED ? m_kMyShop.Header().iGrade : iChosenGrade;
  // At grade 0 the limit is 5, so with 5 articles present the sixth is refused.
  if (static_cast<int64_t>(m_kMyShop.Articles().size()) >= GetMaxRegCount(iGrade)) return 3;
  tagShopArticle kPresent;
  if (m_kMyShop.Find(kArticle.kItemGuid, kPresent)) return 2;
  // A list exactly at its limit passes; only one above it is refused.
  if (static_cast<int64_t>(m_iMaxSaleEntries) < static_cast<int64_t>(m_kSaleList.size())) return 13;
  if (m_iShopState == STATE_SUSPENDED) {
    Kt::Stream kPacket;
    // Nothing is inserted yet: OnRecvRegArticle adds the article once the server has accepted it.
    tagShopRegRequest(kItem).WriteToPacket(kPacket);
    g_kNetwork.SendPacket(kPacket);
    m_bRequestWait = true;
    return 0;
  }
  // Without a shop nothing is sent; the request is kept as pending beside the article.
  if (!m_kMyShop.AddPending(kArticle.kItemGuid, kItem) || !m_kMyShop.Insert(kArticle)) return 2;
  lwMarket::RefreshSaleRegTab();
  return 0;
}

int32_t QdMarket::DelRegArticle(const Kt::GUID& kItemGuid) {
  if (m_iShopState == STATE_OPEN) return 5;
  if (m_kMyShop.Articles().empty() && m_kMyShop.Pending().empty()) return 6;
  if (m_iShopState != STATE_SUSPENDED) {
    if (!m_kMyShop.Remove(kItemGuid)) return 7;
    lwMarket::RefreshSaleRegTab();
    return 0;
  }
  tagShopArticle kArticle;
  if (!m_kMyShop.Find(kItemGuid, kArticle)) return 7;
  // A withdrawn article needs room in the bag, so this is checked before the request goes out.
  if (!HasFreeInvenSlot(kArticle.kItem.ItemNo())) return 12;
  Kt::Stream kPacket(kWithdrawRequest);
  kPacket.Push(kItemGuid);
  g_kNetwork.SendPacket(kPacket);
  // OnRecvDelRegArticle reads only a result, so the article it has to remove is remembered here.
  m_kPendingGuid = kItemGuid;
  m_bRequestWait = true;
  return 0;
}

int32_t QdMarket::RequestMinimumCost(const SItemPos& kPos, const Kt::GUID& kItemGuid) {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return 1;
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  // The position may hold another item by now; the GUID makes sure the price is asked for the one
  // meant.
  if (pkPlayer->GetInven()->GetItem(kPos, kItem) < 0 || kItem.IsEmpty() || kItem.Guid() != kItemGuid) return 1;
  Kt::Stream kPacket(kMinimumCostRequest);
  kPacket.Push(static_cast<uint32_t>(kItem.ItemNo()));
  g_kNetwork.SendPacket(kPacket);
  return 0;
}

bool QdMarket::HasFreeInvenSlot(int32_t iItemNo) {
  CUnit* pkPlayer = LocalPlayerUnit();
  const CItemDef* pkDef = ItemDefOf(iItemNo);
  if (pkPlayer == nullptr || pkDef == nullptr) return false;
  const int32_t iKind = pkDef->GetAbil(5015);
  // The range is checked before the cast to a byte, where 256 would turn into bag 0.
  if (iKind < 0 || iKind > UINT8_MAX) return false;
  return pkPlayer->GetInven()->GetEmptyPosCount(static_cast<uint8_t>(iKind)) > 0;
}
