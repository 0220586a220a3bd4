/*
 * Gives the window's scripts their calls for drawing icons, checking the upgrade, starting it and
 * following its result. The wrapper holds just the wrapped control; target, material lines, spin
 * and result live in the program-wide manager, so separate wrappers see the same state. A run goes
 * from CheckOK and the confirmation to SendReqRarityUpgrade, after which OnTick must keep being
 * called, because it moves the spin on to the request and later ends the result.
 */
#include "client/features/item_processing/rarity_upgrade/lwUIItemRarityUpgrade.h"

#include <map>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/plus_upgrade/PlusUpgradeWnd.h"
#include "client/features/item_processing/rarity_upgrade/QdItemRarityUpgradeMgr.h"
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeWnd.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

QdItemRarityUpgradeMgr& Rarity() { return Kt::TSingleton<QdItemRarityUpgradeMgr>::Instance(); }

// The target counts as shown while it has an item number and its GUID still equals the one
// remembered by the manager. The icon methods use this test to decide between drawing and
// emptying.
bool TargetShown() {
  const QdItemRarityUpgradeMgr& kMgr = Rarity();
  return !kMgr.GetTargetItem().IsEmpty() && kMgr.GetTargetItem().ItemNo() != 0 && !kMgr.IsSrcChanged();
}

}  // namespace

void lwUIItemRarityUpgrade::Register(lua_State* L) {
  lua_tinker::def(L, "CallRarityUpgradeUI", &lwUIItemRarityUpgrade::CallRarityUpgradeUI);
  lua_tinker::def(L, "CallRarityUpgradeSelectUI", &lwUIItemRarityUpgrade::CallRarityUpgradeSelectUI);
  lua_tinker::def(L, "SetExplaneText", &lwUIItemRarityUpgrade::SetExplaneText);
  lua_tinker::ClassChain<lwUIItemRarityUpgrade>(L, "ItemRarityUpgradeWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("DisplaySrcIcon", &lwUIItemRarityUpgrade::DisplaySrcIcon)
      .AddMethod("DisplayNeedItemIcon", &lwUIItemRarityUpgrade::DisplayNeedItemIcon)
      .AddMethod("DisplayResultItemIcon", &lwUIItemRarityUpgrade::DisplayResultItemIcon)
      .AddMethod("ClearUpgradeData", &lwUIItemRarityUpgrade::ClearUpgradeData)
      .AddMethod("SendReqRarityUpgrade", &lwUIItemRarityUpgrade::SendReqRarityUpgrade)
      .AddMethod("GetUpgradeNeedMoney", &lwUIItemRarityUpgrade::GetUpgradeNeedMoney)
      .AddMethod("CallComfirmMessageBox", &lwUIItemRarityUpgrade::CallComfirmMessageBox)
      .AddMethod("CallCheckInsureItem", &lwUIItemRarityUpgrade::CallCheckInsureItem)
      .AddMethod("Clear", &lwUIItemRarityUpgrade::Clear)
      .AddMethod("CheckOK", &lwUIItemRarityUpgrade::CheckOK)
      .AddMethod("GetNowNeedItemCount", &lwUIItemRarityUpgrade::GetNowNeedItemCount)
      .AddMethod("OnDisplay", &lwUIItemRarityUpgrade::OnDisplay)
      .AddMethod("OnTick", &lwUIItemRarityUpgrade::OnTick)
      .AddMethod("InProgress", &lwUIItemRarityUpgrade::InProgress)
      .AddMethod("SetAttachElement", &lwUIItemRarityUpgrade::SetAttachElement)
      .AddMethod("SetLockSlot", &lwUIItemRarityUpgrade::SetLockSlot)
      .AddMethod("SetMaterialItem", &lwUIItemRarityUpgrade::SetMaterialItem);
}

lwUIWnd lwUIItemRarityUpgrade::CallRarityUpgradeUI(lwGUID kNpc) {
  // Stored before the window opens, so whatever runs during opening already finds this NPC in the
  // manager.
  Rarity().SetNpcGuid(kNpc.GetGUID());
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_ITEM_RARITY_UPGRADE", false, L"");
  if (pkWindow != nullptr) TheUIScene().RegistPositionBoundWnd(L"SFRM_ITEM_RARITY_UPGRADE", L"CloseUI");
  return lwUIWnd(pkWindow);
}

void lwUIItemRarityUpgrade::CallRarityUpgradeSelectUI(lwGUID kGuid) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"ITEM_RARITY_UPGRADE_SELECT", false, L"");
  // The window's data holds a whole GUID, so a reader must take sizeof(Kt::GUID) bytes. The
  // manager's NPC stays as it was.
  if (pkWindow != nullptr) pkWindow->SetCustomData(&kGuid.GetGUID(), sizeof(Kt::GUID));
}

