/*
 * Pairs a care item with a pet, slot by slot, and sends the pair to the server as one item use
 * request. The setters check an inventory item, then store its position and a copy of it. Request
 * needs both halves of a slot and either asks the player or sends, and Send compares the copies
 * with the inventory once more. UsePetTrainItem goes the whole way in one call when a single kind
 * of item fits. The script functions work on the one shared instance.
 */
#include "client/features/quest/QdPetCareSlots.h"

#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/quest/PetBonusRows.h"
#include "client/features/quest/PetDyeing.h"
#include "client/features/quest/PetFeedResult.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint16_t kUseKindAbil = 5019;
constexpr uint16_t kCareKindAbil = 5023;
constexpr int32_t kCareItemUse = 58;
constexpr int32_t kPetItemUse = 53;
constexpr uint8_t kCashBag = 15;
constexpr int32_t kWrongPetText = 358;
constexpr int32_t kNoCareItemText = 328;
constexpr int32_t kPlainPetAskText = 132;
constexpr int32_t kCareAskText = 327;
constexpr int32_t kExerciseSlot = 2;
constexpr int32_t kPlaySlot = 3;
const char kPetView[] = "PetActor";
constexpr int32_t kCareKindTexts = 330;
constexpr size_t kTextBuffer = 260;
const char* const kCareWindow = "SFRM_USE_PET_FEED";

// Request reads position 0, 0 as nothing stored.
bool IsEmptyPos(const SItemPos& kPos) { return kPos.x == 0 && kPos.y == 0; }

const CItemDef* DefOf(const QdBase_Item& kItem) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kItem.ItemNo());
}

// The item at the position of the player's inventory, with its definition.
const CItemDef* PlayerItemAt(const SItemPos& kPos, QdBase_Item& kItem) {
  const QdInventory* pkInventory = PetDyeing::PlayerInventory();
  // GetItem reports success as 0.
  if (pkInventory == nullptr || pkInventory->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) return nullptr;
  return DefOf(kItem);
}

// Compares guids and not item numbers, so another item of the same kind at that position does not
// pass for the stored one.
bool HoldsItem(const SItemPos& kPos, const QdBase_Item& kStored) {
  QdBase_Item kNow;
  const QdInventory* pkInventory = PetDyeing::PlayerInventory();
  return pkInventory != nullptr && pkInventory->GetItem(kPos, kNow) == 0 && !kNow.IsEmpty() &&
         kNow.Guid() == kStored.Guid();
}

}  // namespace

QdPetCareSlots& QdPetCareSlots::Instance() {
  static QdPetCareSlots kInstance;
  return kInstance;
}

void QdPetCareSlots::Clear() { m_kEntries = {}; }

bool QdPetCareSlots::SetCareItem(const SItemPos& kPos, int32_t iSlot) {
  // A position with both parts non-zero empties the whole table, pets included, before the item is
  // checked. SetPetItem therefore has to come after this call, and a refused item leaves the table
  // empty.
  if (kPos.x != 0 && kPos.y != 0) Clear();
  QdBase_Item kItem;
  const CItemDef* pkDef = PlayerItemAt(kPos, kItem);
  if (pkDef == nullptr || pkDef->GetAbil(kUseKindAbil) != kCareItemUse || iSlot < 0 || iSlot >= kSlots) return false;
  m_kEntries[iSlot].kCarePos = kPos;
  m_kEntries[iSlot].kCareItem = kItem;
  return true;
}

