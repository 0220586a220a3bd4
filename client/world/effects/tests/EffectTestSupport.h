#pragma once
// Helpers of the effects tests: a working folder with effect scenes written
// into it, and recording stand-ins of the world and the sound manager.
#include <string>
#include <vector>

#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/QdEffectWorld.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTimeController.h"
#include "testing/TempDir.h"

namespace effecttest {

// A fresh folder that is the working directory while it lives, so that the
// relative paths of the effect definitions and of "../Data" resolve in it.
class EffectFolder {
 public:
  EffectFolder();
  ~EffectFolder();
  EffectFolder(const EffectFolder&) = delete;
  EffectFolder& operator=(const EffectFolder&) = delete;

  std::string operator/(const std::string& kName) const { return m_kDir / kName; }
  // Writes the scene as a scene file at the path (relative to the folder).
  void SaveScene(const std::string& kPath, NiObject* pkRoot) const;
  void WriteText(const std::string& kPath, const std::string& kText) const;

 private:
  vtest::TempDir m_kDir;
  std::string m_kPrevious;
};

// An effect scene: a node of the name with a blended triangle "Plane" and a
// transform controller whose last key is at fHiKeyTime.
NiPointer<NiNode> EffectScene(const char* pcRootName, float fHiKeyTime,
                              NiTimeController::CycleType eCycle = NiTimeController::CLAMP);
// A file's scene root holding the effect node under the name.
NiPointer<NiNode> EffectFile(const char* pcEffectName, float fHiKeyTime = 1.0f,
                             NiTimeController::CycleType eCycle = NiTimeController::CLAMP);

// A clone whose copies keep their names, as the particle manager clones.
NiPointer<NiObject> NamedClone(NiObject& kSource);

// The current world while it lives: rays hit the ground as set, the camera
// is its own.
class RecordingEffectWorld : public QdEffectWorld {
 public:
  struct Ray {
    NiPoint3 kOrigin;
    NiPoint3 kDirection;
    int32_t iShapeKind;
    uint32_t uiGroupMask;
    float fDistance;
    uint32_t uiQueryFlags;
  };

  RecordingEffectWorld();
  ~RecordingEffectWorld() override;

  bool Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, int32_t iShapeKind, uint32_t uiGroupMask,
               float fDistance, uint32_t uiQueryFlags, RaycastHit& kHit) override;
  NiCamera* GetCamera() override { return m_spCamera; }

  bool m_bHits = true;
  RaycastHit m_kHit;
  std::vector<Ray> m_kRays;
  NiPointer<NiCamera> m_spCamera;
};

// The sound manager while it lives: every play is kept.
class RecordingEffectSound : public QdEffectSound {
 public:
  struct Play {
    int iKind;
    std::string kID;
    float fVolume;
    float fMinDistance;
    float fMaxDistance;
    NiAVObject* pkObject;
    bool bFlag;
  };

  RecordingEffectSound() { SetCurrent(this); }
  ~RecordingEffectSound() override { SetCurrent(nullptr); }

  bool PlayAudioSourceByID(int iKind, const std::string& kID, float fVolume, float fMinDistance, float fMaxDistance,
                           NiAVObject* pkObject, const NiPoint3*, bool bFlag) override {
    m_kPlays.push_back({iKind, kID, fVolume, fMinDistance, fMaxDistance, pkObject, bFlag});
    return true;
  }

  std::vector<Play> m_kPlays;
};

}  // namespace effecttest
