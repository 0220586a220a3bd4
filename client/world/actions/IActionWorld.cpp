/*
 * Maintains the distance-ordered candidate list that area queries fill, and finds the current
 * world in its action role.
 */
#include "client/world/actions/IActionWorld.h"

#include <algorithm>

void AddSortedObject(QdSortedObjectList& candidates, const Kt::GUID& guid, float distance) {
  // The strict comparison puts equal distances behind those already listed: a new 5 in 3, 5, 8
  // goes just before the 8. Duplicate GUIDs are not filtered here.
  const auto farther = std::find_if(candidates.begin(), candidates.end(),
                                    [distance](const SActionTargetCandidate& c) { return c.fDistance > distance; });
  candidates.insert(farther, SActionTargetCandidate{guid, distance});
}

bool IsInSortedObject(const QdSortedObjectList& candidates, const Kt::GUID& guid) {
  return std::any_of(candidates.begin(), candidates.end(),
                     [&guid](const SActionTargetCandidate& c) { return c.kGuid == guid; });
}

IActionWorld* IActionWorld::GetCurrentActionWorld() { return dynamic_cast<IActionWorld*>(IWorld::GetCurrent()); }
