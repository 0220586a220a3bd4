#pragma once
// One gacha roll as the server tells it: the items it gives, the items its
// roulette shows, the cell the drawn one lands in and the reloads left.
#include <cstdint>
#include <vector>

#include "rules/items/GambleRecords.h"
#include "rules/items/QdBase_Item.h"

namespace Kt {
class Stream;
}

class QdGachaRoll {
 public:
  void Clear();
  // The result items, the roulette items and the reload count; a cut
  // packet keeps neither list and is logged.
  bool ReadRoulette(Kt::Stream& kPacket);
  // The roulette window's cells and reload count, when it is open.
  void ShowRoulette(const wchar_t* pcWindow, bool bGrades);
  // False below 1; the open roulette window shows the new count.
  bool DecRemainReloadCnt(const wchar_t* pcWindow);

  const std::vector<QdBase_Item>& ResultItems() const { return m_kResultItems; }
  void ClearResultItems() { m_kResultItems.clear(); }
  // A roulette answer replaces both lists, a failed one too.
  void ClearItems() {
    m_kResultItems.clear();
    m_kRouletteItems.clear();
  }
  const std::vector<tagGambleItem>& RouletteItems() const { return m_kRouletteItems; }
  int32_t ResultCell() const { return m_iResultCell; }
  int32_t RemainReloadCnt() const { return m_iRemainReloadCnt; }
  void SetRemainReloadCnt(int32_t iCount) { m_iRemainReloadCnt = iCount; }

 private:
  std::vector<QdBase_Item> m_kResultItems;
  std::vector<tagGambleItem> m_kRouletteItems;
  int32_t m_iResultCell = 0;
  int32_t m_iRemainReloadCnt = 0;
};
