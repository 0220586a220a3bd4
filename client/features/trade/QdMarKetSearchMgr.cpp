/*
 * Holds the page of search results the server sent last and looks entries up in it. A reply is
 * parsed into a local map first and takes the place of the held page only when all of it was read
 * and its result accepted. The lookups read just that map, so entries of another page show up only
 * after another reply.
 */
#include "client/features/trade/QdMarKetSearchMgr.h"

#include "base/text/Stream.h"
#include "client/features/trade/ShowShopResultMsg.h"

namespace {

// The count is refused (no entries) when it cannot fit in what is left.
bool ReadResults(Kt::Stream& kPacket, std::map<tagMarketShop, tagMarketArticle>& kResults) {
  uint32_t dwCount = 0;
  if (!kPacket.PopCount(dwCount, tagMarketShop::kMinSize + tagMarketArticle::kMinSize)) return true;
  for (uint32_t i = 0; i < dwCount; ++i) {
    tagMarketShop kShop;
    tagMarketArticle kArticle;
    if (!kShop.ReadFromPacket(kPacket) || !kArticle.ReadFromPacket(kPacket)) return false;
    // emplace keeps the first entry of a shop that compares equal; a later one for the same key is
    // dropped.
    kResults.emplace(std::move(kShop), std::move(kArticle));
  }
  return true;
}

}  // namespace

QdMarKetSearchMgr& QdMarKetSearchMgr::Instance() {
  static QdMarKetSearchMgr kInstance;
  return kInstance;
}

void QdMarKetSearchMgr::Clear() {
  ResetPages();
  m_iSearchItemType = 0;
  m_iSearchSubType = -1;
  m_kResults.clear();
}

void QdMarKetSearchMgr::FillPageList(std::vector<Result>& kList) const {
  for (const auto& kEntry : m_kResults) {
    // The list's own size is tested, so a list that comes in with 4 entries gets 6 more at most.
    if (kList.size() >= static_cast<size_t>(kPageSize)) break;
    kList.push_back(kEntry);
  }
}

bool QdMarKetSearchMgr::FindResult(const Kt::GUID& kOwnerGuid, const Kt::GUID& kItemGuid,
                                   tagMarketArticle& kOut) const {
  // The map is ordered by shop, while a match needs the item GUID of the article too, so it is
  // walked entry by entry.
  for (const auto& kEntry : m_kResults) {
    if (kEntry.first.kOwnerGuid == kOwnerGuid && kEntry.second.kItemGuid == kItemGuid) {
      kOut = kEntry.second;
      return true;
    }
  }
  return false;
}

// An entry cut short leaves the last page as it was.
void QdMarKetSearchMgr::OnRecvSearchResult(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  if (!kPacket.Pop(byResult)) return;
  std::map<tagMarketShop, tagMarketArticle> kResults;
  int32_t iTotal = 0;
  // Entries and total are read only for result 0; a successful reply cut short ends here before
  // any message.
  if (byResult == 0 && (!ReadResults(kPacket, kResults) || !kPacket.Pop(iTotal))) return;
  if (!ShowShopResultMsg(byResult)) return;
  SetTotalCount(iTotal);
  m_kResults = std::move(kResults);
}
