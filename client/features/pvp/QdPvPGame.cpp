/*
 * Turns PvP packets into the state of the lobby, room and match, and redraws the windows from it.
 * ProcessPacket picks the handler by packet number and leaves unknown numbers to the base class. A
 * match runs from StartCountDown (status 4) through StartGame (5) and RecvRoundEnd (6) to
 * RecvGameEnd (7), with StartGame serving each further round. The handlers for joins, leaves,
 * kills and points share members_: they change the record first and redraw its slot afterwards.
 */
#include "client/features/pvp/QdPvPGame.h"

#include <string>

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "base/util/Saturate.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/pvp/ContentsScripts.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/QdObserverMode.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr uint8_t kPvPLogMode = 11;
constexpr int32_t kKillBalloonType = 2;
constexpr int32_t kKillBalloonMs = 5000;
// Text 400385 + team names the round's winner.
constexpr int32_t kWinnerTexts = 400385;

XUI::CXUI_Manager& PvPWindows() { return XUI::CXUI_Manager::Instance(); }

// The window that tells how the game ended keeps the winner until its
// script asks for the result; -1 while the result has not come.
void ActivateGameEndWindow(bool timeOver) {
  XUI::CXUI_Wnd* window = PvPWindows().Activate(timeOver ? L"FRM_PVP_TIMEOVER" : L"FRM_PVP_GAMESET", false, L"");
  if (window == nullptr) return;
  const int32_t pending = -1;
  window->SetCustomData(&pending, sizeof(pending));
}

XUI::CXUI_Wnd* ActiveGameEndWindow() {
  for (const wchar_t* id : {L"FRM_PVP_TIMEOVER", L"FRM_PVP_GAMESET"}) {
    if (XUI::CXUI_Wnd* window = PvPWindows().FindActive(id)) return window;
  }
  return nullptr;
}

}  // namespace

// Fills both containers as it reads, so a false return can leave the members read so far. A
// character listed twice keeps the later record, and a repeated seat counts once.
bool QdPvPGame::ReadMemberMap(Kt::Stream& packet, CONT_PVP_ROOM_USER& members, CONT_PVP_OPEN_SLOTS& open) {
  // A count whose members cannot fit in what is left reads none of them.
  constexpr uint64_t kMemberBytes = sizeof(Kt::GUID) + SPvPRoomUser::kMinWireSize;
  uint32_t count = 0;
  if (!packet.PopCount(count, kMemberBytes)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID character;
    SPvPRoomUser member;
    if (!packet.Pop(character) || !member.ReadFromPacket(packet)) return false;
    members[character] = member;
  }
  constexpr uint64_t kSeatBytes = 2;
  uint32_t seats = 0;
  if (!packet.PopCount(seats, kSeatBytes)) return false;
  for (uint32_t i = 0; i < seats; ++i) {
    uint8_t team = 0;
    uint8_t slot = 0;
    // These reads need no check: PopCount has already refused a seat count that does not fit at
    // two bytes each.
    packet.Pop(team);
    packet.Pop(slot);
    open.emplace(team, slot);
  }
  return true;
}

QdPvPGame::QdPvPGame() { Reset(true); }

QdPvPGame::~QdPvPGame() { Reset(true); }

// Without full the league data stay, apart from the two paging counters; lobbyId_ and ranking_ are
// kept either way. A caller that still needs the community rows has to take them out first, as
// RecvJoinResult does.
void QdPvPGame::Reset(bool full) {
  for (int32_t index = 0; index < kCommunityLists; ++index) {
    if (XUI::CXUI_List2* list = GetCommunityList(index)) list->ClearItems();
  }
  Clear();
  // The world's capture effects go with the result, in the world they
  // were made in; here only the records.
  captureEffects_.clear();
  strongholdLinks_.clear();
  strongholdOwners_.clear();
  strongholdValues_.clear();
  leagueFirstNumberPage_ = 0;
  leagueTeamPages_ = 0;
  if (full) {
    leagueSchedule_.clear();
    leagueInfo_ = SPvPLeagueInfo();
    leagueLevel_ = SPvPLeagueLevel();
    leagueBattles_.clear();
    leagueTeams_.clear();
    leagueMemberIndex_.clear();
    leagueNumberIndex_.clear();
    leagueGroups_.clear();
  }
  myRoomNo_ = 0;
  myRoom_.Clear();
  roomOption_.Clear();
  currentRound_ = 0;
  roundWins_ = {};
  winnerTeam_ = 0;
  results_.clear();
  savedCameraZoom_.reset();
  members_.clear();
  // The lobby stays: the joined room belongs to it.
  page_ = 0;
  waitingOnly_ = 0;
  rooms_.clear();
  SetPvPInputLock(false);
  myRank_ = 0;
}

