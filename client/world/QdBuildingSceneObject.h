#pragma once
// A scene object of the map as a building shows, hides or fades it.
#include "client/world/BuildingSeams.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"

class QdBuildingSceneObject : public IBuildingWorldObject {
 public:
  explicit QdBuildingSceneObject(NiAVObject* pkObject) : m_spObject(pkObject) {}

  void SetHide(bool bHide) override { m_spObject->SetAppCulled(bHide); }
  NiAVObject* GetNIFRoot() const override { return m_spObject; }

 private:
  NiPointer<NiAVObject> m_spObject;
};
