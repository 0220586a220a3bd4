#pragma once
// The world as the effects see it while the world is current: its physics
// rays, its current camera and its particle slots.
#include "client/world/effects/QdEffectWorld.h"

class QdWorld;

class QdWorldEffectLink : public QdEffectWorld {
 public:
  explicit QdWorldEffectLink(QdWorld& kWorld) : m_kWorld(kWorld) {}

  bool Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, int32_t iShapeKind, uint32_t uiGroupMask,
               float fDistance, uint32_t uiQueryFlags, RaycastHit& kHit) override;
  NiCamera* GetCamera() override;
  int32_t AttachParticle(NiAVObject* pkObject, const NiPoint3& kPosition, float fScale) override;
  void DetachParticle(int32_t iSlot) override;

 private:
  QdWorld& m_kWorld;
};
