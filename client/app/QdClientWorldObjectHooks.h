#pragma once
// What world objects ask of the program beyond the pilots, the model cache
// and the effects: their sounds, the scripts' add-unit mode and the actor
// that called a pet.
void InstallClientWorldObjectHooks();
