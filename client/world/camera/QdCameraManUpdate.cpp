// The manager's frame: the mode's two updates, the camera's frustum, the
// sound listener and the quake.
#include <cmath>

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/ICameraWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdCameraModeAni.h"
#include "client/world/camera/QdCameraModeMovie.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/scene/NiCamera.h"
#include "platform/crt/Rand.h"

namespace {

constexpr float kCameraManPi = 3.14159265f;

NiAudioListener* ActiveListener() {
  // There may be no audio system, so callers must expect null and skip the sound work.
  NiAudioSystem* system = NiAudioSystem::GetAudioSystem();
  return system != nullptr ? system->GetListener() : nullptr;
}

void PlaceListener(NiAudioListener& listener, const NiCamera& camera, const NiPoint3& position) {
  listener.SetUp(camera.GetWorldUpVector());
  listener.SetDirection(camera.GetWorldDirection());
  listener.SetTranslate(position);
  // Both updates are made: the qualified call runs the scene object's base version on the
  // transform just set, the next one the listener's own.
  listener.NiAVObject::Update(0.0f, false);
  listener.Update();
}

// +1 for an odd draw, -1 for an even one.
float RandomSign() { return (crt::rand() & 1) != 0 ? 1.0f : -1.0f; }

NiPoint3 Normalized(NiPoint3 vector) {
  vector.Unitize();
  return vector;
}

}  // namespace

// Runs the mode twice a frame, each time with the full frame time: once before the camera's own
// update and once after it, when the world vectors are fresh. The quake comes last so that it
// shakes the final placement.
void QdCameraMan::Update(float frameTime) {
  if (m_spCamera == nullptr) return;
  if (m_pkCameraMode != nullptr) {
    // SetCamera on the manager changes only m_spCamera, so the mode is given the current camera
    // again each frame.
    m_pkCameraMode->SetCamera(m_spCamera);
    m_pkCameraMode->Update(frameTime);
  }
  // Copied after the mode's first update, so a frustum the mode replaces there counts in the same
  // frame.
  m_spCamera->SetViewFrustum(CameraFrustum());
  m_spCamera->Update(frameTime);
  if (m_pkCameraMode != nullptr && m_pkCameraMode->Update(frameTime)) {
    // The static cast holds because BuildMode pairs the movie number with this class. The mode
    // stays active after its end until SetCameraMode replaces it.
    if (m_eCameraMode == CAMERA_MOVIE && static_cast<QdCameraModeMovie*>(m_pkCameraMode)->IsAnimationDone()) {
      ClearMovie();
      if (CameraSeams::Get().restoreHpBar) CameraSeams::Get().restoreHpBar();
    }
    UpdateListener();
  }
  // For mode 11 this runs after UpdateListener and overrides its position with the player's.
  if (m_eCameraMode == CAMERA_NONE || m_eCameraMode == CAMERA_FOLLOW2_B) UpdatePlayerListener();
  UpdateQuake(frameTime);
  QdCameraSettings& settings = Settings();
  // Taken after the quake, so the remembered placement includes the current shake.
  settings.m_kLastTranslate = m_spCamera->GetTranslate();
  settings.m_kLastRotate.FromRotation(m_spCamera->GetRotate());
}

void QdCameraMan::UpdateListener() {
  NiAudioListener* listener = ActiveListener();
  if (listener == nullptr) return;
  const NiPoint3 direction = m_spCamera->GetWorldDirection();
  const NiPoint3 cameraPosition = m_spCamera->GetWorldTranslate();
  // Default for modes without a case below: a point 380 units ahead of the camera.
  NiPoint3 position = cameraPosition + direction * 380.0f;
  switch (m_eCameraMode) {
    case CAMERA_FOLLOW:
    case CAMERA_FOLLOW_POINT:
    case CAMERA_CIRCLE:
    case CAMERA_BOX: {
      const IActionActor* actor = m_pkCameraMode->GetActor();
      // With the actor at (100, 0, 0) and the view along (0, 1, 0) the listener stands at (100,
      // 20, 0). The mode pointer is not checked because Update calls this only with an active
      // mode.
      position = actor != nullptr ? actor->GetPos() + direction * 20.0f : cameraPosition;
      break;
    }
    case CAMERA_ANI: {
      const NiAVObject* target = static_cast<QdCameraModeAni*>(m_pkCameraMode)->GetListenerTarget();
      position = target != nullptr ? target->GetWorldTranslate() : cameraPosition;
      break;
    }
    default:
      break;
  }
  PlaceListener(*listener, *m_spCamera, position);
}

