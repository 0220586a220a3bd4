/*
 * Fills the achievement windows from the definition tables, the player's progress and the lists
 * built by the lookup functions. CheckAchieveStatusNfy collects candidates, picks one at random
 * for the status window and puts the nearly finished ones into its icon slots, while
 * OpenRecommandAchieveInfo lists what the last level check left in NewAchievements.
 * AddAchieveAlert stores a counter number in an alert row, and OpenAchievementInfo reads such a
 * number back to find the goal to show. Rows and icons carry their numbers as raw custom data, so
 * writer and reader must agree on type and size. Missing controls are mostly skipped, leaving the
 * rest of the window filled.
 */
#include "client/ui/AchieveWindows.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "base/util/Random.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdAchieveProgress.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/WindowTextStyle.h"
#include "client/world/objects/IWorld.h"
#include "rules/premium/QdAchievements.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/tagTextStyle.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_List.h"

namespace {

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

// A number of 0 or less gives an empty text without asking the table.
std::wstring DefString(int32_t iNumber, int32_t iText) {
  std::wstring kText;
  if (iNumber > 0) Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iText, kText);
  return kText;
}

std::wstring Description(const SAchievementDef& kDef) {
  std::wstring kText;
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(achievement::DescriptionText(kDef), kText);
  return kText;
}

void SetProgressBar(XUI::CXUI_Wnd* pkParent, int32_t iSaveIndex) {
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkParent->GetControl(L"ANB_PERCENT"));
  if (!pkBar) return;
  const QdAchieveProgress kProgress(iSaveIndex, OverlayServices().PlayerUnit());
  pkBar->SetMax(kProgress.GetTarget());
  pkBar->SetNow(kProgress.GetCurrent());
  // The markup recolours everything from the slash on: 3 of 10 becomes "3{C=0xFFFFFFFF/}/10", so
  // the current value keeps the bar's own text colour.
  pkBar->VSetText(std::to_wstring(kProgress.GetCurrent()) + L"{C=0xFFFFFFFF/}/" + std::to_wstring(kProgress.GetTarget()));
}

void Show(XUI::CXUI_Wnd* pkControl, bool bShow) {
  if (pkControl) pkControl->VVisible(bShow);
}

// The reward item into the icon, or the icon hidden without one.
bool SetRewardIcon(XUI::CXUI_Wnd* pkIcon, int32_t iItemNo, std::wstring* pkOptionText) {
  std::vector<uint8_t> kItem;
  std::wstring kOptions;
  const bool bMade = OverlayServices().MakeRewardItem(iItemNo, kItem, kOptions);
  // Handed out before the icon is checked, so the caller gets the option text even when the window
  // has no icon control.
  if (pkOptionText) *pkOptionText = kOptions;
  if (!pkIcon) return bMade;
  if (!bMade) {
    pkIcon->VVisible(false);
    return false;
  }
  pkIcon->SetCustomDataVector(kItem);
  pkIcon->SetInvalidate(true);
  pkIcon->VVisible(true);
  return true;
}

// The option lines as one line: ", " between them, none at the end.
std::wstring OneLine(std::wstring kText) {
  // "A\nB\n" becomes "A, B, " and the loop below trims it to "A, B". Commas or spaces that ended
  // the original text go too, and a text of nothing else ends up empty.
  ReplaceAll(kText, L"\n", Kt::vstring(std::wstring(L", ")));
  while (!kText.empty() && (kText.back() == L',' || kText.back() == L' ')) kText.pop_back();
  return kText;
}

void FillNearSlots(XUI::CXUI_Wnd* pkBig, const CONT_ACHIEVE_NEAR& kNear) {
  auto* pkBuilder = pkBig ? dynamic_cast<XUI::CXUI_Builder*>(pkBig->GetControl(L"BLD_ICON_SOON")) : nullptr;
  if (!pkBuilder) return;
  // The builder's grid sets how many slots are tried: 4 by 2 looks for FRM_ICON_SOON0 to
  // FRM_ICON_SOON7. Entries beyond the last slot are not shown.
  const int32_t iSlots = pkBuilder->CountX() * pkBuilder->CountY();
  auto kEntry = kNear.begin();
  for (int32_t i = 0; i < iSlots; ++i) {
    XUI::CXUI_Wnd* pkSlot = pkBig->GetControl(L"FRM_ICON_SOON" + std::to_wstring(i));
    XUI::CXUI_Wnd* pkIcon = pkSlot ? pkSlot->GetControl(L"IMG_ITEM") : nullptr;
    XUI::CXUI_Wnd* pkPercent = pkSlot ? pkSlot->GetControl(L"FRM_PERCENT") : nullptr;
    // The entry is not advanced here, so a slot with missing controls loses nothing: the next
    // usable slot takes the same achievement.
    if (!pkIcon || !pkPercent) continue;
    // Slots left over are emptied, or they would keep icons and percentages from an earlier
    // showing.
    if (kEntry == kNear.end()) {
      pkIcon->ClearCustomData();
      pkPercent->VSetText(L"");
      continue;
    }
    std::vector<uint8_t> kItem;
    std::wstring kOptions;
    // When the reward item can't be made the icon is cleared, but the slot still shows the
    // percentage and uses up the entry.
    if (OverlayServices().MakeRewardItem(achievement::RewardItem(kEntry->second), kItem, kOptions))
      pkIcon->SetCustomDataVector(kItem);
    else
      pkIcon->ClearCustomData();
    const QdAchieveProgress kProgress(kEntry->first.id, OverlayServices().PlayerUnit());
    pkPercent->VSetText(std::to_wstring(kProgress.GetPercent()) + L"%");
    ++kEntry;
  }
}

