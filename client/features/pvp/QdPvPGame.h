#pragma once
// The PvP content: the lobby with its rooms, and the match, which moves the
// status through ready, count-down, playing, round over and game over,
// counting the rounds each team won.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct SPvPLobbyUser;
struct tagPvPReport;
namespace XUI {
class CXUI_Wnd;
}

#include "client/features/pvp/SPvPLeagueBattle.h"
#include "client/features/pvp/SPvPLeagueInfo.h"
#include "client/features/pvp/SPvPLeagueLevel.h"
#include "client/features/pvp/SPvPLeagueSchedule.h"
#include "client/features/pvp/SPvPLeagueTeam.h"
#include "client/features/pvp/SPvPResultUser.h"
#include "rules/player/SPvPRoomInfo.h"
#include "client/features/pvp/SPvPRoomOption.h"
#include "client/features/pvp/SPvPRoomUser.h"
#include "client/features/pvp/SPvPStrongholdLink.h"
#include "client/net/ports/QdContentsBase.h"
#include "rules/content/QdPvPRanking.h"
#include "xui/widgets/CXUI_List2.h"

class QdPvPGame : public QdContentsBase {
 public:
  static constexpr uint16_t kType = 0x00FF;

  QdPvPGame();
  ~QdPvPGame() override;

  uint16_t GetType() const override { return kType; }
  // A lost connection leaves the room without its way out: the chat that
  // served the room's screen serves the field again.
  static void GiveBackFieldChat();
  bool Update(float accumTime, float frameTime) override;
  bool ProcessPacket(uint16_t type, Kt::Stream& packet) override;
  bool StartCountDown(uint32_t ms) override;
  bool StartGame(Kt::Stream& packet) override;
  // The player's match slot shows the unit's HP through its script;
  // always false.
  bool OnChangeHP(CUnit& unit, int32_t oldValue, int32_t newValue) override;
  // The player's slot's MP bar, flashing when it drops; false without it.
  bool OnChangeMP(const Kt::GUID& unit, int32_t maximum, int32_t newValue) override;
  // The team's counter shows the points at once, any pending increment
  // dropped; false only for a team other than 1 and 2.
  bool UpdateTeamPoint(int32_t points, int32_t team) override;
  // In the type that keeps the killed out: whether the dying player was the
  // last of his team still in.
  bool IsSlowMotionDie(QdActor* actor) override;
  // While playing: the respawn window, or in the type that keeps the killed
  // out the others to watch.
  bool CallRebirthUI() override;
  // Everything back to empty; a full reset would also empty the league.
  virtual void Reset(bool full);

  // The PvP type of the player's room (one bit of 1 to 128).
  uint16_t GetPvPType() const { return myRoom_.pvpType; }
  bool IsStrongholdMode() const { return GetPvPType() == 2; }
  bool IsLoveMode() const { return GetPvPType() == 128; }
  // The types whose members pick an entry number.
  bool UsesEntries() const { return GetPvPType() == 16 || GetPvPType() == 32 || GetPvPType() == 64; }
  bool IsRoundMode() const { return GetPvPType() != 1 && GetPvPType() != 2; }
  uint32_t GetMyRoomNo() const { return myRoomNo_; }
  const SPvPRoomInfo& GetMyRoom() const { return myRoom_; }
  const SPvPRoomOption& GetRoomOption() const { return roomOption_; }

  const CONT_PVP_ROOM_USER& GetMembers() const { return members_; }
  SPvPRoomUser* FindMember(const Kt::GUID& character);
  uint8_t GetCurrentRound() const { return currentRound_; }
  uint8_t GetRoundWins(int32_t team) const;
  int32_t GetWinnerTeam() const { return winnerTeam_; }
  const std::vector<SPvPResultUser>& GetResults() const { return results_; }

