/*
 * Takes a snapshot of the renderer's version block and vertex processing mode, then limits each
 * current version to the highest supported.
 */
#include "engine/shaderlib/NSBCapabilities.h"

#include <initializer_list>

#include "engine/render/NiDX9Renderer.h"

void NSBCapabilities::Normalize() {
  for (Range* range : {&pixel, &vertex, &user}) {
    // With highest 3 and current 5, current becomes 3. The lowest value is not compared.
    if (range->current > range->highest) range->current = range->highest;
  }
}

NSBCapabilities NSBCapabilities::FromRenderer(const NiDX9Renderer& renderer) {
  // Highest, lowest, current for pixel, vertex and user versions, then the
  // platform bits.
  const uint32_t* versions = renderer.GetShaderVersionBlock();
  NSBCapabilities caps;
  Range* ranges[] = {&caps.pixel, &caps.vertex, &caps.user};
  // Words 0 to 2 are pixel, 3 to 5 vertex and 6 to 8 user, so the block must hold ten words with
  // the platforms at 9.
  for (uint32_t i = 0; i < 3; ++i) *ranges[i] = Range{versions[3 * i], versions[3 * i + 1], versions[3 * i + 2]};
  caps.platforms = versions[9];
  caps.softwareVertexProcessing = renderer.IsSoftwareVertexProcessing() || renderer.IsMixedVertexProcessing();
  caps.Normalize();
  return caps;
}
