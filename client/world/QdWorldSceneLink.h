#pragma once
// The world as the entity-scene converter sees it while the world is
// current: the puppets of actor entities and the cameras are the world's.
#include "client/world/scene/QdSceneServices.h"

class QdWorld;

class QdWorldSceneLink : public QdSceneWorld, public QdSceneCameraMan {
 public:
  explicit QdWorldSceneLink(QdWorld& kWorld) : m_kWorld(kWorld) {}

  QdPuppet* AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) override;
  QdPuppet* AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) override;
  QdSceneCameraMan* GetCameraMan() override { return this; }
  void AddCamera(const NiFixedString& kName, NiCamera* pkCamera) override;
  void SetCamera(NiCamera* pkCamera) override;
  void SetCameraMode(uint32_t uiMode, int32_t iValue, NiAVObject* pkActor) override;

 private:
  QdWorld& m_kWorld;
};
