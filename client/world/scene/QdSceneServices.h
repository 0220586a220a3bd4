#pragma once
// What converting an entity scene asks of the world, its camera manager and
// the sound manager. Each is reached through the one current instance, set
// by the owner (none while there is no world or sound).
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiTransform.h"

class NiAVObject;
class NiCamera;
class NiPoint3;
class QdPuppet;

class QdSceneCameraMan {
 public:
  virtual ~QdSceneCameraMan() = default;
  virtual void AddCamera(const NiFixedString& kName, NiCamera* pkCamera) = 0;
  virtual void SetCamera(NiCamera* pkCamera) = 0;
  virtual void SetCameraMode(uint32_t uiMode, int32_t iValue, NiAVObject* pkActor) = 0;
};

class QdSceneWorld {
 public:
  virtual ~QdSceneWorld() = default;
  // The new puppet, added as a world object, or null.
  virtual QdPuppet* AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                                   const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) = 0;
  virtual QdPuppet* AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                                   const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) = 0;
  virtual QdSceneCameraMan* GetCameraMan() = 0;

  static QdSceneWorld* GetCurrent() { return ms_pkCurrent; }
  static void SetCurrent(QdSceneWorld* pkWorld) { ms_pkCurrent = pkWorld; }

 private:
  inline static QdSceneWorld* ms_pkCurrent = nullptr;
};

class QdSceneSoundMan {
 public:
  virtual ~QdSceneSoundMan() = default;
  virtual bool AddEnvSound(const char* pcPath, float fVolume, float fAttenuation, float fRange,
                           const NiPoint3& kPosition, bool bRandomPlay, float fRandomProbability,
                           bool bMixBackground) = 0;
  // A new map's scene starts without the last one's.
  virtual void RemoveAllEnvSound() {}

  static QdSceneSoundMan* GetCurrent() { return ms_pkCurrent; }
  static void SetCurrent(QdSceneSoundMan* pkSounds) { ms_pkCurrent = pkSounds; }

 private:
  inline static QdSceneSoundMan* ms_pkCurrent = nullptr;
};

