/*
 * Copies an animated scene camera onto the world camera on each update. The constructor finds that
 * camera and puts its frustum in force, SetAnimation starts a sequence with its end script, and
 * Update advances the scene, copies the placement and then checks for the end. The shared frustum
 * is saved at the start and put back by the destructor.
 */
#include "client/world/camera/QdCameraModeMovie.h"

#include "client/script/QdScripting.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/objects/IWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMessageBox.h"

namespace {

// The first camera of the subtree, depth first.
NiCamera* FindFirstCamera(NiAVObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* camera = NiDynamicCast<NiCamera>(object)) return camera;
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i) {
      if (NiCamera* camera = FindFirstCamera(node->GetAt(i))) return camera;
    }
  }
  return nullptr;
}

}  // namespace

QdCameraModeMovie::QdCameraModeMovie(NiCamera* camera, NiActorManager* actorManager)
    : QdICameraMode(camera), m_spActorManager(actorManager) {
  NiAVObject* root = actorManager != nullptr ? actorManager->GetNIFRoot() : nullptr;
  if (root != nullptr) {
    m_spMovieCamera = NiDynamicCast<NiCamera>(root->FindByName("object0"));
    // The name may be missing or belong to something other than a camera; either way the first
    // camera found serves instead.
    if (m_spMovieCamera == nullptr) m_spMovieCamera = FindFirstCamera(root);
  }
  if (m_spMovieCamera == nullptr) {
    NiMessageBox("Can't Find Camera", "");
    return;
  }
  m_kSavedFrustum = CameraFrustum();
  // Set only once a frustum was really saved, so that the destructor of a mode without a camera
  // leaves the shared one alone.
  m_bFrustumSaved = true;
  NiViewFrustum frustum = m_spMovieCamera->GetViewFrustum();
  frustum.m_fFar = 100000.0f;
  CameraFrustum() = frustum;
}

QdCameraModeMovie::~QdCameraModeMovie() {
  if (m_bFrustumSaved) CameraFrustum() = m_kSavedFrustum;
}

bool QdCameraModeMovie::SetAnimation(int32_t id, const std::string& script) {
  if (m_spActorManager == nullptr || m_spMovieCamera == nullptr) {
    m_iAnimationID = -2;
    return false;
  }
  m_iAnimationID = id;
  // An empty text keeps the script of an earlier call.
  if (!script.empty()) m_kScript = script;
  m_spActorManager->Reset();
  m_spActorManager->SetTargetAnimation(static_cast<uint32_t>(id));
  return true;
}

void QdCameraModeMovie::SetMovieTranslate(const NiPoint3& position) {
  NiAVObject* root = m_spActorManager != nullptr ? m_spActorManager->GetNIFRoot() : nullptr;
  if (root != nullptr) root->SetTranslate(position);
}

bool QdCameraModeMovie::IsAnimationDone() const {
  if (m_spActorManager == nullptr) return false;
  const auto id = static_cast<uint32_t>(m_iAnimationID);
  // The sequence must exist and be the current target, and have no end still to come.
  return m_spActorManager->GetSequence(id) != nullptr && m_spActorManager->GetTargetAnimation() == id &&
         m_spActorManager->GetNextEventTime(NiActorManager::END_OF_SEQUENCE, id) == NiActorManager::INVALID_TIME;
}

bool QdCameraModeMovie::Update(float) {
  if (m_spMovieCamera == nullptr) return true;
  const IWorld* world = IWorld::GetCurrent();
  if (world != nullptr && m_bAdvance) {
    // No null check is needed: a movie camera is only ever found through an actor manager.
    m_spActorManager->Update(world->GetAccumTime());
    // The scene's world transforms are brought up to date here, before they are read below.
    if (NiAVObject* root = m_spActorManager->GetNIFRoot()) root->Update(world->GetAccumTime());
  }
  if (m_pkCamera != nullptr) {
    m_pkCamera->SetViewFrustum(m_spMovieCamera->GetViewFrustum());
    m_pkCamera->SetTranslate(m_spMovieCamera->GetWorldTranslate());
    m_pkCamera->SetRotate(m_spMovieCamera->GetWorldRotate());
  }
  // Comes last, so the script runs with the camera already at this update's placement.
  if (IsAnimationDone() && !m_kScript.empty()) {
    QdScripting::DoBuffer(m_kScript.c_str(), m_kScript.size(), EScriptSource::Literal);
  }
  return true;
}
