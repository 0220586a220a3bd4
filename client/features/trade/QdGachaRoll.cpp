/*
 * Keeps one roll between the packet that announces it and the window that shows it. ReadRoulette
 * fills both lists and the reload count, then ShowRoulette lays them out and remembers the cell of
 * the drawn item. The count reaches the window through the same text child from ShowRoulette and
 * DecRemainReloadCnt.
 */
#include "client/features/trade/QdGachaRoll.h"

#include <string>

#include "client/features/trade/GachaLists.h"
#include "client/features/trade/QdGachaRoulette.h"
#include "client/features/trade/WindowChildren.h"
#include "client/net/DispatchLog.h"
#include "xui/base/CXUI_Wnd.h"

void QdGachaRoll::Clear() {
  m_kResultItems.clear();
  m_kRouletteItems.clear();
  m_iResultCell = 0;
  m_iRemainReloadCnt = 0;
}

bool QdGachaRoll::ReadRoulette(Kt::Stream& kPacket) {
  m_kResultItems.clear();
  m_kRouletteItems.clear();
  // This is the wire order, and && stops at the first part that fails.
  if (PopGachaList(kPacket, kLeastItemPacketBytes, m_kResultItems) &&
      PopGachaList(kPacket, tagGambleItem::kWireSize, m_kRouletteItems) && kPacket.Pop(m_iRemainReloadCnt)) {
    return true;
  }
  m_kResultItems.clear();
  m_kRouletteItems.clear();
  DispatchDebugLine("[QdGachaRoll] roulette cut short\n");
  return false;
}

void QdGachaRoll::ShowRoulette(const wchar_t* pcWindow, bool bGrades) {
  XUI::CXUI_Wnd* pkRoulette = FindActiveWindow(pcWindow);
  if (pkRoulette == nullptr || pkRoulette->IsClosed()) return;
  // Without a result item there is nothing drawn to place, so the cells stay and only the count is
  // refreshed.
  if (!m_kResultItems.empty()) {
    m_iResultCell = QdGachaRoulette::Fill(*pkRoulette, m_kResultItems.front(), m_kRouletteItems, bGrades);
  }
  SetChildText(pkRoulette, L"SFRM_RELOAD_CNT", std::to_wstring(m_iRemainReloadCnt));
}

bool QdGachaRoll::DecRemainReloadCnt(const wchar_t* pcWindow) {
  if (m_iRemainReloadCnt < 1) return false;
  --m_iRemainReloadCnt;
  SetChildText(FindActiveWindow(pcWindow), L"SFRM_RELOAD_CNT", std::to_wstring(m_iRemainReloadCnt));
  return true;
}
