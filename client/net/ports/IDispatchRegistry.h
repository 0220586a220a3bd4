#pragma once
// What the cases ask of the pilot registry and the current world.
#include <cstdint>
#include <string>

class CUnit;
class IDispatchActor;
class IDispatchPilot;
class IDispatchPlayer;
class IDispatchWorld;
struct SEventParam;

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class IDispatchRegistry {
 public:
  virtual ~IDispatchRegistry() = default;

  // The local player's unit; null without a player.
  virtual CUnit* GetPlayerUnit() = 0;
  // False without a player.
  virtual bool GetPlayerPilotGuid(Kt::GUID& out) = 0;
  // The name of a registered pilot; false when none has the GUID.
  virtual bool FindPilotName(const Kt::GUID& guid, std::wstring& name) = 0;
  virtual void LockPlayerInput(const SEventParam& event) = 0;
  virtual void UnlockPlayerInput(const SEventParam& event) = 0;
  // The name of a job-skill guide; false when unknown.
  virtual bool GetJobSkillGuideName(int32_t guideNo, std::wstring& name) = 0;

  // The registered pilot of the GUID, its actor, and the local player's;
  // null when absent.
  virtual IDispatchPilot* FindPilot(const Kt::GUID& guid) = 0;
  virtual IDispatchActor* FindActor(const Kt::GUID& guid) = 0;
  virtual IDispatchPilot* GetPlayerPilot() = 0;
  virtual IDispatchActor* GetPlayerActor() = 0;
  virtual bool IsMyPlayer(const Kt::GUID& guid) = 0;

  // Units the add-unit workers are still building: packets for them are kept
  // (a copy of the whole packet) and dispatched again once the pilot exists.
  virtual bool IsReservedPilot(const Kt::GUID& guid) = 0;
  // The code only goes to the log; true when the packet was kept.
  virtual bool BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream& packet, int32_t code) = 0;
  // Keeps the packet when the GUID is reserved for that unit type; else
  // takes the unit off the add-unit queue.
  virtual bool BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID& guid, uint32_t unitType,
                                                          const Kt::Stream& packet, const char* caller,
                                                          int32_t line) = 0;
  // Drops a unit still being built with its kept packets.
  virtual void RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, int32_t line) = 0;
  // The registry keeps a copy of the player's premium services.
  virtual void SetPremiumInfo(IDispatchPlayer& player) = 0;

  // A world is loaded (g_pkWorld).
  virtual bool HasWorld() = 0;
  // The loaded map's ground attributes share a bit with the mask; false
  // without a world.
  virtual bool IsGroundAttr(uint32_t mask) = 0;
  // Null between maps.
  virtual IDispatchWorld* GetWorld() = 0;
};
