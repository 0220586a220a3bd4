/*
 * Applies one status effect to one actor and takes it back again. Attach and Detach are mirror
 * halves: both walk the shared definition, and what differs per actor, such as attached particles,
 * world slots, parameters and the final alpha, is kept in the instance. Abilities, equipment,
 * transformation, sound, skill texts and the start action have methods of their own that neither
 * half calls, so the caller has to invoke them. Particles are found again through slot numbers
 * computed from the instance serial, which is why attaching and detaching must walk the same list
 * in the same order.
 */
#include "client/world/effects/QdStatusEffectInstance.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

// Goes up by one for each constructed instance, which keeps the slot ranges of two instances
// apart.
int32_t g_iNextInstanceSerial = 0;

// Width of an instance's slot range: serial 7 owns 7000000 to 7999999. Being 64-bit it also makes
// the multiplication 64-bit; in 32 bits serial 2148 would already overflow.
constexpr int64_t kSlotsPerInstance = 1000000;
constexpr uint16_t kAbilHideEnabledOption = 50201;
constexpr uint16_t kAbilTitleEmoticon = 50006;
constexpr uint16_t kAbilSide = 505;
constexpr uint16_t kAbilGender = 3;
constexpr uint16_t kAbilAttackRange = 7181;
constexpr uint16_t kAbilWhiteOutCount = 3998;
constexpr int32_t kDefaultWhiteOutCount = 230;
constexpr int32_t kWhiteOutClearRadius = 180;
constexpr uint32_t kWhiteOutLife = 100000;
// Draws allowed per sprite before the white-out gives up on a screen whose
// free ring is too thin to hit.
constexpr int32_t kWhiteOutTriesPerSprite = 1000;
// The count comes from data: more sprites than this would only stall the frame.
constexpr int64_t kMaxWhiteOutSprites = 2048;
constexpr uint32_t kActionOptionNotShift = 0x2000000;

IStatusEffectActor* ActorOf(IStatusEffectPilot* pkPilot) { return pkPilot != nullptr ? pkPilot->GetActor() : nullptr; }

CUnit* UnitOf(IStatusEffectPilot* pkPilot) { return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr; }

// A missing pilot or unit reads as 0, the same as an ability that is 0. Callers rely on this, for
// example to treat such an actor as having no side.
int32_t PilotAbil(IStatusEffectPilot* pkPilot, uint16_t wType) {
  CUnit* pkUnit = UnitOf(pkPilot);
  return pkUnit != nullptr ? pkUnit->GetAbil(wType) : 0;
}

// A true result also proves that a current world exists. StartWhiteOut and StopWhiteOut use the
// world pointer without a test of their own on the strength of this.
bool IsMyPilot(IStatusEffectPilot* pkPilot) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  return pkPilot != nullptr && pkWorld != nullptr && pkWorld->IsMyPlayer(pkPilot->GetGuid());
}

bool HasNonZero(const NiPoint3& kPoint) { return kPoint.x != 0.0f || kPoint.y != 0.0f || kPoint.z != 0.0f; }

NiPoint3 RandomOffset(const SStatusEffectParticle& kRecord) {
  const NiPoint3& kMin = kRecord.kRandomOffsetMin;
  const NiPoint3& kMax = kRecord.kRandomOffsetMax;
  // A corner at (0, 0, 0) counts as not given, so both corners need some nonzero component before
  // anything is drawn.
  if (!HasNonZero(kMin) || !HasNonZero(kMax)) return NiPoint3(0.0f, 0.0f, 0.0f);
  auto Component = [](float fMax, float fMin) {
    // The bounds are cut to whole numbers first: a corner of 2.9 counts as 2, and a range inside
    // one unit such as 0.2 to 0.8 collapses to 0.
    return static_cast<float>(Kt::RandomInRange(static_cast<int32_t>(fMax), static_cast<int32_t>(fMin)));
  };
  return NiPoint3(Component(kMax.x, kMin.x), Component(kMax.y, kMin.y), Component(kMax.z, kMin.z));
}

