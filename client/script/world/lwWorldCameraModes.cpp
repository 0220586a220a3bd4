// The "World" methods that choose the camera mode and tune the active one.
// A method of one mode does nothing while another mode is active.
#include <string>

#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraAdjustInfo.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdCameraModeAni.h"
#include "client/world/camera/QdCameraModeBox.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/camera/QdCameraModeFree.h"
#include "client/world/camera/QdCameraModeMovie.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTimeController.h"

namespace {

// These numbers go into SetCameraMode and come back from GetCameraModeType, so they must match the
// camera manager's own numbering.
constexpr int32_t kNoMode = 0;
constexpr int32_t kFollowMode = 1;
constexpr int32_t kMovieMode = 2;
constexpr int32_t kFreeMode = 5;
constexpr int32_t kBoxMode = 8;
constexpr int32_t kAnimatedMode = 10;
// A movie number that OfferMovie refuses outright.
constexpr int32_t kNoMovie = -2;

// Picks the active mode by class alone: null when there is no world, no mode, or a mode of another
// class. A class derived from Mode also matches.
template <typename Mode>
Mode* ActiveMode(QdWorld* pkWorld) {
  return pkWorld != nullptr ? dynamic_cast<Mode*>(pkWorld->GetCameraMan().GetCameraMode()) : nullptr;
}

// The stricter form: the mode number must match before the class is tested. A QdCameraModeFollow
// running under a number other than 1 is found by the form above, which SetCameraFixed uses, but
// not by this one, which SetCameraZoomMax uses.
template <typename Mode>
Mode* ActiveMode(QdWorld* pkWorld, int32_t iType) {
  if (pkWorld == nullptr || pkWorld->GetCameraMan().GetCameraModeType() != iType) return nullptr;
  return ActiveMode<Mode>(pkWorld);
}

NiCamera* FindCamera(NiAVObject* pkRoot, const char* pcName) {
  if (pkRoot == nullptr || pcName == nullptr) return nullptr;
  // A name that is not found and a node that is not a camera both end as null, so callers need one
  // test.
  return NiDynamicCast<NiCamera>(pkRoot->FindByName(pcName));
}

// Controllers run on application time, clamped, restarted at the time.
void RestartClamped(NiAVObject* pkObject, float fTime) {
  // Null is allowed because the camera's target node is optional in
  // SetCameraModeByActorInObjectName.
  if (pkObject == nullptr) return;
  // Walks the linked list of this object's own controllers; those of its children keep their
  // settings.
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController != nullptr;
       pkController = pkController->GetNext()) {
    pkController->SetAnimType(NiTimeController::APP_TIME);
    pkController->SetCycleType(NiTimeController::CLAMP);
  }
  // A clamped animation holds its last key once its time has run out, so the start is moved to the
  // given time: with fTime 120 it plays from its beginning at 120 instead of standing at its end.
  NiTimeController::StartAnimations(pkObject, fTime);
}

// Starts a movie camera, driven by the actor manager marked in the world. It refuses when no
// manager is marked or when the movie is the one already held: while GetMovieCameraID gives 7,
// offering 7 returns false and changes nothing, while 8 goes on to SetMovieInfo.
bool OfferMovie(QdWorld& kWorld, int32_t iMode, int32_t iMovieNo, const char* pcMovie) {
  NiActorManager* pkAM = kWorld.GetScriptMarks().pkCameraAM;
  QdCameraMan& kCameras = kWorld.GetCameraMan();
  if (pkAM == nullptr || iMovieNo == kNoMovie || iMovieNo == kCameras.GetMovieCameraID()) return false;
  // The movie is set before the mode is switched, so a refusal leaves the current camera mode
  // running.
  if (!kCameras.SetMovieInfo(iMovieNo, pcMovie != nullptr ? pcMovie : "")) return false;
  kCameras.SetCameraMode(iMode, nullptr, pkAM);
  return true;
}

}  // namespace

