/*
 * Holds copies of a use item and a target with their bag positions, and checks both against the
 * live bags before anything is drawn or sent. The two setters fill the copies, DisplayItem and
 * SendReq go through CheckOK first, and a request carries just the two positions. Close and
 * RequestType are virtual, so the unbinding manager runs the same checks with its own window and
 * request. A use item has to be taken before a target is checked, or CheckOK closes the window.
 * The server's answer comes later to the static functions, which show the outcome and return codes
 * they don't know.
 */
#include "client/features/item_processing/bind/QdItemBindMgr.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/bind/QdItemUnbindMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/actions/IActionActor.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr const char* kReadCaption = "QdItemBindMgr::SetTargetItemFromInv";
constexpr const char* kCheckCaption = "QdItemBindMgr::CheckOK";
constexpr int32_t kEffectSlot = 90331;
constexpr uint16_t kIconSize = 40;

// The player's bags, or null with the message box of what is missing.
QdInventory* InventoryOrSay(const char* pcCaption) {
  // The player is tested before the bags, so the two boxes tell the two cases apart; callers still
  // have to test for null.
  if (MixPlayer::Unit() == nullptr) {
    _QdMessageBox(pcCaption, "Player not exist!");
    return nullptr;
  }
  QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) _QdMessageBox(pcCaption, "Player doesn't have Inventory");
  return pkInven;
}

// The four refusals the server names; false for any other code.
bool ShowKnownError(int32_t iResult, const char* pcCaption) {
  const char* pcText = nullptr;
  // These codes have the top bit set and are negative as int32_t: the bytes 08 40 00 80 read as
  // -2147467256. The cast lets them match the unsigned labels.
  switch (static_cast<uint32_t>(iResult)) {
    case 0x80004008: pcText = "Incorrect item"; break;
    case 0x8000400A: pcText = "Invalid item pos"; break;
    case 0x8000400B: pcText = "Can't item modify"; break;
    case 0x8000400E: pcText = "Not found item"; break;
    default: return false;
  }
  _QdMessageBox(pcCaption, "%s", pcText);
  return true;
}

}  // namespace

void QdItemBindMgr::ClearAll() {
  ClearTargetItemInfo();
  m_kUseItemPos = SItemPos();
  m_kUseItem = QdBase_Item(QdBase_Item::Cleared{});
}

void QdItemBindMgr::ClearTargetItemInfo() {
  m_kTargetItemPos = SItemPos();
  m_kTargetItem = QdBase_Item(QdBase_Item::Cleared{});
}

void QdItemBindMgr::Close() {
  ClearAll();
  UIWindowGlobals::CloseUI("SFRM_ITEM_BINDING");
}

bool QdItemBindMgr::ReadItemOrClose(const SItemPos& kPos, QdBase_Item& kItem) {
  const QdInventory* pkInven = InventoryOrSay(kReadCaption);
  // A failed read closes the window without a box; only an empty slot is named to the player.
  // Close is virtual, so the window of the manager in use is the one that goes.
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) {
    Close();
    return false;
  }
  if (kItem.IsEmpty()) {
    _QdMessageBox(kReadCaption, "Empty Inv pos");
    Close();
    return false;
  }
  return true;
}

void QdItemBindMgr::SetUseItemFromInv(const SItemPos& kPos) {
  QdBase_Item kItem;
  if (!ReadItemOrClose(kPos, kItem)) return;
  m_kUseItem = kItem;
  m_kUseItemPos = kPos;
}

void QdItemBindMgr::TakeTarget(const SItemPos& kPos, const QdBase_Item& kItem) {
  m_kTargetItem = kItem;
  m_kTargetItemPos = kPos;
}

void QdItemBindMgr::SetTargetItemFromInv(const SItemPos& kPos) {
  QdBase_Item kItem;
  if (!ReadItemOrClose(kPos, kItem)) return;
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  // An item without a definition leaves the earlier target in place, while a refused one below
  // clears it.
  if (pkDef == nullptr) return;
  const bool bBound = kItem.EnchantInfo().IsBound();
  if (pkDef->CanEquip() && !bBound) {
    TakeTarget(kPos, kItem);
    return;
  }
  // The bound state picks the warning first: a bound item that can't be worn gets 790312, not
  // 790313.
  AddWarnDataTT(bBound ? 790312 : 790313, false);
  ClearTargetItemInfo();
}

