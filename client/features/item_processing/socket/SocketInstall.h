#pragma once
// Joins the socket system to the client: its script class and globals, and
// its five results.
void InstallSocketSystem();
