/*
 * Owns the one active camera mode and holds the current engine camera and the named ones.
 * SetCameraMode deletes the old mode and BuildMode creates the next with the camera current at
 * that moment; saving, restoring, input and actor removal are then passed on to that mode. A movie
 * needs SetMovieInfo before the switch, because BuildMode reads the stored id and script. Zoom and
 * placements live in the static settings, which all managers share.
 */
#include "client/world/camera/QdCameraMan.h"

#include "client/world/actions/IActionActor.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraModeAni.h"
#include "client/world/camera/QdCameraModeBox.h"
#include "client/world/camera/QdCameraModeCircle.h"
#include "client/world/camera/QdCameraModeEvent.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/camera/QdCameraModeFollow2.h"
#include "client/world/camera/QdCameraModeFree.h"
#include "client/world/camera/QdCameraModeMovie.h"
#include "client/world/camera/QdCameraModeScript.h"
#include "client/world/objects/ClientServices.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiLogger.h"

QdCameraMan::QdCameraMan() = default;

QdCameraMan::~QdCameraMan() { delete m_pkCameraMode; }

QdCameraSettings& QdCameraMan::Settings() {
  static QdCameraSettings settings;
  return settings;
}

void QdCameraMan::ApplyDefaultCamera() {
  QdCameraSettings& settings = Settings();
  settings.m_kCurrentInfo = settings.m_kDefaultInfo;
  settings.m_kFarInfo = settings.m_kZoomOutInfo;
  settings.m_fUp = 0.0f;
  settings.m_fZoom = 1.0f;
  const float zoomIn = settings.m_kZoomInInfo.m_fDistance;
  const float zoomOut = settings.m_kZoomOutInfo.m_fDistance;
  // The zoom is where the default distance lies between the two ends: with zoom-in 200, zoom-out
  // 600 and default 300 it is 0.25. Ends 10 or less apart keep the zoom at 1, which avoids
  // dividing by almost nothing. The result is not clamped, so a default outside the ends gives a
  // zoom below 0 or above 1.
  if (zoomOut - zoomIn > 10.0f || zoomIn - zoomOut > 10.0f) {
    settings.m_fZoom = (settings.m_kDefaultInfo.m_fDistance - zoomIn) / (zoomOut - zoomIn);
  }
}

void QdCameraMan::SetClassDefaultCamera(int32_t classIndex) {
  if (classIndex < 0 || classIndex >= QdCameraSettings::kClassCount) return;
  // Overwrites the shared default placement, so later ApplyDefaultCamera calls go on using the
  // class's values until something writes that record again.
  Settings().m_kDefaultInfo = Settings().m_akClassInfo[classIndex];
  ApplyDefaultCamera();
}

void QdCameraMan::SetCameraMode(int32_t mode, IActionActor* actor, NiActorManager* actorManager) {
  if (m_eCameraMode != CAMERA_NONE) {
    // Update also calls this hook when the movie's animation ends, and leaves the mode number at
    // movie, so the hook can run more than once for one hide.
    if (m_eCameraMode == CAMERA_MOVIE && CameraSeams::Get().restoreHpBar) CameraSeams::Get().restoreHpBar();
    // The old mode must go before the new one is built, since its destructor may write shared
    // state: the ani mode puts back the saved view frustum, which would undo a frustum set by its
    // successor.
    delete m_pkCameraMode;
    // BuildMode may create nothing, so the pointer is cleared first; the other methods take null
    // to mean that no mode is active.
    m_pkCameraMode = nullptr;
  }
  // Compared unsigned: negative numbers are invalid too.
  if (static_cast<uint32_t>(mode) > CAMERA_FOLLOW2_B) {
    NiLogger(9, "[QdCameraMan] SetCamera, invalid camed mode %d\n", mode);
  } else {
    BuildMode(mode, actor, actorManager);
  }
  // Stored after building, so code that runs inside BuildMode still reads the previous number.
  m_eCameraMode = mode;
}

void QdCameraMan::BuildMode(int32_t mode, IActionActor* actor, NiActorManager* actorManager) {
  const bool needsActor = mode == CAMERA_FOLLOW || mode == CAMERA_FOLLOW2 || mode == CAMERA_FOLLOW_POINT ||
                          mode == CAMERA_BOX || mode == CAMERA_FOLLOW2_B;
  if (needsActor && actor == nullptr) client::AssertLine("QdCameraMan::SetCameraMode", __LINE__, "pkActor");
  switch (mode) {
    case CAMERA_NONE:
      ClearMovie();
      return;
    case CAMERA_FOLLOW:
    case CAMERA_FOLLOW_POINT: {
      // Both follow modes share this class and differ in the position mode set below.
      auto* follow = new QdCameraModeFollow(m_spCamera, actor);
      m_pkCameraMode = follow;
      follow->Update(0.0f);
      // Forgetting the movie id lets SetMovieInfo accept the same movie again. The circle, script,
      // free, event and ani modes keep the id, so it stays refused while they run.
      ClearMovie();
      if (actor != nullptr) follow->SetActor(actor);
      follow->SetPositionMode(mode == CAMERA_FOLLOW_POINT ? 1 : 0);
      follow->UpdateZoomLimit();
      return;
    }
    case CAMERA_MOVIE: {
      if (actorManager == nullptr) client::AssertLine("QdCameraMan::SetCameraMode", __LINE__, "spAM");
      auto* movie = new QdCameraModeMovie(m_spCamera, actorManager);
      m_pkCameraMode = movie;
      // The id and script come from the last SetMovieInfo call. They are handed over before the
      // first Update, so that the movie is already chosen when it runs.
      movie->SetAnimation(m_iMovieCameraID, m_kMovieScript);
      movie->Update(0.0f);
      if (CameraSeams::Get().hideHpBarForMovie) CameraSeams::Get().hideHpBarForMovie();
      return;
    }
    case CAMERA_CIRCLE:
      m_pkCameraMode = new QdCameraModeCircle(m_spCamera, actor);
      m_pkCameraMode->Update(0.0f);
      return;
    case CAMERA_SCRIPT:
      m_pkCameraMode = new QdCameraModeScript(m_spCamera);
      m_pkCameraMode->Update(0.0f);
      return;
    case CAMERA_FREE:
      m_pkCameraMode = new QdCameraModeFree(m_spCamera);
      m_pkCameraMode->Update(0.0f);
      return;
    case CAMERA_FOLLOW2:
    case CAMERA_FOLLOW2_B:
      m_pkCameraMode = new QdCameraModeFollow2(m_spCamera, actor);
      m_pkCameraMode->Update(0.0f);
      ClearMovie();
      return;
    case CAMERA_BOX:
      m_pkCameraMode = new QdCameraModeBox(m_spCamera, actor);
      m_pkCameraMode->Update(0.0f);
      ClearMovie();
      if (actor != nullptr) m_pkCameraMode->SetActor(actor);
      return;
    case CAMERA_EVENT:
      m_pkCameraMode = new QdCameraModeEvent(m_spCamera);
      return;
    case CAMERA_ANI:
      // There is no first Update here: until SetSourceCamera has given the mode a camera to copy,
      // its Update changes nothing and returns false.
      m_pkCameraMode = new QdCameraModeAni(m_spCamera);
      return;
    default:
      return;
  }
}

