/*
 * Gathers the geometry below a node into the caller's list, appending counted references without
 * clearing it first.
 */
#include <vector>

#include "client/world/QdWorld.h"
#include "client/world/objects/SceneWalk.h"
#include "engine/scene/NiGeometry.h"
#include "engine/system/NiPointer.h"

void QdWorld::CollectGeometry(NiAVObject* pkNode, std::vector<NiPointer<NiGeometry>>& kList) {
  ForEachGeometry(pkNode, [&kList](NiGeometry& kGeometry) { kList.emplace_back(&kGeometry); });
}
