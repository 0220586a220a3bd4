// The glow-map pass: below an object marked "DETACH_GLOWMAP" no geometry
// keeps its glow map switched on.
#include "client/world/QdWorld.h"
#include "client/world/render/QdRenderUtil.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNode.h"

void QdWorld::DetachGlowMaps(NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  // Below a marked object the walk goes no further.
  if (pkObject->GetExtraData(NiFixedString("DETACH_GLOWMAP")) != nullptr) {
    QdRenderUtil::SetGlowMapEnable(pkObject, false);
    return;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) DetachGlowMaps(pkNode->GetAt(i));
  }
}
