#pragma once
// What the camera asks of the current world beyond its clock (IWorld) and
// its rays (IActionWorld): the map's camera walls, its table of objects that
// fade when they hide the player, its update speed and the nearest wall
// around a point. The world implements it beside IWorld.
#include <map>

#include "engine/system/NiPoint3.h"

class NiAVObject;

// One object of the world's fade table: faded down to the alpha value while
// it stands between the player and the camera.
struct SCameraAlphaFade {
  bool bEnabled = true;
  float fAlpha = 1.0f;
};
using CONT_CAMERA_ALPHA_FADE = std::map<NiAVObject*, SCameraAlphaFade>;

class ICameraWorld {
 public:
  virtual ~ICameraWorld() = default;

  // The current world when it answers these operations; null otherwise.
  static ICameraWorld* GetCurrent();

  // The map's hidden object "camera_walls", or null.
  virtual NiAVObject* GetCameraWallRoot() const = 0;
  virtual const CONT_CAMERA_ALPHA_FADE& GetAlphaFadeTable() const = 0;
  // The update speed factor; 0 when unset.
  virtual float GetUpdateSpeed() const = 0;
  // The normal of the nearest wall hit from the point along four level
  // directions; false when none is hit.
  virtual bool FindNearestWallNormal(const NiPoint3& point, NiPoint3& normal) const = 0;
};
