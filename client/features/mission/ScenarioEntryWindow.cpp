/*
 * Fills, empties and reads the entry window of a scenario mission, control by control, from the
 * mission's SMissionEntryInfo record. FillScenarioEntry and ResetScenarioEntry activate the window
 * themselves, while FillFieldCards and OpenMissionPartyList work on the one already active and
 * stop without it. The helpers keep no state of their own: what passes between them is the record,
 * which the first card may change before the defence card reads it. Controls are looked up by id,
 * and a missing one ends or skips the step that needs it.
 */
#include "client/features/mission/ScenarioEntryWindow.h"

#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/mission/MissionEntryControls.h"
#include "client/features/mission/MissionQuestChecks.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/SMissionEntryInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

// The hint lines move aside for the cleared mark of level 5.
constexpr int32_t kHintShift = 25;
constexpr int32_t kHintOpenText = 65;
constexpr int32_t kFieldItemText = 400953;
constexpr int32_t kFieldCards = 2;
// The scenario level whose clear the first card shows, and the level the
// need items open.
constexpr int32_t kHintClearLevel = 4;
// Both levels are zero-based indexes into abyLevelState, while the control ids and the comments on
// the hint lines count from one: index 4 belongs to FRM_LV5_QUEST and index 5 to
// FRM_LV6_NEED_ITEM.
constexpr int32_t kNeedItemLevel = 5;

using MissionEntry::Child;

// The quest's title line: green with text 799381 once it is done, else
// white with its level and text 65. False, the line untouched, for a quest
// without its information.
bool ShowHintQuest(XUI::CXUI_Wnd& kLine, int32_t iQuestNo, const QdMyQuest& kQuests) {
  std::wstring kTitle;
  int32_t iLevel = 0;
  if (!MissionEntry::QuestTitle(iQuestNo, kTitle, iLevel)) return false;
  if (kQuests.IsEndQuest(iQuestNo)) {
    kLine.SetFontColor(MissionEntry::kDoneColour);
    kTitle += TTW(MissionEntry::kQuestDoneText);
  } else {
    kLine.SetFontColor(MissionEntry::kOpenColour);
    kTitle += MissionEntry::QuestLevelSuffix(iLevel) + L"(" + TTW(kHintOpenText) + L")";
  }
  kLine.VSetText(kTitle + MissionEntry::QuestNumberSuffix(iQuestNo));
  kLine.VVisible(true);
  return true;
}

void MoveHint(XUI::CXUI_Wnd* pkLine, int32_t iShift) {
  if (pkLine == nullptr) return;
  const POINT3INT kAt = pkLine->Location();
  pkLine->VSetLocation(kAt.x + iShift, kAt.y, true);
}

// The item of the two level 6 needs that the bags hold, named in green, or
// the first one in red when they hold neither; true when neither is held.
bool ShowNeedItem(XUI::CXUI_Wnd* pkLine, const std::vector<int32_t>& kNeedItems, const QdInventory& kInventory) {
  // An empty list makes both items number 0; a list of one makes first and last the same item,
  // which then counts as both held or as neither.
  const int32_t iFirst = kNeedItems.empty() ? 0 : kNeedItems.front();
  const int32_t iLast = kNeedItems.empty() ? 0 : kNeedItems.back();
  const bool bFirstHeld = kInventory.GetTotalCount(iFirst, true) > 0;
  const bool bLastHeld = kInventory.GetTotalCount(iLast, true) > 0;
  if (bFirstHeld && bLastHeld) return false;
  // One or neither is held here. Holding the last alone shows the last; holding the first alone,
  // or none, shows the first.
  const int32_t iShown = bLastHeld ? iLast : iFirst;
  const wchar_t* pcName = nullptr;
  const bool bNamed = GetItemName(iShown, pcName) && pcName != nullptr;
  // A name that can't be found empties the text for a held item but leaves the line alone for a
  // missing one. Without the control the answer below is still given, since it decides the
  // picture's gray.
  if (pkLine != nullptr && (bNamed || bFirstHeld || bLastHeld)) {
    pkLine->SetFontColor(bFirstHeld || bLastHeld ? MissionEntry::kDoneColour : MissionEntry::kMissingColour);
    pkLine->VSetText(bNamed ? pcName : L"");
    pkLine->VVisible(true);
  }
  return !bFirstHeld && !bLastHeld;
}

