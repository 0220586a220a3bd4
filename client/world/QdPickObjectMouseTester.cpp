/*
 * Decides whether an object lies under the cursor, first by its group and then by a ray against
 * its geometry. The constructor computes the ray once and sets up the pick; CheckObject filters
 * and PickTest sends the same ray at each object that passes. The pick is shared with the caller,
 * who finds the hits in it, and is not deleted here.
 */
#include "client/world/QdPickObjectMouseTester.h"

#include "client/actor/QdActor.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "engine/collision/NiPick.h"
#include "engine/scene/NiCamera.h"

namespace {

constexpr int32_t kPuppetHoldKey = 29;

}  // namespace

QdPickObjectMouseTester::QdPickObjectMouseTester(const NiCamera* pkCamera, NiPick* pkPick, uint32_t uiMouseX,
                                                 uint32_t uiMouseY)
    : m_pkPick(pkPick) {
  // Without a camera m_bHasRay stays false, and PickTest then refuses an object before it touches
  // the pick.
  if (pkCamera != nullptr) m_bHasRay = pkCamera->WindowPointToRay(uiMouseX, uiMouseY, m_kOrigin, m_kDirection);
  if (m_pkPick != nullptr) {
    m_pkPick->m_eHitMode = NiPick::FIND_FIRST;
    m_pkPick->m_eTestLevel = NiPick::TEST_TRIANGLES;
    m_pkPick->m_eResultSpace = NiPick::WORLD_COORDINATES;
  }
}

bool QdPickObjectMouseTester::CheckObject(QdIWorldObject* pkObject) {
  if (pkObject == nullptr) return false;
  switch (pkObject->GetObjectGroup()) {
    case QdWorld::OGT_PLAYER:
    case QdWorld::OGT_MONSTER:
    case QdWorld::OGT_PET:
    case QdWorld::OGT_NPC:
    case QdWorld::OGT_ENTITY:
    case QdWorld::OGT_SUMMONED:
      // The service is asked about a QdActor alone; another object of these groups goes straight
      // to the ray test.
      if (dynamic_cast<const QdActor*>(pkObject) != nullptr && !QdWorldServices::Get().CanBePicked(*pkObject)) {
        return false;
      }
      break;
    case QdWorld::OGT_PUPPET:
      if (QdWorldServices::Get().IsKeyHeld(kPuppetHoldKey)) return false;
      break;
    case QdWorld::OGT_DROPBOX:
      break;
    default:
      return false;
  }
  return PickTest(pkObject);
}

bool QdPickObjectMouseTester::PickTest(QdIWorldObject* pkObject) {
  if (pkObject == nullptr || m_pkPick == nullptr || !m_bHasRay) return false;
  m_pkPick->SetTarget(pkObject);
  return m_pkPick->PickObjects(m_kOrigin, m_kDirection, true);
}

float QdPickObjectMouseTester::GetDistance(QdIWorldObject* pkObject) {
  // Measured from the ray's origin to the object's own position, not to the point hit. The object
  // must not be null.
  return (m_kOrigin - pkObject->GetWorldTranslate()).Length();
}
