/*
 * Holds the client's picture of the player's guild and talks to the server about it. Requests
 * check what the client can already know, then send a guild command with its number. Answers are
 * read from a stream, stored under m_kLock, and then passed to the chat and windows as callbacks
 * through CallOut. Short records of other guilds are kept with the characters that use them, and a
 * guild asked for remembers who waits until its brief arrives. Clear returns everything to the
 * state without a guild.
 */
#include "client/features/community/QdClientGuildMgr.h"

#include <algorithm>
#include <cstdint>

#include "base/memory/CAutoLock.h"
#include "base/text/vstring.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/EmporiaJoinButton.h"
#include "client/features/community/GuildApplicantTab.h"
#include "client/features/community/GuildLog.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/net/HandlerNumbers.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The key GUID and the smallest member: GUID, empty name, grade, level,
// class, location, channel and house.
constexpr uint64_t MIN_MEMBER_ENTRY = 16 + 16 + 4 + 1 + 2 + 1 + 20 + 2 + 6;
// Two GUIDs, empty name, level, class, empty message, time, state, value.
constexpr uint64_t MIN_APPLICANT = 16 + 16 + 4 + 2 + 1 + 4 + 16 + 1 + 8;
constexpr uint8_t APPLICANT_LOG_MODE = 6;
// The Unicode filter's kind for guild names.
constexpr uint32_t GUILD_NAME_CHARACTERS = 2;
// PvP and guild battle grounds take no invitations.
constexpr int32_t PVP_GROUND = 3;
constexpr int32_t GUILD_BATTLE_GROUND = 35;

bool HavePlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit() != nullptr;
}

// The current world is used here without a null test; both join requests test it before they reach
// SendInvite, and a new caller must do the same.
bool IsInviteRefusedHere() {
  const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  return world->GetAttr() == PVP_GROUND || world->GetAttr() == GUILD_BATTLE_GROUND;
}

bool IsRefusedGuildName(const std::wstring& kName) {
  // The string filter gets a copy, so the later checks and the caller still see the name as typed.
  // One hit in the three checks is enough to refuse it.
  std::wstring kChecked = kName;
  return QdCilentFilterString::Instance().Filter(kChecked, false,
                                                 Kt::QdFilterString::kBadWords | Kt::QdFilterString::kBlockNickNames) ||
         Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(GUILD_NAME_CHARACTERS, kName) ||
         QdChatMgrClient::CheckChatTag(kName);
}

// The invited character's name: the chat contacts', else its pilot's.
std::wstring CharacterName(const Kt::GUID& character) {
  std::wstring kName;
  if (QdChatMgrClient::Instance().GuidToName(character, kName)) return kName;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(character) : nullptr;
  return pilot != nullptr ? pilot->GetName() : std::wstring();
}

// Clock values are in units of 100 nanoseconds, ten million to the second.
constexpr int64_t TICKS_PER_SECOND = 10000000;
constexpr uint8_t EMPORIA_NOTICE_KIND = 3;
constexpr int32_t EMPORIA_NOTICE_VALUE = -103;

bool IsEmporiaBattleNear(uint8_t state) { return state == 4 || state == 5; }

// A battle whose time has passed shows no time left.
int32_t SecondsUntil(int64_t battleTime) {
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  // Part seconds are cut off: 25000000 ticks ahead give 2 seconds. The clamp below keeps a very
  // distant time from overflowing the 32-bit result.
  const int64_t seconds = battleTime > now ? (battleTime - now) / TICKS_PER_SECOND : 0;
  return static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX));
}

void RefreshEmporiaJoinButton(uint8_t state) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  XUI::CXUI_Wnd* community = manager != nullptr ? manager->FindActive(L"SFRM_COMMUNITY") : nullptr;
  // Any step missing on the way to the button leaves it null, and a closed community window
  // therefore needs no refresh.
  XUI::CXUI_Wnd* guild = community != nullptr ? community->GetControl(L"FRM_GUILD") : nullptr;
  XUI::CXUI_Wnd* button = guild != nullptr ? guild->GetControl(L"BTN_EMBATTLE_JOIN") : nullptr;
  if (button != nullptr) CallRefreshEmporiaJoinBtn(*button, state);
}