// The form the player left the window in, kept while a switch shows.
void ChooseStatusForm(XUI::CXUI_Wnd* pkStatus) {
  XUI::CXUI_Wnd* pkOpen = pkStatus->GetControl(L"BTN_SWITCH_OPEN");
  XUI::CXUI_Wnd* pkClose = pkStatus->GetControl(L"BTN_SWITCH_CLOSE");
  // With both switches hidden the visible form was not the player's choice: CheckAchieveStatusNfy
  // forces the small form when nothing is nearly done. Skipping the save then keeps the earlier
  // choice. A window without FRM_BIG is remembered as big.
  if (pkOpen && pkClose && (pkOpen->VIsVisible() || pkClose->VIsVisible())) {
    XUI::CXUI_Wnd* pkBig = pkStatus->GetControl(L"FRM_BIG");
    AchieveStatusBigForm() = !pkBig || pkBig->VIsVisible();
  }
  SwitchAchieveStatus(pkStatus, AchieveStatusBigForm());
}

// The reward's options slide through the moving window when they are
// wider than the frame around it.
void FitSlideTextEnd(QdMoveAnimateWnd& kSlide, int32_t iFrameWidth) {
  XUI::tagTextStyle kStyle;
  const bool bFont = WindowTextStyle(kSlide, kStyle);
  const int32_t iWidth = bFont ? StyledTextWidth(kStyle, kSlide.Text()) : 0;
  POINT3 kEnd = kSlide.GetEndPoint();
  // The end point is the full text width to the left: a text of 500 in a frame of 300 ends at
  // -500, one of 200 at 0 and so stays put. An equal width also gives 0, as does a window without
  // a usable font.
  kEnd.x = iWidth > iFrameWidth ? static_cast<float>(-iWidth) : 0.0f;
  kEnd.y = static_cast<float>(static_cast<int32_t>(kEnd.y));
  kEnd.z = static_cast<float>(static_cast<int32_t>(kEnd.z));
  kSlide.SetEndPoint(kEnd);
}

void SlideOptions(XUI::CXUI_Wnd* pkFrame, const std::wstring& kOptions) {
  auto* pkSlide = dynamic_cast<QdMoveAnimateWnd*>(pkFrame->GetControl(L"FMA_ABILS"));
  if (!pkSlide) return;
  // The text must be set first, because FitSlideTextEnd measures what the window holds.
  pkSlide->VSetText(kOptions);
  FitSlideTextEnd(*pkSlide, pkFrame->VGetSize().x);
}

// Recursive, so a check that is entered again on the same thread does not block itself.
std::recursive_mutex& StatusLock() {
  static std::recursive_mutex s_kLock;
  return s_kLock;
}

}  // namespace

bool& AchieveStatusBigForm() {
  static bool s_bBig = true;
  return s_bBig;
}

