#pragma once
// Joins the rarity build-up to the client: its script globals, its answer
// and the icon drop that fills it.
void InstallRarityBuildUp();
