/*
 * Defines the guild functions that scripts call and registers them as Lua globals. Most are thin:
 * they unwrap the script's window, GUID or string and hand it to the guild manager or to the class
 * that runs the window in question. The others check first, for a guild, for the player's rank or
 * for the text, and then build a GuildCommand: a command number, the body pushed in order, then
 * Send. Results come back to the guild manager by other ways, so nothing is changed here after a
 * send.
 */
#include "client/features/community/lwGuild.h"

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/community/GuildApplicantTab.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildInventoryLog.h"
#include "client/features/community/GuildInventoryScript.h"
#include "client/features/community/GuildLevelDefs.h"
#include "client/features/community/GuildSettingWindow.h"
#include "client/features/community/GuildSkillBuyList.h"
#include "client/features/community/GuildSkillWindow.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The two list modes SetGuildListMode lets through; other values are dropped there.
constexpr int32_t LIST_MODE_GRADE = 1;
constexpr int32_t LIST_MODE_LOCATION = 2;
constexpr uint8_t SYSTEM_LOG_MODE = 11;
constexpr int32_t NO_SUCH_MEMBER_TEXT = 700091;
constexpr int32_t REFUSED_NOTICE_TEXT = 700144;
constexpr int32_t APPLICATION_PENDING_TEXT = 401086;
constexpr int32_t OWNER_CHANGE_TEXT = 400829;
constexpr int32_t BOX_OWNER_CHANGE = 20;
// The Unicode filter's kind for the guild notice.
constexpr uint32_t NOTICE_CHARACTERS = 64;
// Command numbers as they are handed to GuildCommand. Each goes with the body its sender below
// pushes, so number and body must change together.
constexpr uint8_t COMMAND_GRADE = 12;
constexpr uint8_t COMMAND_NOTICE = 15;
constexpr uint8_t COMMAND_LEVEL_UP = 31;
constexpr uint8_t COMMAND_CREATE_TEST = 34;
constexpr uint8_t COMMAND_CREATE_INVENTORY = 47;

QdClientGuildMgr& Guild() { return QdClientGuildMgr::Instance(); }

// The main window with a guild, its help without one: opened when it is
// not open, closed when it is.
void CallGuildUI() {
  // Without a window manager there is nothing to open or close.
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  if (manager == nullptr) return;
  // The window is chosen by the guild state at the time of the call. Only that one is looked for;
  // the other is not closed here if it is still open.
  const std::wstring id = Guild().HaveGuild() ? L"SFRM_MAIN_GUILD" : L"SFRM_GUILD_HELP";
  if (manager->FindOpen(id) == nullptr) {
    manager->Activate(id, false, std::wstring());
  } else {
    manager->Close(id);
  }
}

bool UpdateGuildUI(lwUIWnd window) {
  Guild().UpdateGuildUI(window.GetWnd());
  return true;
}

// Shows a numbered text as a chat line in the system log mode, used for refusals the player should
// read.
void SystemLine(int32_t textNo) {
  SChatLog line(SYSTEM_LOG_MODE);
  QdChatMgrClient::Instance().AddLogMessageTT(textNo, line, true, 0, 1, 0);
}

bool SendOne(uint8_t commandNo) {
  GuildCommand command(commandNo);
  // The body is a single byte of 1. The cast matters: without it an int would be pushed, which is
  // a different type and size.
  command.Body().Push(static_cast<uint8_t>(1));
  return command.Send();
}

bool Send_PreCreateGuild(lwWString name) { return Guild().ReqPreCreateGuild(name.GetWString()); }
bool Send_CreateGuild() { return Guild().ReqCreateGuild(); }
bool Send_DestroyGuild() { return Guild().ReqDestroyGuild(); }
bool Send_LeaveGuild() { return Guild().ReqLeaveGuild(); }
bool Send_GuildKickUser(lwGUID character) { return Guild().ReqKickUser(character.GetGUID()); }

bool Send_ReqJoinGuildName(lwWString name) {
  // The request's outcome is not passed on; the script gets true once it was made. The same holds
  // for joining by GUID.
  Guild().ReqJoinGuildByName(name.GetWString());
  return true;
}

bool Send_ReqJoinGuildGuid(lwGUID character) {
  Guild().ReqJoinGuildByGuid(character.GetGUID());
  return true;
}

bool Send_ReqKickMemberName(lwWString name) {
  SGuildMember member;
  // The kick request takes a GUID, so the typed name is first looked up among the members. An
  // unknown name gives a chat line and no request.
  if (!Guild().FindMemberByName(name.GetWString(), member)) {
    SystemLine(NO_SUCH_MEMBER_TEXT);
    return false;
  }
  Guild().ReqKickUser(member.character);
  return true;
}

