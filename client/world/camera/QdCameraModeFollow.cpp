/*
 * Update settles the zoom, then the wall-adjusted target, then the camera's position and last its
 * rotation, with each step reading what the earlier ones left. Input and the zoom setters mostly
 * change the shared QdCameraMan settings, and the next Update turns them into motion. Code that
 * changes placement distances has to be followed by UpdateZoomLimit, which keeps the zoom range in
 * step with them. SetActor and RefreshCameraPosition skip the smoothing to put the camera in place
 * at once.
 */
#include "client/world/camera/QdCameraModeFollow.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/DampedFollowStep.h"
#include "client/world/camera/ICameraWorld.h"
#include "client/world/camera/QdCameraInput.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiLogger.h"

namespace {

// A floor at or below this height counts as no floor.
constexpr float kNoFloorZ = -100000.0f;

// If low is above high, the result is high.
float FollowClamp(float zoom, float low, float high) { return std::min(std::max(zoom, low), high); }

// Within the jump height above a known floor the height is the floor's.
bool OnFloorWithinJump(float z, const NiPoint3& floor) {
  // With a jump height of 50 and a floor at 100, a z of 130 counts as on the floor, while 99 and
  // 151 do not.
  const QdCameraSettings& settings = QdCameraMan::Settings();
  return settings.m_bHeightAdjust && floor.z > kNoFloorZ && z - floor.z >= 0.0f &&
         settings.m_fJumpHeight >= z - floor.z;
}

}  // namespace

QdCameraModeFollow::QdCameraModeFollow(NiCamera* camera, IActionActor* actor) : QdICameraMode(camera) {
  if (actor == nullptr) client::AssertLine("QdCameraModeFollow::QdCameraModeFollow", __LINE__, "pkActor");
  m_pkActor = actor;
  QdCameraSettings& settings = QdCameraMan::Settings();
  const float speeds[4] = {5.0f, 7.0f, 0.0f, 0.2f};
  std::copy(speeds, speeds + 4, settings.m_afCameraSpeed);
  // These copies give RestoreCameraPos values for the current and far placements, zoom and raise
  // even if SaveCameraPos was not called on this object.
  m_kSavedCurrent = settings.m_kCurrentInfo;
  m_kSavedFar = settings.m_kFarInfo;
  m_fSavedZoom = settings.m_fZoom;
  m_fSavedUp = settings.m_fUp;
  m_kWallPick.m_eHitMode = NiPick::FIND_FIRST;
  m_kFadePick.m_eHitMode = NiPick::FIND_ALL;
}

bool QdCameraModeFollow::Update(float frameTime) {
  QdCameraSettings& settings = QdCameraMan::Settings();
  settings.m_fZoom = FollowClamp(settings.m_fZoom, m_kAdjustInfo.m_fZoomMin, m_kAdjustInfo.m_fZoomMax);
  // m_fLastZoom starts at -1, so any zoom from 0 to 1 is applied on the first Update.
  if (settings.m_fZoom != m_fLastZoom) ApplyZoom();
  if (m_pkActor != nullptr) {
    // Position and floor go through the walls separately, each with its own previous result,
    // because the floor can later replace the target's height. The adjusted point, not the raw
    // one, becomes the next previous point.
    m_kTargetPos = AdjustTargetByWall(m_pkActor->GetPos(), m_kPrevTarget);
    m_kPrevTarget = m_kTargetPos;
    m_kTargetFloor = AdjustTargetByWall(m_pkActor->GetLastFloorPos(), m_kPrevFloor);
    m_kPrevFloor = m_kTargetFloor;
  }
  const bool moved = UpdateTranslate(frameTime);
  const bool turned = UpdateRotate(frameTime);
  if (settings.m_bOccluderFade) UpdateOccluderFade(CameraSeams::ApplicationTime(), frameTime);
  return moved || turned;
}

// Zoom 0 is the zoom-in placement and 1 the far one. A refused zoom goes back to the last accepted
// value and the placement is computed again, so zoom and m_kCurrentInfo stay in agreement.
void QdCameraModeFollow::ApplyZoom() {
  QdCameraSettings& settings = QdCameraMan::Settings();
  settings.m_kCurrentInfo = QdCameraInfo::Lerp(settings.m_kZoomInInfo, settings.m_kFarInfo, settings.m_fZoom);
  // Too close to the near plane: the zoom is refused.
  if (50.0f + 20.0f + CameraFrustum().m_fNear >
      settings.m_kCurrentInfo.m_fDistance + m_kAdjustInfo.m_kAdjust.m_fDistance) {
    settings.m_fZoom = m_fLastZoom;
    settings.m_kCurrentInfo = QdCameraInfo::Lerp(settings.m_kZoomInInfo, settings.m_kFarInfo, settings.m_fZoom);
  }
  m_fLastZoom = settings.m_fZoom;
}

