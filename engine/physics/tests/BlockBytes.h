#pragma once
// One object's block bytes, written or read by its own stream step, for
// tests against hand-made block layouts; and cooked mesh bytes.
#include <cstdint>

#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

vtest::Bytes SaveBlock(NiObject& object);

// Loads the bytes into the object with the given file version; the bytes
// the step read come back.
uint32_t LoadBlock(NiObject& object, const vtest::Bytes& bytes, uint32_t version = NiNIFStream::CURRENT_VERSION);

void PutF32(vtest::Bytes& out, float value);

// The cooked bytes of one triangle (0, 0, 0), (1, 0, 0), (0, 0, 1).
vtest::Bytes CookedTriangle();
