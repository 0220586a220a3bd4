/*
 * Implements the actor that shows a pilot's unit in the world, joining scene node, physics and
 * game state. Questions about abilities, type, name or target go through the pilot to its unit and
 * get a neutral answer when there is none; questions about the caller also go through the current
 * pilot registry. Positions come from the character controller when there is one and otherwise
 * from the scene node. Each physics step applies a pending rotation, moves the controller, then
 * lets the current action and the event script react. Actions are returned to a shared pool.
 */
#include "client/actor/QdActor.h"

#include <algorithm>
#include <cstdio>

#include "base/text/TextConvert.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/collision/NiPick.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxActor.h"
#include "rules/units/CUnit.h"

NiImplementTypeRecord(QdActor, QdIWorldObject);

namespace {

// Unit types that side with players.
bool IsPlayerSide(uint32_t uiType) {
  return uiType == UT_PLAYER || uiType == UT_PET || uiType == UT_SUMMONED || uiType == UT_ENTITY ||
         uiType == UT_SUB_PLAYER;
}

// The actor's own abilities: 505 is the team, bit 2 of 503 makes a unit
// hostile to players.
bool IsHostileByTeam(const CUnit& kUnit, const QdPilot& kPilot, const QdPilot& kTargetPilot) {
  const int32_t iTeam = kPilot.GetAbil(505);
  const int32_t iTargetTeam = kTargetPilot.GetAbil(505);
  // Both teams must be set for a difference to count: 1 against 2 is hostile, while 1 against 0
  // falls through to the bit test on the acting unit.
  if (iTeam != 0 && iTargetTeam != 0 && iTeam != iTargetTeam) return true;
  return (kUnit.GetAbil(503) & 2) != 0;
}

}  // namespace

QdActor::QdActor() : m_kPhysics(*this) {
  // The nearest triangle hit in world coordinates, with its normal.
  m_pkPick = std::make_unique<NiPick>(0, 8);
  m_pkPick->m_eHitMode = NiPick::FIND_FIRST;
  m_pkPick->m_eTestLevel = NiPick::TEST_TRIANGLES;
  m_pkPick->m_eResultSpace = NiPick::WORLD_COORDINATES;
  m_pkPick->m_bWantNormal = true;
  // Blending starts off and SetAlpha switches it on below full opacity. The alpha test stays on
  // and drops pixels whose alpha is below 10 of 255.
  m_spAlphaProperty = new NiAlphaProperty;
  m_spAlphaProperty->SetAlphaBlending(false);
  m_spAlphaProperty->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  m_spAlphaProperty->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  m_spAlphaProperty->SetAlphaTesting(true);
  m_spAlphaProperty->SetTestRef(10);
  m_spAlphaProperty->SetExtraValue(1);
  m_spAlphaProperty->SetTestMode(NiAlphaProperty::TEST_GREATEREQUAL);
  NiLogger("[QdActor::QdActor] Actor:%p created\n", static_cast<void*>(this));
}

// The call is qualified because a virtual call in a destructor does not reach a derived class
// anyway; a derived class must end its own part itself.
QdActor::~QdActor() { QdActor::Terminate(); }

// An actor can hold actions in three places: the queue, the reserved slot and the current one. All
// three are let go here.
void QdActor::ReleaseActions() {
  QdActionPool& kPool = QdActionPool::Instance();
  ClearActionQueue();
  ClearReservedAction();
  if (m_pkAction != nullptr) kPool.ReleaseAction(m_pkAction);
}

// Of all ability changes only that of 101 touches the appearance, and it is ignored while there is
// no appearance manager.
void QdActor::OnAbilChanged(uint32_t uiType, int64_t) {
  if (uiType == 101 && m_pkAppearanceMan) m_pkAppearanceMan->Update(false);
}