void lwWorld::RegisterCameraModeMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "SetMainCamera", &lwWorld::SetMainCamera);
  lua_tinker::AddMethod<lwWorld>(L, "SetMainCameraStatus", &lwWorld::SetMainCameraStatus);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraMode", &lwWorld::SetCameraMode);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraModeByName", &lwWorld::SetCameraModeByName);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraModeByActorInObjectName", &lwWorld::SetCameraModeByActorInObjectName);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraModeMovie", &lwWorld::SetCameraModeMovie);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraModeMovie2", &lwWorld::SetCameraModeMovie2);
  lua_tinker::AddMethod<lwWorld>(L, "RemoveCameraAM", &lwWorld::RemoveCameraAM);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraMovieTranslate", &lwWorld::SetCameraMovieTranslate);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraPose", &lwWorld::SetCameraPose);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraZoomMax", &lwWorld::SetCameraZoomMax);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraFixed", &lwWorld::SetCameraFixed);
  lua_tinker::AddMethod<lwWorld>(L, "SetBoxCameraDistance", &lwWorld::SetBoxCameraDistance);
  lua_tinker::AddMethod<lwWorld>(L, "SetFreeCamFOV", &lwWorld::SetFreeCamFOV);
  lua_tinker::AddMethod<lwWorld>(L, "SetFreeCamMoveSpeed", &lwWorld::SetFreeCamMoveSpeed);
  lua_tinker::AddMethod<lwWorld>(L, "SetFreeCamMoveAccelSpeed", &lwWorld::SetFreeCamMoveAccelSpeed);
  lua_tinker::AddMethod<lwWorld>(L, "SetFreeCamRotateSpeed", &lwWorld::SetFreeCamRotateSpeed);
  lua_tinker::AddMethod<lwWorld>(L, "UseCameraAdjust", &lwWorld::UseCameraAdjust);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraAdjustInfo", &lwWorld::SetCameraAdjustInfo);
  lua_tinker::AddMethod<lwWorld>(L, "RecoverCameraAdjustInfo", &lwWorld::RecoverCameraAdjustInfo);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraAdjustCameraInfo", &lwWorld::SetCameraAdjustCameraInfo);
  lua_tinker::AddMethod<lwWorld>(L, "RemoveCameraWall", &lwWorld::RemoveCameraWall);
  lua_tinker::AddMethod<lwWorld>(L, "RecoverCameraWall", &lwWorld::RecoverCameraWall);
}

// Makes a camera of the scene itself the main one, without copying it, and registers it under its
// name. A name that is not found changes nothing.
bool lwWorld::SetMainCamera(const char* pcName) {
  QdWorld* pkWorld = World();
  NiCamera* pkCamera = pkWorld != nullptr ? FindCamera(pkWorld->GetSceneRoot(), pcName) : nullptr;
  if (pkCamera == nullptr) return false;
  // Properties, effects and transform are brought up to date first, so the manager does not
  // receive a camera with stale state.
  pkCamera->UpdateProperties();
  pkCamera->UpdateEffects();
  pkCamera->Update(0.0f);
  QdCameraMan& kCameras = pkWorld->GetCameraMan();
  kCameras.AddCamera(pcName, pkCamera);
  kCameras.SetCamera(pkCamera);
  // Mode 0 takes over from whichever mode was active, and needs neither an actor nor an actor
  // manager.
  kCameras.SetCameraMode(kNoMode, nullptr, nullptr);
  return true;
}