// Turns the particle's negative Y axis towards the way the actor faces.
void SeeFront(IStatusEffectActor& kActor, QdParticle& kParticle) {
  // Dropping z keeps the turn in the ground plane, so a sloping path does not tilt the particle.
  NiPoint3 kDir = -kActor.GetPathNormal();
  kDir.z = 0.0f;
  kDir.Unitize();
  // For a flat direction this gives (0, 0, x), so the sign of x decides which way round the z axis
  // to turn. Direction (1, 0, 0) gives axis (0, 0, 1) and an angle of 90 degrees, which takes -Y
  // to +X.
  NiPoint3 kAxis = kDir.Cross(NiPoint3(0.0f, 1.0f, 0.0f));
  kAxis.Unitize();
  // A direction along Y leaves no axis. Towards -Y the angle is 0 and the axis does not matter;
  // towards +Y it is a half turn, which needs some z axis to turn about.
  if (kAxis.SqrLength() < 1e-4f) kAxis = NiPoint3(0.0f, 0.0f, kDir.y > 0.0f ? 1.0f : -1.0f);
  // Rounding can push the dot product just past 1, where acos would return NaN.
  const float fAngle = std::acos(std::clamp(kDir.Dot(NiPoint3(0.0f, -1.0f, 0.0f)), -1.0f, 1.0f));
  const float fSin = std::sin(fAngle * 0.5f);
  kParticle.SetRotate(NiQuaternion(std::cos(fAngle * 0.5f), kAxis.x * fSin, kAxis.y * fSin, kAxis.z * fSin));
}

// The last component of a path, whichever separator it uses.
std::string FileNameOf(const char* pcPath) {
  const std::string kPath = pcPath != nullptr ? pcPath : "";
  // Both separators are searched, so "a\b/c.dds" gives "c.dds". A path that ends in a separator
  // gives an empty name.
  const size_t uiSlash = kPath.find_last_of("\\/");
  return uiSlash == std::string::npos ? kPath : kPath.substr(uiSlash + 1);
}

}  // namespace

QdStatusEffectInstance::QdStatusEffectInstance(QdStatusEffect* pkDefinition, bool bSecondary)
    : m_iSerial(g_iNextInstanceSerial++), m_pkDefinition(pkDefinition), m_bSecondary(bSecondary) {
  // A copy, so that the instance's parameters are separate from those of the shared definition.
  if (pkDefinition != nullptr) m_kParams = pkDefinition->GetParams();
}

// An absent key and a key with an empty value both come back as an empty string.
std::string QdStatusEffectInstance::GetParam(const std::string& kKey) const {
  const auto it = m_kParams.find(kKey);
  return it == m_kParams.end() ? std::string() : it->second;
}

void QdStatusEffectInstance::Attach(IStatusEffectPilot* pkPilot, bool bNewlyAdded) {
  IStatusEffectActor* pkActor = ActorOf(pkPilot);
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  const QdStatusEffect* pkDef = m_pkDefinition;
  // The world pointer is not part of this test: without a world the changes to the actor itself
  // still happen, and the steps that need one check for it.
  if (pkActor == nullptr || pkDef == nullptr) return;
  for (int32_t iPos : pkDef->GetHidePartsPos()) pkActor->HidePart(iPos, true);
  // bNewlyAdded becomes the force flag: an effect that was already there brings back its looping
  // particles but does not replay the one-shot ones.
  AttachParticles(pkPilot, false, bNewlyAdded);
  if (pkDef->HasItem(IT_CHANGE_DEFAULT_ATTACK)) pkActor->SetDefaultAttackAction(pkDef->GetNewDefaultAttack());
  if (pkDef->HasItem(IT_INPUT_SLOT) && pkWorld != nullptr && pkWorld->HasLocalInput()) {
    for (const SStatusEffectInputSlot& kSlot : pkDef->GetInputSlots()) {
      pkWorld->SetInputEnable(kSlot.iInputID, kSlot.bEnable);
    }
  }
  if (pkDef->HasItem(IT_TEXTURE_CHANGE)) ChangeTexture(pkPilot, false);
  StartWhiteOut(pkPilot);
  if ((PilotAbil(pkPilot, kAbilHideEnabledOption) & 1) != 0 && pkDef->GetHideEnable() == 1) {
    QdStatusEffectMan::Instance().HideEnabledEffects(pkActor, false);
  }
  if (pkDef->HasItem(IT_INVISIBLE)) pkActor->SetInvisible(true);
  if (pkDef->HasItem(IT_ALPHA)) {
    // Settled here and kept for Detach, which fades to it. An end alpha of -1 in the definition
    // means full opacity, 1.0.
    m_fEndAlpha = pkDef->GetEndAlpha() == -1.0f ? 1.0f : pkDef->GetEndAlpha();
    pkActor->SetAlphaTransition(pkDef->GetStartAlpha(), pkDef->GetStartAlpha(), pkDef->GetAlphaStartTransitionTime(),
                                false);
  }
  if (pkDef->HasItem(IT_BODY_SIZE)) {
    // Worked out from the base scale, not the current one, so attaching twice does not multiply
    // the size twice. Base 1.2 with size 1.5 gives 1.8 each time.
    pkActor->SetBodyScaleTransition(pkActor->GetBaseScale() * pkDef->GetBodySize(),
                                    static_cast<int32_t>(pkDef->GetBodyChangeTime()));
  }
  if (pkDef->GetTitleEmoticonID() != 0) {
    if (CUnit* pkUnit = UnitOf(pkPilot)) pkUnit->SetAbil(kAbilTitleEmoticon, pkDef->GetTitleEmoticonID(), false, false);
    pkActor->UpdateName(L"");
  }
  if (pkDef->GetActivateEventScriptNo() != 0 && pkWorld != nullptr) {
    pkWorld->RunEventScript(pkDef->GetActivateEventScriptNo());
  }
  if (pkDef->HasItem(IT_HIDE_NODE)) pkActor->HideNode(pkDef->GetHideNodeName(), true);
  if (pkDef->HasItem(IT_CHANGE_ACTION)) {
    for (const auto& [kFrom, kTo] : pkDef->GetChangeActions()) {
      // The replacement entry is for later requests; an action already running under the old ID
      // has to be switched over here, or it would play on unchanged.
      if (pkActor->HasAction() && pkActor->GetActionID() == kFrom) {
        pkActor->CancelAction(pkActor->GetActionNo(), pkActor->GetActionInstanceID(), kTo, 0);
      }
      pkActor->AddChangeAction(kFrom, kTo);
    }
  }
}

