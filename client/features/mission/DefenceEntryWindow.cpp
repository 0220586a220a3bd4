/*
 * Turns the shared scenario window into the defence mission's entry window. FillDefenceEntry hides
 * the parts the defence does not use and shows the defence field. FillDefenceModeCard stores the
 * entry key and mission number on the controls, picks the mode from the mission tables and lets
 * the client scripts fill the card; when just one mode is offered, ShowModeQuest adds the quest
 * that opens it. Both stop quietly when a control they need is missing.
 */
#include "client/features/mission/DefenceEntryWindow.h"

#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/mission/MissionEntryControls.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/SMissionEntryInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kSeventhModeText = 400931;

using MissionEntry::Child;

// The quest that opens the mission level of the one mode offered, on the
// card's quest line: green once done, else white with its level and the
// card gray.
void ShowModeQuest(XUI::CXUI_Wnd& kCard, XUI::CXUI_Wnd& kPicture, int32_t iLevel) {
  XUI::CXUI_Wnd* pkLine = kCard.GetControl(L"FRM_QUEST");
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  const int32_t iQuestNo = QdMissionMgr::Instance().GetLevelQuestNo(iLevel);
  // Quest number 0 means the level needs no quest; line and picture then stay as they are.
  if (pkLine == nullptr || pkQuests == nullptr || iQuestNo == 0) return;
  std::wstring kText = QdMissionMgr::Instance().GetLevelQuestName(iLevel);
  std::wstring kTitle;
  int32_t iQuestLevel = 0;
  bool bGray = false;
  // Without a title the line shows just the level's quest name and number, in the colour it
  // already has, and the picture is not grayed.
  if (MissionEntry::QuestTitle(iQuestNo, kTitle, iQuestLevel)) {
    bGray = !pkQuests->IsEndQuest(iQuestNo);
    pkLine->SetFontColor(bGray ? MissionEntry::kOpenColour : MissionEntry::kDoneColour);
    kText += bGray ? MissionEntry::QuestLevelSuffix(iQuestLevel) : TTW(MissionEntry::kQuestDoneText);
  }
  pkLine->VSetText(kText + MissionEntry::QuestNumberSuffix(iQuestNo));
  pkLine->VVisible(true);
  kPicture.SetGrayScale(bGray);
}

}  // namespace

void FillDefenceModeCard(const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Wnd* pkWindow = MissionEntry::ActivateWindow(MissionEntry::kScenarioWindow);
  XUI::CXUI_Wnd* pkScenario = Child(pkWindow, MissionEntry::kScenarioField);
  XUI::CXUI_Wnd* pkField = Child(pkWindow, MissionEntry::kDefenceField);
  if (pkScenario == nullptr || pkField == nullptr) return;
  MissionEntry::SetInt(*pkScenario, kInfo.iEntryKey);
  const bool bLevel6 = IsOpenDefenseModeTable(1, kInfo.iMissionNo);
  const bool bLevel7 = IsOpenDefenseModeTable(2, kInfo.iMissionNo);
  // The entry key is already stored at this point; the card itself is left alone when neither mode
  // is offered.
  if (!bLevel6 && !bLevel7) return;
  XUI::CXUI_Wnd* pkCard = MissionEntry::Card(pkField, 0);
  XUI::CXUI_Wnd* pkPicture = Child(pkCard, L"IMG_BG");
  if (pkPicture == nullptr) return;
  // Clears the gray an earlier mission may have left. With both modes offered ShowModeQuest does
  // not run, so nothing else would reset it.
  pkPicture->SetGrayScale(false);
  MissionEntry::SetInt(*pkField, kInfo.iMissionNo);
  // With both modes open the card shows level 6, while the title below names both; 7 is used only
  // when it stands alone.
  const int32_t iLevel = bLevel6 ? 6 : 7;
  CallScript("SetDefenceModeEnterImg", lwUIWnd(pkCard), iLevel);
  CallScript("SetDefanceInfoText", lwUIWnd(pkCard), iLevel);
  const int32_t iText = bLevel6 && bLevel7 ? MissionEntry::kBothModesText
                        : bLevel6           ? MissionEntry::kSixthModeText
                                            : kSeventhModeText;
  MissionEntry::SetText(Child(pkField->GetControl(L"FRM_TITLE"), L"FRM_TEXT"), TTW(iText));
  // True when exactly one mode is open, since the case of neither has already returned.
  if (bLevel6 != bLevel7) ShowModeQuest(*pkCard, *pkPicture, iLevel);
}

void FillDefenceEntry(const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Wnd* pkWindow = MissionEntry::ActiveWindow(MissionEntry::kScenarioWindow);
  XUI::CXUI_Wnd* pkScenario = Child(pkWindow, MissionEntry::kScenarioField);
  MissionEntry::SScenarioBackgrounds kBackgrounds;
  // The backgrounds are used below without a null check, so this test has to come first.
  if (pkScenario == nullptr || !MissionEntry::FindBackgrounds(*pkScenario, kBackgrounds)) return;
  for (XUI::CXUI_Wnd* pkHidden : {kBackgrounds.pkItem, kBackgrounds.pkAutoItem, kBackgrounds.pkAutoText}) {
    pkHidden->VVisible(false);
  }
  kBackgrounds.pkNoArcade->VVisible(true);
  MissionEntry::ShowBossPicture(*pkScenario, kInfo.iMissionNo);
  for (int32_t k = 0; k < SMissionEntryInfo::kLevels; ++k) MissionEntry::Show(MissionEntry::Card(pkScenario, k), false);
  if (XUI::CXUI_Wnd* pkField = pkWindow->GetControl(MissionEntry::kDefenceField)) {
    pkField->VVisible(true);
    MissionEntry::Show(pkField->GetControl(L"FRM_BG_ITEM"), false);
    MissionEntry::Show(pkField->GetControl(L"FRM_TITLE"), true);
  }
  MissionEntry::Show(pkWindow->GetControl(MissionEntry::kCardField), false);
}
