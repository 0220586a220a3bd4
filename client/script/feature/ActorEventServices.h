#pragma once
// Actors start event scripts (the one of their death) through the
// program's event-script system once it has registered.
void InstallActorEventServices();