void QdStatusEffectInstance::Detach(IStatusEffectPilot* pkPilot) {
  IStatusEffectActor* pkActor = ActorOf(pkPilot);
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  const QdStatusEffect* pkDef = m_pkDefinition;
  if (pkActor == nullptr || pkDef == nullptr) return;
  // Must run before the detach particles are attached below: those count their slots from the same
  // start, so they would collide with the ones still in place.
  DetachParticles(pkPilot);
  for (int32_t iPos : pkDef->GetHidePartsPos()) pkActor->HidePart(iPos, false);
  if (pkDef->HasItem(IT_CHANGE_DEFAULT_ATTACK)) pkActor->SetDefaultAttackAction(pkDef->GetOriginalDefaultAttack());
  // No earlier input state is saved; the opposite of what Attach wrote is what comes back.
  if (pkDef->HasItem(IT_INPUT_SLOT) && pkWorld != nullptr && pkWorld->HasLocalInput()) {
    for (const SStatusEffectInputSlot& kSlot : pkDef->GetInputSlots()) {
      pkWorld->SetInputEnable(kSlot.iInputID, !kSlot.bEnable);
    }
  }
  if (pkDef->HasItem(IT_CHANGE_ACTION)) {
    for (const auto& [kFrom, kTo] : pkDef->GetChangeActions()) {
      pkActor->RemoveChangeAction(kFrom);
      if (pkActor->HasAction() && pkActor->GetActionID() == kFrom) {
        pkActor->CancelAction(pkActor->GetActionNo(), pkActor->GetActionInstanceID(), kTo, 0);
      }
    }
  }
  if (pkDef->HasItem(IT_DETACH_ACTION)) pkActor->ReserveTransitAction(pkDef->GetDetachActionID(), 0);
  // Forced, so that one-shot particles, the usual kind for an ending, are shown too.
  // DetachParticles walks the other list and does not remove these.
  if (pkDef->HasItem(IT_DETACH_PARTICLE)) AttachParticles(pkPilot, true, true);
  if (pkDef->HasItem(IT_ALPHA)) {
    // Starts at the alpha the actor has now, so a fade that Attach began and that is still running
    // does not jump. m_fEndAlpha was settled in Attach.
    pkActor->SetAlphaTransition(pkActor->GetAlpha(), m_fEndAlpha, pkDef->GetAlphaEndTransitionTime(), false);
  }
  if (pkDef->HasItem(IT_INVISIBLE)) pkActor->SetInvisible(false);
  if (pkDef->HasItem(IT_BODY_SIZE)) {
    pkActor->SetBodyScaleTransition(pkActor->GetBaseScale(), static_cast<int32_t>(pkDef->GetBodyChangeTime()));
  }
  if (pkDef->GetTitleEmoticonID() != 0) {
    if (CUnit* pkUnit = UnitOf(pkPilot)) pkUnit->SetAbil(kAbilTitleEmoticon, 0, false, false);
    pkActor->UpdateName(L"");
  }
  if (pkDef->GetDeactivateEventScriptNo() != 0 && pkWorld != nullptr) {
    pkWorld->RunEventScript(pkDef->GetDeactivateEventScriptNo());
  }
  if (pkDef->HasItem(IT_HIDE_NODE)) pkActor->HideNode(pkDef->GetHideNodeName(), false);
  // This call and the next test their own feature bit, so they need no condition here.
  ChangeTexture(pkPilot, true);
  StopWhiteOut(pkPilot);
}

