#pragma once
// Joins the packet dispatcher to the game: the pilot registry with its
// pilots, actors and the loaded world.
void InstallDispatchPorts();
