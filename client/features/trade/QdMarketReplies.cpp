// The server's replies to the player's own shop.
#include "base/text/Stream.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagMarketShopInfo.h"
#include "rules/items/MoneyParts.h"

namespace {

// Tested ahead of CheckResult, so having no shop brings up no message box.
constexpr uint8_t kNoShop = 12;

bool ReadResult(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  // False stands for a missing byte as well as for a refusal; only the refusal shows a text.
  return kPacket.Pop(byResult) && QdMarket::CheckResult(byResult);
}

}  // namespace

void QdMarket::OnRecvRegArticle(Kt::Stream& kPacket) {
  tagMarketArticle kArticle;
  // The article is read only after result 0, and nothing is stored unless it was read whole.
  if (!ReadResult(kPacket) || !kArticle.ReadFromPacket(kPacket)) return;
  tagShopArticle kRegistered;
  kRegistered.kItemGuid = kArticle.kItemGuid;
  kRegistered.byMoneyType = kArticle.byMoneyType;
  kRegistered.i64Price = kArticle.i64Price;
  kRegistered.kItem = kArticle.kItem;
  // The tab is redrawn only when the article was added, while the text below is shown either way.
  if (m_kMyShop.Insert(kRegistered)) lwMarket::RefreshSaleRegTab();
  ShowTradeText(403071);
}

void QdMarket::OnRecvDelRegArticle(Kt::Stream& kPacket) {
  if (!ReadResult(kPacket)) return;
  // The reply is read for its result alone, so the state decides which list the pending GUID
  // belongs to: the registered articles of a suspended shop, otherwise the sale list.
  if (m_iShopState == STATE_SUSPENDED) {
    if (m_kMyShop.Remove(m_kPendingGuid)) lwMarket::RefreshSaleRegTab();
    ShowTradeText(403072);
  } else {
    m_kSaleList.erase(m_kPendingGuid);
    lwMarket::DrawSoldList(m_iSalePage);
    ShowTradeText(403073);
  }
}

void QdMarket::OnRecvSoldReceive(Kt::Stream& kPacket) {
  if (!ReadResult(kPacket)) return;
  // Relies on m_kPendingGuid still naming the collected entry; erasing a GUID that is not in the
  // list does nothing.
  m_kSaleList.erase(m_kPendingGuid);
  lwMarket::DrawSoldList(m_iSalePage);
  ShowTradeText(403074);
}

void QdMarket::OnRecvMinimumCost(Kt::Stream& kPacket) {
  int64_t i64Cost = 0;
  if (!kPacket.Pop(i64Cost)) return;
  const MoneyParts kParts = MoneyParts::Split(i64Cost);
  lwMarket::ShowMinimumCost(kParts.gold, kParts.silver, kParts.copper);
}

// Only "no shop" and success describe the shop; any other result changes
// nothing.
void QdMarket::OnRecvMyShopInfo(Kt::Stream& kPacket) {
  tagMarketShopInfo kInfo;
  if (!kInfo.ReadFromPacket(kPacket)) return;
  if (kInfo.byResult == kNoShop) {
    m_iShopState = STATE_NONE;
    // Only the header is reset. Articles registered locally for a shop not yet opened stay in
    // place.
    m_kMyShop.SetHeader(tagMarketShopHeader());
    lwMarket::RefreshSaleRegTab();
  } else if (!CheckResult(kInfo.byResult)) {
    return;
  } else {
    m_iShopState = kInfo.iShopState;
    m_kMyShop.SetHeader(kInfo.kHeader);
    m_kMyShop.Rebuild(kInfo.kArticles);
    // Goes through the setter, so the grade shown before becomes the previous one.
    SetCurrentMarketGrade(kInfo.kHeader.iGrade);
  }
  // OnRecvSaleLog only appends, so without this a new series of log packets would be added to the
  // old one. A refused result returns above and keeps the log.
  m_kSaleLog.clear();
}

void QdMarket::OnRecvShopOpen(Kt::Stream& kPacket) {
  if (!ReadResult(kPacket)) return;
  m_iShopState = STATE_OPEN;
  lwMarket::RefreshShopOpenButton();
  ShowTradeText(403069);
}

