/*
 * Runs the shared passes without overriding any of them; Prepare switches the scene culler off and
 * succeeds with or without a world.
 */
#include "client/world/render/SceneDrawerDebug.h"

#include "engine/scene/NiAlphaAccumulator.h"

namespace Lumvexa::Renderer {

SceneDrawerDebug::SceneDrawerDebug() : ScenePassDrawer(4, new NiAlphaAccumulator) {}

bool SceneDrawerDebug::Prepare() {
  m_kCuller.SetEnabled(false);
  return true;
}

}  // namespace Lumvexa::Renderer
