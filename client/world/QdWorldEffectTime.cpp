// The list of the local player's timed effects ("LST_EFFECT_TIME"): entries
// by end time, each with its list item, counted down every frame, red for
// their last ten seconds, with a red screen flash for effects that warn; an
// entry's item goes when it ends.
#include <cwchar>
#include <utility>
#include <vector>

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

// The world's lock guards the entries only: the window's calls run its
// scripts, and a script that asks for the world read-locks it, which the
// same thread holding the write side would wait for without end.
void QdWorld::AddEffectTime(const Kt::GUID& kOwner, int32_t iEffectNo, uint32_t uiEndTime, bool bGivenEffect) {
  if (iEffectNo < 1 || uiEndTime == 0) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  QdWorldServices::SEffectTimeDef kDef;
  if (!kServices.FindEffectTimeDef(iEffectNo, bGivenEffect, kDef)) return;
  if (!kServices.CallEffectTimeList()) return;
  bool bNoEntry = false;
  {
    std::unique_lock<std::shared_mutex> kLock(WorldLock());
    bNoEntry = m_kContEffectTime.empty();
  }
  if (bNoEntry) kServices.ClearEffectTimeList();
  if (!kDef.bNamed) return;
  const int32_t iItem = kServices.AddEffectTimeItem(kDef.kName);
  if (iItem >= 0) {
    SEffectTimeEntry kEntry;
    kEntry.kName = kDef.kName;
    kEntry.iItem = iItem;
    kEntry.iDuration = kDef.iDuration;
    kEntry.iWarnFlags = kDef.iWarnFlags != 0 ? kDef.iWarnFlags : kFlashScreen;
    {
      // Keyed by the end alone: a second effect ending at the same
      // millisecond finds the key taken and is not stored, while its item
      // stays listed.
      std::unique_lock<std::shared_mutex> kLock(WorldLock());
      m_kContEffectTime.emplace(uiEndTime, kEntry);
    }
    kServices.FitEffectTimeList();
  }
  PairEffectTimeItems(kOwner);
}

// The items in list order go with the entries by end: the first item with
// the earliest end. An item left over keeps its own name and bar; an entry
// left over holds no item, since the item it had went to another entry and
// would otherwise be shown and removed twice.
void QdWorld::PairEffectTimeItems(const Kt::GUID& kOwner) {
  QdWorldServices& kServices = QdWorldServices::Get();
  const std::vector<int32_t> kItems = kServices.GetEffectTimeItems();
  std::vector<std::pair<int32_t, SEffectTimeEntry>> kPairs;
  {
    std::unique_lock<std::shared_mutex> kLock(WorldLock());
    auto kItem = kItems.begin();
    for (auto& kEntry : m_kContEffectTime) {
      if (kItem == kItems.end()) {
        kEntry.second.iItem = -1;
        continue;
      }
      kEntry.second.iItem = *kItem++;
      kPairs.emplace_back(kEntry.second.iItem, kEntry.second);
    }
  }
  for (const auto& kPair : kPairs) {
    kServices.PairEffectTimeItem(kPair.first, kPair.second.kName, kPair.second.iDuration, kOwner);
  }
}

void QdWorld::RemoveEffectTimeItems(const Kt::GUID& kOwner) {
  if (kOwner.IsNull()) return;
  const std::vector<int32_t> kGone = QdWorldServices::Get().RemoveEffectTimeItemsOf(kOwner);
  std::unique_lock<std::shared_mutex> kLock(WorldLock());
  for (const int32_t iGone : kGone) {
    for (auto& kEntry : m_kContEffectTime) {
      if (kEntry.second.iItem == iGone) kEntry.second.iItem = -1;
    }
  }
}

void QdWorld::UpdateEffectTimeList() {
  QdWorldServices& kServices = QdWorldServices::Get();
  struct SShown {
    int32_t iItem;
    std::wstring kText;
    int32_t iDuration;
    int64_t iRemaining;
  };
  std::vector<SShown> kShown;
  std::vector<int32_t> kEnded;
  int32_t iWarnings = 0;
  bool bEmpty = false;
  uint32_t uiNow = 0;
  {
    std::unique_lock<std::shared_mutex> kLock(WorldLock());
    if (m_kContEffectTime.empty()) return;
    uiNow = kServices.GetServerElapsedMs();
    for (auto kIt = m_kContEffectTime.begin(); kIt != m_kContEffectTime.end();) {
      SEffectTimeEntry& kEntry = kIt->second;
      // The signed 32-bit difference of the two ticks: an end already passed
      // is below zero, and an end after the clock's wrap is still ahead.
      const int64_t iRemaining = static_cast<int32_t>(kIt->first - uiNow);
      if (iRemaining < 0) {
        if (kEntry.iItem >= 0) kEnded.push_back(kEntry.iItem);
        kIt = m_kContEffectTime.erase(kIt);
        continue;
      }
      if (kEntry.iItem >= 0) {
        kShown.push_back({kEntry.iItem, EffectTimeText(kEntry.kName, iRemaining), kEntry.iDuration, iRemaining});
      }
      // Once per entry, in its last minute's first three seconds and below.
      if (iRemaining < 60000 && (iRemaining % 60000) / 1000 <= 3 && kEntry.iWarnFlags != 0) {
        if ((kEntry.iWarnFlags & kFlashScreen) != 0) ++iWarnings;
        kEntry.iWarnFlags = 0;
      }
      ++kIt;
    }
    bEmpty = m_kContEffectTime.empty();
  }
  for (const SShown& kItem : kShown) {
    kServices.ShowEffectTimeItem(kItem.iItem, kItem.kText, kItem.iDuration, kItem.iRemaining);
  }
  for (const int32_t iItem : kEnded) kServices.RemoveEffectTimeItem(iItem);
  if (iWarnings > 0) kServices.SetEffectTimeFlashes(kServices.GetEffectTimeFlashes() + kFlashesPerWarning * iWarnings);
  if (bEmpty) {
    kServices.CloseEffectTimeList();
    return;
  }
  kServices.FitEffectTimeList();
  const int32_t iFlashes = kServices.GetEffectTimeFlashes();
  if (iFlashes > 0 && uiNow - m_uiEffectTimeFlashTime > kFlashPeriod) {
    m_uiEffectTimeFlashTime = uiNow;
    kServices.SetEffectTimeFlashes(iFlashes - 1);
    SetShowWorldFocusFilter(0xFF0000u, 0.2f, 0.0f, 0.4f, true, true, false);
  }
}
