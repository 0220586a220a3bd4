#pragma once
// The player's own shop: its registered articles, its header and the
// articles waiting to be registered, both by item GUID.
#include <map>

#include "client/features/trade/tagMarketShopHeader.h"
#include "client/features/trade/tagShopItemInfo.h"
#include "client/features/trade/tagShopRegItem.h"

class tagMyShopInfo : public tagShopItemInfo {
 public:
  // The header's shop name is the local player's name when there is one.
  tagMyShopInfo();

  bool Remove(const Kt::GUID& kItemGuid) override;
  void Clear() override;

  // False when the GUID is pending already.
  bool AddPending(const Kt::GUID& kItemGuid, const tagShopRegItem& kItem);
  void SetHeader(const tagMarketShopHeader& kHeader) { m_kHeader = kHeader; }
  const tagMarketShopHeader& Header() const { return m_kHeader; }
  tagMarketShopHeader& Header() { return m_kHeader; }
  const std::map<Kt::GUID, tagShopRegItem>& Pending() const { return m_kPending; }

 private:
  tagMarketShopHeader m_kHeader;
  std::map<Kt::GUID, tagShopRegItem> m_kPending;
};
