/*
 * Keeps the fetched ranking lists for one ranking day and decides when they expire. A lookup first
 * drops everything once the refresh time has passed, then answers from the map, and downloads only
 * a list that is absent. A refresh time above zero also marks the manager as loaded, so
 * LoadRanking() has to come before lookups and ClearRanking() ends the period.
 */
#include "client/features/ranking/QdRankingMgr.h"

#include "base/memory/TSingleton.h"
#include "base/util/TimeUnits.h"
#include "client/features/ranking/RankingAddress.h"
#include "engine/system/NiLogger.h"
#include "rules/time/QdGameClock.h"

namespace {

int64_t RankingClockNow() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1); }

}  // namespace

void QdRankingMgr::SetAddressFormat(const std::wstring& kFormat) {
  m_kAddressFormat.clear();
  if (IsRankingAddressFormat(kFormat)) {
    m_kAddressFormat = kFormat;
    return;
  }
  NiLogger(1, "[QdRankingMgr] RANK_URL needs exactly three integer conversions (type, class, realm): ranking off\n");
}

bool QdRankingMgr::LoadRanking() {
  if (HasRefreshTime()) return false;
  if (!ReadCacheFile()) SetRefreshTime(RankingClockNow());
  return true;
}

void QdRankingMgr::ClearRanking() {
  if (!WriteCacheFile()) return;
  m_kRankingCont.clear();
  m_i64SaveTime = 0;
  m_i64RefreshTime = 0;
}

void QdRankingMgr::SetRefreshTime(int64_t i64Time) {
  win32::SYSTEMTIME kTime{};
  if (!FileTimeUnitsToSystemTime(static_cast<uint64_t>(i64Time), kTime, 1)) return;
  // Before six the ranking day is still yesterday's. 05:30 on the 10th steps back to the 9th,
  // becomes 06:00 there and, a day added, gives 06:00 on the 10th; 14:00 on the 10th gives the
  // 11th.
  if (kTime.wHour < 6 && !FileTimeUnitsToSystemTime(static_cast<uint64_t>(i64Time - kDayTicks), kTime, 1)) return;
  kTime.wHour = 6;
  kTime.wMinute = 0;
  kTime.wSecond = 0;
  kTime.wMilliseconds = 0;
  uint64_t ui64Six = 0;
  if (!SystemTimeToTimeUnits(kTime, ui64Six, 1)) return;
  m_i64RefreshTime = static_cast<int64_t>(ui64Six) + kDayTicks;
}

const CONT_RANKING_ITEM* QdRankingMgr::FindRankingList(const SRankingKey& kKey) const {
  const auto kFound = m_kRankingCont.find(kKey);
  return kFound == m_kRankingCont.end() ? nullptr : &kFound->second;
}

const CONT_RANKING_ITEM* QdRankingMgr::GetRankingList(const SRankingKey& kKey, int64_t i64Now,
                                                      Kt::HRESULT& hrResult) {
  if (i64Now >= m_i64RefreshTime) {
    m_kRankingCont.clear();
    SetRefreshTime(i64Now);
  }
  hrResult = Kt::S_OK;
  if (const CONT_RANKING_ITEM* pkFound = FindRankingList(kKey)) return pkFound;
  CONT_RANKING_ITEM kList;
  hrResult = RequestRanking(kKey, kList);
  // A failed download stores nothing, so the next call for this key tries again.
  if (hrResult != Kt::S_OK) return nullptr;
  m_i64SaveTime = i64Now;
  return &(m_kRankingCont[kKey] = std::move(kList));
}
