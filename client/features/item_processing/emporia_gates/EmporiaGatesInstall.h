#pragma once
// Joins the emporium gate owner list to the client: its packet reaches the
// current world.
void InstallEmporiaGates();