// Takes over the view of a scene camera through a copy. Unlike SetMainCamera, it registers no name
// and leaves the camera mode as it is.
bool lwWorld::SetMainCameraStatus(const char* pcName) {
  QdWorld* pkWorld = World();
  NiCamera* pkCamera = pkWorld != nullptr ? FindCamera(pkWorld->GetSceneRoot(), pcName) : nullptr;
  if (pkCamera == nullptr) return false;
  // The smart pointer holds the fresh clone until the manager has been given it, and frees it on
  // an early return. Working on a clone means that moving the manager's camera later does not move
  // the one in the scene.
  NiPointer<NiCamera> spCopy = NiDynamicCast<NiCamera>(pkCamera->Clone());
  if (spCopy == nullptr) return false;
  spCopy->Update(0.0f);
  pkWorld->GetCameraMan().SetCamera(spCopy);
  // CameraFrustum gives a reference to a shared frustum, so this assignment changes it for
  // everything else that reads it.
  CameraFrustum() = spCopy->GetViewFrustum();
  return true;
}

bool lwWorld::SetCameraMode(int32_t iMode, lwActor kActor) {
  QdWorld* pkWorld = World();
  // Only the follow mode insists on an actor; other modes may be chosen with a nil one, which is
  // passed on as the actor pointer the wrapper holds.
  if (pkWorld == nullptr || (kActor.IsNil() && iMode == kFollowMode)) return false;
  pkWorld->GetCameraMan().SetCameraMode(iMode, kActor.Get(), nullptr);
  // Asked after the switch, so it sees the new mode. Each call that ends in a follow camera loads
  // the file's adjustment again, which discards values set earlier through SetCameraAdjustInfo.
  if (auto* pkFollow = ActiveMode<QdCameraModeFollow>(pkWorld)) pkFollow->SetAdjustInfo(pkWorld->GetFileSettings().GetFollowAdjustInfo());
  return true;
}

bool lwWorld::SetCameraModeByName(const char* pcObject, const char* pcCamera) {
  QdWorld* pkWorld = World();
  NiAVObject* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  // The object is found first and the camera is then searched only beneath it, so several objects
  // can contain cameras of the same name.
  NiAVObject* pkObject = pkRoot != nullptr && pcObject != nullptr ? pkRoot->FindByName(pcObject) : nullptr;
  NiCamera* pkCamera = FindCamera(pkObject, pcCamera);
  // All lookups are finished before the mode changes, so a wrong name leaves the current camera
  // alone.
  if (pkCamera == nullptr) return false;
  pkWorld->GetCameraMan().SetCameraMode(kAnimatedMode, nullptr, nullptr);
  // The source camera can be set only now, because the animated mode becomes the active one with
  // the call above.
  if (auto* pkAnimated = ActiveMode<QdCameraModeAni>(pkWorld)) pkAnimated->SetSourceCamera(pkCamera);
  return true;
}

bool lwWorld::SetCameraModeByActorInObjectName(lwActor kActor, const char* pcObject, bool bRestart, int32_t,
                                               bool bFollow) {
  QdWorld* pkWorld = World();
  NiAVObject* pkRoot = kActor.IsNil() ? nullptr : kActor.Get()->GetNIFRoot();
  if (pkWorld == nullptr || pcObject == nullptr || pkRoot == nullptr) return false;
  NiCamera* pkCamera = FindCamera(pkRoot, pcObject);
  if (pkCamera == nullptr) return false;
  // The aim node is found by naming convention: for a camera "Cam01" it is "Cam01.Target". It may
  // be missing, and it is used only for the restart below.
  NiAVObject* pkTarget = pkRoot->FindByName((std::string(pcObject) + ".Target").c_str());
  pkWorld->GetCameraMan().SetCameraMode(kAnimatedMode, nullptr, nullptr);
  if (auto* pkAnimated = ActiveMode<QdCameraModeAni>(pkWorld)) {
    pkAnimated->SetSourceCamera(pkCamera);
    // The target given to the mode is the actor's root, not the ".Target" node.
    pkAnimated->SetTarget(pkRoot, bFollow);
  }
  if (bRestart) {
    // Camera and aim node are restarted at the same world time, so that their animations stay in
    // step.
    RestartClamped(pkCamera, pkWorld->GetAccumTime());
    RestartClamped(pkTarget, pkWorld->GetAccumTime());
  }
  return true;
}

