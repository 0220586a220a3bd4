// The glow-map pass: below an object marked "DETACH_GLOWMAP" no geometry
// keeps its glow map.
#include "client/world/QdWorld.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

void DropGlowMapsBelow(NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  auto* pkTexturing = NiDynamicCast<NiTexturingProperty>(pkObject->FindProperty(NiProperty::TEXTURING));
  NiTexturingProperty::Map* pkGlow =
      pkTexturing != nullptr ? pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX) : nullptr;
  if (pkGlow != nullptr) {
    pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, nullptr);
    delete pkGlow;
  }
  pkObject->MarkMaterialsDirty(true);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) DropGlowMapsBelow(pkNode->GetAt(i));
  }
}

}  // namespace

void QdWorld::DetachGlowMaps(NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  // Below a marked object the walk goes no further.
  if (pkObject->GetExtraData(NiFixedString("DETACH_GLOWMAP")) != nullptr) {
    DropGlowMapsBelow(pkObject);
    return;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) DetachGlowMaps(pkNode->GetAt(i));
  }
}
