/*
 * Walks the entities of a scene and hands the scene objects found under one property to a
 * callback; the walk over the roots is the same walk with the property fixed.
 */
#include "client/world/render/SceneRootPointers.h"

#include <cstdint>
#include <cstring>

#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiScene.h"
#include "engine/scene/NiAVObject.h"

void ForEachSceneObject(NiScene* pkScene, const NiFixedString& kProperty,
                        const std::function<void(NiAVObject*)>& kVisit) {
  // A null scene visits nothing. An object that several entities point at is visited once for each
  // of them.
  if (!pkScene) return;
  for (uint32_t i = 0; i < pkScene->GetEntityCount(); ++i) {
    NiEntityInterface* pkEntity = pkScene->GetEntityAt(i);
    uint32_t uiCount = 0;
    if (!pkEntity || !pkEntity->GetElementCount(kProperty, uiCount)) continue;
    for (uint32_t j = 0; j < uiCount; ++j) {
      NiObject* pkValue = nullptr;
      // Values that cannot be read or are not scene objects are passed over, so kVisit does not
      // receive null.
      if (pkEntity->GetObjectPointer(kProperty, pkValue, j))
        if (auto* pkObject = NiDynamicCast<NiAVObject>(pkValue)) kVisit(pkObject);
    }
  }
}

void ForEachSceneRoot(NiScene* pkScene, const std::function<void(NiAVObject*)>& kVisit) {
  ForEachSceneObject(pkScene, NiEntityNames::SCENE_ROOT_POINTER, kVisit);
}

bool NameHolds(const NiAVObject& kObject, const char* pcPart) {
  const char* pcName = kObject.GetName();
  // The match is case-sensitive, and an object without a name never matches.
  return pcName && std::strstr(pcName, pcPart);
}
