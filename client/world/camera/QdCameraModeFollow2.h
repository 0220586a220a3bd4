#pragma once
// Modes 6 and 11: the mode holds its actor and never moves the camera.
#include "client/world/camera/QdICameraMode.h"

class QdCameraModeFollow2 : public QdICameraMode {
 public:
  QdCameraModeFollow2(NiCamera* camera, IActionActor* actor) : QdICameraMode(camera) { m_pkActor = actor; }

  bool Update(float) override { return false; }
  bool ProcessInput(const QdCameraInput&) override { return false; }
};
