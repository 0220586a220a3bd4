#pragma once
// Joins the market, the mailbox and the personal shop to the client: their
// answers through the dispatcher, and the calculator's, the post window's
// and the shop's script functions; the chat's person-to-person lines to the
// conversations; and the player's revival.
void InstallTrade();
// After a disconnect: the shop forgotten and the trade's input lock released.
void FlushTrade();
