/*
 * Sets the captions of the party tab's people-finder and create buttons by whether the player's
 * unit belongs to a party. The buttons are reached through the active community window, and
 * nothing changes when that window is closed.
 */
#include "client/features/community/PartyTabButtons.h"

#include "client/features/community/GuildWindows.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Text numbers come in pairs, one caption for a player in a party and one for a player alone.
constexpr int32_t FIND_IN_PARTY_TEXT = 401207;
constexpr int32_t FIND_ALONE_TEXT = 401208;
constexpr int32_t CREATE_IN_PARTY_TEXT = 400565;
constexpr int32_t CREATE_ALONE_TEXT = 400576;

bool IsInParty() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // Without a player unit the answer is no, so the captions for a player alone are shown.
  return pkPlayer != nullptr && pkPlayer->GetPartyGuid().IsNotNull();
}

}  // namespace

void PartyTabButtons::Refresh_Part_People_FindWnd() {
  XUI::CXUI_Wnd* pkCommunity = GuildWindows::Active(L"SFRM_COMMUNITY");
  XUI::CXUI_Wnd* pkParty = pkCommunity != nullptr ? pkCommunity->GetControl(L"FRM_PARTY") : nullptr;
  XUI::CXUI_Wnd* pkFind = pkParty != nullptr ? pkParty->GetControl(L"BTN_PARTY_PEOPLE_FIND") : nullptr;
  XUI::CXUI_Wnd* pkCreate = pkParty != nullptr ? pkParty->GetControl(L"BTN_PARTY_CREATE") : nullptr;
  // Both buttons must exist before either is changed, so the two captions always agree.
  if (pkFind == nullptr || pkCreate == nullptr) return;
  const bool bInParty = IsInParty();
  pkFind->VSetText(TTW(bInParty ? FIND_IN_PARTY_TEXT : FIND_ALONE_TEXT));
  pkCreate->VSetText(TTW(bInParty ? CREATE_IN_PARTY_TEXT : CREATE_ALONE_TEXT));
}
