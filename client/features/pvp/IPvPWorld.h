#pragma once
// What the PvP game asks of the world it plays in: the strongholds and
// their links, objects by name, capture effects, love-mode objects and the
// camera. The program's answer goes to the current world; tests install
// their own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/features/pvp/SPvPStrongholdLink.h"
#include "engine/system/NiPoint3.h"

namespace Kt {
class GUID;
}

class IPvPWorld {
 public:
  using StrongholdLinks = std::vector<std::pair<std::string, std::vector<std::string>>>;

  virtual ~IPvPWorld() = default;
  virtual bool HasWorld() const = 0;
  // Each stronghold's name with the names it is linked to.
  virtual StrongholdLinks GetStrongholdLinks() const = 0;
  virtual bool FindObjectPosition(const std::string& name, NiPoint3& out) const = 0;
  // The owner state of the stronghold object of the name; false when the
  // world has none.
  virtual bool GetStrongholdState(const std::string& name, int32_t& out) const = 0;
  virtual bool SetStrongholdState(const std::string& name, int32_t state) = 0;
  // The whole-map view draws the links in their states again.
  virtual void RedrawStrongholdLinks(const std::vector<SPvPStrongholdLink>& links) = 0;
  // The particle at the point, its slot; -1 when it cannot be made or
  // attached (an unattached one is released on the worker thread).
  virtual int32_t AttachParticle(const std::string& particle, const NiPoint3& at) = 0;
  virtual void DetachParticle(int32_t slot) = 0;
  // The first love-mode object of the number takes the state.
  virtual void SetLoveObjectState(int32_t number, uint8_t state) = 0;
  // The camera follows the character's actor, or the local player's
  // without one; false when the actor is not there.
  virtual bool FollowWithCamera(const Kt::GUID* character) = 0;
  // The character's actor stands on the world's spawn point of the name;
  // false when the actor or the point is not there.
  virtual bool MoveToSpawn(const Kt::GUID& character, const std::string& spawn) = 0;
  // The character's actor plays the action next; with replaceCurrent a
  // running action is cancelled into it. False without the actor.
  virtual bool PlayAction(const Kt::GUID& character, const std::string& action, bool replaceCurrent) = 0;
  // The camera keeps where it stands, for the room to come back to.
  virtual void SaveCameraPosition() = 0;

  static IPvPWorld& Current();
  // Null puts the program's world back; answers the one installed before.
  static IPvPWorld* Install(IPvPWorld* world);
};
