#pragma once
// Joins the event quest to the client: its script functions, and the
// disconnect clean-up that forgets it.
void InstallEventQuest();
