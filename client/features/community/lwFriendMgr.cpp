/*
 * Gives scripts the friend list: they call the global GetFriendMgr for a wrapper around the one
 * manager and use its methods to look entries up or send friend commands. Most commands first
 * fetch a copy of the listed entry, change the copy and send it, so the list itself is not touched
 * here. Groups are partly local: an empty group is added, deleted or renamed in the list without a
 * command. Refusals show as a chat line, a log line or just a false result.
 */
#include "client/features/community/lwFriendMgr.h"

#include "base/text/TextConvert.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwBase.h"
#include "client/script/lwPacket.h"
#include "engine/system/NiLogger.h"

namespace {

// Shows a numbered text as a chat line in the friend list's own log mode; the refusals of the
// group methods use it.
void FriendLogTT(int32_t iTextNo) {
  SChatLog kLine(QdFriendMgr::LOG_MODE);
  QdChatMgrClient::Instance().AddLogMessageTT(iTextNo, kLine, true, 0, 1, 0);
}

lwFriendMgr GetFriendMgr() { return lwFriendMgr(QdFriendMgr::Instance()); }

bool IsMyFriend(lwGUID kGuid) {
  // The lookup needs an item to fill; only its yes or no is used.
  SFriendItem kItem;
  return QdFriendMgr::Instance().FindFriend(kGuid.GetGUID(), kItem);
}

// The last argument is the whole log format and must hold exactly one %s, for the name. A miss
// gives a blank entry, so the result can be used without a null check.
lwFriendItem FindByName(QdFriendMgr& kMgr, const std::wstring& kName, const char* pcMissing) {
  SFriendItem kItem;
  if (kMgr.FindFriendByName(kName, kItem)) return lwFriendItem(kItem);
  // The converted name is a temporary that lives until the call ends, so its pointer must not be
  // kept.
  NiLogger(8, pcMissing, MB(kName).c_str());
  return lwFriendItem();
}

}  // namespace

bool lwFriendMgr::RegisterWrapper(lua_State* L) {
  using C = lwFriendMgr;
  // No constructor is registered, unlike for FriendItem: scripts get their instance from the
  // global GetFriendMgr.
  lua_tinker::ClassChain<C>(L, "FriendMgr")
      .AddMethod("SendFriend_Command_AddByName", &C::SendFriend_Command_AddByName)
      .AddMethod("SendFriend_Command_AddByGuid", &C::SendFriend_Command_AddByGuid)
      .AddMethod("SendFriend_Command_AddGroup", &C::SendFriend_Command_AddGroup)
      .AddMethod("SendFriend_Command_Delete", &C::SendFriend_Command_Delete)
      .AddMethod("SendFriend_Command_DeleteGroup", &C::SendFriend_Command_DeleteGroup)
      .AddMethod("SendFriend_Command_ModifyGroup", &C::SendFriend_Command_ModifyGroup)
      .AddMethod("SendFriend_Command_ModifyGroupName", &C::SendFriend_Command_ModifyGroupName)
      .AddMethod("Friend_List_UpdateReq", &C::Friend_List_UpdateReq)
      .AddMethod("RecvFriend_Command", &C::RecvFriend_Command)
      .AddMethod("Friend_Accept", &C::Friend_Accept)
      .AddMethod("Friend_Reject", &C::Friend_Reject)
      .AddMethod("Friend_Count", &C::Friend_Count)
      .AddMethod("FriendItem_ByAt", &C::FriendItem_ByAt)
      .AddMethod("FriendItem_ByNameW", &C::FriendItem_ByNameW)
      .AddMethod("FriendItem_ByName", &C::FriendItem_ByName)
      .AddMethod("CountOfGroup", &C::CountOfGroup)
      .AddMethod("CountOfLogin", &C::CountOfLogin)
      .AddMethod("MyLinkStatus", &C::MyLinkStatus)
      .AddMethod("SendFriend_Command_LinkStateChange", &C::SendFriend_Command_LinkStateChange)
      .AddMethod("SendFriend_Command_ChatStateChange", &C::SendFriend_Command_ChatStateChange)
      .AddMethod("ChangeGroupName", &C::ChangeGroupName);
  lua_tinker::def(L, "IsMyFriend", &IsMyFriend);
  return true;
}

