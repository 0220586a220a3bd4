/*
 * Gives the window's Lua scripts their calls into the plus upgrade. The actions forward to the
 * shared manager, while the display methods draw the control the script object wraps, finding the
 * name fields through its grandparent frame. Drawing also writes state: a source or result that is
 * no longer valid is cleared, and DisplayNeedItemIcon fills the slots that CheckOK and
 * GetNowNeedItemCount read later. The material lines therefore have to be redrawn after a change
 * before those two give current answers.
 */
#include "client/features/item_processing/plus_upgrade/lwUIItemPlusUpgrade.h"

#include <algorithm>
#include <map>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/plus_upgrade/PlusUpgradeWnd.h"
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

QdItemPlusUpgradeMgr& Mgr() { return Kt::TSingleton<QdItemPlusUpgradeMgr>::Instance(); }

XUI::CXUI_Wnd* Grandparent(XUI::CXUI_Wnd* pkWnd) {
  return pkWnd != nullptr && pkWnd->Parent() != nullptr ? pkWnd->Parent()->Parent() : nullptr;
}

std::wstring DisplayName(const QdBase_Item& kItem) {
  std::wstring kName;
  MakeItemName(kItem.ItemNo(), kItem.EnchantInfo(), kName);
  return kName;
}

// The gate for all three display methods: an item that was read but not accepted has no matching
// guid and is drawn as empty.
bool SourceShown() {
  const QdItemPlusUpgradeMgr& kMgr = Mgr();
  return kMgr.GetSrcItem().ItemNo() != 0 && !kMgr.IsSrcChanged();
}

// The summed count of the bag items of a use type.
int32_t HeldOfUseType(int32_t iUseType) {
  int32_t iHeld = 0;
  for (const auto& kEntry : MixPlayer::ItemsOfUseType(iUseType)) iHeld += kEntry.second;
  return iHeld;
}

}  // namespace

