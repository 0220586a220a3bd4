#pragma once
// Base of the collision data attached to a spatial object. The object holds
// it by reference; it points back at its object without one.
#include "engine/scene/NiObject.h"

class NiAVObject;

class NiCollisionObject : public NiObject {
  NiDeclareTypeRecord

 public:
  NiAVObject* GetSceneObject() const { return m_pkSceneObject; }
  // Stores the object and makes this its collision object.
  void SetSceneObject(NiAVObject* pkSceneObject);

  // Follows the owner's new world transform.
  virtual void UpdateWorldData() = 0;

 private:
  NiAVObject* m_pkSceneObject = nullptr;
};
