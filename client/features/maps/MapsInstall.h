#pragma once
// Joins the map windows to the client: the world map's data (its document
// through the XML factory, the map files in start-up step 5), the teleport
// window's script functions, and the minimaps' shared icon tables released
// at shut-down.
void InstallMaps();
