#pragma once
// Joins the community events to the client: their packets in the eighth
// place of the dispatcher's chain and their script functions.
void InstallEvents();
