#pragma once
// Joins the help system to the client: its documents read at start-up and
// emptied at shut-down, the local player's progress read when the player is
// set and saved before it is forgotten, the chosen realm's name for the
// character's folder, the guide GUID the actor utilities ask for, and the
// script classes, through which an activated object is shown by the scripts'
// "HelpSystem_OnActivateObject".
void InstallHelp();
