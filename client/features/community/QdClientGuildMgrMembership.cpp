// The guild answers that change who belongs to a guild: a guild made, a
// character joining, leaving, expelled or left guildless by the guild's
// end. The player's own entry asks for the guild's data; the player's own
// exit clears the guild and closes its windows.
#include <cstdint>
#include <string>

#include "base/text/vstring.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildInventoryScript.h"
#include "client/features/community/GuildLog.h"
#include "client/features/community/GuildNpcTalk.h"
#include "client/features/community/GuildPlayer.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/contentquest/QdRandomQuestWindow.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint8_t COMMAND_CREATE = 1;
constexpr uint8_t COMMAND_NAME_CHECK = 21;
constexpr uint8_t COMMAND_LEAVE = 7;
constexpr uint8_t COMMAND_KICK = 13;
constexpr uint8_t RESULT_DONE = 1;
// An exit answer about the player's own exit, and about another member's.
constexpr uint8_t RESULT_OWN_EXIT = 1;
constexpr uint8_t RESULT_MEMBER_EXIT = 3;
constexpr uint8_t RESULT_MEMBER_JOINED = 3;
constexpr int32_t WARN_LEVEL = 1;

// The guild NPC's answer to the name check, by result.
int32_t NameCheckText(uint8_t result) {
  switch (result) {
    case 14: return 400553;
    case 15: return 400554;
    case 16: return 400547;
    case 17: return 700106;
    default: return 400551;
  }
}

int32_t JoinRefusalText(uint8_t result) {
  switch (result) {
    case 2: case 9: return 400847;
    case 12: return 700077;
    case 25: return 400845;
    default: return 0;
  }
}

int32_t ExitRefusalText(uint8_t result) {
  switch (result) {
    case 0: return 700079;
    case 2: case 9: return 700082;
    case 4: return 400558;
    case 8: return 700080;
    case 10: return 700081;
    case 11: return 700403;
    case 24: return 700140;
    case 25: return 400845;
    case 26: return 400846;
    default: return 0;
  }
}

// The line that tells the player of the own exit, by command: left,
// expelled, the guild destroyed.
int32_t OwnExitText(uint8_t command) {
  switch (command) {
    case COMMAND_LEAVE: return 700085;
    case COMMAND_KICK: return 700084;
    default: return 700086;
  }
}

void RefreshRandomQuestButton(bool blink) { QdRandomQuestWindow::CallRandomTacticsQuestBtn(blink); }

void CloseGuildWindows() {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  if (manager == nullptr) return;
  for (const wchar_t* id : {L"FRM_RANDOM_QUEST", L"SFRM_GUILD_INVENTORY", L"SFRM_GUILD_SETTING",
                            L"SFRM_GUILD_APPLICANT_ACCEPT_REJECT"}) {
    manager->Close(id);
  }
}

void WarnGuildDataMissing(const std::wstring& guildName) {
  std::wstring text = TTW(400476);
  ReplaceAll(text, L"#GUILD#", Kt::vstring(guildName));
  QdChatMgrClient::Instance().AddWarnData(text, WARN_LEVEL, 0);
}

}  // namespace

bool QdClientGuildMgr::RecvCreateAnswer(uint8_t command, uint8_t result, Kt::Stream& stream) {
  if (command == COMMAND_NAME_CHECK) {
    if (result == RESULT_DONE) {
      CallOut([] { GuildNpcTalk::Show(400550, GuildNpcTalk::KIND_NAME_FREE); });
    } else {
      CallOut([result] { GuildNpcTalk::Show(NameCheckText(result)); });
    }
    return true;
  }
  if (command != COMMAND_CREATE) {
    // The creation test.
    if (result == RESULT_DONE) {
      CallOut([] { GuildNpcTalk::Show(400837, GuildNpcTalk::KIND_CREATION_OPEN); });
    } else {
      CallOut([result] { GuildNpcTalk::Show(result == 14 ? 400553 : 400554); });
    }
    return true;
  }
  if (result != RESULT_DONE) {
    CallOut([result] { GuildNpcTalk::Show(result == 17 ? 700106 : 400551); });
    return true;
  }
  Kt::GUID character;
  SGuildBrief brief;
  if (!stream.Pop(character) || !brief.ReadFromPacket(stream)) return false;
  const bool mine = GuildPlayer::Is(character);
  if (mine) {
    CallOut([this, guild = brief.guild] {
      GuildNpcTalk::Show(400552);
      ReqGuildInfo(guild);
      ReqMemberList(guild);
    });
  }
  AddGuildBrief(brief);
  CallOut([this, character, guild = brief.guild, mine] {
    SetCharacterGuild(character, guild);
    if (mine) RefreshRandomQuestButton(true);
  });
  return true;
}