bool QdCameraModeFollow::UpdateTranslate(float frameTime) {
  if (m_pkCamera == nullptr) {
    client::AssertLine("QdCameraModeFollow::UpdateTranslate", __LINE__, "m_pkCamera");
    return false;
  }
  if (m_pkActor == nullptr) {
    client::AssertLine("QdCameraModeFollow::UpdateTranslate", __LINE__, "m_pkActor");
    return false;
  }
  const IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) return false;
  const QdCameraSettings& settings = QdCameraMan::Settings();
  NiPoint3 position = m_kTargetPos;
  const NiPoint3 floor = m_pkActor->GetLastFloorPos();
  // The steps below share m_kDirection with UpdateRotate, which is why the direction blend is
  // finished before either the position or the gaze is worked out.
  m_fLastUpdateTime = world->GetAccumTime();
  // A zero m_kDirectionFrom marks the first run; the direction is taken over whole instead of
  // growing from zero.
  if (m_kDirectionFrom == NiPoint3::ZERO) {
    m_kDirectionFrom = m_kDirection = m_pkActor->GetPathNormal();
    m_kLastCameraPos = m_pkCamera->GetTranslate();
  }
  const NiPoint3 pathNormal = m_pkActor->GetPathNormal();
  // A new path direction restarts the blend from the direction reached so far, so a second turn
  // during a blend stays continuous.
  if (pathNormal != m_kPathNormal) {
    m_kDirectionFrom = m_kDirection;
    m_kPathNormal = pathNormal;
    if (settings.m_bSmoothMove) {
      m_fDirBlend = 0.0f;
    } else {
      m_kDirection = pathNormal;
    }
  }
  if (m_fDirBlend < 1.0f) {
    // The blend runs over 2 units of frame time: after 0.5 it is a quarter done.
    m_fDirBlend = FollowClamp(m_fDirBlend + frameTime / 2.0f, 0.0f, 1.0f);
    m_kDirection = m_kDirectionFrom + (m_kPathNormal - m_kDirectionFrom) * m_fDirBlend;
  }
  // Position mode 1 takes only x and y from the follow point; the height still comes from the
  // wall-adjusted target.
  if (m_iPositionMode == 1) {
    const NiPoint3 follow = m_pkActor->GetFollowPoint();
    position.x = follow.x;
    position.y = follow.y;
  }
  // Beyond the jump height, 0.7 of the accumulated jump is taken off the camera's height: 100
  // lowers the desired point by 70. On the floor branch the height is already the floor's, so
  // taking it off as well would count the jump twice.
  float jumpOffset = 0.7f * m_pkActor->GetJumpAccumHeight();
  if (OnFloorWithinJump(position.z, floor)) {
    position.z = floor.z;
    jumpOffset = 0.0f;
  }
  const QdCameraInfo& current = settings.m_kCurrentInfo;
  const QdCameraInfo& adjust = m_kAdjustInfo.m_kAdjust;
  NiPoint3 desired = position - m_kDirection * (current.m_fDistance + adjust.m_fDistance);
  desired.z += current.m_fCameraZ + adjust.m_fCameraZ;
  desired.x += current.m_fCameraX + adjust.m_fCameraX;
  if (settings.m_bHeightAdjust) desired.z -= jumpOffset;
  const NiPoint3 cameraPosition = m_pkCamera->GetTranslate();
  // Returning here leaves m_kLastCameraPos and m_kLastActorPos as they were.
  if (desired == cameraPosition) return false;
  NiPoint3 next = desired;
  if (settings.m_bSmoothMove) {
    const float* speed = settings.m_afCameraSpeed;
    const NiPoint3 step = DampedFollowStep(cameraPosition, desired, m_kLastCameraPos, frameTime, speed[1], speed[2],
                                           speed[3], 8.0f, settings.m_bHeightAdjust);
    // When the damped step does not move the camera at all, next stays the desired point, so the
    // camera closes the remaining gap instead of stopping short of it.
    if (step != cameraPosition) next = step;
  }
  m_pkCamera->SetTranslate(next);
  m_pkCamera->Update(frameTime);
  m_kLastCameraPos = m_pkCamera->GetTranslate();
  m_kLastActorPos = m_pkActor->GetPos();
  return true;
}

