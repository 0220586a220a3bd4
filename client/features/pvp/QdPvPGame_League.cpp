// The PvP league lobby: the league data the server sends, its indexes, and
// the pages of the league window (rooms, teams, bracket, schedule lines).
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/TimeUnits.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/LeagueLevelName.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/PvPScheduleTables.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Holds the client's copy of the league and draws it. A packet replaces the schedule, league info,
// current level, teams and battles; RefreshLeagueLobby then rebuilds the indexes and chooses what
// the league window shows from the level and the league's state. The page drawers read that shared
// state, and page_ decides which slice of rooms, teams or groups they show. Indexes hold ids, so a
// lookup by team number goes through the team map for the record itself. Drawing happens only
// while the game's status is 1.
constexpr uint32_t kLeagueRoomsState = 3;
constexpr uint32_t kLeagueRoomsStateToo = 4;
constexpr int32_t kBoxes = 8;
constexpr int32_t kArrows = 7;
constexpr uint32_t kCurrentColour = 0xFFFFFF00u;
constexpr uint32_t kPastLevelColour = 0xFFA0A0A0u;
constexpr uint32_t kPastTimeColour = 0xFFFFFFFFu;
constexpr uint32_t kLaterTimeColour = 0xFF8CF8F7u;
constexpr uint32_t kOutlineColour = 0xFF000000u;
constexpr int32_t kLastScheduleDay = 7;
constexpr int32_t kNextLeagueKind = 2;

XUI::CXUI_Manager& LeagueWindows() { return XUI::CXUI_Manager::Instance(); }

std::wstring Numbered(const wchar_t* prefix, uint32_t n) { return prefix + std::to_wstring(n); }

// A control that the window lacks is passed over, so a layout may leave out texts without harm to
// the rest.
void SetLeagueText(XUI::CXUI_Wnd* parent, const std::wstring& id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* child = parent->GetControl(id)) child->VSetText(text);
}

// A count of (GUID, record) pairs; false on the first that does not read
// whole, the map then holding what came before.
template <typename Record>
bool ReadGuidMap(Kt::Stream& packet, std::map<Kt::GUID, Record>& out) {
  constexpr uint64_t kGuidBytes = 16;
  uint32_t count = 0;
  // A pair takes at least the 16 bytes of its GUID, and that least size is given along with the
  // count.
  if (!packet.PopCount(count, kGuidBytes)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID key;
    Record record;
    if (!packet.Pop(key) || !record.ReadFromPacket(packet)) return false;
    // The map is added to, not cleared, so callers empty it first. A GUID that comes twice keeps
    // the later record.
    out[key] = std::move(record);
  }
  return true;
}

bool ReadSchedule(Kt::Stream& packet, std::vector<SPvPLeagueSchedule>& out) {
  uint32_t count = 0;
  if (!packet.PopCount(count, SPvPLeagueSchedule::kBytes)) return false;
  // The vector takes its full size before the entries are read in place, so after a short read it
  // still has count entries.
  out.resize(count);
  for (SPvPLeagueSchedule& entry : out) {
    if (!entry.ReadFromPacket(packet)) return false;
  }
  return true;
}

std::wstring LevelName(int32_t level) {
  std::wstring name;
  AppendLeagueLevelName(level, name);
  return name;
}

// The schedule line's own naming: the final has no text of its own here.
std::wstring ScheduleLevelName(int32_t level) {
  if (level == 8) return TTW(560067);
  if (level == 7) return TTW(560066);
  std::wstring name = TTW(560061);
  const int32_t exponent = 9 - level;
  // The range test keeps the shift defined: level 10 would give exponent -1 and shows 0 instead.
  ReplaceAll(name, L"#LEAGUE_LEVEL#", Kt::vstring(exponent >= 0 && exponent < 31 ? 1 << exponent : 0));
  return name;
}

// An hour or minute of 0 reads "00", others without a leading zero.
std::wstring ClockPart(uint16_t value) { return value == 0 ? L"00" : std::to_wstring(value); }

