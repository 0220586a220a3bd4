// The result windows of the battle's end: the player's own result, both
// teams' best ten, the best player's mark and the banner of how it ended.
#include <algorithm>
#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/QdIWorldObject.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kResultRows = 20;

XUI::CXUI_Manager& ResultWindows() { return XUI::CXUI_Manager::Instance(); }

// A missing control is skipped, so a window without one of the fields still gets the rest.
void SetText(XUI::CXUI_Wnd& parent, const wchar_t* id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* control = parent.GetControl(id)) control->VSetText(text);
}

void FillResultRow(XUI::CXUI_Wnd& row, const SEmBattleUser& user) {
  if (XUI::CXUI_Wnd* icon = row.GetControl(L"IMG_CLASS"))
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(icon), user.iClass);
  if (XUI::CXUI_Wnd* name = row.GetControl(L"FRM_NAME")) name->SetPlainText(user.kName);
  SetText(row, L"FRM_KILL", std::to_wstring(user.kScore.kills));
  SetText(row, L"FRM_DEATH", std::to_wstring(user.kScore.deaths));
  SetText(row, L"FRM_POINT", std::to_wstring(user.kScore.points));
}

}  // namespace

// Sorts copies of the users into two teams and fills every window from them, so the best player's
// mark, the player's rank and the top ten agree.
void QdEmporiaBattleClient::ShowResult() {
  TeamList attack;
  TeamList defence;
  // Whoever is not on side 1 is put with the defence.
  for (const auto& [guid, user] : m_kUserList) (user.iSide == 1 ? attack : defence).push_back(user);
  // A stable sort keeps users with equal scores in the order of m_kUserList.
  std::stable_sort(attack.begin(), attack.end(), IsBetterScore);
  std::stable_sort(defence.begin(), defence.end(), IsBetterScore);

  const TeamList& winners = m_iWinSide == 1 ? attack : defence;
  // The mask is set even when the winning team is empty; the mark itself needs a first entry.
  QdMarkBalloonMan::Instance().SetKindMask(kMarkBest);
  if (!winners.empty()) QdMarkBalloonMan::Instance().SetMark(winners.front().kGuid, kMarkBest, 1);

  XUI::CXUI_Wnd* mine = ResultWindows().Call(L"FRM_EMBATTLE_MY_RESULT", false, L"");
  const QdIWorldObject* actor = QdPilotMan::Get().GetPlayerActor();
  const SEmBattleUser* me = actor != nullptr ? FindUser(actor->GetGuid()) : nullptr;
  // A player who is not in the user list gets the window without figures.
  if (mine != nullptr && me != nullptr) {
    const TeamList& team = me->iSide == 1 ? attack : defence;
    const auto found =
        std::find_if(team.begin(), team.end(), [me](const SEmBattleUser& user) { return user.kGuid == me->kGuid; });
    // Ranks count from 1: the third entry is at distance 2 and gets rank 3.
    const int32_t rank = static_cast<int32_t>(found - team.begin()) + (found != team.end() ? 1 : 0);
    if (XUI::CXUI_Wnd* name = mine->GetControl(L"FRM_NAME")) name->SetPlainText(me->kName);
    SetText(*mine, L"FRM_POINT01", std::to_wstring(me->kScore.kills));
    SetText(*mine, L"FRM_POINT02", std::to_wstring(me->kScore.deaths));
    SetText(*mine, L"FRM_POINT03", std::to_wstring(me->kScore.points));
    if (XUI::CXUI_Wnd* number = mine->GetControl(L"FRM_NUMBER")) {
      if (XUI::CXUI_Wnd* ten = number->GetControl(L"FRM_TEN")) {
        // Cells count from 1. Rank 12 shows cells 2 and 3; rank 7 shows cell 8 alone, since its
        // tens would be a leading zero and are hidden.
        ten->SetUVIndex(rank / 10 + 1);
        ten->VVisible(rank / 10 + 1 >= 2);
      }
      if (XUI::CXUI_Wnd* one = number->GetControl(L"FRM_ONE")) one->SetUVIndex(rank % 10 + 1);
    }
  }

  // GetType is virtual, while kType here is the base class's own, so the dragon battle with its
  // type 512 gets the other titles and banner from the same code.
  const bool emporia = GetType() == kType;
  if (XUI::CXUI_Wnd* result = ResultWindows().Call(L"FRM_EMBATTLE_RESULT", false, L"")) {
    SetText(*result, L"FRM_ATTACK_TITLE", TTW(emporia ? 70100 : 202));
    SetText(*result, L"FRM_DEFENCE_TITLE", TTW(emporia ? 70101 : 203));
    if (XUI::CXUI_Wnd* name = result->GetControl(L"FRM_ATTACK_NAME")) name->SetPlainText(m_kAttackGuild.kName);
    if (XUI::CXUI_Wnd* name = result->GetControl(L"FRM_DEFENCE_NAME")) name->SetPlainText(m_kDefenceGuild.kName);
    // The rows alternate attack and defence, ten of each.
    for (int32_t i = 1; i <= kResultRows; ++i) {
      XUI::CXUI_Wnd* row = result->GetControl(L"FRM_RET_" + std::to_wstring(i));
      if (row == nullptr) continue;
      const TeamList& team = i % 2 == 1 ? attack : defence;
      // Rows 1 and 2 are the first of attack and defence, and row 20 is the defence's entry 9, its
      // tenth.
      const size_t entry = static_cast<size_t>((i - 1) / 2);
      // Rows beyond a team's size are hidden, not left with older contents.
      row->VVisible(entry < team.size());
      if (entry < team.size()) FillResultRow(*row, team[entry]);
    }
  }

  // Running out of time comes first; only otherwise does the kind of battle choose the banner.
  const wchar_t* banner = m_bTimeOver != 0 ? L"FRM_EMBATTLE_TIMEOVER"
                          : emporia        ? L"FRM_EMBATTLE_COREDESTROY"
                                           : L"FRM_EMBATTLE_PROTECTDRAGON";
  if (XUI::CXUI_Wnd* window = ResultWindows().Call(banner, false, L"")) {
    // A player with side 0 has never won, even if the winning side is 0 as well. The banner gets
    // the answer as an int32_t, so whoever reads it must take that size.
    const int32_t won = m_iMySide != 0 && static_cast<int32_t>(m_iWinSide) == m_iMySide ? 1 : 0;
    window->SetCustomData(&won, sizeof(won));
  }
}
