#pragma once
// Joins the community windows to the client: the yes/no box's script entry and the friend list.
void InstallCommunity();