void QdStatusEffectInstance::AttachEffectAbil(IStatusEffectPilot* pkPilot) {
  CUnit* pkUnit = UnitOf(pkPilot);
  if (pkUnit == nullptr || m_pkDefinition == nullptr) return;
  // Adds on top of what the unit has. Each call adds again, so it has to be matched by exactly one
  // DetachEffectAbil.
  for (const auto& [wType, iValue] : m_pkDefinition->GetAbils()) pkUnit->AddAbil(wType, iValue, true);
}

// Never leaves a negative ability on the unit.
void QdStatusEffectInstance::DetachEffectAbil(IStatusEffectPilot* pkPilot) {
  CUnit* pkUnit = UnitOf(pkPilot);
  if (pkUnit == nullptr || m_pkDefinition == nullptr) return;
  for (const auto& [wType, iValue] : m_pkDefinition->GetAbils()) {
    pkUnit->AddAbil(wType, -iValue, true);
    // The qualified call reads the value of the CAbilObject base and bypasses an override in
    // CUnit, so the check sees the number that is stored there.
    const int32_t iLeft = pkUnit->CAbilObject::GetAbil(wType);
    if (iLeft >= 0) continue;
    // Brings the value back to 0. With 3 left and 5 to take away the result is -2, and adding 2
    // gives 0.
    pkUnit->AddAbil(wType, -iLeft, true);
    client::OutputDebug("DetachEffectAbil Type<%u> Error\n", static_cast<unsigned>(wType));
  }
}

void QdStatusEffectInstance::ApplyEquipItem(IStatusEffectActor* pkActor) {
  // Without equip items the actor is left alone, so an override set by another effect stays in
  // force. RestoreEquipItem has the same test for the same reason.
  if (pkActor == nullptr || m_pkDefinition == nullptr || m_pkDefinition->GetEquipItems().empty()) return;
  pkActor->SetEquipOverride(m_pkDefinition->GetEquipItems(), m_pkDefinition->GetOtherEquipItemReturnValue());
  pkActor->EquipAllItem();
}

void QdStatusEffectInstance::RestoreEquipItem(IStatusEffectActor* pkActor) {
  if (pkActor == nullptr || m_pkDefinition == nullptr || m_pkDefinition->GetEquipItems().empty()) return;
  pkActor->SetEquipOverride({}, 0);
  for (const auto& [iPos, iItem] : m_pkDefinition->GetEquipItems()) pkActor->ChangePart(iPos, iItem);
  pkActor->EquipAllItem();
}

std::string QdStatusEffectInstance::ChooseTransformID(const QdStatusEffect& kDefinition, IStatusEffectPilot* pkPilot) {
  // The gendered IDs count as a pair: if one is missing the common ID is used for both.
  if (kDefinition.GetTransformIDForMale().empty() || kDefinition.GetTransformIDForFemale().empty()) {
    return kDefinition.GetTransformID();
  }
  if (pkPilot == nullptr) return std::string();
  // Anything but 1 selects the female ID, including the 0 that PilotAbil returns for a pilot
  // without a unit.
  return PilotAbil(pkPilot, kAbilGender) == 1 ? kDefinition.GetTransformIDForMale()
                                              : kDefinition.GetTransformIDForFemale();
}

void QdStatusEffectInstance::StartTransform(IStatusEffectActor* pkActor) {
  if (pkActor == nullptr || m_pkDefinition == nullptr) return;
  const std::string kID = ChooseTransformID(*m_pkDefinition, pkActor->GetPilot());
  // An actor already in this form is left as it is, so a repeated call does not restart the
  // transformation.
  if (kID.empty() || kID == pkActor->GetTransformID()) return;
  // A different form is undone first, so the new one starts from the actor's normal shape instead
  // of being stacked on the old.
  if (pkActor->IsTransformed()) pkActor->RestoreTransformation("a_idle");
  pkActor->Transformation(kID, m_pkDefinition->GetTransformNextAction(), m_iEffectID);
}

void QdStatusEffectInstance::EndTransform(IStatusEffectActor* pkActor) {
  if (pkActor == nullptr || m_pkDefinition == nullptr) return;
  // One ID of the three is enough to go on, since any of them may be what ChooseTransformID picked
  // at the start.
  if (m_pkDefinition->GetTransformID().empty() && m_pkDefinition->GetTransformIDForMale().empty() &&
      m_pkDefinition->GetTransformIDForFemale().empty()) {
    return;
  }
  pkActor->RestoreTransformation("a_idle");
}

