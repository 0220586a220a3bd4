// Keys for tuning a map while it runs: the run mode, and, while a map script
// switches their group on, the follow camera's adjustment, the fog and the
// distance triples on the numeric keypad; F5 reloads the sounds and F4 logs
// the player's item models.
#include <algorithm>

#include "base/util/ClockService.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/objects/QdWeaponSoundManager.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int32_t kKeyPadEnter = 106;
constexpr int32_t kLeftShift = 42;
constexpr int32_t kRightShift = 54;
// Added once on the frame a distance key goes down, so a short tap changes its value by exactly 5.
constexpr float kFirstStep = 5.0f;
// Added per frame, not per second: at 60 frames a second, a distance key held past its first
// second moves its value by 1200 each second.
constexpr float kStepRate = 20.0f;
constexpr uint32_t kHoldDelay = 200;  // ms before a held key repeats

// Keypad 1..9 by the value each tunes: level of detail, view, quality.
constexpr int32_t kDistanceKeys[9] = {79, 80, 81, 71, 72, 73, 75, 76, 77};
// The follow camera's adjustment moves 5 a frame while its key is held.
constexpr float kCameraStep = 5.0f;
constexpr int32_t kCameraFollowType = 1;
constexpr int32_t kCameraFollowType2 = 7;
// Keypad keys of the camera's adjustment.
constexpr int32_t kKeyPad1 = 79;
constexpr int32_t kKeyPad2 = 80;
constexpr int32_t kKeyPad3 = 81;
constexpr int32_t kKeyPad4 = 75;
constexpr int32_t kKeyPad6 = 77;
constexpr int32_t kKeyPad7 = 71;
constexpr int32_t kKeyPad8 = 72;
constexpr int32_t kKeyPad9 = 73;
constexpr int32_t kKeyPadMinus = 74;
constexpr int32_t kKeyPadPlus = 78;
// The fog tuning keys: keypad +, -, 7, 8, 9, 0, / and the keypad point.
constexpr int32_t kFogKeyPlus = kKeyPadPlus;
constexpr int32_t kFogKeyMinus = kKeyPadMinus;
constexpr int32_t kFogKeyRed = 71;
constexpr int32_t kFogKeyGreen = 72;
constexpr int32_t kFogKeyBlue = 73;
constexpr int32_t kFogKeyDensity = 82;
constexpr int32_t kFogKeyFunction = 116;
constexpr int32_t kFogKeySkyBox = 83;
// Developer keys: sound reloading while held, the player's item
// information on its press.
constexpr int32_t kKeyF4 = 62;
constexpr int32_t kKeyF5 = 63;

}  // namespace

// Runs the key groups in a fixed order. The fog and distance groups share keypad codes such as 71,
// 72 and 73, so each runs only while the other's switch is off, and with both on neither does. The
// camera group has no such exclusion: with it and the fog group on, code 72 moves the camera and
// the green channel in the same frame.
void QdWorld::UpdateDebugInput() {
  QdWorldServices& kServices = QdWorldServices::Get();
  // Steps through 0, 1, 2, 3 and back to 0. Draw returns at once in mode 0, so that step of the
  // cycle leaves the world undrawn.
  if (kServices.IsKeyPressed(kKeyPadEnter)) m_iRunMode = (m_iRunMode + 1) % 4;
  if (m_kScriptMarks.bUseCameraAdjust) UpdateCameraAdjustInput();
  const bool bShift = kServices.IsKeyDown(kLeftShift) || kServices.IsKeyDown(kRightShift);
  // UpdateFogInput dereferences the fog property without a test of its own, so the null check has
  // to stay here.
  if (m_spFogProperty != nullptr && m_bUseFogAdjust && !m_bUseLODAdjust) UpdateFogInput(bShift);
  if (m_bUseLODAdjust && !m_bUseFogAdjust) UpdateDistanceInput(bShift);
  UpdateDeveloperKeys();
}

void QdWorld::UpdateDeveloperKeys() {
  QdWorldServices& kServices = QdWorldServices::Get();
  // Read again every frame the key is held.
  if (kServices.IsKeyDown(kKeyF5) && kServices.GetConfigInt("GAME", "Sound", 1) != 0) {
    kServices.ReloadSoundDefinitions("sound.xml");
    Kt::TSingleton<QdWeaponSoundManager>::Instance().Reload();
  }
  if (kServices.IsKeyPressed(kKeyF4)) {
    // The cast gives null both for no player object and for one that is not a QdActor, and then
    // nothing is logged.
    if (const auto* pkActor = dynamic_cast<const QdActor*>(kServices.GetMyActor())) pkActor->PrintPartsInfo();
  }
}

