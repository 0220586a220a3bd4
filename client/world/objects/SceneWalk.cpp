/*
 * Walks a scene subtree downwards by recursion and a parent chain upwards by a loop; the geometry
 * walk is the object walk with a type filter.
 */
#include "client/world/objects/SceneWalk.h"

#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"

void ForEachSceneObject(NiAVObject* root, const std::function<void(NiAVObject&)>& visit) {
  if (root == nullptr) return;
  visit(*root);
  if (auto* node = NiDynamicCast<NiNode>(root)) {
    // A null child ends at the check above. The count is read anew on each pass, so a visitor that
    // changes the children changes the walk.
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i) ForEachSceneObject(node->GetAt(i), visit);
  }
}

void ForEachGeometry(NiAVObject* root, const std::function<void(NiGeometry&)>& visit) {
  ForEachSceneObject(root, [&visit](NiAVObject& object) {
    if (auto* geometry = NiDynamicCast<NiGeometry>(&object)) visit(*geometry);
  });
}

NiProperty* FindInheritedProperty(const NiAVObject& object, uint32_t type) {
  for (const NiAVObject* at = &object; at != nullptr; at = at->GetParent()) {
    if (NiProperty* property = at->FindProperty(type)) return property;
  }
  return nullptr;
}
