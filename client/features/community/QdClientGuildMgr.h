#pragma once
// The client's store of guild state: the player's guild, its members, grade
// names, settings, skills, inventory and emporia battle, and the player's own
// application to another guild, with the guild command requests to the
// server.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/community/SGuildApplicant.h"
#include "client/features/community/SGuildBasicInfo.h"
#include "client/features/community/SGuildBrief.h"
#include "client/features/community/SGuildEmporiaInfo.h"
#include "client/features/community/SGuildEntranceApply.h"
#include "client/features/community/SGuildEntranceOpenInfo.h"
#include "client/features/community/SGuildEntranceSetting.h"
#include "client/features/community/SGuildGradeNames.h"
#include "client/features/community/SGuildMember.h"
#include "rules/content/SMercenaryLimit.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/QdMySkill.h"

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

class QdClientGuildMgr {
 public:
  static constexpr uint16_t PT_GUILD_COMMAND = 50101;
  static constexpr uint8_t MAX_GUILD_MARK_COUNT = 105;
  // The chat contact kind of an online guild member.
  static constexpr uint8_t CONTACT_KIND = 6;
  static constexpr int32_t BOX_KICK = 24;
  static constexpr int32_t BOX_LEAVE = 25;
  // The connect notice kind of a guild member coming online.
  static constexpr uint8_t NOTICE_LOGIN = 2;
  static constexpr uint8_t GUILD_INV_TYPE = 1;

  QdClientGuildMgr();
  static QdClientGuildMgr& Instance();

