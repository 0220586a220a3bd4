// The mileage a purchase dialog uses and the totals after it.
#include <algorithm>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MoneyAbils.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// Only the leading decimal digits count: a sign or anything else reads 0,
// and the box then shows the amount used.
int64_t TypedMileage(const std::wstring& kText) {
  int64_t i64Value = 0;
  for (const wchar_t cDigit : kText) {
    // "12a3" reads 12, while "-5" and an empty box read 0.
    if (cDigit < L'0' || cDigit > L'9') break;
    const int64_t i64Digit = cDigit - L'0';
    // Tested before multiplying, since signed overflow is undefined. The largest value is returned
    // instead, and the caller cuts it down to what can be spent.
    if (i64Value > (INT64_MAX - i64Digit) / 10) return INT64_MAX;
    i64Value = i64Value * 10 + i64Digit;
  }
  return i64Value;
}

}  // namespace

// True hides. Unless all four children exist nothing is changed, so the dialog is never left half
// switched.
void lwCashShop::SetMileageUseVisible(bool bHide, XUI::CXUI_Wnd* pkDialog) {
  for (const wchar_t* pcId : {L"SFRM_DPNUM_BG", L"EDT_DP", L"CBTN_USER_DP", L"BTN_CASH"}) {
    if (FindChild(pkDialog, pcId) == nullptr) return;
  }
  ShowChild(pkDialog, L"CBTN_USER_DP", !bHide);
  ShowChild(pkDialog, L"BTN_CASH", !bHide);
  // Showing brings back just the check button and BTN_CASH; the amount box and its background stay
  // as they are, and SetUseMileage deals with them through ShowDPEdit.
  if (!bHide) return;
  ShowChild(pkDialog, L"SFRM_DPNUM_BG", false);
  ShowChild(pkDialog, L"EDT_DP", false);
}

void lwCashShop::SetUseMileage(int32_t iFlag, lwUIWnd kDialog) {
  XUI::CXUI_Wnd* pkDialog = kDialog.GetWnd();
  if (pkDialog == nullptr) return;
  QdCashShop::Instance().ShowDPEdit(iFlag != 0, pkDialog);
  // Switching off recalculates at once, after ShowDPEdit, because the total depends on the amount
  // in EDT_DP.
  if (iFlag == 0 && FindEdit(pkDialog, L"EDT_DP") != nullptr && FindChild(pkDialog, L"SFRM_DPNUM_BG") != nullptr) {
    UpdateTotalCashExpression(kDialog);
  }
}

void lwCashShop::UpdateTotalCashExpression(lwUIWnd kDialog) {
  XUI::CXUI_Wnd* pkDialog = kDialog.GetWnd();
  const bool bRegion1 = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == 1;
  // Region 1 has two total frames. Elsewhere both names lead to FRM_TOTAL, so the same null test
  // serves either layout.
  XUI::CXUI_Wnd* pkFirst = FindChild(pkDialog, bRegion1 ? L"FRM_TOTAL_HAPPYCOIN" : L"FRM_TOTAL");
  XUI::CXUI_Wnd* pkSecond = FindChild(pkDialog, bRegion1 ? L"FRM_TOTAL_TOL" : L"FRM_TOTAL");
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (FindChild(pkDialog, L"BTN_BUY") == nullptr || pkFirst == nullptr || pkSecond == nullptr || pkPlayer == nullptr) {
    return;
  }
  const QdCashShop& kShop = QdCashShop::Instance();
  const int64_t i64Price = kShop.GetCurPrice();
  const int64_t i64Cash = pkPlayer->GetAbil64(kAbilCash);
  const int64_t i64Mileage = pkPlayer->GetAbil64(kAbilMileage);
  int64_t i64Use = 0;
  if (XUI::CXUI_Edit* pkEdit = FindEdit(pkDialog, L"EDT_DP")) {
    i64Use = TypedMileage(pkEdit->EditText());
    // The amount is held to the smaller of balance and price, and never below 0: 500 typed with
    // 300 mileage and a price of 200 becomes 200.
    i64Use = std::min(i64Use, std::max<int64_t>(0, std::min(i64Mileage, i64Price)));
    const std::wstring kShown = std::to_wstring(i64Use);
    // Writes back only on a difference, so "007" turns into "7". An empty box counts as 0 but is
    // left empty for typing.
    if (!pkEdit->EditText().empty() && pkEdit->EditText() != kShown) pkEdit->SetEditText(kShown, false);
  }
  if (XUI::CXUI_CheckButton* pkUse = FindCheckButton(pkDialog, L"CBTN_USER_DP")) {
    // Stored as eight bytes, 0 when there is no amount box; whoever reads it has to ask for the
    // same size.
    pkUse->SetCustomData(&i64Use, sizeof i64Use);
  }
  const bool bCash = kShop.GetBuyType() == 0;
  if (bRegion1) {
    // For a cash purchase here the whole mileage balance pays first and the typed amount plays no
    // part: price 500 with 300 mileage and 1000 cash shows 0 and 800.
    const int64_t i64Rest = i64Price - i64Mileage;
    if (!bCash) {
      pkSecond->VSetText(std::to_wstring(i64Cash - i64Price));
    } else if (i64Rest <= 0) {
      pkFirst->VSetText(std::to_wstring(i64Mileage - i64Price));
    } else {
      pkFirst->VSetText(L"0");
      pkSecond->VSetText(std::to_wstring(i64Cash - i64Rest));
    }
    return;
  }
  const int64_t i64Balance = bCash ? i64Cash : i64Mileage;
  // Mileage used lowers the price before it is taken off: 1000 cash, price 500 and 100 used leave
  // 600. The result goes negative when the balance is too small.
  pkFirst->VSetText(std::to_wstring(i64Balance - (i64Price - i64Use)));
}
