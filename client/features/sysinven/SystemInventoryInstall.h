#pragma once
// Joins the system inventory to the client: its three packets, the answer
// of its drop question and its icons, its script functions and the
// disconnect's reset.
void InstallSystemInventory();
