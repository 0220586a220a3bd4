/*
 * Keeps batches of items from the server in numbered, short-lived inventories, shows each in a
 * window with a timer, and asks the server to hand the items over or drop them. RecvNewItems
 * stores a batch under a free number, and CheckSystemInventory shows the live ones and removes the
 * spent ones. Sending a request changes nothing here: items leave on a successful reply or when
 * their inventory runs out. The number links map entry, window, timer and icon keys. The lock is
 * recursive because locked methods call one another.
 */
#include "client/features/sysinven/QdSystemInventoryMgr.h"

#include <algorithm>
#include <string>

#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "platform/crt/Format.h"
#include "rules/items/CItemDef.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

constexpr int32_t kTitleText = 400429;
constexpr int32_t kGetFailedText = 400432;
constexpr int32_t kTimeOutText = 400433;
// A GUID, item number, count, state and creation date: the least an item
// takes on the wire.
constexpr uint64_t kSmallestItemBytes = 16 + 4 + 2 + 1 + sizeof(Kt::PackedTime);
// A GUID, a target position and the auto-place flag.
constexpr uint64_t kGetRecordBytes = 19;
constexpr uint64_t kGuidBytes = 16;

std::wstring WindowId(uint32_t uiNo) { return crt::Format(L"SFRM_SYSTEM_INVEN%u", uiNo); }
// Adding and deleting a timer both take the name from here, because a difference in spelling would
// leave the timer running.
std::string TimerName(uint32_t uiNo) { return "SYSTEN_INVEN_" + std::to_string(uiNo); }

XUI::CXUI_Manager* Windows() { return XUI::Globals().manager; }

// The text of the number with the window's number counted from 1; empty
// (logged once) when the text does not take it.
std::wstring NumberedText(int32_t iTextNo, uint32_t uiNo) {
  return FormatTTWOrEmpty(iTextNo, 0, static_cast<int32_t>(uiNo + 1));
}

// Items up to the first that does not fit the bytes left.
std::vector<QdBase_Item> PopItems(Kt::Stream& kPacket) {
  std::vector<QdBase_Item> kItems;
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kSmallestItemBytes)) return kItems;
  for (uint32_t i = 0; i < uiCount; ++i) {
    QdBase_Item kItem;
    if (!kItem.ReadFromPacket(kPacket)) break;
    kItems.push_back(kItem);
  }
  return kItems;
}

// The GUIDs of a list of records of the size given, each starting with one.
std::vector<Kt::GUID> PopGuids(Kt::Stream& kPacket, uint64_t uiRecordBytes) {
  std::vector<Kt::GUID> kGuids;
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, uiRecordBytes)) return kGuids;
  // Holds what follows the GUID in a record: 19 - 16 = 3 bytes for a get reply and none for a drop
  // reply. The record size must be at least 16, or the unsigned subtraction wraps round.
  std::vector<uint8_t> kRest(uiRecordBytes - kGuidBytes);
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kGuid;
    if (!kPacket.Pop(kGuid) || (!kRest.empty() && !kPacket.Pop(kRest.data(), kRest.size()))) break;
    kGuids.push_back(kGuid);
  }
  return kGuids;
}

// The ability of a definition that names its inventory.
constexpr uint16_t kInventoryKindAbil = 5015;

// Writes the 19 bytes that kGetRecordBytes states: 16 for the GUID, one for each coordinate and
// one for the flag. RecvGetReply reads records of that size, so the layout and the constant change
// together.
void PushGetRecord(Kt::Stream& kPacket, const Kt::GUID& kGuid, const SItemPos& kTarget, bool bAutoPlace) {
  kPacket.Push(kGuid);
  kPacket.Push(kTarget.x);
  kPacket.Push(kTarget.y);
  kPacket.Push(static_cast<uint8_t>(bAutoPlace ? 1 : 0));
}

