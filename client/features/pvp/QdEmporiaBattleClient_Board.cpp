// The Tab board: both teams' best ten beside each other, the local
// player's own row, and the area selection panel for a living player.
#include <algorithm>
#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SUVInfo.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr size_t kBoardRows = 10;
constexpr int32_t kAttackColumnX = 14;
constexpr int32_t kDefenceColumnX = 379;
constexpr int32_t kSelectionGap = 15;

XUI::CXUI_Manager& BoardWindows() { return XUI::CXUI_Manager::Instance(); }

// A row without the control is passed over, so layouts may leave columns out.
void SetNumber(XUI::CXUI_Wnd& row, const wchar_t* id, int64_t value) {
  if (XUI::CXUI_Wnd* control = row.GetControl(id)) control->VSetText(std::to_wstring(value));
}

// The chat edit is being typed in, or the chat bar is missing.
bool ChatTakesTab() {
  XUI::CXUI_Wnd* chat = BoardWindows().FindOpen(L"ChatBar");
  XUI::CXUI_Wnd* edit = chat != nullptr ? chat->GetControl(L"EDT_CHAT") : nullptr;
  return edit == nullptr || edit->VIsEditFocus();
}

// The screen y recorded when the window was last laid out.
int32_t AbsoluteY(const XUI::CXUI_Wnd* window) { return window != nullptr ? window->TotalLocation().y : 0; }

}  // namespace

// Releasing the key closes the board whatever the phase; pressing it opens the board in phases 3
// and 5 alone, and not while the chat takes the key. The lists are filled before the columns are
// laid out, since the layout needs their height, and the area panel is placed last, under the
// finished board.
void QdEmporiaBattleClient::OnTabKey(bool down) {
  if (!down) {
    BoardWindows().Close(L"FRM_EMBATTLE_TABSTATE");
    return;
  }
  if ((GetStatus() != 3 && GetStatus() != 5) || ChatTakesTab()) return;
  XUI::CXUI_Wnd* board = BoardWindows().Call(L"FRM_EMBATTLE_TABSTATE", false, L"");
  if (board == nullptr) return;
  const bool emporia = GetType() == kType;
  if (XUI::CXUI_Wnd* title = board->GetControl(L"FRM_TEAM_TEXT1")) title->VSetText(TTW(emporia ? 70100 : 5993));
  if (XUI::CXUI_Wnd* title = board->GetControl(L"FRM_TEAM_TEXT2")) title->VSetText(TTW(emporia ? 70101 : 5994));
  TeamList attack;
  TeamList defence;
  SplitTeams(attack, defence);
  int32_t height = 0;
  bool rowShown = FillTeamList(board, m_kAttackGuild, attack, L"ATK", height);
  // The call stands left of the || so that the defence list is filled even when the attack list
  // already answered true. height carries over from the first call and ends as the taller of the
  // two, which keeps both columns level.
  rowShown = FillTeamList(board, m_kDefenceGuild, defence, L"DEF", height) || rowShown;
  if (!rowShown && (m_iMySide == 1 || m_iMySide == 2)) {
    const TeamList& own = m_iMySide == 1 ? attack : defence;
    const Kt::GUID me = QdPilotMan::Get().GetPlayerUnitGuid();
    const auto found =
        std::find_if(own.begin(), own.end(), [&me](const SEmBattleUser& user) { return user.kGuid == me; });
    XUI::CXUI_Wnd* block = board->GetControl(L"FRM_MY_INFO");
    XUI::CXUI_Wnd* row = block != nullptr ? block->GetControl(L"FRM_USER_INFO_LIST_ITEM") : nullptr;
    if (found != own.end() && row != nullptr) {
      bool ignored = false;
      // The rank is the place in the whole sorted team, not in the ten rows shown: a player at
      // index 12 gets 13.
      FillUserRow(*row, *found, static_cast<int32_t>(found - own.begin()) + 1, ignored);
      row->VSetLocation(m_iMySide == 1 ? kAttackColumnX : kDefenceColumnX, row->Location().y, true);
    }
  }
  // A height of 0 means that neither list has content, and the columns then keep their earlier
  // layout.
  if (height != 0) {
    LayoutTeamColumn(*board, height, L"ATK", rowShown);
    LayoutTeamColumn(*board, height, L"DEF", rowShown);
  }
  // Read after the columns are laid out, because the selection panel is placed 15 below this
  // position: a bottom piece at y 500 puts the panel at 515.
  const int32_t bottom = AbsoluteY(board->GetControl(L"FRM_BG_BUTTOM_ATK"));
  const CUnit* me = QdPilotMan::Get().GetPlayerUnit();
  // The side panel is for a living player in the running battle; while the full selection is open,
  // a second list of the same areas is not added.
  if (me != nullptr && me->IsAlive() && GetStatus() == 5 &&
      BoardWindows().FindOpen(L"FRM_SELECT_LOCATION") == nullptr) {
    OnRebirth(1);
  }
  if (XUI::CXUI_Wnd* panel = BoardWindows().FindOpen(L"FRM_SELECT_LOCATION_TAB")) {
    panel->VSetLocation(panel->Location().x, bottom + kSelectionGap, true);
  }
}

// Without a side both teams come back as they were passed in. A user whose iSide differs from the
// player's goes to the other team, whatever the number. The map yields users in GUID order and the
// sorts are stable, so equal scores keep that order and do not change places between two openings.
void QdEmporiaBattleClient::SplitTeams(TeamList& attack, TeamList& defence) const {
  if (m_iMySide != 1 && m_iMySide != 2) return;
  TeamList& own = m_iMySide == 1 ? attack : defence;
  TeamList& other = m_iMySide == 1 ? defence : attack;
  for (const auto& [guid, user] : m_kUserList) (user.iSide == m_iMySide ? own : other).push_back(user);
  std::stable_sort(attack.begin(), attack.end(), IsBetterScore);
  std::stable_sort(defence.begin(), defence.end(), IsBetterScore);
}

