// The trade window's side panels, coins and buttons.
#include <cstdlib>
#include <string>

#include "base/text/TextConvert.h"
#include "client/features/community/QdTradeMgr.h"
#include "client/script/InterfaceText.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr int32_t TRADE_LOG_CHANNEL = 9;
constexpr int64_t COPPER_PER_GOLD = 10000;
constexpr int64_t COPPER_PER_SILVER = 100;
// Ordered from the largest unit to the smallest. SumCoins' scales and DiplayCoin's parts use the
// same index, so the three must change together.
const wchar_t* const kCoinForms[] = {L"SFRM_GOLD", L"SFRM_SILVER", L"SFRM_COPER"};

XUI::CXUI_Wnd* TradeWindow() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindActive(L"SFRM_TRADE") : nullptr;
}

XUI::CXUI_Wnd* TradeChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, const char* pcCaller) {
  // A null parent is accepted, so lookups can be nested as in GetInputCoin; each missing level is
  // then logged under its own id.
  XUI::CXUI_Wnd* pkChild = pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
  if (pkChild == nullptr) NiLogger(TRADE_LOG_CHANNEL, "[%s] Can't find ui %s\n", pcCaller, MB(kId).c_str());
  return pkChild;
}

XUI::CXUI_CheckButton* CheckButton(XUI::CXUI_Wnd* pkTrade, const wchar_t* pcId, const char* pcCaller) {
  // Null also for a control of another type, and that case is not logged.
  return dynamic_cast<XUI::CXUI_CheckButton*>(TradeChild(pkTrade, pcId, pcCaller));
}

void LockButton(XUI::CXUI_CheckButton& kButton, bool bLocked) {
  kButton.SetClickLock(bLocked);
  kButton.SetClosed(bLocked);
}

// parts[0] × 10000 + parts[1] × 100 + parts[2]; false for a sum 64 bits
// cannot hold, which would wrap into another amount.
bool SumCoins(const int64_t (&aiParts)[3], int64_t& iTotal) {
  const int64_t aiScale[] = {COPPER_PER_GOLD, COPPER_PER_SILVER, 1};
  iTotal = 0;
  for (int i = 0; i < 3; ++i) {
    int64_t iPart = 0;
    // Both steps can overflow: 922337203685478 gold times 10000 is already past the 64-bit limit.
    // On false iTotal holds no usable amount, so the caller must discard it.
    if (__builtin_mul_overflow(aiParts[i], aiScale[i], &iPart) || __builtin_add_overflow(iTotal, iPart, &iTotal)) {
      return false;
    }
  }
  return true;
}

}  // namespace

XUI::CXUI_Wnd* QdTradeMgr::SidePanel(const char* pcCaller, int32_t iSide) const {
  XUI::CXUI_Wnd* pkTrade = TradeWindow();
  if (pkTrade == nullptr) {
    NiLogger(TRADE_LOG_CHANNEL, "[%s] Can't find ui SFRM_TRADE\n", pcCaller);
    return nullptr;
  }
  // The path is SFRM_TRADE, then SFRM_COLOR1 for the player or SFRM_COLOR2 for the partner, then
  // SFRM_SDW inside it.
  XUI::CXUI_Wnd* pkColor = TradeChild(pkTrade, L"SFRM_COLOR" + std::to_wstring(iSide), pcCaller);
  return pkColor != nullptr ? TradeChild(pkColor, L"SFRM_SDW", pcCaller) : nullptr;
}

XUI::CXUI_Wnd* QdTradeMgr::GetSdwUI(const Kt::GUID& kGuid, int32_t& iSide) const {
  if (kGuid.IsNull() || m_kTradeInfo.kTradeGuid.IsNull()) return nullptr;
  int32_t iFound = MY_SIDE;
  if (const CUnit* pkUnit = PlayerUnit()) {
    if (kGuid == m_kTradeInfo.kOtherGuid) {
      iFound = OTHER_SIDE;
    } else if (kGuid != pkUnit->GetID()) {
      NiLogger(TRADE_LOG_CHANNEL, "[GetSdwUI] Can't find Player GUID %s\n", MB(kGuid.str()).c_str());
      return nullptr;
    }
  }
  // Written even if the panel then turns out to be missing; the early null returns leave the
  // caller's value alone.
  iSide = iFound;
  return SidePanel("GetSdwUI", iSide);
}

int64_t QdTradeMgr::GetInputCoin() const {
  int32_t iSide = 0;
  // Without a trade this is null and the amount 0. A missing form or edit box below also makes the
  // whole amount 0, never a partial sum.
  XUI::CXUI_Wnd* pkSdw = GetSdwUI(m_kTradeInfo.kMyGuid, iSide);
  if (pkSdw == nullptr) return 0;
  int64_t aiParts[3] = {};
  for (int i = 0; i < 3; ++i) {
    auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(TradeChild(TradeChild(pkSdw, kCoinForms[i], "GetInputCoin"), L"EDT_COIN",
                                                       "GetInputCoin"));
    if (pkEdit == nullptr) return 0;
    // As the C library reads a number: a sign allowed, no digits read as 0.
    aiParts[i] = std::strtoll(MB(pkEdit->EditText()).c_str(), nullptr, 10);
  }
  // The server judges the amount against the money held.
  int64_t iTotal = 0;
  // For example 2 gold, 30 silver and 5 copper give 20000 + 3000 + 5 = 23005.
  if (!SumCoins(aiParts, iTotal)) {
    NiLogger(TRADE_LOG_CHANNEL, "[GetInputCoin] Amount past 64 bits refused\n");
    return 0;
  }
  return iTotal;
}

