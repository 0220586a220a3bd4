/*
 * Runs the quantity calculator window from opening to confirmation. CallCalculator stores a copy
 * of the request in the window's custom data, and the later steps read it back from there, while
 * the typed number, its maximum and the restart flag live in globals. Scripts drive the rest:
 * CalcValue applies a key, SetCalcDigit draws the number and its total, and DoCalcuratorAction
 * hands the number to the action of the request's kind. CalcValue draws nothing itself, so a key
 * shows only after SetCalcDigit.
 */
#include "client/features/trade/Calculator.h"

#include <map>
#include <optional>
#include <string>

#include "base/util/Saturate.h"
#include "client/app/QdError.h"
#include "client/features/trade/CalcKeyPress.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/VendorWindows.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "rules/items/CItemDef.h"
#include "rules/items/MoneyParts.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "client/features/trade/MoneyAbils.h"

int32_t g_iCalcValue = 0;
int32_t g_iCalcMax = 0;
// While set, the next key starts a new number instead of editing the one shown.
bool g_bCalcRestart = false;

namespace {

constexpr const wchar_t* kCalculatorWindow = L"SFRM_CALCULATOR";
constexpr int32_t kNoHugeAmountWarning = 400195;
constexpr int32_t kNoSellPriceWarning = 400195;

// Null when the window isn't active or its request can't be read; kInfo may be used only after a
// non-null result.
XUI::CXUI_Wnd* ActiveCalculator(tagCalculatorInfo& kInfo) {
  XUI::CXUI_Wnd* pkWnd = FindActiveWindow(kCalculatorWindow);
  if (pkWnd == nullptr || !pkWnd->CopyCustomDataTo(&kInfo, sizeof(kInfo))) return nullptr;
  return pkWnd;
}

// What the kind pays with: the guild's money for the emporia, else the player's.
std::optional<int64_t> Balance(const tagCalculatorInfo& kInfo) {
  if (kInfo.iKind == 8) return UIScriptServices().GuildMoney();
  const CUnit* pkPlayer = LocalPlayerUnit();
  // No balance is not a balance of zero: CalcKeyPress then leaves typed digits limited by the
  // maximum alone.
  if (pkPlayer == nullptr) return std::nullopt;
  // Kind 1 is paid in game money whatever its money type says.
  const bool bCash = kInfo.iKind != 1 && kInfo.byMoneyType != 0;
  return pkPlayer->GetAbil64(bCash ? kAbilCash : kAbilMoney);
}

void ShowNumber(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, int64_t i64Value) {
  SetChildText(pkParent, pcId, std::to_wstring(static_cast<int32_t>(static_cast<uint32_t>(i64Value))));
}

std::map<int32_t, CalculatorAction>& OtherActions() {
  // Built on first use, so an action can be registered even during static initialization.
  static std::map<int32_t, CalculatorAction> s_kActions;
  return s_kActions;
}

// A store buys at the item's own price only an item that has one.
void SellAtItemPrice(const tagCalculatorInfo& kInfo, int32_t iNumber) {
  const CItemDef* pkDef = ItemDefOf(kInfo.iItemNo);
  if (pkDef == nullptr || pkDef->GetPrice() <= 0) {
    AddWarnDataTT(kNoSellPriceWarning, 0);
    return;
  }
  SendShopSell(kInfo.kItemPos, kInfo.iItemNo, iNumber, false);
}

// The kinds whose features are built; the others confirm nothing yet.
void RunConfirmAction(const tagCalculatorInfo& kInfo, int32_t iNumber) {
  if (kInfo.iKind == 5) lwMarket::SendBuyRequest(kInfo.kSecondGuid, kInfo.kFirstGuid, iNumber);
  if (kInfo.iKind == 9) SendVendorBuy(kInfo.kSecondGuid, kInfo.kFirstGuid, iNumber);
  if (kInfo.iKind == 1) SendShopBuy(kInfo.kFirstGuid, kInfo.iItemNo, iNumber);
  if (kInfo.iKind == 2) SellAtItemPrice(kInfo, iNumber);
  if (kInfo.iKind == 7) SendShopSell(kInfo.kItemPos, kInfo.iItemNo, iNumber, true);
  if (kInfo.iKind == 4) SendItemSellRequest(kInfo.kItemPos, kInfo.iItemNo, kInfo.kFirstGuid, iNumber);
  // A registered action runs in addition to the sends above, not in place of them.
  const auto kFound = OtherActions().find(kInfo.iKind);
  if (kFound != OtherActions().end()) kFound->second(kInfo, iNumber);
}

bool ConfirmsSingleAtOnce(int32_t iKind) { return iKind == 2 || iKind == 5 || iKind == 7 || iKind == 9; }

// The kind's labels and starting number; false for an unknown kind.
bool SetUpKind(XUI::CXUI_Wnd* pkCalc, XUI::CXUI_Wnd* pkShadow, XUI::CXUI_Wnd* pkMoney, const tagCalculatorInfo& kInfo) {
  // The limit for typed digits; for kind 1 the maximum key goes by its own cap instead.
  g_iCalcMax = kInfo.iCount;
  switch (kInfo.iKind) {
    case 1:
      SetChildText(pkShadow, L"FRM_ARROW8", TTW(400174));
      g_bCalcRestart = true;
      // Leaves without SetCalcDigit, so the "0" written by CallCalculator stays and the coin
      // fields aren't filled until a script draws them.
      return true;
    case 2:
    case 7:
      SetChildText(pkCalc, L"BTN_BUY", TTW(400173));
      SetChildText(pkShadow, L"FRM_ARROW8", TTW(400189));
      // Starts at the full count, with the restart flag set so that typing replaces it: with 20
      // shown, key 5 gives 5, where appending would give 205, held back to 20.
      g_iCalcValue = kInfo.iCount;
      g_bCalcRestart = true;
      break;
    case 3:
    case 4:
      if (pkMoney != nullptr) pkMoney->VVisible(false);
      SetChildText(pkCalc, L"BTN_BUY", TTW(1655) + TTW(2200));
      SetChildText(pkShadow, L"FRM_ARROW8", TTW(kInfo.iKind == 3 ? 1654 : 1659));
      g_bCalcRestart = true;
      break;
    case 5:
    // The restart flag keeps its earlier state here; the number starts at 0, so a restart on the
    // first key changes nothing.
    case 9:
      SetChildText(pkShadow, L"FRM_ARROW8", TTW(400174));
      break;
    case 6:
    case 8:
      SetChildText(pkCalc, L"BTN_BUY", TTW(1655) + TTW(2200));
      SetChildText(pkShadow, L"FRM_ARROW8", TTW(72014));
      g_bCalcRestart = false;
      SetCalcDigit();
      if (pkMoney != nullptr) pkMoney->VVisible(false);
      return true;
    default:
      return false;
  }
  SetCalcDigit();
  return true;
}

}  // namespace

