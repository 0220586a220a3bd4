#pragma once
// The house chat windows: the all-chat window and the room-chat window with
// their member lists and right panel, the lines said in them, and the
// script functions of their menus.
#include "base/text/GUID.h"

class SChatLog;
struct SMyhomeChatRoom;
struct lua_State;

namespace XUI {
class CXUI_List;
}

namespace MyhomeChatWindows {

// The room of the open all-chat window, else of the open room-chat window;
// false when neither is open.
bool GetShownChatRoomGuid(Kt::GUID& kRoom);
void OpenMyhomeAllChat(const SMyhomeChatRoom& kRoom);
void OpenMyhomeRoomChat(const SMyhomeChatRoom& kRoom);
// Only while the room-chat window is open.
void RefreshMyhomeRoomChat(const SMyhomeChatRoom& kRoom);
// The window the player entered (all chat or room), opened when needed,
// filled from the shown room.
void RefreshMyhomeChatMembers();
void RefreshMyhomeChatRoomTitle(const SMyhomeChatRoom& kRoom);
void FillMyhomeChatMemberList(const SMyhomeChatRoom& kRoom, XUI::CXUI_List& kList);
// A line of the open chat window; a system line names no sender. Lines
// come ready to show: the chat manager escapes what it received, and the
// notices escape the names they quote.
void AddMyhomeChatLine(const SChatLog& kLine, bool bSystem);
// The answers of the clear and leave questions.
void ClearMyhomeChatLines();
void ExitMyhomeChatRoom();

void Register(lua_State* L);

}  // namespace MyhomeChatWindows
