/*
 * Loads a scene file, picks the node to show and wraps it in a particle. LoadNif logs each way it
 * can fail and returns null, which Load passes on as a null result.
 */
#include "client/world/effects/QdNifParticleStream.h"

#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/SEffectDef.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(QdNifParticleStream, QdParticleStream);

void QdNifParticleStream::Load(NiPointer<QdParticle>& spOut, const std::string& kID, const SEffectDef& kDef) {
  spOut = nullptr;
  NiPointer<NiNode> spNode = LoadNif(kDef);
  if (!spNode) return;
  NiPointer<QdNifParticle> spParticle = new QdNifParticle;
  if (spParticle->Create(spNode, kID.c_str(), kDef)) spOut = spParticle.operator QdNifParticle*();
}

NiPointer<NiNode> QdNifParticleStream::LoadNif(const SEffectDef& kDef) {
  NiNIFStream kStream;
  if (!kStream.Load(kDef.m_kPath.c_str())) {
    NiLogger(8, "[QdParticle] Load %s nif file failed\n", kDef.m_kPath.c_str());
    return nullptr;
  }
  if (kStream.GetObjectCount() == 0) {
    NiLogger(8, "[QdParticle] Load %s nif file has no object\n", kDef.m_kPath.c_str());
    return nullptr;
  }
  NiPointer<NiAVObject> spRoot = NiDynamicCast<NiAVObject>(kStream.GetObjectAt(0));
  if (!spRoot) {
    NiLogger(16, "[ASSERT](%s-%d) pkRoot\n", "QdNifParticleStream::LoadNif", __LINE__);
    return nullptr;
  }
  spRoot->UpdateProperties();
  spRoot->UpdateEffects();
  spRoot->RefreshModelBound();
  spRoot->Update(0.0f, true);
  NiNode* pkEffect = nullptr;
  // The order is a priority: a file holding both "Dummy01" and "Scene Root" yields "Dummy01". An
  // object of the right name that is not a node is passed over and the next name is tried.
  for (const char* pcName : {"char_root", "Dummy01", "Scene Root"}) {
    pkEffect = NiDynamicCast<NiNode>(spRoot->FindByName(NiFixedString(pcName)));
    if (pkEffect) break;
  }
  if (!pkEffect) {
    NiLogger(16, "[ASSERT](%s-%d) pkParticle\n", "QdNifParticleStream::LoadNif", __LINE__);
    return nullptr;
  }
  // After this a search for "Scene Root" no longer finds the effect's node.
  if (pkEffect->GetName() == NiFixedString("Scene Root")) pkEffect->SetName(NiFixedString("Scene Root_01"));
  pkEffect->SetTranslate(NiPoint3::ZERO);
  // The returned smart pointer takes its reference before the stream and spRoot are destroyed, so
  // the node outlives them.
  return pkEffect;
}
