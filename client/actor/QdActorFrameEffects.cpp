// The small timed looks the frame drives: the tint fade, a node's alpha
// change, the damage flash, the shake, the immediate drawing of the gauge
// and the name texts, and the local player's projected shadow.
#include <algorithm>

#include "base/util/Clock.h"
#include "base/util/Random.h"
#include "base/util/Saturate.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorNameStack.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/SceneWalk.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

// The geometry's own material; one is made for it when asked.
NiMaterialProperty* OwnMaterial(NiGeometry& kGeometry, bool bCreate) {
  auto* pkMaterial = static_cast<NiMaterialProperty*>(kGeometry.FindProperty(NiProperty::MATERIAL));
  if (pkMaterial == nullptr && bCreate) {
    pkMaterial = new NiMaterialProperty;
    kGeometry.AttachProperty(pkMaterial);
  }
  return pkMaterial;
}

void SetFogInSubtree(NiAVObject* pkRoot, bool bFog) {
  ForEachGeometry(pkRoot, [bFog](NiGeometry& kGeometry) {
    if (auto* pkFog = static_cast<NiFogProperty*>(kGeometry.FindProperty(NiProperty::FOG))) pkFog->SetFog(bFog);
  });
}

}  // namespace

void QdActor::SetTargetColor(const NiColor& kColor, float fSeconds) {
  // The old target is copied before it is overwritten. A fade that is interrupted counts as
  // finished: the new one starts from the old target, not from the colour shown at that moment.
  m_kItemColorTransit.kStart = m_kItemColorTransit.kCurrent = m_kItemColorTransit.kTarget;
  m_kItemColorTransit.kTarget = kColor;
  m_kItemColorTransit.fLength = fSeconds;
  m_kItemColorTransit.fElapsed = 0.0f;
}

// Moves the fade on by fStep seconds and applies the colour. Past the first test the length is
// greater than the elapsed time, so the division never meets zero.
void QdActor::AdvanceTintTransit(float fStep) {
  SColorTransit& kTransit = m_kItemColorTransit;
  if (kTransit.fLength <= kTransit.fElapsed) {
    kTransit.fLength = 0.0f;
    return;
  }
  // The clamp makes the last step land exactly on the target: with length 2, elapsed 1.9 and a
  // step of 0.3, the elapsed time becomes 2 and the part 1.
  kTransit.fElapsed = std::min(kTransit.fElapsed + fStep, kTransit.fLength);
  const float fPart = kTransit.fElapsed / kTransit.fLength;
  kTransit.kCurrent = NiColor(kTransit.kStart.r + (kTransit.kTarget.r - kTransit.kStart.r) * fPart,
                              kTransit.kStart.g + (kTransit.kTarget.g - kTransit.kStart.g) * fPart,
                              kTransit.kStart.b + (kTransit.kTarget.b - kTransit.kStart.b) * fPart);
  SetColor(kTransit.kCurrent);
}

// Applies the alpha at once. A change started by SetNodeAlphaChange on the same node goes on and
// overwrites it at its next advance.
void QdActor::SetNodeAlpha(const std::string& kNode, float fAlpha) {
  NiAVObject* pkRoot = GetNIFRoot();
  NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(kNode.c_str()) : nullptr;
  ForEachGeometry(pkNode, [fAlpha](NiGeometry& kGeometry) { OwnMaterial(kGeometry, true)->SetAlpha(fAlpha); });
}

void QdActor::SetNodeAlphaChange(const std::string& kNode, float fFrom, float fTo, float fSeconds) {
  NiAVObject* pkRoot = GetNIFRoot();
  auto* pkFound = NiDynamicCast<NiNode>(pkRoot != nullptr ? pkRoot->FindByName(kNode.c_str()) : nullptr);
  // Only one change runs: a name the model lacks must not stop it.
  if (pkFound == nullptr) return;
  // Replaces a change still running; the node of that one keeps the alpha it had reached.
  m_spAlphaChangeNode = pkFound;
  m_fNodeAlphaFrom = fFrom;
  m_fNodeAlphaTo = fTo;
  m_dwNodeAlphaStartTime = Kt::TimeGetTime();
  // Scripts may pass any number: NaN and negative seconds start no change.
  m_dwNodeAlphaDuration = Kt::SaturateToUint32(fSeconds * kMillisecondsPerSecond);
}