bool QdPvPGame::Update(float, float) {
  // Only a round being played has a running clock. RecvRoundEnd shows 0 once, and with status 6
  // nothing here overwrites it.
  if (GetStatus() == 5) {
    uint32_t seconds = 0;
    GetRemainTime(seconds);
    ShowRemainTime(seconds);
  }
  return true;
}

uint8_t QdPvPGame::GetRoundWins(int32_t team) const {
  return team >= 0 && team < static_cast<int32_t>(roundWins_.size()) ? roundWins_[team] : 0;
}

// True means that the number was known, not that the body was whole: the handlers deal with a
// short one themselves.
bool QdPvPGame::ProcessPacket(uint16_t type, Kt::Stream& packet) {
  switch (type) {
    case 30503:
      SetStatus(3);
      return true;
    case 30505:
      // Both read the same stream in turn: the time comes first, and StartGame takes the round
      // from what is left.
      SetRemainTime(packet);
      StartGame(packet);
      return true;
    case 30506:
      RecvRoundEnd(packet);
      return true;
    case 30514:
      RecvGameEnd(packet);
      return true;
    case 30570:
      RecvKill(packet);
      return true;
    case 30572:
      RecvTeamTotalPoint(packet);
      return true;
    case 30574:
      RecvMemberPoints(packet);
      return true;
    case 30710:
      RecvJoinResult(packet);
      return true;
    case 30712:
      RecvMemberLeft(packet);
      return true;
    case 30715:
      RecvMemberJoined(packet);
      return true;
    case 30702:
      RecvLobbyEnter(packet);
      return true;
    case 30705:
      RecvRoomRemoved(packet);
      return true;
    case 30706:
      RecvRoomChanges(packet);
      return true;
    case 15756:
      RecvStrongholdValues(packet);
      return true;
    case 15757:
      RecvStrongholdOwner(packet);
      return true;
    case 15801:
      RecvLoveObjectState(packet);
      return true;
    case 15803:
      RecvLoveBearTimer(packet);
      return true;
    case 15804:
      RecvCameraTarget(packet);
      return true;
    case 34000:
      RecvLeagueLobby(packet);
      return true;
    case 34002:
      RecvLeagueRoomChanges(packet);
      return true;
    case 34005:
      RecvLeagueData(packet);
      return true;
    case 30716:
      RecvMemberState(packet);
      return true;
    case 30725:
      RecvSeatsOpenClose(packet);
      return true;
    case 30720:
      RecvRoomChanged(packet);
      return true;
    case 30727:
      RecvEntryChanged(packet);
      return true;
    case 30729:
      RecvMasterChanged(packet);
      return true;
    case 30738:
      RecvRankingList(packet);
      return true;
    case 30754:
      RecvPvPNotice(packet);
      return true;
    case 30739:
      if (packet.Pop(myRank_)) UpdateMyRanking(nullptr);
      return true;
    case 30746:
      UpdateLobbyList(packet);
      return true;
    case 30713:
      RecvBackToRoom(packet);
      return true;
    default:
      return QdContentsBase::ProcessPacket(type, packet);
  }
}

bool QdPvPGame::StartCountDown(uint32_t ms) {
  if (!SetStatus(4)) return false;
  PvPWindows().CloseAll();
  // One second is held back and the rest rounded down: 5500 ms gives 4. At 1000 ms or less the
  // result is 0, without the unsigned subtraction wrapping.
  const int32_t seconds = static_cast<int32_t>((ms > 1000 ? ms - 1000 : 0) / 1000);
  if (!IsStrongholdMode()) {
    SetPvPInputLock(true);
    CallScript("CallPvPCountDown", seconds);
    return true;
  }
  // Strongholds start at once, in round 1.
  Kt::Stream firstRound;
  firstRound.Push(uint32_t{1});
  StartGame(firstRound);
  CallScript("CallPvPCountDown_2", seconds);
  return true;
}

