/*
 * Finds the amplify window by name and sets its icons, buttons and text for the manager. No window
 * pointer is kept: each call looks it up again, so a closed window simply ends the call. Only
 * RefreshExplainText reads back from the manager, for the counts it shows.
 */
#include "client/features/item_processing/rarity_amplify/RarityAmplifyWnd.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_processing/rarity_amplify/QdItemRarityAmplifyMgr.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace RarityAmplifyWnd {
namespace {

// Must hold the same codes as kItemFollows in the manager, or the failure scene and the reading of
// the returned item would no longer go together.
constexpr int32_t kCarriedItemFails[] = {static_cast<int32_t>(0x80004BD6), static_cast<int32_t>(0x80004BD7)};

void SetZeroData(XUI::CXUI_Wnd* pkWnd) {
  const int32_t iZero = 0;
  if (pkWnd != nullptr) pkWnd->SetCustomData(&iZero, sizeof iZero);
}

std::wstring HaveOfNeed(int32_t iTextNo, int32_t iHave, int32_t iNeed) {
  std::wstring kText = TTW(iTextNo);
  // The held count is capped at the need: 5 held of 3 needed reads 3 and 3.
  ReplaceAll(kText, L"#Have#", Kt::vstring(std::to_wstring(std::min(iHave, iNeed))));
  ReplaceAll(kText, L"#Need#", Kt::vstring(std::to_wstring(iNeed)));
  return kText;
}

}  // namespace

XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_AMPLIFY"); }

void ResetWnd() {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return;
  // Tries numbers 0 to 3 for each name; a control the window does not have comes back null and is
  // skipped.
  for (int32_t iLine = 0; iLine < 4; ++iLine) {
    const std::wstring kLine = std::to_wstring(iLine);
    SetZeroData(pkWindow->GetControl(L"ICN_MATERIAL" + kLine));
    for (const wchar_t* pwcButton : {L"BTN_REG", L"BTN_DEREG"}) {
      if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(pwcButton + kLine)) pkButton->VVisible(false);
    }
    SetZeroData(pkWindow->GetControl(L"ICN_MATERIAL_" + kLine));
  }
  SetZeroData(pkWindow->GetControl(L"ICN_SRC"));
  if (XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_SHADOW")) pkText->VSetText(std::wstring());
  pkWindow->SetInvalidate(true);
}

void EnableTry(bool bEnable) {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (XUI::CXUI_Wnd* pkButton = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_TRY_REFINE") : nullptr) {
    pkButton->SetEnable(bEnable);
  }
}

void RefreshExplainText() {
  XUI::CXUI_Wnd* pkWindow = Window();
  XUI::CXUI_Wnd* pkText = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_SHADOW") : nullptr;
  if (pkText == nullptr) return;
  QdItemRarityAmplifyMgr& kMgr = Kt::TSingleton<QdItemRarityAmplifyMgr>::Instance();
  // This call also stores the row's material number in the manager.
  const int32_t iMaterial = kMgr.GetMaterialCount();
  pkText->VSetText(TTW(1540) + L"\n" + HaveOfNeed(1541, kMgr.GetStoneCount(), kMgr.GetNeedStoneCount()) + L"\n" +
                   HaveOfNeed(1542, iMaterial, kMgr.GetNeedMaterialCount()));
}

void SetResultEffect(int32_t iCode) {
  // The codes have the top bit set and are negative as int32_t; the list is cast the same way, so
  // they compare equal. 0x80004BD1 is not listed and shows no scene.
  const bool bFail = std::find(std::begin(kCarriedItemFails), std::end(kCarriedItemFails), iCode) !=
                     std::end(kCarriedItemFails);
  MixEffectView::ShowResult(iCode == 0 ? MixEffectView::EResult::Success
                                       : (bFail ? MixEffectView::EResult::Failure : MixEffectView::EResult::None));
}

}  // namespace RarityAmplifyWnd
