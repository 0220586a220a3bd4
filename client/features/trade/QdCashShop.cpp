#include "client/features/trade/QdCashShop.h"

#include <algorithm>

QdCashShop& QdCashShop::Instance() {
  static QdCashShop kShop;
  return kShop;
}

void QdCashShop::Build(const Kt::GUID& kCatalogue, const CONT_CASHSHOP_TABLE2& kGoodsTable,
                       const CONT_CASHSHOP_TABLE3& kLimitedTable) {
  m_kCatalogueGuid = kCatalogue;
  m_kLimited = kLimitedTable;
  m_kGoods.clear();
  for (const auto& [iKey, kRecord] : kGoodsTable) m_kGoods.emplace(iKey, tagCashShopGoods::FromRecord(kRecord));
}

bool QdCashShop::FindGoods(int32_t iGoodsNo, tagCashShopGoods& kOut) const {
  const auto it = m_kGoods.find(iGoodsNo);
  if (it == m_kGoods.end()) return false;
  kOut = it->second;
  return true;
}

void QdCashShop::SetGiftList(const std::vector<tagCashShopGift>& kGifts) {
  m_kReceivedGifts.clear();
  m_kSentGifts.clear();
  for (const tagCashShopGift& kGift : kGifts) (kGift.byReceived != 0 ? m_kReceivedGifts : m_kSentGifts).push_back(kGift);
}

void QdCashShop::RemoveReceivedGift(const Kt::GUID& kGift) {
  if (kGift.IsNull()) return;
  const auto it = std::find_if(m_kReceivedGifts.begin(), m_kReceivedGifts.end(),
                               [&kGift](const tagCashShopGift& kHeld) { return kHeld.kGiftGuid == kGift; });
  if (it != m_kReceivedGifts.end()) m_kReceivedGifts.erase(it);
}

bool QdCashShop::AddBasketGoods(int32_t iGoodsNo) {
  tagCashShopGoods kGoods;
  if (m_kBasket.size() >= kMostBasketGoods || !FindGoods(iGoodsNo, kGoods)) return false;
  m_kBasket.push_back(std::move(kGoods));
  return true;
}

void QdCashShop::Clear() { *this = QdCashShop(); }