// Serves the first round and the later ones, so roundWins_ is left alone. When SetStatus refuses
// the change, nothing is read or redrawn.
bool QdPvPGame::StartGame(Kt::Stream& packet) {
  if (!SetStatus(5)) return false;
  UseMatchChat();
  packet.Pop(currentRound_);
  // Every round starts with all players in.
  for (auto& [character, member] : members_) member.flags &= static_cast<uint8_t>(~SPvPRoomUser::kOut);
  PvPWindows().CloseAll();
  CallScript("UI_BaseActivate");
  SetPvPInputLock(false);
  QdChatMgrClient::Instance().FlushPendingLines();
  if (IsStrongholdMode() || IsLoveMode()) UIMapGlobals::OnCallCenterMiniMap(lwGUID(Kt::GUID()), 0);
  if (auto* player = dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit())) player->SetEmergencyEscape(0);
  ShowMatchStart();
  return true;
}

void QdPvPGame::RecvRoundEnd(Kt::Stream& packet) {
  // A repeated packet for the same round must not count a second win.
  if (GetStatus() == 6) return;
  SetStatus(6);
  ShowRemainTime(0);
  SetPvPInputLock(true);
  // The match handlers go on with what a short body leaves at 0.
  uint8_t timeOver = 0;
  int32_t winner = 0;
  uint8_t gameEnd = 0;
  static_cast<void>(packet.Pop(timeOver) && packet.Pop(winner) && packet.Pop(gameEnd));
  // roundWins_ has places for 0 to 2; any other winner is passed on to the display but not
  // counted. A body too short to hold the winner counts for place 0.
  if (winner >= 0 && winner < static_cast<int32_t>(roundWins_.size())) ++roundWins_[winner];
  ShowRoundWin(winner);
  if (IsLoveMode()) QdUISound::lwPlaySoundByID("Couple_Marriage02");
  // The last round gets no round message: the end window waits with -1 until RecvGameEnd puts the
  // winner in.
  if (gameEnd == 1) {
    ActivateGameEndWindow(timeOver == 1);
    return;
  }
  // A winner past every text number of the teams names no team.
  const int64_t winnerText = int64_t{kWinnerTexts} + winner;
  // The sum is taken in 64 bits so that a huge winner cannot overflow: 1 gives text 400386, while
  // 2147483647 gives 2147884032, which does not fit and leaves the name empty.
  const std::wstring team = Kt::FitsInt32(winnerText) ? TTW(static_cast<int32_t>(winnerText)) : std::wstring();
  const std::wstring text = std::to_wstring(currentRound_) + TTW(400354) + team;
  CallScript("CallPvPMessage", MB(text).c_str());
}

void QdPvPGame::RecvGameEnd(Kt::Stream& packet) {
  if (GetStatus() == 7) return;
  SetStatus(7);
  results_.clear();
  int32_t winner = 0;
  uint32_t count = 0;
  if (packet.Pop(winner) && packet.PopCount(count, 1)) {
    for (uint32_t i = 0; i < count; ++i) {
      SPvPResultUser user;
      // Stops at the first record that does not read whole; those before it stay, and the game
      // still ends.
      if (!user.ReadFromPacket(packet)) break;
      results_.push_back(std::move(user));
    }
  }
  winnerTeam_ = winner;
  // An end window shows first; its script asks for the result.
  if (XUI::CXUI_Wnd* window = ActiveGameEndWindow()) {
    window->SetCustomData(&winner, sizeof(winner));
  } else {
    Result(winner);
  }
}

// The pointer leads into members_ and holds until that member is erased or the whole map is
// cleared or replaced; adding others does not move it.
SPvPRoomUser* QdPvPGame::FindMember(const Kt::GUID& character) {
  auto found = members_.find(character);
  return found != members_.end() ? &found->second : nullptr;
}

