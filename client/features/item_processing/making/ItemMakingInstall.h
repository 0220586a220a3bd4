#pragma once
// Joins the item making to the client: its window's script class and the
// result of the item-making requests.
void InstallItemMaking();