bool QdClientGuildMgr::RecvJoinAnswer(uint8_t result, Kt::Stream& stream) {
  if (result == RESULT_MEMBER_JOINED) {
    SGuildMember member;
    if (!member.ReadFromPacket(stream)) return false;
    CallOut([name = member.name] { GuildLog::Line(name + TTW(700087)); });
    AddMember(member);
    return true;
  }
  if (result != RESULT_DONE) {
    if (const int32_t text = JoinRefusalText(result)) CallOut([text] { GuildLog::Text(text); });
    return true;
  }
  Kt::GUID character;
  SGuildBrief brief;
  if (!stream.Pop(character) || !brief.ReadFromPacket(stream)) return false;
  AddGuildBrief(brief);
  const bool mine = GuildPlayer::Is(character);
  // The guild's data is asked for below; until it comes the player is told
  // of the guild by name.
  const bool waiting = mine && !HaveGuild();
  const bool applied = waiting && HaveEntranceApplication();
  if (applied) ClearEntranceApplication();
  CallOut([this, character, brief, mine, waiting, applied] {
    SetCharacterGuild(character, brief.guild);
    if (!mine) return;
    ReqGuildInfo(brief.guild);
    ReqMemberList(brief.guild);
    RefreshRandomQuestButton(true);
    GuildPlayer::RebuildSkillTree();
    if (waiting) WarnGuildDataMissing(brief.name);
    XUI::CXUI_Manager* manager = XUI::Globals().manager;
    if (applied && manager != nullptr) manager->Close(L"FRM_GUILDWAR");
  });
  return true;
}

bool QdClientGuildMgr::RecvExitAnswer(uint8_t command, uint8_t result, Kt::Stream& stream) {
  Kt::GUID character;
  if (!stream.Pop(character)) return false;
  const bool mine = GuildPlayer::Is(character);
  if (result != RESULT_OWN_EXIT && result != RESULT_MEMBER_EXIT) {
    if (const int32_t text = ExitRefusalText(result)) CallOut([text] { GuildLog::Text(text); });
    return true;
  }
  std::wstring name;
  if (result == RESULT_MEMBER_EXIT && !mine && !stream.Pop(name)) return false;
  // Only a character that did leave leaves the contacts, and the player's
  // guild skills only with the guild: a refusal keeps both.
  CallOut([this, character, mine] {
    QdChatMgrClient::Instance().RemoveUserByGuid(character);
    if (mine) GuildPlayer::EraseGuildSkills();
    SetCharacterGuild(character, Kt::GUID());
  });
  if (result == RESULT_OWN_EXIT) {
    if (mine) ExitOwnGuild(command, character);
    return true;
  }
  if (mine) {
    Clear();
    return true;
  }
  RemoveMember(character);
  if (command == COMMAND_LEAVE || command == COMMAND_KICK) {
    const int32_t text = command == COMMAND_LEAVE ? 700088 : 700089;
    CallOut([name, text] { GuildLog::Line(name + TTW(text)); });
  }
  return true;
}

void QdClientGuildMgr::ExitOwnGuild(uint8_t command, const Kt::GUID& character) {
  // Judged before the guild is cleared: the owner of a destroyed guild hears
  // it from the guild NPC.
  const bool talk = command != COMMAND_LEAVE && command != COMMAND_KICK && IsGuildOwner(character);
  Clear();
  CallOut([command, talk] {
    GuildInventoryScript::SendGuildInvClose();
    RefreshRandomQuestButton(false);
    CloseGuildWindows();
    if (talk) {
      GuildNpcTalk::Show(OwnExitText(command));
    } else {
      GuildLog::Text(OwnExitText(command));
    }
  });
}
