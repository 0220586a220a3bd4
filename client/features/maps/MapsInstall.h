#pragma once
// Joins the map windows to the client: the world map's data (its document
// through the XML factory, the map files in start-up step 5), the script
// functions of the teleport window and of the big map's object list, and
// the minimaps' shared icon tables released at shut-down.
void InstallMaps();
