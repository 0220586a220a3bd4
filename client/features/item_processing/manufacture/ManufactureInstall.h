#pragma once
// Joins the manufacture to the client: its script globals and the item use
// of tool items.
void InstallManufacture();
