/*
 * Registers the processors' common base type directly under NiObject.
 */
#include "client/world/effects/QdParticleProcessor.h"

NiImplementTypeRecord(QdParticleProcessor, NiObject);
