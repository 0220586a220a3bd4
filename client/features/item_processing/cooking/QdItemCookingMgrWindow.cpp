// The cooking window's drawing: the recipe, the need rows and the result
// shown in turn, all read from the manager (never from the bags' recipe).
#include <algorithm>
#include <string>

#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/cooking/QdItemCookingMgr.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/items/CItemDef.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Recipes with a plus level up to and including 14 get the confirm box; 15 and above get the
// warning instead.
constexpr uint32_t kHighestConfirmedPlus = 14;

// The drawing methods get an icon control, and the row that owns the name control sits two levels
// up. The result is null when the control has no parent or its parent has none, so callers must
// test it.
XUI::CXUI_Wnd* GrandParent(const XUI::CXUI_Wnd& kWnd) {
  return kWnd.Parent() != nullptr ? kWnd.Parent()->Parent() : nullptr;
}

std::wstring DisplayName(int32_t iItemNo, const SEnchantInfo& kEnchant) {
  std::wstring kName;
  MakeItemName(iItemNo, kEnchant, kName);
  return kName;
}

bool IsPlayerCharacter() {
  const CUnit* pkUnit = MixPlayer::Unit();
  return pkUnit != nullptr && pkUnit->UnitType() == UT_PLAYER;
}

}  // namespace

// The item number stored on the icon is kept in step with what is drawn. It is set to 0 on both
// paths that show no recipe, so an earlier number does not stay on the control.
void QdItemCookingMgr::DisplaySrcIcon(XUI::CXUI_Wnd* pkWnd) const {
  if (pkWnd == nullptr) return;
  XUI::CXUI_Wnd* pkRow = GrandParent(*pkWnd);
  if (pkRow == nullptr) {
    mixui::StoreItemNo(*pkWnd, 0);
    return;
  }
  XUI::CXUI_Wnd* pkName = pkRow->GetControl(L"SFRM_SRC_NAME");
  if (!HasRecipe()) {
    FitMixName(pkName, TTW(1610));
    mixui::StoreItemNo(*pkWnd, 0);
    return;
  }
  mixui::DrawItemIcon(*pkWnd, m_kSrcItem.ItemNo(), false);
  mixui::StoreItemNo(*pkWnd, m_kSrcItem.ItemNo());
  FitMixName(pkName, DisplayName(m_kSrcItem.ItemNo(), m_kSrcItem.EnchantInfo()));
}

// Fills one need row from the recipe data: the icon, the plus and minus buttons beside it, the
// name and the amount line. All the controls it needs are looked up before anything is changed, so
// a row without its two buttons is left as it was.
void QdItemCookingMgr::DisplayNeedItemIcon(int32_t iIndex, XUI::CXUI_Wnd* pkWnd) const {
  if (pkWnd == nullptr || pkWnd->Parent() == nullptr) return;
  XUI::CXUI_Wnd* pkRow = GrandParent(*pkWnd);
  if (pkRow == nullptr) return;
  XUI::CXUI_Wnd* pkName = pkRow->GetControl(L"SFRM_MATERIAL_NAME");
  XUI::CXUI_Wnd* pkPlus = pkWnd->Parent()->GetControl(L"BTN_PLUS");
  XUI::CXUI_Wnd* pkMinus = pkWnd->Parent()->GetControl(L"BTN_MINUS");
  if (pkPlus == nullptr || pkMinus == nullptr) return;
  // An empty row loses its texts and its stored item number, but its two buttons keep whatever
  // visibility they had.
  if (!HasRecipe() || m_iRecipeNo == 0 || !m_spData) {
    mixui::SetText(pkName, std::wstring());
    pkRow->VSetText(std::wstring());
    mixui::StoreItemNo(*pkWnd, 0);
    return;
  }
  if (iIndex < 0) return;
  const bool bOption = m_spData->IsOptionItem(iIndex);
  const int32_t iItemNo = m_spData->GetNeedItemNo(iIndex);
  const int32_t iNeed = ScaledByCount(m_spData->GetNeedItemCount(iIndex), m_iMakingCount);
  // An ordinary ingredient shows neither button. The optional one shows plus while it is off and
  // minus while it is on, so at most one is visible.
  pkPlus->VVisible(bOption && !m_bUseOptionItem);
  pkMinus->VVisible(bOption && m_bUseOptionItem);
  mixui::DrawItemIcon(*pkWnd, iItemNo, false);
  mixui::StoreItemNo(*pkWnd, iItemNo);
  const std::wstring kItemName = MixPlayer::ItemName(iItemNo);
  // The icon and item number are already set here; without an item name or a player character only
  // the texts stay unchanged.
  if (kItemName.empty() || !IsPlayerCharacter()) return;
  const int32_t iHave = MixPlayer::HeldCount(iItemNo);
  const bool bCounted = !bOption || m_bUseOptionItem;
  int32_t iPrefix = 1618;
  // A shortage is tested first, so an optional ingredient that is off but not held also gets 1302.
  // With enough held, one that is off keeps 1618, and one that counts gets 1301, or 1303 when the
  // need is not above 0.
  if (iHave < iNeed) {
    iPrefix = 1302;
  } else if (bCounted) {
    iPrefix = iNeed > 0 ? 1301 : 1303;
  }
  const std::wstring& kPrefix = TTW(iPrefix);
  FitMixName(pkName, kPrefix + kItemName);
  // The amount shown stops at the need: 9 held of 2 needed reads 2 / 2. An optional ingredient
  // that is off shows 0 even when the bags hold it.
  const int32_t iShown = bCounted ? std::min(iHave, iNeed) : 0;
  std::wstring kLine = kPrefix;
  if (bOption) kLine += TTW(1619);
  kLine += TTW(1613) + L" " + std::to_wstring(iShown) + TTW(1300) + L" / " + std::to_wstring(iNeed);
  pkRow->VSetText(kLine);
}

