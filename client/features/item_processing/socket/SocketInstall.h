#pragma once
// Joins the socket system to the client: its script class and globals, and
// its five results, the icon drop and the item use that fill its window.
void InstallSocketSystem();
