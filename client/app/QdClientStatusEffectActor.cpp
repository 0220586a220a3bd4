/*
 * Lets status effects act on a QdActor through the IStatusEffectActor interface. Most calls pass
 * straight to the actor; the rest convert units, stand in for a missing action or node, or turn
 * another actor into its own interface object by way of the status-effect world. Effect instances
 * are owned here and mirrored as records in the actor's list, with the instance's serial joining
 * the two, so both lists must be changed together.
 */
#include "client/app/QdClientStatusEffectActor.h"

#include <algorithm>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientStatusEffectPilot.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiQuaternion.h"
#include "rules/units/CUnit.h"

namespace {

// The instance as the actor's own effect list keeps it: its serial is the
// key (unique among the live ones, and the base of its particle slots).
QdActor::SStatusEffect ActorRecordOf(const QdStatusEffectInstance& kInstance) {
  QdActor::SStatusEffect kRecord;
  kRecord.iKey = kInstance.GetSerial();
  kRecord.iEffectNo = kInstance.GetEffectID();
  kRecord.iEffectKey = kInstance.GetKey();
  // An instance without a definition still gets a record, with only its serial, effect number and
  // key filled in.
  if (const QdStatusEffect* pkDef = kInstance.GetDefinition()) {
    kRecord.kXmlID = pkDef->GetID();
    kRecord.kStartActionID = pkDef->GetStartActionID();
    kRecord.kParamValue = pkDef->GetParamValue();
    kRecord.iSetEffectID = pkDef->GetSetEffectID();
    kRecord.kScript = pkDef->GetScript();
    kRecord.kParams = pkDef->GetParams();
  }
  return kRecord;
}

// The face of another actor of the registry; null when it has none.
IStatusEffectActor* FaceOf(const QdActor* pkActor) {
  // The actor's pilot GUID leads to the registered pilot, and that pilot to the interface object.
  // A missing actor, world or pilot ends the search with null, so callers can pass the result of a
  // failed lookup or cast straight in.
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkActor == nullptr || pkWorld == nullptr) return nullptr;
  IStatusEffectPilot* pkPilot = pkWorld->FindPilot(pkActor->GetPilotGuid());
  return pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
}

}  // namespace

QdClientStatusEffectActor::QdClientStatusEffectActor(QdClientStatusEffectPilot& kPilot, QdActor& kActor)
    : m_kPilot(kPilot), m_kActor(kActor), m_spKeptActor(&kActor) {}

QdClientStatusEffectActor::~QdClientStatusEffectActor() {
  // Instances that were not removed before are still owned here and are freed with the list.
  for (QdStatusEffectInstance* pkInstance : m_kInstances) delete pkInstance;
}

IStatusEffectPilot* QdClientStatusEffectActor::GetPilot() { return &m_kPilot; }

void QdClientStatusEffectActor::AddStatusEffectInstance(QdStatusEffectInstance* pkInstance) {
  // From here on the instance belongs to this object, so it must come from new and must not be
  // null or added twice: a second entry would be deleted a second time.
  m_kInstances.push_back(pkInstance);
  m_kActor.AddStatusEffect(ActorRecordOf(*pkInstance));
}

void QdClientStatusEffectActor::RemoveStatusEffectInstance(QdStatusEffectInstance* pkInstance) {
  const auto kFound = std::find(m_kInstances.begin(), m_kInstances.end(), pkInstance);
  // A pointer that is not in the list is only compared and never read, so asking again for an
  // instance already removed does no harm.
  if (kFound == m_kInstances.end()) return;
  m_kInstances.erase(kFound);
  // The serial is read from the instance, so the record has to go before the delete.
  m_kActor.RemoveStatusEffect(pkInstance->GetSerial());
  delete pkInstance;
}

