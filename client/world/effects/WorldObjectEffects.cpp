/*
 * Fills the table of functions through which world objects reach effects, so that they handle
 * plain NiAVObject pointers while the casts to QdParticle stay here. The queries answer false for
 * an object that is no effect, and the actions that need a QdParticle do nothing for it. Fading
 * out is started through one slot and asked about through another, with the effect's processors as
 * the shared state.
 */
#include "client/world/effects/WorldObjectEffects.h"

#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/QdParticleProcessorAttachToNode.h"
#include "client/world/effects/QdParticleProcessorFadeIn.h"
#include "client/world/effects/QdParticleProcessorFadeOut.h"
#include "client/world/objects/WorldObjectSeams.h"

namespace {


QdParticle* AsEffect(NiAVObject* pkObject) { return NiDynamicCast<QdParticle>(pkObject); }

}  // namespace

void InstallWorldObjectEffects() {
  WorldObjectSeams& kSeams = worldobject::Seams();
  kSeams.isEffect = [](NiAVObject* pkObject) { return AsEffect(pkObject) != nullptr; };
  kSeams.isEffectFinished = [](NiAVObject* pkObject) {
    QdParticle* pkEffect = AsEffect(pkObject);
    return pkEffect != nullptr && pkEffect->IsFinished();
  };
  kSeams.isEffectZTest = [](NiAVObject* pkObject) {
    QdParticle* pkEffect = AsEffect(pkObject);
    return pkEffect != nullptr && pkEffect->IsZTest();
  };
  kSeams.followNode = [](NiAVObject* pkObject, NiAVObject* pkNode) {
    if (QdParticle* pkEffect = AsEffect(pkObject)) pkEffect->AddProcessor(new QdParticleProcessorAttachToNode(pkNode));
  };
  kSeams.updateEffect = [](NiAVObject* pkObject, float fTime, float fFrameTime) {
    if (QdParticle* pkEffect = AsEffect(pkObject)) pkEffect->UpdateParticle(fTime, fFrameTime);
  };
  kSeams.setEffectGeneration = [](NiAVObject* pkObject, bool bGenerate) {
    // Passed on without the cast, so this slot does not ask whether the object is an effect.
    QdParticle::SetPSysControllersActive(pkObject, bGenerate);
  };
  kSeams.makeEffect = [](const std::string& kID, const EffectOptions& kOptions) -> NiPointer<NiAVObject> {
    NiPointer<QdParticle> spEffect = QdParticleMan::Instance().GetParticle(kID, kOptions);
    // The returned pointer takes its own reference before spEffect gives up its one.
    return NiPointer<NiAVObject>(static_cast<QdParticle*>(spEffect));
  };
  kSeams.addFadeIn = [](NiAVObject* pkObject, float fTime) {
    if (QdParticle* pkEffect = AsEffect(pkObject)) pkEffect->AddProcessor(new QdParticleProcessorFadeIn(fTime));
  };
  kSeams.addFadeOut = [](NiAVObject* pkObject, float fTime) {
    if (QdParticle* pkEffect = AsEffect(pkObject)) pkEffect->AddProcessor(new QdParticleProcessorFadeOut(fTime));
  };
  kSeams.isFadingOut = [](NiAVObject* pkObject) {
    QdParticle* pkEffect = AsEffect(pkObject);
    // Goes by the presence of the processor alone, not by how far the fade has come.
    return pkEffect != nullptr && pkEffect->GetProcessor(QdParticle::PROCESSOR_FADE_OUT) != nullptr;
  };
}
