/*
 * Fills the event mission's entry window from one SMissionEntryInfo. FillEventEntry asks the UI
 * manager for the window, hands the entry key and progress to ShowCardField, and passes each card
 * found in the returned field to FillEventCard. Without a manager, window or field nothing is
 * filled, and a missing card is skipped while the others go on.
 */
#include "client/features/mission/EventEntryWindow.h"

#include <string>

#include "client/features/mission/MissionEntryControls.h"
#include "client/features/mission/SMissionEntryInfo.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The level whose state marks every card's picture (and the first card's
// clear mark) of an event mission.
constexpr int32_t kEventMarkLevel = 4;

void FillEventCard(XUI::CXUI_Wnd& kCard, int32_t iCard, const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Wnd* pkPicture = kCard.GetControl(L"IMG_BG");
  XUI::CXUI_Wnd* pkClear = MissionEntry::Child(pkPicture, L"IMG_CLEAR");
  const uint8_t byMark = kInfo.abyLevelState[kEventMarkLevel];
  if (iCard == 0 && byMark == SMissionEntryInfo::kCleared) MissionEntry::Show(pkClear, true);
  // The event-wide mark is applied before the card's own state is looked at, so even a card that
  // is not offered turns gray while the event level is locked.
  if (pkPicture != nullptr && byMark == SMissionEntryInfo::kLocked) pkPicture->SetGrayScale(true);
  const uint8_t byState = kInfo.abyLevelState[iCard];
  if (byState == SMissionEntryInfo::kNotOffered) return;
  MissionEntry::SetInt(kCard, iCard);
  // A card shows one star more than its index: card 0 shows IMG_STAR0 alone, card 2 shows
  // IMG_STAR0 to IMG_STAR2.
  for (int32_t i = 0; i < SMissionEntryInfo::kLevels; ++i) {
    if (iCard >= i) MissionEntry::Show(kCard.GetControl(L"IMG_STAR" + std::to_wstring(i)), true);
  }
  if (byState == SMissionEntryInfo::kCleared) MissionEntry::Show(pkClear, true);
  if (pkPicture != nullptr && byState == SMissionEntryInfo::kLocked) pkPicture->SetGrayScale(true);
  if (byState == SMissionEntryInfo::kNew) MissionEntry::Show(kCard.GetControl(L"IMG_NEW"), true);
}

}  // namespace

void FillEventEntry(const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Call(MissionEntry::kEventWindow, false, L"") : nullptr;
  XUI::CXUI_Wnd* pkField =
      pkWindow != nullptr ? MissionEntry::ShowCardField(*pkWindow, kInfo.iEntryKey, kInfo.byProgress) : nullptr;
  if (pkField == nullptr) return;
  for (int32_t k = 0; k < SMissionEntryInfo::kLevels; ++k) {
    if (XUI::CXUI_Wnd* pkCard = MissionEntry::Card(pkField, k)) FillEventCard(*pkCard, k, kInfo);
  }
}