// Without a model root nothing is stored, not even the current alpha, so the value has to be set
// again once a model is there.
void QdActor::SetAlpha(float fAlpha) {
  NiAVObject* pkRoot = GetNIFRoot();
  if (pkRoot == nullptr) return;
  if (m_spAlphaProperty != nullptr) {
    const bool bBlend = fAlpha < 1.0f;
    // The geometry flags are touched only when blending switches: going from 1.0 to 0.5 does it,
    // going on from 0.5 to 0.3 does not.
    if (bBlend != m_spAlphaProperty->GetAlphaBlending()) SetGeometryFlagRecursive(false);
    m_spAlphaProperty->SetAlphaBlending(bBlend);
  }
  // The tint is read back first so that its colour survives and only its alpha changes.
  NiColorA kTint = pkRoot->GetLocalTint();
  kTint.a = fAlpha;
  pkRoot->SetTintColor(kTint);
  m_fCurAlpha = fAlpha;
  if (m_spNameStack) m_spNameStack->SetAlpha(fAlpha);
}

// A nonzero ability 1002 or 1003 hides the unit whatever the other flags say; an actor without a
// unit is judged by the hide flag and update level alone.
bool QdActor::IsDisplayable() const {
  const CUnit* pkUnit = GetUnit();
  if (pkUnit != nullptr && (pkUnit->GetAbil(1002) != 0 || pkUnit->GetAbil(1003) != 0)) return false;
  // Far actors (update levels 3 and 4) are not shown.
  return !m_bHide && m_iUpdateLevel <= 2;
}

void QdActor::SetSpeedScale(float fScale) { m_fSpeedScale = std::clamp(fScale, -1.0f, 1.0f); }

void QdActor::SetActiveGrp(int32_t iBit, bool bOn) {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such bits are
  // ignored. Bit 3 sets or clears the value 8.
  if (iBit < 0 || iBit > 31) return;
  const uint32_t uiBit = 1u << iBit;
  uint32_t& uiGroups = m_kPhysics.uiActiveGroup;
  uiGroups = bOn ? (uiGroups | uiBit) : (uiGroups & ~uiBit);
}

// The pointer leads into the stored string and holds only until that parameter is set again or
// removed; GetParam returns a copy instead.
const char* QdActor::GetParamText(const char* pcName) const {
  if (pcName == nullptr) return nullptr;
  const auto kFound = m_kParamMap.find(pcName);
  return kFound != m_kParamMap.end() ? kFound->second.c_str() : nullptr;
}

std::string QdActor::GetParam(const std::string& kName) const {
  const char* pcText = GetParamText(kName.c_str());
  return pcText != nullptr ? pcText : std::string();
}

void QdActor::SetParam(const std::string& kName, const std::string& kValue) { m_kParamMap[kName] = kValue; }

void QdActor::AddReplaceActionName(const std::string& kName, const std::string& kReplacement) {
  m_kReplaceActionNames[kName] = kReplacement;
}

void QdActor::RemoveReplaceActionName(const std::string& kName) { m_kReplaceActionNames.erase(kName); }

Kt::GUID QdActor::GetPilotGuid() const {
  const QdPilot* pkPilot = GetQdPilot();
  return pkPilot != nullptr ? pkPilot->GetGuid() : Kt::GUID();
}

bool QdActor::IsUnitType(uint32_t uiMask) const {
  const CUnit* pkUnit = GetUnit();
  return pkUnit != nullptr && pkUnit->IsUnitType(uiMask);
}

// This tells that a target GUID is set, not that an actor with that GUID exists.
bool QdActor::HasTarget() const {
  CUnit* pkUnit = GetUnit();
  return pkUnit != nullptr && !pkUnit->GetTarget().IsNull();
}

int32_t QdActor::GetAbil(uint16_t wType) const {
  const CUnit* pkUnit = GetUnit();
  return pkUnit != nullptr ? pkUnit->GetAbil(wType) : 0;
}

int32_t QdActor::GetUnitAbil(uint16_t wType) const { return GetAbil(wType); }

uint32_t QdActor::GetUnitType() const {
  const CUnit* pkUnit = GetUnit();
  return pkUnit != nullptr ? static_cast<uint32_t>(pkUnit->UnitType()) : 0;
}