// The first card's cleared mark and the hint lines of levels 5 and 6;
// whether its picture stays gray (a running hint quest with level 0
// cleared opens it, an item level 6 needs decides it when that level is
// new). False, the picture untouched, without the mark or the two lines.
bool FillFirstCard(XUI::CXUI_Wnd& kPicture, SMissionEntryInfo& kInfo, const std::vector<int32_t>& kNeedItems,
                   bool& bGray) {
  XUI::CXUI_Wnd* pkClear = kPicture.GetControl(L"IMG_CLEAR");
  XUI::CXUI_Wnd* pkLevel5 = kPicture.GetControl(L"FRM_LV5_QUEST");
  XUI::CXUI_Wnd* pkLevel6 = kPicture.GetControl(L"FRM_LV6_QUEST");
  XUI::CXUI_Wnd* pkNeedItem = kPicture.GetControl(L"FRM_LV6_NEED_ITEM");
  if (pkClear == nullptr) return false;
  const bool bCleared = kInfo.abyLevelState[kHintClearLevel] == SMissionEntryInfo::kCleared;
  pkClear->VVisible(bCleared);
  if (pkLevel5 == nullptr || pkLevel6 == nullptr) return false;
  const int32_t iShift = bCleared ? kHintShift : -kHintShift;
  for (XUI::CXUI_Wnd* pkLine : {pkLevel5, pkLevel6, pkNeedItem}) MoveHint(pkLine, iShift);
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  // Without a player or quest list bGray keeps the caller's value, and the true result lets the
  // caller apply it.
  if (pkQuests == nullptr) return true;
  const MissionSelection& kSelection = MissionSelection::Get();
  const int32_t iLevel5 = ChooseHintQuest(kSelection.kLevel5QuestList, *pkPlayer);
  const int32_t iLevel6 = ChooseHintQuest(kSelection.kLevel6QuestList, *pkPlayer);
  const bool bLevel5Done = iLevel5 != 0 && pkQuests->IsEndQuest(iLevel5);
  const bool bLevel6Done = iLevel6 != 0 && pkQuests->IsEndQuest(iLevel6);
  if (iLevel5 == 0) pkLevel5->VVisible(false);
  else ShowHintQuest(*pkLevel5, iLevel5, *pkQuests);
  // The level 6 quest shows up once the level 5 quest is done; until then its line and the need
  // item line are both hidden.
  if (iLevel6 != 0 && bLevel5Done) {
    ShowHintQuest(*pkLevel6, iLevel6, *pkQuests);
  } else {
    pkLevel6->VVisible(false);
    MissionEntry::Show(pkNeedItem, false);
  }
  if ((pkQuests->IsIngQuest(iLevel5) || pkQuests->IsIngQuest(iLevel6)) &&
      kInfo.abyLevelState[0] == SMissionEntryInfo::kCleared) {
    bGray = false;
  }
  // Comes after the quest check because its answer replaces that one: with level 0 cleared and a
  // hint quest running bGray is false by now, yet it turns true again when neither need item is
  // held.
  if (bLevel6Done && kInfo.abyLevelState[kNeedItemLevel] == SMissionEntryInfo::kNew && pkPlayer->GetInven() != nullptr) {
    pkLevel5->VVisible(false);
    bGray = ShowNeedItem(pkNeedItem, kNeedItems, *pkPlayer->GetInven());
  }
  // Written into the caller's record, not just shown: FillScenarioDefenceCard reads this entry
  // later in the same fill and may open its picture for it. A level 6 quest that is still running
  // holds the change back.
  if (bLevel5Done && (bLevel6Done || !pkQuests->IsIngQuest(iLevel6))) {
    kInfo.abyLevelState[kHintClearLevel] = SMissionEntryInfo::kCleared;
  }
  return true;
}