// A slot the item may go to itself: empty and of the item's inventory.
bool TakesItemItself(const SItemPos& kTarget, const CItemDef& kDef) {
  QdBase_Item kHeld;
  const bool bFree = !UIScriptServices().InventoryItemAt(kTarget, kHeld) || kHeld.IsEmpty();
  return bFree && kDef.GetAbil(kInventoryKindAbil) == kTarget.x;
}

void SendGuids(const std::vector<Kt::GUID>& kGuids) {
  Kt::Stream kPacket(QdSystemInventoryMgr::PT_C_M_REQ_SYSTEM_INVENTORY_DROP);
  kPacket.Push(static_cast<uint32_t>(kGuids.size()));
  for (const Kt::GUID& kGuid : kGuids) kPacket.Push(kGuid);
  g_kNetwork.SendPacket(kPacket);
}

// The timer is deleted by world scope and name, so without a current world nothing is done.
void RemoveTimer(uint32_t uiNo) {
  std::string kWorld;
  if (!QdEventTimer::CurrentWorldScope(kWorld)) return;
  QdEventTimer::Instance().DelTimer(kWorld.c_str(), TimerName(uiNo).c_str());
}

// The event carries its call as text: number 3 gives TimeOutSystemInventory(3).
void AddTimer(uint32_t uiNo, float fSeconds) {
  tagTimerEvent kTimer;
  kTimer.Set(fSeconds, "TimeOutSystemInventory(" + std::to_string(uiNo) + ")", 1);
  QdEventTimer::Instance().AddTimer(TimerName(uiNo).c_str(), kTimer, false);
}

void CloseWindow(uint32_t uiNo) {
  if (XUI::CXUI_Manager* pkWindows = Windows()) pkWindows->Close(WindowId(uiNo));
}

void FillIcons(XUI::CXUI_Wnd& kWnd, const SSystemInventory& kInventory) {
  for (int32_t i = 0; i < QdSystemInventoryMgr::kIconCount; ++i) {
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(kWnd.GetControl(crt::Format(L"ICN_SYSTEM_INVEN%d", i)));
    if (pkIcon == nullptr) continue;
    const bool bShown = static_cast<size_t>(i) < kInventory.kItems.size();
    if (bShown) {
      XUI::CXUI_Icon::IconRecord kRecord = pkIcon->IconInfo();
      kRecord.group = QdSystemInventoryMgr::kIconGroup;
      // Packs the window number and the place into one key, so place 2 of inventory 3 is 3 *
      // kIconCount + 2. GetItemByIconKey and TimeOut take it apart again by division and
      // remainder.
      kRecord.key = kInventory.uiNo * QdSystemInventoryMgr::kIconCount + static_cast<uint32_t>(i);
      pkIcon->SetIconInfo(kRecord);
    }
    pkIcon->VVisible(bShown);
  }
}

}  // namespace

QdSystemInventoryMgr& QdSystemInventoryMgr::Instance() {
  static QdSystemInventoryMgr s_kInstance;
  return s_kInstance;
}

// Open windows and their timers are left as they are.
void QdSystemInventoryMgr::Reset() {
  Lock kGuard(m_kLock);
  m_kInventories.clear();
  m_kFreeNumbers.clear();
  // Filled in ascending order, so the first batch gets number 0.
  for (uint32_t i = 0; i < kWindowCount; ++i) m_kFreeNumbers.push_back(i);
}

