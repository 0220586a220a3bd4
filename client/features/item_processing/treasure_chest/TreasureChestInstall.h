#pragma once
// Joins the treasure chest to the client: its script functions, its two
// results, the item use of chests and keys and the key slot's drop.
void InstallTreasureChest();
