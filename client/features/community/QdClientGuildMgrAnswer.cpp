// The guild answer (50102): the command it answers, the result, and a body
// by both; each handled answer ends with the guild windows redrawn.
#include <algorithm>
#include <array>
#include <cstdint>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildApplicantTab.h"
#include "client/features/community/GuildSkillWindow.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildInventoryLog.h"
#include "client/features/community/GuildInventoryScript.h"
#include "client/features/community/GuildLog.h"
#include "client/features/community/GuildPlayer.h"
#include "client/features/community/GuildSkillBuyList.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdUpdateGuildName.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/script/InterfaceText.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Commands above this number, and command 0, are refused by IsUnhandled before their body is read.
constexpr uint8_t LAST_COMMAND = 56;
constexpr uint8_t SETTING_LOG_MODE = 6;
// The result most answers treat as success. The exceptions are in the handlers: an invitation to
// the player comes with 0, an owner change also accepts 3, and a member list also accepts
// LIST_UPDATE.
constexpr uint8_t DONE = 1;
// With this result the answers to commands 2 and 55 overwrite only the members they carry; with
// DONE they replace the whole list.
constexpr uint8_t LIST_UPDATE = 18;
constexpr int32_t NO_RIGHT_TEXT = 700080;
constexpr int32_t BOX_INVITE = 3;
constexpr int32_t SKILL_LEARNED_TEXT = 400820;
constexpr int32_t SKILL_LEVEL_WORD_TEXT = 224;
constexpr int32_t LEARNED_SKILL_ICON_GROUP = 102;
constexpr size_t SKILL_TEXT_LIMIT = 1024;
// An applicant's state that takes it off the list, and the answer that the
// application is gone.
constexpr uint8_t APPLICANT_REMOVED = 2;
constexpr uint8_t APPLICANT_GONE = 29;

// The refusals of an invitation, by result.
int32_t InviteRefusalText(uint8_t result) {
  // 0 stands for no text, and the caller then stays silent. Results 0, 5 and 7 never get here,
  // because RecvInviteAnswer handles them first as they carry a body.
  switch (result) {
    case 2: case 9: return 700013;
    case 12: return 700077;
    case 13: return 700075;
    case 16: return 700076;
    case 25: return 400845;
    case 26: return 400846;
    case 27: return 700142;
    default: return 0;
  }
}

// Commands the client leaves to others, or that answer nothing.
bool IsUnhandled(uint8_t command) {
  // Keep this list in step with the switch in ApplyAnswer. A command taken off it needs a case
  // there, since the default there reports the answer as handled and so has the windows redrawn
  // with nothing read.
  switch (command) {
    case 5: case 9: case 10: case 11: case 16: case 17: case 18: case 19: case 20: case 23: case 24: case 27:
    case 30: case 36: case 39: case 40: case 44: case 45: case 50: case 53:
      return true;
    default:
      return command == 0 || command > LAST_COMMAND;
  }
}

// The refusals of a guild skill purchase, by result.
int32_t SkillRefusalText(uint8_t result) {
  switch (result) {
    case 2: case 15: return 400821;
    case 8: return NO_RIGHT_TEXT;
    case 21: return 400448;
    case 22: return 400822;
    default: return 0;
  }
}