void QdPvPGame::RecvKill(Kt::Stream& packet) {
  Kt::GUID victimId;
  int32_t victimPoints = 0;
  Kt::GUID killerId;
  int32_t killerPoints = 0;
  // A short kill goes on with the null id and 0 points for what is missing.
  static_cast<void>(packet.Pop(victimId) && packet.Pop(victimPoints) && packet.Pop(killerId) && packet.Pop(killerPoints));
  // The score is changed before the slot and team points are redrawn from it. In type 4 the out
  // mark takes the victim from the players IsSlowMotionDie still counts as in, until StartGame
  // clears it for the next round.
  if (SPvPRoomUser* victim = FindMember(victimId)) {
    victim->score.AddDeath(victimPoints);
    if (GetPvPType() == 4) victim->flags |= SPvPRoomUser::kOut;
    RefreshMemberPoint(victimId, *victim);
    ShowTeamPoints(victim->team);
  }
  // A kill without a killing player is still listed.
  if (SPvPRoomUser* killer = FindMember(killerId)) {
    TellKill(killerId, *killer, killerPoints, victimId);
    ShowTeamPoints(killer->team);
  }
  AddKillMessage(killerId, victimId);
}

void QdPvPGame::TellKill(const Kt::GUID& killerId, SPvPRoomUser& killer, int32_t killerPoints,
                         const Kt::GUID& victimId) {
  const Kt::GUID player = QdPilotMan::Get().GetPlayerUnitGuid();
  killer.score.AddKill(killerPoints);
  RefreshMemberPoint(killerId, killer);
  // The balloon hangs on the victim's actor, so it is left out when none is found; the score above
  // counts all the same.
  if (auto* victim = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(victimId))) {
    victim->ShowChatBalloon(kKillBalloonType, FormatTTW(400341, 0, killer.user.kName), kKillBalloonMs, false);
  }
  if (victimId == player && QdPilotMan::Get().FindActor(victimId) != nullptr) {
    AddChatLine(kPvPLogMode, FormatTTW(400410, 0, killer.user.kName));
    // A death ends the local player's streak and a kill adds one: three kills, a death and a kill
    // leave 1.
    SetKillStreak(0);
  }
  if (killerId == player && QdPilotMan::Get().FindActor(killerId) != nullptr) {
    SetKillStreak(GetKillStreak() + 1);
    CallScript("CallPvPKillCount", GetKillStreak());
  }
}

void QdPvPGame::RecvTeamTotalPoint(Kt::Stream& packet) {
  int32_t team = 0;
  int32_t total = 0;
  if (IsStrongholdMode() && packet.Pop(team) && packet.Pop(total)) CallScript("OnUpdate_Team_TotalPoint", team, total);
}

void QdPvPGame::RecvMemberPoints(Kt::Stream& packet) {
  uint32_t count = 0;
  if (!packet.Pop(count)) return;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID character;
    SPvPScore score;
    // The whole score is read even for an unknown character, to keep the stream in step; only its
    // points are taken over. Records before a short one stay applied.
    if (!packet.Pop(character) || !score.ReadFromPacket(packet)) return;
    if (SPvPRoomUser* member = FindMember(character)) {
      member->score.SetPoint(score.points);
      RefreshMemberPoint(character, *member);
      ShowTeamPoints(member->team);
    }
  }
}

// A character already listed gets no join line in the chat. His record is replaced whole, so
// nothing of the old score or flags survives.
void QdPvPGame::RecvMemberJoined(Kt::Stream& packet) {
  Kt::GUID character;
  SPvPRoomUser joined;
  if (!packet.Pop(character) || !joined.ReadFromPacket(packet)) return;
  auto known = members_.find(character);
  if (known == members_.end()) {
    AddChatLine(kPvPLogMode, FormatTTW(400397, 0, joined.user.kName));
  } else {
    // His old seat empties before the new record names his seat.
    ResetSlot(FindSlotControl(known->second), false, known->second.team);
  }
  SPvPRoomUser& member = members_[character];
  member = joined;
  RefreshSlot(character, member);
  RefreshStartButton();
}

void QdPvPGame::RecvMemberLeft(Kt::Stream& packet) {
  Kt::GUID character;
  uint8_t hasNewMaster = 0;
  packet.Pop(character);
  packet.Pop(hasNewMaster);
  if (auto leaver = members_.find(character); leaver != members_.end()) {
    AddChatLine(kPvPLogMode, FormatTTW(400398, 0, leaver->second.user.kName));
    if (XUI::CXUI_Wnd* seat = FindSlotControl(leaver->second)) {
      // Team and index are noted before the seat is emptied. During a round the gap then closes:
      // when slot 2 empties, the shown slots after it move up to 2 and on. At other times the seat
      // just stays empty.
      const int32_t team = leaver->second.team;
      const int32_t index = SlotIndexOf(seat);
      ResetSlot(seat, false, team);
      if (GetStatus() == 5) PackSlots(index, index, team);
    }
    members_.erase(leaver);
  }
  Kt::GUID newMaster;
  // The new master's id is read only with flag 1. The old one is passed as null, because the
  // leaver's record is already gone from members_.
  if (hasNewMaster == 1 && packet.Pop(newMaster)) ChangeMaster(newMaster, Kt::GUID());
  RefreshStartButton();
}

