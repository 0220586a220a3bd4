#pragma once
// The global script functions actors call by name: with the actor and a
// key, with the actor alone, a status effect's with its number and value,
// and one integer asked for an integer answer.
void InstallActorScriptServices();
