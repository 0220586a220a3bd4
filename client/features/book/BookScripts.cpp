/*
 * Gives the interface's Lua scripts the functions that the book's windows call. RegisterBookScript
 * binds script names to small wrappers, which take the window out of the script's handle and pass
 * it on to the part of the book that does the work. The wrappers keep no state and do not test the
 * window for null; that is left to the function they call. One function goes the other way and
 * calls back into the script to open a tab.
 */
#include "client/features/book/BookScripts.h"

#include "client/features/book/QdBookActorPreview.h"
#include "client/features/book/QdBookActorSlot.h"
#include "client/features/book/QdBookItemToolTip.h"
#include "client/features/book/QdBookMedalButton.h"
#include "client/features/book/QdBookNpcLocation.h"
#include "client/features/book/QdBookNpcs.h"
#include "client/features/book/QdBookQuestDetails.h"
#include "client/features/book/QdBookQuestPage.h"
#include "client/features/book/QdBookRankPage.h"
#include "client/features/book/QdBookRecommendItems.h"
#include "client/features/book/QdBookWorldPage.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The result of Show is dropped, so a kind outside the presets shows no tooltip and gives the
// script no error.
void CallBookItemToolTip(lwUIWnd kIcon, int32_t iKind, lwPoint2 kAt) {
  QdBookItemToolTip::Show(kIcon.GetWnd(), iKind, kAt());
}

void SetClearBestItem(lwUIWnd kPage) { QdBookItemToolTip::ClearBestItems(kPage.GetWnd()); }

// The kind is a byte further on, so the range is tested before the cast. Without the test 257
// would wrap to 1 and count as the pick of an NPC.
void ClickActorSlot(lwUIWnd kEntry, int32_t iKind) {
  if (iKind >= 0 && iKind <= 0xFF) QdBookActorSlot::ClickActorSlot(kEntry.GetWnd(), static_cast<uint8_t>(iKind));
}

void CallActorInfo(lwUIWnd kButton) { QdBookActorPreview::CallActorInfo(kButton.GetWnd()); }

bool SetWorldPage(lwUIWnd kPage, int32_t iMapNo, int32_t iMode) {
  return QdBookWorldPage::SetWorldPage(kPage.GetWnd(), iMapNo, iMode);
}

void SetBookMiniMap(lwUIWnd kWnd, int32_t iMapNo) { QdBookWorldPage::SetBookMiniMap(kWnd.GetWnd(), iMapNo); }

void OnClickBookNPC(lwUIWnd kEntry) { QdBookNpcs::OnClickBookNPC(kEntry.GetWnd()); }

void ClickSearchMyLoc(lwUIWnd kButton) { QdBookWorldPage::ClickSearchMyLoc(kButton.GetWnd()); }

void ClickSearchNpcLoc(lwUIWnd kButton) { QdBookNpcLocation::ClickSearchNpcLoc(kButton.GetWnd()); }

void SetQuestPage(lwUIWnd kPage, int32_t iMode) { QdBookQuestPage::SetQuestPage(kPage.GetWnd(), iMode); }

void OnClickBookQuest(lwUIWnd kButton) { QdBookQuestDetails::OnClickBookQuest(kButton.GetWnd()); }

void OnClickQuestListTypeChange(lwUIWnd kPage) { QdBookQuestPage::OnClickQuestListTypeChange(kPage.GetWnd()); }

int32_t OnClickBookAchieveIcon(lwUIWnd kIcon) { return QdBookMedalButton::OnClickBookAchieveIcon(kIcon.GetWnd()); }

void OnClickBookAchieveGetItem(lwUIWnd kButton) { QdBookMedalButton::OnClickBookAchieveGetItem(kButton.GetWnd()); }

void OnClickSetBestItem(lwUIWnd kPage) { QdBookRecommendItems::OnClickSetBestItem(kPage.GetWnd()); }

// The medal book opened at its first tab.
void OnCallDetailAchievementView() {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkBook = kManager.FindActive(L"FRM_BOOK1");
  // A book that is already open is used as it is; it is activated only when none is found.
  if (pkBook == nullptr) pkBook = kManager.Activate(L"FRM_BOOK1", false, L"");
  XUI::CXUI_Wnd* pkTab = pkBook != nullptr ? pkBook->GetControl(L"CBTN_TAB1") : nullptr;
  // The tab is changed by the script's own handler, so its page logic is not repeated here.
  // Without the book or the tab nothing happens.
  if (pkTab != nullptr) CallScript("UI_Click_Book_Tab", lwUIWnd(pkTab));
}

}  // namespace

// The quoted names are what scripts call. Renaming one breaks its callers, while the C++ function
// behind it can be renamed freely.
void RegisterBookScript(lua_State* L) {
  lua_tinker::def(L, "ClickActorSlot", &ClickActorSlot);
  lua_tinker::def(L, "CallActorInfo", &CallActorInfo);
  lua_tinker::def(L, "SetWorldPage", &SetWorldPage);
  lua_tinker::def(L, "SetBookMiniMap", &SetBookMiniMap);
  lua_tinker::def(L, "ClickSearchMyLoc", &ClickSearchMyLoc);
  lua_tinker::def(L, "ClickSearchNpcLoc", &ClickSearchNpcLoc);
  lua_tinker::def(L, "SetQuestPage", &SetQuestPage);
  lua_tinker::def(L, "OnClickBookQuest", &OnClickBookQuest);
  lua_tinker::def(L, "OnClickQuestListTypeChange", &OnClickQuestListTypeChange);
  lua_tinker::def(L, "OnClickBookNPC", &OnClickBookNPC);
  lua_tinker::def(L, "OnClickBookAchieveIcon", &OnClickBookAchieveIcon);
  lua_tinker::def(L, "OnClickBookAchieveGetItem", &OnClickBookAchieveGetItem);
  // Bound without a wrapper, so the parameters of RequestRanking itself are what the script has to
  // pass.
  lua_tinker::def(L, "OnClickBookRankPage", &QdBookRankPage::RequestRanking);
  lua_tinker::def(L, "OnClickSetBestItem", &OnClickSetBestItem);
  lua_tinker::def(L, "SetClearBestItem", &SetClearBestItem);
  lua_tinker::def(L, "CallBookItemToolTip", &CallBookItemToolTip);
  lua_tinker::def(L, "OnCallDetailAchievementView", &OnCallDetailAchievementView);
  lua_tinker::def(L, "OnCloseBookUI", &QdBookRecommendItems::OnCloseBookUI);
}
