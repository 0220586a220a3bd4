/*
 * Sets up the screen a player sees inside a house and opens the house's post box and safe from it.
 * OnCallHomeInOwnerAndUserUI shows the owner window and house menu, closes the usual field windows
 * and switches the chat to the house preset. The post box and the safe share OpenHouseBox and
 * differ only in the SHouseBox given to it. The house is looked up anew through HomeChecks on each
 * call, and the functions are reached through the names bound in Register.
 */
#include "client/features/housing/HomeOwnerWindows.h"

#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"

namespace HomeOwnerWindows {

namespace {

constexpr const wchar_t* kOwnerId = L"FRM_MYHOME_OWNER";
constexpr uint16_t kAbilVisitsToday = 6101;
constexpr uint16_t kAbilVisitsTotal = 6102;
constexpr uint16_t kAbilUseKind = 5019;
constexpr uint8_t kFurnitureBag = 8;
constexpr int32_t kHouseChatPreset = 3;
constexpr int32_t kDefaultChatTab = -1;
constexpr size_t kOwnerTextBuffer = 260;

// What tells one kind of box from another: the use kind its item definition must have, the text
// shown when the house has none, and the script function that opens its window.
struct SHouseBox {
  int32_t iUseKind;
  int32_t iMissingBox;
  const char* pcOpenScript;
};
constexpr SHouseBox kPostBox{67, 201117, "CallPostUI"};
constexpr SHouseBox kSafe{68, 201118, "CallInvSafeUI"};

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

void UpdateVisitInfo(XUI::CXUI_Wnd* pkWnd) {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  // A null window is accepted, so callers can pass the result of GetControl or GetWnd unchecked.
  if (pkWnd == nullptr || pkHouse == nullptr) return;
  SetChildText(pkWnd, L"FRM_TODAY_NUM", std::to_wstring(pkHouse->GetAbil(kAbilVisitsToday)));
  SetChildText(pkWnd, L"FRM_TOTAL_NUM", std::to_wstring(pkHouse->GetAbil(kAbilVisitsTotal)));
}

void OnUpdateHomeVisitInfo(lwUIWnd kWnd) { UpdateVisitInfo(kWnd.GetWnd()); }

void OnCallHomeInOwnerAndUserUI() {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  if (QdWorld::GetWorld() == nullptr || pkWindows == nullptr) return;
  XUI::CXUI_Wnd* pkOwner = ActivateHomeWindow(kOwnerId);
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkOwner == nullptr || pkHouse == nullptr) return;
  SetChildText(pkOwner, L"SFRM_NAME", FormatTTW(201078, kOwnerTextBuffer, pkHouse->GetOwnerName()));
  UpdateVisitInfo(pkOwner->GetControl(L"SFRM_VISIT_INFO"));
  ActivateHomeWindow(L"SFRM_MYHOME_MENU");
  pkWindows->Call(L"Bg_XP_Bar", false, std::wstring());
  // These are windows of play outside the house; they are closed by name, one after the other.
  for (const wchar_t* pcField :
       {L"FormHero", L"QuickInv", L"SFRM_SYSTEMMENU", L"QuickMenu", L"QuickInvEx", L"FRM_PARTY_STATE"}) {
    pkWindows->Close(pcField);
  }
  QdChatMgrClient::Instance().SetChatStation(kHouseChatPreset);
  UIChatWindowGlobals::CallChatWindow(kDefaultChatTab);
  auto* pkGoHome = dynamic_cast<XUI::CXUI_Button*>(pkOwner->GetControl(L"BTN_GO_MYHOME"));
  const CUnit* pkPlayer = HomeChecks::PlayerUnit();
  // The button is the last step, so a layout without it or a missing player unit leaves the rest
  // of the screen set up.
  if (pkGoHome == nullptr || pkPlayer == nullptr) return;
  // Only a visitor who owns a house may go home from here.
  pkGoHome->VDisable(pkPlayer->GetHomeAddress().IsEmpty() || HomeChecks::IsOwnedByPlayer(*pkHouse));
}

// Opens the window of the house's first usable box of the kind, by item
// number (of one number the first in position order), or says why not.
void OpenHouseBox(const SHouseBox& kBox) {
  if (QdWorld::GetWorld() == nullptr) return;
  // Owning a house is checked first, so a player without one gets only this text and not also the
  // box CheckMyHome shows in another player's house.
  if (!HomeChecks::CheckExistHaveHome() || !HomeChecks::CheckMyHome()) return ShowBox(201112);
  QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return;
  const QdInventory* pkBag = pkHouse->GetInven();
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // The map sorts by item number, which decides the box that is tried first: with number 500 in
  // slot 0 and number 300 in slot 4, 300 comes first. emplace does not replace an entry already
  // there.
  std::map<int32_t, QdBase_Item> kBoxes;
  const int32_t iSlots = pkBag->GetMaxIDX(kFurnitureBag);
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    QdBase_Item kItem;
    // A result other than 0 means the slot gave no item; such gaps are skipped and the search goes
    // on.
    if (pkBag->GetItem(kFurnitureBag, static_cast<uint8_t>(iSlot), kItem) != 0) continue;
    const CItemDef* pkDef = kDefs.GetDef(kItem.ItemNo());
    if (pkDef != nullptr && pkDef->GetAbil(kAbilUseKind) == kBox.iUseKind) kBoxes.emplace(kItem.ItemNo(), kItem);
  }
  // No box of this kind at all has its own text, apart from the one at the end for boxes that
  // exist but cannot be used.
  if (kBoxes.empty()) return ShowBox(kBox.iMissingBox);
  for (const auto& [iItemNo, kItem] : kBoxes) {
    // A time left of 0 still counts as usable; only a negative one rules the box out.
    if (kItem.IsEmpty() || kItem.GetUseTimeLeft() < 0) continue;
    // The script gets the house's ID, not the item's, and the return keeps a second usable box
    // from opening another window.
    CallScript(kBox.pcOpenScript, lwGUID(pkHouse->GetID()));
    return;
  }
  ShowBox(201511);
}

void OnClickHomePost() { OpenHouseBox(kPostBox); }
void OnClickHomeSafeInv() { OpenHouseBox(kSafe); }
bool IsUseCashShop() { return QdHomeListMgr::Instance().IsUseCashShop(); }

}  // namespace

void Register(lua_State* L) {
  lua_tinker::def(L, "OnCallHomeInOwnerAndUserUI", &OnCallHomeInOwnerAndUserUI);
  lua_tinker::def(L, "OnUpdateHomeVisitInfo", &OnUpdateHomeVisitInfo);
  lua_tinker::def(L, "OnClickHomePost", &OnClickHomePost);
  lua_tinker::def(L, "OnClickHomeSafeInv", &OnClickHomeSafeInv);
  lua_tinker::def(L, "IsUseCashShop", &IsUseCashShop);
}

}  // namespace HomeOwnerWindows
