// The camera methods of "World": each forwards to the world's camera
// manager, or to its active mode where one is needed.
#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdICameraMode.h"
#include "engine/scene/NiCamera.h"

namespace {

// The number GetCameraModeType gives for the movie mode. lwWorldCameraModes.cpp has its own
// constant for it, kMovieMode, and the two must stay equal.
constexpr int32_t kMovieCamera = 2;

}  // namespace

void lwWorld::RegisterCameraMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "SetCamera", &lwWorld::SetCamera);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraModeInPlayer", &lwWorld::SetCameraModeInPlayer);
  lua_tinker::AddMethod<lwWorld>(L, "GetCameraMove_ID", &lwWorld::GetCameraMove_ID);
  lua_tinker::AddMethod<lwWorld>(L, "GetCameraPosByName", &lwWorld::GetCameraPosByName);
  lua_tinker::AddMethod<lwWorld>(L, "ResetCamera", &lwWorld::ResetCamera);
  lua_tinker::AddMethod<lwWorld>(L, "RefreshCamera", &lwWorld::RefreshCamera);
  lua_tinker::AddMethod<lwWorld>(L, "SaveCameraPos", &lwWorld::SaveCameraPos);
  lua_tinker::AddMethod<lwWorld>(L, "RestoreCameraPos", &lwWorld::RestoreCameraPos);
  lua_tinker::AddMethod<lwWorld>(L, "ResetCameraPos", &lwWorld::ResetCameraPos);
  lua_tinker::AddMethod<lwWorld>(L, "GetCameraZoom", &lwWorld::GetCameraZoom);
  lua_tinker::AddMethod<lwWorld>(L, "SetCameraZoom", &lwWorld::SetCameraZoom);
  // Chained here so that one call registers both sets; without it scripts would lose SetCameraMode
  // and the other mode methods.
  RegisterCameraModeMethods(L);
}

void lwWorld::SetCamera(const char* pcName) {
  QdWorld* pkWorld = World();
  if (pkWorld != nullptr && pcName != nullptr) pkWorld->GetCameraMan().SetCamera(pcName);
}

// True says only that a world exists: with no player actor the mode stays as it was and the answer
// is still true.
bool lwWorld::SetCameraModeInPlayer(int32_t iMode) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return false;
  // The cast gives null both for a missing player and for one that is not a QdActor, so one test
  // covers both.
  auto* pkActor = dynamic_cast<QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  if (pkActor != nullptr) pkWorld->GetCameraMan().SetCameraMode(iMode, pkActor, nullptr);
  return true;
}

int32_t lwWorld::GetCameraMove_ID() const {
  QdWorld* pkWorld = World();
  // The movie number is reported only while the movie mode is active. OfferMovie asks the manager
  // directly, without this mode test.
  if (pkWorld == nullptr || pkWorld->GetCameraMan().GetCameraModeType() != kMovieCamera) return 0;
  return pkWorld->GetCameraMan().GetMovieCameraID();
}

lwPoint3 lwWorld::GetCameraPosByName(const char*) const {
  QdWorld* pkWorld = World();
  NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCameraMan().GetCamera() : nullptr;
  // A world can be without a camera, so the default point covers both cases.
  return pkCamera != nullptr ? lwPoint3(pkCamera->GetTranslate()) : lwPoint3();
}

// Acts on the active mode and does nothing when there is none, whereas ResetCameraPos goes to the
// manager itself.
void lwWorld::ResetCamera() {
  QdWorld* pkWorld = World();
  QdICameraMode* pkMode = pkWorld != nullptr ? pkWorld->GetCameraMan().GetCameraMode() : nullptr;
  if (pkMode != nullptr) pkMode->ResetCameraPos();
}

void lwWorld::RefreshCamera() {
  if (QdWorld* pkWorld = World()) pkWorld->GetCameraMan().RefreshCamera();
}

// No copy of the position is kept here; RestoreCameraPos depends on what the manager has stored.
void lwWorld::SaveCameraPos() {
  if (QdWorld* pkWorld = World()) pkWorld->GetCameraMan().SaveCameraPos();
}

void lwWorld::RestoreCameraPos() {
  if (QdWorld* pkWorld = World()) pkWorld->GetCameraMan().RestoreCameraPos();
}

void lwWorld::ResetCameraPos() {
  if (QdWorld* pkWorld = World()) pkWorld->GetCameraMan().ResetCameraPos();
}

// The zoom is static in QdCameraMan, so it does not belong to one world; the world test only
// decides whether scripts may reach it. 0 is the answer when there is no world.
float lwWorld::GetCameraZoom() const { return World() != nullptr ? QdCameraMan::GetCameraZoom() : 0.0f; }

void lwWorld::SetCameraZoom(float fZoom) {
  if (World() != nullptr) QdCameraMan::SetCameraZoom(fZoom);
}