// Relies on an actor manager marked beforehand and answers false without one; SetCameraModeMovie2
// marks it from an actor first.
bool lwWorld::SetCameraModeMovie(int32_t iMode, int32_t iMovieNo, const char* pcMovie) {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr && OfferMovie(*pkWorld, iMode, iMovieNo, pcMovie);
}

bool lwWorld::SetCameraModeMovie2(lwActor kActor, int32_t iMode, int32_t iMovieNo, const char* pcMovie) {
  QdWorld* pkWorld = World();
  auto* pkObject = dynamic_cast<QdIWorldObject*>(kActor.Get());
  if (pkWorld == nullptr || pkObject == nullptr) return false;
  // Must come before the offer, because OfferMovie reads this mark. The mark stays after a refused
  // offer too, until it is replaced or RemoveCameraAM clears it.
  pkWorld->GetScriptMarks().pkCameraAM = pkObject->GetActorManager();
  if (!OfferMovie(*pkWorld, iMode, iMovieNo, pcMovie)) return false;
  auto* pkMovie = ActiveMode<QdCameraModeMovie>(pkWorld, kMovieMode);
  // By now OfferMovie has already switched the mode, so false from here does not mean that the
  // camera was left unchanged.
  if (pkMovie == nullptr) return false;
  // The actor's animation drives the camera, not the world's time.
  pkMovie->SetAdvance(false);
  return true;
}

void lwWorld::RemoveCameraAM() {
  // Clearing the mark makes later movie offers fail; the mode now running is not touched.
  if (QdWorld* pkWorld = World()) pkWorld->GetScriptMarks().pkCameraAM = nullptr;
}

void lwWorld::SetCameraMovieTranslate(lwPoint3 kPosition) {
  if (auto* pkMovie = ActiveMode<QdCameraModeMovie>(World(), kMovieMode)) pkMovie->SetMovieTranslate(kPosition());
}

bool lwWorld::SetCameraPose(lwPoint3 kPosition, lwQuaternion kRotation) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return false;
  // In free mode the pose is not applied, yet the call counts as a success, so a script does not
  // take it for a failure.
  if (pkWorld->GetCameraMan().GetCameraModeType() == kFreeMode) return true;
  NiCamera* pkCamera = pkWorld->GetCameraMan().GetCamera();
  if (pkCamera == nullptr) return false;
  pkCamera->SetTranslate(kPosition());
  pkCamera->SetRotate(kRotation());
  // Updated once after both setters, so that the world transform is worked out from the new
  // position and rotation together.
  pkCamera->Update(0.0f);
  return true;
}

void lwWorld::SetCameraZoomMax(float fZoom) {
  if (auto* pkFollow = ActiveMode<QdCameraModeFollow>(World(), kFollowMode)) pkFollow->SetCameraZoomMax(fZoom);
}

bool lwWorld::SetCameraFixed(bool bFixed) {
  auto* pkFollow = ActiveMode<QdCameraModeFollow>(World());
  if (pkFollow == nullptr) return false;
  pkFollow->SetFixed(bFixed);
  return true;
}

void lwWorld::SetBoxCameraDistance(float fDistance) {
  if (auto* pkBox = ActiveMode<QdCameraModeBox>(World(), kBoxMode)) pkBox->SetDistance(fDistance);
}

void lwWorld::SetFreeCamFOV(float fDegrees) {
  if (auto* pkFree = ActiveMode<QdCameraModeFree>(World(), kFreeMode)) pkFree->SetFOV(fDegrees);
}

void lwWorld::SetFreeCamMoveSpeed(float fSpeed) {
  if (auto* pkFree = ActiveMode<QdCameraModeFree>(World(), kFreeMode)) pkFree->SetMoveSpeed(fSpeed);
}

