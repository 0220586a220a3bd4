/*
 * Narrows the cursor pick to one object group; the group is compared first, so objects of other
 * groups cost no triangle test.
 */
#include "client/world/QdPickObjectMouseTypeChecker.h"

#include "client/world/objects/QdIWorldObject.h"

bool QdPickObjectMouseTypeChecker::CheckObject(QdIWorldObject* pkObject) {
  if (pkObject == nullptr) return false;
  if (m_iGroup != 0 && m_iGroup != pkObject->GetObjectGroup()) return false;
  return PickTest(pkObject);
}
