// The list of the local player's timed effects ("LST_EFFECT_TIME"): entries
// by end time, counted down every frame, red for their last ten seconds,
// with a red screen flash for effects that warn, gone when they end.
#include <cwchar>

#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"

namespace {

constexpr int32_t kFlashScreen = 2;
constexpr int32_t kFlashesPerWarning = 4;
constexpr uint32_t kFlashPeriod = 999;  // ms between flashes, exclusive

}  // namespace

std::wstring QdWorld::EffectTimeText(const std::wstring& kName, int64_t iRemaining) {
  const int64_t iMinutes = iRemaining / 60000;
  const int64_t iSeconds = (iRemaining % 60000) / 1000;
  const int64_t iHundredths = (iRemaining % 1000) / 10;
  wchar_t acClock[64];
  std::swprintf(acClock, 64, L"%02lld:%02lld:%02lld", static_cast<long long>(iMinutes),
                static_cast<long long>(iSeconds), static_cast<long long>(iHundredths));
  const wchar_t* pcColour = iMinutes > 0 || iSeconds > 9 ? L"{C=0xFFFFF568/}" : L"{C=0xFFFF0000/}";
  return kName + L" " + pcColour + acClock;
}

void QdWorld::AddEffectTime(const Kt::GUID& kOwner, int32_t iEffectNo, uint32_t uiEndTime, bool bGivenEffect) {
  if (iEffectNo < 1 || uiEndTime == 0) return;
  QdWorldServices::SEffectTimeDef kDef;
  if (!QdWorldServices::Get().FindEffectTimeDef(iEffectNo, bGivenEffect, kDef)) return;
  std::unique_lock<std::shared_mutex> kLock(WorldLock());
  SEffectTimeEntry kEntry;
  kEntry.kName = kDef.kName;
  kEntry.kOwner = kOwner;
  kEntry.iDuration = kDef.iDuration;
  kEntry.iWarnFlags = kDef.iWarnFlags != 0 ? kDef.iWarnFlags : kFlashScreen;
  // Keyed by the end alone: a second effect ending at the same millisecond
  // finds the key taken and is not stored.
  m_kContEffectTime.emplace(uiEndTime, kEntry);
}

void QdWorld::RemoveEffectTimeItems(const Kt::GUID& kOwner) {
  if (kOwner.IsNull()) return;
  std::unique_lock<std::shared_mutex> kLock(WorldLock());
  for (auto kIt = m_kContEffectTime.begin(); kIt != m_kContEffectTime.end();) {
    kIt = kIt->second.kOwner == kOwner ? m_kContEffectTime.erase(kIt) : std::next(kIt);
  }
}

void QdWorld::UpdateEffectTimeList() {
  if (m_kContEffectTime.empty()) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  bool bFlash = false;
  std::vector<QdWorldServices::SEffectTimeRow> kRows;
  {
    std::unique_lock<std::shared_mutex> kLock(WorldLock());
    const uint32_t uiNow = kServices.GetServerElapsedMs();
    for (auto kIt = m_kContEffectTime.begin(); kIt != m_kContEffectTime.end();) {
      // The signed 32-bit difference of the two ticks: an end already passed
      // is below zero, and an end after the clock's wrap is still ahead.
      const int64_t iRemaining = static_cast<int32_t>(kIt->first - uiNow);
      if (iRemaining < 0) {
        kIt = m_kContEffectTime.erase(kIt);
        continue;
      }
      SEffectTimeEntry& kEntry = kIt->second;
      kRows.push_back({EffectTimeText(kEntry.kName, iRemaining), kEntry.iDuration, iRemaining, kEntry.kOwner});
      if (iRemaining < 60000 && (iRemaining % 60000) / 1000 <= 3 && kEntry.iWarnFlags != 0) {
        if ((kEntry.iWarnFlags & kFlashScreen) != 0) m_iEffectTimeFlashes += kFlashesPerWarning;
        kEntry.iWarnFlags = 0;
      }
      ++kIt;
    }
    if (m_iEffectTimeFlashes > 0 && uiNow - m_uiEffectTimeFlashTime > kFlashPeriod) {
      m_uiEffectTimeFlashTime = uiNow;
      --m_iEffectTimeFlashes;
      bFlash = true;
    }
  }
  kServices.ShowEffectTimeList(kRows);
  if (bFlash) SetShowWorldFocusFilter(0xFF0000u, 0.2f, 0.0f, 0.4f, true, true, false);
}