void CheckAchieveStatusNfy() {
  // Held for the whole check, so two threads can't both find the window inactive and fill it at
  // once.
  std::lock_guard<std::recursive_mutex> kGuard(StatusLock());
  QdOverlayServices& kServices = OverlayServices();
  if (!kServices.PlayerUnit() || !kServices.PlayerAchievements()) return;
  if (Windows().FindActive(L"FMA_ACHIEVEMENT_STATUS")) return;
  std::vector<SAchievementDef> kLevelList;
  CONT_ACHIEVE_NEAR kNear;
  CollectAchieveStatusCandidates(kLevelList, kNear);
  // Shuffles from the back: with three entries, index 2 swaps with one of 0 to 2, then index 1
  // with 0 or 1. Only the front entry is used afterwards.
  for (size_t i = kLevelList.size(); i > 1; --i) std::swap(kLevelList[i - 1], kLevelList[Kt::RandomBelow(static_cast<int32_t>(i))]);
  // Nearly finished achievements alone do not open the window; it needs one from the level list.
  if (kLevelList.empty()) return;
  const SAchievementDef& kDef = kLevelList.front();
  XUI::CXUI_Wnd* pkStatus = Windows().Activate(L"FMA_ACHIEVEMENT_STATUS", false, L"");
  if (!pkStatus) return;
  // Cleared only once the window is up; the returns above leave the request as it was.
  QdAchieveNfyMgr::Instance().ClearStatusRequest();
  SetFitTextToWnd(pkStatus->GetControl(L"FRM_TITLE"), Description(kDef), L"..", 0);
  SetProgressBar(pkStatus, achievement::SaveIndex(kDef));
  std::wstring kOptions;
  SetRewardIcon(pkStatus->GetControl(L"IMG_ITEM"), achievement::RewardItem(kDef), &kOptions);
  if (XUI::CXUI_Wnd* pkDescription = pkStatus->GetControl(L"FRM_DISCRIPT"))
    SlideOptions(pkDescription, OneLine(kOptions));
  FillNearSlots(pkStatus->GetControl(L"FRM_BIG"), kNear);
  // The big form exists for the nearly done icons, so without them the small one is forced. The
  // open button must be hidden after the switch, because SwitchAchieveStatus has just shown it.
  if (kNear.empty()) {
    SwitchAchieveStatus(pkStatus, false);
    Show(pkStatus->GetControl(L"BTN_SWITCH_OPEN"), false);
  } else {
    ChooseStatusForm(pkStatus);
  }
  // The alive time is divided by 1000 for the pause, so 5000 becomes 5.0.
  if (auto* pkMoving = dynamic_cast<QdMoveAnimateWnd*>(pkStatus))
    pkMoving->SetPauseTime(static_cast<float>(QdAchieveNfyMgr::Instance().GetStatusAliveTime() / 1000.0));
}

void SwitchAchieveStatus(XUI::CXUI_Wnd* pkStatus, bool bBig) {
  if (!pkStatus) return;
  Show(pkStatus->GetControl(L"BTN_SWITCH_CLOSE"), bBig);
  Show(pkStatus->GetControl(L"BTN_SWITCH_OPEN"), !bBig);
  XUI::CXUI_Wnd* pkBig = pkStatus->GetControl(L"FRM_BIG");
  XUI::CXUI_Wnd* pkSmall = pkStatus->GetControl(L"FRM_SMALL");
  Show(pkBig, bBig);
  Show(pkSmall, !bBig);
  XUI::CXUI_Wnd* pkForm = bBig ? pkBig : pkSmall;
  // The window takes the height of the form now shown and keeps its width. If that form's control
  // is missing the height becomes 0.
  const int32_t iHeight = pkForm ? pkForm->VGetSize().y : 0;
  pkStatus->VSetSize(POINT2(pkStatus->VGetSize().x, iHeight), true);
}

void OpenRecommandAchieveInfo() {
  QdOverlayServices& kServices = OverlayServices();
  const QdAchievements* pkState = kServices.PlayerAchievements();
  if (!kServices.PlayerUnit() || !pkState) return;
  XUI::CXUI_Wnd* pkWindow = Windows().Call(L"SFRM_NEW_ACHIEVEMENTS", false, L"");
  auto* pkList = pkWindow ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"ACHIEVEMENT_LIST")) : nullptr;
  if (!pkList) return;
  pkList->ClearList();
  // The list is emptied before this test, so old rows are gone even when the window closes again.
  if (NewAchievements().empty()) {
    pkWindow->VClose();
    return;
  }
  for (const auto& kEntry : NewAchievements()) {
    const SAchievementDef& kDef = kEntry.second;
    XUI::tagListItem* pkItem = pkList->AddItem(std::to_wstring(achievement::SaveIndex(kDef)), 0);
    XUI::CXUI_Wnd* pkRow = pkItem ? pkItem->pWnd : nullptr;
    if (!pkRow) break;
    // The entries were unfinished when the level check collected them, while this asks the live
    // state. A row is therefore done if the player completed it since; the others are shown in
    // grey.
    const bool bDone = pkState->IsComplete(achievement::SaveIndex(kDef));
    const POINT3INT kAt = pkRow->Location();
    pkRow->VSetLocation3(kAt.x, kAt.y, bDone ? 1 : 2, false);
    const int32_t iNumber = achievement::Number(kDef);
    pkRow->SetCustomData(&iNumber, sizeof(iNumber));
    if (XUI::CXUI_Wnd* pkTitle = pkRow->GetControl(L"SFRM_TITLE")) {
      pkTitle->VSetText(DefString(iNumber, achievement::NameText(kDef)));
      pkTitle->SetGrayScale(!bDone);
    }
    SetFitTextToWnd(pkRow->GetControl(L"FRM_DISCRIPT"), DefString(iNumber, achievement::DescriptionText(kDef)), L"..",
                    0);
    XUI::CXUI_Wnd* pkIcon = pkRow->GetControl(L"IMG_ITEM");
    if (SetRewardIcon(pkIcon, achievement::RewardItem(kDef), nullptr)) pkIcon->SetGrayScale(!bDone);
    SetProgressBar(pkRow, achievement::SaveIndex(kDef));
  }
}

