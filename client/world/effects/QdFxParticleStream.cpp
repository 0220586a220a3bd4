/*
 * Makes an effect node on the studio's context and manager, then lets a new particle adopt it;
 * without a manager nothing is built.
 */
#include "client/world/effects/QdFxParticleStream.h"

#include "client/world/effects/QdEffectWorld.h"
#include "client/world/effects/QdFxParticle.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/effects/SEffectDef.h"
#include "platform/fxruntime/FxObject.h"

NiImplementTypeRecord(QdFxParticleStream, QdParticleStream);

void QdFxParticleStream::Load(NiPointer<QdParticle>& spOut, const std::string& kID, const SEffectDef& kDef) {
  spOut = nullptr;
  QdFxStudio& kStudio = QdFxStudio::Instance();
  if (!kStudio.GetManager()) return;
  QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent();
  NiPointer<FxObject> spObject = new FxObject(&kStudio.GetContext(), kStudio.GetManager(), kDef.m_kPath.c_str(),
                                              pkWorld ? pkWorld->GetCamera() : nullptr);
  NiPointer<QdFxParticle> spParticle = new QdFxParticle;
  // Both objects are held by local smart pointers, so if Create refuses the node they are released
  // on return and spOut stays null.
  if (spParticle->Create(spObject, kID.c_str(), kDef)) spOut = spParticle.operator QdFxParticle*();
}
