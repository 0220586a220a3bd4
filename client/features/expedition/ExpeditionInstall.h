#pragma once
// Joins the expedition to the client: the manager in the packet fallback
// chain, the party's expedition question and the name lines' expedition
// record.
void InstallExpedition();
