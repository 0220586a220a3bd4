#pragma once
// What world objects, actors and pilots ask of the current world, the one
// map loaded. The world registers itself while it is the current one.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;
class NiCamera;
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

  // The current camera of the world's camera manager; null without one.
  virtual NiCamera* GetCamera() const { return nullptr; }
  // The end distance of the world's fog; false without a fog.
  virtual bool GetFogDistance(float& /*distance*/) const { return false; }
  // Ground attributes: the maps where town houses stand; the battle square.
  static constexpr int32_t kTownHouseGround = 2048;
  static constexpr int32_t kBattleSquareGround = 8192;
  // The attribute bits of the current ground, and whether any of the mask
  // is among them.
  virtual int32_t GetAttr() const { return 0; }
  bool IsGroundAttr(int32_t mask) const { return (GetAttr() & mask) != 0; }
  // The map's flag word (bit 0: guilds show their own colours).
  virtual uint32_t GetMapFlags() const { return 0; }
  // The world's spot light, and switching it (which refreshes the scene
  // root's lights).
  virtual bool IsSpotLightOn() const { return false; }
  virtual void SetSpotLight(bool /*on*/) {}
  // The node the world's lights hang under; null without lights.
  virtual NiNode* GetLightRoot() const { return nullptr; }
  // The node of the side-view path geometry; null without paths.
  virtual NiNode* GetPathRoot() const { return nullptr; }
  // The node of the ladders' geometry; null without ladders.
  virtual NiNode* GetLadderRoot() const { return nullptr; }
  // Enters (true) or leaves (false) the lock of the world's physics scene;
  // nothing without a scene.
  virtual void LockPhysX(bool /*enter*/) {}
  // Places an object below one of the world's object groups (0..15), under
  // the world's lock; nothing without a scene.
  virtual void AttachToObjectGroup(NiAVObject* /*object*/, int32_t /*group*/) {}
  // The world's spot light shines on the object too (once), when the world
  // has one; actors ask when they finish loading.
  virtual void AddSpotLightObject(NiAVObject* /*object*/) {}
  // The world's alpha-fade manager fades the object out over the time and
  // takes it away; false when the world has no such manager.
  virtual bool FadeOutObject(NiAVObject* /*object*/, float /*seconds*/) { return false; }
  // Actors tell the world where they are, and whether they moved since the
  // last downward pass; the local player's actor also its position while it
  // acts.
  virtual void NotifyActorPosition(NiAVObject* /*actor*/, bool /*moved*/) {}
  virtual void SetPlayerPosition(const NiPoint3& /*position*/) {}
  // NPCs shown or hidden as the NPC event conditions of the map and the
  // local player say (once the local player is set, or its conditions
  // changed).
  virtual void RefreshNpcEventVisibility() {}
  // The objects taking part in the current conversation: the player's
  // actor, its helper and companion and the NPC talked to.
  virtual void AddTalkObject(const Kt::GUID& /*guid*/) {}
};