// One index ties together a key, the value it tunes and its hold start, so several keys can be
// held at once with separate timing.
void QdWorld::UpdateDistanceInput(bool bShift) {
  QdWorldServices& kServices = QdWorldServices::Get();
  const uint32_t uiNow = Kt::ClockService::Current().Tick();
  // The order must match kDistanceKeys: index 4 is key code 72 and tunes m_afViewDistance[1].
  float* apfValues[9] = {&m_afLODDistance[0],     &m_afLODDistance[1],     &m_afLODDistance[2],
                         &m_afViewDistance[0],    &m_afViewDistance[1],    &m_afViewDistance[2],
                         &m_afQualityDistance[0], &m_afQualityDistance[1], &m_afQualityDistance[2]};
  for (int32_t i = 0; i < 9; ++i) {
    if (!kServices.IsKeyDown(kDistanceKeys[i])) continue;
    float fStep = 0.0f;
    if (kServices.IsKeyPressed(kDistanceKeys[i])) {
      m_auiKeyHoldStart[i] = uiNow;
      fStep = kFirstStep;
    } else if (uiNow - m_auiKeyHoldStart[i] > kHoldDelay) {
      // The division is on integers, so it yields whole seconds: a hold of 700 ms gives 0 and adds
      // nothing, 1000 ms gives 1 and adds 20, and 3500 ms gives 3, which the cap brings back to 1.
      const float fSeconds = static_cast<float>((uiNow - m_auiKeyHoldStart[i]) / 1000);
      fStep = kStepRate * std::min(fSeconds, 1.0f);
    }
    *apfValues[i] += bShift ? -fStep : fStep;
  }
}

// Returns this frame's unsigned step for one key: 0 while it is up, fFirst on the press, 0 again
// until kHoldDelay has passed, then the repeat step. Each key needs its own iSlot, since the slot
// stores when that key went down; a shared slot would let one press restart another key's delay.
float QdWorld::HeldKeyStep(int32_t iSlot, int32_t iKey, float fFirst, float fRate, bool bBySeconds) {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (!kServices.IsKeyDown(iKey)) return 0.0f;
  const uint32_t uiNow = Kt::ClockService::Current().Tick();
  if (kServices.IsKeyPressed(iKey)) {
    m_auiFogKeyHoldStart[iSlot] = uiNow;
    return fFirst;
  }
  // Unsigned subtraction keeps the elapsed time right when the tick wraps: a start of 0xFFFFFFF0
  // and a now of 0x10 give 32.
  if (uiNow - m_auiFogKeyHoldStart[iSlot] <= kHoldDelay) return 0.0f;
  // Without bBySeconds the full rate applies on every frame after the delay; density, for example,
  // moves by 0.01 a frame.
  if (!bBySeconds) return fRate;
  const float fSeconds = static_cast<float>((uiNow - m_auiFogKeyHoldStart[iSlot]) / 1000);
  return fRate * std::min(fSeconds, 1.0f);
}

void QdWorld::UpdateFogInput(bool bShift) {
  QdWorldServices& kServices = QdWorldServices::Get();
  client::OutputDebug("bShiftDown : %d\n", bShift ? 1 : 0);
  NiFogProperty& kFog = *m_spFogProperty;
  const float fSign = bShift ? -1.0f : 1.0f;
  // Plus and minus are opposing steps, so on repeat they cancel when held together. Shift does not
  // flip this pair; it selects whether the fog's start or its end moves.
  const float fRaise = HeldKeyStep(0, kFogKeyPlus, 5.0f, 20.0f, true) - HeldKeyStep(1, kFogKeyMinus, 5.0f, 20.0f, true);
  if (bShift) {
    kFog.SetFogStart(kFog.GetFogStart() + fRaise);
  } else {
    kFog.SetFogEnd(kFog.GetFogEnd() + fRaise);
  }
  // The colour is edited in a local and written back once below, so the world's fog and the sky's
  // fog receive the same value. The channels are not clamped here.
  NiColor kColor = kFog.GetFogColor();
  kColor.r += fSign * HeldKeyStep(2, kFogKeyRed, 0.002f, 0.005f, true);
  kColor.g += fSign * HeldKeyStep(3, kFogKeyGreen, 0.002f, 0.005f, true);
  kColor.b += fSign * HeldKeyStep(4, kFogKeyBlue, 0.002f, 0.005f, true);
  kFog.SetFogDensity(kFog.GetFogDensity() + fSign * HeldKeyStep(5, kFogKeyDensity, 0.005f, 0.01f, false));
  if (kServices.IsKeyPressed(kFogKeyFunction)) {
    // Any function other than FOG_RANGE_SQ becomes FOG_RANGE_SQ, so the first press may replace a
    // third setting that later presses do not bring back.
    kFog.SetFogFunction(kFog.GetFogFunction() == NiFogProperty::FOG_RANGE_SQ ? NiFogProperty::FOG_Z_LINEAR
                                                                             : NiFogProperty::FOG_RANGE_SQ);
  }
  auto* pkSkyFog = m_spSkyBoxRoot != nullptr
                       ? static_cast<NiFogProperty*>(m_spSkyBoxRoot->FindProperty(NiProperty::FOG))
                       : nullptr;
  if (kServices.IsKeyPressed(kFogKeySkyBox)) {
    // The flag flips even when the sky has no fog property to apply it to.
    m_bFogSkyBox = !m_bFogSkyBox;
    if (pkSkyFog != nullptr) pkSkyFog->SetFog(m_bFogSkyBox);
  }
  kFog.SetFogColor(kColor);
  // Copied every frame the group runs, key or no key, so the sky follows the world's fog. Whether
  // the sky's fog is on is not copied; only the key above changes that here.
  if (pkSkyFog != nullptr) {
    pkSkyFog->SetFogDensity(kFog.GetFogDensity());
    pkSkyFog->SetFogStart(kFog.GetFogStart());
    pkSkyFog->SetFogEnd(kFog.GetFogEnd());
    pkSkyFog->SetFogColor(kColor);
    pkSkyFog->SetFogFunction(kFog.GetFogFunction());
    pkSkyFog->SetFogAlpha(kFog.GetFogAlpha());
  }
  if (m_spSceneRoot != nullptr) m_spSceneRoot->UpdateProperties();
}

