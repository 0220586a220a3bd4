#pragma once
// The cash shop's gacha tab: the pages of what its roulette gives (part 4
// of the gamble machine), the coin roll, its roulette and the items handed
// over. Its item-list request, result messages and earned-item notice also
// serve the costume mix.
#include <cstdint>

#include "client/features/trade/QdGachaPages.h"
#include "client/features/trade/QdGachaPreview.h"
#include "client/features/trade/QdGachaRoll.h"

class QdBase_Item;

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdCSGachaMgr {
 public:
  static constexpr uint16_t kItemListRequest = 17504;
  static constexpr uint16_t kStartRequest = 17510;
  static constexpr uint16_t kReloadRequest = 17512;
  static constexpr uint16_t kTakeRequest = 17514;
  static constexpr int32_t kCoinItemNo = 98005580;

  static QdCSGachaMgr& Instance();

  static void RequestItemList();
  // Codes without a text show nothing.
  static void ShowResultError(uint32_t uiResult);
  static void NotifyEarnItem(const QdBase_Item& kItem);
  // The result first in a roll's answer: false, and the handling ends, when
  // it is cut (logged) or not 0 (shown).
  static bool ReadResult(Kt::Stream& kPacket, const char* pcAnswer);
  // The received items of a roll, each with the earned-item notice.
  static void NotifyEarnItems(Kt::Stream& kPacket);

  // Types outside 17505 to 17516 are not handled.
  bool ProcessPacket(uint16_t wType, Kt::Stream& kPacket);
  void Reset();
  bool ReqStartRoulette() const;
  // The cash shop's buy dialog for the coin's goods.
  static void CallBuyCoinUI();
  static bool ReqReloadRoulette();
  static bool ReqGetResultItem();
  int32_t GetRemainReloadCnt() const { return m_kRoll.RemainReloadCnt(); }
  const QdGachaRoll& Roll() const { return m_kRoll; }
  bool DecRemainReloadCnt();
  static void UpdateCoinCount(XUI::CXUI_Wnd* pkWindow);
  QdGachaPages& Pages() { return m_kPages; }
  QdGachaPreview& Preview() { return m_kPreview; }

 private:
  QdCSGachaMgr() = default;

  static SGachaPagesLook PagesLook();
  void OnGachaData(Kt::Stream& kPacket);
  void OnStartAnswer(Kt::Stream& kPacket);
  void OnRoulette(Kt::Stream& kPacket);
  void OnReceived(Kt::Stream& kPacket);

  QdGachaPages m_kPages{PagesLook()};
  QdGachaPreview m_kPreview;
  QdGachaRoll m_kRoll;
};
