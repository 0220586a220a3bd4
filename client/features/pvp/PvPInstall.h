#pragma once
// Joins the player-against-player contents to the client: the death
// dialog of the local player's pilot, and the battle square's packets,
// port, scripts, team answers, frame step and disconnect clean-up, and the
// emporia administrator's answers and scripts and the guild entrance and
// mercenary scripts.
void InstallPvP();
