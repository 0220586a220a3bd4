// The glow-map pass: below an object marked "DETACH_GLOWMAP" no geometry
// keeps its glow map switched on, unless the map keeps glow maps: by its
// ground, or in single mode while the current world's spot light is on.
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/render/QdRenderUtil.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiNode.h"

namespace {

// The ground attribute of maps whose models keep their glow maps.
constexpr int32_t kGlowMapGround = 0x200;

}  // namespace

void QdWorld::RecursiveDetachGlowMapByGndAttr(NiAVObject* pkObject) {
  if (QdWorldServices::Get().IsSingleMode()) {
    const QdWorld* pkCurrent = GetWorld();
    if (pkCurrent == nullptr || pkCurrent->IsSpotLightOn()) return;
  } else if (IsGroundAttr(kGlowMapGround)) {
    return;
  }
  DetachGlowMaps(pkObject);
}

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
