/*
 * Flies the camera from key and mouse input. ProcessInput only records what was asked: move bits
 * and a target speed for keys, pending yaw and pitch for the mouse axes. Update then applies it,
 * Move easing the speed and shifting the camera, Turn rotating it and halving what is pending.
 * SetFOV stands apart and writes the view frustum both to the camera and to the shared one.
 */
#include "client/world/camera/QdCameraModeFree.h"

#include <cmath>

#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraInput.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderer.h"

namespace {

constexpr float kFreeCameraPi = 3.141592f;

// Rodrigues: the vector turned by the angle about the unit axis.
NiPoint3 TurnAbout(const NiPoint3& vector, const NiPoint3& axis, float angle) {
  // The axis must have length one, or the result is scaled as well as turned.
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return vector * c + axis.Cross(vector) * s + axis * (axis.Dot(vector) * (1.0f - c));
}

float RenderTargetAspect() {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  NiRenderTargetGroup* target = renderer != nullptr ? renderer->GetDefaultRenderTargetGroup() : nullptr;
  // Without a target or with height zero the aspect is 1, which avoids a division by zero.
  if (target == nullptr || target->GetHeight(0) == 0) return 1.0f;
  return static_cast<float>(target->GetWidth(0)) / static_cast<float>(target->GetHeight(0));
}

// The move bit of an application key; 0 for other keys.
uint32_t MoveBitOfKey(uint32_t key) {
  switch (key) {
    case 1077: return QdCameraModeFree::MOVE_RIGHT;
    case 1075: return QdCameraModeFree::MOVE_LEFT;
    case 1073: return QdCameraModeFree::MOVE_UP;
    case 1081: return QdCameraModeFree::MOVE_DOWN;
    case 1072: return QdCameraModeFree::MOVE_FORWARD;
    case 1080: return QdCameraModeFree::MOVE_BACKWARD;
    default: return 0;
  }
}

}  // namespace

// The base class has stored the camera and the member defaults are set by now, so SetFOV can read
// both.
QdCameraModeFree::QdCameraModeFree(NiCamera* camera) : QdICameraMode(camera) { SetFOV(m_fFOV); }

void QdCameraModeFree::SetFOV(float degrees) {
  m_fFOV = degrees;
  if (m_pkCamera == nullptr) return;
  // At 61.9 degrees this is the sine of 30.95 degrees, about 0.514; with an aspect of 1.6 the top
  // is then about 0.321.
  const float side = std::sin(degrees / 2.0f * 2.0f * kFreeCameraPi / 360.0f);
  const float aspect = RenderTargetAspect();
  // Starting from the camera's own frustum keeps the fields not set here, such as the far plane.
  NiViewFrustum frustum = m_pkCamera->GetViewFrustum();
  frustum.m_fLeft = -side;
  frustum.m_fRight = side;
  frustum.m_fTop = side / aspect;
  frustum.m_fBottom = -side / aspect;
  m_pkCamera->SetViewFrustum(frustum);
  CameraFrustum() = frustum;
}

bool QdCameraModeFree::ProcessInput(const QdCameraInput& input) {
  if (input.uiDevice == QdCameraInput::DEVICE_KEYBOARD) return ProcessKey(input);
  const float value = static_cast<float>(input.iValue);
  switch (input.uiSemantic) {
    case QdCameraInput::SEMANTIC_ROTATE_BUTTON:
      m_bRotateEnabled = input.iValue != 0;
      return true;
    case QdCameraInput::SEMANTIC_AXIS_X: {
      const float delta = AxisDelta(value, m_fLastAxisX);
      // Stored even while the rotate button is up, so that pressing it does not turn the camera by
      // the whole way the mouse went in the meantime.
      m_fLastAxisX = value;
      if (m_bRotateEnabled) {
        // The new delta replaces what is left of the earlier one; it is not added to it.
        m_fPendingYaw = delta;
        m_uiRotateFlags |= ROTATE_YAW;
      }
      return true;
    }
    case QdCameraInput::SEMANTIC_AXIS_Y: {
      const float delta = AxisDelta(value, m_fLastAxisY);
      m_fLastAxisY = value;
      if (m_bRotateEnabled) {
        m_fPendingPitch = delta;
        m_uiRotateFlags |= ROTATE_PITCH;
      }
      return true;
    }
    default:
      return false;
  }
}

