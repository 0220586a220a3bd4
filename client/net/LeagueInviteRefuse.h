#pragma once
// Closes a league window and tells the server the invitation is refused
// (type 30700 with the value 4). Nothing for a null window.
namespace XUI {
class CXUI_Wnd;
}

void SendLeagueInviteRefuse(XUI::CXUI_Wnd* window);
