#pragma once
// The signs of emporium buildings are boards of the world balloon manager.
void InstallClientBuildingSigns();
