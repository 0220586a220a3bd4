#include "engine/scene/NiCollisionObject.h"

#include "engine/scene/NiAVObject.h"

NiImplementTypeRecord(NiCollisionObject, NiObject);

void NiCollisionObject::SetSceneObject(NiAVObject* pkSceneObject) {
  m_pkSceneObject = pkSceneObject;
  if (!pkSceneObject) return;
  pkSceneObject->SetCollisionObject(this);
  NiCollisionObject* pkAttached = pkSceneObject->GetCollisionObject();
  if (pkAttached && pkAttached->GetSceneObject() != pkSceneObject) pkAttached->SetSceneObject(pkSceneObject);
}
