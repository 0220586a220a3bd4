/*
 * Turns an intensity into a visible particle effect. SetIntensity switches the element on above 0
 * and off otherwise; switching on loads the effect if it is not there yet, rebuilds its particle
 * systems and attaches it to the current world. Update first moves the intensity, which may itself
 * load the effect, then carries the effect and its bounds to the camera. m_kModifiers holds one
 * pair for each particle system of the loaded effect and is emptied together with it.
 */
#include "client/world/effects/QdEnvElementSimple.h"

#include "client/world/effects/QdEffectWorld.h"
#include "client/world/effects/QdPSysBoundedPositionModifier.h"
#include "client/world/effects/QdPSysColorModifierDecorator.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdRenderUtil.h"
#include "engine/particles/NiPSysAgeDeathModifier.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysColorModifier.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiColorA.h"

namespace {

NiPointer<NiNode> ManagerEnvEffect(const std::string& kID) {
  return NiPointer<NiNode>(
      QdParticleMan::Instance().GetParticle(kID.c_str(), 0, 1.0f, false, true, 0.0f, false, false, false));
}

QdEnvElementSimple::EffectCreator g_pfnEnvEffectCreator = &ManagerEnvEffect;

template <class Modifier>
Modifier* FirstModifier(NiParticleSystem& kSystem) {
  for (uint32_t i = 0; i < kSystem.GetModifierCount(); ++i) {
    if (auto* pkModifier = NiDynamicCast<Modifier>(kSystem.GetModifierAt(i))) return pkModifier;
  }
  return nullptr;
}

template <class Modifier>
void RemoveFirstModifier(NiParticleSystem& kSystem) {
  if (Modifier* pkModifier = FirstModifier<Modifier>(kSystem)) kSystem.RemoveModifier(pkModifier);
}

NiPSysEmitterCtlr* FirstEmitterController(NiParticleSystem& kSystem) {
  for (NiTimeController* pkController = kSystem.GetControllers(); pkController != nullptr;
       pkController = pkController->GetNext()) {
    if (auto* pkEmitter = NiDynamicCast<NiPSysEmitterCtlr>(pkController)) return pkEmitter;
  }
  return nullptr;
}

// A cloud of particles that never die, wrapped round a centre and tinted.
QdEnvElementSimple::ModifierPair Rebuild(NiParticleSystem& kSystem) {
  RemoveFirstModifier<NiPSysAgeDeathModifier>(kSystem);
  RemoveFirstModifier<NiPSysPositionModifier>(kSystem);
  // Without its emitter controller the system gets no new particles from it: the cloud keeps those
  // made during the warm-up.
  if (NiPSysEmitterCtlr* pkEmitter = FirstEmitterController(kSystem)) kSystem.RemoveController(pkEmitter);
  NiPointer<QdPSysBoundedPositionModifier> spBounded = new QdPSysBoundedPositionModifier("Bounded Position Modifier");
  kSystem.AddModifier(spBounded);
  NiPSysColorModifier* pkColor = FirstModifier<NiPSysColorModifier>(kSystem);
  // The decorator takes the old colour modifier, or null if there is none, before the system lets
  // go of it: pkColor is a bare pointer, and the removal could drop the last reference.
  NiPointer<QdPSysColorModifierDecorator> spDecorator = new QdPSysColorModifierDecorator(pkColor);
  if (pkColor != nullptr) kSystem.RemoveModifier(pkColor);
  kSystem.AddModifier(spDecorator);
  const NiPSysBoxEmitter* pkBox = FirstModifier<NiPSysBoxEmitter>(kSystem);
  // Half the emitter's width becomes the radius: a box 400 wide gives 200, a system without a box
  // emitter 0. The centre is only a start value, which Update replaces.
  spBounded->GetBound().SetCenterAndRadius(NiPoint3(0.0f, 0.0f, 0.0f), pkBox != nullptr ? pkBox->GetWidth() / 2.0f : 0.0f);
  return {spBounded, spDecorator};
}

}  // namespace

void QdEnvElementSimple::SetEffectCreator(EffectCreator pfnCreator) {
  g_pfnEnvEffectCreator = pfnCreator != nullptr ? pfnCreator : &ManagerEnvEffect;
}

QdEnvElementSimple::QdEnvElementSimple(const std::string& kParticleID) : m_kParticleID(kParticleID) {}

QdEnvElementSimple::~QdEnvElementSimple() {
  Deactivate();
  ReleaseParticle();
}

void QdEnvElementSimple::SetIntensity(float fIntensity) {
  // Stored before switching, and called for each step of a transition: the first step above 0
  // loads and attaches, later ones find the element active and change only the number, and the
  // step that lands on 0 detaches.
  m_fIntensity = fIntensity;
  if (fIntensity > 0.0f) {
    Activate();
  } else {
    Deactivate();
  }
}

void QdEnvElementSimple::Activate() {
  if (m_bActive) return;
  m_bActive = true;
  LoadParticle();
  AttachToWorld();
}

void QdEnvElementSimple::Deactivate() {
  if (!m_bActive) return;
  m_bActive = false;
  DetachFromWorld();
}

void QdEnvElementSimple::AttachToWorld() {
  QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent();
  // Without a world or an effect the element still counts as active, so Activate does not try
  // again until Deactivate has run.
  if (pkWorld == nullptr || m_spParticle == nullptr) return;
  m_iWorldSlot = pkWorld->AttachParticle(m_spParticle, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
}

void QdEnvElementSimple::DetachFromWorld() {
  if (QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent()) pkWorld->DetachParticle(m_iWorldSlot);
  m_iWorldSlot = -1;
}

void QdEnvElementSimple::ReleaseParticle() {
  m_spParticle = nullptr;
  m_kModifiers.clear();
}

void QdEnvElementSimple::LoadParticle() {
  if (m_spParticle != nullptr || m_kParticleID.empty()) return;
  ReleaseParticle();
  m_spParticle = g_pfnEnvEffectCreator(m_kParticleID);
  if (m_spParticle == nullptr) return;
  std::vector<NiParticleSystem*> kSystems;
  QdParticle::CollectParticleSystems(m_spParticle, kSystems);
  // The death modifiers go before the warm-up, so they cannot thin out the particles it makes. The
  // emitter controllers must stay until Rebuild, after the warm-up, or there would be nothing to
  // emit.
  for (NiParticleSystem* pkSystem : kSystems) RemoveFirstModifier<NiPSysAgeDeathModifier>(*pkSystem);
  QdRenderUtil::PreWarmParticles(m_spParticle);
  for (NiParticleSystem* pkSystem : kSystems) m_kModifiers.push_back(Rebuild(*pkSystem));
}

void QdEnvElementSimple::Update(NiCamera* pkCamera, float fTime, float fFrameTime) {
  UpdateTransition(fTime, fFrameTime);
  if (pkCamera == nullptr) return;
  const NiPoint3& kEye = pkCamera->GetWorldTranslate();
  if (m_spParticle != nullptr) m_spParticle->SetTranslate(kEye);
  for (ModifierPair& kPair : m_kModifiers) {
    // Only the centre moves; the radius set by Rebuild is kept.
    kPair.first->GetBound().SetCenterAndRadius(kEye, kPair.first->GetBound().m_fRadius);
    kPair.second->SetColor(NiColorA(1.0f, 1.0f, 1.0f, m_fIntensity));
  }
}