bool IsGuildNotifyOn() { return QdOption::Instance().GetValue("ETC", "NOTIFY_GUILD") != 0; }

// The line for a member coming online or going offline; empty otherwise.
std::wstring PresenceText(const SGuildMember& before, const SGuildMember& after) {
  if (!before.IsOnline() && after.IsOnline()) return FormatTTW(400627, 0, after.name.c_str());
  if (before.IsOnline() && !after.IsOnline()) return FormatTTW(400628, 0, after.name.c_str());
  return std::wstring();
}

}  // namespace

// Uses the same reset as later on, so a fresh manager and a cleared one cannot differ.
QdClientGuildMgr::QdClientGuildMgr() { Clear(); }

QdClientGuildMgr& QdClientGuildMgr::Instance() {
  static QdClientGuildMgr kInstance;
  return kInstance;
}

bool QdClientGuildMgr::IsGuildMaster(const Kt::GUID& guid) const {
  SGuildMember member;
  // Someone missing from the member list is no master, even if the list simply has not arrived
  // yet.
  return GetMemberInfo(guid, member) && member.IsMasterGrade();
}

bool QdClientGuildMgr::GetMemberInfo(const Kt::GUID& guid, SGuildMember& out) const {
  Kt::CAutoLock kLock(m_kLock);
  const auto found = m_kMembers.find(guid);
  if (found == m_kMembers.end()) return false;
  // Copied out while the lock is held, so the caller never holds a reference into the map.
  out = found->second;
  return true;
}

bool QdClientGuildMgr::FindMemberByName(const std::wstring& name, SGuildMember& out) const {
  Kt::CAutoLock kLock(m_kLock);
  for (const auto& entry : m_kMembers) {
    if (entry.second.name != name) continue;
    out = entry.second;
    return true;
  }
  return false;
}

bool QdClientGuildMgr::IsMyGuildMember(const Kt::GUID& guid, SGuildMember& out) const {
  Kt::CAutoLock kLock(m_kLock);
  if (guid.IsNull()) return false;
  for (const auto& entry : m_kMembers) {
    // Compares the character GUID in the record, not the map key: a member list read from the
    // server stores each record under a key sent beside it.
    if (entry.second.character != guid) continue;
    out = entry.second;
    return true;
  }
  return false;
}

bool QdClientGuildMgr::HaveGuildInventory() const {
  // The inventory counts as present once its guild type has at least one slot.
  return HaveGuild() && m_kInventory.GetMaxIDX(GUILD_INV_TYPE) != 0;
}

bool QdClientGuildMgr::GetGradeName(int32_t grade, std::wstring& out) const {
  Kt::CAutoLock kLock(m_kLock);
  // The highest grade the loaded blocks can name. If a block held 4 names and 2 blocks were
  // loaded, this would be 7: grade 9 is lowered to 7 and read as block 1, name 3. With no blocks
  // it is -1, and the lookup fails.
  const int32_t last = SGuildGradeNames::NAMES_PER_BLOCK * static_cast<int32_t>(m_kGradeNames.size()) - 1;
  grade = std::min(grade, last);
  if (grade < 0) return false;
  for (const SGuildGradeNames& record : m_kGradeNames) {
    // Blocks are matched by their own number, so they may arrive in any order, and a gap gives
    // false.
    if (record.block != grade / SGuildGradeNames::NAMES_PER_BLOCK) continue;
    out = record.names[grade % SGuildGradeNames::NAMES_PER_BLOCK];
    return true;
  }
  return false;
}

// Serves the commands whose whole content is one GUID; the others build their packets themselves.
bool QdClientGuildMgr::SendCommand(uint8_t command, const Kt::GUID& guid) {
  Kt::Stream kPacket(PT_GUILD_COMMAND, command);
  kPacket.Push(guid);
  return g_kNetwork.SendPacket(kPacket);
}

