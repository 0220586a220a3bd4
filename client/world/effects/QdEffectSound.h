#pragma once
// How effects play their sounds: the sound manager's play by sound id at a
// scene object or a point. The sound manager registers itself; until it
// does, effects play nothing.
#include <string>

class NiAVObject;
class NiPoint3;

class QdEffectSound {
 public:
  virtual ~QdEffectSound() = default;

  static QdEffectSound* GetCurrent();
  static void SetCurrent(QdEffectSound* pkSound);

  // True when a source was made: false for an unknown id or before the
  // sound manager's start.
  virtual bool PlayAudioSourceByID(int iKind, const std::string& kID, float fVolume, float fMinDistance,
                                   float fMaxDistance, NiAVObject* pkObject, const NiPoint3* pkPoint, bool bFlag) = 0;
};
