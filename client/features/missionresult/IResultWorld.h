#pragma once
// What the result screens and their reward cubes ask of the loaded world:
// its clock and ground attributes, its camera, sounds at the player's
// actor and the effects they hang on the cubes.
#include <cstdint>
#include <string>

#include "engine/system/NiPointer.h"

class NiAVObject;
class NiCamera;

class IResultWorld {
 public:
  virtual ~IResultWorld() = default;
  virtual bool IsLoaded() const = 0;
  // Seconds; 0 without a world.
  virtual float GetAccumTime() const = 0;
  // False without a world.
  virtual bool IsGroundAttr(int32_t iMask) const = 0;
  // The camera manager's current camera; null without a world.
  virtual NiCamera* GetCamera() const = 0;
  // The camera manager's input lock, held while a screen shows; taking it
  // settles a camera quake under way.
  virtual void SetCameraResultMode(bool bOn) = 0;
  // The black filter over the world fading between the alphas; a fade to 0
  // takes the filter away at its end.
  virtual void FadeFocusFilter(float fFromAlpha, float fToAlpha, float fSeconds) = 0;
  // A one-shot sound at the local player's actor (distances 80 and 180);
  // false, nothing played, without the player's pilot or actor.
  virtual bool PlaySoundAtPlayer(const std::string& kId) = 0;
  // A new instance of the effect, or null.
  virtual NiPointer<NiAVObject> CreateEffect(const std::string& kId, float fScale) = 0;
  // Queues the monsters whose grade (ability 4007) is the value for
  // removal; nothing without a world.
  virtual void RemoveGradeMonsters(int32_t iGrade) = 0;
  // The talk balloons over the actors close.
  virtual void CloseTextBalloons() = 0;
  // Whether talk balloons show at all.
  virtual void EnableTextBalloons(bool bOn) = 0;
};

// The world the result screens use; null (no world) until the program sets
// it.
IResultWorld* ResultWorld();
void SetResultWorld(IResultWorld* pkWorld);
