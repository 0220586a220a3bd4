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

}  // namespace collisiontest
