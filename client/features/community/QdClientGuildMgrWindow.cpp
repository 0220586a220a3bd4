// The main guild window: the guild's name, level, mark, experience and
// notice, the buttons the player may use, and the member list.
#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "base/memory/CAutoLock.h"
#include "client/features/community/EmporiaJoinButton.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/community/GuildLevelDefs.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/ReusedListRows.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/state/MapName.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The bar counts hundredths of a percent, so 10000 is full and a value divided by 100 is the
// percentage to print.
constexpr int32_t EXP_BAR_MAX = 10000;
constexpr size_t EXP_TEXT_UNITS = 1024;
constexpr int32_t LOCATION_MARGIN = 10;
// The list mode picks which columns are seen: level and grade in mode 1, channel and location in
// mode 2.
constexpr int32_t MODE_GRADE = 1;
constexpr int32_t MODE_LOCATION = 2;

// What the player may do, gathered once per redraw. The defaults describe a player without a guild
// or any rights.
struct SGuildFlags {
  bool inGuild = false;
  bool owner = false;
  bool master = false;
  int32_t mode = 0;
};

// With no contents object the answer is false, so the redraw goes ahead.
bool IsContentsBusy() {
  return g_pkContents != nullptr && (g_pkContents->GetStatus() == 1 || g_pkContents->GetStatus() == 2);
}

// This only asks whether the current player unit is a QdControlUnit. A missing unit gives false
// too, because a dynamic_cast of null is null.
bool HavePlayerSkills() {
  return dynamic_cast<const QdControlUnit*>(IPilotRegistry::CurrentPlayerUnit()) != nullptr;
}

// This and the next helper accept null, so a control that the layout lacks is skipped instead of
// stopping the redraw.
void SetGuildText(XUI::CXUI_Wnd* window, const std::wstring& text) {
  if (window != nullptr) window->VSetText(text);
}

void SetVisible(XUI::CXUI_Wnd* window, bool visible) {
  if (window != nullptr) window->VVisible(visible);
}

void SetButton(XUI::CXUI_Wnd* parent, const wchar_t* id, bool visible, bool disabled) {
  XUI::CXUI_Wnd* window = parent->GetControl(id);
  SetVisible(window, visible);
  // A control of another kind is still shown or hidden above, but has no disabled state to set.
  if (auto* button = dynamic_cast<XUI::CXUI_Button*>(window)) button->VDisable(disabled);
}

void SetChecked(XUI::CXUI_Wnd* parent, const wchar_t* id, bool checked) {
  if (auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(parent->GetControl(id))) button->SetCheckState(checked);
}

// The bar is clamped while the ratio is still a double, so no experience
// or table value makes it wrap.
void DrawExperience(XUI::CXUI_AniBar& bar, bool inGuild, uint16_t level, int64_t experience) {
  bar.SetMax(EXP_BAR_MAX);
  std::wstring text;
  int32_t value = 0;
  if (inGuild) {
    experience = std::max<int64_t>(experience, 0);
    // A level without a needed amount gives 0 here and an empty bar, as the division below is
    // skipped. For 2500 of 10000 the ratio is 2500, which draws a quarter of the bar and prints
    // 25.00%.
    const int64_t needed = GuildLevelNeededExp(level);
    const double ratio =
        needed != 0 ? static_cast<double>(experience) / static_cast<double>(needed) * EXP_BAR_MAX : 0.0;
    value = static_cast<int32_t>(std::clamp(ratio, 0.0, static_cast<double>(EXP_BAR_MAX)));
    // The numbers in the text are not cut at the needed amount, only the percentage is: 12000 of
    // 10000 prints as 12000 / 10000 (100.00%).
    const float percent = value < EXP_BAR_MAX ? static_cast<float>(value) / 100.0f : 100.0f;
    wchar_t buffer[EXP_TEXT_UNITS];
    std::swprintf(buffer, EXP_TEXT_UNITS, L"%lld / %lld (%.2f%%)", static_cast<long long>(experience),
                  static_cast<long long>(needed), static_cast<double>(percent));
    text = buffer;
  }
  // Outside a guild the value is 0 and the text empty, which wipes what an earlier guild left on
  // the bar.
  bar.SetNow(value);
  bar.VSetText(text);
  bar.SetInvalidate(true);
}

// Online before offline, then by grade, then by name.
bool MemberOrder(const SGuildMember& left, const SGuildMember& right) {
  // Each key decides only when the two differ, and equal members give false, as std::sort
  // requires. An online member of grade 3 comes before an offline one of grade 1.
  if (left.IsOnline() != right.IsOnline()) return left.IsOnline();
  if (left.grade != right.grade) return left.grade < right.grade;
  return left.name < right.name;
}

