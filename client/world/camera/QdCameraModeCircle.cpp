/*
 * Update first moves the camera and then turns it, and the order matters: UpdateTranslate stores
 * the ground point in m_kGround, and UpdateRotate aims at it from the new camera position.
 * Distances, heights and speeds are read from the shared QdCameraMan settings on each call, so a
 * change there takes effect on the next Update.
 */
#include "client/world/camera/QdCameraModeCircle.h"

#include <algorithm>

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/camera/DampedFollowStep.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiCamera.h"

QdCameraModeCircle::QdCameraModeCircle(NiCamera* camera, IActionActor* actor) : QdICameraMode(camera) {
  m_pkActor = actor;
  // UpdateRotate uses entry 0 as its turning speed; UpdateTranslate hands entries 1 to 3 to
  // DampedFollowStep.
  const float speeds[4] = {4.5f, 2.0f, 4.0f, 20.0f};
  std::copy(speeds, speeds + 4, QdCameraMan::Settings().m_afCameraSpeed);
}

bool QdCameraModeCircle::Update(float frameTime) {
  const bool moved = UpdateTranslate(frameTime);
  const bool turned = UpdateRotate(frameTime);
  return moved || turned;
}

NiPoint3 QdCameraModeCircle::FindGround() const {
  NiPoint3 ground = m_pkActor->GetTranslate();
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (world == nullptr) {
    client::AssertLine("QdCameraModeCircle::UpdateTranslate", __LINE__, "pkWorld");
    return ground;
  }
  // Static shapes of every group, 300 down from 10 above the actor.
  const NiPoint3 hit = world->ThrowRay(ground + NiPoint3(0.0f, 0.0f, 10.0f), NiPoint3(0.0f, 0.0f, -1.0f), 300.0f, 1, -1);
  // A hit of (-1, -1, -1) stands for a miss, and the actor's own height is then kept. Starting the
  // ray 10 higher lets it meet a floor level with the actor's position.
  if (hit != NiPoint3(-1.0f, -1.0f, -1.0f)) ground.z = hit.z;
  return ground;
}

bool QdCameraModeCircle::UpdateTranslate(float frameTime) {
  if (m_pkCamera == nullptr || m_pkActor == nullptr) return false;
  m_kGround = FindGround();
  // The ground point doubles as the vector from the origin. For ground (300, 400, 0) and distance
  // 500 the direction is (0.6, 0.8, 0) and the desired point (600, 800) before the height is
  // added.
  NiPoint3 direction = m_kGround;
  direction.Unitize();
  const QdCameraSettings& settings = QdCameraMan::Settings();
  NiPoint3 desired = m_kGround + direction * settings.m_kCurrentInfo.m_fDistance;
  desired.z += settings.m_kCurrentInfo.m_fCameraZ;
  const NiPoint3 cameraPosition = m_pkCamera->GetTranslate();
  if (desired == cameraPosition) return false;
  const float* speed = settings.m_afCameraSpeed;
  m_pkCamera->SetTranslate(DampedFollowStep(cameraPosition, desired, m_kLastDesired, frameTime, speed[1], speed[2],
                                            speed[3], 0.0f, true));
  m_pkCamera->Update(frameTime);
  m_kLastDesired = desired;
  return true;
}

bool QdCameraModeCircle::UpdateRotate(float frameTime) {
  if (m_pkCamera == nullptr || m_pkActor == nullptr) return false;
  NiPoint3 look = m_kGround;
  look.z += QdCameraMan::Settings().m_kCurrentInfo.m_fTargetZ;
  NiQuaternion from;
  from.FromRotation(m_pkCamera->GetRotate());
  // The camera is aimed fully only to read the target rotation; SetRotate below replaces it with a
  // partial turn, so the old rotation must be read before this call.
  m_pkCamera->LookAtWorldPoint(look, NiPoint3(0.0f, 0.0f, 1.0f));
  NiQuaternion to;
  to.FromRotation(m_pkCamera->GetRotate());
  // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
  // shorter way round.
  if (NiQuaternion::Dot(from, to) < 0.0f) from = -from;
  NiQuaternion turned =
      NiQuaternion::FastSlerp(std::min(QdCameraMan::Settings().m_afCameraSpeed[0] * frameTime, 1.0f), from, to);
  turned.Normalize();
  m_pkCamera->SetRotate(turned);
  m_pkCamera->Update(frameTime);
  return turned != from;
}
