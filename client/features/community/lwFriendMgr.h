#pragma once
// Script class "FriendMgr": the friend window's scripts reach the friend
// list through it; the global "GetFriendMgr" hands out the one list.
#include <cstdint>

#include "client/features/community/lwFriendItem.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"

class QdFriendMgr;
class lwPacket;
struct lua_State;

class lwFriendMgr {
 public:
  explicit lwFriendMgr(QdFriendMgr& kMgr) : m_pkMgr(&kMgr) {}

  // The class and the global "IsMyFriend".
  static bool RegisterWrapper(lua_State* L);
  // The global "GetFriendMgr"; given before the first script state opens.
  static void SetGlobalBody();

  bool SendFriend_Command_AddByName(lwWString kName);
  bool SendFriend_Command_AddByGuid(lwGUID kGuid);
  bool SendFriend_Command_AddGroup(lwWString kGroup);
  bool SendFriend_Command_Delete(lwGUID kGuid);
  bool SendFriend_Command_DeleteGroup(lwWString kGroup);
  bool SendFriend_Command_ModifyGroup(lwGUID kGuid, lwWString kGroup);
  bool SendFriend_Command_ModifyGroupName(lwWString kOldName, lwWString kNewName);
  bool Friend_List_UpdateReq();
  bool RecvFriend_Command(lwPacket kPacket);
  bool Friend_Accept(lwGUID kGuid);
  bool Friend_Reject(lwGUID kGuid);
  int32_t Friend_Count();
  lwFriendItem FriendItem_ByAt(int32_t iIndex);
  lwFriendItem FriendItem_ByNameW(lwWString kName);
  lwFriendItem FriendItem_ByName(const char* pcName);
  int32_t CountOfGroup(lwWString kGroup, bool bOnlineOnly);
  int32_t CountOfLogin(bool bOnline);
  int32_t MyLinkStatus();
  bool SendFriend_Command_LinkStateChange(int32_t iStatus);
  bool SendFriend_Command_ChatStateChange(lwGUID kGuid, int32_t iFlags);
  void ChangeGroupName(lwWString kOldName, lwWString kNewName);

 private:
  // Sends the listed entry of the GUID; logged and false when not listed.
  bool SendListed(uint8_t command, const Kt::GUID& kGuid);

  QdFriendMgr* m_pkMgr;
};