bool QdCameraModeFree::ProcessKey(const QdCameraInput& input) {
  const uint32_t bit = MoveBitOfKey(input.uiKey);
  if (bit == 0) return false;
  if (input.bPressed) {
    m_uiMoveFlags |= bit;
    m_fTargetSpeed = m_fMaxSpeed;
  } else {
    m_uiMoveFlags &= ~bit;
    // Slowing down starts only when the last move key is up; until then the target stays at the
    // maximum.
    if (m_uiMoveFlags == 0) m_fTargetSpeed = 0.0f;
  }
  return true;
}

float QdCameraModeFree::AxisDelta(float value, float previous) const {
  // A previous value of 0 counts as no earlier value, so the first event causes no jump. From 100
  // to 104 the delta is 4, about 0.07 radians.
  float delta = previous != 0.0f ? value - previous : 0.0f;
  // With direct input the axis value is itself the movement, so nothing is subtracted.
  if (CameraSeams::Get().useDirectInput) delta = value;
  return delta * kFreeCameraPi / 180.0f;
}

bool QdCameraModeFree::Update(float frameTime) {
  if (m_pkCamera == nullptr) return false;
  // Both calls are made before the results are joined; with the calls inside the || a move would
  // skip the turn.
  const bool moved = Move(frameTime);
  const bool turned = Turn();
  return moved || turned;
}

bool QdCameraModeFree::Move(float frameTime) {
  // The default acceleration of 100 adds 10 in a tenth of a second and reaches the maximum of 300
  // after three seconds. The clamps below stop the speed from overshooting its target.
  const float step = std::fabs(m_fAcceleration) * frameTime;
  if (m_fCurrentSpeed < m_fTargetSpeed) {
    m_fCurrentSpeed = std::fmin(m_fCurrentSpeed + step, m_fTargetSpeed);
  } else {
    m_fCurrentSpeed = std::fmax(m_fCurrentSpeed - step, m_fTargetSpeed);
  }
  if (!(m_fCurrentSpeed > 0.0f)) return false;
  if (m_uiMoveFlags != 0) {
    const NiPoint3 right = m_pkCamera->GetWorldRightVector();
    const NiPoint3 view = m_pkCamera->GetWorldDirection();
    const NiPoint3 up(0.0f, 0.0f, 1.0f);
    NiPoint3 move(0.0f, 0.0f, 0.0f);
    if (m_uiMoveFlags & MOVE_RIGHT) move += right;
    if (m_uiMoveFlags & MOVE_LEFT) move += -right;
    if (m_uiMoveFlags & MOVE_UP) move += up;
    if (m_uiMoveFlags & MOVE_DOWN) move += -up;
    if (m_uiMoveFlags & MOVE_FORWARD) move += view;
    if (m_uiMoveFlags & MOVE_BACKWARD) move += -view;
    // Kept so that the camera coasts on in the last direction once all keys are up.
    m_kLastMove = move;
  }
  m_pkCamera->SetTranslate(m_pkCamera->GetTranslate() + m_kLastMove * (m_fCurrentSpeed * frameTime));
  return true;
}

// A pending 0.07 turns the camera by 0.07, 0.035 and 0.0175 over three updates, each times the
// rotate speed; the next half, 0.00875, is cut to zero.
bool QdCameraModeFree::Turn() {
  if (m_fPendingYaw == 0.0f && m_fPendingPitch == 0.0f) return false;
  NiPoint3 right = m_pkCamera->GetWorldRightVector();
  NiPoint3 up = m_pkCamera->GetWorldUpVector();
  if (m_fPendingYaw != 0.0f) {
    // Yaw goes about the world's vertical, not the camera's up, so a level camera stays level.
    const NiPoint3 axis(0.0f, 0.0f, -1.0f);
    right = TurnAbout(right, axis, m_fPendingYaw * m_fRotateSpeed);
    up = TurnAbout(up, axis, m_fPendingYaw * m_fRotateSpeed);
  }
  // Pitch turns about the right vector, which therefore stays as it is.
  if (m_fPendingPitch != 0.0f) up = TurnAbout(up, -right, m_fPendingPitch * m_fRotateSpeed);
  // The columns are view, up and right, and up cross right gives the view: y cross z is x for an
  // unturned camera.
  m_pkCamera->SetRotate(NiMatrix3(up.Cross(right), up, right));
  for (float* pending : {&m_fPendingYaw, &m_fPendingPitch}) {
    *pending /= 2.0f;
    // Without the cut-off, halving would leave tiny turns for many more updates and Update would
    // keep reporting a change.
    if (std::fabs(*pending) < 0.01f) *pending = 0.0f;
  }
  if (m_fPendingYaw == 0.0f && m_fPendingPitch == 0.0f) m_uiRotateFlags = 0;
  return true;
}