bool QdTradeMgr::DiplayCoin(XUI::CXUI_Wnd* pkSdw, int64_t iCoins, int32_t iSide) const {
  if (pkSdw == nullptr) {
    NiLogger(TRADE_LOG_CHANNEL, "[DiplayCoin] Can't find ui pkSdw \n");
    return false;
  }
  // The reverse of SumCoins: 23005 splits into 23005 / 10000 = 2 gold, 3005 / 100 = 30 silver and
  // 23005 % 100 = 5 copper.
  const int64_t aiParts[] = {iCoins / COPPER_PER_GOLD, iCoins % COPPER_PER_GOLD / COPPER_PER_SILVER,
                             iCoins % COPPER_PER_SILVER};
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->ReleaseEditFocus();
  for (int i = 0; i < 3; ++i) {
    XUI::CXUI_Wnd* pkForm = TradeChild(pkSdw, kCoinForms[i], "DiplayCoin");
    if (pkForm == nullptr) return false;
    const std::wstring kText = std::to_wstring(aiParts[i]);
    // The partner's amount is plain text on the form itself; the player's goes into the edit box
    // inside the form, where GetInputCoin reads it back.
    if (iSide != MY_SIDE) {
      pkForm->VSetText(kText);
      continue;
    }
    auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(TradeChild(pkForm, L"EDT_COIN", "DiplayCoin"));
    if (pkEdit == nullptr) return false;
    pkEdit->SetEditText(kText, false);
  }
  return true;
}

void QdTradeMgr::UpdateWnd(XUI::CXUI_Wnd* pkSdw, int32_t iSide, bool bReady, bool bConfirmed) const {
  if (iSide == 0 || pkSdw == nullptr) return;
  const bool bOther = iSide == OTHER_SIDE;
  XUI::CXUI_Wnd* pkTrade = TradeWindow();
  if (pkTrade == nullptr) {
    NiLogger(TRADE_LOG_CHANNEL, "[UpdateWnd] Can't find ui SFRM_TRADE\n");
    return;
  }
  XUI::CXUI_CheckButton* pkReady = CheckButton(pkTrade, bOther ? L"CBTN_OTHER_READY" : L"CBTN_READY", "UpdateWnd");
  if (pkReady == nullptr) return;
  pkReady->SetCheckState(bReady);
  pkReady->VSetText(TTW(bReady ? 400702 : 400701));
  // The mark is not inside the panel but beside it, under the parent SFRM_COLOR form.
  if (XUI::CXUI_Wnd* pkMark = pkSdw->Parent() != nullptr ? pkSdw->Parent()->GetControl(L"SFRM_CONFIRM") : nullptr) {
    pkMark->VVisible(bReady);
  }
  XUI::CXUI_CheckButton* pkConfirm = CheckButton(pkTrade, bOther ? L"CBTN_OTHER_OK" : L"CBTN_OK", "UpdateWnd");
  if (pkConfirm == nullptr) return;
  pkConfirm->SetCheckState(bConfirmed);
  // The partner's buttons are display only, so they are locked whatever their state.
  const bool bLocked = bConfirmed || bOther;
  LockButton(*pkConfirm, bLocked);
  pkReady->SetClickLock(bLocked);
  // Closing is one-way at this point: a call for the player's side never reopens the ready button.
  // That happens further down, in a call for the partner's side.
  if (bLocked) pkReady->SetClosed(true);
  pkConfirm->VSetText(TTW(bReady ? 400533 : 400534));

  auto* pkOwnConfirm = dynamic_cast<XUI::CXUI_CheckButton*>(pkTrade->GetControl(L"CBTN_OK"));
  auto* pkOwnReady = dynamic_cast<XUI::CXUI_CheckButton*>(pkTrade->GetControl(L"CBTN_READY"));
  if (pkOwnConfirm == nullptr || pkOwnReady == nullptr) return;
  if (bOther) {
    // The player's confirm button is locked while the player is ready and the partner is not. With
    // the partner ready, or the player not yet ready, it is open.
    LockButton(*pkOwnConfirm, !bReady && pkOwnReady->GetCheckState());
    // The player may press ready again.
    if (!bReady && !bConfirmed) LockButton(*pkOwnReady, false);
  } else if (auto* pkOtherReady = dynamic_cast<XUI::CXUI_CheckButton*>(pkTrade->GetControl(L"CBTN_OTHER_READY"))) {
    // The same rule seen from the player's side, reading the partner's state from its check box.
    // Once the player has confirmed, the button stays locked even with both sides ready.
    LockButton(*pkOwnConfirm, bReady && (!pkOtherReady->GetCheckState() || bConfirmed));
  }
}

void QdTradeMgr::ClearFreeIcons(XUI::CXUI_Wnd* pkSdw, size_t first) const {
  const uint32_t uiEmpty = 0;
  for (size_t i = first; i < MAX_TRADE_ITEMS; ++i) {
    // Both panels use the same icon ids, so the panel passed in decides whose slots are emptied.
    // With first = 3, slots 3 to 9 are written; with 0, all ten; with 10 or more, none.
    if (XUI::CXUI_Wnd* pkIcon = TradeChild(pkSdw, L"ICN_MY_ITEM" + std::to_wstring(i), "Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM")) {
      pkIcon->SetCustomData(&uiEmpty, sizeof(uiEmpty));
    }
  }
}