void QdStatusEffectInstance::PlaySound(IStatusEffectActor* pkActor) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkActor == nullptr || pkWorld == nullptr || m_pkDefinition == nullptr) return;
  if (m_pkDefinition->GetSoundID().empty()) return;
  pkWorld->PlaySound(m_pkDefinition->GetSoundID(), pkActor, m_pkDefinition->GetLoopCount());
}

void QdStatusEffectInstance::StopSound() {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkWorld == nullptr || m_pkDefinition == nullptr) return;
  // Only a loop count of 0 needs stopping; a sound with another count is left to play out.
  if (m_pkDefinition->GetSoundID().empty() || m_pkDefinition->GetLoopCount() != 0) return;
  pkWorld->StopSound(m_pkDefinition->GetSoundID());
}

void QdStatusEffectInstance::ShowSkillText(IStatusEffectPilot* pkPilot) {
  IStatusEffectActor* pkActor = ActorOf(pkPilot);
  if (pkActor == nullptr || m_pkDefinition == nullptr) return;
  NiPoint3 kPos = pkActor->GetPos() + NiPoint3(0.0f, 0.0f, 20.0f);
  pkActor->GetUnitNodePos(kPos);
  for (const SStatusEffectSkillText& kText : m_pkDefinition->GetSkillTexts()) {
    if (kText.iIndex == -1) continue;
    if (kText.iKind == SStatusEffectSkillText::KIND_STAT) {
      pkActor->ShowStatText(kPos, kText.iIndex, kText.bUp);
    } else if (kText.iKind == SStatusEffectSkillText::KIND_AVOID) {
      pkActor->ShowAvoidText(kPos, kText.iIndex);
    } else {
      continue;
    }
    // Reached for texts that were shown, so skipped ones leave no hole: the first is at z, the
    // second at z + 20, the third at z + 40.
    kPos.z += 20.0f;
  }
}

void QdStatusEffectInstance::StartAction(IStatusEffectPilot* pkPilot) {
  IStatusEffectActor* pkActor = ActorOf(pkPilot);
  const QdStatusEffect* pkDef = m_pkDefinition;
  if (pkActor == nullptr || pkDef == nullptr || !pkDef->HasItem(IT_START_ACTION)) return;
  const uint8_t byOption = pkDef->GetStartActionShowOption();
  // Both option bits are checked before anything on the actor changes, so a refused start has no
  // side effect.
  if ((byOption & 1) != 0 && !pkActor->IsUnderMyControl()) return;
  if ((byOption & 2) != 0 && pkActor->HasAction() && pkActor->GetActionID() == pkDef->GetStartActionID()) return;
  // A running action is cancelled into the new one; an idle actor has nothing to cancel, so the
  // action is reserved instead.
  if (pkActor->HasAction()) {
    pkActor->CancelAction(pkActor->GetActionNo(), pkActor->GetActionInstanceID(), pkDef->GetStartActionID(), 0);
  } else {
    pkActor->ReserveTransitAction(pkDef->GetStartActionID(), 0);
  }
  // The options and parameters below belong to the current action, so without one there is nothing
  // to set them on. They must follow the start, or they would go to the action being replaced.
  if (!pkActor->HasAction()) return;
  if (pkDef->HasItem(IT_NOT_ACTION_SHIFT)) pkActor->SetActionOption(kActionOptionNotShift);
  pkActor->SetActionParam(pkDef->GetParamIndex(), pkDef->GetParamValue());
  if (pkDef->GetSetEffectID() != 0) {
    pkActor->SetActionParam(pkDef->GetParamIndex() + 1, std::to_string(pkDef->GetSetEffectID()));
  }
}

