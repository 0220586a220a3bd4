/*
 * Finds the soul transfer window's controls and keeps its data inside them. Each lookup starts
 * from the open window and goes down through the main frame, so with the window closed it yields
 * null and the readers give false or an empty item. A slot's icon carries either a bag position or
 * a whole item as custom data, and the window itself carries the mode in one byte. Callers must
 * read a slot in the form in which it was stored.
 */
#include "client/features/enhance/soultransfer/SoulTransferSlots.h"

#include "base/memory/TSingleton.h"
#include "base/util/HResult.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/items/SoulTransferRules.h"
#include "rules/tables/Records164To208.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace SoulTransferSlots {
namespace {

// Icon() indexes this with ESlot, so the order must follow that enum.
const wchar_t* const kSlotIds[] = {L"SFRM_RESOURCE_ITEM", L"SFRM_DEST_ITEM", L"SFRM_RESULT_ITEM",
                                   L"SFRM_INSURANCE_ITEM", L"SFRM_RATEUP_ITEM"};

}  // namespace

XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_SOULABIL_TRANSFER"); }

XUI::CXUI_Wnd* MainFrame() {
  XUI::CXUI_Wnd* pkWindow = Window();
  return pkWindow != nullptr ? pkWindow->GetControl(L"FRM_MAIN_FRAME") : nullptr;
}

XUI::CXUI_Wnd* Control(const wchar_t* pcId) {
  XUI::CXUI_Wnd* pkFrame = MainFrame();
  return pkFrame != nullptr ? pkFrame->GetControl(pcId) : nullptr;
}

// The slot is only a frame; its data sits on the child named Icon.
XUI::CXUI_Wnd* Icon(ESlot eSlot) {
  XUI::CXUI_Wnd* pkSlot = Control(kSlotIds[eSlot]);
  return pkSlot != nullptr ? pkSlot->GetControl(L"Icon") : nullptr;
}

void ShowControl(const wchar_t* pcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkControl = Control(pcId)) pkControl->VVisible(bShow);
}

void SetControlText(const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = Control(pcId)) pkControl->VSetText(kText);
}

bool IsInsertMode() {
  XUI::CXUI_Wnd* pkWindow = Window();
  // Data of any other size means that no mode has been set, and this then answers as for
  // extraction.
  if (pkWindow == nullptr || pkWindow->GetCustomDataSize() != 1) return false;
  return lwUIWnd(pkWindow).GetCustomDataAsBYTE() == 1;
}

void SetInsertMode(XUI::CXUI_Wnd& kWindow, bool bInsert) { lwUIWnd(&kWindow).SetCustomDataAsBYTE(bInsert ? 1 : 0); }

// True only when the icon holds a position and an item is found there. The position may already be
// filled when the result is false, so callers should use neither output then.
bool ReadPosition(ESlot eSlot, SItemPos& kPosition, QdBase_Item& kItem) {
  XUI::CXUI_Wnd* pkIcon = Icon(eSlot);
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkIcon == nullptr || pkInventory == nullptr || !pkIcon->CopyCustomDataTo(&kPosition, sizeof kPosition)) {
    return false;
  }
  return EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem);
}

QdBase_Item PositionItem(ESlot eSlot) {
  SItemPos kPosition;
  QdBase_Item kItem;
  // Returns a fresh item on failure and not the local one, which the failed read may have touched.
  return ReadPosition(eSlot, kPosition, kItem) ? kItem : QdBase_Item();
}

void StorePosition(ESlot eSlot, const SItemPos& kPosition) {
  if (XUI::CXUI_Wnd* pkIcon = Icon(eSlot)) pkIcon->SetCustomData(&kPosition, sizeof kPosition);
}

// Returns the item kept in the icon without looking into the bags, so its count is the one stored
// there and not what the player owns.
QdBase_Item ReadItem(ESlot eSlot) {
  QdBase_Item kItem;
  XUI::CXUI_Wnd* pkIcon = Icon(eSlot);
  if (pkIcon == nullptr || !lwUIWnd(pkIcon).GetCustomDataAsSItem(kItem)) return QdBase_Item();
  return kItem;
}

void StoreItem(ESlot eSlot, const QdBase_Item& kItem) {
  XUI::CXUI_Wnd* pkIcon = Icon(eSlot);
  if (pkIcon == nullptr) return;
  // An item number of 0 means an empty slot, so the icon's data is removed and no empty item is
  // stored.
  if (kItem.ItemNo() == 0) {
    pkIcon->ClearCustomData();
  } else {
    lwUIWnd(pkIcon).SetCustomDataAsSItem(kItem);
  }
}

QdBase_Item MakeItem(int32_t iItemNo, uint16_t usCount) {
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(usCount);
  return kItem;
}

bool FindCost(const QdBase_Item& kDest, const QdBase_Item& kResource, tagTblDefTable196& kCost) {
  kCost = tagTblDefTable196();
  // The grade comes from the resource item and the row from the destination's number, so swapping
  // the arguments would look up a different cost.
  const int32_t iGrade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kResource);
  if (GetSoulTransferRow(kDest.ItemNo(), iGrade, kCost)) return true;
  // Emptied again, so a failed search can't leave parts of a row for the caller.
  kCost = tagTblDefTable196();
  return false;
}

// Asks only whether one can be found, not how many there are. Item number 0 stands for no item and
// is answered without a search.
bool BagsHold(const QdInventory& kInventory, int32_t iItemNo) {
  SItemPos kFound;
  return iItemNo != 0 && kInventory.GetFirstItem(iItemNo, kFound, true, false) == Kt::S_OK;
}

}  // namespace SoulTransferSlots
