/*
 * Keeps articles in a map ordered by GUID. Rebuild must empty it first, because Insert never
 * overwrites an entry and old articles would otherwise stay.
 */
#include "client/features/trade/tagShopItemInfo.h"

#include "client/features/trade/tagMarketArticle.h"

bool tagShopItemInfo::Remove(const Kt::GUID& kItemGuid) { return m_kArticles.erase(kItemGuid) != 0; }

void tagShopItemInfo::Clear() { m_kArticles.clear(); }

// On a miss kOut keeps whatever the caller had in it.
bool tagShopItemInfo::Find(const Kt::GUID& kItemGuid, tagShopArticle& kOut) const {
  auto it = m_kArticles.find(kItemGuid);
  if (it == m_kArticles.end()) return false;
  kOut = it->second;
  return true;
}

bool tagShopItemInfo::Insert(const tagShopArticle& kArticle) {
  return m_kArticles.emplace(kArticle.kItemGuid, kArticle).second;
}

void tagShopItemInfo::Rebuild(const std::vector<tagMarketArticle>& kList) {
  Clear();
  for (const tagMarketArticle& kArticle : kList) Insert(tagShopArticle(kArticle));
}
