// Paging over the league lobby's team list, and the join of the league
// room of the player's team.
#include <string>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/world/objects/ClientServices.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Moves the league's row of number buttons and asks the server for the room of the player's own
// team. Two values work together: leagueFirstNumberPage_ is the page on the row's first button,
// and page_ is the page shown, both counted from 0. Each button keeps its position in the row, so
// a click becomes a page by adding the first page to it. After a change RefreshLeagueLobby redraws
// the lists from page_.
constexpr uint16_t kAutoJoinLeagueRoom = 34001;

std::wstring NumberButton(uint32_t k) { return L"BTN_NUM_" + std::to_wstring(k); }

// The buttons are siblings, so any control of the row leads to the others through its parent.
XUI::CXUI_Wnd* RowOf(XUI::CXUI_Wnd* window) { return window != nullptr ? window->Parent() : nullptr; }

uint32_t CustomU32(const XUI::CXUI_Wnd* window) {
  // Custom data that cannot be copied reads as 0, which stands for the first position of the row.
  uint32_t value = 0;
  if (!window->CopyCustomDataTo(&value, sizeof(value))) value = 0;
  return value;
}

}  // namespace

void QdPvPGame::RefreshLeaguePageButtons(XUI::CXUI_Wnd* window) {
  XUI::CXUI_Wnd* row = RowOf(window);
  if (row == nullptr) return;
  for (uint32_t k = 0; k < kLeagueNumberButtons; ++k) {
    XUI::CXUI_Wnd* button = row->GetControl(NumberButton(k));
    if (button == nullptr) continue;
    // With first page 3, button 2 is labelled 3 + 2 + 1 = 6 and leads to page 5. Only the position
    // 2 is stored, so the stored data stays right when the row moves.
    button->VSetText(std::to_wstring(leagueFirstNumberPage_ + k + 1));
    button->SetCustomData(&k, sizeof(k));
    button->SetEnable(leagueFirstNumberPage_ + k != page_);
  }
}

// The buttons are set before the lists are redrawn; both take page_ as already changed.
void QdPvPGame::FinishLeaguePaging(XUI::CXUI_Wnd* window) {
  RefreshLeaguePageButtons(window);
  RefreshLeagueLobby();
}

bool QdPvPGame::JumpLeaguePage(XUI::CXUI_Wnd* window, const std::wstring& target, uint32_t first, uint32_t page) {
  XUI::CXUI_Wnd* row = RowOf(window);
  XUI::CXUI_Wnd* current = row != nullptr ? row->GetControl(NumberButton(page_ - leagueFirstNumberPage_)) : nullptr;
  XUI::CXUI_Wnd* next = row != nullptr ? row->GetControl(target) : nullptr;
  // Both buttons must exist before anything changes, so a failed jump leaves the page and the row
  // as they were.
  if (current == nullptr || next == nullptr) return false;
  // The old button is enabled before the new one is disabled. If they are the same button, it ends
  // up disabled, as the current page's button must be.
  current->SetEnable(true);
  next->SetEnable(false);
  leagueFirstNumberPage_ = first;
  page_ = page;
  FinishLeaguePaging(window);
  return true;
}

bool QdPvPGame::LeagueBeginPage(XUI::CXUI_Wnd* window) { return JumpLeaguePage(window, NumberButton(0), 0, 0); }

bool QdPvPGame::LeagueEndPage(XUI::CXUI_Wnd* window) {
  // Fewer team pages than the row shows keep the row at the first page.
  const uint32_t last = leagueTeamPages_;
  const uint32_t first = last > kLeagueNumberButtons - 1 ? last - (kLeagueNumberButtons - 1) : 0;
  return JumpLeaguePage(window, NumberButton(kLeagueNumberButtons - 1), first, last);
}

bool QdPvPGame::LeagueChangePage(XUI::CXUI_Wnd* button) {
  XUI::CXUI_Wnd* row = RowOf(button);
  if (row == nullptr) return false;
  // The row itself does not move here, so the labels stay right and only the enabled states
  // change.
  const uint32_t page = leagueFirstNumberPage_ + CustomU32(button);
  if (page == page_) return false;
  // The button of the old page is found from page_, so this lookup has to come before page_ is
  // overwritten.
  if (XUI::CXUI_Wnd* current = row->GetControl(NumberButton(page_ - leagueFirstNumberPage_))) {
    page_ = page;
    current->SetEnable(true);
    button->SetEnable(false);
    RefreshLeagueLobby();
  }
  return true;
}

bool QdPvPGame::LeagueNextPage(XUI::CXUI_Wnd* window) {
  if (leagueTeamPages_ < leagueFirstNumberPage_ + 1) return false;
  ++leagueFirstNumberPage_;
  // Never past the last page.
  if (page_ < leagueTeamPages_) ++page_;
  FinishLeaguePaging(window);
  return true;
}

// Moves the row and the page back together, so the current page keeps its position: first page 2
// and page 4 become 1 and 3, both at button 2. A row already at page 0 does not move.
bool QdPvPGame::LeaguePrevPage(XUI::CXUI_Wnd* window) {
  if (leagueFirstNumberPage_ < 1) return false;
  --leagueFirstNumberPage_;
  if (page_ > 0) --page_;
  FinishLeaguePaging(window);
  return true;
}

// Goes from the player to the team id and on to the team. The request carries just that id. False
// means that nothing was sent.
bool QdPvPGame::AutoJoinLeagueRoom() {
  const CUnit* player = QdPilotMan::Get().GetPlayerUnit();
  if (player == nullptr || leagueMemberIndex_.empty() || leagueTeams_.empty()) return false;
  const auto member = leagueMemberIndex_.find(QdPilotMan::Get().GetPlayerUnitGuid());
  if (member == leagueMemberIndex_.end()) return false;
  const auto team = leagueTeams_.find(member->second);
  // A team whose level is not the league's current level sends no request.
  if (team == leagueTeams_.end() || team->second.level != leagueLevel_.level) return false;
  Kt::Stream request(kAutoJoinLeagueRoom);
  request.Push(team->first);
  client::SendPacket(request);
  return true;
}