void OpenAchievementInfo(XUI::CXUI_Wnd* pkAlert) {
  if (!pkAlert) return;
  int32_t iCounter = 0;
  // The counter has to be copied out before the alert is closed.
  pkAlert->CopyCustomDataTo(&iCounter, sizeof(iCounter));
  pkAlert->VClose();
  SAchievementDef kDef;
  // With false the search gives the first goal not below the player's present value, while
  // AddAchieveAlert asks for the one after a goal just passed.
  if (!FindNextAchievement(iCounter, kDef, false)) return;
  XUI::CXUI_Wnd* pkInfo = Windows().Activate(L"FRM_ACHIEVEMENT_INFO", false, L"");
  if (!pkInfo) return;
  XUI::CXUI_Wnd* pkMedal = pkInfo->GetControlOfType(L"ICON_MEDAL", XUI::TYPE_ICON);
  XUI::CXUI_Wnd* pkText = pkInfo->GetControl(L"FRM_TEXT");
  if (!pkMedal || !pkText) return;
  const int32_t iNumber = achievement::Number(kDef);
  pkInfo->VSetText(GetAchievementName(iNumber, achievement::NameText(kDef)));
  const int32_t iReward = achievement::RewardItem(kDef);
  pkMedal->SetCustomData(&iReward, sizeof(iReward));
  pkText->VSetText(DefString(iNumber, achievement::DescriptionText(kDef)));
  // The automatic close is set up only with a current world; otherwise the window stays until
  // something else closes it.
  if (IWorld::GetCurrent())
    OverlayServices().AddTimer("CloseAchievementInfo", 6.0f, "CloseUI(\"FRM_ACHIEVEMENT_INFO\")");
}

void AddAchieveAlert(int32_t iAbilType) {
  // Both ends belong to the range: 61001 and 65000 pass, 61000 and 65001 are ignored.
  if (iAbilType < 61001 || iAbilType > 65000) return;
  SAchievementDef kDef;
  // Most counter changes end here, since a goal is found only at the one value right after a
  // reached goal and only if another goal follows.
  if (!FindNextAchievement(iAbilType, kDef, true)) return;
  XUI::CXUI_Wnd* pkWindow = Windows().Call(L"LST_ACHIEVEMENT", false, L"");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow);
  if (!pkList) return;
  XUI::tagListItem* pkItem = pkList->AddItem(L"", 0);
  XUI::CXUI_Wnd* pkRow = pkItem ? pkItem->pWnd : nullptr;
  if (!pkRow) return;
  if (XUI::CXUI_Wnd* pkAlert = pkRow->GetControl(L"FRM_ALERT")) {
    const int32_t iZero = 0;
    pkAlert->SetCustomData(&iZero, sizeof(iZero));
  }
  if (XUI::CXUI_Wnd* pkText = pkRow->GetControl(L"FRM_TEXT")) {
    const float fNow = OverlayServices().AppTime();
    pkText->SetCustomData(&fNow, sizeof(fNow));
    pkText->VSetText(GetAchievementName(achievement::Number(kDef), achievement::NameText(kDef)));
  }
  // This is the number OpenAchievementInfo copies out, as an int32_t on both sides.
  if (XUI::CXUI_Wnd* pkClick = pkRow->GetControl(L"FRM_INTERSEPT")) pkClick->SetCustomData(&iAbilType, sizeof(iAbilType));
}

void CloseAchievePopup() {
  XUI::CXUI_Wnd* pkPopup = Windows().FindActive(L"FRM_ACHIEVEMENT_POPUP");
  // Without an active pop-up the queue stays untouched, so a stray call can't drop an entry that
  // was not shown.
  if (!pkPopup) return;
  pkPopup->VClose();
  QdAchieveNfyMgr::Instance().PopPopup();
}