void QdSystemInventoryMgr::RecvNewItems(Kt::Stream& kPacket) {
  Lock kGuard(m_kLock);
  std::vector<QdBase_Item> kItems = PopItems(kPacket);
  // With every number taken the batch cannot be shown, so its items go straight into a drop
  // request.
  if (m_kFreeNumbers.empty()) {
    std::vector<Kt::GUID> kGuids;
    for (const QdBase_Item& kItem : kItems) kGuids.push_back(kItem.Guid());
    SendGuids(kGuids);
    return;
  }
  const uint32_t uiNo = m_kFreeNumbers.front();
  // This test has to come before the operator[] below, which would create an entry. The number is
  // still in the free list at this point, so returning here does not use it up.
  if (kItems.empty() || m_kInventories.count(uiNo) != 0) return;
  SSystemInventory& kInventory = m_kInventories[uiNo];
  kInventory.uiNo = uiNo;
  // Counts the items still held. The vector keeps its length when items leave, so its size cannot
  // serve for that.
  kInventory.iItemCount = static_cast<int32_t>(kItems.size());
  kInventory.kItems = std::move(kItems);
  kInventory.fCreateTime = QdEventTimer::Now();
  kInventory.fExpireTime = kInventory.fCreateTime + kLifeSeconds;
  m_kFreeNumbers.pop_front();
}

void QdSystemInventoryMgr::CheckSystemInventory() {
  Lock kGuard(m_kLock);
  const float fNow = QdEventTimer::Now();
  // Numbers are gathered first and removed after the loop, because RemoveSystemInventory erases
  // from the map being walked.
  std::vector<uint32_t> kGone;
  for (const auto& kEntry : m_kInventories) {
    if (kEntry.second.fExpireTime > fNow && kEntry.second.iItemCount != 0) {
      ShowSystemInventory(kEntry.second);
    } else {
      kGone.push_back(kEntry.first);
    }
  }
  for (uint32_t uiNo : kGone) RemoveSystemInventory(uiNo);
}

// Works for a first showing and as a refresh: a window already open under this number is reused,
// then its place, title, icons and timer are set again.
void QdSystemInventoryMgr::ShowSystemInventory(const SSystemInventory& kInventory) {
  Lock kGuard(m_kLock);
  const float fLeft = kInventory.fExpireTime - QdEventTimer::Now();
  XUI::CXUI_Manager* pkWindows = Windows();
  if (kInventory.iItemCount == 0 || fLeft <= 0.0f || pkWindows == nullptr) return;
  const uint32_t uiNo = kInventory.uiNo;
  const std::wstring kId = WindowId(uiNo);
  XUI::CXUI_Wnd* pkWnd = pkWindows->FindOpen(kId);
  if (pkWnd == nullptr) pkWnd = pkWindows->Activate(L"SFRM_SYSTEM_INVEN", false, kId);
  if (pkWnd == nullptr) return;
  // Windows step diagonally in groups of seven. Number 9 has row 2 and column 1, which gives x =
  // 260 + 40 + 40 = 340 and y = 100 + 60 = 160.
  const int32_t iRow = static_cast<int32_t>(uiNo % 7);
  const int32_t iColumn = static_cast<int32_t>(uiNo / 7);
  pkWnd->VSetLocation3(260 + 20 * iRow + 40 * iColumn, 100 + 30 * iRow, 0, true);
  if (XUI::CXUI_Wnd* pkTitle = pkWnd->GetControl(L"SFRM_TITLE")) {
    const std::wstring kTitle = NumberedText(kTitleText, uiNo);
    if (!kTitle.empty()) pkTitle->VSetText(kTitle);
  }
  if (XUI::CXUI_Wnd* pkTimer = pkWnd->GetControl(L"SFRM_TIMER_COUNT")) {
    // The control receives the moment of expiry, whereas the timer event added below takes the
    // seconds left.
    pkTimer->SetCustomData(&kInventory.fExpireTime, sizeof kInventory.fExpireTime);
  }
  pkWnd->SetCustomData(&uiNo, sizeof uiNo);
  FillIcons(*pkWnd, kInventory);
  if (pkWindows->FindOpen(L"Inv") == nullptr) pkWindows->Activate(L"Inv", false, std::wstring());
  AddTimer(uiNo, fLeft);
}