// "#WEEK#", "#HOUR#" and "#MINUET#" of a day of week and a time of day.
void ReplaceWeekAndTime(std::wstring& text, int32_t day, int64_t time) {
  win32::SYSTEMTIME clock{};
  FileTimeUnitsToSystemTime(static_cast<uint64_t>(time), clock, 1);
  ReplaceAll(text, L"#WEEK#", Kt::vstring(TTW(11010 + day)));
  ReplaceAll(text, L"#HOUR#", Kt::vstring(static_cast<int32_t>(clock.wHour)));
  ReplaceAll(text, L"#MINUET#", Kt::vstring(static_cast<int32_t>(clock.wMinute)));
}

const CONT_LEAGUE_SCHEDULE* LeagueTimes() {
  return Kt::TSingleton<PvPScheduleTables>::Instance().GetLeagueScheduleTable();
}

// Accepts a null page and passes null on, so the schedule methods need just one test for a missing
// page or a missing line.
XUI::CXUI_Wnd* ScheduleLine(XUI::CXUI_Wnd* page) {
  return page != nullptr ? page->GetControl(L"FRM_TODAY_SCEDULE") : nullptr;
}

void ShowPage(XUI::CXUI_Wnd* page) {
  if (page != nullptr) page->VVisible(true);
}

}  // namespace

void QdPvPGame::RecvLeagueLobby(Kt::Stream& packet) {
  uint8_t notice = 0;
  // EnterLobby reads the header and the rooms and sets the status to 1, without which the refresh
  // below would draw nothing. The league data follows the rooms in the packet, so it can only be
  // read afterwards.
  if (!EnterLobby(packet, notice)) return;
  // The result is not needed: a body cut short still leaves usable state, and the window is drawn
  // from whatever arrived.
  ReadLeagueState(packet);
  RefreshLeagueLobby();
  if (notice != 0) CallScript("CommonMsgBoxByTextTable", 400343, 1);
}

void QdPvPGame::RecvLeagueData(Kt::Stream& packet) {
  // Windows are closed before the refresh reopens the league window; closing them later would shut
  // the window just drawn.
  UIWindowGlobals::CloseAllUI(true);
  CONT_PVP_ROOM rooms;
  // Rooms come first in the body and the league state after them. The map is built apart and then
  // moved in, so rooms missing from the packet disappear from the lobby.
  ReadPvPRoomMap(packet, rooms);
  rooms_ = std::move(rooms);
  // The state is stored whatever the status is; RefreshLeagueLobby itself refuses to draw outside
  // status 1.
  ReadLeagueState(packet);
  RefreshLeagueLobby();
}

void QdPvPGame::RecvLeagueRoomChanges(Kt::Stream& packet) {
  // As the lobby's room changes: a count that cannot be read redraws nothing.
  if (GetStatus() != 1 || !ApplyRoomChanges(packet)) return;
  RefreshLeagueLobby();
}

bool QdPvPGame::ReadLeagueState(Kt::Stream& packet) {
  // Replaced in order; a body cut short leaves what it read and the rest
  // empty.
  leagueSchedule_.clear();
  leagueInfo_ = SPvPLeagueInfo();
  leagueLevel_ = SPvPLeagueLevel();
  leagueTeams_.clear();
  leagueBattles_.clear();
  // The steps follow the order of the body: schedule, info, level, teams, battles. A changed order
  // here would read each part from the wrong bytes.
  Kt::InOrderRead read(packet);
  read.Then([this](Kt::Stream& body) { return ReadSchedule(body, leagueSchedule_); });
  read.Then([this](Kt::Stream& body) { return leagueInfo_.ReadFromPacket(body); });
  read.Then([this](Kt::Stream& body) { return leagueLevel_.ReadFromPacket(body); });
  read.Then([this](Kt::Stream& body) { return ReadGuidMap(body, leagueTeams_); });
  read.Then([this](Kt::Stream& body) { return ReadGuidMap(body, leagueBattles_); });
  return read.Whole();
}