bool QdCameraModeFollow::UpdateRotate(float frameTime) {
  if (m_pkCamera == nullptr) {
    client::AssertLine("QdCameraModeFollow::UpdateRotate", __LINE__, "m_pkCamera");
    return false;
  }
  if (m_pkActor == nullptr) {
    client::AssertLine("QdCameraModeFollow::UpdateRotate", __LINE__, "m_pkActor");
    return false;
  }
  const QdCameraSettings& settings = QdCameraMan::Settings();
  NiPoint3 look = m_kTargetPos;
  // The same floor rule as in UpdateTranslate, here with the wall-adjusted floor, keeps a small
  // hop from tilting the view.
  if (OnFloorWithinJump(look.z, m_kTargetFloor)) look.z = m_kTargetFloor.z;
  const QdCameraInfo& current = settings.m_kCurrentInfo;
  const QdCameraInfo& adjust = m_kAdjustInfo.m_kAdjust;
  // Looking 100 past the target along the path keeps the view pointing forward when the camera is
  // close.
  look += m_kDirection * 100.0f;
  look += NiPoint3(current.m_fTargetX + adjust.m_fTargetX, current.m_fTargetY + adjust.m_fTargetY,
                   current.m_fTargetZ + adjust.m_fTargetZ);
  // This turns the camera at once, but only to obtain the aimed rotation; SetRotate below puts the
  // blended one in its place.
  m_pkCamera->LookAtWorldPoint(look, NiPoint3(0.0f, 0.0f, 1.0f));
  NiQuaternion aimed;
  aimed.FromRotation(m_pkCamera->GetRotate());
  // The same rotation on the aimed one's side of the sphere.
  if (NiQuaternion::Dot(m_kRotCurrent, aimed) < 0.0f) m_kRotCurrent = -m_kRotCurrent;
  // Each new aim restarts the blend from the rotation shown now. While the aim keeps changing, a
  // frame covers speed times frame time of what remains: at speed 5 and 0.1, half of it.
  if (aimed != m_kRotTarget) {
    m_kRotFrom = m_kRotCurrent;
    m_kRotTarget = aimed;
    m_fRotBlend = 0.0f;
  }
  if (m_fRotBlend < 1.0f) {
    // Without smoothing the blend ends in this call, which RefreshCameraPosition relies on.
    m_fRotBlend = settings.m_bSmoothMove ? m_fRotBlend + settings.m_afCameraSpeed[0] * frameTime : 1.0f;
    m_fRotBlend = FollowClamp(m_fRotBlend, 0.0f, 1.0f);
    m_kRotCurrent = NiQuaternion::FastSlerp(m_fRotBlend, m_kRotFrom, m_kRotTarget);
    m_kRotCurrent.Normalize();
  }
  m_pkCamera->SetRotate(m_kRotCurrent);
  m_pkCamera->Update(frameTime);
  return true;
}

bool QdCameraModeFollow::ProcessInput(const QdCameraInput& input) {
  const CameraSeams& seams = CameraSeams::Get();
  // mouseButtonDown is itself a callable that may be unset, so it is tested before it is called
  // below.
  if (m_pkCamera == nullptr || !seams.mouseButtonDown || m_bFixed) return false;
  if (input.uiDevice == QdCameraInput::DEVICE_KEYBOARD) return false;
  QdCameraSettings& settings = QdCameraMan::Settings();
  const float value = static_cast<float>(input.iValue);
  // A stored value of 0 means no earlier sample, so the first one gives no movement. With direct
  // input the value is already a difference and is used as it is.
  float delta = m_fLastAxisValue != 0.0f ? value - m_fLastAxisValue : 0.0f;
  if (seams.useDirectInput) delta = value;
  switch (input.uiSemantic) {
    case QdCameraInput::SEMANTIC_AXIS_Y:
      // The value is stored even with the button up, so a drag begins from the latest position and
      // does not jump.
      m_fLastAxisValue = value;
      if (seams.mouseButtonDown(1)) {
        // A delta of 40 raises m_fUp by 0.2.
        settings.m_fUp = FollowClamp(settings.m_fUp + delta / 20.0f * 0.1f, 0.0f, 1.0f);
        settings.m_kFarInfo = QdCameraInfo::Lerp(settings.m_kZoomOutInfo, settings.m_kUpInfo, settings.m_fUp);
        // The current placement has to be rebuilt here, because ApplyZoom runs only when the zoom
        // itself changes.
        settings.m_kCurrentInfo = QdCameraInfo::Lerp(settings.m_kZoomInInfo, settings.m_kFarInfo, settings.m_fZoom);
      }
      return false;
    case QdCameraInput::SEMANTIC_WHEEL:
      // Whole steps of 20: a value between -19 and 19 moves nothing.
      settings.m_fZoom -= static_cast<float>(input.iValue / 20) * 0.01f;
      settings.m_fZoom = FollowClamp(settings.m_fZoom, m_kAdjustInfo.m_fZoomMin, m_kAdjustInfo.m_fZoomMax);
      return true;
    default:
      return false;
  }
}

