#pragma once
// Joins the repair to the client: its window's script class and the icon
// drop that gives it an item.
void InstallRepair();
