#pragma once
// The binding window's manager: the item that opened the window (the use
// item) and the item to bind (the target), both checked against the live
// inventory before the request, and the results of the binding requests.
// The unbinding manager shares everything but its window, its acceptance
// of a target and its request. Program-wide objects (Kt::TSingleton).
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

class QdInventory;

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdItemBindMgr {
 public:
  static constexpr uint16_t kBindRequest = 16261;
  static constexpr uint16_t kUnbindRequest = 16263;

  QdItemBindMgr() { ClearAll(); }
  virtual ~QdItemBindMgr() = default;

  // Takes the item at the position as the target when it may be bound;
  // else warns and forgets the target.
  virtual void SetTargetItemFromInv(const SItemPos& kPos);
  virtual void Close();
  void ShowResultEffect(const char* pcParticle) const;

  void ClearAll();
  void ClearTargetItemInfo();
  void SetUseItemFromInv(const SItemPos& kPos);
  // Both items still where they were taken and unchanged; a missing use
  // item closes the window, a changed target drops out of it.
  bool CheckOK();
  void DisplayItem(XUI::CXUI_Wnd* pkWnd);
  // CheckOK, then the request; false when it was not sent.
  bool SendReq();

  const SItemPos& GetTargetItemPos() const { return m_kTargetItemPos; }
  const SItemPos& GetUseItemPos() const { return m_kUseItemPos; }
  const Kt::GUID& GetTargetItemGuid() const { return m_kTargetItem.Guid(); }

  // The results; 0 when handled, else the code the dispatcher gets back.
  static int32_t RecvBindResult(Kt::Stream& kPacket);
  static int32_t RecvUnbindResult(Kt::Stream& kPacket);

 protected:
  // The item at the position; false (with the manager closed) when the
  // player, the bags or the item are missing.
  bool ReadItemOrClose(const SItemPos& kPos, QdBase_Item& kItem);
  void TakeTarget(const SItemPos& kPos, const QdBase_Item& kItem);
  virtual uint16_t RequestType() const { return kBindRequest; }

 private:
  SItemPos m_kTargetItemPos;
  QdBase_Item m_kTargetItem;
  SItemPos m_kUseItemPos;
  QdBase_Item m_kUseItem;
};