void QdCameraModeFollow::ResetCameraPos() {
  QdCameraMan::ApplyDefaultCamera();
  UpdateZoomLimit();
  QdCameraSettings& settings = QdCameraMan::Settings();
  settings.m_fZoom = FollowClamp(settings.m_fZoom, m_kAdjustInfo.m_fZoomMin, m_kAdjustInfo.m_fZoomMax);
  // Only the placement offsets are cleared; the distance and zoom limits in the adjust record
  // stay.
  m_kAdjustInfo.m_kAdjust = QdCameraInfo();
}

void QdCameraModeFollow::SaveCameraPos() {
  QdCameraSettings& settings = QdCameraMan::Settings();
  m_kSavedCurrent = settings.m_kCurrentInfo;
  m_kSavedFar = settings.m_kFarInfo;
  m_fSavedZoom = settings.m_fZoom;
  m_fSavedUp = settings.m_fUp;
  // The three zoom placements are saved in the shared settings and so outlive this object, unlike
  // the four members above.
  settings.m_akSavedZoomInfo[0] = settings.m_kZoomOutInfo;
  settings.m_akSavedZoomInfo[1] = settings.m_kZoomInInfo;
  settings.m_akSavedZoomInfo[2] = settings.m_kUpInfo;
}

void QdCameraModeFollow::RestoreCameraPos() {
  QdCameraSettings& settings = QdCameraMan::Settings();
  settings.m_kCurrentInfo = m_kSavedCurrent;
  settings.m_kFarInfo = m_kSavedFar;
  settings.m_fZoom = m_fSavedZoom;
  settings.m_fUp = m_fSavedUp;
  settings.m_kZoomOutInfo = settings.m_akSavedZoomInfo[0];
  settings.m_kZoomInInfo = settings.m_akSavedZoomInfo[1];
  settings.m_kUpInfo = settings.m_akSavedZoomInfo[2];
  // The limits depend on the distances just restored, so they are worked out last, and the
  // restored zoom may be clamped by them.
  UpdateZoomLimit();
}

// Converts the distance limits into zoom values on the line from the zoom-in to the zoom-out
// distance. With 200 and 1000, a maximum of 800 becomes (800 - 200) / 800 = 0.75. A limit of 0
// counts as not set, and the two may be given in either order.
void QdCameraModeFollow::UpdateZoomLimit() {
  QdCameraSettings& settings = QdCameraMan::Settings();
  const float zoomIn = settings.m_kZoomInInfo.m_fDistance;
  const float zoomOut = settings.m_kZoomOutInfo.m_fDistance;
  const float low = std::min(m_kAdjustInfo.m_fMinDistance, m_kAdjustInfo.m_fMaxDistance);
  const float high = std::max(m_kAdjustInfo.m_fMinDistance, m_kAdjustInfo.m_fMaxDistance);
  float zoomMin = low != 0.0f && low > zoomIn ? (low - zoomIn) / (zoomOut - zoomIn) : m_kAdjustInfo.m_fZoomMin;
  // The previous minimum is the upper bound here, so repeated calls can lower it but not raise it;
  // a higher one comes in through SetAdjustInfo.
  zoomMin = FollowClamp(zoomMin, 0.0f, std::min(1.0f, m_kAdjustInfo.m_fZoomMin));
  float zoomMax = high != 0.0f && high < zoomOut ? (high - zoomIn) / (zoomOut - zoomIn) : m_kAdjustInfo.m_fZoomMax;
  zoomMax = FollowClamp(zoomMax, 0.0f, std::max(1.0f, m_kAdjustInfo.m_fZoomMax));
  // Ordering the pair keeps the range valid for FollowClamp even when the two results cross.
  m_kAdjustInfo.m_fZoomMin = std::min(zoomMin, zoomMax);
  m_kAdjustInfo.m_fZoomMax = std::max(zoomMin, zoomMax);
  settings.m_fZoom = FollowClamp(settings.m_fZoom, m_kAdjustInfo.m_fZoomMin, m_kAdjustInfo.m_fZoomMax);
}