// The player learns the guild's new skill; a skill with its name is told
// in the log and the result window, and a master's open purchase list is
// redrawn.
void ShowLearnedGuildSkill(int32_t skillNo) {
  // Without a player unit of this type only the learning is skipped; the message and the list
  // redraw below still take place.
  if (auto* player = dynamic_cast<QdControlUnit*>(IPilotRegistry::CurrentPlayerUnit())) {
    player->GetMySkill().AddSkill(skillNo, 0);
    GuildPlayer::RebuildSkillTree();
  }
  const CSkillDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
  const wchar_t* name = nullptr;
  // A skill with no definition or no name string is learned silently: no log line, result window
  // or sound.
  if (def != nullptr && GetDefString(def->GetNameNo(), name) && name != nullptr) {
    GuildLog::Text(SKILL_LEARNED_TEXT);
    // A skill named Shield whose ability 1 is 3 reads as [Shield, the level word, 3], behind the
    // colour tag that applies to the whole text.
    std::wstring text = L"{C=0xFFFF0000/}[" + std::wstring(name) + L" " + TTW(SKILL_LEVEL_WORD_TEXT) + L" " +
                        std::to_wstring(def->GetAbil(1)) + L"]";
    // The minimum matters: resizing straight to the limit would pad a shorter text with null
    // characters. The limit counts wide characters, colour tag included.
    text.resize(std::min<size_t>(text.size(), SKILL_TEXT_LIMIT));
    XUI::tagIconRecord icon;
    icon.group = LEARNED_SKILL_ICON_GROUP;
    icon.key = static_cast<uint32_t>(skillNo);
    icon.icon = def->GetResNo();
    GuildSkillBuyList::ShowSingleIconResult(icon, text, TTW(SKILL_LEARNED_TEXT), false, nullptr);
    if (QdActor* actor = GuildPlayer::Actor()) actor->AttachToSound(0, "Guild_Skill_UP", 0.0f, 80.0f, 180.0f);
  }
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  XUI::CXUI_Wnd* quest = manager != nullptr ? manager->FindOpen(L"FRM_QUEST_FULLSCREEN") : nullptr;
  if (quest != nullptr && GuildCommand::PlayerIsMaster()) {
    GuildSkillBuyList::UpdateGuildSkillBuyUI(quest->GetControl(L"SFRM_GUILD_BUY_SKILL"));
  }
}

}  // namespace

bool QdClientGuildMgr::Recv_GuildAnswer(Kt::Stream& stream) {
  {
    // Held for the whole answer, the calls it makes out included: they see
    // the guild as the answer has changed it so far.
    Kt::CAutoLock kLock(m_kLock);
    // The flag is a member and outlives the answer, so it is reset here; left set, it would make
    // every later answer fail.
    m_bAnswerFailed = false;
    // A false return leaves the scope before the redraws. The flag covers the case where a handler
    // got through its body but must still be reported as not handled.
    if (!ReadGuildAnswer(stream) || m_bAnswerFailed) return false;
    RefreshGuildWindow();
    GuildSkillWindow::UpdateGuildSkillUI(nullptr);
  }
  return true;
}

// The call has finished when this returns, so whatever it reads from the manager is the state at
// that point of the handler. Handlers therefore change what the call will read first, and call out
// afterwards.
void QdClientGuildMgr::CallOut(const std::function<void()>& call) { call(); }

bool QdClientGuildMgr::ReadGuildAnswer(Kt::Stream& stream) {
  uint8_t command = 0;
  uint8_t result = 0;
  // Each answer starts with these two bytes; the rest of the stream is left for the handler of the
  // command.
  if (!stream.Pop(command) || !stream.Pop(result)) return false;
  if (IsUnhandled(command)) return false;
  return ApplyAnswer(command, result, stream);
}