std::wstring QdActor::GetUnitName() const {
  const CUnit* pkUnit = GetUnit();
  return pkUnit != nullptr ? pkUnit->GetName() : std::wstring();
}

// The relation is judged from this actor's side and is not symmetric: a sub-player is an enemy of
// no monster, yet a monster is an enemy of a sub-player's. A null target, a missing pilot or the
// same pilot gives false.
bool QdActor::IsEnemy(const IActionActor* pkTarget) const {
  const auto* pkOther = dynamic_cast<const QdActor*>(pkTarget);
  if (pkOther == nullptr) return false;
  const QdPilot* pkPilot = GetQdPilot();
  const QdPilot* pkTargetPilot = pkOther->GetQdPilot();
  if (pkPilot == nullptr || pkTargetPilot == nullptr || pkPilot == pkTargetPilot) return false;
  const CUnit* pkUnit = pkPilot->GetUnit();
  const CUnit* pkTargetUnit = pkTargetPilot->GetUnit();
  if (pkUnit == nullptr || pkTargetUnit == nullptr) {
    client::AssertLine("QdActor::IsEnemy", __LINE__, pkUnit == nullptr ? "pkUnit" : "pkTargetUnit");
    return false;
  }
  const uint32_t uiType = pkUnit->UnitType();
  const uint32_t uiTarget = pkTargetUnit->UnitType();
  // Objects are hostile to players alone, and only in a world whose attribute is 5.
  if (uiType == UT_OBJECT) {
    const IWorld* pkWorld = IWorld::GetCurrent();
    return uiTarget == UT_PLAYER && pkWorld != nullptr && pkWorld->GetAttr() == 5;
  }
  if (uiType == UT_MONSTER || uiType == UT_BOSSMONSTER) return uiTarget == UT_PLAYER || uiTarget == UT_SUMMONED;
  if (!IsPlayerSide(uiType)) return false;
  if (uiTarget == UT_MONSTER || uiTarget == UT_BOSSMONSTER || uiTarget == UT_OBJECT) return true;
  // Among units on the players' side, team and ability decide for these three target types; pets
  // and entities as targets fall through to false.
  if (uiTarget == UT_PLAYER || uiTarget == UT_SUB_PLAYER || uiTarget == UT_SUMMONED) {
    return IsHostileByTeam(*pkUnit, *pkPilot, *pkTargetPilot);
  }
  return false;
}

// Besides the flag and the player's own actor, a unit called by the local player counts. Only the
// direct caller is looked at, not the caller's caller.
bool QdActor::IsUnderMyControl() const {
  if (m_bUnderMyControl || IsMyActor()) return true;
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkUnit != nullptr && pkRegistry != nullptr && pkUnit->HasCaller() &&
         pkRegistry->IsMyPlayer(pkUnit->GetCaller());
}

IActionActor* QdActor::GetCallerActor() const {
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr || !pkUnit->HasCaller()) return nullptr;
  return pkRegistry->FindActor(pkUnit->GetCaller());
}

// Null also when the caller's actor is registered but is not a QdActor.
QdActor* QdActor::FindOwnerActor() const { return dynamic_cast<QdActor*>(GetCallerActor()); }

bool QdActor::IsMyPet() const {
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkUnit != nullptr && pkRegistry != nullptr && pkUnit->UnitType() == UT_PET && pkUnit->HasCaller() &&
         pkRegistry->IsMyPlayer(pkUnit->GetCaller());
}

bool QdActor::IsMySubPlayer() const {
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkUnit != nullptr && pkRegistry != nullptr && pkUnit->UnitType() == UT_SUB_PLAYER &&
         pkUnit->HasCaller() && pkRegistry->IsMyPlayer(pkUnit->GetCaller());
}

NiPoint3 QdActor::GetPos() const { return GetPos(false); }

// The controller's position is preferred because physics moves the controller; the scene node
// serves when there is none.
NiPoint3 QdActor::GetPos(bool bDebug) const {
  NiPoint3 kPos;
  return m_kPhysics.GetControllerPos(bDebug, kPos) ? kPos : NiAVObject::GetWorldTranslate();
}

