/*
 * Handles the script's travel commands for housing and the server's answer to going home. The town
 * list stores each town number in its row, and the move button reads it back from there to look up
 * the map to travel to. The town map button only asks for the house list and clears the picked
 * house. Going home passes several checks before its packet is sent, or is given to a confirmation
 * box when there is a group warning. ProcessPacket takes the answer and leaves the message to
 * HomeTexts.
 */
#include "client/features/housing/HomeTownTravel.h"

#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeTownMap.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/MapTownRows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace HomeTownTravel {

namespace {

constexpr uint16_t kGoHome = 17203;
constexpr uint16_t kGoHomeAnswer = 17206;
constexpr uint16_t kHomeListRequest = 17219;
constexpr uint16_t kTownTravel = 17223;
constexpr uint8_t kListTownMap = 1;
constexpr int32_t kHouseInterior = 0x80;
constexpr int32_t kNoGoingHome = 0xA787;
constexpr uint16_t kAbilNoGoingHome = 1103;
constexpr int32_t kConfirmBoxType = 27;

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

void OnCallOpenTownList() {
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(L"SFRM_SELECT_HOMETOWN");
  auto* pkList = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_TOWN")) : nullptr;
  if (pkList == nullptr) return;
  // Emptied first, so that opening the list again does not repeat the towns.
  pkList->ClearList();
  for (int16_t sTown : QdHomeListMgr::Instance().OpenTowns()) {
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    SetChildText(pkItem->pWnd, L"SFRM_TOWN_SELECT_ITEM", HomeTexts::GetTownName(sTown));
    // The second text number is offset by the town number: town 1 reads text 2200, town 2 reads
    // 2201.
    SetChildText(pkItem->pWnd, L"BTN_REG", TTW(400084) + TTW(sTown + 2199));
    // The row keeps the town as the bytes of an int16_t. OnClickMoveToTown reads the same size
    // back, so both sides must change together.
    pkItem->pWnd->SetCustomData(&sTown, sizeof(sTown));
  }
}

// The town given, or with 0 the one the clicked row keeps.
void OnClickMoveToTown(lwUIWnd kWnd, int16_t sTown) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkRow = pkWnd != nullptr ? pkWnd->Parent() : nullptr;
  if (pkRow == nullptr) return;
  if (sTown == 0) pkRow->CopyCustomDataTo(&sTown, sizeof(sTown));
  int32_t iMapNo = 0;
  // A town without a map row ends here with a box; nothing is sent and the window stays open.
  if (!MapTownRows::FindTownMap(sTown, iMapNo)) return ShowBox(201107);
  Kt::Stream kPacket(kTownTravel);
  kPacket.Push(iMapNo);
  kPacket.Push(int32_t{1});
  g_kNetwork.SendPacket(kPacket);
  // The clicked button lies inside a row, so the window to close is found by climbing to the top.
  TopWindow(pkWnd)->VClose();
}

void OnCallTownMinimap() {
  Kt::Stream kPacket(kHomeListRequest);
  kPacket.Push(kListTownMap);
  g_kNetwork.SendPacket(kPacket);
  // Drops an earlier pick, so that OnTownMapList starts from the current map's town and not from
  // that house.
  HomeTownMap::SetPickedHouse(Kt::GUID());
}

void OnClickGoToMyHome() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  // The mask 0xA787 includes the house interior bit 0x80, so the first test is needed to let a
  // player inside a house through. Elsewhere a single bit of the mask is enough to refuse.
  if ((pkWorld->GetAttr() & kHouseInterior) == 0 && (pkWorld->GetAttr() & kNoGoingHome) != 0) return ShowBox(201510);
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  if (pkPlayer == nullptr) return ShowBox(201055);
  if (pkPlayer->GetAbil(kAbilNoGoingHome) > 0) {
    QdChatMgrClient::Instance().AddWarnData(TTW(201209), 1, 0);
    return;
  }
  // Built before the warning is looked at, because both ways out use it: sent at once, or handed
  // to the box.
  Kt::Stream kPacket(kGoHome);
  pkPlayer->GetHomeAddress().WriteToPacket(kPacket);
  const std::wstring kGroup = HomeChecks::GroupWarning();
  if (kGroup.empty()) {
    g_kNetwork.SendPacket(kPacket);
    return;
  }
  CallOkCancelBox(kGroup + TTW(201120), 96, 97, &kPacket, true, kConfirmBoxType, nullptr, true);
}

}  // namespace

bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != kGoHomeAnswer) return false;
  uint32_t uiResult = 0;
  // An answer too short for its result shows no message but still counts as handled, so the caller
  // gets true.
  if (kPacket.Pop(uiResult)) HomeTexts::CheckMyHomeResult(uiResult);
  return true;
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnCallOpenTownList", &OnCallOpenTownList);
  lua_tinker::def(L, "OnClickMoveToTown", &OnClickMoveToTown);
  lua_tinker::def(L, "OnCallTownMinimap", &OnCallTownMinimap);
  lua_tinker::def(L, "OnClickGoToMyHome", &OnClickGoToMyHome);
}

}  // namespace HomeTownTravel
