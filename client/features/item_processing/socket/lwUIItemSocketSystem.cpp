/*
 * Lets window scripts drive the socket manager: RegisterWrapper publishes the names,
 * CallSocketSystemUI records the NPC and menu and opens the window, and the display methods copy
 * the manager's item, materials and result into the wrapped controls. A request takes two steps:
 * SendReqSocketSystem only starts the spin, and OnTick later lets the manager send and then shows
 * the outcome, so the script has to keep ticking. Displaying is not passive, as it also writes
 * held counts and drops a position or result that no longer belongs to a valid socket item.
 */
#include "client/features/item_processing/socket/lwUIItemSocketSystem.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/socket/MonsterCardWnd.h"
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"
#include "client/features/item_processing/socket/SocketSystemWnd.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "rules/items/ItemSocketRules.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {


QdItemSocketSystemMgr& Socket() { return Kt::TSingleton<QdItemSocketSystemMgr>::Instance(); }

// The item must exist and still carry the GUID the manager noted for it. Once the two differ, the
// display methods treat the slot as empty.
bool SocketItemShown() {
  const QdItemSocketSystemMgr& kMgr = Socket();
  return !kMgr.Item().IsEmpty() && kMgr.Item().ItemNo() != 0 && !kMgr.IsSocketItemChanged();
}

}  // namespace

// The quoted names are what scripts call, so changing one breaks the scripts that use it, while
// the C++ method behind it can be renamed freely.
void lwUIItemSocketSystem::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "CallSocketSystemUI", &lwUIItemSocketSystem::CallSocketSystemUI);
  MonsterCardWnd::Register(L);
  using W = lwUIItemSocketSystem;
  // Scripts construct the object from an lwUIWnd, which matches the one-argument constructor of
  // the class.
  lua_tinker::ClassChain<W>(L, "ItemSocketSystemWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("DisplaySrcIcon", &W::DisplaySrcIcon)
      .AddMethod("DisplayNeedItemIcon", &W::DisplayNeedItemIcon)
      .AddMethod("DisplayResultItemIcon", &W::DisplayResultItemIcon)
      .AddMethod("ClearUpgradeData", &W::ClearUpgradeData)
      .AddMethod("SendReqSocketSystem", &W::SendReqSocketSystem)
      .AddMethod("GetUpgradeCreateNeedMoney", &W::GetUpgradeCreateNeedMoney)
      .AddMethod("GetUpgradeRemoveNeedMoney", &W::GetUpgradeRemoveNeedMoney)
      .AddMethod("GetUpgradeResetNeedMoney", &W::GetUpgradeResetNeedMoney)
      .AddMethod("GetUpgradeExtractionNeedMoney", &W::GetUpgradeExtractionNeedMoney)
      .AddMethod("CallComfirmMessageBox", &W::CallComfirmMessageBox)
      .AddMethod("Clear", &W::Clear)
      .AddMethod("CheckOK", &W::CheckOK)
      .AddMethod("GetNowNeedItemCount", &W::GetNowNeedItemCount)
      .AddMethod("OnDisplay", &W::OnDisplay)
      .AddMethod("OnTick", &W::OnTick)
      .AddMethod("InProgress", &W::InProgress)
      .AddMethod("SetAttachElement", &W::SetAttachElement)
      .AddMethod("GetExplane", &W::GetExplane)
      .AddMethod("SetLockSlot", &W::SetLockSlot)
      .AddMethod("SetMaterialItem", &W::SetMaterialItem)
      .AddMethod("GetSoulCreateCount", &W::GetSoulCreateCount)
      .AddMethod("GetSoulRemoveCount", &W::GetSoulRemoveCount)
      .AddMethod("GetSoulResetCount", &W::GetSoulResetCount)
      .AddMethod("GetHaveCount", &W::GetHaveCount)
      .AddMethod("GetExtractionCount", &W::GetExtractionCount)
      .AddMethod("GetSocketSystemEmpty", &W::GetSocketSystemEmpty)
      .AddMethod("IsSocketItemEmpty", &W::IsSocketItemEmpty)
      .AddMethod("IsInsureItemPos", &W::IsInsureItemPos)
      .AddMethod("IsProbabilityItemPos", &W::IsProbabilityItemPos)
      .AddMethod("CallSocketItem", &W::CallSocketItem)
      .AddMethod("SetMenuType", &W::SetMenuType)
      .AddMethod("GetMenuType", &W::GetMenuType)
      .AddMethod("CheckMenuSocketItem", &W::CheckMenuSocketItem)
      .AddMethod("SetSelectOrderMenu", &W::SetSelectOrderMenu)
      .AddMethod("GetSelectOrderMenu", &W::GetSelectOrderMenu)
      .AddMethod("GetMenuTypeOrder", &W::GetMenuTypeOrder)
      .AddMethod("GetSelectOrderMenuCheck", &W::GetSelectOrderMenuCheck)
      .AddMethod("IsSelectOrderMenuIndex", &W::IsSelectOrderMenuIndex)
      .AddMethod("DisplaySocketRemoveText", &W::DisplaySocketRemoveText)
      .AddMethod("SetSocketItemMenuUIUpdate", &W::SetSocketItemMenuUIUpdate)
      .AddMethod("SetMateriaItemExtractionBtn", &W::SetMateriaItemExtractionBtn)
      .AddMethod("SetSoulText", &W::SetSoulText);
}