void QdCameraMan::ClearMovie() {
  m_iMovieCameraID = NO_MOVIE;
  m_kMovieScript.clear();
}

void QdCameraMan::SaveCameraPos() {
  if (m_pkCameraMode == nullptr) {
    client::AssertLine("QdCameraMan::SaveCameraPos", __LINE__, "m_pkCameraMode");
    return;
  }
  m_pkCameraMode->SaveCameraPos();
}

void QdCameraMan::RestoreCameraPos() {
  if (m_pkCameraMode == nullptr) {
    client::AssertLine("QdCameraMan::RestoreCameraPos", __LINE__, "m_pkCameraMode");
    return;
  }
  m_pkCameraMode->RestoreCameraPos();
}

void QdCameraMan::ResetCameraPos() {
  if (m_pkCameraMode == nullptr) {
    client::AssertLine("QdCameraMan::ResetCameraPos", __LINE__, "m_pkCameraMode");
    return;
  }
  m_pkCameraMode->ResetCameraPos();
}

void QdCameraMan::RefreshCamera() {
  if (m_pkCameraMode == nullptr) {
    client::AssertLine("QdCameraMan::RefreshCamera", __LINE__, "m_pkCameraMode");
    return;
  }
  if (m_eCameraMode != CAMERA_FOLLOW && m_eCameraMode != CAMERA_FOLLOW_POINT) return;
  // The cast tells the compiler what the check above established, as RefreshCameraPosition is
  // called on the follow class and not through the mode's base.
  if (auto* follow = dynamic_cast<QdCameraModeFollow*>(m_pkCameraMode)) follow->RefreshCameraPosition();
}

namespace {

// Properties and effects pushed down, then the camera placed at time 0.
void PrepareCamera(NiCamera* camera) {
  camera->UpdateProperties();
  camera->UpdateEffects();
  camera->Update(0.0f);
}

}  // namespace

void QdCameraMan::AddCamera(const std::string& name, NiCamera* camera) {
  if (camera != nullptr) PrepareCamera(camera);
  // A repeated name replaces the earlier entry. The smart pointer in the map shares ownership, so
  // the camera lives at least as long as its entry. A null camera is stored too, and FindCamera
  // then answers as for an unknown name.
  m_kCameraMap[name] = camera;
}

// Drops only the map's reference: a removed camera that is also the current one stays current
// through m_spCamera.
bool QdCameraMan::RemoveCamera(const std::string& name) { return m_kCameraMap.erase(name) != 0; }

NiCamera* QdCameraMan::FindCamera(const std::string& name) const {
  const auto found = m_kCameraMap.find(name);
  return found != m_kCameraMap.end() ? found->second : nullptr;
}

void QdCameraMan::SetCamera(const std::string& name) {
  const auto found = m_kCameraMap.find(name);
  // Not prepared again, since AddCamera did that on registration. The active mode keeps its old
  // camera until the next Update hands it this one.
  if (found != m_kCameraMap.end()) m_spCamera = found->second;
}

void QdCameraMan::SetCamera(NiCamera* camera) {
  // Null is allowed and leaves the manager without a camera; Update then returns at once.
  m_spCamera = camera;
  if (camera != nullptr) PrepareCamera(camera);
}

bool QdCameraMan::SetMovieInfo(int32_t id, const std::string& script) {
  // Refusing the id already held keeps the stored script unchanged, even when the caller passes a
  // different one.
  if (id == NO_MOVIE || id == m_iMovieCameraID) return false;
  m_iMovieCameraID = id;
  m_kMovieScript = script;
  return true;
}

bool QdCameraMan::ProcessInput(const QdCameraInput& input) {
  if (m_pkCameraMode == nullptr || m_bInputLock) return true;
  return m_pkCameraMode->ProcessInput(input);
}

void QdCameraMan::NotifyActorRemove(IActionActor* actor) {
  if (m_pkCameraMode != nullptr && actor != nullptr) m_pkCameraMode->NotifyActorRemove(actor);
}
