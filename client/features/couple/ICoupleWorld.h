#pragma once
// What the couple manager asks of the loaded world: the local player, the
// players whose actors stand in the world, their names and effects, the
// pilots still being built and the skill tree.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

class QdPlayer;

// A couple effect on an actor: a particle at the actor's root and a sound.
struct SCoupleEffect {
  const char* pcParticle;
  int32_t iSlot;
  const char* pcSound;
  // The effect stays upright on its node.
  bool bNoFollowParentRotation;
};

class ICoupleWorld {
 public:
  virtual ~ICoupleWorld() = default;
  virtual bool HasWorld() const = 0;
  // The loaded world's ground attribute; false without a world.
  virtual bool GroundAttr(int32_t& iAttr) const = 0;
  // False while there is no local player.
  virtual bool GetPlayerPilotGuid(Kt::GUID& kGuid) const = 0;
  // The local player's unit, with or without a world.
  virtual QdPlayer* GetPlayerUnit() const = 0;
  // The player unit of an actor in the current world with its pilot; null
  // for anything else.
  virtual QdPlayer* FindPlayerActor(const Kt::GUID& kGuid) const = 0;
  // The local player's unit for its GUID, else the unit of a registered
  // pilot; null for neither.
  virtual QdPlayer* FindPlayerUnit(const Kt::GUID& kGuid) const = 0;
  virtual void RedrawName(const Kt::GUID& kGuid) = 0;
  virtual void PlayEffect(const Kt::GUID& kGuid, const SCoupleEffect& kEffect) = 0;
  virtual bool IsReservedPilot(const Kt::GUID& kGuid) const = 0;
  virtual void RebuildSkillTree(QdPlayer& kPlayer) = 0;
  // The game clock in seconds.
  virtual int64_t NowSeconds() const = 0;
  // The game clock's local time, packed.
  virtual Kt::PackedTime LocalTime() const = 0;
  // The message of a couple state the local player is told.
  virtual void ShowStateMessage(uint8_t byState) = 0;
  // The NPC actor of the GUID in the world says the text in a balloon;
  // nothing for anything else.
  virtual void ShowNpcBalloon(const Kt::GUID& kNpc, const std::wstring& kText) = 0;
};
