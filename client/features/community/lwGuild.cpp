#include "client/features/community/lwGuild.h"

#include "client/features/community/GuildApplicantTab.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildInventoryLog.h"
#include "client/features/community/GuildInventoryScript.h"
#include "client/features/community/GuildSettingWindow.h"
#include "client/features/community/GuildSkillBuyList.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t LIST_MODE_GRADE = 1;
constexpr int32_t LIST_MODE_LOCATION = 2;

QdClientGuildMgr& Guild() { return QdClientGuildMgr::Instance(); }

// The main window with a guild, its help without one: opened when it is
// not open, closed when it is.
void CallGuildUI() {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  if (manager == nullptr) return;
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

bool AmIGuildMaster() { return GuildCommand::PlayerIsMaster(); }
bool AmIGuildOwner() { return GuildCommand::PlayerIsOwner(); }

bool IsGuildMaster(lwGUID guid) { return Guild().IsGuildMaster(guid.GetGUID()); }
bool HaveGuild() { return Guild().HaveGuild(); }
bool HaveGuildInventory() { return Guild().HaveGuildInventory(); }
int32_t GetGuildLevel() { return Guild().GetGuildLevel(); }

void SetGuildListMode(int32_t mode) {
  if (mode == LIST_MODE_GRADE || mode == LIST_MODE_LOCATION) Guild().SetGuildListMode(mode);
}

lwWString GetGuildNotice() { return lwWString(Guild().GetGuildNotice()); }
int32_t GetMaxGuildMarkCount() { return QdClientGuildMgr::GetMaxGuildMarkCount(); }

bool IsMyGuildMemeber(lwGUID guid) {
  SGuildMember member;
  return Guild().IsMyGuildMember(guid.GetGUID(), member);
}

void UpdateGuildSkillBuyUI(lwUIWnd window) { GuildSkillBuyList::UpdateGuildSkillBuyUI(window.GetWnd()); }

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

bool lwGuild::RegisterGuildScript(lua_State* L) {
  lua_tinker::def(L, "CallGuildUI", &CallGuildUI);
  lua_tinker::def(L, "UpdateGuildUI", &UpdateGuildUI);
  lua_tinker::def(L, "AmIGuildMaster", &AmIGuildMaster);
  lua_tinker::def(L, "AmIGuildOwner", &AmIGuildOwner);
  lua_tinker::def(L, "IsGuildMaster", &IsGuildMaster);
  lua_tinker::def(L, "HaveGuild", &HaveGuild);
  lua_tinker::def(L, "HaveGuildInventory", &HaveGuildInventory);
  lua_tinker::def(L, "GetGuildLevel", &GetGuildLevel);
  lua_tinker::def(L, "UpdateGuildSkillBuyUI", &UpdateGuildSkillBuyUI);
  lua_tinker::def(L, "SetGuildListMode", &SetGuildListMode);
  lua_tinker::def(L, "GetGuildNotice", &GetGuildNotice);
  lua_tinker::def(L, "GetMaxGuildMarkCount", &GetMaxGuildMarkCount);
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