void QdCameraModeFollow::SetCameraZoomMax(float distance) {
  QdCameraSettings& settings = QdCameraMan::Settings();
  settings.m_kZoomOutInfo.m_fDistance = distance;
  // The far placement becomes the plain zoom-out one; the share of the up placement that a drag
  // mixes in returns with the next drag.
  settings.m_kFarInfo = settings.m_kZoomOutInfo;
  UpdateZoomLimit();
}

void QdCameraModeFollow::SetAdjustCameraInfo(float cameraX, float distance, float cameraZ, float targetX,
                                             float targetY, float targetZ) {
  QdCameraInfo& adjust = m_kAdjustInfo.m_kAdjust;
  adjust.m_fCameraX = cameraX;
  // This offset also counts in ApplyZoom's near-plane test, so a negative one makes close zooms be
  // refused earlier.
  adjust.m_fDistance = distance;
  adjust.m_fCameraZ = cameraZ;
  adjust.m_fTargetX = targetX;
  adjust.m_fTargetY = targetY;
  adjust.m_fTargetZ = targetZ;
}

void QdCameraModeFollow::SetAdjustInfo(const QdCameraAdjustInfo& info) {
  m_kAdjustInfo = info;
  UpdateZoomLimit();
}

NiPoint3 QdCameraModeFollow::GetActorPosition() const {
  if (m_pkActor == nullptr) {
    client::AssertLine("QdCameraModeFollow::GetActorPosition", __LINE__, "m_pkActor");
    return NiPoint3::ZERO;
  }
  return m_pkActor->GetPos();
}

void QdCameraModeFollow::SetActor(IActionActor* actor) {
  if (actor == nullptr) {
    client::AssertLine("QdCameraModeFollow::SetActor", __LINE__, "pkActor");
    return;
  }
  NiLogger(17, "[QdCameraModeFollow] SetActor %s(%p)\n", MB(actor->GetPilotGuid().str()).c_str(),
           static_cast<void*>(this));
  m_pkActor = actor;
  // The reset comes before the floor is read below, so the stored floor belongs to the new start.
  actor->ResetLastFloorPos();
  // The previous points are seeded from the new actor; otherwise the next wall adjustment would
  // compare its position with the old actor's.
  m_kLastActorPos = m_kPrevTarget = actor->GetPos();
  m_kPrevFloor = m_kTargetFloor = actor->GetLastFloorPos();
  if (const ICameraWorld* world = ICameraWorld::GetCurrent()) {
    ClearCameraWalls();
    CollectCameraWalls(world->GetCameraWallRoot());
  }
  // This comes last because it needs the new actor in place.
  RefreshCameraPosition();
}

void QdCameraModeFollow::RefreshCameraPosition() {
  if (m_pkActor == nullptr) {
    client::AssertLine("QdCameraModeFollow::RefreshCameraPosition", __LINE__, "m_pkActor");
    return;
  }
  m_pkActor->FindPathNormal(false);
  m_kTargetPos = m_pkActor->GetPos();
  QdCameraSettings& settings = QdCameraMan::Settings();
  // The switches and speeds are shared by the whole program, so they are changed only for the loop
  // and put back after it; a return added in between would leave smoothing off everywhere.
  const QdCameraSettings saved = settings;
  for (float& speed : settings.m_afCameraSpeed) speed *= 100.0f;
  settings.m_bHeightAdjust = false;
  settings.m_bSmoothMove = false;
  settings.m_bUseCameraWall = false;
  // Unsmoothed, the position is reached directly, but a direction blend already under way still
  // advances only 0.05 a round and needs about 20 rounds to finish.
  for (int round = 0; round < 100; ++round) {
    const bool moved = UpdateTranslate(0.1f);
    const bool turned = UpdateRotate(0.1f);
    if (!moved && !turned) break;
  }
  settings.m_bHeightAdjust = saved.m_bHeightAdjust;
  settings.m_bSmoothMove = saved.m_bSmoothMove;
  settings.m_bUseCameraWall = saved.m_bUseCameraWall;
  std::copy(saved.m_afCameraSpeed, saved.m_afCameraSpeed + 4, settings.m_afCameraSpeed);
}
