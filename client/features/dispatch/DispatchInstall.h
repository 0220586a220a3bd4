#pragma once
// Joins the packet dispatcher to the game: the pilot registry with its
// pilots, actors and the loaded world, and the world events' mirrors.
void InstallDispatchPorts();