bool QdEmporiaBattleClient::FillTeamList(XUI::CXUI_Wnd* board, const SEmBattleGuild& guild, const TeamList& team,
                                         const std::wstring& suffix, int32_t& height) {
  if (board == nullptr) return false;
  if (XUI::CXUI_Wnd* name = board->GetControl(L"FRM_TEAM_NAME_" + suffix)) name->SetPlainText(guild.kName);
  if (XUI::CXUI_Wnd* join = board->GetControl(L"FRM_TEAM_JOIN_" + suffix)) {
    std::wstring text;
    crt::TryFormat(text, L"%u{C=0xFFF9F9EB/}/%u", static_cast<uint32_t>(team.size()), m_iMaxTeamUser);
    join->VSetText(text);
  }
  auto* list = dynamic_cast<XUI::CXUI_List*>(board->GetControl(L"LST_TEAM_USER_" + suffix));
  if (list == nullptr) return false;
  const int32_t rows = static_cast<int32_t>(std::min(team.size(), kBoardRows));
  // Existing rows are reused and just the difference is added or deleted: a team of 14 gives 10
  // rows, a team of 3 gives 3. The null test ends the loop when no item can be added, which would
  // otherwise run forever.
  while (list->VGetItemCount() < rows && list->AddItem(std::wstring(), 0) != nullptr) {
  }
  while (list->VGetItemCount() > rows) list->DeleteItem(list->FirstItem());
  bool highlighted = false;
  int32_t rank = 0;
  // The list may hold fewer items than wanted if adding failed, and the bound on rank keeps the
  // index inside the team; both limits are needed.
  for (XUI::tagListItem* item = list->FirstItem(); item != nullptr && rank < rows; item = list->NextItem(item)) {
    if (item->pWnd == nullptr) break;
    FillUserRow(*item->pWnd, team[static_cast<size_t>(rank)], rank + 1, highlighted);
    ++rank;
  }
  const int32_t content = list->VGetTotalItemHeight();
  // The list is made as tall as its rows, and the same number feeds the height used to stretch the
  // column's background.
  list->SetSize(list->Width(), content, true);
  height = std::max(height, content);
  return highlighted;
}

void QdEmporiaBattleClient::FillUserRow(XUI::CXUI_Wnd& row, const SEmBattleUser& user, int32_t rank,
                                        bool& highlighted) const {
  if (XUI::CXUI_Wnd* highlight = row.GetControl(L"FRM_HIGHLIGHT")) {
    highlighted = true;
    highlight->VVisible(IsMe(user.kGuid));
  }
  if (XUI::CXUI_Wnd* lank = row.GetControl(L"FRM_LANK")) {
    // Rows are kept between openings, so each branch undoes the other: a row that falls from rank
    // 3 to 4 must lose its picture, and one that rises to 3 must lose its number.
    if (rank >= 1 && rank <= 3) {
      lank->SetDefaultImgName(L"../Data/6_UI/mission/msRkNum.tga");
      lank->SetUVInfo(XUI::SUVInfo(3, 1, rank));
      lank->VSetText(std::wstring());
    } else {
      lank->SetDefaultImgName(std::wstring());
      lank->VSetText(std::to_wstring(rank));
    }
  }
  if (XUI::CXUI_Wnd* icon = row.GetControl(L"FRM_CLASS"))
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(icon), user.iClass);
  if (XUI::CXUI_Wnd* name = row.GetControl(L"FRM_NAME")) name->SetPlainText(user.kName);
  SetNumber(row, L"FRM_KILL", user.kScore.kills);
  SetNumber(row, L"FRM_DEATH", user.kScore.deaths);
  SetNumber(row, L"FRM_POINT", user.kScore.points);
}

// With a top piece 40 high and a list height of 200, the space below starts at 240. If shown is
// true the bottom piece goes there; otherwise the player's own block does, and with a block 30
// high the bottom piece moves to 270.
void QdEmporiaBattleClient::LayoutTeamColumn(XUI::CXUI_Wnd& board, int32_t height, const std::wstring& suffix,
                                             bool shown) {
  XUI::CXUI_Wnd* top = board.GetControl(L"FRM_BG_TOP_" + suffix);
  if (top == nullptr) return;
  if (XUI::CXUI_Wnd* middle = board.GetControl(L"FRM_BG_MIDDLE_" + suffix)) {
    // Window and image are resized together, since the image has a size of its own.
    middle->SetSize(middle->Width(), height, true);
    middle->SetImgSize(POINT2(middle->ImgSize().x, height));
  }
  XUI::CXUI_Wnd* bottom = board.GetControl(L"FRM_BG_BUTTOM_" + suffix);
  if (bottom == nullptr) return;
  const int32_t below = height + top->Height();
  if (shown) {
    bottom->VSetLocation(bottom->Location().x, below, true);
    return;
  }
  // The pieces stack as top, middle, the own row's block, bottom.
  int32_t block = 0;
  if (XUI::CXUI_Wnd* mine = board.GetControl(L"FRM_MY_INFO")) {
    mine->VSetLocation(mine->Location().x, below, true);
    block = mine->Height();
  }
  bottom->VSetLocation(bottom->Location().x, below + block, true);
}
