#pragma once
// Joins the market to the client: its answers through the dispatcher.
void InstallTrade();
