#pragma once
// Joins the market and the mailbox to the client: their answers through the
// dispatcher, and the calculator's and the post window's script functions.
void InstallTrade();
