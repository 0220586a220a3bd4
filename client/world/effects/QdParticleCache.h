#pragma once
// The effect definitions read from "effect.xml" and one ready template per
// effect id, built by the loader of the definition's source type on first
// request. Ids are compared ASCII-lower-cased. The loader, worker and main
// threads ask it: the templates are guarded by one lock (held for one
// lookup, insertion or removal walk, never while a template is built), the
// definitions, rewritten at every map load, by a shared lock. A definition
// is never changed or removed once stored.
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "client/world/effects/SEffectDef.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class QdParticle;
class QdParticleStreamManager;

class QdParticleCache : public NiObject {
  NiDeclareTypeRecord

      public : QdParticleCache();
  ~QdParticleCache() override;

  // The template of an id, built when needed; null for a null id or one that
  // cannot be built. An effect marked NO_USE_CACHE gets a new template each
  // time.
  NiPointer<QdParticle> GetParticle(const char* pcID);
  // Builds a template and keeps it (unless NO_USE_CACHE). A failure keeps an
  // empty entry: later requests build and report again, and get null while
  // the entry stays (until their source type is dropped).
  NiPointer<QdParticle> LoadAndCacheParticle(const char* pcID);
  NiPointer<QdParticle> CreateParticle(const std::string& kID);
  NiPointer<QdParticle> FindCachedParticle(const std::string& kID);
  // False when the id is present already.
  bool AddCachedParticle(const std::string& kID, QdParticle* pkParticle);
  // An id that is present keeps its first definition.
  void AddEffectDef(const std::string& kID, const SEffectDef& kDef);
  // Exact lookup; null when none.
  const SEffectDef* FindEffectDef(const std::string& kID) const;
  // Drops every template whose definition has the source type.
  void RemoveBySourceType(const std::string& kSourceType);

  QdParticleStreamManager* GetStreamManager() const { return m_spStreamManager; }
  // Ids are lower-cased by ASCII letters only.
  static std::string LowerID(const char* pcID);

 private:
  std::map<std::string, NiPointer<QdParticle>> m_kCachedParticles;
  std::mutex m_kLock;
  std::map<std::string, SEffectDef> m_kEffectDefs;
  mutable std::shared_mutex m_kEffectDefsLock;
  NiPointer<QdParticleStreamManager> m_spStreamManager;
};