// Builds two ways to a team id: by member, for the automatic join, and by team number, for the
// team pages. Both are rebuilt whole, so members who left a team do not linger.
void QdPvPGame::BuildLeagueTeamIndex() {
  // With no teams the old indexes stay, but an id taken from them finds nothing in the empty team
  // map.
  if (leagueTeams_.empty()) return;
  leagueMemberIndex_.clear();
  leagueNumberIndex_.clear();
  for (const auto& [id, team] : leagueTeams_) {
    for (const auto& [member, name] : team.members) {
      // Both entries are written per member, so a team is entered only if it has members. The
      // number entry is simply written again with the same id for the team's further members.
      leagueMemberIndex_[member] = id;
      leagueNumberIndex_[team.number] = id;
    }
  }
}

// Sorts the battles under their group number, each with its id, in the order of the battle map.
// The tournament page looks groups up by that number.
void QdPvPGame::BuildLeagueGroups() {
  if (leagueBattles_.empty()) return;
  leagueGroups_.clear();
  for (const auto& [id, battle] : leagueBattles_) leagueGroups_[battle.group].emplace_back(id, battle);
  // The final alone still takes a pair of places on each side.
  if (leagueGroups_.size() == 1 && leagueGroups_.begin()->second.size() == 1) {
    // The added battle is a blank one, so its two places are drawn without number or name when no
    // team has a blank id. One battle fills places 0 and 1, the blank one places 2 and 3.
    leagueGroups_.begin()->second.emplace_back(Kt::GUID(), SPvPLeagueBattle());
  }
}

// The one place that redraws the league window, used after packets and after paging. Indexes come
// first because the pages look teams up through them. Level 0 shows the explanation, states 3 and
// 4 show the room list, and other states fill the team list and the tournament.
void QdPvPGame::RefreshLeagueLobby() {
  if (GetStatus() != 1) return;
  BuildLeagueTeamIndex();
  BuildLeagueGroups();
  // The background is called before the league window, and the hot keys are blocked even if the
  // league window then fails to open.
  LeagueWindows().Call(L"FRM_PVP_BACKGROUND", false, L"");
  XUI::CXUI_Wnd* league = LeagueWindows().Call(L"FRM_PVP_LEAGUE", false, L"");
  LeagueWindows().SetGlobalHotKeyBlocked(true);
  if (league == nullptr) return;
  // The lobby id is kept on the window itself, as the ordinary lobby does with its own window.
  league->SetCustomData(&lobbyId_, sizeof(lobbyId_));
  if (auto* player = dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit())) UpdateMyRanking(player);
  const auto level = static_cast<int32_t>(leagueLevel_.level);
  if (level == 0) {
    XUI::CXUI_Wnd* explain = league->GetControl(L"SFRM_MAIN_BG_EXPLAIN");
    ShowPage(explain);
    UpdateNextLeagueSchedule(explain);
    return;
  }
  if (leagueInfo_.state == kLeagueRoomsState || leagueInfo_.state == kLeagueRoomsStateToo) {
    XUI::CXUI_Wnd* rooms = league->GetControl(L"SFRM_MAIN_BG_ROOM_LIST");
    UpdateLeagueRoomList(rooms);
    ShowPage(rooms);
    UpdateLeagueLevelSchedule(rooms, level);
    return;
  }
  XUI::CXUI_Wnd* teams = league->GetControl(L"SFRM_MAIN_BG_TEAM_LIST");
  UpdateLeagueTeamList(teams);
  const auto teamCount = static_cast<uint32_t>(leagueTeams_.size());
  // Rounds up to whole pages. If a page held 8 teams, 16 teams would give 2 pages and 17 would
  // give 2 + 1 = 3.
  leagueTeamPages_ = teamCount / kLeagueItemsPerPage + (teamCount % kLeagueItemsPerPage != 0 ? 1 : 0);
  UpdateTodaySchedule(teams, level);
  XUI::CXUI_Wnd* tournament = league->GetControl(L"SFRM_MAIN_BG_TOURNAMENT");
  UpdateLeagueTournament(tournament);
  UpdateTodaySchedule(tournament, level);
  // Both pages have been filled but neither is made visible here; only their tab buttons are.
  for (const wchar_t* tab : {L"BTN_TAB_TEAM_LIST", L"BTN_TAB_TOURNAMENT"}) ShowPage(league->GetControl(tab));
}

