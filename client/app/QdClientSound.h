#pragma once
// The program's sound: the engine's audio system on the platform sound
// layer, the sound manager over it, and the effects' sounds played through
// the manager by their ids.
#include <string>

#include "client/world/effects/QdEffectSound.h"
#include "engine/audio/NiMilesAudioSystem.h"

class QdClientSound : public QdEffectSound {
 public:
  static QdClientSound& Instance();

  // Starts the audio system and the sound manager. Without an output device
  // the manager starts silent, logged once; sound never stops the start.
  bool Start();
  void Stop();
  // The window's activation: the volumes of the player's options come back,
  // and go to 0 while the window is inactive.
  void ApplyActivation(bool bActive);

  void PlayAudioSourceByID(int iKind, const std::string& kID, float fVolume, float fMinDistance, float fMaxDistance,
                           NiAVObject* pkObject, const NiPoint3* pkPoint, bool bFlag) override;

 private:
  NiPointer<NiMilesAudioSystem> m_spAudio;
  bool m_bSilenceLogged = false;
};
