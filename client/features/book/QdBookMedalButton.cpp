/*
 * Offers a medal's reward on one click and asks for it on a second. The icon's click takes the
 * achievement number from its slot, tests it against the player's record and stores it in the
 * page's button. The button's click reads the number back from there, so that custom data is what
 * links the two steps. The request goes out without waiting for an answer, and the player's record
 * is not changed here.
 */
#include "client/features/book/QdBookMedalButton.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/ui/AchievementLookups.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace QdBookMedalButton {
namespace {

constexpr uint16_t kTakeRewardRequest = 16301;

// The definition's reward is completed and not yet taken by the player.
bool IsRewardWaiting(int32_t iNumber) {
  const auto& kDefs = Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefAchievements>();
  const auto kDef = kDefs.find(tagTBL_KEY<int>(iNumber));
  auto* pkPlayer = dynamic_cast<QdPlayer*>(IPilotRegistry::CurrentPlayerUnit());
  // Both lookups are tested before the definition or the player is dereferenced below.
  if (kDef == kDefs.end() || pkPlayer == nullptr) return false;
  const QdAchievements& kRecord = pkPlayer->GetAchievements();
  // The record is asked by the index derived from the definition, not by the achievement number
  // itself.
  const int32_t iIndex = achievement::SaveIndex(kDef->second);
  return kRecord.IsComplete(iIndex) && kRecord.IsRewardPending(iIndex);
}

POINT3INT LocationOf(const XUI::CXUI_Wnd* pkWnd) { return pkWnd != nullptr ? pkWnd->Location() : POINT3INT(); }

}  // namespace

int32_t OnClickBookAchieveIcon(XUI::CXUI_Wnd* pkIcon) {
  XUI::CXUI_Wnd* pkSlot = pkIcon != nullptr ? pkIcon->Parent() : nullptr;
  if (pkSlot == nullptr) return 0;
  const int32_t iNumber = QdQuestManUtil::CustomNumber(pkSlot);
  if (!IsRewardWaiting(iNumber)) return 0;
  XUI::CXUI_Wnd* pkList = pkSlot->Parent();
  XUI::CXUI_Wnd* pkPage = pkList != nullptr ? pkList->Parent() : nullptr;
  XUI::CXUI_Wnd* pkButton = pkPage != nullptr ? pkPage->GetControl(L"BTN_BOOK_GET_ACHIEVE_ITEM") : nullptr;
  // A page without the button still reports the number, so the caller learns of the waiting
  // reward.
  if (pkButton == nullptr) return iNumber;
  if (iNumber != 0) pkButton->VVisible(true);
  const POINT3INT kBook = LocationOf(XUI::CXUI_Manager::Instance().FindActive(L"FRM_BOOK1"));
  // The locations of book and page are taken off the mouse position to get a place inside the
  // page: mouse x 500, book 100 and page 20 give 380.
  pkButton->VSetLocation3(XUI::Globals().mousePos - kBook - pkPage->Location(), true);
  pkButton->SetCustomData(&iNumber, sizeof(iNumber));
  return iNumber;
}

void OnClickBookAchieveGetItem(XUI::CXUI_Wnd* pkButton) {
  const int32_t iNumber = QdQuestManUtil::CustomNumber(pkButton);
  if (iNumber <= 0) return;
  g_kNetwork.SendPacket(Kt::Stream(kTakeRewardRequest, iNumber));
  pkButton->VVisible(false);
}

}  // namespace QdBookMedalButton