void QdSystemInventoryMgr::RemoveSystemInventory(uint32_t uiNo) {
  Lock kGuard(m_kLock);
  // A number without an entry ends here, so a second removal, such as a timeout after the last
  // item left, cannot put the number into the free list twice.
  if (m_kInventories.erase(uiNo) == 0) return;
  CloseWindow(uiNo);
  FreeNumber(uiNo);
  RemoveTimer(uiNo);
}

// Sorting keeps the lowest number in front: 0 returned to 2 and 5 gives 0, 2, 5, and the next
// batch takes 0.
void QdSystemInventoryMgr::FreeNumber(uint32_t uiNo) {
  m_kFreeNumbers.push_back(uiNo);
  m_kFreeNumbers.sort();
}

// The message appears even if the inventory was already gone, since the removal reports nothing
// back.
void QdSystemInventoryMgr::TimeOut(uint32_t uiNo) {
  Lock kGuard(m_kLock);
  RemoveSystemInventory(uiNo);
  const std::wstring kText = NumberedText(kTimeOutText, uiNo);
  if (!kText.empty()) QdChatMgrClient::Instance().ShowMsgBoxLog(kText);
  XUI::CXUI_Cursor& kCursor = XUI::CXUI_Cursor::Instance();
  const XUI::tagIconRecord& kCarried = kCursor.CarriedIcon();
  // An icon carried from this inventory is let go, because its key would otherwise lead to the
  // next batch that gets the same number. The group is tested first, as only this group's keys are
  // known to hold the number.
  if (kCarried.group == kIconGroup && kCarried.key / kIconCount == uiNo) kCursor.SetCarriedIcon(XUI::tagIconRecord());
}

// Takes no lock itself, so callers must hold it. Places already emptied have item number 0 and are
// skipped, and false tells the caller that there is nothing to send.
bool QdSystemInventoryMgr::CollectItemGuids(uint32_t uiNo, std::vector<Kt::GUID>& kOut) const {
  const auto kFound = m_kInventories.find(uiNo);
  if (kFound == m_kInventories.end()) return false;
  for (const QdBase_Item& kItem : kFound->second.kItems) {
    if (kItem.ItemNo() != 0) kOut.push_back(kItem.Guid());
  }
  return !kOut.empty();
}

void QdSystemInventoryMgr::RequestGetAll(uint32_t uiNo) {
  Lock kGuard(m_kLock);
  std::vector<Kt::GUID> kGuids;
  if (!CollectItemGuids(uiNo, kGuids)) return;
  Kt::Stream kPacket(PT_C_M_REQ_SYSTEM_INVENTORY_GET);
  kPacket.Push(static_cast<uint32_t>(kGuids.size()));
  // The default position together with the flag leaves the choice of slot open for every item.
  for (const Kt::GUID& kGuid : kGuids) PushGetRecord(kPacket, kGuid, SItemPos(), true);
  g_kNetwork.SendPacket(kPacket);
}

// The pointer leads into the stored vector and the lock ends on return, so it holds only until the
// inventories change. Callers without the lock are better served by CopyItemByIconKey. An unknown
// number or a place past the end gives null.
const QdBase_Item* QdSystemInventoryMgr::GetItemByIconKey(uint32_t uiKey) const {
  Lock kGuard(m_kLock);
  const auto kFound = m_kInventories.find(uiKey / kIconCount);
  if (kFound == m_kInventories.end()) return nullptr;
  const size_t uiPlace = uiKey % kIconCount;
  return uiPlace < kFound->second.kItems.size() ? &kFound->second.kItems[uiPlace] : nullptr;
}

// Copies while the lock is held, and leaves kItem untouched when the key leads to no item.
bool QdSystemInventoryMgr::CopyItemByIconKey(uint32_t uiKey, QdBase_Item& kItem) const {
  Lock kGuard(m_kLock);
  const QdBase_Item* pkItem = GetItemByIconKey(uiKey);
  if (pkItem != nullptr) kItem = *pkItem;
  return pkItem != nullptr;
}