bool QdClientGuildMgr::ReqCreateGuild() {
  // The name was kept by ReqPreCreateGuild, and the emblem is -1 after Clear, so creating is
  // refused until both have been set.
  if (m_kTempGuildName.empty() || m_iTempEmblem < 0) return false;
  Kt::Stream kPacket(PT_GUILD_COMMAND, static_cast<uint8_t>(1));
  kPacket.Push(m_kTempGuildName);
  kPacket.Push(static_cast<uint8_t>(m_iTempEmblem));
  return g_kNetwork.SendPacket(kPacket);
}

bool QdClientGuildMgr::ReqPreCreateGuild(const std::wstring& name) {
  if (name.empty()) return false;
  if (IsRefusedGuildName(name)) {
    GuildLog::Text(700106);
    return false;
  }
  // The name is kept so that ReqCreateGuild can send it again after this first request.
  m_kTempGuildName = name;
  Kt::Stream kPacket(PT_GUILD_COMMAND, static_cast<uint8_t>(21));
  kPacket.Push(name);
  return g_kNetwork.SendPacket(kPacket);
}

bool QdClientGuildMgr::ReqJoinGuildByGuid(const Kt::GUID& character) {
  Kt::GUID own;
  if (IActionWorld::GetCurrentActionWorld() == nullptr) return false;
  if (!IPilotRegistry::CurrentPlayerGuid(own)) {
    GuildLog::Text(700083);
    return false;
  }
  Kt::Stream kPacket(PT_GUILD_COMMAND, static_cast<uint8_t>(4));
  kPacket.Push(character);
  // The name serves only the line in the guild log; the packet itself carries the GUID.
  return SendInvite(kPacket, CharacterName(character));
}

bool QdClientGuildMgr::ReqJoinGuildByName(const std::wstring& name) {
  if (IActionWorld::GetCurrentActionWorld() == nullptr) return false;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* player = registry != nullptr ? registry->GetPlayerPilot() : nullptr;
  if (player != nullptr && player->GetName() == name) {
    GuildLog::Text(700083);
    return false;
  }
  Kt::Stream kPacket(PT_GUILD_COMMAND, static_cast<uint8_t>(5));
  kPacket.Push(name);
  return SendInvite(kPacket, name);
}

bool QdClientGuildMgr::SendInvite(Kt::Stream& packet, const std::wstring& name) {
  if (IsInviteRefusedHere()) {
    GuildLog::Text(400845);
    return false;
  }
  // The log line announces the invitation, so it must wait until the packet has been sent.
  if (!g_kNetwork.SendPacket(packet)) return false;
  GuildLog::Line(FormatTTW(700078, 0, name.c_str()));
  return true;
}

// A null GUID stops the request before anything is sent; the other list and info requests work
// alike.
bool QdClientGuildMgr::ReqMemberList(const Kt::GUID& guild) { return guild.IsNotNull() && SendCommand(2, guild); }

bool QdClientGuildMgr::ReqGuildInfo(const Kt::GUID& guild) { return guild.IsNotNull() && SendCommand(3, guild); }

bool QdClientGuildMgr::ReqAnswerInvite(const Kt::GUID& inviter, bool answer) {
  Kt::Stream kPacket(PT_GUILD_COMMAND, static_cast<uint8_t>(6));
  kPacket.Push(inviter);
  kPacket.Push(static_cast<uint8_t>(answer ? 1 : 0));
  return g_kNetwork.SendPacket(kPacket);
}

bool QdClientGuildMgr::ReqDestroyGuild() { return HaveGuild() && SendCommand(14, m_kBasicInfo.guild); }

bool QdClientGuildMgr::SendBuyGuildSkill(int32_t skillNo) {
  Kt::GUID own;
  // Only the guild's master may buy a skill. The GUID has to be read before IsGuildMaster looks it
  // up, so the order of these tests matters.
  if (skillNo == 0 || !HaveGuild() || !HavePlayerUnit() || !IPilotRegistry::CurrentPlayerGuid(own) || !IsGuildMaster(own)) return false;
  Kt::Stream kPacket(PT_GUILD_COMMAND, static_cast<uint8_t>(32));
  kPacket.Push(skillNo);
  kPacket.Push(static_cast<uint8_t>(1));
  return g_kNetwork.SendPacket(kPacket);
}