// Drawing also drives the result cycle, which is why this method is not const: the turn changes
// only when the icon is drawn or a script asks for the next result.
void QdItemCookingMgr::DisplayResultItemIcon(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  XUI::CXUI_Wnd* pkRow = GrandParent(*pkWnd);
  XUI::CXUI_Wnd* pkName = pkRow != nullptr ? pkRow->GetControl(L"SFRM_DEST_NAME") : nullptr;
  if (!HasRecipe() || m_kResultList.empty()) {
    mixui::SetText(pkName, std::wstring());
    mixui::StoreItemNo(*pkWnd, 0);
    return;
  }
  const POINT3INT kAt = pkWnd->TotalLocation();
  if (m_kResultList.size() > 1) {
    const uint32_t dwNow = NowMs();
    // The unsigned difference stays right when the tick wraps past 32 bits. The step comes before
    // the position text and the icon, so both show the new result in the same draw.
    if (dwNow - m_dwResultTime > kResultCycleMs) NextResultItem(dwNow);
    mixui::DrawSlotText(std::to_wstring(m_iResultIndex + 1) + L"/" + std::to_wstring(m_kResultList.size()),
             POINT3INT(kAt.x + 17, kAt.y + 26, kAt.z));
  }
  // The index is used without a range test; whatever changes the list must leave the index below
  // its size.
  const auto& kResult = m_kResultList[static_cast<size_t>(m_iResultIndex)];
  // The amount is drawn only for recipes of the cooking table; a making definition shows the icon
  // alone.
  if (m_iRecipeType == kCookingType) mixui::DrawSlotText(std::to_wstring(kResult.second), kAt);
  mixui::DrawItemIcon(*pkWnd, kResult.first, false);
  mixui::StoreItemNo(*pkWnd, kResult.first);
  FitMixName(pkName, DisplayName(kResult.first, SEnchantInfo()));
}

void QdItemCookingMgr::CallConfirmMessageBox() const {
  // The decision rests on the kept copy of the recipe item, not on the bag slot it came from.
  if (m_kSrcItem.ItemNo() == 0 || m_kSrcItem.IsEmpty() ||
      m_kSrcItem.EnchantInfo().GetPlusLevel() > kHighestConfirmedPlus) {
    AddWarnDataTT(1611, true);
    return;
  }
  XUI::CXUI_Wnd* pkBox = UIWindowGlobals::ActivateUI("SFRM_MSG_COOKING_REFINE", false, nullptr).GetWnd();
  XUI::CXUI_Wnd* pkColor = pkBox != nullptr ? pkBox->GetControl(L"SFRM_COLOR") : nullptr;
  mixui::SetText(pkColor != nullptr ? pkColor->GetControl(L"SFR_SDW") : nullptr, TTW(1607));
}