  static constexpr uint32_t kRoomsPerPage = 15;
  static constexpr uint32_t kExerciseLobby = 2;
  uint32_t GetLobbyId() const { return lobbyId_; }
  uint32_t GetPage() const { return page_; }
  void SetPage(uint32_t page) { page_ = page; }
  void SetWaitingOnly(bool waitingOnly) { waitingOnly_ = waitingOnly ? 1 : 0; }
  bool IsWaitingOnly() const { return (waitingOnly_ & 0xFF) != 0; }
  uint32_t GetMyRank() const { return myRank_; }
  const CONT_PVP_ROOM& GetRooms() const { return rooms_; }
  // The room of the creation form asked for (30707), in the lobby only;
  // false when the form refuses its title or password.
  bool CreateRoom(XUI::CXUI_Wnd* form);
  // The join of the room number, or of the room picked in the lobby when
  // 0; with none picked the player is told so.
  void JoinRoom(const std::string& password, uint32_t number);
  // The join request (30709) of a listed room; a locked one without a
  // password asks for it first. Whether it was sent.
  bool JoinRoomByNumber(uint32_t number, const std::string& password);
  // A random open room in the player's levels; with none, outside the
  // exercise lobby, the default room. Whether anything was asked.
  bool RandomJoinRoom();
  // The default room (30707), never in the exercise lobby.
  void MakeQuickRoom();
  // A click on a seat's "OVER_SLOT": with info the member's window (true
  // when opened); without, the master opens a closed seat or closes an
  // empty one (30724) while its mirror seat is empty.
  bool OnClickRoomSlot(XUI::CXUI_Wnd* over, bool info);
  // The box asking to hand the master role to the member.
  bool EntrustMaster(const Kt::GUID& member);
  // Unconfirmed the box asking to kick the member; confirmed the kick
  // (30721).
  bool KickUser(const Kt::GUID& member, bool confirmed);
  // The player's entry number asked for (30726), for his team; always false.
  bool RequestEntry(uint8_t entry);
  QdPvPRankingMgr& GetRankingMgr() { return ranking_; }
  // The start request (30717) with the player's room.
  void GameStart(uint8_t pvpType);
  bool AmIMaster() const;
  // The master of a room in the exercise lobby edits it; each edit below is
  // false when refused, and told to the server (30719) unless local only.
  bool CanEditRoomOption() const;
  // Only to a ground the tables name; no master needed.
  bool SetRoomGround(uint32_t ground, bool localOnly);
  // Only in the PvP type 1.
  bool SetRoomKind(uint8_t kind, bool localOnly);
  bool SetRoomPvPType(uint16_t pvpType, bool localOnly);
  bool SetRoomGameTime(uint32_t seconds, bool localOnly);
  bool SetRoomGamePoint(uint32_t point, bool localOnly);
  // The levels around the player's, never below 1; 0 is no limit.
  bool SetRoomLevelSpan(uint16_t span, bool localOnly);
  bool SetRoomRoundCount(uint8_t rounds, bool localOnly);
  bool ToggleRoomOption(uint8_t bit, bool localOnly);
  // The level window of the current lobby for the player.
  int32_t GetRankingModeLevel() const;
  int32_t GetRankingModeLevelMin() const;
  // Seats (team, slot index) the room has open.
  using CONT_PVP_OPEN_SLOTS = std::set<std::pair<uint8_t, uint8_t>>;
  // The room's windows drawn again, seats not open shown closed (all
  // without a set); the slot window, none when it is missing.
  XUI::CXUI_Wnd* RefreshRoom(const CONT_PVP_OPEN_SLOTS* open);
  // The seat frame of the team (in a personal room the one frame), a child
  // of the parent, or without one the top-level window called up.
  XUI::CXUI_Wnd* FindSlotFrame(XUI::CXUI_Wnd* parent, int32_t team) const;
  XUI::CXUI_Wnd* FindSlot(XUI::CXUI_Wnd* parent, int32_t slot, int32_t team) const;
  static std::wstring SlotControlName(int32_t slot);
  // Every seat of the slot window emptied.
  void ResetRoomSlots(XUI::CXUI_Wnd* slots, const CONT_PVP_OPEN_SLOTS* open);
  // One seat emptied, shown closed or open.
  void ResetSlot(XUI::CXUI_Wnd* seat, bool closed, int32_t team);
  // The member's seat filled; false when the slot window is missing. In
  // the match, the seat he came from (two players traded seats) hands its
  // HP bar over.
  bool RefreshSlot(const Kt::GUID& character, SPvPRoomUser& member, XUI::CXUI_Wnd* cameFrom = nullptr);
  // The number a seat's id ends with.
  static int32_t SlotIndexOf(const XUI::CXUI_Wnd* seat);
  // A match slot drawn as its player's death or return.
  static void SetDieUserSlot(XUI::CXUI_Wnd* slot, bool dead);
  // An animated bar twinkles for the time at the interval.
  static void DamageTwinkle(XUI::CXUI_Wnd* bar, uint32_t interval, uint32_t duration);
  // A slot hidden behind its change animation, for the seconds; each step
  // shows the next cell until the last brings the slot back.
  static void StartSlotChange(XUI::CXUI_Wnd* slot, float seconds);
  static void StepSlotChange(XUI::CXUI_Wnd* animation);
  // Room number and title, in the league the two teams' names.
  void RefreshRoomTitle(XUI::CXUI_Wnd* slots);
  // The option panel of the attribute window, its edit buttons shown to a
  // master who may edit.
  void UpdateRoomOption(XUI::CXUI_Wnd* panel);
  // Every entry mark hidden and the entry buttons enabled again.
  void ResetEntryButtons();
  // The entry panel shown for the types with entries, the buttons of the
  // numbers the player's team holds disabled.
  void RefreshTakenEntries(XUI::CXUI_Wnd* slots);
  // The start and exit buttons; false without the room's attribute window.
  bool RefreshStartButton();
  // The end of a finished game (status 7) for the local player: the match
  // display closes, his result and rewards show.
  void Result(int32_t winner);