bool QdClientGuildMgr::ApplyAnswer(uint8_t command, uint8_t result, Kt::Stream& stream) {
  // True means handled, which includes a refusal that was told or silently ignored, and leads to a
  // redraw. False means the body ended early or the result is not one the command takes.
  switch (command) {
    case 1:
    case 21:
    case 34:
      return RecvCreateAnswer(command, result, stream);
    case 2:
    case 55:
      // Any other result counts as not handled, so nothing is redrawn, unlike the refusals of most
      // other commands.
      if (result != DONE && result != LIST_UPDATE) return false;
      if (!ReadMemberList(stream, result == LIST_UPDATE)) return false;
      // The guild's data comes in two answers, the member list and the guild info, in either
      // order. The second to arrive ends the wait: here when the guild is already known, in
      // RecvGuildInfo when members are already there.
      if (HaveGuild()) m_bBusy = false;
      return true;
    case 3:
      // A refusal counts as handled without its body being read.
      return result != DONE || RecvGuildInfo(stream);
    case 4:
      return RecvInviteAnswer(result, stream);
    case 6:
      return RecvJoinAnswer(result, stream);
    case 7:
    case 13:
    case 14:
      return RecvExitAnswer(command, result, stream);
    case 8:
    case 38:
      CallOut([] { QdChatMgrClient::Instance().ShowMsgBoxLogTT(NO_RIGHT_TEXT); });
      return true;
    case 12:
      return RecvGradeAnswer(result, stream);
    case 15:
      return RecvNoticeAnswer(result, stream);
    case 22:
      return RecvBriefAnswer(result, stream);
    case 25:
    case 26:
      return result != DONE || RecvRename(stream);
    case 28:
      return RecvEmporiaChallenge(result, stream);
    case 31:
    case 56:
      return RecvLevelUp(result, stream);
    case 32:
      return RecvSkillAnswer(result, stream);
    case 33:
      return RecvOwnerChange(result, stream);
    case 29: {
      // The guild's emporia record changed: its mark over the player's name.
      if (!ReadEmporiaInfo(stream)) return false;
      Kt::GUID player;
      if (IPilotRegistry::CurrentPlayerGuid(player)) CallOut([player] { RefreshActorName(player); });
      return true;
    }
    case 35: {
      int64_t experience = 0;
      if (!stream.Pop(experience)) return false;
      SetGuildExp(experience);
      return true;
    }
    case 37:
      return result != DONE || RecvMark(stream);
    case 41:
    case 42:
      return RecvSettingAnswer(command, result, stream);
    case 43:
      return result != DONE || ReadApplicantList(stream);
    case 46:
      return RecvApplicantState(result, stream);
    case 47:
      return RecvInventoryCreated(result, stream);
    case 48: {
      // All four bytes are taken before the result is looked at, so a short body fails even on a
      // refusal. Only the in and out entries are kept.
      std::array<uint8_t, 4> authority{};
      if (!stream.Pop(authority.data(), authority.size())) return false;
      if (result != DONE) return true;
      m_kBasicInfo.invAuthority[SGuildBasicInfo::AUTHORITY_IN] = authority[SGuildBasicInfo::AUTHORITY_IN];
      m_kBasicInfo.invAuthority[SGuildBasicInfo::AUTHORITY_OUT] = authority[SGuildBasicInfo::AUTHORITY_OUT];
      CallOut([] { GuildLog::Text(403406, SETTING_LOG_MODE); });
      return true;
    }
    case 49:
      return RecvInventoryOpen(stream);
    case 51:
      return RecvInventoryChange(result, stream);
    case 52: {
      GuildInventoryLog::SPage page;
      if (!GuildInventoryLog::ReadPage(stream, page)) return false;
      CallOut([page] { GuildInventoryLog::ShowPage(page); });
      return true;
    }
    case 54: {
      int64_t money = 0;
      if (!stream.Pop(money)) return false;
      // A negative amount is stored as 0, as it is when a container is opened.
      m_kInventory.SetMoney(std::max<int64_t>(money, 0));
      return true;
    }
    default:
      return true;
  }
}

bool QdClientGuildMgr::RecvSkillAnswer(uint8_t result, Kt::Stream& stream) {
  if (result != DONE) {
    const int32_t text = SkillRefusalText(result);
    if (text != 0) CallOut([text] { GuildLog::Text(text); });
    return true;
  }
  int32_t skillNo = 0;
  SGuildBasicInfo info;
  // Both parts are read into locals first, so an answer that ends early leaves the guild's record
  // and skills as they were.
  if (!stream.Pop(skillNo) || !info.ReadFromPacket(stream)) return false;
  SetBasicInfo(info);
  // The record's skill block is taken as the guild's full set of skills, so the old ones go before
  // it is added.
  m_kSkills.Clear();
  m_kSkills.AddSkillList(static_cast<int32_t>(info.skillBlock.size()), info.skillBlock.data());
  CallOut([skillNo] { ShowLearnedGuildSkill(skillNo); });
  return true;
}

