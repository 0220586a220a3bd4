#pragma once
// Joins the plus upgrade to the client: its window's script class, its
// result, and the icon drop that fills it.
void InstallPlusUpgrade();
// After the item changed under the open window: the items taken in again
// and, after a success, the gain announced.
void RefreshPlusUpgradeAfterChange();
