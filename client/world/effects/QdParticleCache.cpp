/*
 * Turns an effect id into a shared template: the id is lower-cased, looked up among the kept
 * templates and, on a miss, built by the stream manager from its definition and stored.
 * GetParticle and LoadAndCacheParticle lower-case the id themselves; the other methods use their
 * key as given, so callers must pass it lower-cased. Two threads may build the same id at once,
 * since no lock spans the lookup and the insertion.
 */
#include "client/world/effects/QdParticleCache.h"

#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleStream.h"
#include "client/world/effects/QdParticleStreamManager.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"

NiImplementTypeRecord(QdParticleCache, NiObject);

QdParticleCache::QdParticleCache() : m_spStreamManager(new QdParticleStreamManager) { m_spStreamManager->Init(); }

QdParticleCache::~QdParticleCache() = default;

std::string QdParticleCache::LowerID(const char* pcID) { return xmlvalue::ToLower(pcID ? pcID : ""); }

NiPointer<QdParticle> QdParticleCache::GetParticle(const char* pcID) {
  if (!pcID) return nullptr;
  const std::string kKey = LowerID(pcID);
  NiPointer<QdParticle> spTemplate = FindCachedParticle(kKey);
  const SEffectDef* pkDef = FindEffectDef(kKey);
  // A template found under such an id is discarded here, which forces the build below.
  if (pkDef && pkDef->m_bNoUseCache) spTemplate = nullptr;
  return spTemplate ? spTemplate : LoadAndCacheParticle(pcID);
}

NiPointer<QdParticle> QdParticleCache::LoadAndCacheParticle(const char* pcID) {
  if (!pcID) return nullptr;
  const std::string kKey = LowerID(pcID);
  NiPointer<QdParticle> spTemplate = CreateParticle(kKey);
  const SEffectDef* pkDef = FindEffectDef(kKey);
  if (pkDef && pkDef->m_bNoUseCache) return spTemplate;
  // An entry already there (a failed creation, or another thread's) wins.
  return AddCachedParticle(kKey, spTemplate) ? spTemplate : nullptr;
}

NiPointer<QdParticle> QdParticleCache::CreateParticle(const std::string& kID) {
  const SEffectDef* pkDef = FindEffectDef(kID);
  if (!pkDef) {
    client::Error("QdParticleCache::CreateParticle", "Incorrect Effect Name : [%s]", kID.c_str());
    return nullptr;
  }
  NiPointer<QdParticle> spTemplate;
  m_spStreamManager->LoadParticle(spTemplate, pkDef->m_kSourceType, kID, *pkDef);
  if (!spTemplate) {
    client::Error("QdParticleCache::CreateParticle", "[QdParticleCache] Can't Load Effect [%s]",
                  pkDef->m_kPath.c_str());
  }
  return spTemplate;
}

NiPointer<QdParticle> QdParticleCache::FindCachedParticle(const std::string& kID) {
  std::lock_guard<std::mutex> kLock(m_kLock);
  const auto kFound = m_kCachedParticles.find(kID);
  return kFound != m_kCachedParticles.end() ? kFound->second : nullptr;
}

bool QdParticleCache::AddCachedParticle(const std::string& kID, QdParticle* pkParticle) {
  std::lock_guard<std::mutex> kLock(m_kLock);
  // emplace never replaces an entry. A null pkParticle is stored as well: it is the empty entry of
  // a failed build.
  return m_kCachedParticles.emplace(kID, pkParticle).second;
}

void QdParticleCache::AddEffectDef(const std::string& kID, const SEffectDef& kDef) {
  std::unique_lock<std::shared_mutex> kLock(m_kEffectDefsLock);
  m_kEffectDefs.emplace(kID, kDef);
}

const SEffectDef* QdParticleCache::FindEffectDef(const std::string& kID) const {
  std::shared_lock<std::shared_mutex> kLock(m_kEffectDefsLock);
  const auto kFound = m_kEffectDefs.find(kID);
  // The pointer stays valid after the lock is released, because inserting into a std::map does not
  // move its other entries.
  return kFound != m_kEffectDefs.end() ? &kFound->second : nullptr;
}

void QdParticleCache::RemoveBySourceType(const std::string& kSourceType) {
  std::lock_guard<std::mutex> kLock(m_kLock);
  for (auto kEntry = m_kCachedParticles.begin(); kEntry != m_kCachedParticles.end();) {
    // This takes the definitions' lock while the templates' lock is held. No method here takes
    // them in the opposite order; one that did could deadlock with this walk.
    const SEffectDef* pkDef = FindEffectDef(kEntry->first);
    if (pkDef && pkDef->m_kSourceType == kSourceType) {
      // Erasing drops only the cache's reference, so a holder of the template keeps it alive.
      kEntry = m_kCachedParticles.erase(kEntry);
    } else {
      ++kEntry;
    }
  }
}
