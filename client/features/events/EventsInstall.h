#pragma once
// Joins the community events and the race to the client: their packets in
// the eighth and ninth places of the dispatcher's chain, the community
// events' script functions and the wipe check after each death, the race's
// refusal of skills and its speed.
void InstallEvents();
