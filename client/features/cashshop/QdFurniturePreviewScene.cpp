/*
 * Changes a loaded scene graph in place: first the geometries get new material and vertex-colour
 * properties, then the physics nodes are collected and cut from their parents.
 */
#include "client/features/cashshop/QdFurniturePreviewScene.h"

#include <vector>

#include "client/world/objects/SceneWalk.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPointer.h"

namespace QdFurniturePreviewScene {
namespace {

void DetachAll(NiAVObject& kObject, uint32_t uiType) {
  // One call removes one property, so it repeats until nothing of the type is left.
  while (kObject.DetachPropertyByType(uiType) != nullptr) {
  }
}

// With ambient and diffuse black and emittance white, the surface shows the same brightness
// whatever lights reach it. UpdateProperties comes last, once both new properties are attached.
void Relight(NiGeometry& kGeometry) {
  DetachAll(kGeometry, NiProperty::MATERIAL);
  DetachAll(kGeometry, NiProperty::VERTEX_COLOR);
  auto* pkMaterial = new NiMaterialProperty;
  pkMaterial->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
  pkMaterial->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
  pkMaterial->SetEmittance(NiColor(1.0f, 1.0f, 1.0f));
  pkMaterial->SetAlpha(1.0f);
  kGeometry.AttachProperty(pkMaterial);
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  kGeometry.AttachProperty(pkVertexColour);
  kGeometry.UpdateProperties();
}

}  // namespace

void Prepare(NiAVObject* pkRoot) {
  if (pkRoot == nullptr) return;
  ForEachGeometry(pkRoot, &Relight);
  // Held while detaching: a physics node may lie below another.
  std::vector<NiPointer<NiAVObject>> kPhysics;
  // The search ends before the first detach, so the tree does not change under it.
  for (NiAVObject* pkFound : FindAllByName(pkRoot, "physx")) kPhysics.emplace_back(pkFound);
  for (const NiPointer<NiAVObject>& spPhysics : kPhysics) {
    NiNode* const pkParent = spPhysics->GetParent();
    // A root that itself bears the name stays, even when it has a parent.
    if (pkParent == nullptr || spPhysics == pkRoot) continue;
    pkParent->DetachChild(spPhysics);
    pkParent->Update(0.0f);
  }
}

}  // namespace QdFurniturePreviewScene
