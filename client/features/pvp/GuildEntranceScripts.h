#pragma once
// The guild side of emporia battles for the window scripts: the guild
// entrance board, asked of the server at most once a local day, its
// forwards to the guild manager, guild marks, and the mercenary join.
#include "base/text/GUID.h"

struct lua_State;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

void RegisterGuildEntranceScripts(lua_State* L);

// The board is redrawn from what the guild manager holds until the coming
// local midnight after the last request; an empty board always asks.
void OpenGuildEntranceBoard();
// The guild war board of the first emporia the definitions hold (30801,
// kind 0); nothing without emporia definitions.
void RequestGuildWarBoard();
// From the join button's emporia, battle and side: the join request kept
// in the confirmation window.
void PrepareMercenaryJoin(const XUI::CXUI_Wnd& kButton);
// Refused with warning 71572 on grounds where mercenaries may not join.
void OpenMercenaryJoinConfirm(const Kt::Stream& kPacket, const Kt::GUID& kEmporia);
// Sends the request the window keeps; none sends nothing.
void SendMercenaryJoin(const XUI::CXUI_Wnd& kWindow);
