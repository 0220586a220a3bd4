/*
 * Opens the teleport window, fills its shard slots and area list, and sends the player's choice to
 * the server. CallTeleCardUI runs the script that fills the catalogue and then draws it; a click
 * on a slot goes through SelectShard to FillAreaList, and a row's button ends in SendMapMove.
 * Between these calls the choice travels as custom data on the windows: the item number on the
 * window itself, the shard key on each slot and the ground number on each send button. An item
 * number of 0 means that the player pays with money.
 */
#include "client/features/maps/QdTeleCard.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMapGlobals.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/GetTeleportPrice.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint16_t kMoneyAbil = 513;

// No window, data of another size and a failed copy all read as 0, the same as a stored 0.
int32_t TeleCardInt(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  if (!pkWnd || pkWnd->GetCustomDataSize() != sizeof iValue || !pkWnd->CopyCustomDataTo(&iValue, sizeof iValue))
    return 0;
  return iValue;
}

XUI::CXUI_Wnd* ShardSlot(const XUI::CXUI_Wnd* pkWnd, int32_t iSlot) {
  return pkWnd->GetControl(L"SFRM_SHARD" + std::to_wstring(iSlot));
}

XUI::CXUI_CheckButton* ShardCheck(const XUI::CXUI_Wnd* pkSlot) {
  return pkSlot ? dynamic_cast<XUI::CXUI_CheckButton*>(pkSlot->GetControl(L"SFRM_OVERIMG")) : nullptr;
}

// The box that is on is also locked against clicks, so the chosen shard cannot be switched off by
// clicking it again.
void SetShardChecked(XUI::CXUI_CheckButton* pkCheck, bool bOn) {
  pkCheck->SetCheckState(bOn);
  pkCheck->SetClickLock(bOn);
}

// A ground is listed when its map definition exists, carries none of the
// unlisted attributes and the player has opened it.
bool IsListedGround(int32_t iGround) {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto kFound = kMaps.find(tagTBL_KEY<int>(iGround));
  if (kFound == kMaps.end()) return false;
  return (kFound->second.f2[1] & QdTeleCard::kUnlistedGroundAttributes) == 0 && UIMapGlobals::IsOpenGroundByNo(iGround);
}

// A card item has one fixed title. Without one the title ends in the price, or in a fixed text
// when the player has a home address.
std::wstring TeleCardTitle(int32_t iItemNo) {
  if (iItemNo != 0) return TTW(2911);
  const CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  if (!pkPlayer) return std::wstring();
  if (!pkPlayer->GetHomeAddress().IsEmpty()) return TTW(201114) + TTW(50106);
  return TTW(201114) + MakeMoneyText(GetTeleportPrice(static_cast<int16_t>(pkPlayer->GetAbil(1))), true, false);
}

}  // namespace

void QdTeleCard::AddMapInfo(int32_t iShard, int32_t iArea, int32_t iGround) {
  m_kShards[iShard].kAreas.emplace(iArea, iGround);
}

// Works the flags out afresh, as grounds can open between two calls. One open ground is enough;
// the unlisted attributes are not looked at here, so an open shard can still show an empty area
// list.
void QdTeleCard::CheckOpenShard() {
  for (auto& kEntry : m_kShards) {
    ShardInfo& kShard = kEntry.second;
    kShard.bOpen = false;
    for (const auto& kArea : kShard.kAreas) {
      if (!UIMapGlobals::IsOpenGroundByNo(kArea.second)) continue;
      kShard.bOpen = true;
      break;
    }
  }
}

void QdTeleCard::CallTeleCardUI(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkWnd = XUI::CXUI_Manager::Instance().Activate(L"SFRM_TELEPORT", false, L"");
  if (!pkWnd) return;
  // SendMapMove reads this number back to choose between card and payment.
  pkWnd->SetCustomData(&iItemNo, sizeof iItemNo);
  // Must come before RefreshShards, which draws what the script adds. Running it at each opening
  // is harmless because AddMapInfo keeps existing entries.
  CallScript("TeleCardMapDef");
  RefreshShards(pkWnd);
  XUI::CXUI_Wnd* pkBackground = pkWnd->GetControl(L"FRM_BG");
  XUI::CXUI_Wnd* pkTitle = pkBackground ? pkBackground->GetControl(L"SFRM_TITLE") : nullptr;
  if (!pkTitle || (iItemNo == 0 && !UIScriptServices().PlayerUnit())) return;
  pkTitle->VSetText(TeleCardTitle(iItemNo));
}