lwUIWnd lwUIItemSocketSystem::CallSocketSystemUI(lwGUID kNpc, int32_t iMenu) {
  // NPC, menu and selection are stored before the window is called, so a script that runs as it
  // opens already reads the new menu with no socket chosen. The item and material lines are not
  // touched here.
  Socket().SetNpcGuid(kNpc.GetGUID());
  Socket().SetMenuType(iMenu);
  Socket().SetSelectOrder(0);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_SOCKET_SYSTEM", false, L"");
  // Registered only when the window really opened. Otherwise the caller gets a wrapper around a
  // null pointer, which the display methods check for.
  if (pkWindow != nullptr) TheUIScene().RegistPositionBoundWnd(L"SFRM_SOCKET_SYSTEM", L"CloseUI");
  return lwUIWnd(pkWindow);
}

void lwUIItemSocketSystem::DisplaySrcIcon() {
  if (m_pkWnd == nullptr) return;
  if (!SocketItemShown()) {
    mixui::StoreItemNo(*m_pkWnd, 0);
    // From here on the port's SocketItemPos reports a default position too, although the manager's
    // item itself is left alone.
    Socket().ForgetItemPos();
    return;
  }
  const int32_t iItemNo = Socket().Item().ItemNo();
  mixui::DrawItemIcon(*m_pkWnd, iItemNo, false);
  mixui::StoreItemNo(*m_pkWnd, iItemNo);
}

void lwUIItemSocketSystem::DisplayNeedItemIcon(int32_t iLine) {
  QdItemSocketSystemMgr& kMgr = Socket();
  // In the extraction menu the control is left exactly as it is, not emptied.
  if (kMgr.MenuType() == 4 || m_pkWnd == nullptr) return;
  SSocketMaterial* pkLine = kMgr.Material(iLine);
  if (!SocketItemShown() || iLine < 1 || pkLine == nullptr) {
    mixui::StoreItemNo(*m_pkWnd, 0);
    m_pkWnd->VSetText(std::wstring());
    return;
  }
  const bool bRegistered = MixPlayer::IsPlaced(iLine == 1 ? kMgr.ProbabilityPos() : kMgr.InsurancePos());
  // This writes into the manager's own line, and IsSatisfied compares that count. With 3 needed
  // and 5 in the bags, a registered line gets 5 and is satisfied; an unregistered one gets 0 and
  // is not, unless it is of kind 2.
  pkLine->m_iHaveCount = bRegistered ? MixPlayer::HeldCount(pkLine->m_iItemNo) : 0;
  mixui::DrawItemIcon(*m_pkWnd, pkLine->m_iItemNo, !bRegistered);
  mixui::StoreItemNo(*m_pkWnd, pkLine->m_iItemNo);
}

