#pragma once
// Joins the rarity upgrade to the client: its window's script class, its
// result, and the icon drop that fills it.
void InstallRarityUpgrade();
// After the item changed under the open window: the target taken in again
// and, while the success is on show, the changed option announced.
void RefreshRarityUpgradeAfterChange();