  // Redraws the lobby window while in the lobby.
  void UpdateLobbyRoomList();
  // The rank digits, and with a report its points and battle record.
  void UpdateMyRanking(const tagPvPReport* report);

  // The community lists of the lobby (or, in a room, of its attribute
  // window): 0 all lobby users, 1 friends, 2 guild members; none when a
  // window on the way is missing.
  static constexpr int32_t kCommunityLists = 3;
  XUI::CXUI_List2* GetCommunityList(int32_t index) const;
  // The lobby-user changes (30746); false without the lobby-user list.
  bool UpdateLobbyList(Kt::Stream& packet);
  // Into the friend list (1) for a friend, into the guild list (2) for a
  // member of the player's guild.
  void AddLobbyUserToList(int32_t index, const Kt::GUID& character, const SPvPLobbyUser& user) const;
  // The first community list there is, by name or by position; false
  // when there is none.
  bool SortLobbyList(bool byName) const;
  // Up to ten random lobby users who are in no room invited (30732);
  // false when there is nobody to invite.
  bool RandomInviteUser() const;
  // The ranking window's list filled from the ranking, places 1 to 100;
  // false without the window or its list.
  static bool UpdateRankingList(XUI::CXUI_Wnd* window, QdPvPRankingMgr& ranking);
  // The ranking window shown with the ranking held, and a newer one asked
  // for (30737).
  void ViewRanking();

  // The match display drawn at a round's start: rounds, hearts, team
  // totals, and the slots refilled and packed without gaps.
  void ShowMatchStart();
  // The round won by the team: its heart and its round score.
  void ShowRoundWin(int32_t team);
  // The match slot showing the member; none when it is missing.
  XUI::CXUI_Wnd* FindSlotControl(const SPvPRoomUser& member) const;
  // The member's slot moved past the slots whose points he passed, then
  // drawn again.
  void RefreshMemberPoint(const Kt::GUID& character, SPvPRoomUser& member);
  // The slot ends as the one the player moved to.
  void MoveSlotByPoint(XUI::CXUI_Wnd*& slot, int32_t team, int32_t points, bool increased);
  // The team's shown slots from the index on moved up to the target index
  // and on, without gaps.
  void PackSlots(int32_t index, int32_t target, int32_t team);
  // A line of the stronghold type's kill list, which keeps the last three.
  void AddKillMessage(const Kt::GUID& killer, const Kt::GUID& victim);
  // The points a team's counter still has to count up to (teams 1 and 2,
  // while the display stands); the shown points stay.
  void AddTeamPoint(int32_t delta, int32_t team);
  // The stronghold type's two-line team message while playing, of the kind
  // the stream holds (1 red, 2 blue); any other kind hides it.
  void ShowTeamMessage(Kt::Stream& packet);
  // A team room's counter follows the sum of its team's points: a rise is
  // counted up to, a fall shown at once.
  void ShowTeamPoints(int32_t team);