void QdCameraMan::UpdatePlayerListener() {
  NiAudioListener* listener = ActiveListener();
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionActor* player = registry != nullptr ? registry->GetPlayerActor() : nullptr;
  if (listener == nullptr || player == nullptr) return;
  PlaceListener(*listener, *m_spCamera, player->GetWorldTranslate());
}

bool QdCameraMan::ModePlacesCamera() const {
  return m_eCameraMode == CAMERA_FOLLOW || m_eCameraMode == CAMERA_BOX || m_eCameraMode == CAMERA_CIRCLE ||
         m_eCameraMode == CAMERA_MOVIE;
}

// Reads the shared quake settings, starts a quake found waiting there, and moves the camera by an
// offset along its own axes until the duration is used up.
void QdCameraMan::UpdateQuake(float frameTime) {
  QdCameraQuake& quake = Settings().m_kQuake;
  // Zero elapsed time with a positive duration marks a waiting quake. The base is taken once,
  // before the first offset, so that it holds the unshaken position.
  if (quake.m_fElapsed == 0.0f && quake.m_fDuration > 0.0f && !m_bQuakeActive && quake.m_iType >= 0) {
    m_kQuakeBase = m_spCamera->GetTranslate();
    m_bQuakeActive = true;
  }
  // Also the idle path: with duration and elapsed both 0 this is true each frame, and StopQuake
  // returns at once when nothing is active.
  if (!(quake.m_fDuration > quake.m_fElapsed)) {
    StopQuake();
    return;
  }
  // Modes that place the camera give a fresh position each frame. For the others the saved base is
  // used, otherwise each frame's offset would add to the last.
  const NiPoint3 base = ModePlacesCamera() ? m_spCamera->GetTranslate() : m_kQuakeBase;
  float amplitude = quake.m_fFactor;
  const ICameraWorld* world = ICameraWorld::GetCurrent();
  // A speed of 0 means unset; multiplying by it would wipe out the shake.
  if (world != nullptr && world->GetUpdateSpeed() != 0.0f) amplitude *= world->GetUpdateSpeed();
  quake.m_fElapsed += frameTime;
  const float t = quake.m_fElapsed / quake.m_fDuration;
  NiPoint3 offset(0.0f, 0.0f, 0.0f);  // along right, view direction, up
  if (quake.m_iType == 2 || quake.m_iType == 3 || quake.m_iType == 4) {
    // Splits the duration into m_iCount equal swings. With count 3 and t 0.5 the product 1.5 gives
    // phase 0.5; at frequency 1 the sine is then 1, the full amplitude.
    const float phase = std::fmod(t * static_cast<float>(quake.m_iCount), 1.0f);
    const float swing = std::sin(kCameraManPi * quake.m_fFreq * phase) * (quake.m_bPositive ? 1.0f : -1.0f);
    const float value = swing * amplitude;
    if (quake.m_iType == 2) offset.x = value;
    if (quake.m_iType == 4) offset.y = value;
    if (quake.m_iType == 3) offset.z = value;
  } else {
    // The size follows sin(pi t), growing to the full amplitude at half time and fading to 0 at
    // the end, while each axis draws its own sign every frame, which makes the jitter.
    offset.x = std::sin(RandomSign() * kCameraManPi * t) * amplitude;
    offset.y = std::sin(RandomSign() * kCameraManPi * t) * amplitude;
    offset.z = std::sin(RandomSign() * kCameraManPi * t) * amplitude;
  }
  const NiPoint3 right = Normalized(m_spCamera->GetWorldRightVector());
  const NiPoint3 direction = Normalized(m_spCamera->GetWorldDirection());
  const NiPoint3 up = Normalized(m_spCamera->GetWorldUpVector());
  m_spCamera->SetTranslate(base + right * offset.x + direction * offset.y + up * offset.z);
}

void QdCameraMan::StartQuake(float duration, float factor) {
  // Ends a running quake first, which puts the camera back on its base where needed, so that the
  // next base is not a shaken position. Type, count, frequency and sign keep what the settings
  // hold.
  StopQuake();
  QdCameraQuake& quake = Settings().m_kQuake;
  quake.m_fDuration = duration;
  quake.m_fFactor = factor;
  quake.m_fElapsed = 0.0f;
}

void QdCameraMan::StopQuake() {
  // A quake set up but not yet begun has the flag still false, so this call leaves it waiting.
  if (!m_bQuakeActive) return;
  QdCameraQuake& quake = Settings().m_kQuake;
  quake.m_fElapsed = 0.0f;
  quake.m_fDuration = 0.0f;
  // Must run while the base still belongs to this quake. Modes that place the camera are left out,
  // as the base is an old position there and the camera would jump back.
  if (!ModePlacesCamera() && m_spCamera != nullptr) m_spCamera->SetTranslate(m_kQuakeBase);
  m_bQuakeActive = false;
}