// Needs a change under way, since it divides by the duration. The unsigned subtraction stays right
// when the millisecond clock wraps: from 0xFFFFFF00 to 0x100 it gives 512.
void QdActor::AdvanceNodeAlphaChange() {
  const uint32_t uiPassed = Kt::TimeGetTime() - m_dwNodeAlphaStartTime;
  const float fPart = std::clamp(static_cast<float>(uiPassed) / static_cast<float>(m_dwNodeAlphaDuration), 0.0f, 1.0f);
  const float fAlpha = (m_fNodeAlphaTo - m_fNodeAlphaFrom) * fPart + m_fNodeAlphaFrom;
  ForEachGeometry(m_spAlphaChangeNode, [fAlpha](NiGeometry& kGeometry) {
    // Geometry without a material is passed over here, whereas SetNodeAlpha makes one. Blending is
    // switched on so that the alpha shows, and it stays on after the change.
    if (NiMaterialProperty* pkMaterial = OwnMaterial(kGeometry, false)) pkMaterial->SetAlpha(fAlpha);
    if (auto* pkAlpha = static_cast<NiAlphaProperty*>(kGeometry.FindProperty(NiProperty::ALPHA))) {
      pkAlpha->SetAlphaBlending(true);
    }
  });
  // Reached after the final alpha has been applied; clearing the pointer lets go of the node.
  if (fPart >= 1.0f) {
    m_dwNodeAlphaDuration = 0;
    m_spAlphaChangeNode = nullptr;
  }
}

// Starts, restarts or ends the damage flash. Two effect ids are kept, with -1 for none: one lasts
// for the whole flash and the other comes and goes with the phase. The lasting one is removed
// first in either case, so that a restart does not lose its id while the effect still runs.
void QdActor::SetDamageBlink(bool bOn) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  m_kDamageBlink.bOn = bOn;
  if (GetQdPilot() == nullptr) return;
  const ActorServices& kServices = ActorServices::Get();
  if (m_iDamageBlinkEffect != -1 && kServices.removeStatusEffect)
    kServices.removeStatusEffect(this, m_iDamageBlinkEffect);
  m_iDamageBlinkEffect = -1;
  if (!bOn) {
    if (m_iDamageBlinkPhaseEffect != -1 && kServices.removeStatusEffect) {
      kServices.removeStatusEffect(this, m_iDamageBlinkPhaseEffect);
    }
    m_iDamageBlinkPhaseEffect = -1;
    return;
  }
  const float fNow = pkWorld->GetAccumTime();
  m_kDamageBlink.fStart = m_kDamageBlink.fLastToggle = fNow;
  m_kDamageBlink.fInterval = kDamageBlinkInterval;
  m_kDamageBlink.fDuration = kDamageBlinkDuration;
  // A restart leaves a phase effect in place: as the phase is now on, the next toggle turns it off
  // and removes that effect.
  m_kDamageBlink.bPhase = true;
  const QdIWorldObjectBase* pkBase = GetWorldObjectBase();
  if (pkBase != nullptr && kServices.addStatusEffectByName) {
    m_iDamageBlinkEffect = kServices.addStatusEffectByName(this, pkBase->GetDamageBlink());
  }
}

