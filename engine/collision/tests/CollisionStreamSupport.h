#pragma once
// Drives stream steps over bytes for the collision tests.
#include <cstdint>
#include <functional>

#include "engine/scene/NiNIFStream.h"
#include "testing/Fixture.h"

namespace collisiontest {

struct LoadResult {
  uint32_t uiConsumed = 0;
  bool bFailed = false;
};

// Runs the step over the bytes at the version.
LoadResult RunLoad(const vtest::Bytes& kBytes, uint32_t uiVersion, const std::function<void(NiNIFStream&)>& fnLoad);
// The bytes a save step writes.
vtest::Bytes RunSave(const std::function<void(NiNIFStream&)>& fnSave);
void PutF32(vtest::Bytes& kOut, float fValue);

}  // namespace collisiontest