// The screen's centre stays clear; a screen without any pixel far enough
// from the centre gets no sprite at all.
void QdStatusEffectInstance::StartWhiteOut(IStatusEffectPilot* pkPilot) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  // Screen effects belong to the local player's view, so an effect on another actor does nothing
  // here. IsMyPilot also vouches for pkWorld, used below.
  if (m_pkDefinition == nullptr || !m_pkDefinition->HasItem(IT_WHITE_OUT) || !IsMyPilot(pkPilot)) return;
  const std::vector<std::string>& kTextures = m_pkDefinition->GetWhiteOutTextures();
  int32_t iWidth = 0;
  int32_t iHeight = 0;
  pkWorld->GetScreenSize(iWidth, iHeight);
  if (kTextures.empty() || iWidth <= 0 || iHeight <= 0) return;
  const int32_t iCentreX = iWidth / 2;
  const int32_t iCentreY = iHeight / 2;
  // Distance from the centre to the farther edge pixel. With an even width of 200 the centre is
  // 100, the left edge is 100 away and the right one 99.
  const int64_t iFarX = std::max(iCentreX, iWidth - 1 - iCentreX);
  const int64_t iFarY = std::max(iCentreY, iHeight - 1 - iCentreY);
  const int64_t iClear2 = static_cast<int64_t>(kWhiteOutClearRadius) * kWhiteOutClearRadius;
  // If even the farthest corner is inside the clear circle no draw can succeed. On a 200 x 200
  // screen the corner gives 100² + 100² = 20000, below 180² = 32400, so it stops here.
  if (iFarX * iFarX + iFarY * iFarY < iClear2) return;
  const auto itBase = m_pkDefinition->GetAbils().find(kAbilWhiteOutCount);
  const int32_t iBase = itBase != m_pkDefinition->GetAbils().end() ? itBase->second : kDefaultWhiteOutCount;
  // Grows with the screen: 1024 x 768 gives 0 + 230 = 230 sprites, 1920 x 1080 gives 402 + 230 =
  // 632, and 800 x 600 gives -130 + 230 = 100. The sum is 64-bit and clamped before the cast, so a
  // negative or huge base from the definition cannot overflow or run backwards.
  const int32_t iCount = static_cast<int32_t>(
      std::clamp((static_cast<int64_t>(iWidth) + iHeight - 1792) / 3 + iBase, int64_t{0}, kMaxWhiteOutSprites));
  int64_t iTriesLeft = static_cast<int64_t>(iCount) * kWhiteOutTriesPerSprite;
  // Each draw uses up a try, but i moves on only when a sprite is placed. Rejected positions
  // therefore do not lower the count, and the loop still ends.
  for (int32_t i = 0; i < iCount && iTriesLeft > 0; --iTriesLeft) {
    const int32_t x = Kt::RandomBelow(iWidth);
    const int32_t y = Kt::RandomBelow(iHeight);
    const int64_t dx = x - iCentreX;
    const int64_t dy = y - iCentreY;
    if (dx * dx + dy * dy < iClear2) continue;
    // Textures are taken in turn, so they are used evenly. Positions are passed as fractions of
    // the screen, from 0 to just under 1, and m_iKey lets StopWhiteOut remove all the sprites with
    // one call.
    pkWorld->AddScreenEffect(kTextures[static_cast<size_t>(i) % kTextures.size()],
                             static_cast<float>(x) / static_cast<float>(iWidth),
                             static_cast<float>(y) / static_cast<float>(iHeight), m_iKey, kWhiteOutLife, 0);
    ++i;
  }
}

void QdStatusEffectInstance::StopWhiteOut(IStatusEffectPilot* pkPilot) {
  if (m_pkDefinition == nullptr || !m_pkDefinition->HasItem(IT_WHITE_OUT) || !IsMyPilot(pkPilot)) return;
  IStatusEffectWorld::GetCurrent()->KillScreenEffect(m_iKey);
}

float QdStatusEffectInstance::ParticleScale(IStatusEffectActor& kActor, const SStatusEffectParticle& kRecord) const {
  float fScale = kRecord.fScale;
  // A scale in the record wins; the script or the actor is asked only when it is 0. Without a
  // world the automatic scale stays 0.
  if (fScale == 0.0f) {
    IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
    if (kRecord.bUseAutoScale) {
      fScale = pkWorld != nullptr ? pkWorld->CallScriptNumber("GetEffectAutoScale", &kActor) : 0.0f;
    } else {
      fScale = kActor.GetEffectScale();
    }
  }
  // m_pkDefinition is used untested: AttachParticles has checked it before this is reached.
  const float fFactor = m_pkDefinition->GetScaleFactorByAttackRange();
  if (fFactor == 0.0f) return fScale;
  const CEffectDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(m_iEffectID);
  if (pkDef == nullptr) return fScale;
  // An attack range of 300 with a factor of 0.01 gives 3, so a scale of 1.5 becomes 4.5. A product
  // of 0 is ignored, or an effect without a range would make the particle vanish.
  const float d = static_cast<float>(pkDef->GetAbil(kAbilAttackRange)) * fFactor;
  return d != 0.0f ? fScale * d : fScale;
}

bool QdStatusEffectInstance::IsParticleShown(IStatusEffectActor& kActor, const SStatusEffectParticle& kRecord) const {
  if (kRecord.iShowOption == SStatusEffectParticle::SHOW_ALL) return true;
  // Stays 0 when no case below applies, and then the particle is hidden. That happens for another
  // actor without a pilot, or one with a side while the player has no actor to compare with.
  int32_t iMask = 0;
  IStatusEffectPilot* pkPilot = kActor.GetPilot();
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  IStatusEffectPilot* pkMine = pkWorld != nullptr ? pkWorld->GetPlayerPilot() : nullptr;
  if (kActor.IsMyActor()) {
    iMask = SStatusEffectParticle::SHOW_MINE;
  } else if (pkPilot != nullptr) {
    const int32_t iSide = PilotAbil(pkPilot, kAbilSide);
    // An actor without a side counts as friendly, whatever the player's side is.
    if (iSide == 0) {
      iMask = SStatusEffectParticle::SHOW_SAME_SIDE;
    } else if (pkMine != nullptr && pkMine->GetActor() != nullptr) {
      iMask = PilotAbil(pkMine, kAbilSide) == iSide ? SStatusEffectParticle::SHOW_SAME_SIDE
                                                     : SStatusEffectParticle::SHOW_OTHER_SIDE;
    }
  }
  return (kRecord.iShowOption & iMask) != 0;
}

