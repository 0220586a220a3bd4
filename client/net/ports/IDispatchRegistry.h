#pragma once
// What the cases ask of the pilot registry and the current world.
#include <cstdint>
#include <string>

class CUnit;
struct SEventParam;

namespace Kt {
class GUID;
}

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

  // A world is loaded (g_pkWorld).
  virtual bool HasWorld() = 0;
  // The loaded map's ground attributes share a bit with the mask; false
  // without a world.
  virtual bool IsGroundAttr(uint32_t mask) = 0;
};
