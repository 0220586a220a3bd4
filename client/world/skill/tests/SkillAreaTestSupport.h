#pragma once
// How many line sets a test renderer was asked to draw.
#include <cstddef>

#include "engine/scene/tests/RenderTestClasses.h"

inline size_t LinesDrawn(const scenetest::TestRenderer& renderer) {
  size_t count = 0;
  for (const scenetest::DrawCall& call : renderer.m_kCalls) count += call.m_kOperation == "Do_RenderLines" ? 1 : 0;
  return count;
}