void QdActor::InitPhysX(void* pkPhysXScene, int32_t iGroup) {
  m_kPhysics.Init(static_cast<NiPhysXScene*>(pkPhysXScene), iGroup);
}

void QdActor::UpdatePhysX(float fAccumTime, float fFrameTime) {
  // A facing turned since the last step is applied with the step.
  if (m_fRotationScale < 1.0f) {
    m_fRotationScale = 1.0f;
    SetRotate(m_kRotation, false);
  }
  // The step comes before the path search and the script call, so both see the actor where it has
  // moved to.
  const bool bFloorChanged = m_kPhysics.Step(fAccumTime, fFrameTime);
  // An action that moves the actor keeps it along the path it moved onto.
  if (m_pkAction != nullptr && m_pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS)) TryFindPathNormal(false);
  const ActorServices& kServices = ActorServices::Get();
  // The script hears of a change of floor contact, landing as well as leaving, and only while an
  // action is current; the last argument is the new state.
  if (bFloorChanged && m_pkAction != nullptr && kServices.actorEventScript) {
    kServices.actorEventScript("Actor_OnMeetFloor", this, m_pkAction, m_kPhysics.bMeetFloor);
  }
}

void QdActor::SetHide(bool bHide) {
  // The flag is kept here as well because IsDisplayable combines it with the update level.
  m_bHide = bHide;
  SetHideBalloon(bHide);
  QdIWorldObject::SetHide(bHide);
}

bool QdActor::SetPosition(const NiPoint3& kPosition) {
  if (m_kPhysics.GetController() == nullptr) {
    client::AssertLine("QdActor::SetPosition", __LINE__, "!\"Character Controller is null!\"");
    const QdPilot* pkPilot = GetQdPilot();
    NiLogger("[QdActor] SetPosition, %s(%s) actor has no Character Controller\n",
             pkPilot != nullptr ? MB(pkPilot->GetName()).c_str() : "", MB(GetPilotGuid().str()).c_str());
    return true;
  }
  // A position equal to the node's own returns early, so the position-changed mark is not set for
  // a move that goes nowhere.
  if (kPosition == NiAVObject::GetTranslate()) return true;
  m_kPhysics.PlaceController(kPosition);
  m_kPhysics.bPosChanged = true;
  return true;
}

void QdActor::SetTranslate(const NiPoint3& kPosition, bool bDontUseController) {
  // The controller is tested first because SetPosition asserts without one; in that case, or when
  // the caller asks for it, the scene node is moved directly.
  if (!bDontUseController && m_kPhysics.GetController() != nullptr) {
    SetPosition(kPosition);
    return;
  }
  NiAVObject::SetTranslate(kPosition);
}

// World places, so an effect set there lands where the node is drawn; a
// name the actor lacks gives the actor's own node.
NiPoint3 QdActor::GetNodeTranslate(const std::string& kNode) const {
  const NiAVObject* pkNode = const_cast<QdActor*>(this)->FindByName(kNode.c_str());
  return (pkNode != nullptr ? pkNode : this)->GetWorldTranslate();
}

// Unlike GetNodeTranslate, a missing node falls back to GetPos and so to the controller's
// position, which can differ from the drawn node's.
NiPoint3 QdActor::GetNodeWorldPos(const std::string& kNode) const {
  NiAVObject* pkNode = const_cast<QdActor*>(this)->FindByName(kNode.c_str());
  return pkNode != nullptr ? pkNode->GetWorldTranslate() : GetPos();
}

NiNode* QdActor::GetNameRootNode() const {
  if (GetUnit() == nullptr) return nullptr;
  // A rider's name hangs on the mount, so the mount's model is searched for the node meant for
  // ridden models.
  return NameRootNodeOf(m_pkMountActor != nullptr ? *m_pkMountActor : *this, m_pkMountActor != nullptr);
}

