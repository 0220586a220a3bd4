#pragma once
// Mode 8: a camera kept inside the box of an arena. It sits behind the
// followed actor along the actor's path, its sideways position held within
// the box's half-width, and blends between a far and a near shot (position
// and rotation) by how deep into the box the desired position lies.
#include "client/world/camera/QdICameraMode.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

class QdCameraModeBox : public QdICameraMode {
 public:
  QdCameraModeBox(NiCamera* camera, IActionActor* actor) : QdICameraMode(camera) { m_pkActor = actor; }

  bool Update(float frameTime) override;
  void SetActor(IActionActor* actor) override;
  // Script "SetBoxCameraDistance".
  void SetDistance(float distance) { m_fDistance = distance; }
  NiPoint3 GetActorPosition() const;

 private:
  void UpdateDirection(float frameTime);

  float m_fDistance = 470.0f;
  float m_fHalfWidth = 140.0f;
  NiPoint3 m_kLastCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fDirBlend = 1.0f;
  NiPoint3 m_kPathNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kDirection = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kDirectionFrom = NiPoint3(0.0f, 0.0f, 0.0f);
  bool m_bSmooth = true;
  float m_afSpeed[4] = {5.0f, 7.0f, 0.0f, 1.0f};
  NiPoint3 m_kFarPos = NiPoint3(0.0f, -1335.0f, 224.0f);
  NiQuaternion m_kFarRot = NiQuaternion(0.5368f, 0.4599f, 0.5356f, 0.4599f);
  NiPoint3 m_kNearPos = NiPoint3(0.0f, -800.0f, 125.0f);
  NiQuaternion m_kNearRot = NiQuaternion(0.51f, 0.4906f, 0.5075f, 0.4894f);
};