bool QdClientGuildMgr::RecvApplicantState(uint8_t result, Kt::Stream& stream) {
  Kt::GUID character;
  // The character comes first whatever the result, so even an ignored result fails when it is
  // missing.
  if (!stream.Pop(character)) return false;
  if (result == APPLICANT_GONE) {
    m_kApplicants.erase(character);
    CallOut([] {
      GuildApplicantTab::RefreshGuildApplicantTab();
      QdChatMgrClient::Instance().AddWarnData(TTW(201791), 1, 0);
    });
    return true;
  }
  if (result != DONE) return true;
  uint8_t state = 0;
  if (!stream.Pop(state)) return false;
  const auto found = m_kApplicants.find(character);
  // An applicant not on the list, for example one already removed, is no error: the state is
  // dropped and the answer still counts as handled.
  if (found == m_kApplicants.end()) return true;
  if (state == APPLICANT_REMOVED) {
    m_kApplicants.erase(found);
  } else {
    found->second.state = state;
  }
  CallOut([] { GuildApplicantTab::RefreshGuildApplicantTab(); });
  return true;
}

bool QdClientGuildMgr::RecvInventoryOpen(Kt::Stream& stream) {
  uint8_t type = 0;
  if (!stream.Pop(type)) return false;
  // Tried on copies first: a container whose answer ends early stays as it
  // was.
  Kt::Stream probe = stream;
  QdInventory tried(m_kInventory);
  int64_t money = 0;
  // The copy is cleared just like the real container below, so that the trial read runs under the
  // same conditions as the real one.
  tried.ClearContainer(type);
  if (!tried.ReadContainerFromPacket(type, probe) || !probe.Pop(money)) return false;
  // A container's record adds to what it holds: the answer replaces it.
  m_kInventory.ClearContainer(type);
  // The trial advanced only the probe, so this stream still stands at the container's record. The
  // same bytes were just read in full, which is why neither this read nor the one for the money is
  // checked again.
  m_kInventory.ReadContainerFromPacket(type, stream);
  stream.Pop(money);
  m_kInventory.SetMoney(std::max<int64_t>(money, 0));
  CallOut([type] { GuildInventoryScript::CallGuildInventoryUI(type); });
  return true;
}

bool QdClientGuildMgr::RecvGuildInfo(Kt::Stream& stream) {
  SGuildBasicInfo info;
  SMercenaryLimit mercenary;
  SGuildEntranceSetting entrance;
  std::wstring notice;
  // The emporia record has to be read last. ReadEmporiaInfo stores what it reads in the manager
  // itself, while the other parts wait in locals; read earlier, it would stay changed when a later
  // part ended early.
  if (!info.ReadFromPacket(stream) || !mercenary.ReadFromPacket(stream) || !entrance.ReadFromPacket(stream) ||
      !stream.Pop(notice) || !ReadEmporiaInfo(stream)) {
    return false;
  }
  SetBasicInfo(info);
  m_kMercenarySetting = mercenary;
  m_kEntranceSetting = entrance;
  m_kNotice = notice;
  // The counterpart of the check after the member list: with the members already here, this was
  // the last answer waited for.
  if (!m_kMembers.empty()) m_bBusy = false;
  return true;
}

bool QdClientGuildMgr::RecvNoticeAnswer(uint8_t result, Kt::Stream& stream) {
  if (result != DONE) {
    CallOut([result] { GuildLog::Text(result == 12 ? 400633 : result == 17 ? 700144 : NO_RIGHT_TEXT); });
    return true;
  }
  std::wstring notice;
  Kt::GUID character;
  // The character is read only to make sure that the body is complete; the notice alone is kept
  // and told.
  if (!stream.Pop(notice) || !stream.Pop(character)) return false;
  m_kNotice = notice;
  const std::wstring text = FormatTTWOrEmpty(400632, 0, notice.c_str());
  if (!text.empty()) CallOut([text] { GuildLog::Line(text); });
  return true;
}

bool QdClientGuildMgr::RecvBriefAnswer(uint8_t result, Kt::Stream& stream) {
  if (result != DONE) {
    Kt::GUID guild;
    if (!stream.Pop(guild)) return false;
    // No brief will come for this guild, so the characters waiting for it are forgotten without
    // being redrawn.
    m_kPendingBriefs.erase(guild);
    return true;
  }
  SGuildBrief brief;
  if (!brief.ReadFromPacket(stream)) return false;
  // Stored before the waiting characters are redrawn, so that the brief is there when their names
  // are drawn.
  AddGuildBrief(brief);
  CallOut([this, guild = brief.guild] { OnGuildBriefArrived(guild); });
  return true;
}

