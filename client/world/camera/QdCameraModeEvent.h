#pragma once
// Mode 9: a scripted flight of the camera to a point of view on a target
// (a position or an actor), eased along a cubic over a duration, turning to
// look at the target as it goes. The script class "CameraModeEvent" drives
// it.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/world/camera/QdICameraMode.h"
#include "engine/system/NiPoint3.h"

class QdCameraModeEvent : public QdICameraMode {
 public:
  enum EState : int32_t { STATE_MOVING = 1, STATE_IDLE = 2 };

  explicit QdCameraModeEvent(NiCamera* camera) : QdICameraMode(camera) {}
  // The manager replaces its mode at will: scripts that kept it read nil.
  ~QdCameraModeEvent() override;

  bool Update(float frameTime) override;
  int32_t GetState() const { return m_iState; }
  void SetTargetPos(const NiPoint3& target) { m_kTarget = target; }
  // The actor's position at its last floor height, unless its unit flies
  // (ability 3053 is 1); nothing without such an actor.
  void SetTargetActor(const Kt::GUID& guid);
  const NiPoint3& GetTargetPos() const { return m_kTarget; }
  // Distance and height of the end point from the target, its turn about the
  // target (yaw) and its pitch, in degrees.
  void StartMoveCamera(float duration, float distance, float height, float yaw, float pitch);
  const NiPoint3& GetEndPos() const { return m_kEnd; }

 private:
  int32_t m_iState = STATE_IDLE;
  float m_fStartTime = 0.0f;
  float m_fDuration = 0.0f;
  NiPoint3 m_kTarget = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kLookDirection = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kStart = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kCameraDirection = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fDistance = 0.0f;
  float m_fHeight = 0.0f;
  float m_fYaw = 0.0f;
  float m_fPitch = 0.0f;
  NiPoint3 m_kLookAt = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kEnd = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fLength = 0.0f;
  float m_fCubicA = 0.0f;
  float m_fCubicB = 0.0f;
};
