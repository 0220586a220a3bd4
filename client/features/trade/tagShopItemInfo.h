#pragma once
// The registered articles of a shop by item GUID.
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/trade/tagShopArticle.h"

struct tagMarketArticle;

class tagShopItemInfo {
 public:
  tagShopItemInfo() = default;
  virtual ~tagShopItemInfo() = default;

  // True when an article was erased.
  virtual bool Remove(const Kt::GUID& kItemGuid);
  virtual void Clear();

  bool Find(const Kt::GUID& kItemGuid, tagShopArticle& kOut) const;
  // False when the GUID is present already.
  bool Insert(const tagShopArticle& kArticle);
  // The map becomes the list's articles; a later article of a GUID present is dropped.
  void Rebuild(const std::vector<tagMarketArticle>& kList);
  const std::map<Kt::GUID, tagShopArticle>& Articles() const { return m_kArticles; }

 private:
  std::map<Kt::GUID, tagShopArticle> m_kArticles;
};
