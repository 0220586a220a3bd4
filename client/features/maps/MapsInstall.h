#pragma once
// Joins the map windows to the client: the teleport window's script
// functions, and the minimaps' shared icon tables released at shut-down.
void InstallMaps();
