#pragma once
// Picks what lies under the mouse cursor: a ray through the cursor from the
// camera tested against each pickable object's geometry. A cursor outside
// the view gives no ray and picks nothing.
#include <cstdint>

#include "client/world/QdPickObjectNullChecker.h"
#include "engine/system/NiPoint3.h"

class NiCamera;
class NiPick;

class QdPickObjectMouseTester : public QdPickObjectNullChecker {
 public:
  // The ray through the cursor point (window pixels); the pick keeps the
  // nearest hit only, triangle-accurate, in world coordinates.
  QdPickObjectMouseTester(const NiCamera* pkCamera, NiPick* pkPick, uint32_t uiMouseX, uint32_t uiMouseY);

  // Players, monsters, boxes, pets, NPCs, puppets, entities and summons; an
  // actor that may not be picked, or a puppet while Control is held, not.
  bool CheckObject(QdIWorldObject* pkObject) override;
  float GetDistance(QdIWorldObject* pkObject) override;
  // The ray against the object, the hits appended to the earlier ones.
  bool PickTest(QdIWorldObject* pkObject);
  bool HasRay() const { return m_bHasRay; }

 private:
  NiPoint3 m_kOrigin;
  NiPoint3 m_kDirection;
  NiPick* m_pkPick;
  bool m_bHasRay = false;
};
