#pragma once
// What world objects ask of the program beyond the pilots and the model
// cache: the effect instances, the action slots of their definitions and
// their copies, their scripts (called with the object as a bare handle),
// their sounds, the scripts' add-unit mode and the actor that called a pet.
void InstallClientWorldObjectHooks();
