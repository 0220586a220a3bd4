/*
 * Opens, toggles and refills the two team list windows. The local player's team number picks the
 * window, and the same number picks the row layout, so both have to be read from the same state.
 * Each fill takes the red and blue teams from the battle square object, ranks copies of their
 * members and writes them over the rows already in the list. Nothing is cached here, so a change
 * in the teams shows only after another open or refresh.
 */
#include "client/features/pvp/BattleSquareTeamLists.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/content/SBSMember.h"
#include "rules/content/SBSTeamInfo.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

const wchar_t* const kPlayerList = L"FRM_BS_PLAYER_LIST";
const wchar_t* const kPresentList = L"FRM_BS_PRESENT_LIST";
constexpr uint32_t kTopRankColor = 0xFFFFF568;
constexpr uint32_t kRankColor = 0xFFFFEEB9;

XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }

// Team 0 means the player is in no team and gets the list to pick from; any other number gets the
// standings.
const wchar_t* FittingList(int32_t iMyTeam) { return iMyTeam != 0 ? kPresentList : kPlayerList; }

// Rank 0 marks an unranked member and shows as a dash.
std::wstring RankText(int32_t iRank) { return iRank != 0 ? std::to_wstring(iRank) : L"-"; }

void SetShown(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, bool bShown) {
  if (XUI::CXUI_Wnd* pkControl = kWindow.GetControl(pcId)) pkControl->VVisible(bShown);
}

// Sets the text, and the colour when one is given.
void SetRowText(XUI::CXUI_Wnd& kRow, const wchar_t* pcId, const std::wstring& kText, const uint32_t* puiColor) {
  XUI::CXUI_Wnd* pkControl = kRow.GetControl(pcId);
  if (pkControl == nullptr) return;
  if (puiColor != nullptr) pkControl->SetFontColor(*puiColor);
  pkControl->VSetText(kText);
}

void SetPlayerRow(XUI::CXUI_Wnd& kRow, const SBSMember& kMember, int32_t iRank, const Kt::GUID& kPlayer) {
  SetRowText(kRow, L"SFRM_RANK", RankText(iRank), nullptr);
  SetRowText(kRow, L"SFRM_NAME", kMember.kName, nullptr);
  // Set for every row, not just the player's own, because a reused row may still show the mark
  // from the member it held before.
  SetShown(kRow, L"IMG_MY_ITEM", kMember.kGuid == kPlayer);
}

void SetPresentRow(XUI::CXUI_Wnd& kRow, const SBSMember& kMember, int32_t iRank) {
  const uint32_t uiColor = iRank <= 3 ? kTopRankColor : kRankColor;
  SetRowText(kRow, L"SFRM_RANK", RankText(iRank), iRank != 0 ? &uiColor : nullptr);
  if (XUI::CXUI_Wnd* pkIcon = kRow.GetControl(L"IMG_CLASS")) {
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkIcon), kMember.usClass);
  }
  SetRowText(kRow, L"SFRM_NAME", kMember.kName, &uiColor);
  SetRowText(kRow, L"SFRM_POINT", std::to_wstring(kMember.iPoint), &uiColor);
  SetRowText(kRow, L"SFRM_MEDAL", std::to_wstring(kMember.usMedal), &uiColor);
}

// The team's rows, ranked members first, reusing the list's items in order.
void FillTeamRows(XUI::CXUI_Wnd& kWindow, const wchar_t* pcList, const SBSTeamInfo& kTeam) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(pcList));
  if (pkList == nullptr) return;
  // Read afresh rather than passed in; it must agree with the window the caller chose, since the
  // two row layouts have different controls.
  const bool bPresent = QdBattleSquare::Instance().MyTeam() != 0;
  const Kt::GUID kPlayerGuid = QdPilotMan::Get().GetPlayerUnitGuid();

  std::vector<SBSMember> kRanked;
  // The members are copied, so the sort leaves the team's own container in its order.
  for (const auto& kEntry : kTeam.GetMembers()) kRanked.push_back(kEntry.second);
  // Stable, so members that tie keep the order of the team's container and do not swap places
  // between refreshes.
  std::stable_sort(kRanked.begin(), kRanked.end(),
                   [](const SBSMember& kA, const SBSMember& kB) { return kA.RanksBefore(kB); });
  std::vector<int32_t> kRanks;
  for (size_t i = 0; i < kRanked.size(); ++i) {
    const bool bShared = i > 0 && kRanked[i].IsEqualRank(kRanked[i - 1]);
    // Ties share the rank of the first among them and the next rank skips ahead: if the second and
    // third of four members tie, the ranks are 1, 2, 2, 4.
    kRanks.push_back(bShared ? kRanks.back() : static_cast<int32_t>(i + 1));
  }
  // The others are added after the sort, so they stay below the ranked members in their own order.
  for (const SBSMember& kOther : kTeam.GetOthers()) {
    kRanked.push_back(kOther);
    kRanks.push_back(0);
  }

  XUI::tagListItem* pkItem = pkList->FirstItem();
  for (size_t i = 0; i < kRanked.size(); ++i) {
    XUI::tagListItem* pkRow = pkItem != nullptr ? pkItem : pkList->AddItem(std::wstring(), 0);
    // The cursor moves on before the row is filled. Once it runs out it stays null and further
    // rows are added; if members run out first, it stands on the first surplus row, from which the
    // loop at the end deletes.
    if (pkItem != nullptr) pkItem = pkList->NextItem(pkItem);
    // A row without a window is skipped but still uses up its member, which keeps later rows in
    // step with their ranks.
    if (pkRow == nullptr || pkRow->pWnd == nullptr) continue;
    if (bPresent) {
      SetPresentRow(*pkRow->pWnd, kRanked[i], kRanks[i]);
    } else {
      SetPlayerRow(*pkRow->pWnd, kRanked[i], kRanks[i], kPlayerGuid);
    }
  }
  while (pkItem != nullptr) pkItem = pkList->DeleteItem(pkItem);
}

