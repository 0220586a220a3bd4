/*
 * Fills two hook tables, one for projectiles and one for skill areas, with calls into the client's
 * managers and renderer. Most hooks only adapt arguments, turning a flag around or casting an
 * interface to the client's own class. Where a manager, renderer or cast can come out null, the
 * hook returns null or an empty string, or does nothing.
 */
#include "client/app/QdClientEffectSeams.h"

#include <string>

#include "base/util/Clock.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/effects/QdTrailNode.h"
#include "client/world/effects/QdTrailNodeMan.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/render/QdCircleShadow.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiNode.h"

namespace {

NiPointer<NiNode> CachedNif(const std::string& kPath) { return QdNifMan::Instance().GetNif(kPath); }

QdTrailNode* MakeProjectileTrail(NiNode* pkScene, const std::string& kAttachNode, const std::string& kTexture,
                                 float fTotalTime, float fBrightTime, float fWidth) {
  // The manager may be absent; the caller then gets null in place of a trail and has to allow for
  // it.
  QdTrailNodeMan* pkManager = QdTrailNodeMan::GetInstance();
  return pkManager != nullptr ? pkManager->AddTrail(pkScene, kAttachNode, kTexture, fTotalTime, fBrightTime, fWidth)
                              : nullptr;
}

// The started source, which follows the scene; null when none started.
NiAudioSource* PlayProjectileSound(const std::string& kSoundID, float fMinDistance, float fMaxDistance,
                                   NiNode* pkScene) {
  return QdSoundMan::Instance().PlayAudioSourceByID(0, kSoundID, 0.0f, fMinDistance, fMaxDistance, pkScene, nullptr, 1);
}

void InstallProjectileSeams() {
  ProjectileSeams& kSeams = ProjectileSeams::Get();
  kSeams.getNif = &CachedNif;
  // A slot past the engine's folders changes nothing.
  kSeams.setTextureSearchPath = [](const char* pcPath, int iSlot) {
    // The cast turns a negative slot into a very large one, -1 into 4294967295, so it too lies
    // past the folders.
    NiBaseImageConverter::SetImageSearchFolder(pcPath, static_cast<uint32_t>(iSlot));
  };
  kSeams.makeTrail = &MakeProjectileTrail;
  // The trail is dereferenced unchecked, so the caller must not pass the null that makeTrail can
  // return.
  kSeams.finishTrail = [](QdTrailNode* pkTrail) { pkTrail->SetFinishing(); };
  kSeams.attachCircleShadow = [](NiNode* pkScene, float fSize, float fAlpha) {
    AttachCircleShadow(pkScene, fSize, fAlpha, nullptr, nullptr, nullptr);
  };
  kSeams.playSound = &PlayProjectileSound;
  // StopParticleEmitters takes the opposite flag: bOn true passes false, which leaves the emitters
  // running.
  kSeams.setParticleEmitters = [](NiAVObject* pkTree, bool bOn) { StopParticleEmitters(pkTree, !bOn); };
  // The caster's worn items give the projectile its particle.
  kSeams.attachEquipParticle = [](IActionActor* pkCaster, int iKind, NiNode* pkNode) {
    const auto* pkActor = dynamic_cast<const QdActor*>(pkCaster);
    // A caster that is not a QdActor has no worn items to ask, so the projectile then flies
    // without this particle.
    if (pkActor != nullptr && pkNode != nullptr) pkActor->AttachEquipSkillEffectTo(iKind, *pkNode);
  };
}

void InstallSkillAreaSeams() {
  SkillAreaSeams& kSeams = SkillAreaSeams::Get();
  kSeams.getNif = &CachedNif;
  kSeams.getNifDeepCopy = [](const std::string& kPath) { return QdNifMan::Instance().GetNif_DeepCopy(kPath); };
  // The action of the kind is the one the pilot's input slot of that key
  // holds for the weapon worn.
  kSeams.findActionID = [](const IActionPilot& kPilot, int32_t iKind) {
    const auto* pkPilot = dynamic_cast<const QdPilot*>(&kPilot);
    const char* pcID = pkPilot != nullptr ? pkPilot->GetActionNameByKey(iKind) : nullptr;
    // A null name would be invalid for std::string, so a pilot of another class and a slot without
    // an action both give an empty string, which callers read as no action.
    return std::string(pcID != nullptr ? pcID : "");
  };
  kSeams.timeGetTime = [] { return Kt::TimeGetTime(); };
  // Drawn with the renderer's current camera, as every scene of the frame.
  kSeams.cullAndDraw = [](NiRenderer*, const NiCamera*, NiNode* pkScene) {
    // The renderer and camera handed in are ignored, and without a renderer instance nothing is
    // drawn.
    if (QdRenderer* pkRenderer = QdRenderer::Instance()) pkRenderer->CullAndDraw(pkScene);
  };
}

}  // namespace

// The two tables share no state, so the order of these calls does not matter.
void InstallClientEffectSeams() {
  InstallProjectileSeams();
  InstallSkillAreaSeams();
}
