#pragma once
// Joins the briefing to the client: its table read in the start-up step of
// the tables and its two script functions.
void InstallBriefing();