bool QdClientGuildMgr::RecvSettingAnswer(uint8_t command, uint8_t result, Kt::Stream& stream) {
  if (result == 8) {
    CallOut([] { GuildLog::Text(NO_RIGHT_TEXT); });
    return true;
  }
  if (result != DONE) return true;
  // Only 41 and 42 are passed in: 41 carries the mercenary limits, 42 the entrance setting. Only
  // the second is confirmed in the log.
  if (command == 41) {
    SMercenaryLimit mercenary;
    if (!mercenary.ReadFromPacket(stream)) return false;
    m_kMercenarySetting = mercenary;
    return true;
  }
  SGuildEntranceSetting entrance;
  if (!entrance.ReadFromPacket(stream)) return false;
  m_kEntranceSetting = entrance;
  CallOut([] { GuildLog::Text(401085, SETTING_LOG_MODE); });
  return true;
}

bool QdClientGuildMgr::RecvGradeAnswer(uint8_t result, Kt::Stream& stream) {
  if (result != DONE) {
    CallOut([result] { GuildLog::Text(result == 8 ? NO_RIGHT_TEXT : result == 12 ? 700404 : 700091); });
    return true;
  }
  Kt::GUID character;
  uint8_t grade = 0;
  if (!stream.Pop(character) || !stream.Pop(grade)) return false;
  const auto member = m_kMembers.find(character);
  if (member == m_kMembers.end()) return true;
  Kt::GUID own;
  if (IPilotRegistry::CurrentPlayerGuid(own) && own == character) {
    // The applicants are a master's: judged on the grade before the change.
    if (member->second.IsMasterGrade()) {
      DropApplicants();
    } else {
      CallOut([this, guild = m_kBasicInfo.guild] { ReqApplicantList(guild); });
    }
  }
  // Stored only after the applicant check. Set earlier, a player just promoted to a master grade
  // would already count as a master above and have the applicants dropped instead of asked for.
  member->second.grade = grade;
  std::wstring gradeName;
  if (GetGradeName(grade, gradeName)) {
    const std::wstring text = FormatTTWOrEmpty(400626, 0, member->second.name.c_str(), gradeName.c_str());
    if (!text.empty()) CallOut([text] { GuildLog::Line(text); });
  }
  return true;
}

bool QdClientGuildMgr::RecvRename(Kt::Stream& stream) {
  Kt::GUID guild;
  std::wstring name;
  if (!stream.Pop(guild) || !stream.Pop(name)) return false;
  // The null check matters while the player has no guild: both GUIDs would then be null and match,
  // and the name would be kept for no guild.
  if (guild.IsNotNull() && guild == m_kBasicInfo.guild) m_kBasicInfo.name = name;
  const auto found = m_kBriefs.find(guild);
  // Only a brief already held is renamed; none is made for a guild not met yet.
  if (found != m_kBriefs.end()) found->second.brief.name = name;
  // Every player of the guild in the world, not only those that asked for
  // its brief.
  CallOut([guild] {
    if (QdWorld* world = QdWorld::GetWorld()) {
      QdGuildMgrUtil::QdUpdateGuildName visit(guild);
      world->PickObject(visit);
    }
  });
  return true;
}

bool QdClientGuildMgr::RecvMark(Kt::Stream& stream) {
  Kt::GUID character;
  Kt::GUID guild;
  uint8_t mark = 0;
  if (!stream.Pop(character) || !stream.Pop(guild) || !stream.Pop(mark)) return false;
  const auto found = m_kBriefs.find(guild);
  if (found != m_kBriefs.end()) found->second.brief.mark = mark;
  Kt::GUID own;
  // Only the player who set the mark is told. The null check keeps a player without a guild from
  // matching a null GUID.
  if (IPilotRegistry::CurrentPlayerGuid(own) && own == character && guild.IsNotNull() && guild == m_kBasicInfo.guild) {
    CallOut([] { GuildLog::Text(400853); });
  }
  CallOut([character] { RefreshActorName(character); });
  return true;
}

