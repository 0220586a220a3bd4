#pragma once
// Joins the constellation manager to the client: its entry table read at
// start-up, the program's world behind it, its notices in the fallback
// chain, its script functions and the party list items the sort refills.
void InstallConstellation();
