#pragma once
// The program-wide pet inventory: the inventory of the local player's pet,
// made when the pet's item carries pet information, kept for the pet windows
// after the pet leaves the world. Its owner is the pet item.
class QdInventory;

// Null until it is made.
QdInventory* GetPetInven();
QdInventory& CreatePetInven();
// At program exit (and between tests).
void DestroyPetInven();