NiPoint3 QdClientStatusEffectActor::GetPos() const { return m_kActor.GetPos(); }
NiPoint3 QdClientStatusEffectActor::GetTranslate() const { return m_kActor.GetTranslate(); }
// The qualified name picks the scene object's rotation matrix, whatever GetRotate the actor class
// itself offers.
NiMatrix3 QdClientStatusEffectActor::GetRotate() const { return m_kActor.NiAVObject::GetRotate(); }
NiPoint3 QdClientStatusEffectActor::GetPathNormal() const { return m_kActor.GetPathNormal(); }
// Nodes of the main model only, as the scripts see them: a name the model
// lacks gives the origin and the rotation of the zero quaternion.
const NiAVObject* QdClientStatusEffectActor::FindMainModelNode(const std::string& kNode) const {
  // Without a main model there is nothing to search, and callers treat that like a name that was
  // not found.
  NiAVObject* pkRoot = m_kActor.GetMainNIFRoot();
  return pkRoot != nullptr ? pkRoot->FindByName(NiFixedString(kNode.c_str())) : nullptr;
}
NiPoint3 QdClientStatusEffectActor::GetNodeWorldPos(const std::string& kNode) const {
  const NiAVObject* pkNode = FindMainModelNode(kNode);
  // The origin is also a possible place of a real node, so a caller cannot tell a missing node
  // from this result alone.
  return pkNode != nullptr ? pkNode->GetWorldTranslate() : NiPoint3(0.0f, 0.0f, 0.0f);
}
NiMatrix3 QdClientStatusEffectActor::GetNodeWorldRotate(const std::string& kNode) const {
  if (const NiAVObject* pkNode = FindMainModelNode(kNode)) return pkNode->GetWorldRotate();
  NiMatrix3 kNone;
  NiQuaternion(0.0f, 0.0f, 0.0f, 0.0f).ToRotation(kNone);
  return kNone;
}
bool QdClientStatusEffectActor::GetUnitNodePos(NiPoint3& kPos) const {
  const NiNode* pkNode = m_kActor.GetUnitNode();
  // Unlike GetNodeWorldPos this reports a missing node, and leaves the position as the caller had
  // it.
  if (pkNode == nullptr) return false;
  kPos = pkNode->GetWorldTranslate();
  return true;
}
// This asks for GetNIFRoot, while the node searches above start at GetMainNIFRoot; do not take the
// two roots for the same object.
NiAVObject* QdClientStatusEffectActor::GetModelRoot() { return m_kActor.GetNIFRoot(); }
float QdClientStatusEffectActor::GetEffectScale() const { return m_kActor.GetEffectScale(); }
float QdClientStatusEffectActor::GetBaseScale() const { return m_kActor.GetScale(); }
// By the pilot's GUID: an actor the world is taking away has let go of its
// pilot, and its effects must still come off as the local player's.
bool QdClientStatusEffectActor::IsMyActor() const { return QdPilotMan::Get().IsMyPlayer(m_kPilot.GetGuid()); }
// Asked of the actor itself, unlike IsMyActor, which compares the pilot's GUID.
bool QdClientStatusEffectActor::IsUnderMyControl() const { return m_kActor.IsUnderMyControl(); }

// Through the actor's own attachment, which hangs a rider's effects on the
// pet he rides.
bool QdClientStatusEffectActor::AttachTo(int64_t iSlot, const std::string& kNode, QdParticle* pkParticle) {
  // The effect's 64-bit slot is first turned into the actor's own slot number, the same mapping
  // that DetachFrom later gives up.
  return m_kActor.AttachEffect(m_kActor.StatusEffectSlot(iSlot), kNode.c_str(), pkParticle);
}

bool QdClientStatusEffectActor::AttachToPoint(int64_t iSlot, const NiPoint3& kPoint, QdParticle* pkParticle) {
  return m_kActor.AttachToPoint(m_kActor.StatusEffectSlot(iSlot), kPoint, pkParticle);
}

// From where the particle hangs: the pet while its rider rides.
void QdClientStatusEffectActor::DetachFrom(int64_t iSlot, bool bDefaultDelete) {
  int32_t iActorSlot = 0;
  // Giving up the mapping also yields the actor slot to empty. When the effect's slot has none, as
  // on a second detach, nothing is detached.
  if (m_kActor.ReleaseStatusEffectSlot(iSlot, iActorSlot)) {
    // Called through the interface so that its DetachFrom is the one chosen, whatever DetachFrom
    // the actor class declares.
    static_cast<IActionActor&>(m_kActor).DetachFrom(iActorSlot, bDefaultDelete);
  }
}

void QdClientStatusEffectActor::DetachEffectParticles(int32_t iEffectNo) {
  m_kActor.RemoveTransformParticles(iEffectNo);
}

void QdClientStatusEffectActor::AttachToSound(const std::string& kSoundID) {
  m_kActor.AttachToSound(0, kSoundID.c_str(), 0.0f, 0.0f, 0.0f);
}

