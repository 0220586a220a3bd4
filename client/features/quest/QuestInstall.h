#pragma once
// Joins the quest features to the client: the event-script system as the
// scripts' system, run by the world's frame; the quest manager as the reader
// of the quest documents, the receiver of the NPCs' quest states and the
// source of the NPCs' quest marks and counts; the quest windows' script
// functions.
void InstallQuest();
