/*
 * Runs the visit history window: it asks the server for the history, fills the slots from the
 * visitors kept by QdHomeListMgr, and acts on the selected one. The selection has no variable of
 * its own; it is the visibility of a slot's frame, set by SelectVisitHistoryItem and read by
 * IsSelected. Each filled slot also carries its visitor's guid, which the delete and friend
 * buttons use. A deletion goes through OpenVisitHistory again, so the slots are refilled and the
 * selection is cleared.
 */
#include "client/features/housing/HomeVisitWindows.h"

#include <list>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdMyHome.h"
#include "xui/base/CXUI_Wnd.h"

namespace HomeVisitWindows {

namespace {

constexpr const wchar_t* kHistoryId = L"SFRM_VISIT_HISTORY";
constexpr uint16_t kHistoryRequest = 17266;
constexpr uint8_t kAddFriend = 1;
constexpr uint32_t kSelectedColor = 0xFFA0410D;
constexpr uint32_t kUnselectedColor = 0xFF3D3413;
// Seconds are left out of the visit time; the parts add up to 64 + 32 + 16 + 8 + 4 = 124.
constexpr int32_t kCalendarMask =
    HomeTexts::TP_YEAR | HomeTexts::TP_MONTH | HomeTexts::TP_DAY | HomeTexts::TP_HOUR | HomeTexts::TP_MINUTE;

void ShowBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

std::vector<XUI::CXUI_Wnd*> Slots(XUI::CXUI_Wnd* pkWindow) { return BuilderSlots(pkWindow, L"BLD_ITEM"); }

// Colours both texts and shows or hides the frame. The frame is what counts as the selection, the
// colours are only display.
void SelectVisitHistoryItem(XUI::CXUI_Wnd& kSlot, bool bSelected) {
  for (const wchar_t* pcText : {L"SFRM_NAME", L"SFRM_TIME"}) {
    if (XUI::CXUI_Wnd* pkText = kSlot.GetControl(pcText))
      pkText->SetFontColor(bSelected ? kSelectedColor : kUnselectedColor);
  }
  if (XUI::CXUI_Wnd* pkFrame = kSlot.GetControl(L"FRM_ITEM_SELECT")) pkFrame->VVisible(bSelected);
}

bool IsSelected(XUI::CXUI_Wnd& kSlot) {
  XUI::CXUI_Wnd* pkFrame = kSlot.GetControl(L"FRM_ITEM_SELECT");
  // A hidden slot never counts as selected, even if its frame is still marked visible.
  return kSlot.VIsVisible() && pkFrame != nullptr && pkFrame->VIsVisible();
}

void SetVisitHistoryItem(XUI::CXUI_Wnd& kSlot, const SHomeVisitor& kVisit) {
  // A null guid stands for an empty entry; its slot is hidden and the old contents are left
  // untouched.
  if (kVisit.visitorGuid.IsNull()) return kSlot.VVisible(false);
  kSlot.VVisible(true);
  // SelectedSlot's callers read this guid to know which visitor to delete or to ask as a friend.
  kSlot.SetOwnerGuid(kVisit.visitorGuid);
  SetChildText(&kSlot, L"SFRM_NAME", kVisit.name);
  SetChildText(&kSlot, L"SFRM_TIME", HomeTexts::FormatTimeText(kVisit.date, kCalendarMask, true));
  XUI::CXUI_Wnd* pkHome = kSlot.GetControl(L"SFRM_HOME");
  XUI::CXUI_Wnd* pkGo = pkHome != nullptr ? pkHome->GetControl(L"BTN_VIEW_TO_GO") : nullptr;
  if (pkGo == nullptr) return;
  // A visitor without a house address gets text 420012 in place of the go button.
  pkGo->VVisible(!kVisit.home.IsEmpty());
  if (kVisit.home.IsEmpty()) pkHome->VSetText(TTW(420012));
}

void FillVisitHistoryList(XUI::CXUI_Wnd* pkWindow) {
  const std::vector<XUI::CXUI_Wnd*> kSlots = Slots(pkWindow);
  std::list<SHomeVisitor> kVisits;
  QdHomeListMgr::Instance().GetVisitors(kVisits);
  // The comparison is turned round to put the newest visit first.
  kVisits.sort([](const SHomeVisitor& kA, const SHomeVisitor& kB) { return kB.date < kA.date; });
  auto kNext = kVisits.begin();
  // Runs over the slots, not the visits. With ten slots and three visits, the last seven get an
  // empty visitor; with twelve visits, the two oldest are not shown.
  for (XUI::CXUI_Wnd* pkSlot : kSlots) {
    // Cleared before filling, because after a refill the slot may hold another visitor than the
    // one that was selected.
    SelectVisitHistoryItem(*pkSlot, false);
    SetVisitHistoryItem(*pkSlot, kNext != kVisits.end() ? *kNext++ : SHomeVisitor());
  }
}

// The first visible, selected slot beside the clicked button; box 420
// without one.
XUI::CXUI_Wnd* SelectedSlot(lwUIWnd kButton) {
  // The slots are searched in the button's parent, so the button has to be a direct child of the
  // history window.
  XUI::CXUI_Wnd* pkWindow = kButton.GetWnd() != nullptr ? kButton.GetWnd()->Parent() : nullptr;
  for (XUI::CXUI_Wnd* pkSlot : Slots(pkWindow)) {
    if (IsSelected(*pkSlot)) return pkSlot;
  }
  ShowBox(420);
  return nullptr;
}

// Sends a request without a body, and only from inside a house the player owns. The window is not
// opened here.
void OnClickMyHomeVisitHistory(lwUIWnd kWnd) {
  if (QdWorld::GetWorld() == nullptr || kWnd.GetWnd() == nullptr) return;
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  if (pkHouse == nullptr) return ShowBox(201502);
  if (!HomeChecks::IsOwnedByPlayer(*pkHouse)) return ShowBox(201112);
  Kt::Stream kPacket(kHistoryRequest);
  g_kNetwork.SendPacket(kPacket);
}

void OnClickVisitListItem(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkSlot = kWnd.GetWnd();
  XUI::CXUI_Wnd* pkWindow = pkSlot != nullptr ? pkSlot->Parent() : nullptr;
  // The builder is looked for to make sure that the clicked control is a slot directly in the
  // history window.
  if (pkWindow == nullptr || pkWindow->GetControl(L"BLD_ITEM") == nullptr) return;
  // Clearing the other slots first keeps at most one selected, which SelectedSlot relies on when
  // it takes the first it finds.
  for (XUI::CXUI_Wnd* pkOther : Slots(pkWindow)) SelectVisitHistoryItem(*pkOther, false);
  SelectVisitHistoryItem(*pkSlot, true);
}

void OnClickVisitListItemDelete(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkSlot = SelectedSlot(kWnd);
  if (pkSlot == nullptr) return;
  QdHomeListMgr::Instance().DeleteVisitor(pkSlot->OwnerGuid());
  OpenVisitHistory();
}

void OnClickVisitToFriendReg(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkSlot = SelectedSlot(kWnd);
  if (pkSlot == nullptr) return;
  SFriendItem kFriend;
  // Only the guid identifies the visitor in this command; the other fields of the item keep their
  // defaults.
  kFriend.guid = pkSlot->OwnerGuid();
  QdFriendMgr::Instance().SendFriend_Command(kAddFriend, kFriend);
}

}  // namespace

void OpenVisitHistory() {
  XUI::CXUI_Wnd* pkWindow = FindOpenHomeWindow(kHistoryId);
  if (pkWindow == nullptr) pkWindow = ActivateHomeWindow(kHistoryId);
  if (pkWindow != nullptr) FillVisitHistoryList(pkWindow);
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnClickMyHomeVisitHistory", &OnClickMyHomeVisitHistory);
  lua_tinker::def(L, "OnClickVisitListItem", &OnClickVisitListItem);
  lua_tinker::def(L, "OnClickVisitListItemDelete", &OnClickVisitListItemDelete);
  lua_tinker::def(L, "OnClickVisitToFriendReg", &OnClickVisitToFriendReg);
}

}  // namespace HomeVisitWindows
