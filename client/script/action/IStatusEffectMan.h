#pragma once
// What the status-effect script class asks of the client's status-effect
// manager, which puts the visible side of effects on actors. The manager
// registers itself as the current one; without one the class does nothing.
#include <cstdint>

class IActionPilot;

class IStatusEffectMan {
 public:
  virtual ~IStatusEffectMan() = default;

  static IStatusEffectMan* GetCurrent();
  static void SetCurrent(IStatusEffectMan* manager);

  // The game effect with its status effect on the pilot's unit and actor;
  // the caster may be null.
  virtual void AddStatusEffect(IActionPilot& pilot, IActionPilot* caster, int32_t actionInstanceID, int32_t effectNo,
                               int32_t value) = 0;
  // The player's notice of an effect put on the player's own pilot.
  virtual void ShowPlayerEffectNotice(int32_t effectNo) = 0;
  virtual void RemoveStatusEffect(IActionPilot& pilot, int32_t effectNo) = 0;
  // The new instance's key, or -1 (no actor, no definition for the name and
  // value, or an instance of the number still there).
  virtual int32_t AddStatusEffectToActor(IActionPilot& pilot, const char* name, int32_t effectNo, int32_t scriptParam,
                                         int32_t value) = 0;
  // The first instance of the number that is not kept.
  virtual void RemoveStatusEffectFromActor(IActionPilot& pilot, int32_t effectNo) = 0;
  virtual void RemoveStatusEffectFromActor2(IActionPilot& pilot, int32_t key) = 0;
  virtual void RemoveAllStatusEffect(IActionPilot& pilot) = 0;
};