// The strings are the names scripts call, so changing one breaks the scripts that use it.
void lwUIItemPlusUpgrade::Register(lua_State* L) {
  lua_tinker::def(L, "CallItemPlusUI", &lwUIItemPlusUpgrade::CallItemPlusUI);
  lua_tinker::ClassChain<lwUIItemPlusUpgrade>(L, "ItemPlusUpgradeWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("DisplaySrcIcon", &lwUIItemPlusUpgrade::DisplaySrcIcon)
      .AddMethod("DisplayNeedItemIcon", &lwUIItemPlusUpgrade::DisplayNeedItemIcon)
      .AddMethod("DisplayResultItemIcon", &lwUIItemPlusUpgrade::DisplayResultItemIcon)
      .AddMethod("SetMaterialItem", &lwUIItemPlusUpgrade::SetMaterialItem)
      .AddMethod("SetProbabilityMinus", &lwUIItemPlusUpgrade::SetProbabilityMinus)
      .AddMethod("ClearUpgradeData", &lwUIItemPlusUpgrade::ClearUpgradeData)
      .AddMethod("ReSetUpgradeData", &lwUIItemPlusUpgrade::ReSetUpgradeData)
      .AddMethod("SendReqPlusUpgrade", &lwUIItemPlusUpgrade::SendReqPlusUpgrade)
      .AddMethod("GetUpgradeNeedMoney", &lwUIItemPlusUpgrade::GetUpgradeNeedMoney)
      .AddMethod("CallComfirmMessageBox", &lwUIItemPlusUpgrade::CallComfirmMessageBox)
      .AddMethod("CallCheckInsureItem", &lwUIItemPlusUpgrade::CallCheckInsureItem)
      .AddMethod("Clear", &lwUIItemPlusUpgrade::Clear)
      .AddMethod("CheckOK", &lwUIItemPlusUpgrade::CheckOK)
      .AddMethod("GetNowNeedItemCount", &lwUIItemPlusUpgrade::GetNowNeedItemCount);
}

void lwUIItemPlusUpgrade::CallItemPlusUI(lwGUID kNpc) {
  // Kept in the manager because the request sends it; picking another source clears the rest but
  // not this.
  Mgr().SetNpcGuid(kNpc.GetGUID());
  if (XUI::CXUI_Manager::Instance().Activate(L"SFRM_ITEM_PLUS_UPGRADE", false, L"") == nullptr) return;
  PlusUpgradeWnd::RefreshSuccessRate();
  TheUIScene().RegistPositionBoundWnd(L"SFRM_ITEM_PLUS_UPGRADE", L"CloseUI");
}

void lwUIItemPlusUpgrade::DisplaySrcIcon() {
  if (m_pkWnd == nullptr) return;
  XUI::CXUI_Wnd* pkFrame = Grandparent(m_pkWnd);
  if (pkFrame == nullptr) {
    // Without a frame there is nothing to label, but the stored item number is still zeroed so no
    // older item remains on the control.
    mixui::StoreItemNo(*m_pkWnd, 0);
    return;
  }
  XUI::CXUI_Wnd* pkName = pkFrame->GetControl(L"SFRM_SRC_NAME");
  QdItemPlusUpgradeMgr& kMgr = Mgr();
  if (!SourceShown()) {
    if (pkName != nullptr) pkName->VSetText(TTW(60001));
    mixui::StoreItemNo(*m_pkWnd, 0);
    // Drops the leftover item and position, so the manager agrees with the empty icon.
    kMgr.ClearSrc();
    return;
  }
  const QdBase_Item& kSrc = kMgr.GetSrcItem();
  mixui::DrawItemIcon(*m_pkWnd, kSrc.ItemNo(), false);
  FitMixName(pkName, DisplayName(kSrc));
  mixui::StoreItemNo(*m_pkWnd, kSrc.ItemNo());
}

void lwUIItemPlusUpgrade::DisplayResultItemIcon() {
  if (m_pkWnd == nullptr) return;
  XUI::CXUI_Wnd* pkFrame = Grandparent(m_pkWnd);
  if (pkFrame == nullptr) {
    mixui::StoreItemNo(*m_pkWnd, 0);
    return;
  }
  XUI::CXUI_Wnd* pkName = pkFrame->GetControl(L"SFRM_DEST_NAME");
  QdItemPlusUpgradeMgr& kMgr = Mgr();
  const QdBase_Item& kResult = kMgr.GetResultItem();
  if (!SourceShown() || kResult.ItemNo() == 0) {
    if (pkName != nullptr) pkName->VSetText(std::wstring());
    mixui::StoreItemNo(*m_pkWnd, 0);
    if (XUI::CXUI_Wnd* pkMark = m_pkWnd->GetControl(L"IMG_Q")) pkMark->VVisible(false);
    // The preview depends on the source and goes with it, even if the result item itself was still
    // filled.
    kMgr.ClearResult();
    return;
  }
  mixui::DrawItemIcon(*m_pkWnd, kResult.ItemNo(), false);
  FitMixName(pkName, DisplayName(kResult));
  mixui::StoreItemNo(*m_pkWnd, kResult.ItemNo());
}

void lwUIItemPlusUpgrade::DisplayNeedItemIcon() {
  // Also covers a null m_pkWnd, since Grandparent then returns null; the uses of m_pkWnd below
  // rely on this.
  XUI::CXUI_Wnd* pkFrame = Grandparent(m_pkWnd);
  if (pkFrame == nullptr) return;
  // The frame's build index is the line: 0 the main material, 1 the protection, 2 the rate-up
  // items.
  const int32_t iLine = pkFrame->BuildIndex();
  QdItemPlusUpgradeMgr& kMgr = Mgr();
  SPlusNeedSlot* pkSlot = kMgr.NeedSlot(iLine);
  XUI::CXUI_Wnd* pkName = pkFrame->GetControl(L"SFRM_MATERIAL_NAME");
  if (!SourceShown()) {
    if (pkName != nullptr) pkName->VSetText(std::wstring());
    pkFrame->VSetText(std::wstring());
    mixui::StoreItemNo(*m_pkWnd, 0);
    if (pkSlot != nullptr) *pkSlot = SPlusNeedSlot();
    return;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return;
  // Emptied before the remaining checks, so an early return leaves no counts from an earlier draw.
  if (pkSlot != nullptr) *pkSlot = SPlusNeedSlot();
  SPlusUpgradeRow kRow;
  if (pkSlot == nullptr || !kMgr.FindUpgradeRow(kRow)) return;
  const bool bProtected = kMgr.GetInsurePos() != SItemPos();
  const bool bRated = kMgr.GetRateUpPos() != SItemPos();
  int32_t iItemNo = kRow.iMaterialNo;
  int32_t iNeed = kRow.sMaterialCount;
  if (iLine == 1) {
    QdBase_Item kInsure(QdBase_Item::Cleared{});
    // A placed protection item that has left its position ends the draw with the slot empty.
    if (bProtected && (pkInven->GetItem(kMgr.GetInsurePos(), kInsure) != 0 || kInsure.IsEmpty())) return;
    // A placed item is shown as itself, as it may differ from the row's default; the needed count
    // comes from the row either way.
    iItemNo = bProtected ? kInsure.ItemNo() : kRow.iInsureNo;
    iNeed = kRow.sInsureCount;
  } else if (iLine == 2) {
    iItemNo = kRow.iRateUpNo;
    iNeed = kRow.sInsureCount;
  }
  // Optional lines the player has not filled still show their item, but with a held count of 0
  // even when the bags contain some.
  const bool bUnused = (iLine == 1 && !bProtected) || (iLine == 2 && !bRated);
  mixui::DrawItemIcon(*m_pkWnd, iItemNo, bUnused);
  mixui::StoreItemNo(*m_pkWnd, iItemNo);
  const std::wstring kName = MixPlayer::ItemName(iItemNo);
  int32_t iHeld = 0;
  if (!kName.empty()) {
    iHeld = iLine == 2 ? kMgr.GetRateUpCount() : pkInven->GetTotalCount(iItemNo, true);
    std::wstring kPrefix;
    if (iLine == 0) {
      const int32_t iUseType = MixPlayer::ItemAbil(iItemNo, 5019);
      if (iUseType > 0) iHeld = HeldOfUseType(iUseType);
      // With 5 needed, 3 held gives text 1302 and 8 held gives 1301; a need of 0 gives 1303.
      kPrefix = TTW(iHeld < iNeed ? 1302 : (iNeed <= 0 ? 1303 : 1301));
    }
    // The shown count stops at the need, so 8 held of 5 reads as 5 / 5, while the slot keeps the
    // full 8.
    const int32_t iShown = bUnused ? 0 : std::min(iHeld, iNeed);
    FitMixName(pkName, kPrefix + kName);
    pkFrame->VSetText(kPrefix + TTW(1230 + iLine) + L" " + std::to_wstring(iShown) + TTW(1300) + L" / " +
                      std::to_wstring(iNeed));
  }
  *pkSlot = SPlusNeedSlot{iLine, iItemNo, iNeed, bUnused ? 0 : iHeld};
}

void lwUIItemPlusUpgrade::SetMaterialItem(bool) {
  Mgr().SetMaterialItem(m_pkWnd);
  // Only slot 2 affects the rates, so a protection change needs no redraw.
  if (m_pkWnd != nullptr && m_pkWnd->BuildIndex() == 2 && m_pkWnd->Parent() != nullptr) {
    PlusUpgradeWnd::RefreshSuccessRate();
  }
}

void lwUIItemPlusUpgrade::SetProbabilityMinus() {
  Mgr().SetProbabilityMinus();
  if (m_pkWnd != nullptr && m_pkWnd->Parent() != nullptr) PlusUpgradeWnd::RefreshSuccessRate();
}

void lwUIItemPlusUpgrade::ClearUpgradeData() {
  Mgr().Clear(false);
  PlusUpgradeWnd::ResetWnd();
}

void lwUIItemPlusUpgrade::ReSetUpgradeData() { Mgr().ReSetUpgradeData(); }

bool lwUIItemPlusUpgrade::SendReqPlusUpgrade(bool bSend) { return Mgr().SendRequest(bSend); }

int32_t lwUIItemPlusUpgrade::GetUpgradeNeedMoney() { return static_cast<int32_t>(Mgr().GetUpgradeNeedMoney()); }

void lwUIItemPlusUpgrade::CallComfirmMessageBox(bool bPriority) {
  // Text number 0 means there is no source, and no box opens.
  if (const int32_t iText = Mgr().ConfirmTextNo()) PlusUpgradeWnd::ShowConfirmation(L"SFRM_MSG_REFINE", iText, bPriority);
}

void lwUIItemPlusUpgrade::CallCheckInsureItem() { Mgr().CallCheckInsureItem(); }

void lwUIItemPlusUpgrade::Clear(bool bForgetNpc) {
  Mgr().Clear(bForgetNpc);
  PlusUpgradeWnd::HideRegButtons();
}

int32_t lwUIItemPlusUpgrade::CheckOK() { return Mgr().CheckOK(); }

// Held to the need like the drawn text, and 0 for a line outside 0 to 3. The value is as old as
// the last draw of that line.
int32_t lwUIItemPlusUpgrade::GetNowNeedItemCount(int32_t iLine) {
  const SPlusNeedSlot* pkSlot = Mgr().NeedSlot(iLine);
  return pkSlot != nullptr ? std::min(pkSlot->iHeld, pkSlot->iNeed) : 0;
}
