#pragma once
// The one way the client creates visual effects: an effect id gives a new
// effect instance, a clone of the cached template with the caller's settings
// applied, ready to attach; its clock starts at its first update. The ids
// and their settings come from "effect.xml", read at start-up and again at
// every map load (known ids keep their first definition).
#include <cstdint>
#include <string>

#include "client/app/QdIClientWorker.h"
#include "engine/system/NiPointer.h"

class QdParticle;
class QdParticleCache;
class TiXmlElement;
struct EffectOptions;
struct SEffectDef;

class QdParticleMan : public QdIClientWorker {
 public:
  static QdParticleMan& Instance();
  // Whether the program's manager has been asked for: what only empties it
  // need not make it.
  static bool Exists();

  QdParticleMan();
  QdParticleMan(const QdParticleMan&) = delete;
  QdParticleMan& operator=(const QdParticleMan&) = delete;
  ~QdParticleMan() override;

  // A load job posted for the particle manager: nothing to do but answer.
  bool DoWork(const tagWorkerJob&) override { return true; }

  // Null for an unknown id, an effect that cannot be built (reported by the
  // cache) or a failed clone. The mask selects the settings that apply
  // (QdParticle::SetOptions).
  NiPointer<QdParticle> GetParticle(const char* pcID, uint32_t uiMask, float fScale, bool bLoop, bool bZTest,
                                    float fSpare, bool bAutoGround, bool bUseAppAccumTime,
                                    bool bNoFollowParentRotation);
  // The effect with only its scale set, as plain placements want it: no
  // loop, depth-tested, not grounded, on the effect's own clock.
  NiPointer<QdParticle> GetScaledParticle(const std::string& kID, float fScale);
  // The same with the options the world objects pass.
  NiPointer<QdParticle> GetParticle(const std::string& kID, const EffectOptions& kOptions);
  // Reads an effect definition file; false when it does not load. Faulty
  // items are reported and skipped.
  bool ParseXml(const std::string& kFileName);
  void RemoveCacheBySourceType(const std::string& kSourceType);
  void Release();

  QdParticleCache* GetCache() const { return m_spCache; }

 private:
  void ParseItem(const TiXmlElement& kItem);

  NiPointer<QdParticleCache> m_spCache;
};
