/*
 * Prepares the normal game's drawing by resetting the render states and tagging the world's map
 * roots for grouping. It relies on the accumulator being the GroupAccumulator passed in the
 * constructor, which is what makes the static cast valid.
 */
#include "client/world/render/SceneDrawer.h"

#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/render/RenderStateTable.h"
#include "engine/scene/NiNode.h"

namespace Lumvexa::Renderer {

SceneDrawer::SceneDrawer() : ScenePassDrawer(1, new Kernel::GroupAccumulator(new Kernel::RenderStateTable, 3072)) {}

bool SceneDrawer::Prepare() {
  QdDrawWorld* pkWorld = QdDrawWorld::GetInstance();
  if (!pkWorld) return false;
  auto* pkGroups = static_cast<Kernel::GroupAccumulator*>(GetAccumulator());
  pkGroups->ResetRenderStates();
  // The room group passes through a checked cast, so one that is not a node becomes null and is
  // skipped. The dynamic root is not tagged here.
  for (NiNode* pkRoot : {NiDynamicCast<NiNode>(pkWorld->GetRoomGroup()), pkWorld->GetStaticNodeRoot(),
                         pkWorld->GetSelectiveNodeRoot()})
    if (pkRoot) pkGroups->TagScene(pkRoot);
  // Occlusion stays off: the roots are not registered and every frame
  // draws the frustum-culled set.
  m_kCuller.SetEnabled(false);
  // While the switch is off AddRoot ignores these roots. The switch must be set first, as
  // SetEnabled clears all registrations.
  for (NiAVObject* pkRoot : {pkWorld->GetRoomGroup(), static_cast<NiAVObject*>(pkWorld->GetStaticNodeRoot()),
                             static_cast<NiAVObject*>(pkWorld->GetSelectiveNodeRoot()),
                             static_cast<NiAVObject*>(pkWorld->GetDynamicNodeRoot())})
    m_kCuller.AddRoot(pkRoot);
  return true;
}

}  // namespace Lumvexa::Renderer
