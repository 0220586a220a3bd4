/*
 * A flight is prepared once and then played back: the target is set first, StartMoveCamera fixes
 * the end point, look-at point and easing from it, and Update moves the camera along that plan by
 * world time. A target set later does not bend a flight under way. Update ignores its frame time
 * and returns true even when idle, so the end of a flight shows in GetState.
 */
#include "client/world/camera/QdCameraModeEvent.h"

#include <cmath>

#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/camera/ICameraWorld.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiCamera.h"

namespace {

constexpr float kEventCameraPi = 3.141592f;

// A level turn by the angle (radians), counter-clockwise seen from above.
NiPoint3 TurnAboutZ(const NiPoint3& vector, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return NiPoint3(vector.x * c - vector.y * s, vector.x * s + vector.y * c, vector.z);
}

}  // namespace

QdCameraModeEvent::~QdCameraModeEvent() { ScriptBorrowRegistry::Leave(this); }

void QdCameraModeEvent::SetTargetActor(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionActor* actor = registry != nullptr ? registry->FindActor(guid) : nullptr;
  if (actor == nullptr) return;
  m_kTarget = actor->GetPos();
  const IActionPilot* pilot = registry->FindPilot(guid);
  // Without a pilot, or with any other value of the ability, the height comes from the last floor,
  // so a jump does not lift the target.
  if (pilot == nullptr || pilot->GetAbil(3053) != 1) m_kTarget.z = actor->GetLastFloorPos().z;
}

void QdCameraModeEvent::StartMoveCamera(float duration, float distance, float height, float yaw, float pitch) {
  const IWorld* world = IWorld::GetCurrent();
  if (world == nullptr || m_pkCamera == nullptr) return;
  m_fDuration = duration;
  m_fDistance = distance;
  m_fHeight = height;
  m_fYaw = yaw;
  m_fPitch = pitch;
  m_fStartTime = world->GetAccumTime();
  m_kStart = m_pkCamera->GetWorldTranslate();
  m_kCameraDirection = m_pkCamera->GetWorldDirection();
  const ICameraWorld* cameraWorld = ICameraWorld::GetCurrent();
  NiPoint3 wallNormal;
  // Near a wall the view is lined up with the wall's normal; otherwise it keeps the direction the
  // camera has now.
  if (cameraWorld != nullptr && cameraWorld->FindNearestWallNormal(m_kTarget, wallNormal)) {
    m_kLookDirection = wallNormal;
  } else {
    m_kLookDirection = m_kCameraDirection;
  }
  // The height argument raises only this look-at point; the end point's rise comes from the pitch.
  m_kLookAt = m_kTarget + m_kLookDirection * 100.0f + NiPoint3(0.0f, 0.0f, height);
  const float slope = std::tan(pitch * kEventCameraPi / 180.0f);
  // This is distance times the cosine of the pitch. Distance 500 and pitch 30 give about 433
  // across and 250 up; with look direction (0, 1, 0) and yaw 90, the offset (0, -433, 250) turns
  // to (433, 0, 250).
  const float across = std::sqrt(distance * distance / (slope * slope + 1.0f));
  NiPoint3 end = -m_kLookDirection * across;
  end.z += slope * across;
  m_kEnd = TurnAboutZ(end, yaw * kEventCameraPi / 180.0f) + m_kTarget;
  if (duration > 0.0f) {
    m_fLength = (m_kEnd - m_kStart).Length();
    if (m_fLength == 0.0f) return;
    // The cubic covers m_fLength in the duration with zero speed at both ends. Length 600 over 2
    // gives A = -150 and B = 450, so at time 1 the camera has covered 300, half the way.
    m_fCubicA = -2.0f * m_fLength / (duration * duration * duration);
    m_fCubicB = 3.0f * m_fLength / (duration * duration);
  }
  m_iState = STATE_MOVING;
}

bool QdCameraModeEvent::Update(float) {
  const IWorld* world = IWorld::GetCurrent();
  if (m_iState != STATE_MOVING || world == nullptr || m_pkCamera == nullptr) return true;
  const float elapsed = world->GetAccumTime() - m_fStartTime;
  float ratio = 1.0f;
  if (m_fDuration > 0.0f) {
    ratio = (m_fCubicA * elapsed * elapsed * elapsed + m_fCubicB * elapsed * elapsed) / m_fLength;
  }
  // Setting the ratio to exactly 1 lands the camera on m_kEnd and makes the equality test below
  // reliable. A duration of zero or less gets here with ratio 1 and finishes in one update.
  if (ratio > 1.0f || elapsed >= m_fDuration) ratio = 1.0f;
  m_pkCamera->SetTranslate(m_kStart + (m_kEnd - m_kStart) * ratio);
  m_pkCamera->Update(0.0f);
  NiPoint3 toLook = m_kLookAt - m_kEnd;
  toLook.Unitize();
  // The gaze slides between two points 1000 ahead, one along the starting view and one from the
  // end point towards the look-at point, so it begins without a jump and turns at the same eased
  // pace as the move.
  const NiPoint3 from = m_kStart + m_kCameraDirection * 1000.0f;
  const NiPoint3 to = m_kEnd + toLook * 1000.0f;
  m_pkCamera->LookAtWorldPoint(from + (to - from) * ratio, NiPoint3(0.0f, 0.0f, 1.0f));
  if (ratio == 1.0f) m_iState = STATE_IDLE;
  return true;
}
