/*
 * Defines the type record that places the loader base class under NiObject.
 */
#include "client/world/effects/QdParticleStream.h"

NiImplementTypeRecord(QdParticleStream, NiObject);