void QdSystemInventoryMgr::TakeItemToSlot(uint32_t uiKey, const SItemPos& kTarget) {
  Lock kGuard(m_kLock);
  const QdBase_Item* pkItem = GetItemByIconKey(uiKey);
  if (pkItem == nullptr || UIScriptServices().PlayerUnit() == nullptr) return;
  const auto* pkDef = dynamic_cast<const CItemDef*>(UIScriptServices().ItemDef(pkItem->ItemNo()));
  if (pkDef == nullptr) return;
  // A default target means that no slot was named. That case, an occupied slot and a slot of
  // another inventory all end in a request for automatic placing, so exactly one of target and
  // flag is in force.
  const bool bOwnSlot = !(kTarget == SItemPos()) && TakesItemItself(kTarget, *pkDef);
  Kt::Stream kPacket(PT_C_M_REQ_SYSTEM_INVENTORY_GET);
  kPacket.Push(uint32_t{1});
  PushGetRecord(kPacket, pkItem->Guid(), bOwnSlot ? kTarget : SItemPos(), !bOwnSlot);
  g_kNetwork.SendPacket(kPacket);
}

void QdSystemInventoryMgr::RequestDropAll(uint32_t uiNo) {
  Lock kGuard(m_kLock);
  std::vector<Kt::GUID> kGuids;
  if (CollectItemGuids(uiNo, kGuids)) SendGuids(kGuids);
}

// The result comes before the records, and a packet too short to hold it is ignored. Any result
// but 0 keeps the items, so the player can ask again until the time runs out.
void QdSystemInventoryMgr::RecvGetReply(Kt::Stream& kPacket) {
  Lock kGuard(m_kLock);
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) return;
  const std::vector<Kt::GUID> kGuids = PopGuids(kPacket, kGetRecordBytes);
  if (iResult != 0) {
    QdChatMgrClient::Instance().ShowMsgBoxLogTT(kGetFailedText);
    return;
  }
  RemoveItems(kGuids);
}

void QdSystemInventoryMgr::RecvDropReply(Kt::Stream& kPacket) {
  Lock kGuard(m_kLock);
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) return;
  const std::vector<Kt::GUID> kGuids = PopGuids(kPacket, kGuidBytes);
  // A refused drop leaves everything in place and, unlike a refused get, shows no message.
  if (iResult == 0) RemoveItems(kGuids);
}

// Blanks the named items wherever they lie, then closes the inventories left empty and refreshes
// the others. GUIDs that match nothing are ignored.
void QdSystemInventoryMgr::RemoveItems(const std::vector<Kt::GUID>& kGuids) {
  Lock kGuard(m_kLock);
  std::vector<uint32_t> kChanged;
  for (auto& kEntry : m_kInventories) {
    SSystemInventory& kInventory = kEntry.second;
    bool bLost = false;
    for (QdBase_Item& kItem : kInventory.kItems) {
      // Blanked places are passed over, so a GUID repeated in the reply lowers the count only
      // once.
      if (kItem.ItemNo() == 0 || std::find(kGuids.begin(), kGuids.end(), kItem.Guid()) == kGuids.end()) continue;
      // The place is blanked instead of erased, because erasing would shift the later items and
      // make their icon keys point to the wrong ones.
      kItem = QdBase_Item();
      --kInventory.iItemCount;
      bLost = true;
    }
    if (bLost) kChanged.push_back(kEntry.first);
  }
  for (uint32_t uiNo : kChanged) {
    // The lookup always succeeds: the numbers came from this map under the same lock, each occurs
    // once, and a removal takes out only its own entry.
    const auto kFound = m_kInventories.find(uiNo);
    if (kFound->second.iItemCount <= 0) {
      RemoveSystemInventory(uiNo);
    } else {
      ShowSystemInventory(kFound->second);
    }
  }
}
