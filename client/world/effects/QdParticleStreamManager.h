#pragma once
// The template loaders by source type ("NIF", "FX").
#include <map>
#include <string>

#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class QdParticle;
class QdParticleStream;
struct SEffectDef;

class QdParticleStreamManager : public NiObject {
 public:
  // The scene-file loader, then the effects runtime's.
  void Init();
  // A source type that has a loader keeps its first.
  void AddStream(QdParticleStream* pkStream);
  QdParticleStream* FindStream(const std::string& kSourceType) const;
  // Null for a source type without a loader.
  void LoadParticle(NiPointer<QdParticle>& spOut, const std::string& kSourceType, const std::string& kID,
                    const SEffectDef& kDef);

 private:
  std::map<std::string, NiPointer<QdParticleStream>> m_kStreams;
};
