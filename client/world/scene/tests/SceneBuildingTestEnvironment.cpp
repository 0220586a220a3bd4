// The libraries scene building stands on, started with the engine for every
// test of this program (each header hands its library to the engine's
// static-data manager); the engine itself starts as in the scene tests.
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/entity/NiEntityLibrary.h"
#include "engine/particles/NiParticleLibrary.h"
#include "engine/physics/NiPhysXManager.h"