bool QdPetCareSlots::SetPetItem(const SItemPos& kPos, int32_t iSlot) {
  QdBase_Item kItem;
  const CItemDef* pkDef = PlayerItemAt(kPos, kItem);
  QdItem_PetInfo* pkInfo = nullptr;
  if (pkDef == nullptr || pkDef->GetAbil(kUseKindAbil) != kPetItemUse || iSlot < 0 || iSlot >= kSlots) return false;
  QdClassPetDef kPetDef;
  if (!kItem.GetExtInfo(pkInfo) || pkInfo == nullptr ||
      !Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().GetDef(pkInfo->GetClassKey().iClass,
                                                                            pkInfo->GetClassKey().nLv, kPetDef)) {
    return false;
  }
  // Slot 0 takes only pets of type 0 and the other slots only pets of other types. A pet of type 1
  // for slot 0 compares true with false, so it is refused and the slot stays as it was.
  if ((iSlot == 0) != (kPetDef.GetPetType() == 0)) {
    AddWarnDataTT(kWrongPetText, false);
    return false;
  }
  SEntry& kEntry = m_kEntries[iSlot];
  kEntry.kPetPos = kPos;
  kEntry.kPetItem = kItem;
  kEntry.iPetIcon = pkDef->GetResNo();
  return true;
}

bool QdPetCareSlots::UseCareItem(const SItemPos& kPos, int32_t iSlot) {
  if (!SetCareItem(kPos, iSlot)) return false;
  if (XUI::CXUI_Wnd* pkWindow = UIWindowGlobals::ActivateUI(kCareWindow, false, nullptr).GetWnd()) {
    // The slot goes along as the window's custom data, the place where DropPetItem looks for it.
    // The care item stays stored even if no window opens.
    pkWindow->SetCustomData(&iSlot, sizeof iSlot);
  }
  return true;
}

bool QdPetCareSlots::DropPetItem(const SItemPos& kPos, XUI::CXUI_Wnd* pkWindow) {
  int32_t iSlot = 0;
  // Without a window, or when its data cannot be copied as a slot, the pet goes to slot 0.
  if (pkWindow != nullptr && !pkWindow->CopyCustomDataTo(&iSlot, sizeof iSlot)) iSlot = 0;
  return SetPetItem(kPos, iSlot);
}

void QdPetCareSlots::Request(bool bSend, int32_t iSlot) {
  if (iSlot < 0 || iSlot >= kSlots) return;
  const SEntry& kEntry = m_kEntries[iSlot];
  // Both halves must be stored; with one missing, nothing is asked or sent.
  if (IsEmptyPos(kEntry.kCarePos) || IsEmptyPos(kEntry.kPetPos)) return;
  if (bSend) {
    Send(kEntry, iSlot);
  } else {
    Ask(kEntry, iSlot);
  }
}

void QdPetCareSlots::Send(const SEntry& kEntry, int32_t iSlot) const {
  // Time may pass between storing and sending, for instance while the question is open. If either
  // item has left its place by then, nothing is sent.
  if (!HoldsItem(kEntry.kCarePos, kEntry.kCareItem) || !HoldsItem(kEntry.kPetPos, kEntry.kPetItem)) return;
  Kt::Stream kPacket = ItemUseRequest(kEntry.kCarePos);
  // The pet's position follows the care item's use request in the same packet, so the order of the
  // two matters.
  kPacket.Push(kEntry.kPetPos);
  UIScriptServices().SendPacket(kPacket);
  // The pet's action starts as soon as the packet is handed over, without waiting for an answer.
  if (iSlot == kExerciseSlot) UIScriptServices().PlayActorViewAction(kPetView, "a_exercise");
  if (iSlot == kPlaySlot) UIScriptServices().PlayActorViewAction(kPetView, "a_play");
}

void QdPetCareSlots::Ask(const SEntry& kEntry, int32_t iSlot) const {
  std::wstring kItemName;
  QdItem_PetInfo* pkInfo = nullptr;
  if (!UIScriptServices().MakeItemName(kEntry.kCareItem.ItemNo(), kEntry.kCareItem.EnchantInfo(), kItemName) ||
      !kEntry.kPetItem.GetExtInfo(pkInfo) || pkInfo == nullptr) {
    return;
  }
  // Slot 0 asks with the pet's own name. Other slots put in a text chosen by the slot: slot 2 uses
  // text 330 + 2 = 332.
  const std::wstring kText =
      iSlot == 0 ? FormatTTW(kPlainPetAskText, kTextBuffer, kItemName.c_str(), pkInfo->GetName().c_str())
                 : FormatTTW(kCareAskText, kTextBuffer, kItemName.c_str(), TTW(kCareKindTexts + iSlot).c_str());
  if (XUI::CXUI_Wnd* pkWindow = PetFeedResult::CallResultTextWindow(kText, L"SFRM_BUY_PET_FEED")) {
    pkWindow->SetCustomData(&iSlot, sizeof iSlot);
  }
}