void QdPvPGame::UpdateLeagueRoomList(XUI::CXUI_Wnd* page) const {
  if (page == nullptr) return;
  for (uint32_t i = 1; i <= kLeagueItemsPerPage; ++i) {
    XUI::CXUI_Wnd* item = page->GetControl(Numbered(L"FRM_ROOMITEM_", i));
    if (item == nullptr) continue;
    // Rooms are fetched by number, not by position in the map: item 1 of page 0 is room 1. A gap
    // in the numbers therefore leaves its item hidden, and later rooms do not move up.
    const uint32_t number = page_ * kLeagueItemsPerPage + i;
    const auto room = rooms_.find(number);
    // Without battles no room is shown, even when the room map has entries.
    const bool shown = !leagueBattles_.empty() && room != rooms_.end();
    item->VVisible(shown);
    if (!shown) continue;
    const SPvPRoomInfo& info = room->second;
    SetLeagueText(item, L"FRM_ROOM_NO", std::to_wstring(number));
    SPvPLeagueBattle battle;
    SPvPLeagueTeam teamA;
    SPvPLeagueTeam teamB;
    // The title needs three lookups that build on one another: the room's match id gives the
    // battle, and the battle gives the ids of its two teams. If one fails, the title is not
    // written.
    if (FindLeagueBattle(info.matchId, battle) && FindLeagueTeam(battle.teamA, teamA) &&
        FindLeagueTeam(battle.teamB, teamB)) {
      SetLeagueText(item, L"FRM_TEAM_NAME", teamA.name + L" : " + teamB.name);
    }
    SetLeagueText(item, L"SFRM_USER_COUNT", std::to_wstring(info.users) + L" / " + std::to_wstring(info.maxUsers));
    SetLeagueText(item, L"SFRM_LEVEL",
            info.IsLevelLimited() ? FormatTTW(450257, 256, static_cast<int32_t>(info.MinLevel()),
                                              static_cast<int32_t>(info.MaxLevel()))
                                  : TTW(3331));
    SetLeagueText(item, L"SFRM_MODE", TTW(CallScriptInt("GetPvPTypeTextTable", info.pvpType)));
    SetLeagueText(item, L"SFRM_STATE", TTW(info.status == 1 ? 200001 : 200002));
  }
}

// Teams are placed by their number, counted from 1 across the pages. With 8 items to a page, item
// 3 of page 1 would be team 1 * 8 + 3 = 11.
void QdPvPGame::UpdateLeagueTeamList(XUI::CXUI_Wnd* page) const {
  if (page == nullptr || leagueTeams_.empty()) return;
  for (uint32_t i = 1; i <= kLeagueItemsPerPage; ++i) {
    XUI::CXUI_Wnd* item = page->GetControl(Numbered(L"FRM_ROOMITEM_", i));
    if (item == nullptr) continue;
    SPvPLeagueTeam team;
    const bool shown = FindLeagueTeamByNumber(static_cast<int32_t>(page_ * kLeagueItemsPerPage + i), team);
    item->VVisible(shown);
    if (!shown) continue;
    SetLeagueText(item, L"FRM_TEAM_NO", std::to_wstring(team.number));
    SetLeagueText(item, L"FRM_TEAM_NAME", team.name);
    // Members fill the name controls from 1 up in the order of the member map; names beyond the
    // last control are dropped by SetLeagueText.
    uint32_t n = 1;
    for (const auto& [member, name] : team.members) SetLeagueText(item, Numbered(L"SFRM_USER_NAME_", n++), name);
  }
}