  bool HaveGuild() const { return m_kBasicInfo.guild.IsNotNull(); }
  bool IsGuildOwner(const Kt::GUID& guid) const { return guid == m_kBasicInfo.owner; }
  bool IsGuildMaster(const Kt::GUID& guid) const;
  bool GetMemberInfo(const Kt::GUID& guid, SGuildMember& out) const;
  bool FindMemberByName(const std::wstring& name, SGuildMember& out) const;
  bool IsMyGuildMember(const Kt::GUID& guid, SGuildMember& out) const;
  // A guild whose inventory has slots in its first container.
  bool HaveGuildInventory() const;
  bool HaveEntranceApplication() const { return m_kApplication.guild.IsNotNull(); }
  // A grade past the last record's names reads the last name.
  bool GetGradeName(int32_t grade, std::wstring& out) const;
  uint8_t GetMarkNo() const { return m_kBasicInfo.mark; }
  static int32_t GetMaxGuildMarkCount() { return MAX_GUILD_MARK_COUNT; }
  uint16_t GetGuildLevel() const { return m_kBasicInfo.level; }
  int64_t GetGuildExp() const { return m_kBasicInfo.experience; }
  const Kt::GUID& GetGuildGuid() const { return m_kBasicInfo.guild; }
  const std::wstring& GetGuildName() const { return m_kBasicInfo.name; }
  const std::wstring& GetGuildNotice() const { return m_kNotice; }
  uint8_t GetInvAuthorityIn() const { return m_kBasicInfo.invAuthority[SGuildBasicInfo::AUTHORITY_IN]; }
  uint8_t GetInvAuthorityOut() const { return m_kBasicInfo.invAuthority[SGuildBasicInfo::AUTHORITY_OUT]; }
  const std::wstring& GetTempGuildName() const { return m_kTempGuildName; }
  void SetGuildListMode(int32_t mode) { m_iListMode = mode; }
  int32_t GetGuildListMode() const { return m_iListMode; }
  void SetTempGuildEmblem(int32_t emblem) { m_iTempEmblem = emblem; }
  int32_t GetTempGuildEmblem() const { return m_iTempEmblem; }
  // Keyed by the applicant's character.
  const std::map<Kt::GUID, SGuildApplicant>& GetApplicantMap() const { return m_kApplicants; }
  const SGuildEntranceApply& GetEntranceApplication() const { return m_kApplication; }
  SGuildEmporiaInfo& GetEmporiaInfo() { return m_kEmporia; }
  const SGuildEntranceSetting& GetEntranceSetting() const { return m_kEntranceSetting; }
  const SMercenaryLimit& GetMercenarySetting() const { return m_kMercenarySetting; }
  const QdMySkill& GetGuildSkills() const { return m_kSkills; }
  const QdInventory& GetGuildInventory() const { return m_kInventory; }
  // The guild inventory to change in place; null while the guild has none.
  QdInventory* GuildInventoryToChange() { return HaveGuildInventory() ? &m_kInventory : nullptr; }
  // The page the guild inventory window shows (21 to 24); 0 without it.
  void SetGuildInventoryView(int32_t kind) { m_iInventoryView = kind; }
  int32_t GetGuildInventoryView() const { return m_iInventoryView; }
  void ClearEntranceApplication() { m_kApplication.Clear(); }
  // The server's answer to the application: a refusal ends it. The board
  // is redrawn and the application form closed.
  void Recv_EntranceApplyResult(bool accepted);
  // The application's state from the server; a fee of 0 or less keeps the
  // one known, a state past 0 is told to the player.
  void SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee);
  // The board shows the guilds whose name holds the text, case-sensitive,
  // until the next search.
  void SearchGuild(const std::wstring& text);
  // Whether the board of guilds taking applicants holds any; the search's
  // results go, so the board shows the whole list again.
  bool HasEntranceOpenList() const;
  void ClearEntranceSearch();
  // Applies to the guild of the open application form with the message
  // typed there, once the player meets the guild's terms (each refusal is
  // a warning); the application is kept once it went.
  bool ReqGuildEntrance();
  // A guild of the full open list chosen on the board: the player's own
  // application to it is cancelled or completed, else the application
  // form opens for it. An index outside the list redraws the board.
  void CallGuildApplicationUI(int32_t index);

  // Each sends packet 50101 with its command and returns whether it went.
  // Creation sends the name kept by the name check and the chosen emblem.
  bool ReqCreateGuild();
  // The name check before creation; a refused name is logged and kept out.
  bool ReqPreCreateGuild(const std::wstring& name);
  // Invitations, refused in PvP and guild battle grounds.
  bool ReqJoinGuildByGuid(const Kt::GUID& character);
  bool ReqJoinGuildByName(const std::wstring& name);
  bool ReqMemberList(const Kt::GUID& guild);
  bool ReqGuildInfo(const Kt::GUID& guild);
  bool ReqAnswerInvite(const Kt::GUID& inviter, bool answer);
  bool ReqDestroyGuild();
  // Only a master of the player's guild buys skills.
  bool SendBuyGuildSkill(int32_t skillNo);
  bool SendChangeOwner(const Kt::GUID& character);
  bool ReqApplicantList(const Kt::GUID& guild);
  // Both ask the player first; the box's yes sends the command.
  bool ReqKickUser(const Kt::GUID& character);
  bool ReqLeaveGuild();

  // Hands the record's slot tables to the guild inventory.
  void SetBasicInfo(const SGuildBasicInfo& info);
  // Keyed by the member's character; an existing member stays.
  bool AddMember(const SGuildMember& member);
  bool RemoveMember(const Kt::GUID& guid);
  // A negative experience is kept as 0; an open community window redraws
  // its guild page.
  void SetGuildExp(int64_t experience);
  // A full list replaces the grade names and the members; an update only
  // overwrites the members it carries. False (nothing kept) when the list
  // ends early.
  bool ReadMemberList(Kt::Stream& stream, bool update);
  // The emporia battle record; a battle about to start is posted as a
  // notice with the time left, any other state takes the notices down.
  // False (nothing kept) when the record ends early.
  bool ReadEmporiaInfo(Kt::Stream& stream);
  // Keyed by the applicant's character; an applicant already listed stays.
  bool AddApplicant(const SGuildApplicant& applicant);
  bool RemoveApplicant(const Kt::GUID& character);
  // Replaces the applicant list; masters hear how many wait for an answer.
  // False (nothing kept) without a player or when the list ends early.
  bool ReadApplicantList(Kt::Stream& stream);
  void Clear();
  // Draws the main guild window into the window, or with none into the
  // open guild window; false when there is nothing to draw into or the
  // guild data is incomplete (waiting for the server, no members).
  bool UpdateGuildUI(XUI::CXUI_Wnd* window) const;
  // The guild window redrawn after a handled answer: the open guild window,
  // and the emporia board's withdraw button set by the guild's kept relation.
  void RefreshGuildWindow() const;
  // The guilds taking applicants and my guild's place among them (0: not
  // listed), with a player only; the board is redrawn from its first page.
  // False (nothing kept) when the list ends early.
  bool Recv_EntranceOpenList(Kt::Stream& stream);
  // Draws a page of the search results, or without any of the full list.
  int32_t UpdateEntranceBoard(int32_t page);
  // The number of pages when the page is not one of them; else the index
  // after the page's last guild, or 0 when a control is missing.
  int32_t DrawEntranceBoard(int32_t page, const std::vector<SGuildEntranceOpenInfo>& list);
  // One guild answer (50102) read and kept under the lock; what it tells
  // the chat, boxes, server and windows goes out after the lock is
  // released, the guild window redrawn last, and true returned when it was
  // handled. Commands the client leaves to others and answers that end
  // early return false with nothing changed, told or redrawn; a guild
  // inventory change that cannot be applied returns false unredrawn once
  // the inventory is asked for again.
  bool Recv_GuildAnswer(Kt::Stream& stream);
  // Set while the player's own guild data is asked for and not yet here.
  bool IsBusy() const { return m_bBusy; }

  // Short records of guilds met in the world, each with the characters
  // known to belong to it.
  bool AddGuildBrief(const SGuildBrief& brief);
  // The character asking is counted as one of the guild's.
  bool GetGuildBrief(const Kt::GUID& guild, const Kt::GUID& character, SGuildBrief& out);
  bool FindGuildBrief(const Kt::GUID& guild, SGuildBrief& out) const;
  // The brief goes with its last character.
  bool RemoveCharacterFromBrief(const Kt::GUID& guild, const Kt::GUID& character);
  // Asks the server for the guild's brief once, whoever waits for it; the
  // player's own character seen without the player's guild data also asks
  // for that data.
  bool RequestGuildBrief(const Kt::GUID& guild, const Kt::GUID& character);
  // Redraws the characters waiting for the brief; false when none waited.
  bool OnGuildBriefArrived(const Kt::GUID& guild);
  static bool RefreshActorName(const Kt::GUID& character);
  // A player character joins a guild, or with the null GUID leaves its
  // guild's brief; its name is redrawn.
  bool SetCharacterGuild(const Kt::GUID& character, const Kt::GUID& guild);

 private:
  struct SBriefEntry {
    SGuildBrief brief;
    std::set<Kt::GUID> characters;
  };

  bool SendCommand(uint8_t command, const Kt::GUID& guid);
  // A call out of the manager (chat, boxes, sends, redraws), made at once
  // under whatever lock the caller holds.
  void CallOut(const std::function<void()>& call);
  // The answer's command, result and row under the lock; false when it is
  // not handled or its body ended early.
  bool ReadGuildAnswer(Kt::Stream& stream);
  // The answer's row; false when its body ended early.
  bool ApplyAnswer(uint8_t command, uint8_t result, Kt::Stream& stream);
  bool RecvGuildInfo(Kt::Stream& stream);
  // An applicant's new state, or its application gone; the applicant tab
  // is refilled.
  bool RecvApplicantState(uint8_t result, Kt::Stream& stream);
  // A guild skill bought: the guild's record and skills, then what the
  // player is told; a refusal is logged.
  bool RecvSkillAnswer(uint8_t result, Kt::Stream& stream);
  // One container of the guild inventory and its gold, then the inventory
  // window on that tab.
  bool RecvInventoryOpen(Kt::Stream& stream);
  bool RecvNoticeAnswer(uint8_t result, Kt::Stream& stream);
  // A new guild (1), or the guild NPC's answer to the name check (21) or
  // the creation test (34).
  bool RecvCreateAnswer(uint8_t command, uint8_t result, Kt::Stream& stream);
  // A character joined the guild: the player's own join asks for the
  // guild's data; another member is added.
  bool RecvJoinAnswer(uint8_t result, Kt::Stream& stream);
  // A character left the guild, was expelled or the guild was destroyed:
  // the player's own exit clears the guild and closes its windows.
  bool RecvExitAnswer(uint8_t command, uint8_t result, Kt::Stream& stream);
  void ExitOwnGuild(uint8_t command, const Kt::GUID& character);
  // The emporia challenge: the emporia record, then what it costs and until
  // when it may be made.
  bool RecvEmporiaChallenge(uint8_t result, Kt::Stream& stream);
  // The guild's new level, told with its sound and particle.
  bool RecvLevelUp(uint8_t result, Kt::Stream& stream);
  // The guild inventory's slot tables and authorities once it is made.
  bool RecvInventoryCreated(uint8_t result, Kt::Stream& stream);
  // Item changes to the guild inventory; a change that cannot be applied
  // asks for the inventory again and fails the answer.
  bool RecvInventoryChange(uint8_t result, Kt::Stream& stream);
  // An invitation to the player (a yes/no box unless the options refuse
  // it) or the answer to the player's.
  bool RecvInviteAnswer(uint8_t result, Kt::Stream& stream);
  // The guild's new owner; the applicant list goes with the ownership.
  bool RecvOwnerChange(uint8_t result, Kt::Stream& stream);
  // The applicant list goes with the master's grade or the ownership: its
  // windows close.
  void DropApplicants();
  // A member's new grade; the player's own change decides who keeps the
  // applicant list.
  bool RecvGradeAnswer(uint8_t result, Kt::Stream& stream);
  // A guild's new name, in its brief, as the player's guild name, and over
  // its characters.
  bool RecvRename(Kt::Stream& stream);
  // A guild's new mark, in its brief and over the character who set it.
  bool RecvMark(Kt::Stream& stream);
  bool RecvBriefAnswer(uint8_t result, Kt::Stream& stream);
  bool RecvSettingAnswer(uint8_t command, uint8_t result, Kt::Stream& stream);
  // The sorted members into the list's items, reused where there are some.
  bool DrawMembers(XUI::CXUI_Wnd& window, XUI::CXUI_List& list, int32_t mode) const;
  bool SendInvite(Kt::Stream& packet, const std::wstring& name);
  void ResetInventory();
  // The top row: the guild applied to, else my own guild when listed.
  // False when a control is missing or the applied guild left the board.
  bool DrawEntranceTop(XUI::CXUI_Wnd& board);
  bool FindOpenGuild(const Kt::GUID& guild, SGuildEntranceOpenInfo& out) const;
  bool MyListedGuild(SGuildEntranceOpenInfo& out) const;
  bool OpenGuildAt(int32_t index, SGuildEntranceOpenInfo& out) const;
  // Cancels, completes or withdraws the application to the guild by its
  // state.
  void AnswerOwnApplication(const SGuildEntranceOpenInfo& info);
  void OpenApplicationForm(int32_t index, const SGuildEntranceOpenInfo& info) const;
  // ReadMemberList under the lock; what it tells goes into told.
  bool ReadMembers(Kt::Stream& stream, bool update, std::vector<std::function<void()>>& told);
  // The member's presence lines and connect notice go into told.
  void StoreMember(const Kt::GUID& key, const SGuildMember& member, bool update,
                   std::vector<std::function<void()>>& told);

  std::wstring m_kTempGuildName;
  int32_t m_iTempEmblem = -1;
  int32_t m_iListMode = 1;
  std::wstring m_kNotice;
  SGuildEntranceApply m_kApplication;
  mutable Kt::CCriticalSection m_kLock;
  SGuildBasicInfo m_kBasicInfo;
  std::map<Kt::GUID, SGuildMember> m_kMembers;
  std::vector<SGuildGradeNames> m_kGradeNames;
  SGuildEmporiaInfo m_kEmporia;
  SGuildEntranceSetting m_kEntranceSetting;
  std::map<Kt::GUID, SGuildApplicant> m_kApplicants;
  std::vector<SGuildEntranceOpenInfo> m_kOpenList;
  std::vector<SGuildEntranceOpenInfo> m_kSearchResults;
  int32_t m_iMyGuildListPosition = 0;
  SMercenaryLimit m_kMercenarySetting;
  QdMySkill m_kSkills;
  QdInventory m_kInventory;
  bool m_bBusy = false;
  int32_t m_iInventoryView = 0;
  std::map<Kt::GUID, SBriefEntry> m_kBriefs;
  std::map<Kt::GUID, std::set<Kt::GUID>> m_kPendingBriefs;
  // Set by an answer whose calls went out but which is not handled
  // (nothing is redrawn and false returned).
  bool m_bAnswerFailed = false;
};
