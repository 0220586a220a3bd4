#pragma once
// Joins the rarity amplify to the client: its script globals, its result
// and the icon drop that fills it.
void InstallRarityAmplify();
