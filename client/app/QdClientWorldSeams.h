#pragma once
// What the loaded world asks of the program: the portal access rules read
// with the map and quest tables, the texture cache, the camera manager's
// modes for the local player, the camera animations' actor managers and the
// sounds played beside the background music; and the render helpers'
// resource counts and debugger lines.
void InstallClientWorldSeams();