bool QdClientGuildMgr::SendChangeOwner(const Kt::GUID& character) {
  Kt::GUID own;
  // This asks for the owner, where buying a skill asks for the master grade.
  if (!IPilotRegistry::CurrentPlayerGuid(own) || !HaveGuild() || !IsGuildOwner(own)) return false;
  return SendCommand(33, character);
}

bool QdClientGuildMgr::ReqApplicantList(const Kt::GUID& guild) { return guild.IsNotNull() && SendCommand(43, guild); }

bool QdClientGuildMgr::ReqKickUser(const Kt::GUID& character) {
  Kt::GUID own;
  if (!HaveGuild() || !IPilotRegistry::CurrentPlayerGuid(own)) return false;
  if (character == own) {
    GuildLog::Text(700081);
    return false;
  }
  SGuildMember member;
  // The member must be known, since the question shows his name and carries his GUID.
  if (!GetMemberInfo(character, member)) return false;
  // Only the question is raised here; true means it was asked, not that anyone was removed.
  ShowYesNoMsgBox(FormatTTW(400618, 0, member.name.c_str()), member.character, BOX_KICK, 0, false);
  return true;
}

bool QdClientGuildMgr::ReqLeaveGuild() {
  Kt::GUID own;
  // The owner cannot leave the guild and gets no question.
  if (!HaveGuild() || (IPilotRegistry::CurrentPlayerGuid(own) && IsGuildOwner(own))) return false;
  ShowYesNoMsgBox(TTW(400619), Kt::GUID::NullData(), BOX_LEAVE, 0, false);
  return true;
}

void QdClientGuildMgr::SetBasicInfo(const SGuildBasicInfo& info) {
  m_kBasicInfo = info;
  // The tables must be those of the stored copy, not of the argument, which may be gone after this
  // call.
  m_kInventory.SetSlotTables(m_kBasicInfo.invSizes.data(), m_kBasicInfo.invExtensions.data());
}

void QdClientGuildMgr::SetGuildExp(int64_t experience) {
  Kt::CAutoLock kLock(m_kLock);
  // A negative value is stored as 0.
  m_kBasicInfo.experience = std::max<int64_t>(experience, 0);
  // The window is looked up inside the callback, so one that is closed by then is simply skipped.
  CallOut([this] {
    XUI::CXUI_Manager* manager = XUI::Globals().manager;
    if (XUI::CXUI_Wnd* community = manager != nullptr ? manager->FindActive(L"SFRM_COMMUNITY") : nullptr) {
      UpdateGuildUI(community);
    }
  });
}

bool QdClientGuildMgr::AddMember(const SGuildMember& member) {
  Kt::CAutoLock kLock(m_kLock);
  // The first record wins: a character already listed keeps the old one, the call returns false,
  // and the chat contacts are not touched.
  if (!m_kMembers.emplace(member.character, member).second) return false;
  if (member.IsOnline()) {
    // The member is captured by value, so the callback does not depend on the map or on the
    // argument.
    CallOut([member] { QdChatMgrClient::Instance().AddUserInfo(CONTACT_KIND, member.name, member.character); });
  }
  return true;
}

bool QdClientGuildMgr::RemoveMember(const Kt::GUID& guid) {
  Kt::CAutoLock kLock(m_kLock);
  return m_kMembers.erase(guid) != 0;
}

bool QdClientGuildMgr::ReadMemberList(Kt::Stream& stream, bool update) {
  // Collects what the outside has to be told while the records change. The calls are handed on
  // only after the whole list has been read, so a cut packet announces nothing.
  std::vector<std::function<void()>> told;
  Kt::CAutoLock kLock(m_kLock);
  if (!ReadMembers(stream, update, told)) return false;
  for (const std::function<void()>& call : told) CallOut(call);
  return true;
}