  // The match display's clock, mm:ss with the minutes kept below 100.
  static void ShowRemainTime(uint32_t seconds);
  // One counting step of a team's points towards its pending increment,
  // with its energy bar when given.
  static void UpdatePvPPoint(XUI::CXUI_Wnd* points, XUI::CXUI_Wnd* energy);

  // The league lobby (lobby 4): its window drawn again, in the lobby only.
  static constexpr uint32_t kLeagueLobby = 4;
  static constexpr uint32_t kLeagueItemsPerPage = 15;
  static constexpr uint32_t kLeagueGroupsPerPage = 6;
  using CONT_LEAGUE_GROUP = std::vector<std::pair<Kt::GUID, SPvPLeagueBattle>>;
  void RefreshLeagueLobby();
  // The member and number indexes, and the bracket groups, from the teams
  // and the battles.
  void BuildLeagueTeamIndex();
  void BuildLeagueGroups();
  // One page of the league window each.
  void UpdateLeagueRoomList(XUI::CXUI_Wnd* page) const;
  void UpdateLeagueTeamList(XUI::CXUI_Wnd* page) const;
  void UpdateLeagueTournament(XUI::CXUI_Wnd* page) const;
  // The page's schedule line; false when it is missing or nothing is shown.
  bool UpdateTodaySchedule(XUI::CXUI_Wnd* page, int32_t level) const;
  bool UpdateNextLeagueSchedule(XUI::CXUI_Wnd* page) const;
  bool UpdateLeagueLevelSchedule(XUI::CXUI_Wnd* page, int32_t level) const;
  bool FindLeagueBattle(const Kt::GUID& matchId, SPvPLeagueBattle& out) const;
  bool FindLeagueTeam(const Kt::GUID& teamId, SPvPLeagueTeam& out) const;
  bool FindLeagueTeamByNumber(int32_t number, SPvPLeagueTeam& out) const;
  // The first valid entry of the level.
  bool FindLeagueSchedule(int32_t level, SPvPLeagueSchedule& out) const;
  // Paging over the league's team list from the number row's buttons (in
  // the window's parent); the last page is the team page count.
  static constexpr uint32_t kLeagueNumberButtons = 5;
  bool LeagueBeginPage(XUI::CXUI_Wnd* window);
  bool LeagueChangePage(XUI::CXUI_Wnd* button);
  bool LeagueNextPage(XUI::CXUI_Wnd* window);
  bool LeaguePrevPage(XUI::CXUI_Wnd* window);
  bool LeagueEndPage(XUI::CXUI_Wnd* window);
  void RefreshLeaguePageButtons(XUI::CXUI_Wnd* window);
  // The join request for the league room of the player's team, when the
  // team plays the current level; whether it was sent.
  bool AutoJoinLeagueRoom();
  uint32_t GetLeagueLevel() const { return leagueLevel_.level; }
  uint32_t GetLeagueTeamPages() const { return leagueTeamPages_; }
  uint32_t GetLeagueFirstNumberPage() const { return leagueFirstNumberPage_; }
  const std::map<uint32_t, CONT_LEAGUE_GROUP>& GetLeagueGroups() const { return leagueGroups_; }
  const std::map<Kt::GUID, Kt::GUID>& GetLeagueMemberIndex() const { return leagueMemberIndex_; }

