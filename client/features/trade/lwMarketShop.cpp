/*
 * Drives the player's own market shop from the registration page: script calls check the shop's
 * state and the form, then send a request or hand over to a dialog. What is known of the shop sits
 * in the QdMarket singleton, whose state, header and pending articles decide the branch a call
 * takes. Opening has two steps, a request held by the confirm dialog and MarketOpenConfirm, which
 * sends it. The grade picked on the page is kept apart from the header's grade, so the two can
 * differ until a change is requested.
 */
#include "client/features/trade/lwMarketShop.h"

#include <algorithm>
#include <map>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagShopRegRequest.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint16_t kShopStateRequest = 16154;
constexpr uint16_t kShopCloseRequest = 16162;
constexpr uint32_t kShopNameFilter = 16;
constexpr int32_t kShopHPItemType = 7;
constexpr int32_t kBlinkTime = 20;

QdMarket& Market() { return QdMarket::Instance(); }
const tagMarketShopHeader& Header() { return Market().m_kMyShop.Header(); }

// A name with a blocked word or character gives a warning line.
bool IsShopNameAllowed(const std::wstring& kName) {
  // The word filter gets a copy, so the character check below and the caller still work with the
  // name as it was typed.
  std::wstring kChecked = kName;
  if (!QdCilentFilterString::Instance().Filter(kChecked, false, Kt::QdFilterString::kBadWords) &&
      !Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kShopNameFilter, kName)) {
    return true;
  }
  UIScriptServices().AddWarnData(TTW(600037), 0, 0);
  return false;
}

// False, with its message, when the shop is open or there is none.
bool IsShopClosed() {
  if (Market().m_iShopState == QdMarket::STATE_OPEN) ShowTradeText(403114);
  if (Market().m_iShopState == QdMarket::STATE_NONE) ShowTradeText(403112);
  return Market().m_iShopState == QdMarket::STATE_SUSPENDED;
}

// The byte is the state wanted, not the present one: an open shop sends STATE_SUSPENDED to pause,
// a suspended one sends STATE_OPEN to resume.
Kt::Stream StateRequest(uint8_t byState) {
  Kt::Stream kPacket(kShopStateRequest);
  kPacket.Push(byState);
  return kPacket;
}

// Reopening asks first, with the page's grade back at the shop's own.
void AskToReopen(const Kt::Stream& kRequest) {
  XUI::CXUI_Wnd* pkPage = lwMarketShop::SaleRegPage();
  lwMarketShop::GradeButtons akButtons;
  if (!lwMarketShop::FindGradeButtons(pkPage, akButtons)) return;
  QdMarket& kMarket = Market();
  // Current and previous grade are set alike, so a later SetCurrentMarketGrade with the shop's own
  // grade sees no change and returns early.
  kMarket.SetCurrentMarketGrade(Header().iGrade);
  kMarket.SetPrevMarketGrade(Header().iGrade);
  lwMarketShop::CheckGradeButton(akButtons, kMarket.GetCurrentMarketGrade(), "lwMarket::lwRevertMarketGrade()");
  XUI::CXUI_Edit* pkName = FindEdit(pkPage, L"EDT_SHOP_NAME");
  if (pkName == nullptr) return;
  // A name typed but not yet submitted gives way to the header's, so the page shows the shop as it
  // will reopen.
  pkName->SetEditText(Header().kShopName, false);
  lwMarket::lwRequestShopStateChange(kRequest);
}

// Each pending article goes out in GUID order; the answers bring them back.
void SendPendingArticles() {
  for (const auto& [kGuid, kItem] : Market().m_kMyShop.Pending()) {
    Kt::Stream kPacket;
    tagShopRegRequest(kItem).WriteToPacket(kPacket);
    g_kNetwork.SendPacket(kPacket);
  }
  // The clearing waits for the end of the loop, which still reads the pending articles.
  Market().m_kMyShop.Clear();
}

