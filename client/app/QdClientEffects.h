#pragma once
// Puts the effects into the program: world objects carry and update effect
// instances; the loader's particle step makes the effects runtime's manager
// and reads the particle table "effect.xml"; shut-down releases both while
// the engine still stands.
void InstallClientEffects();