void FillPlayerList(XUI::CXUI_Wnd& kWindow, int32_t iMyTeam) {
  const QdBattleSquare& kSquare = QdBattleSquare::Instance();
  for (const wchar_t* pcId :
       {L"IMG_T_BG1", L"IMG_T_BG2", L"SFRM_BG_1", L"FRM_TITLE", L"FRM_TITLE_DESC", L"FRM_CONTENTS_DESC"}) {
    SetShown(kWindow, pcId, iMyTeam == 0);
  }
  FillTeamRows(kWindow, L"LST_RED", kSquare.GetRed());
  FillTeamRows(kWindow, L"LST_BLUE", kSquare.GetBlue());
  SetShown(kWindow, L"BTN_RED_JOIN_2", iMyTeam == 0);
  SetShown(kWindow, L"BTN_BLUE_JOIN_2", iMyTeam == 0);
  // The two marks change together or not at all: if either control is absent, both keep their
  // state.
  if (kWindow.GetControl(L"IMG_RED_SELECTED") != nullptr && kWindow.GetControl(L"IMG_BLUE_SELECTED") != nullptr) {
    SetShown(kWindow, L"IMG_RED_SELECTED", iMyTeam == QdBattleSquare::kRedTeam);
    SetShown(kWindow, L"IMG_BLUE_SELECTED", iMyTeam == QdBattleSquare::kBlueTeam);
  }
}

void FillPresentList(XUI::CXUI_Wnd& kWindow) {
  for (const wchar_t* pcId : {L"FRM_IMG1", L"FRM_IMG2", L"FRM_TEAM_RED_TITLE", L"FRM_TEAM_BLUE_TITLE",
                              L"FRM_TEAM_RED_CLASS", L"FRM_TEAM_RED_NAME", L"FRM_TEAM_BLUE_POINT",
                              L"FRM_TEAM_BLUE_CLASS", L"FRM_TEAM_BLUE_NAME"}) {
    // One absent control leaves the whole window unfilled, so this check has to come before the
    // first row is written.
    if (kWindow.GetControl(pcId) == nullptr) return;
  }
  const QdBattleSquare& kSquare = QdBattleSquare::Instance();
  FillTeamRows(kWindow, L"LST_RED", kSquare.GetRed());
  FillTeamRows(kWindow, L"LST_BLUE", kSquare.GetBlue());
}

void FillTeamList(XUI::CXUI_Wnd& kWindow, int32_t iMyTeam) {
  if (iMyTeam != 0) {
    FillPresentList(kWindow);
  } else {
    FillPlayerList(kWindow, iMyTeam);
  }
}

}  // namespace

// A window that is already active is refilled in place instead of being activated again.
void OpenTeamList() {
  const int32_t iMyTeam = QdBattleSquare::Instance().MyTeam();
  const wchar_t* pcId = FittingList(iMyTeam);
  XUI::CXUI_Wnd* pkWindow = Manager().FindActive(pcId);
  if (pkWindow == nullptr) pkWindow = Manager().Activate(pcId, false, L"");
  if (pkWindow != nullptr) FillTeamList(*pkWindow, iMyTeam);
}

void ToggleTeamList() {
  if (Manager().FindActive(FittingList(QdBattleSquare::Instance().MyTeam())) == nullptr) {
    OpenTeamList();
    return;
  }
  // Both are closed because the player's team may have changed since a list was opened, which
  // would leave the other one on screen.
  Manager().Close(kPlayerList);
  Manager().Close(kPresentList);
}

void RefreshTeamList() {
  const int32_t iMyTeam = QdBattleSquare::Instance().MyTeam();
  // Only the list that fits the current team is refilled; nothing is opened here, and the other
  // list is left as it is.
  if (XUI::CXUI_Wnd* pkWindow = Manager().FindActive(FittingList(iMyTeam))) FillTeamList(*pkWindow, iMyTeam);
}