// The defence card of a mission that offers a defence mode: the mission on
// the field for its scripts, its picture open while the fourth mode is
// offered or level 4 is cleared.
void FillScenarioDefenceCard(XUI::CXUI_Wnd& kWindow, const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Wnd* pkField = kWindow.GetControl(MissionEntry::kDefenceField);
  if (pkField == nullptr) return;
  XUI::CXUI_Wnd* pkCard = MissionEntry::Card(pkField, 0);
  MissionEntry::Show(Child(pkCard, L"FRM_QUEST"), false);
  if (!HasDefenceMode(kInfo.iMissionNo)) return;
  MissionEntry::SetInt(*pkField, kInfo.iMissionNo);
  pkField->VVisible(true);
  CallScript("SetDefenceEnterImg", kInfo.iMissionNo);
  const bool bFourth = IsOpenDefenseModeTable(4, kInfo.iMissionNo);
  XUI::CXUI_Wnd* pkPicture = Child(pkCard, L"IMG_BG");
  if (pkPicture != nullptr && (bFourth || kInfo.abyLevelState[kHintClearLevel] == SMissionEntryInfo::kCleared)) {
    pkPicture->SetGrayScale(false);
  }
  // Either mode is enough: 2 without 4, or 4 without 2, gives kBothModesText, and kSixthModeText
  // is left for neither.
  const bool bBoth = IsOpenDefenseModeTable(2, kInfo.iMissionNo) || bFourth;
  MissionEntry::SetText(Child(pkField->GetControl(L"FRM_BG_ITEM"), L"FRM_TEXT"),
                        TTW(bBoth ? MissionEntry::kBothModesText : MissionEntry::kSixthModeText));
}

// A card gets the stars from 0 up to its own index, at most iStars of them: with two stars card 0
// shows IMG_STAR0, card 1 shows IMG_STAR0 and IMG_STAR1.
void ShowCardStars(XUI::CXUI_Wnd& kCard, int32_t iCard, int32_t iStars) {
  for (int32_t i = 0; i < iStars; ++i) {
    if (iCard >= i) MissionEntry::Show(kCard.GetControl(L"IMG_STAR" + std::to_wstring(i)), true);
  }
}

// A card of the two-card field as its level's state marks it.
void FillFieldCard(XUI::CXUI_Wnd& kCard, int32_t iCard, uint8_t byState) {
  MissionEntry::SetInt(kCard, iCard);
  ShowCardStars(kCard, iCard, kFieldCards);
  XUI::CXUI_Wnd* pkPicture = kCard.GetControl(L"IMG_BG");
  if (byState == SMissionEntryInfo::kCleared) MissionEntry::Show(Child(pkPicture, L"IMG_CLEAR"), true);
  if (byState == SMissionEntryInfo::kLocked) {
    for (XUI::CXUI_Wnd* pkGray : {pkPicture, kCard.GetControl(L"IMG_BG1")}) {
      if (pkGray != nullptr) pkGray->SetGrayScale(true);
    }
  }
  if (byState == SMissionEntryInfo::kNew) MissionEntry::Show(kCard.GetControl(L"IMG_NEW"), true);
}

void EmptyTexts(XUI::CXUI_Wnd* pkParent) {
  for (const wchar_t* pcId : {L"FRM_TEXT", L"FRM_TEXT1"}) MissionEntry::SetText(Child(pkParent, pcId), L"");
}

// The maps of stages 0 to 5 of the mission level, those not 0.
void AddStageMaps(int32_t iLevelNo, std::vector<uint32_t>& kMaps) {
  constexpr int32_t kPartyListStages = 6;
  SMissionLevelRecord kLevel;
  if (!GetMissionLevelRecord(iLevelNo, kLevel)) return;
  // Order and repeats are kept: stages with the maps 7, 0, 9, 7, 0, 0 add 7, 9, 7.
  for (int32_t i = 0; i < kPartyListStages; ++i) {
    if (kLevel.aiMapNo[i] != 0) kMaps.push_back(static_cast<uint32_t>(kLevel.aiMapNo[i]));
  }
}

// Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
void PushUint32(std::vector<uint8_t>& kBytes, uint32_t uiValue) {
  for (int i = 0; i < 4; ++i) kBytes.push_back(static_cast<uint8_t>(uiValue >> (8 * i)));
}

}  // namespace

void FillScenarioEntry(SMissionEntryInfo& kInfo, const std::vector<int32_t>& kNeedItems) {
  XUI::CXUI_Wnd* pkWindow = MissionEntry::ActivateWindow(MissionEntry::kScenarioWindow);
  XUI::CXUI_Wnd* pkField = Child(pkWindow, MissionEntry::kScenarioField);
  MissionEntry::SScenarioBackgrounds kBackgrounds;
  // The backgrounds are found before the first control is filled, so the lines after the loop can
  // use their pointers unchecked.
  if (pkField == nullptr || !MissionEntry::FindBackgrounds(*pkField, kBackgrounds)) return;
  MissionEntry::SetInt(*pkField, kInfo.iEntryKey);
  // Shared by the whole loop and changed by the first card alone, so that card decides for those
  // after it: false from card 0 takes the gray off the pictures of cards 1 and up as well. The
  // cards must therefore be walked from 0.
  bool bGray = true;
  for (int32_t k = 0; k < SMissionEntryInfo::kLevels; ++k) {
    XUI::CXUI_Wnd* pkCard = MissionEntry::Card(pkField, k);
    if (pkCard == nullptr) continue;
    if (kInfo.abyLevelState[k] != SMissionEntryInfo::kNotOffered) MissionEntry::SetInt(*pkCard, k);
    XUI::CXUI_Wnd* pkPicture = pkCard->GetControl(L"IMG_BG");
    if (pkPicture == nullptr) continue;
    // When the first card lacks its mark or lines, its picture keeps the gray setting it had, and
    // bGray stays true for the cards after it.
    if (k == 0 && !FillFirstCard(*pkPicture, kInfo, kNeedItems, bGray)) continue;
    pkPicture->SetGrayScale(bGray);
  }
  kBackgrounds.pkNoArcade->VVisible(false);
  const bool bAuto = MissionSelection::Get().bAutoLevel;
  kBackgrounds.pkItem->VVisible(!bAuto);
  kBackgrounds.pkAutoItem->VVisible(bAuto);
  kBackgrounds.pkAutoText->VVisible(bAuto);
  MissionEntry::ShowBossPicture(*pkField, kInfo.iMissionNo);
  // Last, because FillFirstCard may have marked level 4 cleared in the record by now.
  FillScenarioDefenceCard(*pkWindow, kInfo);
}

