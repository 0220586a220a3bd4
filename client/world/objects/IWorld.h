#pragma once
// What world objects, actors and pilots ask of the current world, the one
// map loaded. The world registers itself while it is the current one.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class NiNode;

class IWorld {
 public:
  // How a world-event state reached a named or numbered object.
  enum class EStateTarget { Applied, NotFound, WrongKind };

  virtual ~IWorld() = default;

  // Null while no world is loaded.
  static IWorld* GetCurrent();
  static void SetCurrent(IWorld* world);

  // Seconds the world has run.
  virtual float GetAccumTime() const = 0;
  virtual NiNode* GetSceneRoot() const = 0;
  // Takes a unit still being built out of the add-unit queue; false when
  // none of the GUID waits there.
  virtual bool RemoveUnitFromAddUnitQueue(const Kt::GUID& guid) = 0;
  // A world-event state for the puppet named among the direct children of
  // the puppets' object group, under the object-group lock.
  virtual EStateTarget SetPuppetWorldEventState(const std::string& name, int32_t state, int64_t startTime) = 0;
  // The same for the map object of a GUID, which must be a ridable one.
  virtual EStateTarget SetRidableWorldEventState(const Kt::GUID& guid, int32_t state, int64_t startTime) = 0;
  // Hides or shows the actor of the pilot of a GUID; false without one.
  virtual bool SetActorHidden(const Kt::GUID& guid, bool hidden) = 0;
};