void lwFriendMgr::SetGlobalBody() { lwBase::SetBody("GetFriendMgr", lua_tinker::Body<&GetFriendMgr>::Call); }

// Shared by delete, accept and reject, which differ only in the command number. The full listed
// entry is sent, not just the GUID, so the GUID has to be in the list.
bool lwFriendMgr::SendListed(uint8_t command, const Kt::GUID& kGuid) {
  SFriendItem kItem;
  if (!m_pkMgr->FindFriend(kGuid, kItem)) {
    NiLogger(8, "Can't find friend\n");
    return false;
  }
  return m_pkMgr->SendFriend_Command(command, kItem);
}

bool lwFriendMgr::SendFriend_Command_AddByName(lwWString kName) {
  if (kName.GetWString().empty()) return false;
  // Only the name is filled in, since the GUID of a player added by name is not known here.
  SFriendItem kItem;
  kItem.characterName = kName.GetWString();
  return m_pkMgr->SendFriend_Command(2, kItem);
}

bool lwFriendMgr::SendFriend_Command_AddByGuid(lwGUID kGuid) {
  if (kGuid.GetGUID().IsNull()) return false;
  SFriendItem kItem;
  kItem.guid = kGuid.GetGUID();
  return m_pkMgr->SendFriend_Command(1, kItem);
}

bool lwFriendMgr::SendFriend_Command_AddGroup(lwWString kGroup) {
  if (kGroup.GetWString().empty()) return false;
  // A row with a group name and no player stands for an empty group. It is added locally and the
  // window is redrawn by script; no command goes out, and the result is false on each path.
  SFriendItem kRow;
  kRow.groupName = kGroup.GetWString();
  m_pkMgr->AddOrUpdate(kRow);
  CallScript("Update_FriendList");
  return false;
}

bool lwFriendMgr::SendFriend_Command_Delete(lwGUID kGuid) { return SendListed(8, kGuid.GetGUID()); }

bool lwFriendMgr::SendFriend_Command_DeleteGroup(lwWString kGroup) {
  // A group that still has members is refused with a text. An empty one is removed locally, and
  // the window is redrawn only when something was really deleted.
  if (m_pkMgr->CountOfGroupMember(kGroup.GetWString()) > 0) {
    FriendLogTT(700024);
    return false;
  }
  if (m_pkMgr->DeleteGroup(kGroup.GetWString())) CallScript("Update_FriendList");
  return false;
}

bool lwFriendMgr::SendFriend_Command_ModifyGroup(lwGUID kGuid, lwWString kGroup) {
  SFriendItem kItem;
  // An empty group name and an unlisted player give the same text. The lookup also fills the
  // entry, so it must come before the group is changed below.
  if (kGroup.GetWString().empty() || !m_pkMgr->FindFriend(kGuid.GetGUID(), kItem)) {
    FriendLogTT(700023);
    return false;
  }
  kItem.groupName = kGroup.GetWString();
  return m_pkMgr->SendFriend_Command(12, kItem);
}

bool lwFriendMgr::SendFriend_Command_ModifyGroupName(lwWString kOldName, lwWString kNewName) {
  // Filled by both lookups below but never read; only whether a group is found counts.
  std::vector<SFriendItem> kMembers;
  if (kNewName.GetWString().empty() || !m_pkMgr->GetGroupMembers(kOldName.GetWString(), kMembers)) {
    FriendLogTT(700022);
    return false;
  }
  // The new name must not be in use: renaming A to B while B is found is refused, and so is
  // renaming A to A.
  if (m_pkMgr->GetGroupMembers(kNewName.GetWString(), kMembers)) {
    FriendLogTT(700029);
    return false;
  }
  SFriendItem kItem;
  // The command has no field of its own for a second name, so the old name travels as the group
  // name and the new one as the character name.
  kItem.groupName = kOldName.GetWString();
  kItem.characterName = kNewName.GetWString();
  return m_pkMgr->SendFriend_Command(10, kItem);
}

