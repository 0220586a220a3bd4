#include "client/app/QdClientSound.h"

#include "client/features/sound/QdSoundMan.h"
#include "engine/system/NiLogger.h"

QdClientSound& QdClientSound::Instance() {
  static QdClientSound s_kSound;
  return s_kSound;
}

bool QdClientSound::Start() {
  if (!m_spAudio) m_spAudio = new NiMilesAudioSystem;
  const bool bDevice = m_spAudio->Startup("");
  if (!bDevice && !m_bSilenceLogged) {
    m_bSilenceLogged = true;
    NiLogger(9, "[QdSoundMan] no sound output device (%s): sound stays silent\n", m_spAudio->GetLastError());
  }
  QdSoundMan& kManager = QdSoundMan::Instance();
  // The loader may have read the sound table already.
  if (!kManager.IsInitialized()) kManager.Init(kManager.GetSoundTable());
  kManager.SetSilent(!bDevice);
  return true;
}

void QdClientSound::Stop() {
  QdSoundMan::Instance().Shutdown();
  if (m_spAudio) m_spAudio->Shutdown();
  m_spAudio = nullptr;
}

void QdClientSound::ApplyActivation(bool bActive) {
  QdSoundMan& kManager = QdSoundMan::Instance();
  kManager.SetBgmVolume(bActive ? QdSoundMan::GetOptionVolume("BGM_VOLUME") : 0.0f);
  kManager.SetEffectVolume(bActive ? QdSoundMan::GetOptionVolume("EFFECT_VOLUME") : 0.0f);
}

// The manager places nothing in space yet: the sound plays by its id.
void QdClientSound::PlayAudioSourceByID(int iKind, const std::string& kID, float fVolume, float fMinDistance,
                                        float fMaxDistance, NiAVObject*, const NiPoint3*, bool) {
  QdSoundMan::Instance().PlayAudioSourceByID(iKind, kID, fVolume, fMinDistance, fMaxDistance, 0);
}
