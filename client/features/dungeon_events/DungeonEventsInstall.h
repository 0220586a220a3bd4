#pragma once
// The dungeon and event windows as the program installs them: the OX
// quiz's packets and script names, the element dungeon's entry, the
// hard-core dungeon's entry vote.

void InstallDungeonEvents();