bool QdItemBindMgr::CheckOK() {
  // Without a target the use item isn't looked at, so a window still waiting for its target stays
  // open.
  if (m_kTargetItem.IsEmpty()) return false;
  const QdInventory* pkInven = InventoryOrSay(kCheckCaption);
  if (pkInven == nullptr) return false;
  QdBase_Item kUse;
  // The use item is matched by GUID alone. The null test keeps a use item that was never taken
  // from matching a slot whose GUID is null too.
  if (pkInven->GetItem(m_kUseItemPos, kUse) != 0 || m_kUseItem.Guid().IsNull() || kUse.Guid() != m_kUseItem.Guid()) {
    Close();
    return false;
  }
  QdBase_Item kTarget;
  // The target is compared as a whole item, so a changed flag under the same GUID also drops it.
  if (pkInven->GetItem(m_kTargetItemPos, kTarget) != 0 || kTarget.IsEmpty() || kTarget.Guid().IsNull() ||
      !(kTarget == m_kTargetItem)) {
    ClearTargetItemInfo();
    return false;
  }
  return true;
}

void QdItemBindMgr::DisplayItem(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) {
    _QdMessageBox("QdItemBindMgr::DisplayItem", "pkWnd is NULL");
    return;
  }
  if (!CheckOK()) {
    pkWnd->ClearCustomData();
    return;
  }
  if (const CItemDef* pkDef = MixPlayer::ItemDef(m_kTargetItem.ItemNo())) {
    const POINT3INT kAt = pkWnd->TotalLocation();
    TheUIScene().RenderIcon(pkDef->GetResNo(), POINT2(kAt.x, kAt.y), false, kIconSize, kIconSize, false);
  }
  // The number is stored even when no definition was found and no icon drawn.
  const int32_t iItemNo = m_kTargetItem.ItemNo();
  pkWnd->SetCustomData(&iItemNo, sizeof iItemNo);
}

bool QdItemBindMgr::SendReq() {
  if (!CheckOK()) return false;
  Kt::Stream kPacket(RequestType());
  // The order is fixed: use item, then target. Slots 1 and 5 of bag 1 give 01 01 01 05 after the
  // type.
  kPacket.Push(m_kUseItemPos);
  kPacket.Push(m_kTargetItemPos);
  // The answer comes from the server; true only says the checks passed.
  g_kNetwork.SendPacket(kPacket);
  return true;
}

void QdItemBindMgr::ShowResultEffect(const char* pcParticle) const {
  if (IActionActor* pkActor = MixPlayer::Actor()) pkActor->AttachParticle(kEffectSlot, "p_ef_star", pcParticle);
}

int32_t QdItemBindMgr::RecvBindResult(Kt::Stream& kPacket) {
  int32_t iResult = 0;
  // A body too short for the code counts as handled and shows nothing.
  if (!kPacket.Pop(iResult)) return 0;
  if (iResult == 0) {
    AddWarnDataByTextNo(790303, 0, false);
    Kt::TSingleton<QdItemBindMgr>::Instance().ShowResultEffect("ef_Bind");
    return 0;
  }
  return ShowKnownError(iResult, "QdItemBindMgr::RecvBindResult") ? 0 : iResult;
}

int32_t QdItemBindMgr::RecvUnbindResult(Kt::Stream& kPacket) {
  int32_t iResult = 0;
  int32_t iItemNo = 0;
  if (!kPacket.Pop(iResult)) return 0;
  kPacket.Pop(iItemNo);
  if (iResult != 0) return ShowKnownError(iResult, "RecvUnbindResult") ? 0 : iResult;
  // The success text comes before the item number is looked at; the number only chooses the
  // particle.
  AddWarnDataByTextNo(790308, 0, false);
  const QdItemUnbindMgr& kUnbind = Kt::TSingleton<QdItemUnbindMgr>::Instance();
  if (iItemNo == 98000380) {
    kUnbind.ShowResultEffect("ef_Unbind01");
  } else if (iItemNo == 98000382) {
    kUnbind.ShowResultEffect("ef_Unbind02");
  } else {
    _QdMessageBox("RecvUnbindResult()", "Unknown type item");
  }
  return 0;
}
