#pragma once
// Joins the gathering spots to the client: the program's world and player
// behind them, the spot and gathering packets, the actors' question for a
// spot's tool and the disconnect, which forgets the spots' particles.
void InstallJobSkillSpots();
