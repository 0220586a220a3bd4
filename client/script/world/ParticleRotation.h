#pragma once
// The rotation a world script gives a particle from three axis angles.
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

// R = X * Y * Z of the engine's axis rotations by the angles (radians); an
// angle of exactly 0 leaves its factor the identity.
NiMatrix3 ParticleRotation(const NiPoint3& kAngles);
