/*
 * Draws one destination row and supplies the key and the order by which the list finds and sorts
 * its rows. The stored price already carries the cut made by the create policy; Refresh takes the
 * premium cut off on top, for display only.
 */
#include "client/features/maps/QdTransPortListUI.h"

#include <algorithm>
#include <cstring>

#include "client/features/maps/ApplyRate.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"

namespace lwTransTower {

namespace {

constexpr int32_t kTransportText = 2703;
constexpr int32_t kTransportHereText = 2709;

// The player's premium fare cut in 1/10000; 0 without it.
int32_t PremiumRate() {
  const CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  const QdPremiumService* pkPremium = pkPlayer != nullptr ? pkPlayer->GetPremiumService() : nullptr;
  const auto* pkDiscount = pkPremium != nullptr ? pkPremium->GetService<S_PST_TranstowerDiscount>() : nullptr;
  return pkDiscount != nullptr ? pkDiscount->Rate : 0;
}

}  // namespace

Kt::GUID QdTransPortListUI::MakeKey(uint32_t uiGroundNo, uint16_t usDestinationNo) {
  // Starting from zeros gives the unused bytes a fixed value, so the same ground and destination
  // make the same key each time.
  uint8_t abyKey[sizeof(Kt::GUID)] = {};
  std::memcpy(abyKey, &uiGroundNo, sizeof uiGroundNo);
  std::memcpy(abyKey + sizeof uiGroundNo, &usDestinationNo, sizeof usDestinationNo);
  Kt::GUID kKey;
  std::memcpy(&kKey, abyKey, sizeof kKey);
  return kKey;
}

// The casts are unchecked, so both items must be rows of this class. The name is compared together
// with any colour tag in front of it.
bool QdTransPortListUI::Less(const XUI::CXUI_List2_Item* pkFirst, const XUI::CXUI_List2_Item* pkSecond) {
  const auto* pkA = static_cast<const QdTransPortListUI*>(pkFirst);
  const auto* pkB = static_cast<const QdTransPortListUI*>(pkSecond);
  if (pkA->m_kEntry.displayOrder != pkB->m_kEntry.displayOrder)
    return pkA->m_kEntry.displayOrder < pkB->m_kEntry.displayOrder;
  return pkA->m_kName < pkB->m_kName;
}

void QdTransPortListUI::Refresh() {
  XUI::CXUI_Wnd* pkRow = Window();
  if (pkRow == nullptr) return;
  if (XUI::CXUI_Wnd* pkTarget = pkRow->GetControl(L"SFRM_TARGET")) pkTarget->VSetText(m_kName);
  if (XUI::CXUI_Wnd* pkPrice = pkRow->GetControl(L"SFRM_PRICE")) {
    // The cut is taken from a local copy, so repeated refreshes do not add up. A negative cut
    // counts as 0 and cannot raise the fare.
    int64_t i64Price = m_kEntry.price;
    i64Price -= std::max<int64_t>(ApplyRate(i64Price, PremiumRate()), 0);
    pkPrice->VSetText(MakeMoneyText(i64Price, false, true));
  }
  if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(pkRow->GetControl(L"BTN_TRANSPORT"))) {
    // Travel needs an opened ground that the player is not already standing in.
    pkButton->VDisable(!m_bOpened || m_bHere);
    pkButton->VSetText(TTW(m_bHere ? kTransportHereText : kTransportText));
  }
  if (XUI::CXUI_Wnd* pkCheck = pkRow->GetControl(L"IMG_CHECKBT")) pkCheck->SetUVIndex(m_bOpened ? 3 : 1);
  if (XUI::CXUI_Wnd* pkCover = pkRow->GetControl(L"IMG_COVER")) pkCover->VVisible(!m_bOpened);
  if (XUI::CXUI_Wnd* pkHere = pkRow->GetControl(L"IMG_HERE")) pkHere->VVisible(m_bHere);
}

}  // namespace lwTransTower
