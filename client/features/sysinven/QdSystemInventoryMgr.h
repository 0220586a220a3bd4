#pragma once
// The system inventories: up to a hundred numbered windows of items the
// server hands over, each waiting three minutes for the player to take its
// items or throw them away. Fed by the dispatcher's packets 202, 204 and
// 206 and driven by the window scripts; every entry point holds the
// manager's re-entrant lock.
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"
#include "client/features/sysinven/SSystemInventory.h"

namespace Kt {
class Stream;
}

class QdSystemInventoryMgr {
 public:
  static constexpr uint16_t PT_M_C_NFY_SYSTEM_INVENTORY = 202;
  static constexpr uint16_t PT_C_M_REQ_SYSTEM_INVENTORY_GET = 203;
  static constexpr uint16_t PT_M_C_ANS_SYSTEM_INVENTORY_GET = 204;
  static constexpr uint16_t PT_C_M_REQ_SYSTEM_INVENTORY_DROP = 205;
  static constexpr uint16_t PT_M_C_ANS_SYSTEM_INVENTORY_DROP = 206;
  static constexpr uint32_t kWindowCount = 100;
  static constexpr int32_t kIconCount = 12;
  static constexpr int32_t kIconGroup = 226;
  static constexpr float kLifeSeconds = 180.0f;

  using CONT_INVENTORY = std::map<uint32_t, SSystemInventory>;

  static QdSystemInventoryMgr& Instance();

  QdSystemInventoryMgr() { Reset(); }
  QdSystemInventoryMgr(const QdSystemInventoryMgr&) = delete;
  QdSystemInventoryMgr& operator=(const QdSystemInventoryMgr&) = delete;

  // Every number free again; the open windows and their timers go too, so
  // an old time-out cannot remove a window that reuses its number.
  void Reset();

  void RecvNewItems(Kt::Stream& kPacket);
  void RecvGetReply(Kt::Stream& kPacket);
  void RecvDropReply(Kt::Stream& kPacket);

  // Shows the windows still waiting, removes the others.
  void CheckSystemInventory();
  void ShowSystemInventory(const SSystemInventory& kInventory);
  void RemoveSystemInventory(uint32_t uiNo);
  void TimeOut(uint32_t uiNo);
  void RequestGetAll(uint32_t uiNo);
  void RequestDropAll(uint32_t uiNo);
  void RemoveItems(const std::vector<Kt::GUID>& kGuids);
  // The item an icon's key (number x 12 + place) names; null when the
  // number has no window or the place lies beyond its items.
  const QdBase_Item* GetItemByIconKey(uint32_t uiKey) const;
  // The same item copied while the lock is held, for callers outside it;
  // false when the key names none.
  bool CopyItemByIconKey(uint32_t uiKey, QdBase_Item& kItem) const;
  // Asks for the item of the icon's key to go to the inventory slot, or
  // wherever the server puts it when that slot cannot take it.
  void TakeItemToSlot(uint32_t uiKey, const SItemPos& kTarget);

  const CONT_INVENTORY& GetInventories() const { return m_kInventories; }
  const std::list<uint32_t>& GetFreeNumbers() const { return m_kFreeNumbers; }

 private:
  bool CollectItemGuids(uint32_t uiNo, std::vector<Kt::GUID>& kOut) const;
  void FreeNumber(uint32_t uiNo);

  mutable std::recursive_mutex m_kLock;
  CONT_INVENTORY m_kInventories;
  std::list<uint32_t> m_kFreeNumbers;
};