// Without a shop the times are a preview for the grade picked on the page; with one they come from
// its header. A kind other than 0 and 1 gives 0.
int64_t ShownTime(int32_t iKind) {
  QdMarket& kMarket = Market();
  if (kMarket.m_iShopState == QdMarket::STATE_NONE) {
    const int32_t iGrade = kMarket.GetCurrentMarketGrade();
    if (iKind == 0) return QdMarket::GetGradeOpenTime(iGrade);
    return iKind == 1 ? QdMarket::GetGradeKeepTime(iGrade) : 0;
  }
  if (iKind == 0) return Header().i64OpenTime;
  return iKind == 1 ? Header().i64GradeTime : 0;
}

// While the shop is open its time counts down in whole seconds, once more
// than a second has passed.
void CountDownOpenTime(float fNow) {
  QdMarket& kMarket = Market();
  // The first call just stores its own time as the start, so the elapsed time is 0 and nothing is
  // taken off.
  if (!kMarket.m_fOpenTimeTick) kMarket.m_fOpenTimeTick = fNow;
  const float fElapsed = fNow - *kMarket.m_fOpenTimeTick;
  if (kMarket.m_iShopState != QdMarket::STATE_OPEN || fElapsed <= 1.0f) return;
  kMarket.DecreaseOpenTime(fElapsed);
  // The tick is shared by every target drawn, so a second draw in the same frame finds no time
  // elapsed and does not take it off twice.
  kMarket.m_fOpenTimeTick = fNow;
}

}  // namespace