bool QdClientGuildMgr::RecvInviteAnswer(uint8_t result, Kt::Stream& stream) {
  // Here 0 is no failure but an invitation from somebody else; the results below answer an
  // invitation the player sent.
  if (result == 0) {
    std::wstring first, second;
    Kt::GUID inviter;
    if (!stream.Pop(first) || !stream.Pop(inviter) || !stream.Pop(second)) {
      return false;
    }
    // With the option on, the player gets a log line instead of a box, and the inviter is answered
    // with a no at once.
    if (QdOption::Instance().GetValue("ETC", "DENY_GUILD") != 0) {
      CallOut([this, inviter] {
        GuildLog::Text(700117);
        ReqAnswerInvite(inviter, false);
      });
      return true;
    }
    const std::wstring text = FormatTTWOrEmpty(400561, 0, first.c_str(), second.c_str());
    if (!text.empty()) CallOut([text, inviter] { ShowYesNoMsgBox(text, inviter, BOX_INVITE, 0, false); });
    return true;
  }
  if (result == 5) {
    std::wstring name;
    if (!stream.Pop(name)) return false;
    const std::wstring text = FormatTTWOrEmpty(200129, 0, name.c_str());
    if (!text.empty()) CallOut([text] { GuildLog::Line(text); });
    return true;
  }
  if (result == 7) {
    int64_t hours = 0;
    if (!stream.Pop(hours)) return false;
    // This result also ends the player's own application to a guild. The hours then replace the
    // placeholder in the text, so 24 puts "24" where $HOUR$ stood.
    if (HaveEntranceApplication()) ClearEntranceApplication();
    std::wstring text = TTW(700510);
    ReplaceAll(text, L"$HOUR$", Kt::vstring(hours));
    CallOut([text] { GuildLog::Line(text); });
    return true;
  }
  if (const int32_t refusal = InviteRefusalText(result)) CallOut([refusal] { GuildLog::Text(refusal); });
  return true;
}

bool QdClientGuildMgr::RecvOwnerChange(uint8_t result, Kt::Stream& stream) {
  // Result 3 is treated exactly like DONE; all others only log a refusal.
  if (result != DONE && result != 3) {
    CallOut([result] { GuildLog::Text(result == 8 ? NO_RIGHT_TEXT : 700131); });
    return true;
  }
  Kt::GUID owner;
  if (!stream.Pop(owner)) return false;
  Kt::GUID own;
  const bool haveOwn = IPilotRegistry::CurrentPlayerGuid(own);
  // A new owner who was not a master before has no applicant list yet, so it is asked for; one who
  // was a master keeps the list already held.
  if (haveOwn && own == owner && !IsGuildMaster(own)) {
    CallOut([this, guild = m_kBasicInfo.guild] { ReqApplicantList(guild); });
  }
  // Compared with the old owner, so it must come before the new one is stored. When A hands the
  // guild to B, A's client matches here and drops the list; after the assignment it would compare
  // A with B and keep it.
  if (haveOwn && own == m_kBasicInfo.owner) DropApplicants();
  SGuildMember member;
  if (GetMemberInfo(owner, member)) {
    const std::wstring text = FormatTTWOrEmpty(700130, 0, member.name.c_str());
    if (!text.empty()) CallOut([text] { GuildLog::Line(text); });
  }
  // Stored even when the new owner is not among the known members; only the log line depends on
  // finding the name.
  m_kBasicInfo.owner = owner;
  CallOut([this, guild = m_kBasicInfo.guild] { ReqMemberList(guild); });
  return true;
}

void QdClientGuildMgr::DropApplicants() {
  // The list is emptied even when there is no window manager; only the closing of the windows
  // depends on it. Both callers run under the lock held by Recv_GuildAnswer.
  m_kApplicants.clear();
  CallOut([] {
    XUI::CXUI_Manager* manager = XUI::Globals().manager;
    if (manager == nullptr) return;
    manager->Close(L"SFRM_GUILD_SETTING");
    manager->Close(L"SFRM_GUILD_APPLICANT_ACCEPT_REJECT");
  });
}
