#pragma once
// Joins the mission manager to the client: the program's world behind it,
// its script functions, its defence packets in the fallback chain, the
// guardian boxes' answers and the defence stage the actions read.
void InstallMission();
