#pragma once
// Joins the party to the client: the manager in the packet fallback chain,
// the dispatcher's and the box answers' party ports, and the hooks the
// actors, actions, chat and world ask about the local party.
void InstallParty();
