#pragma once
// The local player's buff list on the game screen (FRM_BUFF): one icon per
// shown effect with its remaining time under it, counted down every frame,
// the icons closing up when an effect ends. Fed by the status effects, the
// end-time notice and the window scripts; emptied when a character enters.
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "client/features/buffs/BuffClock.h"
#include "client/features/buffs/SBuffEntry.h"

class CUnit;
namespace XUI {
class CXUI_Wnd;
}

class BuffList {
 public:
  static BuffList& Instance();

  BuffList();
  BuffList(const BuffList&) = delete;
  BuffList& operator=(const BuffList&) = delete;

  void SetClock(BuffClock kClock);

  // A new effect of the local player, or new times for a listed one (the
  // start only when restarted).
  void BuffAdd(int32_t iKey, int32_t iEffectNo, int32_t iValue, bool bRestart, int64_t iStart, int64_t iEnd);
  void DeleteBuff(int32_t iEffectNo);
  void BuffUpdateEndTime(int32_t iEffectNo, int64_t iEnd);
  // Rebuilds the list from the player's effects; null means the active
  // FRM_BUFF.
  void SetBuffWnd(XUI::CXUI_Wnd* pkWindow);
  // Writes the remaining times and drops the effects that ended.
  void UpdateBuffWnd();
  // 0 outside the list.
  int32_t GetBuffEffectNo(int32_t iPosition) const;
  void ClearBuffList();

 private:
  bool Alive(SBuffEntry& kEntry, uint32_t uiNow) const;
  void ApplyBuffEndDate(SBuffEntry& kEntry) const;
  void Insert(const SBuffEntry& kEntry);
  void Erase(int32_t iEffectNo);
  void RelayoutBuffIcons(XUI::CXUI_Wnd& kWindow) const;
  void WriteTimeText(XUI::CXUI_Wnd& kIcon, XUI::CXUI_Wnd& kText, uint32_t uiRemaining) const;

  mutable std::recursive_mutex m_kLock;
  std::map<int32_t, SBuffEntry> m_kEntries;
  // The listed effects' numbers in the order they came.
  std::vector<int32_t> m_kOrder;
  BuffClock m_kClock;
};
