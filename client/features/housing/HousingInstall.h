#pragma once
// Joins the housing windows to the client: the house list read at start-up,
// their script functions, their packets in the fallback chain, the town
// list the house-town script globals read and the item records the house
// interior reads.
void InstallHousing();