bool QdPvPGame::IsSlowMotionDie(QdActor* actor) {
  if (actor == nullptr || GetPvPType() != 4) return false;
  const SPvPRoomUser* dying = FindMember(actor->GetGuid());
  if (dying == nullptr) return false;
  // The dying player is left out of the count, so it does not matter whether his own out mark is
  // set yet. In a team of three with the other two out the answer is true; one still in makes it
  // false.
  for (const auto& [character, member] : members_) {
    if (&member != dying && member.team == dying->team && (member.flags & SPvPRoomUser::kOut) == 0) return false;
  }
  return true;
}

bool QdPvPGame::CallRebirthUI() {
  if (GetStatus() != 5) return false;
  if (GetPvPType() != 4) {
    XUI::CXUI_Wnd* response = PvPWindows().Call(L"FRM_PVP_RESPONSE", false, L"");
    if (response == nullptr) return false;
    auto* timer = dynamic_cast<XUI::CXUI_AniBar*>(response->GetControl(L"BAR_TIMER"));
    // A window without the bar still counts as opened; it just lacks the timer of 5 seconds, or 8
    // in love mode.
    if (timer != nullptr) {
      timer->SetStartTime(Kt::TimeGetTime());
      timer->SetDuration(IsLoveMode() ? 8000 : 5000);
    }
    return true;
  }
  // Type 4 opens no respawn window, hence the false. The members become targets for the space key,
  // but the observer mode itself is not started here.
  for (const auto& [character, member] : members_) QdObserverMode::Instance().AddTarget(character);
  return false;
}

void QdPvPGame::RecvJoinResult(Kt::Stream& packet) {
  uint32_t number = 0;
  int32_t result = 0;
  uint8_t notice = 0;
  if (!packet.Pop(number) || !packet.Pop(result) || !packet.Pop(notice)) return;
  if (result == 1) {
    XUI::CXUI_Wnd* box = PvPWindows().Call(L"FRM_PVP_JOIN_PASSWORD", true, L"");
    if (XUI::CXUI_Wnd* ok = box != nullptr ? box->GetControl(L"BTN_OK") : nullptr) ok->SetCustomData(&number, sizeof(number));
    return;
  }
  if (result != 0) {
    // The result doubles as the number of the text to show. Outside lobby 2 and without the notice
    // flag the refusal stays silent, and the default room is asked for instead.
    if (lobbyId_ == 2 || notice != 0) {
      CallScript("CommonMsgBoxByTextTable", result, 1);
    } else {
      MakeQuickRoom();
    }
    return;
  }
  // Joined: a body cut short joins with what it read and the rest at its
  // defaults, as the server has the player in the room all the same.
  SPvPRoomInfo room;
  SPvPRoomOption option;
  CONT_PVP_ROOM_USER members;
  CONT_PVP_OPEN_SLOTS open;
  Kt::InOrderRead read(packet);
  read.Then([&room](Kt::Stream& body) { return room.ReadFromPacket(body); });
  read.Then([&option](Kt::Stream& body) { return option.ReadFromPacket(body); });
  read.Then([&members, &open](Kt::Stream& body) { return ReadMemberMap(body, members, open); });
  // The lobby's users move into the room's lists.
  CONT_COMMUNITY_LISTS lists;
  // The rows must leave their lists before Reset empties these; they go back in once RefreshRoom
  // has drawn the room's windows.
  DetachCommunityLists(lists);
  Reset(false);
  ResetEntryButtons();
  // Stored only now, as Reset clears these same fields; that is why the packet was read into
  // locals.
  myRoomNo_ = number;
  myRoom_ = room;
  roomOption_ = option;
  members_ = std::move(members);
  UIWindowGlobals::CloseAllUI(true);
  SetStatus(2);
  RestoreRoomChat();
  RefreshRoom(&open);
  AttachCommunityLists(lists);
  SetKillStreak(0);
}
