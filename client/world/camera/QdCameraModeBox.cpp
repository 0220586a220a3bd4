/*
 * Update projects the actor's position back along a blended path direction, then reduces that
 * desired point to a clamped x and a depth along y that picks a place between the two shots.
 * UpdateDirection has to run first, because the desired point is built from m_kDirection. SetActor
 * changes only whom the camera follows: the direction blend and the last camera position carry
 * over to the new actor.
 */
#include "client/world/camera/QdCameraModeBox.h"

#include <algorithm>

#include "client/world/actions/IActionActor.h"
#include "client/world/camera/DampedFollowStep.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiLogger.h"

void QdCameraModeBox::SetActor(IActionActor* actor) {
  NiLogger(17, "[QdCameraModeBox] SetActor\n");
  if (actor == nullptr) {
    client::AssertLine("QdCameraModeBox::SetActor", __LINE__, "pkActor");
    return;
  }
  m_pkActor = actor;
  actor->ResetLastFloorPos();
}

NiPoint3 QdCameraModeBox::GetActorPosition() const {
  if (m_pkActor == nullptr) {
    client::AssertLine("QdCameraModeBox::GetActorPosition", __LINE__, "m_pkActor");
    return NiPoint3::ZERO;
  }
  return m_pkActor->GetPos();
}

void QdCameraModeBox::UpdateDirection(float frameTime) {
  const NiPoint3 pathNormal = m_pkActor->GetPathNormal();
  // A zero m_kDirectionFrom marks the first run, so the camera starts with the actor's direction
  // instead of blending up from a zero vector.
  if (m_kDirectionFrom == NiPoint3::ZERO) {
    m_kDirectionFrom = m_kDirection = pathNormal;
    m_kLastCameraPos = m_pkCamera->GetWorldTranslate();
  }
  if (pathNormal != m_kPathNormal) {
    // A change in the middle of a blend starts again from the direction reached so far, which
    // avoids a jump.
    m_kDirectionFrom = m_kDirection;
    m_kPathNormal = pathNormal;
    if (m_bSmooth) {
      m_fDirBlend = 0.0f;
    } else {
      m_kDirection = pathNormal;
    }
  }
  if (m_fDirBlend < 1.0f) {
    m_fDirBlend = std::min(m_fDirBlend + frameTime, 1.0f);
    m_kDirection = m_kDirectionFrom + (m_kPathNormal - m_kDirectionFrom) * m_fDirBlend;
  }
}

bool QdCameraModeBox::Update(float frameTime) {
  if (m_pkCamera == nullptr || m_pkActor == nullptr) return false;
  UpdateDirection(frameTime);
  const NiPoint3 desired = m_pkActor->GetWorldTranslate() - m_kDirection * m_fDistance;
  const float low = std::min(m_kFarPos.y, m_kNearPos.y);
  const float high = std::max(m_kFarPos.y, m_kNearPos.y);
  // Equal heights on y would make both divisions by (high - low) below divide by zero.
  if (low == high) {
    client::AssertLine("QdCameraModeBox::Update", __LINE__, "fMinY != fMaxY");
    return false;
  }
  const bool farIsLow = m_kFarPos.y == low;
  const NiPoint3& lowPos = farIsLow ? m_kFarPos : m_kNearPos;
  const NiPoint3& highPos = farIsLow ? m_kNearPos : m_kFarPos;
  const float x = std::min(std::max(desired.x, -m_fHalfWidth), m_fHalfWidth);
  // With the default shots and a desired y of -1070, t is (-1070 + 1335) / 535, about 0.495, and z
  // comes out near 175, between 224 and 125.
  const float t = (std::min(std::max(desired.y, low), high) - low) / (high - low);
  NiPoint3 position = lowPos + (highPos - lowPos) * t;
  const NiPoint3 cameraPosition = m_pkCamera->GetWorldTranslate();
  if (position == cameraPosition) return false;
  position.x = x;
  if (m_bSmooth) {
    position = DampedFollowStep(cameraPosition, position, m_kLastCameraPos, frameTime, m_afSpeed[1], m_afSpeed[2],
                                m_afSpeed[3], 0.0f, true);
  }
  m_pkCamera->SetTranslate(position);
  // The rotation is chosen from the damped position, not from t, so it matches where the camera
  // stands now.
  const float shot = (position.y - low) / (high - low);
  NiQuaternion rotation = NiQuaternion::FastSlerp(shot, farIsLow ? m_kFarRot : m_kNearRot,
                                              farIsLow ? m_kNearRot : m_kFarRot);
  rotation.Normalize();
  m_pkCamera->SetRotate(rotation);
  m_kLastCameraPos = position;
  return true;
}