bool Send_ReqGuildLvUp() {
  // The checks run here so that a player without a guild or without the master's rank sends
  // nothing. True means that they passed, not that the server agreed.
  if (!Guild().HaveGuild() || !GuildCommand::PlayerIsMaster()) return false;
  SendOne(COMMAND_LEVEL_UP);
  return true;
}

bool Send_ReqGuildInventoryCreate() {
  // Creating the inventory asks for the owner, where the level-up asks for the master.
  if (!Guild().HaveGuild() || !GuildCommand::PlayerIsOwner()) return false;
  SendOne(COMMAND_CREATE_INVENTORY);
  return true;
}

void SendReqChangeMemberGrade(lwGUID member, int32_t grade) {
  if (!Guild().HaveGuild() || !GuildCommand::PlayerIsOwner()) return;
  GuildCommand command(COMMAND_GRADE);
  // The body is the member's GUID followed by the grade as one byte, in that order. A grade has to
  // fit 0 to 255: 260 would go out as 4.
  command.Body().Push(member.GetGUID());
  command.Body().Push(static_cast<uint8_t>(grade));
  command.Send();
}

// The player confirms handing the guild over in a yes/no box.
bool ReqChangeOwner(lwGUID character) {
  SGuildMember member;
  // The member's name is needed for the question, so a GUID that is not in the guild opens no box.
  if (!Guild().GetMemberInfo(character.GetGUID(), member)) return false;
  const std::wstring text = FormatTTWOrEmpty(OWNER_CHANGE_TEXT, 0, member.name.c_str());
  // Without a usable text there would be an empty question, so no box opens and the script gets
  // false.
  if (text.empty()) return false;
  // Nothing is sent here. The box keeps the member's GUID and its own kind, which is all the later
  // answer has to go on.
  ShowYesNoMsgBox(text, character.GetGUID(), BOX_OWNER_CHANGE, 0, false);
  return true;
}

bool AmIGuildMaster() { return GuildCommand::PlayerIsMaster(); }
bool AmIGuildOwner() { return GuildCommand::PlayerIsOwner(); }

bool IsGuildMaster(lwGUID guid) { return Guild().IsGuildMaster(guid.GetGUID()); }
bool HaveGuild() { return Guild().HaveGuild(); }
bool HaveGuildInventory() { return Guild().HaveGuildInventory(); }
int32_t GetGuildLevel() { return Guild().GetGuildLevel(); }

// The script's number is cut to 16 bits: 65537 reads as level 1 and -1 as 65535.
int32_t GetGuildLevelIntroText(int32_t level) { return GuildLevelIntroText(static_cast<uint16_t>(level)); }
int32_t GetGuildLevelResultText(int32_t level) { return GuildLevelResultText(static_cast<uint16_t>(level)); }

// Answers for a player the pilot registry can find at the moment. No registry, an unknown GUID and
// a unit that is not a player all give false, so false does not prove that the player has no
// guild.
bool IsHaveGuild(lwGUID character) {
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionPilot* pilot = registry != nullptr ? registry->FindPilot(character.GetGUID()) : nullptr;
  const auto* player = pilot != nullptr ? dynamic_cast<const QdPlayer*>(pilot->GetUnit()) : nullptr;
  return player != nullptr && player->GetGuildGuid().IsNotNull();
}

void Send_CreateGuildTest() {
  // A pending application blocks the command and shows a warning instead; otherwise the command
  // goes out with an empty body.
  if (Guild().HaveEntranceApplication()) {
    QdChatMgrClient::Instance().AddWarnData(TTW(APPLICATION_PENDING_TEXT), 1, 0);
    return;
  }
  GuildCommand(COMMAND_CREATE_TEST).Send();
}

void SetTempGuildEmblem(int32_t emblem) { Guild().SetTempGuildEmblem(emblem); }
int32_t GetTempGuildEmblem() { return Guild().GetTempGuildEmblem(); }

void SetGuildListMode(int32_t mode) {
  // A mode other than the two is ignored and the present one stays, so a wrong number from a
  // script cannot reach the manager.
  if (mode == LIST_MODE_GRADE || mode == LIST_MODE_LOCATION) Guild().SetGuildListMode(mode);
}

// Sent when it changed and passes both filters; the kept notice changes
// with the server's answer.
void SetGuildNotice(lwWString notice) {
  const std::wstring& text = notice.GetWString();
  // An unchanged notice, or a player who is not the master, ends here without a message.
  if (text == Guild().GetGuildNotice() || !AmIGuildMaster()) return;
  // The word filter gets a copy, because it takes a string it may write to. The text sent below is
  // the one the player typed.
  std::wstring checked = text;
  // One hit is enough to refuse the notice. The character check reads the typed text, not the
  // copy, and runs only when the word filter found nothing.
  if (QdCilentFilterString::Instance().Filter(checked, false, Kt::QdFilterString::kBadWords) ||
      Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(NOTICE_CHARACTERS, text)) {
    SystemLine(REFUSED_NOTICE_TEXT);
    return;
  }
  GuildCommand command(COMMAND_NOTICE);
  command.Body().Push(text);
  command.Send();
}

