/*
 * Drives QdSoundMan for the rest of the program: start and stop, volumes on window activation, the
 * per-frame update, and the sounds asked for by effects and map scenes. The object keeps no sound
 * state here; nearly every call goes straight to the manager, and UpdateAll alone goes to the
 * engine's audio system. InstallManagerHooks gives the manager the two things it asks back, script
 * values and the player's position.
 */
#include "client/app/QdClientSound.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/system/NiLogger.h"
#include "platform/sound/SoundDevice.h"

namespace {

bool PlayerPosition(NiPoint3& kPoint) {
  const auto* pkActor = dynamic_cast<const QdActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  // The point is left untouched on false, so the caller must not read it then.
  if (pkActor == nullptr) return false;
  kPoint = pkActor->GetPos();
  return true;
}

}  // namespace

QdClientSound& QdClientSound::Instance() {
  static QdClientSound s_kSound;
  return s_kSound;
}

// The audio system is the one the engine's audio library made at start-up.
void QdClientSound::InstallManagerHooks() {
  QdSoundMan& kManager = QdSoundMan::Instance();
  // The manager names a script function and gets its number back, so it needs no script code of
  // its own.
  kManager.SetScriptSeconds([](const char* pcFunction) { return nativestate::CallScriptFloat(pcFunction); });
  kManager.SetListeningPoint(&PlayerPosition);
}

bool QdClientSound::Start() {
  QdSoundMan& kManager = QdSoundMan::Instance();
  if (!kManager.Initialize()) return false;
  // The output's name is asked for only after the manager has initialized; a failed start returns
  // before it and logs nothing here.
  NiLogger(12, "[QdSoundMan] sound output: %s\n", SoundDevice::Get().GetOutputName().c_str());
  return true;
}

void QdClientSound::Stop() { QdSoundMan::Instance().Release(); }

void QdClientSound::ApplyActivation(bool bActive) {
  QdSoundMan& kManager = QdSoundMan::Instance();
  // The option volumes are read again at each activation and no old volume is remembered, so
  // options changed in the meantime take effect here.
  kManager.SetBgmVolume(bActive ? QdSoundMan::GetOptionVolume("BGM_VOLUME") : 0.0f);
  kManager.SetEffectVolume(bActive ? QdSoundMan::GetOptionVolume("EFFECT_VOLUME") : 0.0f);
}

void QdClientSound::UpdateEnvironment(float fFrameTime) { QdSoundMan::Instance().UpdateEnvSound(fFrameTime); }

void QdClientSound::UpdateAll(float fAccumTime) {
  auto* pkAudio = NiDynamicCast<NiMilesAudioSystem>(NiAudioSystem::GetAudioSystem());
  // An audio system of another kind, or one with no window handle yet, is skipped for this frame
  // without an error.
  if (pkAudio != nullptr && pkAudio->GetWindowHandle() != nullptr) pkAudio->Update(fAccumTime, true);
}

// An effect's sound is a one-shot at its object or point.
bool QdClientSound::PlayAudioSourceByID(int iKind, const std::string& kID, float fVolume, float fMinDistance,
                                        float fMaxDistance, NiAVObject* pkObject, const NiPoint3* pkPoint, bool) {
  // The manager's source is reduced to whether there is one: null, when nothing was started,
  // becomes false. The caller gets no handle to stop the sound with.
  return QdSoundMan::Instance().PlayAudioSourceByID(iKind, kID, fVolume, fMinDistance, fMaxDistance, pkObject, pkPoint,
                                                    1) != nullptr;
}

bool QdClientSound::AddEnvSound(const char* pcPath, float fVolume, float fAttenuation, float fRange,
                                const NiPoint3& kPosition, bool bRandomPlay, float fRandomProbability,
                                bool bMixBackground) {
  return QdSoundMan::Instance().AddEnvSound(pcPath, fVolume, fAttenuation, fRange, kPosition, bRandomPlay,
                                            fRandomProbability, bMixBackground);
}

void QdClientSound::RemoveAllEnvSound() { QdSoundMan::Instance().ClearEnvSound(); }