void DrawNoticeAndButtons(XUI::CXUI_Wnd& window, const SGuildFlags& flags, const std::wstring& notice,
                          uint8_t emporiaState) {
  if (XUI::CXUI_Wnd* form = window.GetControl(L"SFRM_GUILD_NOTICE")) {
    SetGuildText(form->GetControl(L"FRM_NOTICE"), notice);
    SetVisible(form->GetControl(L"BTN_EDIT"), flags.owner || flags.master);
  }
  // A button that is always visible is greyed out when the player lacks the right to use it. Kick
  // and leave instead share out by owner: the owner sees only kick, everyone else only leave,
  // which stays disabled without a guild.
  SetButton(&window, L"BTN_SKILL", true, !flags.inGuild);
  SetButton(&window, L"BTN_ENTITY", true, !flags.owner && !flags.master);
  SetButton(&window, L"BTN_GUILD_KICK", flags.owner, !flags.owner);
  SetButton(&window, L"BTN_GUILD_LEAVE", !flags.owner, flags.owner || !flags.inGuild);
  SetButton(&window, L"BTN_GUILD_INVITE", true, !flags.master);
  SetButton(&window, L"BTN_EMPORIA_BOARD", true, false);
  if (XUI::CXUI_Wnd* join = window.GetControl(L"BTN_EMBATTLE_JOIN")) {
    join->VVisible(true);
    CallRefreshEmporiaJoinBtn(*join, emporiaState);
  }
}

// False when the item has no house button.
bool DrawGuildMember(const QdClientGuildMgr& guild, XUI::CXUI_Wnd& item, const SGuildMember& member, int32_t mode) {
  // The row carries the character's guid, which ties it to the member whatever its place in the
  // sorted list.
  item.SetCustomData(&member.character, sizeof(member.character));
  SetGuildText(item.GetControl(L"FRM_NAME"), member.name);
  if (XUI::CXUI_Wnd* icon = item.GetControl(L"IMG_CLASS")) {
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(icon), member.classNo);
    icon->SetGrayScale(!member.IsOnline());
  }
  if (XUI::CXUI_Wnd* level = item.GetControl(L"FRM_LEVEL")) {
    // The texts of both modes are filled in each time and the mode only decides which are visible.
    level->VSetText(std::to_wstring(member.level));
    level->VVisible(mode == MODE_GRADE);
  }
  if (XUI::CXUI_Wnd* grade = item.GetControl(L"FRM_GRADE")) {
    std::wstring name;
    // An unknown grade is drawn blank, so a row used before does not keep the grade of another
    // member.
    if (!guild.GetGradeName(member.grade, name)) name.clear();
    grade->VSetText(name);
    grade->VVisible(mode == MODE_GRADE);
  }
  if (XUI::CXUI_Wnd* channel = item.GetControl(L"FRM_CHANNEL")) {
    channel->VSetText(member.IsOnline() ? std::to_wstring(member.channel) : std::wstring());
    channel->VVisible(mode == MODE_LOCATION);
  }
  if (XUI::CXUI_Wnd* location = item.GetControl(L"FRM_LOCATION")) {
    std::wstring where;
    // An offline member gets a fixed text in place of a map, and a map without a name leaves the
    // field blank.
    if (!member.IsOnline()) {
      where = TTW(27);
    } else if (!GetMapName(member.location.iIndex, where)) {
      where.clear();
    }
    // The text is fitted to ten units less than the control's width: a width of 120 leaves 110,
    // and a longer name is cut with dots.
    SetFitTextToWnd(location, where, L"...", location->Width() - LOCATION_MARGIN);
    location->VVisible(mode == MODE_LOCATION);
  }
  // The house button comes last, so the other fields are already drawn when a missing one returns
  // false and ends the member list.
  auto* home = dynamic_cast<XUI::CXUI_Button*>(item.GetControl(L"BTN_MYHOME_GO_NONE"));
  if (home == nullptr) return false;
  home->VDisable(!member.HasHouse());
  return true;
}

}  // namespace

// Passing null makes the redraw look up the open window itself. The throw button is then told the
// emporia state whether or not that window was drawn.
void QdClientGuildMgr::RefreshGuildWindow() const {
  UpdateGuildUI(nullptr);
  const GuildSeams& seams = GuildSeams::Get();
  if (seams.setThrowButton) seams.setThrowButton(m_kEmporia.state);
}

