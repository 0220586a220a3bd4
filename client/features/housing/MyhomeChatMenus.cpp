/*
 * Carries out the choices of the chat pop-up menus, which scripts call with a GUID. Member menus
 * pass a member's GUID, while room list menus pass a room's, which is first resolved to that
 * room's master. Names come from the chat records QdHomeRenew keeps. Whispers and invitations act
 * at once, whereas handing over a room and removing a member go through AskAboutMember, which puts
 * a question to the player.
 */
#include "client/features/housing/MyhomeChatMenus.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/MyhomeChatPackets.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"

namespace MyhomeChatMenus {

namespace {

constexpr uint8_t kAddFriend = 1;

QdHomeRenew& Renew() { return QdHomeRenew::Instance(); }

// An unknown member gives an empty name and does not stop the caller, so the question is still
// asked.
std::wstring MemberName(const Kt::GUID& kMember) {
  const SMyhomeChatMember* pkMember = Renew().FindChatMember(kMember);
  return pkMember != nullptr ? pkMember->name : std::wstring();
}

// The chat bar turns to whispering the name.
void WhisperTo(const std::wstring& kName) {
  // The name ends the command: whispering to Ana gives "/MODE 4 Ana".
  std::wstring kCommand = L"/MODE 4 " + kName;
  QdChatMgrClient::Instance().CheckChatCommand(kCommand);
}

// Null stands for an unknown room as well as for a room in which no master is found, so callers
// need a single check.
const SMyhomeChatMember* RoomMasterOf(const Kt::GUID& kRoom) {
  const SMyhomeChatRoom* pkRoom = Renew().FindChatRoom(kRoom);
  return pkRoom != nullptr ? QdHomeRenew::GetChatRoomMaster(*pkRoom) : nullptr;
}

void PopupMyhomeChatWhisper(lwGUID kMember) {
  if (const SMyhomeChatMember* pkMember = Renew().FindChatMember(kMember.GetGUID())) WhisperTo(pkMember->name);
}

// The menu offers it; the friend request goes through the friend window.
void PopupMyhomeChatAddFriend(lwGUID) {}

void PopupMyhomeChatInvitation(lwGUID kMember) {
  if (const SMyhomeChatMember* pkMember = Renew().FindChatMember(kMember.GetGUID())) {
    QdHomeRenew::SendMyhomeInviteByName(pkMember->name);
  }
}

void PopupMyhomeChatRoomMaster(lwGUID kMember) {
  // A player cannot hand the room to themselves. Outside a house AskAboutMember would have no
  // house GUID to start its packet with, so the work ends before a question is built.
  if (Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kMember.GetGUID()) || QdHomeRenew::GetHomeUnit() == nullptr) {
    return;
  }
  MyhomeChatPackets::AskAboutMember(MyhomeChatPackets::kHandOverMaster, kMember.GetGUID(),
                                    HomeTexts::WithMarks(201807, MemberName(kMember.GetGUID())));
}

void PopupMyhomeChatKickGuest(lwGUID kMember) {
  if (QdHomeRenew::GetHomeUnit() == nullptr) return;
  MyhomeChatPackets::AskAboutMember(MyhomeChatPackets::kKickMember, kMember.GetGUID(),
                                    HomeTexts::WithMarks(201812, MemberName(kMember.GetGUID())));
}

void PopupMyhomeChatRoomListWhisper(lwGUID kRoom) {
  // The menu belongs to a room, so the whisper goes to its master.
  if (const SMyhomeChatMember* pkMaster = RoomMasterOf(kRoom.GetGUID())) WhisperTo(pkMaster->name);
}

void PopupMyhomeChatRoomListAddFriend(lwGUID kRoom) {
  const SMyhomeChatMember* pkMaster = RoomMasterOf(kRoom.GetGUID());
  if (pkMaster == nullptr) return;
  SFriendItem kFriend;
  // Only the GUID identifies the new friend; the other fields of the item are not set here.
  kFriend.guid = pkMaster->guid;
  QdFriendMgr::Instance().SendFriend_Command(kAddFriend, kFriend);
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::def(L, "PopupMyhomeChatWhisper", &PopupMyhomeChatWhisper);
  lua_tinker::def(L, "PopupMyhomeChatAddFriend", &PopupMyhomeChatAddFriend);
  lua_tinker::def(L, "PopupMyhomeChatInvitation", &PopupMyhomeChatInvitation);
  lua_tinker::def(L, "PopupMyhomeChatRoomMaster", &PopupMyhomeChatRoomMaster);
  lua_tinker::def(L, "PopupMyhomeChatKickGuest", &PopupMyhomeChatKickGuest);
  lua_tinker::def(L, "PopupMyhomeChatRoomListWhisper", &PopupMyhomeChatRoomListWhisper);
  lua_tinker::def(L, "PopupMyhomeChatRoomListAddFriend", &PopupMyhomeChatRoomListAddFriend);
}

}  // namespace MyhomeChatMenus
