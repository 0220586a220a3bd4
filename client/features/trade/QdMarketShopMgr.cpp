/*
 * Keeps the whole shop list on the client and cuts the pages out of it, next to the articles of
 * one entered shop. Lists from the server are parsed into locals and moved in only when complete.
 * The owner GUID has to be set before the reply to entering a shop is handled, because a refusal
 * removes that shop from the list.
 */
#include "client/features/trade/QdMarketShopMgr.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/tagShopBuyResult.h"
#include "client/script/ScriptCall.h"

QdMarketShopMgr& QdMarketShopMgr::Instance() {
  static QdMarketShopMgr kInstance;
  return kInstance;
}

void QdMarketShopMgr::Clear() {
  // The paging goes back to zero with the lists; the entered owner's GUID stays.
  ResetPages();
  m_kShops.clear();
  m_kArticles.clear();
}

void QdMarketShopMgr::FillPageList(std::vector<tagMarketShop>& kList) const {
  // A negative page counts as the first. With 23 shops page 2 skips 20 and lists 3, while page 3
  // would skip 30 and adds nothing.
  const size_t uSkip = static_cast<size_t>(std::max(GetCurPage(), 0)) * kPageSize;
  if (uSkip >= m_kShops.size()) return;
  auto it = std::next(m_kShops.begin(), static_cast<std::ptrdiff_t>(uSkip));
  for (int32_t i = 0; i < kPageSize && it != m_kShops.end(); ++i, ++it) kList.push_back(*it);
}

std::vector<tagMarketArticle>::iterator QdMarketShopMgr::FindArticle(const Kt::GUID& kItemGuid) {
  // Gives an iterator so that callers can erase the article or change its count in place; it must
  // not be used after the vector has changed.
  return std::find_if(m_kArticles.begin(), m_kArticles.end(),
                      [&](const tagMarketArticle& kArticle) { return kArticle.kItemGuid == kItemGuid; });
}

bool QdMarketShopMgr::FindArticle(const Kt::GUID& kItemGuid, tagMarketArticle& kOut) const {
  auto it = std::find_if(m_kArticles.begin(), m_kArticles.end(),
                         [&](const tagMarketArticle& kArticle) { return kArticle.kItemGuid == kItemGuid; });
  if (it == m_kArticles.end()) return false;
  kOut = *it;
  return true;
}

void QdMarketShopMgr::RemoveArticle(const Kt::GUID& kItemGuid) {
  auto it = FindArticle(kItemGuid);
  if (it != m_kArticles.end()) m_kArticles.erase(it);
}

void QdMarketShopMgr::RemoveShop(const Kt::GUID& kOwnerGuid) {
  // The set is ordered by whole shops, so a search by owner GUID alone has to walk it.
  auto it = std::find_if(m_kShops.begin(), m_kShops.end(),
                         [&](const tagMarketShop& kShop) { return kShop.kOwnerGuid == kOwnerGuid; });
  if (it != m_kShops.end()) m_kShops.erase(it);
}

// A bought count of the whole article or more leaves none: it goes, rather
// than wrapping to a count of some sixty thousand.
bool QdMarketShopMgr::OnRecvBuyResult(Kt::Stream& kPacket) {
  tagShopBuyResult kResult;
  if (!kResult.ReadFromPacket(kPacket) || !ShowShopResultMsg(kResult.byResult)) return false;
  auto it = FindArticle(kResult.kItemGuid);
  if (it != m_kArticles.end()) {
    const uint16_t wCount = it->kItem.Count();
    // A bought count of 0 removes the article as well. Of 100 pieces, 30 bought leave 70.
    if (kResult.wBoughtCount == 0 || kResult.wBoughtCount >= wCount) {
      m_kArticles.erase(it);
    } else {
      it->kItem.SetCount(static_cast<uint16_t>(wCount - kResult.wBoughtCount));
    }
  }
  // The purchase is reported even if the article is no longer in the list.
  CallScript("CommonMsgBoxByTextTable", 403075, 1);
  return true;
}

bool QdMarketShopMgr::OnRecvEnterShop(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  if (!kPacket.Pop(byResult)) return false;
  std::vector<tagMarketArticle> kArticles;
  // The list is read only for result 0, and before any message, so a damaged reply ends without
  // one.
  if (byResult == 0 && !tagMarketArticle::ReadList(kPacket, kArticles)) return false;
  if (!ShowShopResultMsg(byResult)) {
    // A shop that refuses entry is taken off the list, found by the GUID stored beforehand.
    RemoveShop(m_kEnteredOwnerGuid);
    return false;
  }
  m_kArticles = std::move(kArticles);
  return true;
}

// A list cut short leaves the last one as it was.
void QdMarketShopMgr::OnRecvShopList(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  // The result is judged first here; the list is read only after it was accepted.
  if (!kPacket.Pop(byResult) || !ShowShopResultMsg(byResult)) return;
  uint32_t dwCount = 0;
  if (!kPacket.PopCount(dwCount, tagMarketShop::kMinSize)) return;
  std::set<tagMarketShop> kShops;
  for (uint32_t i = 0; i < dwCount; ++i) {
    tagMarketShop kShop;
    if (!kShop.ReadFromPacket(kPacket)) return;
    // The set drops a shop that compares equal to one already read.
    kShops.insert(std::move(kShop));
  }
  m_kShops = std::move(kShops);
  // Counted from the set and not from dwCount: 12 shops sent with one of them twice give 11, still
  // 2 pages. The current page is not moved.
  SetTotalCount(static_cast<int32_t>(m_kShops.size()));
}
