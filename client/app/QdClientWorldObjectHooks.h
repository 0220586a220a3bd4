#pragma once
// What world objects ask of the program beyond the pilots and the model
// cache: the effect instances, their sounds, the scripts' add-unit mode and
// the actor that called a pet.
void InstallClientWorldObjectHooks();