// Draws the progress strip of levels and then the groups of the current page. The strip is drawn
// even when there are no groups, and without it the groups are not drawn either.
void QdPvPGame::UpdateLeagueTournament(XUI::CXUI_Wnd* page) const {
  XUI::CXUI_Wnd* progress = page != nullptr ? page->GetControl(L"SFRM_PROGRESS_MAIN") : nullptr;
  if (progress == nullptr) return;
  const auto level = static_cast<int32_t>(leagueLevel_.level);
  SetLeagueText(progress, L"FRM_TODAY_TEXT", level != 0 ? L"[" + LevelName(level) + L"]" + TTW(560052) : TTW(560032));
  for (int32_t l = 1; l <= kBoxes; ++l) {
    XUI::CXUI_Wnd* box = progress->GetControl(Numbered(L"IMG_BOX_", static_cast<uint32_t>(l)));
    if (box == nullptr) continue;
    const bool current = l == level;
    // At level 3, box 3 shows cell 2 and the other boxes cell 1; the times of boxes 1 and 2 take
    // the past colour and those of 4 to 8 the later one. Level names know only two colours,
    // current and not current.
    box->SetUVIndex(current ? 2 : 1);
    XUI::CXUI_Wnd* levelText = box->GetControl(L"FRM_LEVEL_TEXT");
    XUI::CXUI_Wnd* timeText = box->GetControl(L"FRM_TIME_TEXT");
    if (levelText != nullptr) {
      levelText->VSetText(LevelName(l));
      levelText->SetFontColor(current ? kCurrentColour : kPastLevelColour);
      levelText->SetOutlineColor(kOutlineColour);
    }
    if (timeText == nullptr) continue;
    timeText->SetFontColor(current ? kCurrentColour : (l < level ? kPastTimeColour : kLaterTimeColour));
    timeText->SetOutlineColor(kOutlineColour);
    SPvPLeagueSchedule entry;
    win32::SYSTEMTIME clock{};
    // A level without a valid schedule entry, or with a time that does not convert, keeps the text
    // its control had.
    if (FindLeagueSchedule(l, entry) && FileTimeUnitsToSystemTime(static_cast<uint64_t>(entry.time), clock, 1)) {
      timeText->VSetText(TTW(11000 + entry.dayIndex) + L" " + ClockPart(clock.wHour) + L":" + ClockPart(clock.wMinute));
    }
  }
  for (int32_t a = 1; a <= kArrows; ++a) {
    if (XUI::CXUI_Wnd* arrow = progress->GetControl(Numbered(L"IMG_ARROW_", static_cast<uint32_t>(a)))) {
      // Only arrows below the current level are marked: at level 3 arrows 1 and 2 show cell 2 and
      // arrows 3 to 7 show cell 1.
      arrow->SetUVIndex(a < level ? 2 : 1);
    }
  }
  if (leagueGroups_.empty()) return;
  for (uint32_t g = 1; g <= kLeagueGroupsPerPage; ++g) {
    XUI::CXUI_Wnd* window = page->GetControl(Numbered(L"FRM_GROUP_", g));
    if (window == nullptr) continue;
    // Group numbers start at 1 and run on across pages, so a number with no group hides its
    // window. The page is the same page_ that the team list uses.
    const auto group = leagueGroups_.find(page_ * kLeagueGroupsPerPage + g);
    window->VVisible(group != leagueGroups_.end());
    if (group == leagueGroups_.end()) continue;
    // The place runs on across the battles of a group, two for each: the second battle fills
    // FRM_TEAM_2 and FRM_TEAM_3. It advances even when the slot is missing, so later teams keep
    // their places.
    uint32_t place = 0;
    for (const auto& [id, battle] : group->second) {
      for (const Kt::GUID* teamId : {&battle.teamA, &battle.teamB}) {
        XUI::CXUI_Wnd* slot = window->GetControl(Numbered(L"FRM_TEAM_", place++));
        if (slot == nullptr) continue;
        slot->VVisible(true);
        SPvPLeagueTeam team;
        const bool known = FindLeagueTeam(*teamId, team);
        // An unknown team clears both texts, so a name from an earlier page does not stay in the
        // slot.
        SetLeagueText(slot, L"FRM_ROOM_NO", known ? std::to_wstring(team.number) : std::wstring());
        SetLeagueText(slot, L"IMG_BOX_ITEM", known ? team.name : std::wstring());
      }
      // The middle of the group names the level after the current one.
      SetLeagueText(window, L"SFRM_CENTER_ITEM", LevelName(level + 1));
    }
  }
}