lwWString GetGuildNotice() { return lwWString(Guild().GetGuildNotice()); }
int32_t GetMaxGuildMarkCount() { return QdClientGuildMgr::GetMaxGuildMarkCount(); }

bool IsMyGuildMemeber(lwGUID guid) {
  // The lookup wants a member to fill; the script only needs to know whether there is one.
  SGuildMember member;
  return Guild().IsMyGuildMember(guid.GetGUID(), member);
}

bool UpdateGuildSkillUI(lwUIWnd window) {
  GuildSkillWindow::UpdateGuildSkillUI(window.GetWnd());
  return true;
}

void UpdateGuildSkillBuyUI(lwUIWnd window) { GuildSkillBuyList::UpdateGuildSkillBuyUI(window.GetWnd()); }

// From here on the wrappers only turn a script window into its plain pointer or a script GUID into
// a plain one, since the classes behind them do not take script types.
void OnClickChangeGuildSettingTab(lwUIWnd button, int32_t tab) {
  GuildSettingWindow::OnClickChangeGuildSettingTab(button.GetWnd(), tab);
}
void OnClickGuildEntranceSetBtn(lwUIWnd caller, int32_t button) {
  GuildSettingWindow::OnClickGuildEntranceSetBtn(caller.GetWnd(), button);
}
void OnClickGuildEntranceSetOK(lwUIWnd frame) { GuildSettingWindow::OnClickGuildEntranceSetOK(frame.GetWnd()); }
void OnCallGuildEntranceLevelDrop(lwUIWnd caller, int32_t limit) {
  GuildSettingWindow::OnCallGuildEntranceLevelDrop(caller.GetWnd(), limit);
}
void CallGuildApplicantAcceptReject(lwUIWnd button) {
  GuildApplicantTab::CallGuildApplicantAcceptReject(button.GetWnd());
}
void OnCallMercenaryJoinLevelDrop(lwUIWnd caller, int32_t limit) {
  GuildSettingWindow::OnCallMercenaryJoinLevelDrop(caller.GetWnd(), limit);
}
void OnClickMercenarySetBtn(lwUIWnd caller, int32_t button) {
  GuildSettingWindow::OnClickMercenarySetBtn(caller.GetWnd(), button);
}
void OnClickMercenartSetOK(lwUIWnd frame) { GuildSettingWindow::OnClickMercenartSetOK(frame.GetWnd()); }

void SendGuildInvOpen(int32_t tab, lwGUID npc) { GuildInventoryScript::SendGuildInvOpen(tab, npc.GetGUID()); }
void RequestGuildInvLog(lwUIWnd caller) { GuildInventoryLog::RequestGuildInvLog(caller.GetWnd()); }
void OnCallGuildInvAuthoritylDrop(lwUIWnd caller, int32_t which) {
  GuildInventoryScript::OnCallGuildInvAuthoritylDrop(caller.GetWnd(), which);
}
void OnClickGuildInvAuthoritySetBtn(lwUIWnd item, int32_t which) {
  GuildInventoryScript::OnClickGuildInvAuthoritySetBtn(item.GetWnd(), which);
}
void OnClickGuildInvAuthorityOK(lwUIWnd window) { GuildInventoryScript::OnClickGuildInvAuthorityOK(window.GetWnd()); }

}  // namespace