void FillFieldCards(const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Wnd* pkWindow = MissionEntry::ActiveWindow(MissionEntry::kScenarioWindow);
  XUI::CXUI_Wnd* pkScenario = Child(pkWindow, MissionEntry::kScenarioField);
  if (pkScenario == nullptr) return;
  for (int32_t k = 0; k < SMissionEntryInfo::kLevels; ++k) MissionEntry::Show(MissionEntry::Card(pkScenario, k), true);
  if (XUI::CXUI_Wnd* pkDefence = pkWindow->GetControl(MissionEntry::kDefenceField)) {
    MissionEntry::Show(pkDefence->GetControl(L"FRM_BG_ITEM"), true);
    MissionEntry::Show(pkDefence->GetControl(L"FRM_TITLE"), false);
  }
  XUI::CXUI_Wnd* pkField = MissionEntry::ShowCardField(*pkWindow, kInfo.iEntryKey, kInfo.byProgress);
  if (pkField == nullptr) return;
  for (int32_t j = 0; j < kFieldCards; ++j) {
    XUI::CXUI_Wnd* pkCard = MissionEntry::Card(pkField, j);
    if (pkCard != nullptr && kInfo.abyLevelState[j] != SMissionEntryInfo::kNotOffered) {
      FillFieldCard(*pkCard, j, kInfo.abyLevelState[j]);
    }
  }
  MissionEntry::SetText(Child(pkField->GetControl(L"FRM_BG_ITEM"), L"FRM_TEXT1"), TTW(kFieldItemText));
  // The cast gives null both for a missing control and for one of another type. The builder tells
  // how many item texts to go through: with 3 copies across they are FRM_ITEMTEXT0 to
  // FRM_ITEMTEXT2.
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(pkField->GetControl(L"BLD_CARD1"));
  if (pkBuilder == nullptr) return;
  const bool bAuto = MissionSelection::Get().bAutoLevel;
  for (int32_t l = 0; l < pkBuilder->CopiesAcross(); ++l) {
    MissionEntry::Show(pkField->GetControl(L"FRM_ITEMTEXT" + std::to_wstring(l)), !bAuto);
  }
}

void ResetScenarioEntry() {
  XUI::CXUI_Wnd* pkWindow = MissionEntry::ActivateWindow(MissionEntry::kScenarioWindow);
  if (pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkScenarioItem = Child(pkWindow->GetControl(MissionEntry::kScenarioField), L"FRM_BG_ITEM");
  EmptyTexts(pkScenarioItem);
  for (const wchar_t* pcStar : {L"IMG_STAR0", L"IMG_STAR1"}) MissionEntry::Show(Child(pkScenarioItem, pcStar), false);
  XUI::CXUI_Wnd* pkField = pkWindow->GetControl(MissionEntry::kCardField);
  EmptyTexts(Child(pkField, L"FRM_BG_ITEM"));
  for (const wchar_t* pcId : {L"FRM_PROG", L"IMG_LINE", L"IMG_LINE2", L"IMG_TEXT_BG"}) {
    MissionEntry::Show(Child(pkField, pcId), false);
  }
}

// Each level's two further maps stand in a table the table dump does not
// place: the list holds the stage maps alone.
void OpenMissionPartyList(const SMissionEntryInfo& kInfo) {
  XUI::CXUI_Wnd* pkWindow = MissionEntry::ActiveWindow(MissionEntry::kScenarioWindow);
  int32_t iFirstLevel = 0;
  // A mission whose first card has no level opens no party window; level number 0 counts as none.
  if (Child(pkWindow, MissionEntry::kScenarioField) == nullptr ||
      !GetMissionLevelNo(kInfo.iMissionNo, 0, iFirstLevel) || iFirstLevel == 0) {
    return;
  }
  std::vector<uint32_t> kMaps;
  for (int32_t iCard = 0; iCard < kFieldCards; ++iCard) {
    int32_t iLevelNo = 0;
    if (GetMissionLevelNo(kInfo.iMissionNo, iCard, iLevelNo)) AddStageMaps(iLevelNo, kMaps);
  }
  // Activated after the checks and the collecting, so a refused mission does not bring up the
  // party window.
  XUI::CXUI_Wnd* pkRefresh = Child(MissionEntry::ActivateWindow(L"SFRM_DUNGEON_PARTY"), L"BTN_REFRESH");
  if (pkRefresh == nullptr) return;
  std::vector<uint8_t> kBytes;
  // The count goes first, then the maps, four bytes each: two maps make 12 bytes. An empty list is
  // stored as the count 0 alone.
  PushUint32(kBytes, static_cast<uint32_t>(kMaps.size()));
  for (const uint32_t uiMap : kMaps) PushUint32(kBytes, uiMap);
  // Stored before the script runs, so that the bytes are on the button by then. The script is
  // handed the scenario window, not the party window.
  pkRefresh->SetCustomDataVector(kBytes);
  CallScript("OnCall_MissionEnterParty", lwUIWnd(pkWindow));
}
