#pragma once
// Joins the expedition to the client: the manager in the packet fallback
// chain, the party's expedition question, the name lines' expedition
// record and the box answers of the party and the expedition.
void InstallExpedition();
