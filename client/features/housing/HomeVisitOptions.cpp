/*
 * Fills the window that says who may visit the player's house and sends back what was ticked. The
 * script first calls ReserveMyHomeOptionEvent, which only asks for the house's record;
 * OnCallUIHomeOption then shows a record's flags, and SendMyHomeOption_Packet gathers the buttons
 * into one flag byte. Both directions run over the same table, which ties each flag to its button.
 */
#include "client/features/housing/HomeVisitOptions.h"

#include <array>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/CUnit.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace HomeVisitOptions {

namespace {

constexpr uint16_t kSendOptions = 17246;

// One visit flag and the check button that stands for it.
struct SVisitOption {
  uint8_t byFlag;
  const wchar_t* pcButton;
};
// In the option script's order, from 1.
constexpr std::array<SVisitOption, 4> kOptions{{{SHouseInfo::kVisitEveryone, L"CBTN_PUBLIC_HOME_ON"},
                                                {SHouseInfo::kVisitFriends, L"CBTN_PUBLIC_FRIEND_ON"},
                                                {SHouseInfo::kVisitCouple, L"CBTN_PUBLIC_COUPLE_ON"},
                                                {SHouseInfo::kVisitGuild, L"CBTN_PUBLIC_GUILD_ON"}}};

// Opens no window itself. The result tells the script whether the request was made: false means a
// check failed or the player has no house address.
bool ReserveMyHomeOptionEvent() {
  if (!HomeChecks::CheckMyHome()) return false;
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetHomeAddress().IsEmpty()) {
    CallScript("CommonMsgBoxByTextTable", 201055, 1);
    return false;
  }
  HomeChecks::RequestMyHomeInfo(pkPlayer->GetHomeAddress(), HomeChecks::kInfoVisitOptions);
  return true;
}

bool SendMyHomeOption_Packet(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWindow = kWnd.GetWnd();
  if (pkWindow == nullptr) return true;
  uint8_t byFlags = 0;
  for (const SVisitOption& kOption : kOptions) {
    // A missing button counts as not ticked, so its flag is sent as cleared.
    auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(pkWindow->GetControl(kOption.pcButton));
    if (pkButton != nullptr && pkButton->GetCheckState()) byFlags |= kOption.byFlag;
  }
  Kt::Stream kPacket(kSendOptions);
  // The house is the list manager's current one, not one kept by the window, so that record must
  // still be the edited house when the player confirms.
  kPacket.Push(QdHomeListMgr::Instance().CurrentHouse().houseGuid);
  kPacket.Push(byFlags);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

}  // namespace

bool OnCallUIHomeOption(const SHouseInfo& kHouse) {
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(L"SFRM_HOME_MAN_OPTION");
  if (pkWindow == nullptr) return true;
  // Apartments are never open to everyone.
  const bool bApartment = QdHomeListMgr::Instance().IsAptTown(kHouse.town);
  for (size_t i = 0; i < kOptions.size(); ++i) {
    // Index 0 must stay the everyone entry, since the apartment rule is tied to that position. For
    // an apartment its button is shown off even when the flag is set.
    const bool bOn = (kHouse.visitFlags & kOptions[i].byFlag) != 0 && !(i == 0 && bApartment);
    // The script counts from 1, so the friends entry at index 1 is passed as 2.
    CallScript("MyHome_Option_ChkBtn_OnOff", lwUIWnd(pkWindow), static_cast<int32_t>(i + 1), bOn);
  }
  return true;
}

void Register(lua_State* L) {
  lua_tinker::def(L, "ReserveMyHomeOptionEvent", &ReserveMyHomeOptionEvent);
  lua_tinker::def(L, "SendMyHomeOption_Packet", &SendMyHomeOption_Packet);
}

}  // namespace HomeVisitOptions