// True means that the member list was drawn to its end or that the redraw was put off for busy
// contents. False covers the other exits, including a player without a guild, whose name, level
// and bar are drawn all the same.
bool QdClientGuildMgr::UpdateGuildUI(XUI::CXUI_Wnd* window) const {
  const bool inGuild = HaveGuild();
  // Busy guild data holds back the redraw only for a player in a guild. Without one the window can
  // be emptied at once.
  if (inGuild && IsBusy()) return false;
  if (IsContentsBusy()) return true;
  if (window == nullptr) {
    XUI::CXUI_Manager* manager = XUI::Globals().manager;
    window = manager != nullptr ? manager->FindOpen(L"SFRM_MAIN_GUILD") : nullptr;
  }
  if (window == nullptr || !HavePlayerSkills()) return false;

  Kt::GUID me;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const bool haveMe = registry->GetPlayerPilotGuid(me);
  SGuildFlags flags;
  flags.inGuild = inGuild;
  // Without the player's guid both rights stay false, whatever the guild data says.
  flags.owner = haveMe && IsGuildOwner(me);
  flags.master = haveMe && IsGuildMaster(me);
  flags.mode = GetGuildListMode();

  // Hidden up front because the exits below can come before the buttons are set. Only
  // DrawNoticeAndButtons shows them again, by the player's rights.
  for (const wchar_t* id : {L"BTN_GUILD_INVITE", L"BTN_GUILD_LEAVE", L"BTN_GUILD_KICK"}) {
    SetVisible(window->GetControl(id), false);
  }
  auto* list = dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LST_GUILD_LIST"));
  if (list == nullptr) return false;
  // Without a guild DrawMembers is not reached, so the old rows must go here. With one they are
  // kept to be used again.
  if (!inGuild) list->ClearList();
  SetGuildText(window->GetControl(L"FRM_NAME"), inGuild ? GetGuildName() : TTW(400562));
  SetGuildText(window->GetControl(L"FRM_LEVEL"), inGuild ? std::to_wstring(GetGuildLevel()) : TTW(400222));
  if (auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(window->GetControl(L"ANIBAR_GUILD_EXP"))) {
    DrawExperience(*bar, inGuild, GetGuildLevel(), GetGuildExp());
  }
  if (XUI::CXUI_Wnd* mark = window->GetControl(L"IMG_GUILD_MARK")) {
    // The picture index is one above the mark number: mark 4 uses index 5.
    mark->SetUVIndex(GetMarkNo() + 1);
    mark->VVisible(inGuild);
    mark->SetInvalidate(true);
  }
  // All that is drawn above works without knowing the player. The buttons depend on the player's
  // rights, so they and the list wait for a guid.
  if (!haveMe) return false;
  DrawNoticeAndButtons(*window, flags, GetGuildNotice(), m_kEmporia.state);
  if (!inGuild) return false;
  return DrawMembers(*window, *list, flags.mode);
}

bool QdClientGuildMgr::DrawMembers(XUI::CXUI_Wnd& window, XUI::CXUI_List& list, int32_t mode) const {
  // The members are copied inside the braces, where the lock is held, and sorted and drawn from
  // the copy after it is released. Changes to the guild meanwhile show at the next redraw.
  std::vector<SGuildMember> members;
  {
    Kt::CAutoLock kLock(m_kLock);
    // Members and grade names must both be there before any row is drawn. Until then the list
    // stays as it is.
    if (m_kMembers.empty() || m_kGradeNames.empty()) return false;
    for (const auto& entry : m_kMembers) members.push_back(entry.second);
  }
  SetChecked(&window, L"BTN_GRADE", mode == MODE_GRADE);
  SetChecked(&window, L"BTN_LOCATION", mode == MODE_LOCATION);
  SetVisible(window.GetControl(L"SFRM_TITLE_LEVEL"), mode == MODE_GRADE);
  SetVisible(window.GetControl(L"SFRM_TITLE_GRADE"), mode == MODE_GRADE);
  SetVisible(window.GetControl(L"SFRM_TITLE_CHANNEL"), mode == MODE_LOCATION);
  SetVisible(window.GetControl(L"SFRM_TITLE_LOCATION"), mode == MODE_LOCATION);
  std::sort(members.begin(), members.end(), MemberOrder);

  ReusedListRows rows(list);
  for (const SGuildMember& member : members) {
    XUI::tagListItem* item = rows.Next();
    // A member for whom no row could be had is left out, and the others are still drawn.
    if (item == nullptr || item->pWnd == nullptr) continue;
    if (!DrawGuildMember(*this, *item->pWnd, member, mode)) return false;
  }
  // Rows beyond the last member go: after a shrink from 30 to 28 members, two are dropped.
  rows.DropRest();
  return true;
}
