#pragma once
// Joins the item making to the client: its window's and the shine-stone
// windows' script classes and the result of the item-making requests.
void InstallItemMaking();