namespace lwMarketShop {

// Looked up afresh on each call, so no pointer is kept past the window's life; callers must be
// ready for null.
XUI::CXUI_Wnd* SaleRegPage() { return FindChild(FindActiveWindow(lwMarket::kMarketWindow), L"FRM_SALE_REG"); }

// Index 0 stands for "CBTN_SHOP_STYLE1", so a grade is its button's number less one. On false the
// slots after the missing button are left unset, and the array must not be used.
bool FindGradeButtons(XUI::CXUI_Wnd* pkParent, GradeButtons& akButtons) {
  for (size_t i = 0; i < akButtons.size(); ++i) {
    akButtons[i] = FindCheckButton(pkParent, L"CBTN_SHOP_STYLE" + std::to_wstring(i + 1));
    if (akButtons[i] == nullptr) return false;
  }
  return true;
}

void CheckGradeButton(const GradeButtons& akButtons, int32_t iGrade, const char* pcCaller) {
  for (XUI::CXUI_CheckButton* pkButton : akButtons) pkButton->SetCheckState(false);
  // The range check guards the array index below. Grade 3, for example, leaves all three buttons
  // unchecked and shows the message box.
  if (iGrade < 0 || iGrade > 2) {
    _QdMessageBox(pcCaller, "Unknown MarketGrade value");
    return;
  }
  akButtons[iGrade]->SetCheckState(true);
}

bool KeepsGradeChoice(const GradeButtons& akButtons, const QdInventory& kInventory) {
  const QdMarket& kMarket = QdMarket::Instance();
  // Grade 0 needs no item, so just 1 and 2 are looked at, and the first one checked decides. With
  // a header grade of 1 and button 2 checked, the choice stands if the premium service is on or
  // the inventory holds the item for grade 2; otherwise it is reverted.
  for (int32_t iGrade : {1, 2}) {
    if (!akButtons[iGrade]->GetCheckState()) continue;
    SItemPos kPos;
    if (kMarket.m_kMyShop.Header().iGrade != iGrade && !lwMarket::GetOpenMarketPremium() &&
        !QdMarket::FindGradeItem(kInventory, iGrade, kPos)) {
      lwMarket::lwRevertMarketGrade();
      return false;
    }
    return true;
  }
  return true;
}

// With a shop already there, the button toggles between open and suspended; without one, it starts
// the creation of a shop under the typed name and the picked grade.
void RequestShopAction(lwUIWnd kForm, lwUIWnd kButton) {
  const XUI::CXUI_Edit* pkName = FindEdit(kForm.GetWnd(), L"EDT_SHOP_NAME");
  if (pkName == nullptr || !IsShopNameAllowed(pkName->EditText())) return;
  QdMarket& kMarket = Market();
  if (kMarket.m_iShopState != QdMarket::STATE_NONE) {
    RequestShopStateChange();
    return;
  }
  lwMarket::ShowMarketResult(kMarket.RequestShopOpen(pkName->EditText(), kMarket.GetCurrentMarketGrade()));
  // The button stays disabled while a request is waiting, which RequestShopOpen may just have
  // started.
  if (XUI::CXUI_Wnd* pkButton = kButton.GetWnd()) pkButton->SetEnable(!kMarket.m_bRequestWait);
  // The form is reset last, because this overwrites the name field that RequestShopOpen reads.
  ClearShopRegUI(kForm);
}

void RequestShopStateChange() {
  const int32_t iState = Market().m_iShopState;
  if (iState != QdMarket::STATE_OPEN && iState != QdMarket::STATE_SUSPENDED) return;
  // Suspending is sent at once, while reopening goes through AskToReopen and its question first.
  if (iState == QdMarket::STATE_OPEN) {
    g_kNetwork.SendPacket(StateRequest(QdMarket::STATE_SUSPENDED));
    return;
  }
  AskToReopen(StateRequest(QdMarket::STATE_OPEN));
}

void MarketOpenConfirm() {
  QdMarket& kMarket = Market();
  if (kMarket.m_iShopState == QdMarket::STATE_OPEN) return;
  // Taken before anything is sent, so the choice of the closing open request rests on the state
  // the player confirmed.
  const bool bNewShop = kMarket.m_iShopState == QdMarket::STATE_NONE;
  XUI::CXUI_Wnd* pkDialog = FindActiveWindow(L"SFRM_CONFIRM_OPEN");
  // The dialog carries the packed request as its custom data; without that data there is nothing
  // to confirm and nothing is sent.
  if (pkDialog == nullptr || pkDialog->GetCustomDataSize() == 0 || lwMarket::PlayerInventory() == nullptr) return;
  Kt::Stream kRequest;
  pkDialog->GetCustomDataAsPacket(kRequest);
  lwMarket::SendFreeShopName();
  // The order matters for a new shop: first the dialog's request, then the pending articles, and
  // the request to open last, so that it follows the articles it should offer. A suspended shop
  // sends just the name and the dialog's request.
  g_kNetwork.SendPacket(kRequest);
  if (kMarket.m_iShopState != QdMarket::STATE_SUSPENDED) SendPendingArticles();
  if (bNewShop) g_kNetwork.SendPacket(StateRequest(QdMarket::STATE_OPEN));
  kMarket.m_bRequestWait = true;
}

void MarketOpenCancel() {
  // Just a shop that stays suspended gets the blinking button; cancelling the creation of a new
  // one changes nothing here.
  if (Market().m_iShopState != QdMarket::STATE_SUSPENDED) return;
  XUI::CXUI_Wnd* pkBlink = FindChild(SaleRegPage(), L"AUCTION_BLINK_BTN");
  if (pkBlink == nullptr) return;
  pkBlink->VVisible(true);
  pkBlink->SetCustomData(&kBlinkTime, sizeof(kBlinkTime));
}

// The request goes out once the shop is not open and both its articles and its sale list are
// empty, so nothing unsold or uncollected is left in it.
void CloseMyShop() {
  const QdMarket& kMarket = Market();
  if (kMarket.m_iShopState == QdMarket::STATE_OPEN) {
    ShowTradeText(403114);
  } else if (!kMarket.m_kMyShop.Articles().empty() || !kMarket.m_kSaleList.empty()) {
    ShowTradeText(403202);
  } else {
    g_kNetwork.SendPacket(Kt::Stream(kShopCloseRequest));
  }
}

bool IsChangeShop(int32_t iGrade) {
  const QdMarket& kMarket = Market();
  if (kMarket.m_iShopState == QdMarket::STATE_OPEN) return false;
  // The same or a higher grade passes without a count; a lower one must still have room for what
  // is held.
  if (iGrade >= Header().iGrade) return true;
  // Registered and pending articles count together. If the lower grade allowed 10, then 7
  // registered and 3 pending would just fit, and one more would be refused with text 403203.
  const size_t uHeld = kMarket.m_kMyShop.Articles().size() + kMarket.m_kMyShop.Pending().size();
  if (static_cast<size_t>(QdMarket::GetMaxRegCount(iGrade)) >= uHeld) return true;
  ShowTradeText(403203);
  return false;
}

// Starts the page from the shop's own grade, the base against which SetCurrentMarketGrade detects
// a change.
void MarKetGradeRadioBtnInit() {
  Market().SetCurrentMarketGrade(Header().iGrade);
  Market().SetPrevMarketGrade(Header().iGrade);
}

void SetCurrentMarketGrade(int32_t iGrade) {
  QdMarket& kMarket = Market();
  // The grade is stored before it is checked; KeepsGradeChoice undoes it through
  // lwRevertMarketGrade when the paid grade is not available.
  kMarket.SetCurrentMarketGrade(iGrade);
  if (kMarket.GetCurrentMarketGrade() == kMarket.GetPrevMarketGrade()) return;
  GradeButtons akButtons;
  if (lwMarket::PlayerInventory() == nullptr || !FindGradeButtons(SaleRegPage(), akButtons)) return;
  QdInventory* pkInventory = lwMarket::PlayerInventory();
  if (!KeepsGradeChoice(akButtons, *pkInventory)) return;
  if (kMarket.m_iShopState == QdMarket::STATE_SUSPENDED) lwMarket::RefreshSaleRegTab();
}

void RequestShopInfoChange() {
  if (!IsShopClosed()) return;
  XUI::CXUI_Wnd* pkPage = SaleRegPage();
  const XUI::CXUI_Edit* pkName = FindEdit(pkPage, L"EDT_SHOP_NAME");
  if (pkName == nullptr || !IsShopNameAllowed(pkName->EditText())) return;
  // The header's grade is sent unless the page has another one. With 1 in the header and 2 on the
  // page, the request carries 2 and bGradeChanged is true.
  int32_t iGrade = Header().iGrade;
  const bool bGradeChanged = Market().GetCurrentMarketGrade() != iGrade;
  if (bGradeChanged) iGrade = Market().GetCurrentMarketGrade();
  const std::wstring kNewName = pkName->EditText() != Header().kShopName ? pkName->EditText() : L"";
  if (bGradeChanged || !kNewName.empty()) lwMarket::SendShopInfoChange(pkPage, kNewName, iGrade, bGradeChanged);
}

void RequestShopUpdateOpenTime(lwUIWnd kForm) {
  if (!IsShopClosed()) return;
  const XUI::CXUI_Edit* pkName = FindEdit(kForm.GetWnd(), L"EDT_SHOP_NAME");
  if (pkName == nullptr || !IsShopNameAllowed(pkName->EditText())) return;
  // A different grade on the page ends the call without a message, because this request renews the
  // time of the present grade and must not change it.
  if (Market().GetCurrentMarketGrade() != Header().iGrade) return;
  if (lwMarket::PlayerInventory() == nullptr) {
    lwMarket::ShowMarketResult(1);
    return;
  }
  lwMarket::SendShopInfoChange(kForm.GetWnd(), L"", Header().iGrade, false);
}

void RequestShopUpdateHP(int32_t) {
  if (!IsShopClosed()) return;
  // Grade 0 cannot have its HP extended, so it is turned away before any item is looked for.
  if (Header().iGrade == 0) {
    ShowTradeText(403119);
    return;
  }
  const std::map<int32_t, int32_t> kItems = UIScriptServices().ItemsOfCustomType(kShopHPItemType);
  if (kItems.empty()) {
    ShowTradeText(403091);
    return;
  }
  // The map has one entry for each kind of item, so several pieces of one kind skip the selector.
  // Two kinds or more leave the choice to the player, and the selector gets the grade and name
  // along.
  if (kItems.size() > 1) {
    UIScriptServices().CallUseCustomItemsSelector(kItems, 1, {{"SHOP_GRADE", Header().iGrade}},
                                                  {{"SHOP_NAME", Header().kShopName}});
    return;
  }
  QdInventory* pkInventory = lwMarket::PlayerInventory();
  SItemPos kPos;
  // The single kind is turned into an inventory position, which the request needs; if no such item
  // is found, nothing is sent.
  if (pkInventory == nullptr || pkInventory->GetFirstItem(kItems.begin()->first, kPos, true, false) != Kt::S_OK) {
    return;
  }
  // The present name and grade are sent unchanged, since just the HP is to be extended.
  g_kNetwork.SendPacket(ShopInfoChangeRequest(kPaidChange, kPos, Header().kShopName, Header().iGrade));
}

void ClearShopRegUI(lwUIWnd kForm) {
  XUI::CXUI_Wnd* pkForm = kForm.GetWnd();
  CUnit* pkPlayer = LocalPlayerUnit();
  XUI::CXUI_Edit* pkName = FindEdit(pkForm, L"EDT_SHOP_NAME");
  if (pkPlayer == nullptr || pkName == nullptr) return;
  const bool bHasShop = Market().m_iShopState != QdMarket::STATE_NONE;
  // A player without a shop is offered the character's name as the shop name.
  pkName->SetEditText(bHasShop ? Header().kShopName : pkPlayer->GetName(), false);
  GradeButtons akButtons;
  if (!FindGradeButtons(pkForm, akButtons)) return;
  for (XUI::CXUI_CheckButton* pkButton : akButtons) pkButton->SetCheckState(false);
  const int32_t iGrade = Header().iGrade;
  // A header grade outside 0 to 2 leaves every button unchecked instead of indexing past the
  // array.
  if (iGrade >= 0 && iGrade <= 2) akButtons[iGrade]->SetCheckState(true);
}

void DrawShopOpenTime(lwUIWnd kTarget, lwUIWnd, int32_t iKind) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  XUI::CXUI_Wnd* pkTarget = kTarget.GetWnd();
  if (pkWorld == nullptr) return;
  // The countdown is driven by this drawing and runs before the value is read, even when the
  // target window is missing.
  CountDownOpenTime(pkWorld->GetAccumTime());
  // Negative times show as zero. As an example, 93784 seconds give 1 day, 2 hours and 3 minutes,
  // and the remaining 4 seconds are dropped.
  const int64_t i64Value = std::max<int64_t>(ShownTime(iKind), 0);
  const auto iDays = static_cast<int16_t>(i64Value / 86400);
  const auto iHours = static_cast<int16_t>(i64Value / 3600 % 24);
  const auto iMinutes = static_cast<int16_t>(i64Value / 60 % 60);
  if (pkTarget != nullptr) {
    pkTarget->VSetText(FormatTTW(403059, 260, int32_t{iDays}, int32_t{iHours}, int32_t{iMinutes}));
  }
}