NiNode* QdActor::GetUnitNode() const { return GetActorManager() != nullptr ? GetNameRootNode() : nullptr; }

// The node of the model shown now: a transformation's model, not the
// hidden own one.
NiNode* QdActor::NameRootNodeOf(const QdActor& kModel, bool bRidden) {
  // There is one remembered node for the ridden case and one for the other, because the two look
  // for different node names in the same model.
  NiPointer<NiNode>& spKnown = kModel.m_aspNameNodes[bRidden ? 1 : 0];
  NiAVObject* pkRoot = kModel.GetActorManager() != nullptr ? kModel.GetNIFRoot() : nullptr;
  if (pkRoot == nullptr) pkRoot = const_cast<QdActor*>(&kModel);
  // The remembered node is trusted only while its chain of parents still reaches the current root.
  // After a change of model the walk ends at null and the name is searched again; the smart
  // pointer keeps the old node valid for the walk. A name that is not found leaves null, so the
  // next call searches once more.
  const NiAVObject* pkAbove = spKnown;
  while (pkAbove != nullptr && pkAbove != pkRoot) pkAbove = pkAbove->GetParent();
  if (pkAbove == nullptr) spKnown = NiDynamicCast<NiNode>(pkRoot->FindByName(bRidden ? "p_ef_ridename" : "p_ef_star"));
  return spKnown;
}

NiPoint3 QdActor::GetABVShapeWorldPos(int32_t iIndex) const {
  if (iIndex < 0 || iIndex >= ActorPhysics::kMaxABVShapes) {
    client::AssertLine("QdActor::GetABVShapeWorldPos", __LINE__, "iIndex >= 0 && iIndex < QD_MAX_NB_ABV_SHAPES");
  }
  const NxActor* pkABV = m_kPhysics.GetABVActor(iIndex);
  // An actor without a physics shape at this index answers with its own place.
  if (pkABV == nullptr) return NiAVObject::GetWorldTranslate();
  const NxVec3 kPos = pkABV->getGlobalPosition();
  return NiPoint3(kPos.x, kPos.y, kPos.z);
}

void QdActor::SetMeetFloor(bool bMeet) {
  m_kPhysics.bMeetFloor = bMeet;
  // Landing ends a blow-up by clearing its start time; losing the floor leaves the time untouched.
  if (bMeet) m_fBlowUpStartTime = 0.0f;
}

bool QdActor::CanBePicked() const {
  if (GetAbil(1002) != 0 || GetAbil(1003) != 0) return false;
  return GetWorldEventStateID() < 3 && !IsHide();
}

// Not while the god time lasts.
bool QdActor::GetCanHit() const { return m_bCanHit && !IsGodTime() && GetAbil(4204) == 0; }

void QdActor::SetCanHit(bool bCanHit) {
  m_bCanHit = bCanHit;
  NiLogger(12, "%s is Can Hit = %d\n", static_cast<const char*>(GetName()), bCanHit ? 1 : 0);
}

void QdActor::SetActionParam(QdAction* pkAction, int iIndex, const std::string& kValue) {
  if (pkAction != nullptr) pkAction->SetParam(iIndex, kValue.c_str());
}

// Parameters 0, 1 and 2 are read as x, y and z, so a point written through SetActionParam must use
// those indices.
NiPoint3 QdActor::GetActionParamPoint(const QdAction* pkAction) const {
  if (pkAction == nullptr) return NiPoint3::ZERO;
  return NiPoint3(pkAction->GetParamFloat(0), pkAction->GetParamFloat(1), pkAction->GetParamFloat(2));
}

void QdActor::ReleaseAction(QdAction* pkAction) { QdActionPool::Instance().ReleaseAction(pkAction); }

QdActor* QdActor::FindRegisteredActor(const Kt::GUID& kGuid) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // The cast turns a registered actor of another type into null, so callers need a single null
  // test.
  return pkRegistry != nullptr ? dynamic_cast<QdActor*>(pkRegistry->FindActor(kGuid)) : nullptr;
}