// Reads a member list in two forms. A full list begins with the grade names and replaces the
// roster; an update has no grade names and is merged into what is there. The caller holds m_kLock.
bool QdClientGuildMgr::ReadMembers(Kt::Stream& stream, bool update, std::vector<std::function<void()>>& told) {
  // Grade names and members are read into local vectors first, and every failing return lies
  // before the first change to the roster.
  std::vector<SGuildGradeNames> kGradeNames;
  if (!update) {
    uint8_t count = 0;
    if (!stream.Pop(count)) return false;
    kGradeNames.resize(count);
    for (SGuildGradeNames& record : kGradeNames) {
      if (!record.ReadFromPacket(stream)) return false;
    }
  }
  uint32_t count = 0;
  // The vector below is sized from this count, so the least size of an entry goes into the check.
  if (!stream.PopCount(count, MIN_MEMBER_ENTRY)) return false;
  std::vector<std::pair<Kt::GUID, SGuildMember>> kRead(count);
  for (auto& entry : kRead) {
    if (!stream.Pop(entry.first) || !entry.second.ReadFromPacket(stream)) return false;
  }
  if (!update) {
    // An update skips this, so members it does not mention stay in the roster.
    m_kMembers.clear();
    m_kGradeNames.swap(kGradeNames);
  }
  for (const auto& entry : kRead) StoreMember(entry.first, entry.second, update, told);
  // Goes over the whole roster, not just the entries read, so every online member is given to the
  // chat contacts again.
  for (const auto& entry : m_kMembers) {
    if (!entry.second.IsOnline()) continue;
    // The member is copied into the callback, which must not refer to a map entry that may change
    // or vanish.
    told.emplace_back([member = entry.second] {
      QdChatMgrClient::Instance().AddUserInfo(CONTACT_KIND, member.name, member.character);
    });
  }
  return true;
}

bool QdClientGuildMgr::ReadEmporiaInfo(Kt::Stream& stream) {
  // Read whole before it replaces the kept record: a cut answer changes nothing.
  SGuildEmporiaInfo emporia;
  if (!emporia.ReadFromPacket(stream)) return false;
  Kt::CAutoLock kLock(m_kLock);
  m_kEmporia = emporia;
  // The callback works on its own copy of the record, not on m_kEmporia, which a later answer may
  // replace.
  CallOut([emporia] {
    RefreshEmporiaJoinButton(emporia.state);
    const GuildSeams& seams = GuildSeams::Get();
    // In states 4 and 5 a notice with the time left is put up; in any other state the notices of
    // this emporia are taken down. A seam that is not set is passed over.
    if (IsEmporiaBattleNear(emporia.state)) {
      std::wstring kTime;
      MakeTimeText(SecondsUntil(emporia.battleTime), kTime);
      std::wstring kText = TTW(73099);
      ReplaceAll(kText, L"#TIME#", kTime);
      if (seams.addNotice) seams.addNotice(emporia.emporia, kText, EMPORIA_NOTICE_KIND, TTW(400445), EMPORIA_NOTICE_VALUE);
    } else if (seams.removeNotices) {
      seams.removeNotices(emporia.emporia);
    }
    if (seams.refreshEmporiaBoard) seams.refreshEmporiaBoard(emporia.state);
  });
  return true;
}

bool QdClientGuildMgr::AddApplicant(const SGuildApplicant& applicant) {
  Kt::CAutoLock kLock(m_kLock);
  // An applicant already listed is not replaced, and the tab is then not redrawn.
  const bool added = m_kApplicants.emplace(applicant.character, applicant).second;
  if (added) CallOut([] { GuildApplicantTab::RefreshGuildApplicantTab(); });
  return added;
}

bool QdClientGuildMgr::RemoveApplicant(const Kt::GUID& character) {
  Kt::CAutoLock kLock(m_kLock);
  const bool removed = m_kApplicants.erase(character) != 0;
  if (removed) CallOut([] { GuildApplicantTab::RefreshGuildApplicantTab(); });
  return removed;
}

