#pragma once
// The personal shop loaded last (its owner, header and articles) and the
// article chosen in its window; sends the personal-shop requests.
#include <string>

#include "base/text/GUID.h"
#include "client/features/trade/tagMyShopInfo.h"
#include "client/features/trade/tagShopArticle.h"

namespace Kt {
class Stream;
}
class QdBase_Item;

class QdVendor {
 public:
  static QdVendor& Instance();
  virtual ~QdVendor() = default;

  void RequestInfo(const Kt::GUID& kOwner);
  void RequestCreate(const std::wstring& kTitle);
  void RequestRename(const std::wstring& kTitle);
  void RequestExit();
  void RequestRefresh();
  // Asks to enter the shop of the owner a title balloon named.
  void RequestVisit();
  // Leaves the shop screen: the own shop is closed, the input unlocked.
  void Close();
  // False, with nothing changed, for a refused or unreadable record.
  bool ReadShopInfo(Kt::Stream& kPacket);
  void Clear();
  void ResetSelectArticle();
  // A second click on the chosen article deselects it.
  bool SelectArticle(const QdBase_Item& kItem);
  void SetSelectArticle(const tagShopArticle& kArticle) { m_kSelectArticle = kArticle; }
  int64_t GetPrice(bool bCash) const;
  bool IsShopEmpty() const { return m_kShopInfo.Articles().empty(); }
  bool IsMyVendor() const;
  bool IsMyVendorOf(const Kt::GUID& kGuid) const;
  void SetOwnerGuid(const Kt::GUID& kGuid) { m_kOwnerGuid = kGuid; }
  const Kt::GUID& OwnerGuid() const { return m_kOwnerGuid; }
  // The calculator for a bulk article, else the buy dialog.
  void OpenBuy();

  const tagMyShopInfo& ShopInfo() const { return m_kShopInfo; }
  const tagShopArticle& SelectedArticle() const { return m_kSelectArticle; }

 private:
  QdVendor() = default;

  Kt::GUID m_kOwnerGuid;
  tagMyShopInfo m_kShopInfo;
  tagShopArticle m_kSelectArticle;
};