void lwUIItemSocketSystem::DisplayResultItemIcon() {
  if (m_pkWnd == nullptr) return;
  // The name label is looked up in the grandparent, so the icon must sit two levels below the
  // frame. Without that frame the icon is emptied but the manager's result item is kept.
  XUI::CXUI_Wnd* pkFrame = m_pkWnd->Parent() != nullptr ? m_pkWnd->Parent()->Parent() : nullptr;
  if (pkFrame == nullptr) {
    mixui::StoreItemNo(*m_pkWnd, 0);
    return;
  }
  XUI::CXUI_Wnd* pkName = pkFrame->GetControl(L"SFRM_DEST_NAME");
  XUI::CXUI_Wnd* pkMark = m_pkWnd->GetControl(L"IMG_Q");
  // This refers to the manager's own member, so ForgetResultItem empties the very item it names;
  // it must not be read after that call.
  const QdBase_Item& kResult = Socket().ResultItem();
  if (!SocketItemShown() || kResult.ItemNo() == 0) {
    mixui::SetText(pkName, std::wstring());
    mixui::StoreItemNo(*m_pkWnd, 0);
    mixui::Show(pkMark, false);
    Socket().ForgetResultItem();
    return;
  }
  const bool bKnown = MixPlayer::ItemDef(kResult.ItemNo()) != nullptr;
  mixui::DrawItemIcon(*m_pkWnd, kResult.ItemNo(), false);
  std::wstring kText;
  MakeItemName(kResult.ItemNo(), kResult.EnchantInfo(), kText);
  // An item without a definition still gets its name text and the IMG_Q mark, but 0 is stored as
  // its number.
  mixui::StoreItemNo(*m_pkWnd, bKnown ? kResult.ItemNo() : 0);
  mixui::Show(pkMark, !bKnown);
  mixui::SetText(pkName, kText);
}

void lwUIItemSocketSystem::ClearUpgradeData() {
  // Hides the spin picture as well as clearing the manager; false leaves the NPC out of the
  // clearing, so the open window stays tied to it.
  MixEffectView::ShowSpin(false);
  Socket().Clear(false);
}

bool lwUIItemSocketSystem::SendReqSocketSystem(bool) {
  // Returns true whatever happens later: the request leaves only after the spin, from TickSpin in
  // OnTick, and can still be refused there, for example when the item has changed meanwhile.
  Socket().StartSpin();
  return true;
}

// The manager works out each cost anew on every call. Narrowing to 32 bits makes a cost of
// 5000000000 arrive as 705032704.
int32_t lwUIItemSocketSystem::GetUpgradeCreateNeedMoney() { return static_cast<int32_t>(Socket().GetCreateCost()); }
int32_t lwUIItemSocketSystem::GetUpgradeRemoveNeedMoney() { return static_cast<int32_t>(Socket().GetRemoveCost()); }
int32_t lwUIItemSocketSystem::GetUpgradeResetNeedMoney() { return static_cast<int32_t>(Socket().GetResetCost()); }
int32_t lwUIItemSocketSystem::GetUpgradeExtractionNeedMoney() {
  return static_cast<int32_t>(Socket().GetExtractionCost());
}

void lwUIItemSocketSystem::CallComfirmMessageBox(bool bPriority) { Socket().CallComfirmMessageBox(bPriority); }

void lwUIItemSocketSystem::Clear(bool bAlsoNpc) { Socket().Clear(bAlsoNpc); }

int32_t lwUIItemSocketSystem::CheckOK() { return Socket().CheckOK(); }

void lwUIItemSocketSystem::OnDisplay() {
  // A code of -1 means there is no result to show, so the effect is queued only during the spin or
  // while a result stands.
  if (Socket().InProgress() || Socket().ResultCode() != -1) MixEffectView::Queue();
}

void lwUIItemSocketSystem::OnTick(lwUIWnd kWnd) {
  // The order of the tests matters. TickSpin is true on the tick that deals with the request, and
  // nothing is drawn then; otherwise UpdateResult runs and stops the drawing once a refusal has
  // been shown long enough. Without a window the result's time is not checked.
  if (Socket().TickSpin() || kWnd.GetWnd() == nullptr || !Socket().UpdateResult()) return;
  const POINT3INT kAt = kWnd.GetWnd()->TotalLocation();
  MixEffectView::Draw(POINT2(kAt.x, kAt.y));
}

bool lwUIItemSocketSystem::InProgress() { return Socket().InProgress(); }

void lwUIItemSocketSystem::SetAttachElement(int32_t iElement) { Socket().SetAttachElement(iElement); }

lwWString lwUIItemSocketSystem::GetExplane() { return lwWString(Socket().Explane()); }

void lwUIItemSocketSystem::SetLockSlot(int32_t iKind) {
  // The kind is only checked for its range of 1 to 3; which of the three it is does not change the
  // outcome. The slot shows in attach mode 7 and is hidden in other modes.
  if (m_pkWnd == nullptr || iKind < 1 || iKind > 3) return;
  if (Socket().AttachElement() != QdItemSocketSystemMgr::kAttachMode7) {
    m_pkWnd->VVisible(false);
  } else if (!m_pkWnd->VIsVisible()) {
    m_pkWnd->VVisible(true);
  }
}