void QdClientStatusEffectActor::HidePart(int32_t iPosition, bool bHide) { m_kActor.HideParts(iPosition, bHide); }
void QdClientStatusEffectActor::HideNode(const std::string& kNode, bool bHide) { m_kActor.HideNode(kNode, bHide); }
void QdClientStatusEffectActor::SetDefaultAttackAction(const std::string& kActionID) {
  m_kActor.SetNormalAttackActionID(kActionID);
}
// Invisible here means the actor's half-alpha state; taking the actor out of view altogether is
// SetHide.
void QdClientStatusEffectActor::SetInvisible(bool bInvisible) { m_kActor.SetHalfAlpha(bInvisible); }
float QdClientStatusEffectActor::GetAlpha() const { return m_kActor.GetAlpha(); }
void QdClientStatusEffectActor::SetAlphaTransition(float fFrom, float fTo, float fSeconds, bool bKeep) {
  m_kActor.SetTargetAlpha(fFrom, fTo, fSeconds, bKeep);
}
void QdClientStatusEffectActor::SetBodyScaleTransition(float fScale, int32_t iMilliseconds) {
  // The time stays in milliseconds and only changes type: 1500 is passed as 1500.0, not 1.5. The
  // alpha and colour transitions take seconds instead.
  m_kActor.SetTargetScale(fScale, static_cast<float>(iMilliseconds));
}
void QdClientStatusEffectActor::UpdateName(const std::wstring& kName) { m_kActor.UpdateName(kName); }
void QdClientStatusEffectActor::SetEquipOverride(const std::map<int32_t, int32_t>& kItems, int32_t iOtherItemNo) {
  m_kActor.SetEquipOverride(kItems, iOtherItemNo);
}
void QdClientStatusEffectActor::EquipAllItem() { m_kActor.EquipAllItem(); }
void QdClientStatusEffectActor::ChangePart(int32_t iPosition, int32_t iItemNo) {
  m_kActor.ChangePart(iPosition, iItemNo);
}
void QdClientStatusEffectActor::ShowStatText(const NiPoint3& kPosition, int32_t iIndex, bool bUp) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // The texts belong to the loaded world, so without a world or its text manager the call shows
  // nothing.
  if (QdDamageNumMan* pkTexts = pkWorld != nullptr ? pkWorld->GetDamageNumMan() : nullptr) {
    pkTexts->AddSkillText(iIndex, bUp, kPosition);
  }
}
void QdClientStatusEffectActor::ShowAvoidText(const NiPoint3& kPosition, int32_t iIndex) {
  m_kActor.ShowSimpleText(kPosition, iIndex);
}

bool QdClientStatusEffectActor::HasAction() const { return m_kActor.GetAction() != nullptr; }
std::string QdClientStatusEffectActor::GetActionID() const { return m_kActor.GetActionID(); }
std::string QdClientStatusEffectActor::GetActionType() const {
  const QdAction* pkAction = m_kActor.GetAction();
  // An actor between actions has no action object; the empty string, and 0 for the instance number
  // below, stand for that.
  return pkAction != nullptr ? pkAction->GetActionType() : std::string();
}
int32_t QdClientStatusEffectActor::GetActionNo() const { return m_kActor.GetActionNo(); }
int32_t QdClientStatusEffectActor::GetActionInstanceID() const {
  const QdAction* pkAction = m_kActor.GetAction();
  return pkAction != nullptr ? pkAction->GetActionInstanceID() : 0;
}
void QdClientStatusEffectActor::SetActionParam(int32_t iIndex, const std::string& kValue) {
  // The value goes to the action running now; without one it is dropped and not kept for the next.
  if (QdAction* pkAction = m_kActor.GetAction()) m_kActor.SetActionParam(pkAction, iIndex, kValue);
}
void QdClientStatusEffectActor::SetActionOption(uint32_t uiBits) {
  // Bits are only ever switched on here; nothing in this class clears them again.
  if (QdAction* pkAction = m_kActor.GetAction()) pkAction->SetFlag(uiBits, true);
}
void QdClientStatusEffectActor::CancelAction(int32_t iActionNo, int32_t iInstanceID, const std::string& kNext,
                                             int32_t iFlag) {
  // Any flag other than 0 counts as true, negative numbers included.
  m_kActor.CancelAction(iActionNo, iInstanceID, kNext, iFlag != 0);
}
void QdClientStatusEffectActor::ReserveTransitAction(const std::string& kActionID, int32_t iDirection) {
  // The direction is cut to 8 bits, so only 0 to 255 arrive unchanged; 256 would arrive as 0.
  m_kActor.ReserveTransitAction(kActionID, static_cast<uint8_t>(iDirection));
}
void QdClientStatusEffectActor::TransitAction(const std::string& kActionID) {
  m_kActor.TransitAction(kActionID, true, nullptr, 0, false);
}
void QdClientStatusEffectActor::AddChangeAction(const std::string& kFrom, const std::string& kTo) {
  // Replacements are kept by the actor under the first name, which is all RemoveChangeAction needs
  // to take one back.
  m_kActor.AddReplaceActionName(kFrom, kTo);
}
void QdClientStatusEffectActor::RemoveChangeAction(const std::string& kFrom) {
  m_kActor.RemoveReplaceActionName(kFrom);
}