// Expects the world time that SetDamageBlink started from. After a start the first toggle turns
// the phase off, the second adds the phase effect and the third removes it.
void QdActor::AdvanceDamageBlink(float fTime) {
  if (fTime - m_kDamageBlink.fStart > m_kDamageBlink.fDuration) {
    SetDamageBlink(false);
    return;
  }
  if (fTime - m_kDamageBlink.fLastToggle <= m_kDamageBlink.fInterval) return;
  // Set to the present time, not moved on by one interval, so a long frame causes one toggle and
  // not several.
  m_kDamageBlink.fLastToggle = fTime;
  m_kDamageBlink.bPhase = !m_kDamageBlink.bPhase;
  const ActorServices& kServices = ActorServices::Get();
  const QdIWorldObjectBase* pkBase = GetWorldObjectBase();
  if (m_kDamageBlink.bPhase) {
    if (m_iDamageBlinkPhaseEffect == -1 && pkBase != nullptr && kServices.addStatusEffectByName) {
      m_iDamageBlinkPhaseEffect = kServices.addStatusEffectByName(this, pkBase->GetDamageBlink());
    }
  } else if (m_iDamageBlinkPhaseEffect != -1) {
    if (kServices.removeStatusEffect) kServices.removeStatusEffect(this, m_iDamageBlinkPhaseEffect);
    m_iDamageBlinkPhaseEffect = -1;
  }
}

void QdActor::StartShake(int32_t iDurationMs, float fAmplitude) {
  m_kShake.iDurationMs = iDurationMs;
  m_kShake.dwStart = Kt::TimeGetTime();
  m_kShake.fAmplitude = fAmplitude;
  const NiAVObject* pkRoot = GetNIFRoot();
  // The rest position is taken only when none is held, with the zero point meaning none. A shake
  // started during another would otherwise take the shifted position as its rest.
  if (m_kShake.kBase == NiPoint3::ZERO && pkRoot != nullptr) m_kShake.kBase = pkRoot->GetTranslate();
}

void QdActor::UpdateShake() {
  if (m_kShake.iDurationMs < 1) return;
  NiAVObject* pkRoot = GetNIFRoot();
  const uint32_t uiPassed = Kt::TimeGetTime() - m_kShake.dwStart;
  // The duration is at least 1 here, so the cast cannot turn a negative number into a huge one.
  if (uiPassed > static_cast<uint32_t>(m_kShake.iDurationMs)) {
    m_kShake.iDurationMs = 0;
    if (pkRoot != nullptr) pkRoot->SetTranslate(m_kShake.kBase);
    // Cleared so that the next StartShake reads the rest position afresh.
    m_kShake.kBase = NiPoint3::ZERO;
    return;
  }
  if (pkRoot == nullptr) return;
  auto kOffset = [this]() {
    // Up to 0.99 of the amplitude: with amplitude 4, a roll of 50 gives 2, and the second roll
    // chooses the sign.
    const float fOffset = static_cast<float>(Kt::RandomBelow(100)) / 100.0f * m_kShake.fAmplitude;
    return Kt::RandomBelow(2) == 0 ? -fOffset : fOffset;
  };
  // Separate statements fix the order of the random rolls; as arguments of one call their order
  // would be unspecified.
  const float fX = kOffset();
  const float fY = kOffset();
  const float fZ = kOffset();
  // Added to the rest position, not to the current one, so the offsets do not pile up and drift.
  pkRoot->SetTranslate(m_kShake.kBase + NiPoint3(fX, fY, fZ));
}

// One switch shared by all actors and off at first; callers change it through the reference.
bool& QdActor::UseProjectionShadow() {
  static bool s_bUse = false;
  return s_bUse;
}

// Shows the actor without fog just for the shadow pass. Afterwards it is left hidden and fogged,
// whatever it was before; when the pass is skipped nothing is touched.
void QdActor::UpdateProjectionShadow() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  const ActorServices& kServices = ActorServices::Get();
  if (!UseProjectionShadow() || pkWorld == nullptr || !kServices.renderProjectionShadow) return;
  QdIWorldObject::SetHide(false);
  SetFogInSubtree(this, false);
  // Carries the changed properties down to the geometry before drawing; the second call does the
  // same for the restored ones.
  UpdateProperties();
  kServices.renderProjectionShadow(this, pkWorld->GetAccumTime());
  SetFogInSubtree(this, true);
  QdIWorldObject::SetHide(true);
  UpdateProperties();
}
