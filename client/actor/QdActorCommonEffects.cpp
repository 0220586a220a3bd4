// The common effect an animation of the action slot names (on the actor,
// on its action's targets or both), the automatic particle slots it takes,
// and the preloading of every animation of the local player's slot.
#include <cstdlib>
#include <string>

#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionSlot.h"
#include "engine/animation/NiActorManager.h"

namespace {

constexpr int32_t kLastAutoParticleSlot = 999999;
constexpr int32_t kCommonEffectOnSelf = 1;
constexpr int32_t kCommonEffectOnTargets = 2;

}  // namespace

int32_t QdActor::NewAutoParticleSlot() {
  // Round the range, passing over slots still held; a full range reuses
  // the next one.
  for (int32_t i = kFirstAutoParticleSlot; i <= kLastAutoParticleSlot; ++i) {
    const int32_t iSlot = m_iNextAutoParticleSlot;
    m_iNextAutoParticleSlot = iSlot >= kLastAutoParticleSlot ? kFirstAutoParticleSlot : iSlot + 1;
    if (!IsAttachParticleSlot(iSlot)) return iSlot;
  }
  return m_iNextAutoParticleSlot;
}

void QdActor::ApplyCommonEffect(const std::string& kName, int32_t iBase) {
  const QdActionSlot* pkSlot = GetActionSlot();
  if (pkSlot == nullptr) return;
  std::string kValue;
  const auto kInfo = [&](const char* pcKey) { return pkSlot->GetAnimationInfo(kName, iBase, pcKey, kValue); };
  if (kInfo("COMMON_EFFECT_DETACH_SKIP") && kValue == "TRUE") return;
  for (const SCommonEffectSlot& kEntry : m_kCommonEffectSlots) {
    if (QdActor* pkOwner = FindRegisteredActor(kEntry.kOwner)) pkOwner->DetachFrom(kEntry.iSlot, false);
  }
  m_kCommonEffectSlots.clear();
  if (!kInfo("COMMON_EFFECT_ID") || kValue.empty()) return;
  const std::string kEffect = kValue;
  const std::string kNode = kInfo("COMMON_EFFECT_NODE") ? kValue : std::string("char_root");
  const float fScale = kInfo("COMMON_EFFECT_SCALE") ? static_cast<float>(std::atof(kValue.c_str())) : 1.0f;
  const int32_t iTarget = kInfo("COMMON_EFFECT_TARGET") ? std::atoi(kValue.c_str()) : kCommonEffectOnSelf;
  const auto kAttach = [&](QdActor& kActor) {
    const int32_t iSlot = kActor.NewAutoParticleSlot();
    if (kActor.AttachNamedParticle(kEffect, iSlot, kNode, fScale)) {
      m_kCommonEffectSlots.push_back({kActor.GetPilotGuid(), iSlot});
    }
  };
  if ((iTarget & kCommonEffectOnTargets) != 0 && m_pkAction != nullptr) {
    for (const QdActionTargetInfo& kTarget : m_pkAction->GetTargetList().GetTargets()) {
      if (QdActor* pkTarget = FindRegisteredActor(kTarget.kTarget)) kAttach(*pkTarget);
    }
  }
  if ((iTarget & kCommonEffectOnSelf) != 0) kAttach(*this);
}

void QdActor::PreloadSlotSequences() {
  const QdActionSlot* pkSlot = GetActionSlot();
  NiActorManager* pkManager = GetActorManager();
  if (pkSlot == nullptr || pkManager == nullptr) return;
  // The game's manager loads a sequence it does not hold when asked for it.
  for (const auto& kEntry : pkSlot->GetAnimations()) {
    for (const QdActionSlot::SSequence& kSequence : kEntry.second) {
      pkManager->GetSequence(static_cast<uint32_t>(kSequence.iSequenceID));
    }
  }
}
