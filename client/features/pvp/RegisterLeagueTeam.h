#pragma once
// The league team of the player's party asked for (33016) from the team
// form: the name checked, the player the master of a party of two or more.
namespace XUI {
class CXUI_Wnd;
}

// Whether it was sent; each refusal tells the player why.
bool RegisterLeagueTeam(XUI::CXUI_Wnd* form);
