/*
 * Joins the paging of the base class with one page of shop and article pairs and the filters of
 * the search. The page count comes from the total the server reports and not from the map: a total
 * of 23 gives 3 pages while the map holds the entries of a single reply.
 */
#pragma once
// The market search: the page of results the server sent last and the
// condition that asked for it.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "client/features/trade/QdMaketPage.h"
#include "client/features/trade/tagMarketArticle.h"
#include "client/features/trade/tagMarketSearchCond.h"
#include "client/features/trade/tagMarketShop.h"

class QdMarKetSearchMgr : public QdMaketPage<10> {
 public:
  using Result = std::pair<tagMarketShop, tagMarketArticle>;

  static QdMarKetSearchMgr& Instance();

  QdMarKetSearchMgr() { Clear(); }
  ~QdMarKetSearchMgr() override { Clear(); }

  // The stored condition stays.
  void Clear();
  // Appends to the list without emptying it first.
  void FillPageList(std::vector<Result>& kList) const;
  // Both GUIDs have to match; kOut is written only when they do.
  bool FindResult(const Kt::GUID& kOwnerGuid, const Kt::GUID& kItemGuid, tagMarketArticle& kOut) const;
  // Packet 16113.
  void OnRecvSearchResult(Kt::Stream& kPacket);

  int32_t GetSearchItemType() const { return m_iSearchItemType; }
  void SetSearchItemType(int32_t iType) { m_iSearchItemType = iType; }
  int32_t GetSearchSubType() const { return m_iSearchSubType; }
  void SetSearchSubType(int32_t iType) { m_iSearchSubType = iType; }
  const tagMarketSearchCond& GetSearchCond() const { return m_kSearchCond; }
  void SetSearchCond(const tagMarketSearchCond& kCond) { m_kSearchCond = kCond; }

 private:
  int32_t m_iSearchItemType = 0;
  // Clear brings back -1 here, where the item type goes back to 0.
  int32_t m_iSearchSubType = -1;
  tagMarketSearchCond m_kSearchCond;
  std::map<tagMarketShop, tagMarketArticle> m_kResults;
};