void lwUIItemSocketSystem::SetMaterialItem(int32_t iLine, bool bUnregister, bool bQuiet) {
  // The manager is given the parent of the wrapped control, since the script calls this on a child
  // of the window to be changed.
  Socket().SetMaterialItem(m_pkWnd != nullptr ? m_pkWnd->Parent() : nullptr, iLine, bUnregister, bQuiet);
}

int32_t lwUIItemSocketSystem::GetSoulCreateCount() { return Socket().SoulCreateCount(); }
int32_t lwUIItemSocketSystem::GetSoulRemoveCount() { return Socket().SoulRemoveCount(); }
int32_t lwUIItemSocketSystem::GetSoulResetCount() { return Socket().SoulResetCount(); }

int32_t lwUIItemSocketSystem::GetHaveCount() {
  const int32_t iMenu = Socket().MenuType();
  if (iMenu >= 1 && iMenu <= 3) return Socket().Material(0)->m_iHaveCount;
  return iMenu == 4 ? Socket().ExtractResultHave() : 0;
}

int32_t lwUIItemSocketSystem::GetExtractionCount() { return Socket().ExtractionCount(); }
bool lwUIItemSocketSystem::GetSocketSystemEmpty() { return Socket().GetSocketSystemEmpty(); }
bool lwUIItemSocketSystem::IsSocketItemEmpty() { return Socket().Item().IsEmpty(); }
bool lwUIItemSocketSystem::IsInsureItemPos() { return MixPlayer::IsPlaced(Socket().InsurancePos()); }
bool lwUIItemSocketSystem::IsProbabilityItemPos() { return MixPlayer::IsPlaced(Socket().ProbabilityPos()); }

void lwUIItemSocketSystem::CallSocketItem() {
  Socket().CallSocketItem(m_pkWnd != nullptr ? m_pkWnd->Parent() : nullptr);
}

void lwUIItemSocketSystem::SetMenuType(int32_t iMenu) { Socket().SetMenuType(iMenu); }
int32_t lwUIItemSocketSystem::GetMenuType() { return Socket().MenuType(); }
void lwUIItemSocketSystem::CheckMenuSocketItem() { Socket().CheckMenuSocketItem(); }
void lwUIItemSocketSystem::SetSelectOrderMenu(int32_t iSocket) { Socket().SetSelectOrder(iSocket); }
int32_t lwUIItemSocketSystem::GetSelectOrderMenu() { return Socket().SelectOrder(); }
int32_t lwUIItemSocketSystem::GetMenuTypeOrder() { return Socket().GetMenuTypeOrder(); }
bool lwUIItemSocketSystem::GetSelectOrderMenuCheck(int32_t iSocket) { return Socket().SelectSocket(iSocket); }

bool lwUIItemSocketSystem::IsSelectOrderMenuIndex(int32_t iSocket) {
  const int32_t iMenu = Socket().MenuType();
  // The range is checked before the card lookup. UpdateMenuButtons uses the same lookup to decide
  // which buttons show in menus 2 and 4, so both agree on the sockets offered.
  if ((iMenu != 2 && iMenu != 4) || Socket().Item().IsEmpty() || iSocket < 1 || iSocket > 3) return false;
  return GetCardSocketNo(Socket().Item(), iSocket) != 0;
}

void lwUIItemSocketSystem::DisplaySocketRemoveText(int32_t iSocket) {
  if (Socket().MenuType() != 2) return;
  std::wstring kText = TTW(790144);
  // For socket 2 the placeholder becomes "2". An empty text skips the replacement but is still
  // passed to AddWarnData.
  if (!kText.empty()) ReplaceAll(kText, L"#NUM#", Kt::vstring(std::to_wstring(iSocket)));
  AddWarnData(kText, 1, true);
}

void lwUIItemSocketSystem::SetSocketItemMenuUIUpdate() { Socket().UpdateMenuButtons(); }

void lwUIItemSocketSystem::SetMateriaItemExtractionBtn(int32_t iDelta, int32_t iWarn) {
  QdItemSocketSystemMgr& kMgr = Socket();
  if (kMgr.Item().IsEmpty()) return;
  // The material takes the change first, then the extraction information is renewed, and the
  // window is updated last, with the selected socket passed as the state. Without a socket item
  // none of this runs.
  kMgr.UpdateExtractionMaterial(iDelta, iWarn);
  kMgr.UpdateExtractionInfo();
  kMgr.CallUIUpdate(kMgr.SelectOrder());
}

// Sets no text of its own: it puts the soul area back to its empty look, and finds the window by
// name rather than through the wrapped control.
void lwUIItemSocketSystem::SetSoulText() { SocketSystemWnd::ClearSoulDisplay(); }