// Writes the start time of the given level. The first fitting row of the table wins; if none fits,
// the line keeps its text and false is returned.
bool QdPvPGame::UpdateTodaySchedule(XUI::CXUI_Wnd* page, int32_t level) const {
  XUI::CXUI_Wnd* line = ScheduleLine(page);
  const CONT_LEAGUE_SCHEDULE* times = LeagueTimes();
  if (line == nullptr || level <= 0 || times == nullptr) return false;
  for (const SLeagueScheduleRow& row : *times) {
    // A row needs both a begin and an end time to count, though only the begin time is shown.
    if (row.i64Begin == 0 || row.i64End == 0 || row.iLeagueLevel != level) continue;
    std::wstring text = TTW(560073);
    ReplaceAll(text, L"#LEAGUE_LEVEL#", Kt::vstring(ScheduleLevelName(level)));
    ReplaceWeekAndTime(text, row.iDayOfWeek, row.i64Begin);
    line->VSetText(text);
    return true;
  }
  return false;
}

// Shown at level 0. Unlike the line for a running level, it takes the last row of its kind in the
// table and shows that row's end time.
bool QdPvPGame::UpdateNextLeagueSchedule(XUI::CXUI_Wnd* page) const {
  XUI::CXUI_Wnd* line = ScheduleLine(page);
  const CONT_LEAGUE_SCHEDULE* times = LeagueTimes();
  if (line == nullptr || times == nullptr) return false;
  const SLeagueScheduleRow* last = nullptr;
  for (const SLeagueScheduleRow& row : *times) {
    if (row.iKind == kNextLeagueKind) last = &row;
  }
  // A day outside 0 to 7 would lead to a text outside 11010 to 11017, so such a row is refused and
  // the line stays as it was.
  if (last == nullptr || last->iDayOfWeek > kLastScheduleDay || last->iDayOfWeek < 0) return false;
  std::wstring text = TTW(560072);
  ReplaceWeekAndTime(text, last->iDayOfWeek, last->i64End);
  line->VSetText(text);
  return true;
}

// The line for the room list page names just the level and needs no schedule table.
bool QdPvPGame::UpdateLeagueLevelSchedule(XUI::CXUI_Wnd* page, int32_t level) const {
  XUI::CXUI_Wnd* line = ScheduleLine(page);
  if (line == nullptr || level < 1) return false;
  line->VSetText(TTW(560074) + LevelName(level));
  return true;
}

// Copies the record out, so the caller's copy stays valid when the map is replaced. On a miss the
// output is left untouched.
bool QdPvPGame::FindLeagueBattle(const Kt::GUID& matchId, SPvPLeagueBattle& out) const {
  const auto found = leagueBattles_.find(matchId);
  if (found == leagueBattles_.end()) return false;
  out = found->second;
  return true;
}

bool QdPvPGame::FindLeagueTeam(const Kt::GUID& teamId, SPvPLeagueTeam& out) const {
  const auto found = leagueTeams_.find(teamId);
  if (found == leagueTeams_.end()) return false;
  out = found->second;
  return true;
}

bool QdPvPGame::FindLeagueTeamByNumber(int32_t number, SPvPLeagueTeam& out) const {
  if (number < 0 || leagueNumberIndex_.empty()) return false;
  const auto found = leagueNumberIndex_.find(number);
  // The index gives only an id; the team map must still know it, which turns an outdated index
  // entry into a plain miss.
  return found != leagueNumberIndex_.end() && FindLeagueTeam(found->second, out);
}

bool QdPvPGame::FindLeagueSchedule(int32_t level, SPvPLeagueSchedule& out) const {
  for (const SPvPLeagueSchedule& entry : leagueSchedule_) {
    // Entries not marked valid are passed over, and the first valid one of the level is taken.
    if (static_cast<int32_t>(entry.level) == level && entry.valid != 0) {
      out = entry;
      return true;
    }
  }
  return false;
}
