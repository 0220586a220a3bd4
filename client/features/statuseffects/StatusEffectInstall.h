#pragma once
// Joins the status effects to the client: the dispatcher's port and the
// release of the definitions at shut-down.
void InstallStatusEffects();