void CallCalculator(const tagCalculatorInfo& kInfo) {
  // Kinds 6 and 8 skip the check of the item number.
  if (kInfo.iKind != 6 && kInfo.iKind != 8) {
    if (!CountedInAmounts(kInfo.iItemNo)) {
      AddWarnDataTT(kNoHugeAmountWarning, 0);
      return;
    }
  }
  // With a single piece there is no number to ask for, so these kinds act at once and the window
  // never opens. Other kinds, such as 4, still open it for one piece.
  if (kInfo.iCount == 1 && ConfirmsSingleAtOnce(kInfo.iKind)) {
    RunConfirmAction(kInfo, 1);
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkCalc = pkManager != nullptr ? pkManager->Activate(kCalculatorWindow, true, L"") : nullptr;
  if (pkCalc == nullptr) return;
  // Reset only once the window is there; a failed opening leaves the previous number in place.
  g_iCalcValue = 0;
  // Has to come before SetUpKind, whose SetCalcDigit reads the request back from the window.
  pkCalc->SetCustomData(&kInfo, sizeof(kInfo));
  XUI::CXUI_Wnd* pkColor = pkCalc->GetControl(L"SFRM_COLOR");
  XUI::CXUI_Wnd* pkShadow = pkColor != nullptr ? pkColor->GetControl(L"SFRM_SDW") : nullptr;
  XUI::CXUI_Wnd* pkMoney = pkShadow != nullptr ? pkShadow->GetControl(L"SFRM_MONEY") : nullptr;
  SetChildText(pkShadow, L"SFRM_DIGIT", L"0");
  // Hidden first, as an earlier request may have left the coins of the other money type showing.
  for (const wchar_t* pcCoin : {L"FRM_COIN1", L"FRM_COIN2", L"FRM_COIN3", L"FRM_COIN4"}) ShowChild(pkMoney, pcCoin, false);
  if (kInfo.byMoneyType != 0) {
    ShowChild(pkMoney, L"FRM_COIN4", true);
  } else {
    for (const wchar_t* pcCoin : {L"FRM_COIN1", L"FRM_COIN2", L"FRM_COIN3"}) ShowChild(pkMoney, pcCoin, true);
  }
  // Kinds 3, 4, 6 and 8 hide the money row in SetUpKind, so it is shown again before that call;
  // the other way round it would stay visible for them.
  if (pkMoney != nullptr) pkMoney->VVisible(true);
  SetUpKind(pkCalc, pkShadow, pkMoney, kInfo);
}

void CalcValue(int32_t iKey) {
  // Applies to every key, not just digits: with a starting count of 20 the back key gives 0, not
  // 2. The flag is spent even when no calculator is active.
  if (g_bCalcRestart) {
    g_iCalcValue = 0;
    g_bCalcRestart = false;
  }
  tagCalculatorInfo kInfo;
  if (ActiveCalculator(kInfo) == nullptr) return;
  g_iCalcValue = CalcKeyPress(kInfo, g_iCalcValue, g_iCalcMax, iKey, Balance(kInfo));
}

void SetCalcDigit() {
  tagCalculatorInfo kInfo;
  XUI::CXUI_Wnd* pkCalc = ActiveCalculator(kInfo);
  XUI::CXUI_Wnd* pkColor = pkCalc != nullptr ? pkCalc->GetControl(L"SFRM_COLOR") : nullptr;
  XUI::CXUI_Wnd* pkShadow = pkColor != nullptr ? pkColor->GetControl(L"SFRM_SDW") : nullptr;
  if (pkShadow == nullptr) return;
  SetChildText(pkShadow, L"SFRM_DIGIT", std::to_wstring(g_iCalcValue));
  XUI::CXUI_Wnd* pkMoney = pkShadow->GetControl(L"SFRM_MONEY");
  // Held to the 64-bit range rather than wrapping to a small or negative sum.
  const int64_t i64Total = Kt::SaturatingMul(kInfo.i64Price, g_iCalcValue);
  // Any money type but 0 shows the total as one figure; type 0 splits it over three coins.
  if (kInfo.byMoneyType != 0) {
    ShowNumber(pkMoney, L"FRM_COIN4", i64Total);
    return;
  }
  const MoneyParts kSplit = MoneyParts::Split(i64Total);
  ShowNumber(pkMoney, L"FRM_COIN1", kSplit.gold);
  ShowNumber(pkMoney, L"FRM_COIN2", kSplit.silver);
  ShowNumber(pkMoney, L"FRM_COIN3", kSplit.copper);
}

void DoCalcuratorAction() {
  tagCalculatorInfo kInfo;
  if (ActiveCalculator(kInfo) == nullptr) return;
  // Except for kind 8, an item without a definition ends the confirmation silently.
  if (kInfo.iKind != 8) {
    if (ItemDefOf(kInfo.iItemNo) == nullptr) return;
    QdOutputDebugString("Sell, GUID : %ls Item No : %d CalcValue : %d \n", kInfo.kFirstGuid.str().c_str(),
                        kInfo.iItemNo, g_iCalcValue);
  }
  // Neither the window nor the number is reset here, so a second call while the window stays
  // active sends the same number again.
  RunConfirmAction(kInfo, g_iCalcValue);
}

void RegisterCalculatorScripts(lua_State* L) {
  // Scripts find the functions by these exact strings, so a changed spelling breaks the scripts
  // that call them.
  lua_tinker::def(L, "CalcValue", &CalcValue);
  lua_tinker::def(L, "SetCalcDigit", &SetCalcDigit);
  lua_tinker::def(L, "DoCalcuratorAction", &DoCalcuratorAction);
}

CalculatorAction SetCalculatorAction(int32_t iKind, CalculatorAction pfAction) {
  const auto kFound = OtherActions().find(iKind);
  // Copied before the erase below invalidates the iterator. Null means the kind had no action, so
  // passing the result back in restores the former state either way.
  const CalculatorAction pfReplaced = kFound != OtherActions().end() ? kFound->second : nullptr;
  if (pfAction == nullptr) {
    OtherActions().erase(iKind);
  } else {
    OtherActions()[iKind] = pfAction;
  }
  return pfReplaced;
}