void QdWorld::UpdateCameraAdjustInput() {
  const int32_t iType = m_kCameraMan.GetCameraModeType();
  auto* pkFollow = dynamic_cast<QdCameraModeFollow*>(m_kCameraMan.GetCameraMode());
  // Both tests are needed: the type limits this to two modes, and the cast proves the object
  // really has adjustment data to edit.
  if ((iType != kCameraFollowType && iType != kCameraFollowType2) || pkFollow == nullptr) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  const NiCamera* pkCamera = m_kCameraMan.GetCamera();
  // Without a camera the vectors are zero, so the keys that move along the view do nothing while
  // the plain height keys still work.
  const NiPoint3 kDir = pkCamera != nullptr ? pkCamera->GetWorldDirection() : NiPoint3::ZERO;
  const NiPoint3 kRight = pkCamera != nullptr ? pkCamera->GetWorldRightVector() : NiPoint3::ZERO;
  // All keys edit this local through kAdjust, and the mode sees the sum only at SetAdjustInfo, so
  // an early return in between would drop the frame's changes.
  QdCameraAdjustInfo kInfo = pkFollow->GetAdjustInfo();
  QdCameraInfo& kAdjust = kInfo.m_kAdjust;
  // Width, zoom and height move along a vector: zoom runs against its y.
  auto kMovePlacement = [&kAdjust](const NiPoint3& kBy) {
    kAdjust.m_fCameraX += kBy.x;
    kAdjust.m_fDistance -= kBy.y;
    kAdjust.m_fCameraZ += kBy.z;
  };
  auto kMoveTarget = [&kAdjust](const NiPoint3& kBy) {
    kAdjust.m_fTargetX += kBy.x;
    kAdjust.m_fTargetY += kBy.y;
    kAdjust.m_fTargetZ += kBy.z;
  };
  if (kServices.IsKeyDown(kKeyPad8)) kAdjust.m_fCameraZ += kCameraStep;
  if (kServices.IsKeyDown(kKeyPad2)) kAdjust.m_fCameraZ -= kCameraStep;
  // For a direction of (0.6, 0.8, 0), one frame adds 3 to m_fCameraX and takes 4 from m_fDistance.
  if (kServices.IsKeyDown(kKeyPadPlus)) kMovePlacement(kDir * kCameraStep);
  if (kServices.IsKeyDown(kKeyPadMinus)) kMovePlacement(kDir * -kCameraStep);
  if (kServices.IsKeyDown(kKeyPad7)) kAdjust.m_fTargetZ -= kCameraStep;
  if (kServices.IsKeyDown(kKeyPad9)) kAdjust.m_fTargetZ += kCameraStep;
  if (kServices.IsKeyDown(kKeyPad4)) kMovePlacement(kRight * -kCameraStep);
  if (kServices.IsKeyDown(kKeyPad6)) kMovePlacement(kRight * kCameraStep);
  if (kServices.IsKeyDown(kKeyPad1)) kMoveTarget(kRight * -kCameraStep);
  if (kServices.IsKeyDown(kKeyPad3)) kMoveTarget(kRight * kCameraStep);
  pkFollow->SetAdjustInfo(kInfo);
}