void lwWorld::SetFreeCamMoveAccelSpeed(float fAcceleration) {
  if (auto* pkFree = ActiveMode<QdCameraModeFree>(World(), kFreeMode)) pkFree->SetMoveAccelSpeed(fAcceleration);
}

void lwWorld::SetFreeCamRotateSpeed(float fSpeed) {
  if (auto* pkFree = ActiveMode<QdCameraModeFree>(World(), kFreeMode)) pkFree->SetRotateSpeed(fSpeed);
}

void lwWorld::UseCameraAdjust(bool bUse) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) {
    client::AssertLine("lwWorld::UseCameraAdjust", __LINE__, "m_pkWorld");
    // The assert does not replace the test: the method must still leave here, or the call below
    // would go through a null world.
    return;
  }
  pkWorld->UseCameraAdjust(bUse);
}

void lwWorld::SetCameraAdjustInfo(float fA, float fB, float fC, float fD, float fE) {
  QdWorld* pkWorld = World();
  auto* pkFollow = ActiveMode<QdCameraModeFollow>(pkWorld);
  // A mode is found only through a world, so past this line pkWorld is known not to be null.
  if (pkFollow == nullptr) return;
  // Starts from a copy of the file's settings, so fields not set below keep the file's values and
  // repeated calls do not build on each other.
  QdCameraAdjustInfo kInfo = pkWorld->GetFileSettings().GetFollowAdjustInfo();
  // The arguments are not in field order, and the distance changes sign: (120, 300, 80, 50, 600)
  // gives camera height 120, distance -300, target height 80 and a range of 50 to 600.
  kInfo.m_kAdjust.m_fDistance = -fB;
  kInfo.m_kAdjust.m_fCameraZ = fA;
  kInfo.m_kAdjust.m_fTargetZ = fC;
  kInfo.m_fMinDistance = fD;
  kInfo.m_fMaxDistance = fE;
  pkFollow->SetAdjustInfo(kInfo);
}

void lwWorld::RecoverCameraAdjustInfo() {
  QdWorld* pkWorld = World();
  // Puts back the same file settings that SetCameraAdjustInfo starts from, which undoes a script's
  // changes to them.
  if (auto* pkFollow = ActiveMode<QdCameraModeFollow>(pkWorld)) pkFollow->SetAdjustInfo(pkWorld->GetFileSettings().GetFollowAdjustInfo());
}

void lwWorld::SetCameraAdjustCameraInfo(lwPoint3 kCamera, lwPoint3 kTarget) {
  auto* pkFollow = ActiveMode<QdCameraModeFollow>(World());
  if (pkFollow == nullptr) return;
  const NiPoint3& kC = kCamera();
  const NiPoint3& kT = kTarget();
  // The points go in as given, camera first and then target; no sign is turned and no file setting
  // is mixed in, unlike in SetCameraAdjustInfo.
  pkFollow->SetAdjustCameraInfo(kC.x, kC.y, kC.z, kT.x, kT.y, kT.z);
}

bool lwWorld::RemoveCameraWall(const char* pcName) {
  // A null name is reported, but the method goes on; the test in the return keeps it from reaching
  // the follow mode and makes the answer false.
  if (pcName == nullptr) client::AssertLine("lwWorld::RemoveCameraWall", __LINE__, "pkName");
  auto* pkFollow = ActiveMode<QdCameraModeFollow>(World(), kFollowMode);
  return pkFollow != nullptr && pcName != nullptr && pkFollow->RemoveCameraWall(pcName);
}

bool lwWorld::RecoverCameraWall(const char* pcName) {
  if (pcName == nullptr) client::AssertLine("lwWorld::RecoverCameraWall", __LINE__, "pkName");
  // Like RemoveCameraWall, this needs the follow mode by number, so a wall cannot be brought back
  // while another mode is active.
  auto* pkFollow = ActiveMode<QdCameraModeFollow>(World(), kFollowMode);
  return pkFollow != nullptr && pcName != nullptr && pkFollow->RecoverCameraWall(pcName);
}
