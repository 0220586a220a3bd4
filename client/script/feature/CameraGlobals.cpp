/*
 * Gives scripts control of the camera. Most functions write the settings shared through
 * QdCameraMan::Settings() or the frustum from CameraFrustum(), so they work without a loaded world
 * and hold for whichever camera reads them. The live position and the quake need a camera manager,
 * which WorldCamera picks at each call. Event cameras go to QdEventCameraMan and take their start
 * time from the world. Install binds the functions to their script names.
 */
#include "client/script/feature/CameraGlobals.h"

#include <cmath>

#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/world/actions/CurveFunctions.h"
#include "client/world/QdEventCameraMan.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraMan.h"
#include "engine/system/NiLogger.h"

namespace {

// Not owned: whoever sets it must set null again before that manager is destroyed.
QdCameraMan* g_pkWorldCamera = nullptr;

// The camera set in place of the world's, else the loaded world's own: it
// is looked up at each use, so no pointer outlives its world.
QdCameraMan* WorldCamera() {
  if (g_pkWorldCamera != nullptr) return g_pkWorldCamera;
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? &pkWorld->GetCameraMan() : nullptr;
}

// The follow camera's placement in use.
QdCameraInfo& FollowInfo() { return QdCameraMan::Settings().m_kCurrentInfo; }

}  // namespace

void CameraGlobals::SetWorldCamera(QdCameraMan* pkCameraMan) { g_pkWorldCamera = pkCameraMan; }

void CameraGlobals::SetClassDefaultCamera(int32_t iClass) { QdCameraMan::SetClassDefaultCamera(iClass); }

// Only three of the six numbers count: (1, 200, 50) and (0, 0, 30) give distance 200, camera
// height 50 and target height 30. The translation's x and the rotation's x and y are ignored.
bool CameraGlobals::SetCameraSetting(lwPoint3 kTranslate, lwPoint3 kRotate) {
  FollowInfo().m_fDistance = kTranslate.GetY();
  FollowInfo().m_fCameraZ = kTranslate.GetZ();
  FollowInfo().m_fTargetZ = kRotate.GetZ();
  return true;
}

// With bCurrent the answer is the live camera's place in the world, provided there is a manager
// with both a mode and a camera. In all other cases it is the follow setting, laid out as
// SetCameraSetting takes it, so that it can be passed back. The caller is not told which of the
// two it got.
lwPoint3 CameraGlobals::GetCameraTrn(bool bCurrent) {
  QdCameraMan* pkCamera = bCurrent ? WorldCamera() : nullptr;
  if (pkCamera != nullptr && pkCamera->GetCameraMode() != nullptr && pkCamera->GetCamera() != nullptr) {
    return lwPoint3(pkCamera->GetCamera()->GetWorldTranslate());
  }
  return lwPoint3(0.0f, FollowInfo().m_fDistance, FollowInfo().m_fCameraZ);
}

lwPoint3 CameraGlobals::GetCameraRot() { return lwPoint3(0.0f, 0.0f, FollowInfo().m_fTargetZ); }

// The order changes on the way in: w goes first, so (1, 2, 3, 4) is stored as 4, 1, 2, 3.
// SetCameraSpeedW relies on w being at index 0.
bool CameraGlobals::SetCameraSpeed(float x, float y, float z, float w) {
  float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
  afSpeed[0] = w;
  afSpeed[1] = x;
  afSpeed[2] = y;
  afSpeed[3] = z;
  return true;
}

bool CameraGlobals::SetCameraSpeedW(float w) {
  QdCameraMan::Settings().m_afCameraSpeed[0] = w;
  return true;
}

void CameraGlobals::SetUseCameraWall(bool bOn) { QdCameraMan::Settings().m_bUseCameraWall = bOn; }

void CameraGlobals::UseCameraHeightAdjust(bool bOn) { QdCameraMan::Settings().m_bHeightAdjust = bOn; }

void CameraGlobals::UseCameraSmoothMove(bool bOn) { QdCameraMan::Settings().m_bSmoothMove = bOn; }

bool CameraGlobals::QuakeCamera(float fDuration, float fPower, int32_t iKind, float fFrequency, int32_t iCount) {
  // Logs but does not stop: 12 seconds is reported and still quakes, whereas 0 or a negative
  // duration is reported here and refused below. Written as a negation so that NaN, which fails
  // every comparison, is caught as well.
  if (!(fDuration > 0.0f && fDuration <= 10.0f))
    NiLogger(16, "[ASSERT](%s-%d) fDuring > 0.0f && fDuring <= 10.0f\n", "lwQuakeCamera", __LINE__);
  if (!(fDuration > 0.0f)) return false;
  QdCameraMan* pkCamera = WorldCamera();
  if (pkCamera == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) g_pkWorld\n", "lwQuakeCamera", __LINE__);
    return false;
  }
  // The running quake ends before its shared record is filled anew.
  pkCamera->StopQuake();
  QdCameraQuake& kQuake = QdCameraMan::Settings().m_kQuake;
  kQuake.m_fDuration = fDuration;
  kQuake.m_fFactor = fPower;
  // Time starts from zero again, otherwise the new quake would carry on from the time the last one
  // had used.
  kQuake.m_fElapsed = 0.0f;
  kQuake.m_iType = iKind;
  // The sign of the frequency is split off: -3 becomes frequency 3 with m_bPositive false.
  kQuake.m_fFreq = std::fabs(fFrequency);
  kQuake.m_iCount = iCount;
  kQuake.m_bPositive = fFrequency >= 0.0f;
  // Zero stands for a default: frequency 2 and count 1. A frequency of 0 also counts as positive.
  // Other counts, negative ones included, are kept as given.
  if (kQuake.m_fFreq == 0.0f) kQuake.m_fFreq = 2.0f;
  if (kQuake.m_iCount == 0) kQuake.m_iCount = 1;
  return true;
}

