#pragma once
// The world as the entity-scene converter sees it while the world is
// current: the puppets of actor entities are the world's; the world places
// its cameras itself.
#include "client/world/scene/QdSceneServices.h"

class QdWorld;

class QdWorldSceneLink : public QdSceneWorld {
 public:
  explicit QdWorldSceneLink(QdWorld& kWorld) : m_kWorld(kWorld) {}

  QdPuppet* AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) override;
  QdPuppet* AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) override;
  QdSceneCameraMan* GetCameraMan() override { return nullptr; }

 private:
  QdWorld& m_kWorld;
};
