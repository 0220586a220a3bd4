#pragma once
// The seal process: a seal scroll's window lists the equipment it may seal
// or unseal, each ticked item takes one scroll of a stack, and the run sends
// one request per ticked item, each after the previous result and at least
// 100 ms after the previous request. A program-wide object (Kt::TSingleton).
#include <cstdint>
#include <map>
#include <utility>

#include "rules/items/SItemPos.h"

class QdBase_Item;

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdSealProcess {
 public:
  static constexpr int32_t kSealScrollType = 6;
  static constexpr int32_t kUnsealScrollType = 36;
  static constexpr uint32_t kSpacingMs = 100;

  virtual ~QdSealProcess() = default;

  void OpenSealWindow(int32_t iUseType, int32_t iScrollNo);
  void Reset();
  bool PrepareScrolls(int32_t iScrollNo);
  // False when the list refused the row, as for an item it does not take.
  bool AddSealItem(XUI::CXUI_Wnd* pkList, const QdBase_Item& kItem, const SItemPos& kPos, int32_t iMode);
  // Mode 0 toggles, 1 only unticks, 2 only ticks; false when no scroll is
  // left for a tick.
  bool ListSelect(XUI::CXUI_Wnd* pkIcon, int32_t iMode);
  bool SelectAll();
  bool StartRun(XUI::CXUI_Wnd* pkWindow);
  // A held request goes out once its time has come; also each frame.
  bool WatchDelayed();
  bool SendNext();
  void ShowNotice();
  void RcevPacket(uint16_t usType, Kt::Stream& kPacket);

  // (used, count) by stack.
  const std::map<SItemPos, std::pair<int32_t, int32_t>>& Scrolls() const { return m_kScrolls; }
  // The scroll stack booked by each ticked item.
  const std::map<SItemPos, SItemPos>& Queue() const { return m_kQueue; }

 private:
  bool TakeScroll(SItemPos& kScroll);
  bool ReturnScroll();
  bool Dequeue(const SItemPos& kTarget);
  void StartSending();

  int32_t m_iScrollNo = 0;
  std::map<SItemPos, std::pair<int32_t, int32_t>> m_kScrolls;
  std::map<SItemPos, SItemPos> m_kQueue;
  uint32_t m_uLastSend = 0;
  bool m_bPending = false;
  bool m_bAllSelected = false;
};
