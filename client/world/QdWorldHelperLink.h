#pragma once
// The world as the drawing helpers (ground shadows, fades) see it while the
// world is current: its time and its physics rays.
#include "client/world/render/QdHelperWorld.h"

class QdWorld;

class QdWorldHelperLink : public QdHelperWorld {
 public:
  explicit QdWorldHelperLink(QdWorld& kWorld) : m_kWorld(kWorld) {}

  float GetAccumTime() const override;
  bool HasPhysicsScene() const override;
  RayHit Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, uint32_t uiShapeKinds, uint32_t uiGroupMask,
                 float fDistance, uint32_t uiFlags) override;

 private:
  QdWorld& m_kWorld;
};
