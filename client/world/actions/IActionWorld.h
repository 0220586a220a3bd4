#pragma once
// What actions, target lists and native states ask of the current world
// beyond its clock: ground attributes, area queries that find targets,
// rays, sounds and removals. The world implements it beside IWorld.
#include <cstdint>
#include <list>
#include <string>

#include "base/text/GUID.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiPoint3.h"

class IActionActor;

// One target found by an area query: the pilot GUID of an actor and its
// distance from the caster.
struct SActionTargetCandidate {
  Kt::GUID kGuid;
  float fDistance = 0.0f;
};
// Kept in ascending distance.
using QdSortedObjectList = std::list<SActionTargetCandidate>;

// Inserts before the first candidate that is farther.
void AddSortedObject(QdSortedObjectList& candidates, const Kt::GUID& guid, float distance);
bool IsInSortedObject(const QdSortedObjectList& candidates, const Kt::GUID& guid);

class IActionWorld : public IWorld {
 public:
  // The current world when it answers these operations; null otherwise.
  static IActionWorld* GetCurrentActionWorld();

  virtual bool IsGroundAttr(int32_t mask) const = 0;
  virtual int32_t GetDynamicAttr() const = 0;
  // The ground attribute value (3 PvP, 35 guild battle; bit 0x10 faster
  // movement).
  virtual int32_t GetAttr() const = 0;
  virtual int32_t GetDifficultyLevel() const = 0;

  // Overlap queries of at most 100 shapes in the groups of the mask. Each
  // candidate accepted by QdAction::IsTargetable (for action numbers of at
  // least 1) and the world's own filters is inserted by distance, skipped
  // when unique and already listed.
  virtual void RayCheckObjectWidely(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3& start,
                                    const NiPoint3& direction, uint32_t groups, float sizeA, float sizeB,
                                    int32_t kinds, bool unique, IActionActor* caster) = 0;
  virtual void RayCheckObjectFloorSphere(QdSortedObjectList& candidates, int32_t actionNo,
                                         const NiPoint3& start, const NiPoint3& direction, uint32_t groups,
                                         float sizeC, int32_t kinds, bool unique, IActionActor* caster) = 0;
  virtual void RayCheckObjectRange(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3& start,
                                   uint32_t groups, float sizeC, int32_t kinds, bool unique,
                                   IActionActor* caster) = 0;
  virtual void RayCheckObjectBar(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3& start,
                                 const NiPoint3& direction, uint32_t groups, float sizeB, float sizeA, int32_t kinds,
                                 bool unique, IActionActor* caster) = 0;

  // The hit point of a ray (distance above 0; shape type 1 static, 2
  // dynamic, 3 all), or (-1, -1, -1) without a hit.
  virtual NiPoint3 ThrowRay(const NiPoint3& start, const NiPoint3& direction, float distance, int32_t shapeType,
                            int32_t groupMask) = 0;
  virtual void PlaySoundAt(const std::string& soundID, const NiPoint3& position, float a, float b, float c) = 0;
  // The pilot's world object goes at the next update.
  virtual void RemoveObjectOnNextUpdate(const Kt::GUID& guid) = 0;
  // The world object of a pilot GUID when it is a character actor.
  virtual IActionActor* FindActor(const Kt::GUID& guid) const = 0;
};