bool QdClientGuildMgr::ReadApplicantList(Kt::Stream& stream) {
  Kt::CAutoLock kLock(m_kLock);
  uint32_t count = 0;
  if (!HavePlayerUnit() || !stream.PopCount(count, MIN_APPLICANT)) return false;
  // The whole list is read before the old one is dropped, so a packet that breaks off keeps the
  // applicants known so far.
  std::vector<SGuildApplicant> kRead(count);
  for (SGuildApplicant& applicant : kRead) {
    if (!applicant.ReadFromPacket(stream)) return false;
  }
  m_kApplicants.clear();
  for (const SGuildApplicant& applicant : kRead) m_kApplicants.emplace(applicant.character, applicant);
  // State 0 marks an application still waiting; the others stay in the list but are not counted.
  int waiting = static_cast<int>(std::count_if(m_kApplicants.begin(), m_kApplicants.end(),
                                               [](const auto& entry) { return entry.second.state == 0; }));
  Kt::GUID own;
  // The number waiting concerns the master alone, so for other members it is set to 0 and no chat
  // line appears. IsGuildMaster takes m_kLock again inside this method, so the lock must allow the
  // same thread to enter twice.
  if (!IPilotRegistry::CurrentPlayerGuid(own) || !IsGuildMaster(own)) waiting = 0;
  CallOut([] { GuildApplicantTab::RefreshGuildApplicantTab(); });
  if (waiting == 0) return true;
  CallOut([waiting] {
    std::wstring kText = TTW(400464);
    ReplaceAll(kText, L"#COUNT#", Kt::vstring(waiting));
    SChatLog kLine(APPLICANT_LOG_MODE);
    QdChatMgrClient::Instance().AddLogMessage(kLine, kText, false, 0, 1, 0, 0);
  });
  return true;
}

void QdClientGuildMgr::StoreMember(const Kt::GUID& key, const SGuildMember& member, bool update,
                                   std::vector<std::function<void()>>& told) {
  // A new key is stored as it is and makes no announcement. In a full list a repeated key keeps
  // its first record; in an update the stored record is compared with the new one and then
  // replaced.
  const auto inserted = m_kMembers.emplace(key, member);
  if (inserted.second || !update) return;
  // Both comparisons need the old record and must come before it is overwritten below.
  const bool cameOnline = !inserted.first->second.IsOnline() && member.IsOnline();
  const std::wstring kText = PresenceText(inserted.first->second, member);
  inserted.first->second = member;
  if (cameOnline && IsGuildNotifyOn() && HaveGuild()) {
    // The mark is worked out now, one above the stored value, so the callback does not read
    // m_kBasicInfo later.
    told.emplace_back([member, mark = m_kBasicInfo.mark + 1] {
      QdChatMgrClient::Instance().AddNotifyConnect(NOTICE_LOGIN, member.name, member.classNo, mark, member.character);
    });
  }
  // This log line does not depend on the notify option: with the option off, a member coming
  // online still gets it.
  if (!kText.empty()) told.emplace_back([kText] { GuildLog::Line(kText); });
}

bool QdClientGuildMgr::AddGuildBrief(const SGuildBrief& brief) {
  Kt::CAutoLock kLock(m_kLock);
  // Replaces the brief or creates the entry, while the set of characters using it stays as it was.
  m_kBriefs[brief.guild].brief = brief;
  return true;
}

bool QdClientGuildMgr::GetGuildBrief(const Kt::GUID& guild, const Kt::GUID& character, SGuildBrief& out) {
  Kt::CAutoLock kLock(m_kLock);
  const auto found = m_kBriefs.find(guild);
  if (found == m_kBriefs.end()) return false;
  // Asking also enters the character as a user of this brief, which keeps it stored;
  // FindGuildBrief reads without doing so.
  found->second.characters.insert(character);
  out = found->second.brief;
  return true;
}

bool QdClientGuildMgr::FindGuildBrief(const Kt::GUID& guild, SGuildBrief& out) const {
  Kt::CAutoLock kLock(m_kLock);
  const auto found = m_kBriefs.find(guild);
  if (found == m_kBriefs.end()) return false;
  out = found->second.brief;
  return true;
}

bool QdClientGuildMgr::RemoveCharacterFromBrief(const Kt::GUID& guild, const Kt::GUID& character) {
  Kt::CAutoLock kLock(m_kLock);
  const auto found = m_kBriefs.find(guild);
  if (found == m_kBriefs.end()) return false;
  found->second.characters.erase(character);
  // The brief goes with its last user: with characters A and B entered, removing A keeps it and
  // removing B erases it.
  if (found->second.characters.empty()) m_kBriefs.erase(found);
  return true;
}

