/*
 * Opens and serves the buff window in steps: ReserveMyHomeUseDecoUIEvent asks for the current
 * house's record, OnCallUIUseDecoUI takes a record and fills the list for it, and
 * SendMyHomeUseDeco_Packet later sends what was ticked there. Nothing is stored here between the
 * steps; the ticks live in the list control. The list is filled from the house the record names,
 * while the sending uses the house of the current map.
 */
#include "client/features/housing/HomeDecoBuffs.h"

#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MyhomeBuffDisplay.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace HomeDecoBuffs {

namespace {

constexpr uint16_t kUseDecoration = 17244;
constexpr int32_t kNoHouseUnitBox = 1923;

}  // namespace

bool ReserveMyHomeUseDecoUIEvent() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  const QdHome* pkHome = pkWorld != nullptr ? pkWorld->GetHome() : nullptr;
  if (pkHome == nullptr) return false;
  const QdMyHome* pkHouse = pkHome->GetMyHome();
  // Outside a home the call fails quietly; inside a home whose unit is missing the player is told
  // so in a box.
  if (pkHouse == nullptr) {
    CallScript("CommonMsgBoxByTextTable", kNoHouseUnitBox, 1);
    return false;
  }
  HomeChecks::RequestMyHomeInfo(pkHouse->GetHomeAddress(), HomeChecks::kInfoDecorations);
  return true;
}

bool OnCallUIUseDecoUI(const SHouseInfo& kHouse) {
  const QdMyHome* pkHouse = HomeChecks::HouseUnitWithInventory(kHouse.houseGuid);
  if (pkHouse == nullptr) return false;
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(L"SFRM_HOME_USE_DECO");
  if (pkWindow == nullptr) return true;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_DECO_LIST"));
  if (pkList == nullptr) return false;
  // Rows left from an earlier opening would otherwise stand beside the new ones.
  pkList->ClearList();
  CONT_MYHOME_BUFF kBuffs;
  MyhomeBuffDisplay::GetMyhomeBuffList(pkHouse, kBuffs);
  MyhomeBuffDisplay::FillBuffList(*pkList, *pkHouse, kBuffs);
  return true;
}

bool SendMyHomeUseDeco_Packet(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkWindow = kWnd.GetWnd();
  if (QdWorld::GetWorld() == nullptr || pkWindow == nullptr) return false;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_DECO_LIST"));
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkList == nullptr || pkHouse == nullptr) return false;
  const std::vector<SItemPos> kPicked = TakePickedBuffs(*pkList);
  // Three ticked buffs make three packets with the same house ID and the script gets 3. With none
  // ticked nothing is sent, yet the script still runs, with 0.
  for (const SItemPos& kPos : kPicked) {
    Kt::Stream kPacket(kUseDecoration);
    kPacket.Push(pkHouse->GetID());
    kPacket.Push(kPos.x);
    kPacket.Push(kPos.y);
    g_kNetwork.SendPacket(kPacket);
  }
  CallScript("MyHome_DecoBuf_Particle", static_cast<int32_t>(kPicked.size()));
  return true;
}

void Register(lua_State* L) {
  lua_tinker::def(L, "ReserveMyHomeUseDecoUIEvent", &ReserveMyHomeUseDecoUIEvent);
  lua_tinker::def(L, "SendMyHomeUseDeco_Packet", &SendMyHomeUseDeco_Packet);
}

}  // namespace HomeDecoBuffs
