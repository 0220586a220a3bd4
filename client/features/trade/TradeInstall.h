#pragma once
// Joins the market to the client: its answers through the dispatcher, and
// the calculator's script functions.
void InstallTrade();
