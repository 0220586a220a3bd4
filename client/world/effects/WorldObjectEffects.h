#pragma once
// Lets world objects use effect instances: which attached objects are
// effects, their flags, processors and own update, and new instances from
// the particle manager.
void InstallWorldObjectEffects();
