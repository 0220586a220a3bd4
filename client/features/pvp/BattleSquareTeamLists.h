#pragma once
// The battle square's two team lists: "FRM_BS_PLAYER_LIST", where a player
// in no team picks one, and "FRM_BS_PRESENT_LIST", the standings a team
// member sees. Both rank each team by points, then medals.

// Opens the list that fits the local player and fills it.
void OpenTeamList();
// Closes both lists when the fitting one is open; opens it otherwise.
void ToggleTeamList();
// Refills the fitting list when it is open.
void RefreshTeamList();