void QdClientStatusEffectActor::SetHeadSize(float fSize, float fSpeed) { m_kActor.SetTargetHeadSize(fSize, fSpeed); }
void QdClientStatusEffectActor::SetFreezed(bool bFrozen, bool bAnimation, bool bWide) {
  m_kActor.SetFreezeState(bFrozen, bAnimation, bWide);
}
void QdClientStatusEffectActor::SetOnlyMoveAction(bool bOn) { m_kActor.SetOnlyMoveAction(bOn); }
void QdClientStatusEffectActor::SetOnlyDefaultAttack(bool bOn) { m_kActor.SetOnlyDefaultAttack(bOn); }
void QdClientStatusEffectActor::SetHide(bool bHide) { m_kActor.SetHide(bHide); }
void QdClientStatusEffectActor::SetHideShadow(bool bHide) { m_kActor.SetHideShadow(bHide); }
void QdClientStatusEffectActor::SetStun(bool bStun) { m_kActor.SetStun(bStun); }
void QdClientStatusEffectActor::SetNotActionShift(bool bOn) { m_kActor.SetActionLock(bOn); }
void QdClientStatusEffectActor::SetDiffuseTransition(const NiColor& kColor, float fSeconds) {
  // The diffuse colour goes to SetTargetColor and the specular one to SetColorTransit; the actor's
  // names do not show which is which, so take care not to swap them.
  m_kActor.SetTargetColor(kColor, fSeconds);
}
void QdClientStatusEffectActor::SetSpecularTransition(const NiColor& kColor, float fSeconds) {
  m_kActor.SetColorTransit(kColor, fSeconds);
}
std::string QdClientStatusEffectActor::GetTransformID() const {
  // The actor is asked first whether it is transformed, so an id left from an earlier
  // transformation could not be reported as the present one.
  return m_kActor.IsTransformed() ? m_kActor.GetTransformationXml() : std::string();
}
bool QdClientStatusEffectActor::IsTransformed() const { return m_kActor.IsTransformed(); }
void QdClientStatusEffectActor::Transformation(const std::string& kID, const std::string& kNextAction,
                                               int32_t iEffectNo) {
  // The effect's number goes along with the transformation; DetachEffectParticles passes such a
  // number to remove transformation particles.
  m_kActor.Transformation(kID, kNextAction, iEffectNo);
}
void QdClientStatusEffectActor::RestoreTransformation(const std::string& kNextAction) {
  m_kActor.RestoreTransformation(kNextAction);
}

bool QdClientStatusEffectActor::IsRidingPet() const { return m_kActor.IsRidingPet(); }
// Null when the actor has no mount, and also when the mount's pilot is not registered with the
// status-effect world.
IStatusEffectActor* QdClientStatusEffectActor::GetRidingActor() { return FaceOf(m_kActor.GetMountActor()); }
// A unit that nobody summoned is its own caller.
IStatusEffectActor* QdClientStatusEffectActor::GetCallerActor() {
  const CUnit* pkUnit = m_kActor.GetUnit();
  if (pkUnit == nullptr) return nullptr;
  // The caller is known by GUID only. If no actor is found for it, or one of another class, the
  // cast gives null and FaceOf passes that on.
  return FaceOf(dynamic_cast<const QdActor*>(QdPilotMan::Get().FindActor(pkUnit->GetCaller())));
}
IStatusEffectActor* QdClientStatusEffectActor::GetSubPlayerActor() {
  return FaceOf(dynamic_cast<const QdActor*>(m_kActor.GetSubPlayer()));
}
void QdClientStatusEffectActor::SetNameEffect(int32_t iEffectNo, int32_t iMilliseconds) {
  // The count-down is kept by effect number, which is what ClearNameEffect uses to end it; the
  // time is passed on in milliseconds.
  m_kActor.SetEffectCountDown(iEffectNo, iMilliseconds);
}
void QdClientStatusEffectActor::ClearNameEffect(int32_t iEffectNo) { m_kActor.ClearEffectCountDown(iEffectNo); }
void QdClientStatusEffectActor::AddHeadBuffIcon(int32_t iEffectNo) { m_kActor.AddHeadBuffIcon(iEffectNo); }
void QdClientStatusEffectActor::RemoveHeadBuffIcon(int32_t iEffectNo) { m_kActor.RemoveHeadBuffIcon(iEffectNo); }
void QdClientStatusEffectActor::ClearHeadBuffIcons() { m_kActor.RemoveAllHeadBuffIcons(); }

bool QdClientStatusEffectActor::HasToggledSkill(int32_t iSkillNo) const {
  // The toggle state lives in the actor and not here, so this also sees changes made by other
  // code, not just those of SetToggledSkill.
  return m_kActor.GetActionToggleState(iSkillNo);
}
void QdClientStatusEffectActor::SetToggledSkill(int32_t iSkillNo, bool bOn) {
  m_kActor.ActionToggleStateChange(iSkillNo, bOn);
}
