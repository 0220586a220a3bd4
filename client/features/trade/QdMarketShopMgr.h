/*
 * Pages through a set of shops held in full, ten a page, and keeps the articles of the entered
 * shop apart from it. Replies change either side without a new list: a purchase lowers or removes
 * an article, a refused entry removes a shop.
 */
#pragma once
// The market's shop list and the articles of the shop the player entered.
#include <set>
#include <vector>

#include "client/features/trade/QdMaketPage.h"
#include "client/features/trade/tagMarketArticle.h"
#include "client/features/trade/tagMarketShop.h"

class QdMarketShopMgr : public QdMaketPage<10> {
 public:
  static QdMarketShopMgr& Instance();

  QdMarketShopMgr() { Clear(); }
  ~QdMarketShopMgr() override { Clear(); }

  void Clear();
  // The shops of the current page.
  void FillPageList(std::vector<tagMarketShop>& kList) const;
  // kOut is written only when the article is found.
  bool FindArticle(const Kt::GUID& kItemGuid, tagMarketArticle& kOut) const;
  void RemoveArticle(const Kt::GUID& kItemGuid);
  void RemoveShop(const Kt::GUID& kOwnerGuid);
  // Packets 16117, 16153 and 16167.
  bool OnRecvBuyResult(Kt::Stream& kPacket);
  // True only when a new article list was taken over.
  bool OnRecvEnterShop(Kt::Stream& kPacket);
  void OnRecvShopList(Kt::Stream& kPacket);

  const Kt::GUID& GetEnteredOwnerGuid() const { return m_kEnteredOwnerGuid; }
  void SetEnteredOwnerGuid(const Kt::GUID& kGuid) { m_kEnteredOwnerGuid = kGuid; }
  const std::set<tagMarketShop>& Shops() const { return m_kShops; }
  const std::vector<tagMarketArticle>& Articles() const { return m_kArticles; }

 private:
  // For the class's own changes; the iterator ends with the next erase or replaced list.
  std::vector<tagMarketArticle>::iterator FindArticle(const Kt::GUID& kItemGuid);

  std::set<tagMarketShop> m_kShops;
  std::vector<tagMarketArticle> m_kArticles;
  // Survives Clear, and names the shop to remove when entry is refused.
  Kt::GUID m_kEnteredOwnerGuid;
};