void lwUIItemRarityUpgrade::SetExplaneText() {
  XUI::CXUI_Wnd* pkWindow = RarityUpgradeWnd::Window();
  if (XUI::CXUI_Wnd* pkText = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_SHADOW") : nullptr) {
    pkText->VSetText(Rarity().GetExplaneText());
  }
}

void lwUIItemRarityUpgrade::DisplaySrcIcon() {
  if (m_pkWnd == nullptr) return;
  if (!TargetShown()) {
    mixui::StoreItemNo(*m_pkWnd, 0);
    // Drawing has a side effect: a target that no longer passes the test is dropped from the
    // manager as well as from the icon.
    Rarity().ClearTarget();
    return;
  }
  const int32_t iItemNo = Rarity().GetTargetItem().ItemNo();
  mixui::DrawItemIcon(*m_pkWnd, iItemNo, false);
  mixui::StoreItemNo(*m_pkWnd, iItemNo);
}

void lwUIItemRarityUpgrade::DisplayNeedItemIcon(int32_t iLine) {
  if (m_pkWnd == nullptr) return;
  QdItemRarityUpgradeMgr& kMgr = Rarity();
  SRarityNeedSlot* pkSlot = kMgr.NeedSlot(iLine);
  if (!TargetShown() || iLine == 2 || pkSlot == nullptr) {
    mixui::StoreItemNo(*m_pkWnd, 0);
    m_pkWnd->VSetText(std::wstring());
    return;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return;
  bool bLack = false;
  if (iLine == 0) bLack = !pkSlot->IsSatisfied(kMgr.IsElementFree());
  if (iLine == 1) bLack = kMgr.GetGradePos() == SItemPos();
  if (iLine == 3) bLack = kMgr.GetInsurePos() == SItemPos();
  int32_t iItemNo = pkSlot->iItemNo;
  // A chosen insurance item is drawn from its bag position, because it may differ from the slot's
  // own number. If the bag read fails or finds nothing, the icon keeps its previous content.
  if (iLine == 3 && !bLack) {
    QdBase_Item kInsure(QdBase_Item::Cleared{});
    if (pkInven->GetItem(kMgr.GetInsurePos(), kInsure) != 0 || kInsure.IsEmpty()) return;
    iItemNo = kInsure.ItemNo();
  }
  pkSlot->iHeld = bLack ? 0 : pkInven->GetTotalCount(iItemNo, true);
  mixui::DrawItemIcon(*m_pkWnd, iItemNo, bLack);
  mixui::StoreItemNo(*m_pkWnd, iItemNo);
}

void lwUIItemRarityUpgrade::DisplayResultItemIcon() {
  if (m_pkWnd == nullptr) return;
  // The name field belongs to the control two levels up, so the result icon must sit at that depth
  // for the name to appear.
  XUI::CXUI_Wnd* pkFrame = m_pkWnd->Parent() != nullptr ? m_pkWnd->Parent()->Parent() : nullptr;
  XUI::CXUI_Wnd* pkName = pkFrame != nullptr ? pkFrame->GetControl(L"SFRM_DEST_NAME") : nullptr;
  XUI::CXUI_Wnd* pkMark = m_pkWnd->GetControl(L"IMG_Q");
  QdItemRarityUpgradeMgr& kMgr = Rarity();
  const QdBase_Item& kShown = kMgr.GetShownItem();
  if (!TargetShown() || kShown.ItemNo() == 0) {
    if (pkName != nullptr) pkName->VSetText(std::wstring());
    mixui::StoreItemNo(*m_pkWnd, 0);
    if (pkMark != nullptr) pkMark->VVisible(false);
    kMgr.ClearShown();
    return;
  }
  // An item number without a definition is still drawn, but IMG_Q is made visible and 0 is stored
  // as the control's item number.
  const bool bKnown = MixPlayer::ItemDef(kShown.ItemNo()) != nullptr;
  mixui::DrawItemIcon(*m_pkWnd, kShown.ItemNo(), false);
  std::wstring kText;
  MakeItemName(kShown.ItemNo(), kShown.EnchantInfo(), kText);
  if (pkName != nullptr) pkName->VSetText(kText);
  mixui::StoreItemNo(*m_pkWnd, bKnown ? kShown.ItemNo() : 0);
  if (pkMark != nullptr) pkMark->VVisible(!bKnown);
}

void lwUIItemRarityUpgrade::ClearUpgradeData() {
  MixEffectView::ShowSpin(false);
  Rarity().Clear(false);
}

bool lwUIItemRarityUpgrade::SendReqRarityUpgrade(bool bSend) {
  // False begins the spin, whose end sends the request from OnTick; true sends at once without a
  // spin.
  return bSend ? Rarity().SendRequest(true) : Rarity().StartSpin();
}

// A cost of 4294967301 reaches the script as 5. CheckOK compares the full 64-bit cost itself.
int32_t lwUIItemRarityUpgrade::GetUpgradeNeedMoney() { return static_cast<int32_t>(Rarity().GetUpgradeNeedMoney()); }

void lwUIItemRarityUpgrade::CallComfirmMessageBox(bool bPriority) {
  // Zero means there is nothing to confirm, so no box opens.
  if (const int32_t iText = Rarity().ConfirmTextNo()) {
    PlusUpgradeWnd::ShowConfirmation(L"SFRM_MSG_RARITY_REFINE", iText, bPriority);
  }
}

void lwUIItemRarityUpgrade::CallCheckInsureItem() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return;
  // Outside mode 7, having no item of use type 49 brings up this OK/cancel box in place of the
  // usual confirmation.
  if (!Rarity().IsMode7() && MixPlayer::ItemsOfUseType(49).empty()) {
    CallOkCancelBox(TTW(3301), 3302, 3303, nullptr, true, 35, nullptr, true);
    return;
  }
  CallComfirmMessageBox(true);
}

