#pragma once
// Joins the quest features to the client: the event-script system as the
// scripts' system, run by the world's frame.
void InstallQuest();
