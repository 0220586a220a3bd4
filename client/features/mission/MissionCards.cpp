/*
 * Fills the controls of the mission windows from the player's unit, the running quests and the
 * shared MissionSelection. Each function looks its controls up by name on every call and quietly
 * leaves out what is missing, so a layout may lack some of them. The bonus texts all pass through
 * GetPlayCountScale, and the picture functions fall back to a default picture when the mission has
 * none of its own.
 */
#include "client/features/mission/MissionCards.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdNiFile.h"
#include "client/features/mission/MissionQuestRecommendation.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The number of the mission the replay count below belongs to; GetMissionExpUI trusts the count
// only when this matches the mission asked about.
constexpr uint16_t kReplayedMissionAbil = 50151;
constexpr uint16_t kReplayCountAbil = 50152;
// The cap meets the slope without a jump: 14 plays give 2.4, and 15 would give 2.5 by the formula
// too.
constexpr int32_t kFullScalePlays = 15;
constexpr float kScalePerPlay = 0.1f;
constexpr float kFullScale = 2.5f;
constexpr int32_t kBonusText = 401065;
constexpr int32_t kCurrentBonusText = 401066;
constexpr size_t kBonusTextUnits = 256;
constexpr const char* kDefencePicture = "../Data/6_ui/mission/msDfsLft_%d.tga";
constexpr const char* kDefaultDefencePicture = "../Data/6_ui/mission/msDfsLft.tga";
constexpr const char* kDefaultMissionPicture = "../Data/6_ui/mission/ms010100_";

void SetBonusText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, int32_t iTextNo, int32_t iPlays) {
  XUI::CXUI_Wnd* pkText = kWindow.GetControl(pcId);
  if (pkText == nullptr) return;
  pkText->VSetText(FormatTTWOrEmpty(iTextNo, kBonusTextUnits, static_cast<double>(GetPlayCountScale(iPlays))));
}

// The card's quest lines, from the bottom up.
bool QuestLines(XUI::CXUI_Wnd& kCard, XUI::CXUI_Wnd* (&apkLines)[3]) {
  // Index 0 is the bottom line, so a caller that fills the array in order fills the card upwards.
  // The first missing control ends the search, and the entries after it stay as the caller set
  // them.
  const wchar_t* const apcIds[] = {L"FRM_QUEST_3", L"FRM_QUEST_2", L"FRM_QUEST_1"};
  for (int i = 0; i < 3; ++i) {
    apkLines[i] = kCard.GetControl(apcIds[i]);
    if (apkLines[i] == nullptr) return false;
  }
  return true;
}

}  // namespace

void MissionUISetQuest(XUI::CXUI_Wnd* pkWindow) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkWindow == nullptr || pkQuests == nullptr) return;
  for (int32_t iCard = 0; iCard < 2; ++iCard) {
    XUI::CXUI_Wnd* pkCard = pkWindow->GetControl(L"FRM_CARD" + std::to_wstring(iCard));
    XUI::CXUI_Wnd* apkLines[3] = {};
    // A card without all three lines is passed over, and the other card is still filled.
    if (pkCard == nullptr || !QuestLines(*pkCard, apkLines)) continue;
    // All lines are hidden first, so that a card with fewer quests than at its last fill shows no
    // old titles.
    for (XUI::CXUI_Wnd* pkLine : apkLines) pkLine->VVisible(false);
    std::map<int32_t, int32_t> kMarks;
    RecommendedMissionQuests kQuests;
    CollectMissionQuests(iCard, *pkQuests, kMarks, kQuests);
    auto kNext = kQuests.begin();
    for (XUI::CXUI_Wnd* pkLine : apkLines) {
      if (kNext == kQuests.end()) break;
      pkLine->VVisible(true);
      pkLine->VSetText(TTW(kNext->second->GetTitleTextNo()));
      ++kNext;
    }
  }
}

float GetPlayCountScale(int32_t iPlayCount) {
  // Zero and negative counts give 1.0 like the first play. The formula starts with the second,
  // which gives 2 * 0.1 + 1 = 1.2, so 1.1 does not occur.
  if (iPlayCount <= 1) return 1.0f;
  if (iPlayCount >= kFullScalePlays) return kFullScale;
  return static_cast<float>(iPlayCount) * kScalePerPlay + 1.0f;
}

void SetMissionDefenceHp(const Kt::GUID& kUnit, XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) {
    XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
    pkWindow = pkManager != nullptr ? pkManager->Activate(L"FRM_MISSION_DEFENCE_HP_BAR", false, L"") : nullptr;
  }
  XUI::CXUI_Wnd* pkBar = pkWindow != nullptr ? pkWindow->GetControl(L"BAR_HP") : nullptr;
  if (pkBar == nullptr) return;
  // The unit is set before the icon is looked up, so a window without IMG_ICON still has its bar
  // tied to the unit.
  pkBar->SetCustomData(&kUnit, sizeof(kUnit));
  XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"IMG_ICON");
  if (pkIcon == nullptr) return;
  char acPath[256];
  std::snprintf(acPath, sizeof(acPath), kDefencePicture, MissionSelection::Get().iMissionNo);
  // Mission 7 looks for msDfsLft_7.tga and takes the picture without a number when that file does
  // not exist.
  const std::string kPath = QdNiFile::FileExists(acPath) ? acPath : kDefaultDefencePicture;
  pkIcon->SetDefaultImgName(UNI(kPath));
}

void SetMissionGray(XUI::CXUI_Wnd* pkWindow, int32_t iMissionNo, int32_t iSlot) {
  int32_t iLevelNo = 0;
  // A failed lookup leaves the pictures as they are; only a slot that is found with level number 0
  // turns them gray.
  if (pkWindow == nullptr || !GetMissionLevelNo(iMissionNo, iSlot, iLevelNo)) return;
  for (const wchar_t* pcId : {L"IMG_BG", L"IMG_BG1"}) {
    // The flag is set both ways, so a window used again for an offered level gets its colours
    // back.
    if (XUI::CXUI_Wnd* pkImage = pkWindow->GetControl(pcId)) pkImage->SetGrayScale(iLevelNo == 0);
  }
}

void ShowMissionPlayCount(XUI::CXUI_Wnd* pkWindow) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkWindow == nullptr || pkPlayer == nullptr) return;
  // The server's count may stand at the top of its range: the counts after
  // it are formed wide and stop there, where the bonus is long full.
  const int64_t iNext = int64_t{pkPlayer->GetAbil(kReplayCountAbil)} + 1;
  const auto Plays = [iNext](int64_t iOffset) {
    return static_cast<int32_t>(std::clamp<int64_t>(iNext + iOffset, INT32_MIN, INT32_MAX));
  };
  SetBonusText(*pkWindow, L"FRM_TEXT1", kBonusText, Plays(-1));
  SetBonusText(*pkWindow, L"FRM_TEXT2", kCurrentBonusText, Plays(0));
  SetBonusText(*pkWindow, L"FRM_TEXT3", kBonusText, Plays(1));
  SetBonusText(*pkWindow, L"FRM_TEXT4", kBonusText, Plays(2));
}

bool GetMissionExpUI(int32_t iMissionNo) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  return pkPlayer != nullptr && pkPlayer->GetAbil(kReplayedMissionAbil) == iMissionNo &&
         pkPlayer->GetAbil(kReplayCountAbil) > 0;
}

std::string GetMissionImgPath(int32_t iPathNo) {
  const std::string kPath = TheUIScene().GetMissionImagePath(iPathNo);
  return kPath.empty() ? kDefaultMissionPicture : kPath;
}