void lwUIItemRarityUpgrade::Clear(bool bForgetNpc) { Rarity().Clear(bForgetNpc); }

// Returns the first failing check's text number, or 0 when all pass: changed target, then money,
// then materials. With a cost of 500, holding 499 gives 1407 while 500 goes on to the materials.
// Without a unit the money check is skipped.
int32_t lwUIItemRarityUpgrade::CheckOK() {
  QdItemRarityUpgradeMgr& kMgr = Rarity();
  if (kMgr.IsSrcChanged()) return 1422;
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit != nullptr && kMgr.GetUpgradeNeedMoney() > pkUnit->GetAbil64(MixPlayer::kMoneyAbil)) return 1407;
  return kMgr.GetFirstLackItemNo() != 0 ? 1402 : 0;
}

void lwUIItemRarityUpgrade::OnDisplay() {
  // A result code of -1 means no result, so the effect is queued during a run and while a result
  // is on show.
  if (Rarity().InProgress() || Rarity().ResultCode() != -1) MixEffectView::Queue();
}

void lwUIItemRarityUpgrade::OnTick(lwUIWnd kWnd) {
  // The order matters: TickSpin comes first so that the spin advances even without a window, and a
  // true answer ends this tick. UpdateResult, which also times out the result, is reached after
  // that and decides whether anything is drawn.
  if (Rarity().TickSpin() || kWnd.GetWnd() == nullptr || !Rarity().UpdateResult()) return;
  const POINT3INT kAt = kWnd.GetWnd()->TotalLocation();
  MixEffectView::Draw(POINT2(kAt.x, kAt.y));
}

bool lwUIItemRarityUpgrade::InProgress() { return Rarity().InProgress(); }

void lwUIItemRarityUpgrade::SetAttachElement(int32_t iElement) { Rarity().SetAttachElement(iElement); }

void lwUIItemRarityUpgrade::SetLockSlot(int32_t iLine) {
  if (m_pkWnd == nullptr || (iLine != 1 && iLine != 3)) return;
  // The control for an optional line, 1 or 3, is visible in mode 7 and hidden in the other modes.
  if (!Rarity().IsMode7()) {
    m_pkWnd->VVisible(false);
  } else if (!m_pkWnd->VIsVisible()) {
    m_pkWnd->VVisible(true);
  }
}

void lwUIItemRarityUpgrade::SetMaterialItem(int32_t iLine, bool) {
  // The manager gets the parent of the wrapped control, so scripts should call this on a direct
  // child of the window that holds the lines. The second argument has no effect.
  Rarity().SetMaterialItem(m_pkWnd != nullptr ? m_pkWnd->Parent() : nullptr, iLine);
}
