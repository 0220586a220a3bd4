#pragma once
// The dungeon and event windows as the program installs them: the OX
// quiz's packets and script names, the element dungeon's entry, the
// hard-core dungeon's entry vote, time frames and entry request (the party's
// port, with the party installed first), the lucky-star event.

void InstallDungeonEvents();
