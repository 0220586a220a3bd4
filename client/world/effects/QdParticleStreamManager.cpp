/*
 * Picks a template loader by source type. Init registers the two loaders under the names they
 * report themselves, and must run before LoadParticle can find them.
 */
#include "client/world/effects/QdParticleStreamManager.h"

#include "client/world/effects/QdFxParticleStream.h"
#include "client/world/effects/QdNifParticleStream.h"
#include "client/world/effects/QdParticle.h"

void QdParticleStreamManager::Init() {
  AddStream(new QdNifParticleStream);
  AddStream(new QdFxParticleStream);
}

void QdParticleStreamManager::AddStream(QdParticleStream* pkStream) {
  // Holds a reference during the call, so a newly made stream that is turned down as a duplicate
  // is released at the end.
  NiPointer<QdParticleStream> spStream = pkStream;
  if (spStream) m_kStreams.emplace(spStream->GetSourceType(), spStream);
}

QdParticleStream* QdParticleStreamManager::FindStream(const std::string& kSourceType) const {
  const auto kFound = m_kStreams.find(kSourceType);
  return kFound != m_kStreams.end() ? static_cast<QdParticleStream*>(kFound->second) : nullptr;
}

void QdParticleStreamManager::LoadParticle(NiPointer<QdParticle>& spOut, const std::string& kSourceType,
                                           const std::string& kID, const SEffectDef& kDef) {
  // Cleared first, so the caller's previous template does not survive an unknown source type.
  spOut = nullptr;
  if (QdParticleStream* pkStream = FindStream(kSourceType)) pkStream->Load(spOut, kID, kDef);
}