void CameraGlobals::ClearQuake() {
  if (QdCameraMan* pkCamera = WorldCamera()) pkCamera->StopQuake();
}

float CameraGlobals::GetFrustumLeft() { return CameraFrustum().m_fLeft; }
float CameraGlobals::GetFrustumRight() { return CameraFrustum().m_fRight; }
float CameraGlobals::GetFrustumTop() { return CameraFrustum().m_fTop; }
float CameraGlobals::GetFrustumBottom() { return CameraFrustum().m_fBottom; }
float CameraGlobals::GetFrustumFar() { return CameraFrustum().m_fFar; }

// Sets the four sides only; the far distance has its own setter and keeps its value.
void CameraGlobals::SetFrustum(float fLeft, float fRight, float fTop, float fBottom) {
  NiViewFrustum& kFrustum = CameraFrustum();
  kFrustum.m_fLeft = fLeft;
  kFrustum.m_fRight = fRight;
  kFrustum.m_fTop = fTop;
  kFrustum.m_fBottom = fBottom;
}

void CameraGlobals::SetFrustumFar(float fFar) { CameraFrustum().m_fFar = fFar; }

// On a cubic Bezier curve t = 0 gives p0 and t = 1 gives p3, with p1 and p2 pulling the path
// between them; t is passed on without clamping.
lwPoint3 CameraGlobals::Bezier4(lwPoint3 p0, lwPoint3 p1, lwPoint3 p2, lwPoint3 p3, float t) {
  return lwPoint3(BezierPoint(p0(), p1(), p2(), p3(), t));
}

void CameraGlobals::EventCamera(const char* pcName, bool bStart) {
  if (pcName == nullptr) return;
  // Stopping needs no time value, so it works without a world too; starting needs the world's
  // accumulated time as its base.
  if (!bStart) {
    QdEventCameraMan::Instance().Stop(pcName);
  } else if (const QdWorld* pkWorld = QdWorld::GetWorld()) {
    QdEventCameraMan::Instance().Start(pcName, pkWorld->GetAccumTime());
  }
}

void CameraGlobals::Install() {
  using lua_tinker::Body;
  lwBase::SetBody("SetClassDefaultCamera", Body<&SetClassDefaultCamera>::Call);
  lwBase::SetBody("SetCameraSetting", Body<&SetCameraSetting>::Call);
  lwBase::SetBody("SetCameraSpeed", Body<&SetCameraSpeed>::Call);
  lwBase::SetBody("SetCameraSpeedW", Body<&SetCameraSpeedW>::Call);
  lwBase::SetBody("SetUseCameraWall", Body<&SetUseCameraWall>::Call);
  lwBase::SetBody("GetCameraTrn", Body<&GetCameraTrn>::Call);
  lwBase::SetBody("GetCameraRot", Body<&GetCameraRot>::Call);
  lwBase::SetBody("UseCameraHeightAdjust", Body<&UseCameraHeightAdjust>::Call);
  lwBase::SetBody("UseCameraSmoothMove", Body<&UseCameraSmoothMove>::Call);
  lwBase::SetBody("QuakeCamera", Body<&QuakeCamera>::Call);
  lwBase::SetBody("ClearQuake", Body<&ClearQuake>::Call);
  lwBase::SetBody("GetFrustumLeft", Body<&GetFrustumLeft>::Call);
  lwBase::SetBody("GetFrustumRight", Body<&GetFrustumRight>::Call);
  lwBase::SetBody("GetFrustumTop", Body<&GetFrustumTop>::Call);
  lwBase::SetBody("GetFrustumBottom", Body<&GetFrustumBottom>::Call);
  lwBase::SetBody("SetFrustum", Body<&SetFrustum>::Call);
  lwBase::SetBody("GetFrustumFar", Body<&GetFrustumFar>::Call);
  lwBase::SetBody("SetFrustumFar", Body<&SetFrustumFar>::Call);
  lwBase::SetBody("Bezier4", Body<&Bezier4>::Call);
  lwBase::SetBody("EventCamera", Body<&EventCamera>::Call);
}
