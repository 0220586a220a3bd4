#pragma once
// Joins the chat manager to the client: the dispatcher's report port and
// the frame's flush of the lines held while the output windows were
// missing.
void InstallChat();