bool QdMarket::OnRecvShopInfoChange(Kt::Stream& kPacket, uint8_t& byFlag) {
  uint8_t byResult = 0;
  // byFlag can be written even when false is returned, so the caller has to look at the return
  // value first.
  if (!kPacket.Pop(byResult) || !kPacket.Pop(byFlag) || !CheckResult(byResult)) return false;
  int64_t i64OpenTime = 0;
  int64_t i64GradeTime = 0;
  int32_t iPoints = 0;
  std::wstring kName;
  int32_t iGrade = 0;
  // All five fields are read into locals before any is applied; a packet cut short leaves the
  // header unchanged.
  if (!kPacket.Pop(i64OpenTime) || !kPacket.Pop(i64GradeTime) || !kPacket.Pop(iPoints) || !kPacket.Pop(kName) ||
      !kPacket.Pop(iGrade)) {
    return false;
  }
  ApplyShopInfoChange(i64OpenTime, i64GradeTime, iPoints, kName, iGrade);
  return true;
}

// A new grade brings its own times; the same paid grade extends them.
void QdMarket::ApplyShopInfoChange(int64_t i64OpenTime, int64_t i64GradeTime, int32_t iPoints,
                                   const std::wstring& kName, int32_t iGrade) {
  // The changes are made on a copy and handed back in one step at the end.
  tagMarketShopHeader kHeader = m_kMyShop.Header();
  if (iGrade != kHeader.iGrade) {
    kHeader.i64OpenTime = i64OpenTime;
    kHeader.i64GradeTime = i64GradeTime;
    kHeader.iGrade = iGrade;
    // On a change of grade the points sent are not used: they drop to 0 with grade 0 and otherwise
    // stay.
    if (iGrade == 0) kHeader.iPoints = 0;
  } else {
    // With 100 left and 50 sent, an unchanged grade 1 or 2 ends at 150, while grade 0 ends at 50.
    // The points are added in both cases.
    if (iGrade == 0) {
      kHeader.i64OpenTime = i64OpenTime;
      kHeader.i64GradeTime = i64GradeTime;
    } else {
      kHeader.i64OpenTime += i64OpenTime;
      kHeader.i64GradeTime += i64GradeTime;
    }
    kHeader.iPoints += iPoints;
  }
  kHeader.kShopName = kName;
  m_kMyShop.SetHeader(kHeader);
}

void QdMarket::OnRecvShopState(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  uint8_t byState = 0;
  if (!kPacket.Pop(byResult) || !kPacket.Pop(byState) || !CheckResult(byResult)) return;
  m_iShopState = byState;
  lwMarket::RefreshShopOpenButton();
  // State 1 gives 403069, the text OnRecvShopOpen shows, and state 2 gives 403070.
  ShowTradeText(403068 + byState);
}

void QdMarket::OnRecvShopClose(Kt::Stream& kPacket) {
  if (!ReadResult(kPacket)) return;
  // The sale list is kept apart from the shop and stays, so its entries can still be collected.
  m_kMyShop.Clear();
  m_iShopState = STATE_NONE;
  ShowTradeText(403205);
}

// The log comes in several packets; the last, marked 37, carries the
// limit and rebuilds the sale list from the whole log.
void QdMarket::OnRecvSaleLog(Kt::Stream& kPacket) {
  uint8_t byMarker = 0;
  uint32_t dwCount = 0;
  if (!kPacket.Pop(byMarker) || !kPacket.PopCount(dwCount, tagMarketSaleLog::kMinSize)) return;
  // PopCount was given the smallest size of a log, so a count too large for the rest of the packet
  // has ended above, before this allocation.
  std::vector<tagMarketSaleLog> kLogs(dwCount);
  for (tagMarketSaleLog& kLog : kLogs) {
    if (!kLog.ReadFromPacket(kPacket)) return;
  }
  int64_t i64Stamp = 0;
  int32_t iLimit = 0;
  // Only the last packet carries the stamp and the limit.
  if (byMarker == kLastLogMarker && (!kPacket.Pop(i64Stamp) || !kPacket.Pop(iLimit))) return;
  // Appended only after the whole packet was read, so one cut short adds none of its logs.
  m_kSaleLog.insert(m_kSaleLog.end(), kLogs.begin(), kLogs.end());
  if (byMarker != kLastLogMarker) return;
  m_iMaxSaleEntries = iLimit;
  // Only the low 32 bits of the stamp are kept: 4294967301 becomes 5.
  RebuildSaleList(static_cast<uint32_t>(static_cast<uint64_t>(i64Stamp)));
  lwMarket::RefreshSaleRegTab();
}

void QdMarket::RebuildSaleList(uint32_t dwStamp) {
  m_kSaleList.clear();
  // All entries share one stamp, and of several logs with the same GUID the first stays.
  for (const tagMarketSaleLog& kLog : m_kSaleLog) m_kSaleList.emplace(kLog.kItemGuid, tagMarketSaleEntry(kLog, dwStamp));
}
