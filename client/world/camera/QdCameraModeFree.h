#pragma once
// Mode 5: a free-flying camera. Six keys move it along its right, world up
// and view axes with an accelerating speed (it coasts while slowing); while
// the rotate button is held the mouse axes turn it, each turn spread over
// the following updates by halving.
#include <cstdint>

#include "client/world/camera/QdICameraMode.h"
#include "engine/system/NiPoint3.h"

class QdCameraModeFree : public QdICameraMode {
 public:
  enum EMoveBit : uint32_t {
    MOVE_RIGHT = 1,
    MOVE_LEFT = 2,
    MOVE_UP = 4,
    MOVE_DOWN = 8,
    MOVE_FORWARD = 16,
    MOVE_BACKWARD = 32,
  };
  enum ERotateBit : uint32_t { ROTATE_YAW = 1, ROTATE_PITCH = 2 };

  // Applies the field of view of 61.9 degrees.
  explicit QdCameraModeFree(NiCamera* camera);

  bool Update(float frameTime) override;
  bool ProcessInput(const QdCameraInput& input) override;

  // The field of view in degrees: the frustum's sides are the sine of half
  // the angle (not its tangent), the vertical ones divided by the render
  // target's aspect; it goes to the camera and the program-wide frustum.
  void SetFOV(float degrees);
  void SetMoveSpeed(float speed) { m_fMaxSpeed = speed; }
  void SetMoveAccelSpeed(float acceleration) { m_fAcceleration = acceleration; }
  void SetRotateSpeed(float speed) { m_fRotateSpeed = speed; }
  float GetPendingYaw() const { return m_fPendingYaw; }
  float GetPendingPitch() const { return m_fPendingPitch; }
  uint32_t GetRotateFlags() const { return m_uiRotateFlags; }
  float GetCurrentSpeed() const { return m_fCurrentSpeed; }

 private:
  bool ProcessKey(const QdCameraInput& input);
  // The turn in radians of a new axis value.
  float AxisDelta(float value, float previous) const;
  bool Move(float frameTime);
  bool Turn();

  float m_fRotateSpeed = 1.0f;
  float m_fPendingYaw = 0.0f;
  float m_fPendingPitch = 0.0f;
  uint32_t m_uiRotateFlags = 0;
  float m_fTargetSpeed = 0.0f;
  float m_fMaxSpeed = 300.0f;
  float m_fCurrentSpeed = 0.0f;
  float m_fAcceleration = 100.0f;
  uint32_t m_uiMoveFlags = 0;
  NiPoint3 m_kLastMove = NiPoint3(0.0f, 0.0f, 0.0f);
  bool m_bRotateEnabled = false;
  float m_fFOV = 61.9f;
  float m_fLastAxisX = 0.0f;
  float m_fLastAxisY = 0.0f;
};