bool lwFriendMgr::Friend_List_UpdateReq() { return m_pkMgr->CanRequestList(); }

bool lwFriendMgr::RecvFriend_Command(lwPacket kPacket) {
  // A null packet is skipped, and the script still gets true.
  if (kPacket.GetPacket() != nullptr) m_pkMgr->RecvFriend_Command(*kPacket.GetPacket());
  return true;
}

bool lwFriendMgr::Friend_Accept(lwGUID kGuid) { return SendListed(5, kGuid.GetGUID()); }

bool lwFriendMgr::Friend_Reject(lwGUID kGuid) { return SendListed(6, kGuid.GetGUID()); }

int32_t lwFriendMgr::Friend_Count() { return m_pkMgr->Count(); }

lwFriendItem lwFriendMgr::FriendItem_ByAt(int32_t iIndex) {
  SFriendItem kItem;
  // The range is checked before the manager is asked. With 3 entries, 0 to 2 are looked up, while
  // -1 and 3 are logged and give a blank entry.
  if (iIndex < 0 || iIndex >= m_pkMgr->Count() || !m_pkMgr->GetItemAt(iIndex, kItem)) {
    NiLogger(8, "invalid array pos [%d]\n", iIndex);
    return lwFriendItem();
  }
  return lwFriendItem(kItem);
}

lwFriendItem lwFriendMgr::FriendItem_ByNameW(lwWString kName) {
  return FindByName(*m_pkMgr, kName.GetWString(), "Can't find friend [%s] \n");
}

lwFriendItem lwFriendMgr::FriendItem_ByName(const char* pcName) {
  // A null name is searched for as an empty one, because building a string from a null pointer is
  // not allowed.
  return FindByName(*m_pkMgr, pcName != nullptr ? UNI(pcName) : std::wstring(), "Can't find friend [%s]\n");
}

int32_t lwFriendMgr::CountOfGroup(lwWString kGroup, bool bOnlineOnly) {
  return m_pkMgr->CountOfGroup(kGroup.GetWString(), bOnlineOnly);
}

int32_t lwFriendMgr::CountOfLogin(bool bOnline) { return m_pkMgr->CountOfLogin(bOnline); }

int32_t lwFriendMgr::MyLinkStatus() { return m_pkMgr->MyLinkStatus(); }

bool lwFriendMgr::SendFriend_Command_LinkStateChange(int32_t iStatus) {
  // Choosing the present status again sends nothing. A new one is stored before the command, whose
  // item is blank and does not carry it.
  if (iStatus == m_pkMgr->MyLinkStatus()) return false;
  m_pkMgr->SetMyLinkStatus(iStatus);
  return m_pkMgr->SendFriend_Command(9, SFriendItem());
}

bool lwFriendMgr::SendFriend_Command_ChatStateChange(lwGUID kGuid, int32_t iFlags) {
  SFriendItem kItem;
  if (!m_pkMgr->FindFriend(kGuid.GetGUID(), kItem)) return false;
  // Only the low byte is kept: 0x105 becomes 0x05. The flags are set in the copy that is sent, not
  // in the listed entry.
  kItem.flags = static_cast<uint8_t>(iFlags & 0xFF);
  return m_pkMgr->SendFriend_Command(4, kItem);
}

void lwFriendMgr::ChangeGroupName(lwWString kOldName, lwWString kNewName) {
  if (kOldName.GetWString().empty() || kNewName.GetWString().empty()) return;
  // Renames locally, and only while the old group counts no entries, online or not; groups with
  // members go through SendFriend_Command_ModifyGroupName.
  if (m_pkMgr->CountOfGroup(kOldName.GetWString(), false) > 0) return;
  m_pkMgr->ChangeGroupName(kOldName.GetWString(), kNewName.GetWString());
}