void QdPetCareSlots::UsePetTrainItem(int32_t iKind) {
  const QdInventory* pkInventory = PetDyeing::PlayerInventory();
  if (pkInventory == nullptr || !PetBonusRows::CheckPetBonusKind(iKind, 0)) return;
  std::map<int32_t, int32_t> kItems;
  pkInventory->GetItemsByCategoryInType(kCashBag, kCareItemUse, kItems, false);
  for (auto it = kItems.begin(); it != kItems.end();) {
    const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(it->first);
    // Keeps only items whose care kind is iKind. Since erase returns the next iterator, the loop
    // header has no step of its own.
    it = pkDef != nullptr && pkDef->GetAbil(kCareKindAbil) == iKind ? std::next(it) : kItems.erase(it);
  }
  if (kItems.empty()) {
    PetFeedResult::CallResultTextWindow(TTW(kNoCareItemText), L"SFRM_PET_FEED_RESULT");
    return;
  }
  // The map is keyed by item number, so several stacks of one item count once. Only different
  // items are left to the player's choice.
  if (kItems.size() > 1) {
    UIScriptServices().CallUseCustomItemsSelector(kItems, 1, {{"Index", iKind}, {"Pet_Item", 1}, {"CallYesNoBox", 0}});
    return;
  }
  SItemPos kPos;
  if (pkInventory->GetFirstItem(kItems.begin()->first, kPos, false, false) != 0) return;
  // The care item goes first because SetCareItem may empty the table. The results are not tested:
  // after that clearing, a refused half leaves its position empty and Request does nothing. No
  // question is asked on this path.
  SetCareItem(kPos, iKind);
  SetPetItem(QdInventory::kPetSlot, iKind);
  Request(true, iKind);
}

void QdPetCareSlots::DrawPetIcon(XUI::CXUI_Wnd* pkWindow, int32_t iSlot) const {
  if (pkWindow == nullptr || iSlot < 0 || iSlot >= kSlots) return;
  const SEntry& kEntry = m_kEntries[iSlot];
  if (kEntry.kPetItem.IsEmpty() || kEntry.iPetIcon == 0) return;
  UIIconLayers::Icon(kEntry.iPetIcon, UIIconLayers::ScreenPosition(*pkWindow), UIIconLayers::kIconSize,
                     UIIconLayers::kIconSize, false);
  const int32_t iItemNo = kEntry.kPetItem.ItemNo();
  pkWindow->SetCustomData(&iItemNo, sizeof iItemNo);
}

void QdPetCareSlots::DrawCareWindowPetIcon(XUI::CXUI_Wnd* pkWindow) const {
  if (pkWindow == nullptr) return;
  int32_t iSlot = 0;
  // The slot is read from the parent because DrawPetIcon writes the item number into the icon
  // window's own custom data.
  XUI::CXUI_Wnd* pkParent = pkWindow->Parent();
  if (pkParent == nullptr || !pkParent->CopyCustomDataTo(&iSlot, sizeof iSlot)) iSlot = 0;
  DrawPetIcon(pkWindow, iSlot);
}

void QdPetCareSlots::RegisterScript(lua_State* L) {
  // The unary plus turns each lambda, which captures nothing, into a plain function pointer for
  // def.
  lua_tinker::def(L, "SendReqFeedPet", +[](bool bSend, int32_t iSlot) { Instance().Request(bSend, iSlot); });
  lua_tinker::def(L, "UsePetTrainItem", +[](int32_t iKind) { Instance().UsePetTrainItem(iKind); });
  lua_tinker::def(L, "DisplayPetIconForFeed", +[](lwUIWnd kWindow) { Instance().DrawCareWindowPetIcon(kWindow.GetWnd()); });
}