  // Strongholds (type 2): the point thresholds of levels 1 to 4, the links
  // between strongholds, each stronghold's entity unit and capture effect.
  struct SCaptureEffect {
    int32_t slot = -1;
    int32_t team = 0;
  };
  // A link for each pair of linked strongholds of the world, once.
  void BuildStrongholdLinks();
  // The point of the stronghold's entity unit, 0 without one or a world.
  int32_t GetEntityPoint(const std::string& name) const;
  int32_t GetEntityLevel(const std::string& name) const;
  // The links at the stronghold whose state is the stronghold's own.
  int32_t GetEntityLink(const std::string& name) const;
  int32_t GetPointByLevel(int32_t level) const;
  int32_t GetLevelByPoint(int32_t point) const;
  // Each link held by one team (1 red, 2 blue) or none, from its ends'
  // points, and the whole map redrawn.
  void UpdateStrongholdLink();
  // Each linked stronghold's owner state from its point.
  void UpdateStrongholdTrigger();
  // The whole seconds the escape effect still holds the player while his
  // escape button is up; -1 without the button, the flag or the effect.
  int32_t GetEmergencyEscapeTime() const;
  const std::map<int32_t, int32_t>& GetStrongholdValues() const { return strongholdValues_; }
  const std::vector<SPvPStrongholdLink>& GetStrongholdLinks() const { return strongholdLinks_; }
  const std::map<std::string, Kt::GUID>& GetStrongholdOwners() const { return strongholdOwners_; }
  const std::map<std::string, SCaptureEffect>& GetCaptureEffects() const { return captureEffects_; }

 private:
  // Rank, lobby id, notice flag and rooms taken, every window closed and
  // the lobby status set; false when the head is short.
  bool EnterLobby(Kt::Stream& packet, uint8_t& notice);
  void RecvLobbyEnter(Kt::Stream& packet);
  // The community lists' rows, taken out of their windows for a redraw.
  using CONT_COMMUNITY_LISTS = std::array<XUI::CXUI_List2::Contents, kCommunityLists>;
  void DetachCommunityLists(CONT_COMMUNITY_LISTS& saved) const;
  void AttachCommunityLists(CONT_COMMUNITY_LISTS& saved) const;
  void RecvRoomRemoved(Kt::Stream& packet);
  void RecvRoomChanges(Kt::Stream& packet);
  // Pairs of room numbers and rooms, status 0 erasing, up to and with a
  // short one; false when the count cannot be read.
  bool ApplyRoomChanges(Kt::Stream& packet);
  void RecvLeagueLobby(Kt::Stream& packet);
  void RecvLeagueRoomChanges(Kt::Stream& packet);
  void RecvLeagueData(Kt::Stream& packet);
  // Schedule, league info, progress, teams and battles, replaced only when
  // all read whole.
  bool ReadLeagueState(Kt::Stream& packet);
  // The number row's step to pages first and current; false without the
  // current page's button or the target's.
  bool JumpLeaguePage(XUI::CXUI_Wnd* window, const std::wstring& target, uint32_t first, uint32_t page);
  void FinishLeaguePaging(XUI::CXUI_Wnd* window);
  // 30719 with the room (byte 1) or the options (byte 0).
  void SendRoomEdit(bool room, bool localOnly) const;
  template <typename T>
  bool EditRoomField(T SPvPRoomInfo::*field, T value, bool localOnly) {
    if (!CanEditRoomOption()) return false;
    myRoom_.*field = value;
    SendRoomEdit(true, localOnly);
    return true;
  }

  void RecvStrongholdValues(Kt::Stream& packet);
  void RecvStrongholdOwner(Kt::Stream& packet);
  void RecvLoveObjectState(Kt::Stream& packet);
  void RecvLoveBearTimer(Kt::Stream& packet);
  void RecvCameraTarget(Kt::Stream& packet);
  // The capture effects taken from the world, and every stronghold record
  // emptied.
  void ClearStrongholds();
  // The first room the page shows, after the page is brought within the
  // last one; the page buttons drawn when the lobby has them.
  CONT_PVP_ROOM::const_iterator DrawPageControl(XUI::CXUI_Wnd* lobby);
  bool IsListed(const SPvPRoomInfo& room) const { return !IsWaitingOnly() || room.status == 1; }

