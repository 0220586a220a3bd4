/*
 * Sets up the mode 3 drawer with a group accumulator of its own; each Prepare resets that
 * accumulator's render states and turns culling off.
 */
#include "client/world/render/ArtificialDrawer.h"

#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/RenderStateTable.h"

namespace Lumvexa::Renderer {

ArtificialDrawer::ArtificialDrawer()
    : ScenePassDrawer(3, new Kernel::GroupAccumulator(new Kernel::RenderStateTable, 3072)) {}

bool ArtificialDrawer::Prepare() {
  static_cast<Kernel::GroupAccumulator*>(GetAccumulator())->ResetRenderStates();
  m_kCuller.SetEnabled(false);
  return true;
}

}  // namespace Lumvexa::Renderer
