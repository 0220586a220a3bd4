#pragma once
// Joins the status effects to the client: the dispatcher's port, the
// release of the definitions at shut-down, and the environment effects'
// start and end.
void InstallStatusEffects();
