#pragma once
// The program's sound: the engine's audio system on the platform sound
// layer, the sound manager over it, and the effects' sounds played through
// the manager by their ids.
#include <string>

#include "client/world/effects/QdEffectSound.h"
#include "client/world/scene/QdSceneServices.h"

class QdClientSound : public QdEffectSound, public QdSceneSoundMan {
 public:
  static QdClientSound& Instance();
  // The sound manager reads the scripts' fade lengths and the player's place
  // through the program.
  static void InstallManagerHooks();

  // Starts the audio system and the sound manager, and logs the output it
  // plays through; false leaves the game silent.
  bool Start();
  void Stop();
  // The window's activation: the volumes of the player's options come back
  // (as after the start), and go to 0 while the window is inactive.
  void ApplyActivation(bool bActive);
  // A frame: the emitters by the player's distance, then (sound on) the
  // listener and every source at the application's time.
  void UpdateEnvironment(float fFrameTime);
  void UpdateAll(float fAccumTime);

  bool PlayAudioSourceByID(int iKind, const std::string& kID, float fVolume, float fMinDistance, float fMaxDistance,
                           NiAVObject* pkObject, const NiPoint3* pkPoint, bool bFlag) override;
  // The map scene's emitters.
  bool AddEnvSound(const char* pcPath, float fVolume, float fAttenuation, float fRange, const NiPoint3& kPosition,
                   bool bRandomPlay, float fRandomProbability, bool bMixBackground) override;
  void RemoveAllEnvSound() override;
};