// Every record uses up its slot number, attached or not.
void QdStatusEffectInstance::AttachParticles(IStatusEffectPilot* pkPilot, bool bDetachList, bool bForce) {
  IStatusEffectActor* pkActor = ActorOf(pkPilot);
  if (pkActor == nullptr || m_pkDefinition == nullptr) return;
  const QdStatusEffect::ParticleList& kList =
      bDetachList ? m_pkDefinition->GetDetachParticles() : m_pkDefinition->GetParticles();
  // With serial 7 the third record gets slot 7000002. DetachParticles repeats this count instead
  // of storing the slots, so both must start and step alike.
  int64_t iSlot = m_iSerial * kSlotsPerInstance;
  for (const SStatusEffectParticle& kRecord : kList) AttachParticle(*pkActor, kRecord, iSlot++, bForce);
}

void QdStatusEffectInstance::AttachParticle(IStatusEffectActor& kActor, const SStatusEffectParticle& kRecord,
                                            int64_t iSlot, bool bForce) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  const float fScale = ParticleScale(kActor, kRecord);
  const bool bShown = IsParticleShown(kActor, kRecord);
  NiPointer<QdParticle> spParticle = pkWorld->CreateParticle(kRecord.kEffectID, fScale);
  // The particle has to exist before IsLoop can be asked, so it is created first; if it is not
  // wanted, spParticle releases it on return.
  if (spParticle == nullptr || !bShown || (!spParticle->IsLoop() && !bForce)) return;
  if (!kRecord.kFollowRotationNode.empty()) {
    spParticle->SetRotate(kRecord.kFollowRotationNode == "PLAYER" ? kActor.GetRotate()
                                                                   : kActor.GetNodeWorldRotate(kRecord.kFollowRotationNode));
  }
  spParticle->SetNoFollowParentRotation(kRecord.bNoFollowParentRotation);
  const NiPoint3 kOffset = RandomOffset(kRecord);
  // Comes after the follow-rotation step because both set the particle's rotation: if a record
  // asks for both, facing front wins.
  if (kRecord.bSeeFront) SeeFront(kActor, *spParticle);
  // Three ways to attach: at a point on the actor with the offset, on a named node without it, or
  // free in the world, where the particle does not hang on the actor and needs a world slot to be
  // found again.
  if (!kRecord.bAttachToWorld && kRecord.bAttachToPoint) {
    kActor.AttachToPoint(iSlot, kActor.GetTranslate() + kOffset, spParticle);
  } else if (!kRecord.bAttachToWorld) {
    kActor.AttachTo(iSlot, kRecord.kTargetNode, spParticle);
  } else if (pkWorld->HasWorld()) {
    const NiPoint3 kPos =
        (kRecord.kTargetNode.empty() ? kActor.GetPos() : kActor.GetNodeWorldPos(kRecord.kTargetNode)) + kOffset;
    // A slot kept from an earlier attachment is stale: the world may have
    // given its number to another object since.
    m_kWorldSlots[kRecord.iSerial] = pkWorld->AttachParticle(spParticle, kPos, 0.0f);
  }
  pkWorld->SetEffectPhase(spParticle, static_cast<int32_t>(kRecord.fPhase));
  if (!kRecord.kSound.empty()) kActor.AttachToSound(kRecord.kSound);
  kActor.NotifyParticleAttached(true);
  // Set last, so that a particle refused above is not counted. DetachParticles touches only
  // serials found here.
  m_kAttached.insert(kRecord.iSerial);
}

