#pragma once
// Mode 3: the camera stands on the line from the world origin through the
// followed actor, beyond the actor at the current placement's distance and
// height, and turns to look at the ground under the actor.
#include "client/world/camera/QdICameraMode.h"
#include "engine/system/NiPoint3.h"

class QdCameraModeCircle : public QdICameraMode {
 public:
  // Sets the program-wide camera speeds to (4.5, 2, 4, 20).
  QdCameraModeCircle(NiCamera* camera, IActionActor* actor);

  bool Update(float frameTime) override;

 private:
  bool UpdateTranslate(float frameTime);
  bool UpdateRotate(float frameTime);
  // The actor's translation with the height of the ground under it.
  NiPoint3 FindGround() const;

  NiPoint3 m_kGround = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kLastDesired = NiPoint3(0.0f, 0.0f, 0.0f);
};
