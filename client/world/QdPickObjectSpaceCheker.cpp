/*
 * Searches for the nearest object by side effect: CheckObject keeps the closest candidate so far
 * with its distance, and GetBest gives it once the walk is over. Nothing resets the two, so a
 * checker serves one search.
 */
#include "client/world/QdPickObjectSpaceCheker.h"

#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"

QdPickObjectSpaceCheker::QdPickObjectSpaceCheker(QdIWorldObject* pkReference)
    : m_pkReference(pkReference),
      m_kReference(pkReference != nullptr ? pkReference->GetTranslate() : NiPoint3::ZERO) {}

bool QdPickObjectSpaceCheker::CheckObject(QdIWorldObject* pkObject) {
  if (pkObject == nullptr) return false;
  // Compared by GUID, so the reference is left out even when it comes as another pointer.
  if (m_pkReference != nullptr && pkObject->GetGuid() == m_pkReference->GetGuid()) return false;
  const int32_t iGroup = pkObject->GetObjectGroup();
  if (iGroup != QdWorld::OGT_DROPBOX && iGroup != QdWorld::OGT_NPC && iGroup != QdWorld::OGT_ENTITY) return false;
  // Hidden boxes and actors that may not be picked are passed over.
  if (!QdWorldServices::Get().CanBePicked(*pkObject)) return false;
  const float fDistance = (m_kReference - pkObject->GetTranslate()).Length();
  // Strictly less: an object exactly 70 units away is not taken, and of two equally near the first
  // seen stays. Distances 50, 30, 40 leave the one at 30.
  if (fDistance < m_fBest) {
    m_fBest = fDistance;
    m_pkBest = pkObject;
  }
  return false;
}
