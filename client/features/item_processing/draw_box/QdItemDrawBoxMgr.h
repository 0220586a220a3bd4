#pragma once
// A box item whose content the server draws: the window offers the box,
// sends the request, shows the drawn item and, on the next press, offers
// the next box of the same number. The event box and the gamble box are
// its two kinds.
#include <cstdint>

#include "client/features/item_processing/draw_box/SDrawBoxKind.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

class QdItemDrawBoxMgr {
 public:
  explicit QdItemDrawBoxMgr(const SDrawBoxKind& kKind) : m_kKind(kKind) {}
  virtual ~QdItemDrawBoxMgr() = default;

  void Clear();
  // Fills the window and, for a box of its use type, takes it.
  void ItemUpdate(int32_t iItemNo, const SItemPos& kPos);
  // The next box after a result, else the request.
  void SendReq();
  bool SendRequest();
  void SelectNextBox();
  // A result that does not read whole is dropped.
  void RecvResult(Kt::Stream& kPacket);
  void ShowResult(int32_t iItemNo);
  int32_t GetItemCount() const;

  const SDrawBoxKind& Kind() const { return m_kKind; }
  bool GetAgainSend() const { return m_bAgainSend; }
  bool GetInProcess() const { return m_bInProcess; }
  const SItemPos& GetBoxPos() const { return m_kBoxPos; }
  int32_t GetBoxItemNo() const { return m_iBoxItemNo; }

 private:
  bool SetBoxPos(const SItemPos& kPos);
  void BoxGone() const;

  SDrawBoxKind m_kKind;
  SItemPos m_kBoxPos;
  int32_t m_iBoxItemNo = 0;
  bool m_bAgainSend = false;
  bool m_bInProcess = true;
};
