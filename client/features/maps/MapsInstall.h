#pragma once
// Joins the map windows to the client: the teleport window's script
// functions.
void InstallMaps();