// Binds each function to the global name the scripts call. The string is the contract: renaming
// the C++ function is harmless, while changing the string breaks the layouts that use it.
bool lwGuild::RegisterGuildScript(lua_State* L) {
  lua_tinker::def(L, "CallGuildUI", &CallGuildUI);
  lua_tinker::def(L, "UpdateGuildUI", &UpdateGuildUI);
  lua_tinker::def(L, "UpdateGuildSkillUI", &UpdateGuildSkillUI);
  lua_tinker::def(L, "Send_PreCreateGuild", &Send_PreCreateGuild);
  lua_tinker::def(L, "Send_CreateGuild", &Send_CreateGuild);
  lua_tinker::def(L, "Send_DestroyGuild", &Send_DestroyGuild);
  lua_tinker::def(L, "Send_LeaveGuild", &Send_LeaveGuild);
  lua_tinker::def(L, "Send_GuildKickUser", &Send_GuildKickUser);
  lua_tinker::def(L, "Send_ReqJoinGuildName", &Send_ReqJoinGuildName);
  lua_tinker::def(L, "Send_ReqJoinGuildGuid", &Send_ReqJoinGuildGuid);
  lua_tinker::def(L, "Send_ReqKickMemberName", &Send_ReqKickMemberName);
  lua_tinker::def(L, "Send_ReqGuildLvUp", &Send_ReqGuildLvUp);
  lua_tinker::def(L, "Send_ReqGuildInventoryCreate", &Send_ReqGuildInventoryCreate);
  lua_tinker::def(L, "SendReqChangeMemberGrade", &SendReqChangeMemberGrade);
  lua_tinker::def(L, "ReqChangeOwner", &ReqChangeOwner);
  lua_tinker::def(L, "AmIGuildMaster", &AmIGuildMaster);
  lua_tinker::def(L, "AmIGuildOwner", &AmIGuildOwner);
  lua_tinker::def(L, "IsGuildMaster", &IsGuildMaster);
  lua_tinker::def(L, "HaveGuild", &HaveGuild);
  lua_tinker::def(L, "HaveGuildInventory", &HaveGuildInventory);
  lua_tinker::def(L, "GetGuildLevel", &GetGuildLevel);
  lua_tinker::def(L, "GetGuildLevelIntroText", &GetGuildLevelIntroText);
  lua_tinker::def(L, "GetGuildLevelResultText", &GetGuildLevelResultText);
  lua_tinker::def(L, "UpdateGuildSkillBuyUI", &UpdateGuildSkillBuyUI);
  lua_tinker::def(L, "IsHaveGuild", &IsHaveGuild);
  lua_tinker::def(L, "Send_CreateGuildTest", &Send_CreateGuildTest);
  lua_tinker::def(L, "SetTempGuildEmblem", &SetTempGuildEmblem);
  lua_tinker::def(L, "GetTempGuildEmblem", &GetTempGuildEmblem);
  lua_tinker::def(L, "SetGuildListMode", &SetGuildListMode);
  lua_tinker::def(L, "SetGuildNotice", &SetGuildNotice);
  lua_tinker::def(L, "GetGuildNotice", &GetGuildNotice);
  lua_tinker::def(L, "GetMaxGuildMarkCount", &GetMaxGuildMarkCount);
  // Functions whose arguments need no unwrapping are bound straight from their class, without a
  // wrapper above.
  lua_tinker::def(L, "CallGuildSettingUI", &GuildSettingWindow::CallGuildSettingUI);
  lua_tinker::def(L, "OnClickChangeGuildSettingTab", &OnClickChangeGuildSettingTab);
  lua_tinker::def(L, "OnClickGuildEntranceSetBtn", &OnClickGuildEntranceSetBtn);
  lua_tinker::def(L, "OnClickGuildEntranceSetOK", &OnClickGuildEntranceSetOK);
  lua_tinker::def(L, "OnCallGuildEntranceLevelDrop", &OnCallGuildEntranceLevelDrop);
  lua_tinker::def(L, "CallGuildApplicantAcceptReject", &CallGuildApplicantAcceptReject);
  lua_tinker::def(L, "GuildEntranceProcess", &GuildApplicantTab::GuildEntranceProcess);
  lua_tinker::def(L, "OnCallMercenaryJoinLevelDrop", &OnCallMercenaryJoinLevelDrop);
  lua_tinker::def(L, "OnClickMercenarySetBtn", &OnClickMercenarySetBtn);
  lua_tinker::def(L, "OnClickMercenartSetOK", &OnClickMercenartSetOK);
  lua_tinker::def(L, "ChangeGuildInvTab", &GuildInventoryScript::ChangeGuildInvTab);
  lua_tinker::def(L, "SendGuildInvOpen", &SendGuildInvOpen);
  lua_tinker::def(L, "SendGuildInvClose", &GuildInventoryScript::SendGuildInvClose);
  lua_tinker::def(L, "SendGuildInvMoney", &GuildInventoryScript::SendGuildInvMoney);
  lua_tinker::def(L, "SendGuildMoney", &GuildInventoryScript::SendGuildMoney);
  lua_tinker::def(L, "RequestGuildInvLog", &RequestGuildInvLog);
  lua_tinker::def(L, "GuildLogPageMove", &GuildInventoryLog::GuildLogPageMove);
  lua_tinker::def(L, "CallGuildInvSuperVision", &GuildInventoryScript::CallGuildInvSuperVision);
  lua_tinker::def(L, "OnCallGuildInvAuthoritylDrop", &OnCallGuildInvAuthoritylDrop);
  lua_tinker::def(L, "OnClickGuildInvAuthoritySetBtn", &OnClickGuildInvAuthoritySetBtn);
  lua_tinker::def(L, "OnClickGuildInvAuthorityOK", &OnClickGuildInvAuthorityOK);
  lua_tinker::def(L, "IsMyGuildMemeber", &IsMyGuildMemeber);
  return true;
}