bool QdClientGuildMgr::RequestGuildBrief(const Kt::GUID& guild, const Kt::GUID& character) {
  Kt::CAutoLock kLock(m_kLock);
  const QdWorld* world = QdWorld::GetWorld();
  // No briefs are requested on the character selection map.
  if (world == nullptr || world->GetID() == kCharacterSelectMap) return false;
  Kt::GUID own;
  // For the player's own character with no guild loaded yet, the full guild data is requested too.
  // m_bBusy keeps this from being repeated for every brief asked while the answers are under way.
  if (!m_bBusy && IPilotRegistry::CurrentPlayerGuid(own) && own == character && !HaveGuild()) {
    m_bBusy = true;
    ReqGuildInfo(guild);
    ReqMemberList(guild);
    ReqApplicantList(guild);
  }
  const auto inserted = m_kPendingBriefs.emplace(guild, std::set<Kt::GUID>());
  inserted.first->second.insert(character);
  // Only the first character to wait for a guild sends the command. Three characters of one guild
  // make one request, and the two later calls return true at once.
  return !inserted.second || SendCommand(22, guild);
}

bool QdClientGuildMgr::OnGuildBriefArrived(const Kt::GUID& guild) {
  // The waiting set is moved out and the lock released before the actors are refreshed, so their
  // name code runs without this method holding it.
  std::set<Kt::GUID> waiting;
  {
    Kt::CAutoLock kLock(m_kLock);
    const auto found = m_kPendingBriefs.find(guild);
    // A brief nobody waits for returns false and refreshes no names.
    if (found == m_kPendingBriefs.end()) return false;
    waiting.swap(found->second);
    m_kPendingBriefs.erase(found);
  }
  for (const Kt::GUID& character : waiting) RefreshActorName(character);
  return true;
}

bool QdClientGuildMgr::RefreshActorName(const Kt::GUID& character) {
  const QdWorld* world = QdWorld::GetWorld();
  auto* actor = dynamic_cast<QdActor*>(world != nullptr ? world->FindObject(character) : nullptr);
  // False when the character has no actor in the current world or its name was not updated.
  return actor != nullptr && actor->UpdateName(std::wstring());
}

bool QdClientGuildMgr::SetCharacterGuild(const Kt::GUID& character, const Kt::GUID& guild) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(character) : nullptr;
  auto* player = dynamic_cast<QdPlayer*>(pilot != nullptr ? pilot->GetUnit() : nullptr);
  if (player == nullptr) return false;
  // Must come before SetGuildGuid, because the old guild is read from the player and would already
  // be lost afterwards.
  if (guild.IsNull()) RemoveCharacterFromBrief(player->GetGuildGuid(), character);
  player->SetGuildGuid(guild);
  // The name is refreshed last, when the unit already carries its new guild.
  RefreshActorName(character);
  return true;
}

void QdClientGuildMgr::Clear() {
  Kt::CAutoLock kLock(m_kLock);
  // Everything is reset under one hold of the lock, so locked readers do not meet a half-cleared
  // guild.
  m_iListMode = 1;
  m_bBusy = false;
  m_kBasicInfo.Clear();
  m_kEmporia.Reset();
  m_kMembers.clear();
  m_kGradeNames.clear();
  m_kBriefs.clear();
  m_kPendingBriefs.clear();
  m_kTempGuildName.clear();
  // -1 stands for no emblem chosen, as 0 is a valid one.
  m_iTempEmblem = -1;
  m_kSkills.Clear();
  m_kInventory.Clear();
  // Follows both clears, so the emptied inventory is given the slot tables of the emptied basic
  // info.
  m_kInventory.SetSlotTables(m_kBasicInfo.invSizes.data(), m_kBasicInfo.invExtensions.data());
  // The guild's chat contacts lose their standing as guild contacts along with the roster.
  QdChatMgrClient::Instance().DemoteUserKind(CONTACT_KIND);
  m_kNotice.clear();
  m_kApplication.Clear();
  m_kApplicants.clear();
  m_kOpenList.clear();
  m_kSearchResults.clear();
  m_iMyGuildListPosition = 0;
}