void DrawShopHistoryPoint(lwUIWnd kTarget) {
  if (XUI::CXUI_Wnd* pkTarget = kTarget.GetWnd()) pkTarget->VSetText(std::to_wstring(Header().iPoints));
}

void Register(lua_State* L) {
  lua_tinker::def(L, "RequestShopAction", &RequestShopAction);
  lua_tinker::def(L, "RequestShopStateChange", &RequestShopStateChange);
  lua_tinker::def(L, "MarketOpenConfirm", &MarketOpenConfirm);
  lua_tinker::def(L, "MarketOpenCancel", &MarketOpenCancel);
  lua_tinker::def(L, "CloseMyShop", &CloseMyShop);
  lua_tinker::def(L, "IsChangeShop", &IsChangeShop);
  lua_tinker::def(L, "MarKetGradeRadioBtnInit", &MarKetGradeRadioBtnInit);
  lua_tinker::def(L, "SetCurrentMarketGrade", &SetCurrentMarketGrade);
  // The one entry here bound to a function of lwMarket. The strings are the names scripts call, so
  // they must stay as they are when a C++ function is renamed.
  lua_tinker::def(L, "FixGradeRadioBtn", &lwMarket::lwFixGradeRadioBtn);
  lua_tinker::def(L, "RequestShopInfoChange", &RequestShopInfoChange);
  lua_tinker::def(L, "RequestShopUpdateOpenTime", &RequestShopUpdateOpenTime);
  lua_tinker::def(L, "RequestShopUpdateHP", &RequestShopUpdateHP);
  lua_tinker::def(L, "ClearShopRegUI", &ClearShopRegUI);
  lua_tinker::def(L, "DrawShopOpenTime", &DrawShopOpenTime);
  lua_tinker::def(L, "DrawShopHistoryPoint", &DrawShopHistoryPoint);
}

}  // namespace lwMarketShop