// The cursor stops at the first closed shard: that slot and every slot after
// it stay hidden. The area list shows the first shard, open or not.
void QdTeleCard::RefreshShards(XUI::CXUI_Wnd* pkWnd) {
  if (m_kShards.empty()) return;
  CheckOpenShard();
  auto kCursor = m_kShards.begin();
  for (int32_t i = 0; i < kShardSlots; ++i) {
    XUI::CXUI_Wnd* pkSlot = ShardSlot(pkWnd, i);
    // A slot missing from the layout uses up no shard: the next slot that exists takes it.
    if (!pkSlot) continue;
    if (kCursor == m_kShards.end() || !kCursor->second.bOpen) {
      pkSlot->VVisible(false);
      continue;
    }
    pkSlot->VVisible(true);
    pkSlot->VSetText(TTW(kCursor->first));
    pkSlot->SetCustomData(&kCursor->first, sizeof kCursor->first);
    ++kCursor;
    XUI::CXUI_CheckButton* pkCheck = ShardCheck(pkSlot);
    // A slot without its check button ends the refresh here, before the area list is filled.
    if (!pkCheck) return;
    // The first slot starts out checked because the area list below is filled for the first shard.
    SetShardChecked(pkCheck, i == 0);
  }
  FillAreaList(pkWnd->GetControl(L"LST_AREA"), m_kShards.begin()->first);
}

// One slot per shard: a layout with fewer slots than shards ends the
// selection at the first missing one.
void QdTeleCard::SelectShard(XUI::CXUI_Wnd* pkSlot) const {
  XUI::CXUI_Wnd* pkParent = pkSlot ? pkSlot->Parent() : nullptr;
  if (!pkParent) return;
  // All boxes go off before the clicked one goes on, so at most one shard is checked.
  for (int32_t i = 0; i < GetShardCount(); ++i) {
    XUI::CXUI_CheckButton* pkCheck = ShardCheck(ShardSlot(pkParent, i));
    if (!pkCheck) return;
    SetShardChecked(pkCheck, false);
  }
  XUI::CXUI_CheckButton* pkClicked = ShardCheck(pkSlot);
  if (!pkClicked) return;
  SetShardChecked(pkClicked, true);
  if (XUI::CXUI_Wnd* pkList = pkParent->GetControl(L"LST_AREA")) FillAreaList(pkList, TeleCardInt(pkSlot));
}

void QdTeleCard::FillAreaList(XUI::CXUI_Wnd* pkWnd, int32_t iShard) const {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd);
  if (!pkList) return;
  // Cleared before the lookup, so an unknown shard leaves an empty list and not the rows of the
  // one before.
  pkList->ClearList();
  const auto kShard = m_kShards.find(iShard);
  if (kShard == m_kShards.end()) return;
  for (const auto& kArea : kShard->second.kAreas) {
    const int32_t iGround = kArea.second;
    if (!IsListedGround(iGround)) continue;
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    XUI::CXUI_Wnd* pkRow = pkItem ? pkItem->pWnd : nullptr;
    XUI::CXUI_Wnd* pkName = pkRow ? pkRow->GetControl(L"SFRM_TEL_AREA_ITEM") : nullptr;
    XUI::CXUI_Wnd* pkSend = pkRow ? pkRow->GetControl(L"BTN_SEND_TEL") : nullptr;
    // A row without its name or button ends the filling; the rows added so far stay.
    if (!pkName || !pkSend) return;
    pkName->VSetText(BuildValueText(iGround));
    pkSend->SetCustomData(&iGround, sizeof iGround);
  }
}

void QdTeleCard::SendMapMove(XUI::CXUI_Wnd* pkButton) const {
  const CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  if (!pkButton || !pkPlayer || !UIScriptServices().HasInventory()) return;
  // The item number was stored on the window that CallTeleCardUI activated, so this climb relies
  // on that window being the topmost parent.
  const XUI::CXUI_Wnd* pkTop = pkButton;
  while (pkTop->Parent()) pkTop = pkTop->Parent();
  const int32_t iItemNo = TeleCardInt(pkTop);
  const uint32_t uiGround = static_cast<uint32_t>(TeleCardInt(pkButton));
  if (iItemNo != 0) {
    SItemPos kPosition;
    // The card is looked up at the click and not at the opening, since it may have been moved or
    // used up in the meantime.
    if (!UIScriptServices().FindInventoryItem(iItemNo, kPosition)) {
      CallScript("CommonMsgBoxByTextTable", 2914, true);
      return;
    }
    Kt::Stream kPacket(PT_C_M_REQ_TELECARD_MAPMOVE);
    // The ground goes before the item position; the receiver has to read them in this order.
    kPacket.Push(uiGround);
    kPacket.Push(kPosition);
    UIScriptServices().SendPacket(kPacket);
    return;
  }
  // Having exactly the price is enough; only a higher price is refused.
  if (GetTeleportPrice(static_cast<int16_t>(pkPlayer->GetAbil(1))) > pkPlayer->GetAbil64(kMoneyAbil)) {
    CallScript("CommonMsgBoxByTextTable", 1500, true);
    return;
  }
  UIScriptServices().SendPacket(Kt::Stream(PT_C_M_REQ_PAY_MAPMOVE, uiGround));
}
