#pragma once
// Joins the cooking to the client: its window's script class and the port
// the item use and the icon drop hand recipes to.
void InstallCooking();