  void RecvRoundEnd(Kt::Stream& packet);
  void RecvGameEnd(Kt::Stream& packet);
  void RecvKill(Kt::Stream& packet);
  // The killer's score and slot, and the kill told to the two players.
  void TellKill(const Kt::GUID& killerId, SPvPRoomUser& killer, int32_t killerPoints, const Kt::GUID& victimId);
  void RecvTeamTotalPoint(Kt::Stream& packet);
  void RecvMemberPoints(Kt::Stream& packet);
  void RecvMemberJoined(Kt::Stream& packet);
  void RecvMemberLeft(Kt::Stream& packet);
  void RecvJoinResult(Kt::Stream& packet);
  // After a match's result, or a start that did not happen: the room's
  // members and seats again, then its users' changes.
  void RecvBackToRoom(Kt::Stream& packet);
  void RecvMemberState(Kt::Stream& packet);
  void RecvSeatsOpenClose(Kt::Stream& packet);
  void RecvMasterChanged(Kt::Stream& packet);
  // The master mark moves to the new master (the old one none when null).
  void ChangeMaster(const Kt::GUID& newMaster, const Kt::GUID& oldMaster);
  void RecvRoomChanged(Kt::Stream& packet);
  void RecvRankingList(Kt::Stream& packet);
  void RecvPvPNotice(Kt::Stream& packet);
  void RecvEntryChanged(Kt::Stream& packet);
  // A member map and the open seats after it; false when either does not
  // read whole.
  static bool ReadMemberMap(Kt::Stream& packet, CONT_PVP_ROOM_USER& members, CONT_PVP_OPEN_SLOTS& open);
  // Every other member is ready and one of them plays against the player.
  bool OthersReadyAgainstMe();
  // 0 no winner, 1 won, 2 lost: only for a player whose character is here.
  int32_t OutcomeOf(const SPvPResultUser& record, const SPvPRoomUser& member, int32_t winner) const;
  void ShowMyResult(const SPvPResultUser& record, int32_t outcome) const;
  // The spawn counters of one result: each side's points are taken in order.
  struct ResultStage {
    int32_t winSpawn = 1;
    int32_t loseSpawn = 1;
    bool cameraSet = false;
  };
  // The character on his side's next spawn point with his win or lose
  // action, the camera on the first winner.
  void StageResultActor(const SPvPResultUser& record, const SPvPRoomUser& member, int32_t winner, int32_t outcome,
                        ResultStage& stage);
  // A joined room talks in the room's chat.
  static void RestoreRoomChat();
  // The match talks on the field's chat.
  static void UseMatchChat();
  bool RefreshMatchSlot(const Kt::GUID& character, const SPvPRoomUser& member, uint32_t colour,
                        XUI::CXUI_Wnd* cameFrom);
  // The member's name in his team's colour, the player's own in his.
  void WriteMemberName(XUI::CXUI_Wnd* text, const Kt::GUID& character);
  static void ShowRewards(const SPvPResultUser& record);

  uint32_t myRoomNo_ = 0;
  SPvPRoomInfo myRoom_;
  SPvPRoomOption roomOption_;
  uint8_t currentRound_ = 0;
  std::array<uint8_t, 3> roundWins_{};
  int32_t winnerTeam_ = 0;
  std::vector<SPvPResultUser> results_;
  // The follow camera's zoom before a result took the view.
  std::optional<float> savedCameraZoom_;
  CONT_PVP_ROOM_USER members_;
  uint32_t lobbyId_ = 0;
  uint32_t page_ = 0;
  uint32_t waitingOnly_ = 0;
  CONT_PVP_ROOM rooms_;
  uint32_t myRank_ = 0;
  QdPvPRankingMgr ranking_;

  std::vector<SPvPLeagueSchedule> leagueSchedule_;
  SPvPLeagueInfo leagueInfo_;
  SPvPLeagueLevel leagueLevel_;
  std::map<Kt::GUID, SPvPLeagueBattle> leagueBattles_;
  std::map<Kt::GUID, SPvPLeagueTeam> leagueTeams_;
  std::map<Kt::GUID, Kt::GUID> leagueMemberIndex_;
  std::map<int32_t, Kt::GUID> leagueNumberIndex_;
  std::map<uint32_t, CONT_LEAGUE_GROUP> leagueGroups_;
  uint32_t leagueFirstNumberPage_ = 0;
  uint32_t leagueTeamPages_ = 0;

  std::map<int32_t, int32_t> strongholdValues_;
  std::vector<SPvPStrongholdLink> strongholdLinks_;
  std::map<std::string, Kt::GUID> strongholdOwners_;
  std::map<std::string, SCaptureEffect> captureEffects_;
};