void QdStatusEffectInstance::DetachParticles(IStatusEffectPilot* pkPilot) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (m_pkDefinition == nullptr) return;
  int64_t iSlot = m_iSerial * kSlotsPerInstance;
  for (const SStatusEffectParticle& kRecord : m_pkDefinition->GetParticles()) {
    // The number is taken before any skip, because a record that was never attached still owns its
    // slot.
    const int64_t iThisSlot = iSlot++;
    // Erasing is both the test and the clearing of the mark, so a second call finds nothing left
    // and does no harm.
    if (m_kAttached.erase(kRecord.iSerial) == 0) continue;
    if (!kRecord.bAttachToWorld) {
      IStatusEffectActor* pkActor = ActorOf(pkPilot);
      if (pkActor == nullptr) return;
      // Its mark is already gone, so the particle stays on the actor and this instance will not
      // remove it later.
      if (kRecord.bNotDetach) continue;
      pkActor->DetachFrom(iThisSlot, true);
      pkActor->DetachEffectParticles(m_iEffectID);
    } else if (pkWorld != nullptr && pkWorld->HasWorld()) {
      const auto it = m_kWorldSlots.find(kRecord.iSerial);
      if (it == m_kWorldSlots.end()) continue;
      if (!kRecord.bNotDetach) pkWorld->DetachParticle(it->second);
      // The slot is dropped even when the particle stays, because its number may come to mean
      // another object.
      m_kWorldSlots.erase(it);
    }
  }
}

void QdStatusEffectInstance::ChangeTexture(IStatusEffectPilot* pkPilot, bool bRestore) {
  IStatusEffectActor* pkActor = ActorOf(pkPilot);
  if (m_pkDefinition == nullptr || !m_pkDefinition->HasItem(IT_TEXTURE_CHANGE) || pkActor == nullptr) return;
  if (NiAVObject* pkRoot = pkActor->GetModelRoot()) ChangeTextureRecursive(pkRoot, bRestore);
}

// A map's texture is swapped when its file name occurs, without regard to
// case, in a searched path; the property is cloned once per object.
void QdStatusEffectInstance::ChangeTextureRecursive(NiAVObject* pkObject, bool bRestore) {
  if (NiNode* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    // Children can be null, since a node's array may have empty places. Only leaves get past this
    // block, so the texture work below sees geometry.
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
      if (NiAVObject* pkChild = pkNode->GetAt(i)) ChangeTextureRecursive(pkChild, bRestore);
    }
    return;
  }
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  auto* pkTexturing =
      pkGeometry != nullptr ? NiDynamicCast<NiTexturingProperty>(pkGeometry->FindProperty(NiProperty::TEXTURING)) : nullptr;
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkTexturing == nullptr || pkWorld == nullptr) return;
  const size_t uiPairs = m_pkDefinition->GetTexturePairCount();
  const std::vector<std::string>& kSearch =
      bRestore ? m_pkDefinition->GetChangedTextures() : m_pkDefinition->GetOriginTextures();
  const std::vector<std::string>& kReplace =
      bRestore ? m_pkDefinition->GetOriginTextures() : m_pkDefinition->GetChangedTextures();
  // Made on the first match. The original property may be shared with other objects, which must
  // keep their textures, and an object without a match keeps its own property.
  NiPointer<NiTexturingProperty> spClone;
  for (uint32_t i = 0; i < pkTexturing->GetMaps().GetSize(); ++i) {
    NiTexturingProperty::Map* pkMap = pkTexturing->GetMapAt(i);
    auto* pkSource = pkMap != nullptr ? NiDynamicCast<NiSourceTexture>(pkMap->GetTexture()) : nullptr;
    if (pkSource == nullptr) continue;
    const std::string kFile = xmlvalue::ToUpper(FileNameOf(static_cast<const char*>(pkSource->GetFilename())));
    // An empty name would be found in every string and so match every pair.
    if (kFile.empty()) continue;
    for (size_t j = 0; j < uiPairs; ++j) {
      // The map's bare file name is looked for inside the listed path: "tex\Body.dds" becomes
      // "BODY.DDS" and is found in "CHAR/BODY.DDS".
      if (xmlvalue::ToUpper(kSearch[j]).find(kFile) == std::string::npos) continue;
      NiPointer<NiSourceTexture> spTexture = pkWorld->GetTexture(kReplace[j]);
      if (spTexture == nullptr) continue;
      if (spClone == nullptr) spClone = NiDynamicCast<NiTexturingProperty>(pkTexturing->Clone());
      // The name compared comes from the original property, so a replacement is not itself
      // replaced by a later pair. If several pairs match, the last one with a loadable texture
      // stays.
      if (spClone != nullptr && spClone->GetMapAt(i) != nullptr) spClone->GetMapAt(i)->SetTexture(spTexture);
    }
  }
  if (spClone != nullptr) {
    // After this the old property may be destroyed, as the geometry could hold its last reference;
    // pkTexturing must not be used below.
    pkGeometry->DetachProperty(pkTexturing);
    pkGeometry->AttachProperty(spClone);
    pkGeometry->UpdateProperties();
  }
  pkWorld->RefreshGeometry(pkGeometry);
}
