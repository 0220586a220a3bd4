/*
 * Creates, copies and tears down projectiles and answers questions about their scene. A clone
 * takes the definition's settings and its own copy of the scene, while targets, parameters and
 * parent action start at their defaults and are filled in through the setters. Position, scale and
 * node queries answer zero without a scene. Direction, right and up are computed on each call from
 * the scene position and the target location, so they follow a change of either.
 */
#include "client/world/projectile/QdProjectile.h"

#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/projectile/IProjectileWorld.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiTimeController.h"

QdProjectile::QdProjectile() = default;

QdProjectile::~QdProjectile() {
  // The parent holds its own reference to the scene, so releasing ours alone would leave the node
  // in the world.
  if (m_spNif != nullptr && m_spNif->GetParent() != nullptr) m_spNif->GetParent()->DetachChild(m_spNif);
  m_spNif = nullptr;
  const ProjectileSeams& seams = ProjectileSeams::Get();
  if (m_pkTrailNode != nullptr && seams.finishTrail) seams.finishTrail(m_pkTrailNode);
  m_kTargetList.ApplyActionEffects(true, true, 0.0f, false);
  ScriptBorrowRegistry::Leave(this);
}

// Starts from a default projectile and copies field by field. Whatever is not listed keeps its
// default, for example UID -1 and an empty target list, so a new definition field has to be added
// here to reach projectiles in flight.
NiPointer<QdProjectile> QdProjectile::Clone() const {
  NiPointer<QdProjectile> clone = new QdProjectile;
  clone->m_fOriginalSpeed = m_fOriginalSpeed;
  clone->m_fOriginalAccel = m_fOriginalAccel;
  // Whatever a script changed on the definition stays there.
  clone->m_fSpeed = m_fOriginalSpeed;
  clone->m_fAccel = m_fOriginalAccel;
  clone->m_kVelocity = m_kVelocity;
  clone->m_kTargetLoc = m_kTargetLoc;
  clone->m_fMass = m_fMass;
  clone->m_kScript = m_kScript;
  clone->m_iState = m_iState;
  clone->m_dwEventFlag = m_dwEventFlag;
  clone->m_kID = m_kID;
  clone->SetID(m_kID);
  clone->m_bCanDelete = m_bCanDelete;
  if (m_spNif != nullptr) {
    clone->m_spNif = static_cast<NiNode*>(m_spNif->Clone());
    // The copied tree has no parent to update it yet, so properties, effects and world transforms
    // are passed down here.
    clone->m_spNif->UpdateProperties();
    clone->m_spNif->UpdateEffects();
    clone->m_spNif->Update(0.0f);
  }
  clone->m_kTexPath = m_kTexPath;
  clone->m_kTrailTexture = m_kTrailTexture;
  clone->m_iTrailTotalTime = m_iTrailTotalTime;
  clone->m_iTrailBrightTime = m_iTrailBrightTime;
  clone->m_fTrailExtendLength = m_fTrailExtendLength;
  clone->m_bAutoDirection = m_bAutoDirection;
  clone->m_kTrailAttach = m_kTrailAttach;
  clone->m_kCollSphereList = m_kCollSphereList;
  // Previous positions belong to one flight; the copied list must not bring along those of the
  // source.
  for (SProjectileCollItem& sphere : clone->m_kCollSphereList) sphere.m_kPrevPos = NiPoint3::ZERO;
  clone->m_fTrailWidth = m_fTrailWidth;
  clone->m_bMultipleAttack = m_bMultipleAttack;
  clone->m_fHomingTime = m_fHomingTime;
  clone->m_fHomingDelayTime = m_fHomingDelayTime;
  clone->m_fStayTime = m_fStayTime;
  // Scene, trail texture, times, attach node and width are all copied by now; a new trail field
  // belongs above this call.
  clone->StartTrail();
  // Set, not copied: a clone starts with true whatever the definition holds.
  clone->m_bClearTargetOnFire = true;
  clone->m_iMovingType = m_iMovingType;
  clone->m_iPenetrationCount = m_iPenetrationCount;
  clone->m_kOption = m_kOption;
  clone->m_bCollIsOnlyTargetLoc = m_bCollIsOnlyTargetLoc;
  clone->m_fCollisionCheckSec = m_fCollisionCheckSec;
  clone->m_bNoShadow = m_bNoShadow;
  clone->m_fAutoGroundZ = m_fAutoGroundZ;
  clone->m_bIgnoreDefRange = m_bIgnoreDefRange;
  clone->m_fCollisionScale = m_fCollisionScale;
  const ProjectileSeams& seams = ProjectileSeams::Get();
  if (!clone->m_bNoShadow && clone->m_spNif != nullptr && seams.attachCircleShadow) {
    seams.attachCircleShadow(clone->m_spNif, 200.0f, 0.4f);
  }
  if (clone->m_spNif != nullptr) {
    NiTimeController::StartAnimations(clone->m_spNif);
    // Without a current world that offers this interface the clone is still returned, only without
    // the extra shader map step.
    if (IProjectileWorld* world = IProjectileWorld::GetCurrent()) world->ApplyExtraShaderMap(clone->m_spNif);
  }
  return clone;
}

void QdProjectile::SetScale(float scale) {
  // Written as a negation so that NaN fails the check along with zero and negative values.
  if (!(scale > 0.0f)) client::AssertLine("QdProjectile::SetScale", __LINE__, "fScale > 0.0f");
  if (m_spNif != nullptr) m_spNif->SetScale(scale);
}

float QdProjectile::GetScale() const { return m_spNif != nullptr ? m_spNif->GetScale() : 0.0f; }

// Material alpha shows only while blending is on, so both are set for each geometry; one that
// lacks either property skips that half. Blending stays on even when alpha goes back to 1.
void QdProjectile::SetAlpha(float alpha) {
  ForEachGeometry(m_spNif, [alpha](NiGeometry& geometry) {
    if (auto* material = static_cast<NiMaterialProperty*>(geometry.FindProperty(NiProperty::MATERIAL))) {
      material->SetAlpha(alpha);
    }
    if (auto* blend = static_cast<NiAlphaProperty*>(geometry.FindProperty(NiProperty::ALPHA))) {
      blend->SetAlphaBlending(true);
    }
  });
}

// Changes the local rotation only; world transforms follow with the next Update of the scene.
void QdProjectile::SetRotate(const NiQuaternion& rotation) {
  if (m_spNif != nullptr) m_spNif->SetRotate(rotation);
}

void QdProjectile::SetWorldPos(const NiPoint3& position) {
  if (m_spNif == nullptr) return;
  // This is the local translate, so it equals the world position as long as the parent adds no
  // transform of its own.
  m_spNif->SetTranslate(position);
  // GetWorldPos reads the world translate, which would keep the old place until this update.
  m_spNif->Update(0.0f);
}

NiPoint3 QdProjectile::GetWorldPos() const {
  return m_spNif != nullptr ? m_spNif->GetWorldTranslate() : NiPoint3::ZERO;
}

NiPoint3 QdProjectile::GetDirection() const {
  NiPoint3 direction = GetWorldPos() - m_kTargetLoc;
  direction.Unitize();
  return direction;
}

// World up crossed with the direction. With the projectile at (10, 0, 0) and the target at the
// origin, the direction is (1, 0, 0), right is (0, 1, 0) and GetUp gives (0, 0, 1). Straight above
// or below the target the two inputs are parallel and define no right.
NiPoint3 QdProjectile::GetRight() const { return NiPoint3::UnitCross(NiPoint3(0.0f, 0.0f, 1.0f), GetDirection()); }

NiPoint3 QdProjectile::GetUp() const { return NiPoint3::UnitCross(GetDirection(), GetRight()); }

NiPoint3 QdProjectile::GetNodeWorldPos(const char* name) const {
  if (m_spNif == nullptr || name == nullptr) return NiPoint3::ZERO;
  const NiAVObject* node = m_spNif->FindByName(name);
  return node != nullptr ? node->GetWorldTranslate() : NiPoint3::ZERO;
}

NiAudioSource* QdProjectile::AttachSound(const char* soundID, float minDistance, float maxDistance) {
  const ProjectileSeams& seams = ProjectileSeams::Get();
  // Calling an empty std::function throws, so the hook is tested together with the arguments.
  if (soundID == nullptr || soundID[0] == '\0' || m_spNif == nullptr || !seams.playSound) return nullptr;
  return seams.playSound(soundID, minDistance, maxDistance, m_spNif);
}

const char* QdProjectile::GetParamValue(const std::string& name) const {
  const auto found = m_kParamMap.find(name);
  // The pointer leads into the map's own string: it holds until that parameter is set again or the
  // projectile is destroyed.
  return found != m_kParamMap.end() ? found->second.c_str() : nullptr;
}

// Changes the current speed and acceleration, not the originals that Clone reads. Mass has no
// original, so a mass set on a definition does pass to later clones.
void QdProjectile::SetParam(float speed, float acceleration, float mass) {
  m_fSpeed = speed;
  m_fAccel = acceleration;
  m_fMass = mass;
}

// Clone copies neither these values nor the Bezier points, so they have to be set on the
// projectile that will fly.
void QdProjectile::SetParam_SinCurveLineType(float height, float angle) {
  m_fSinCurveHeight = height;
  m_fSinCurveAngle = angle;
}

void QdProjectile::SetParam_Bezier4SplineType(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                              const NiPoint3& p3) {
  m_kBezierPoint[0] = p0;
  m_kBezierPoint[1] = p1;
  m_kBezierPoint[2] = p2;
  m_kBezierPoint[3] = p3;
}

void QdProjectile::SetParentActionInfo(int32_t actionNo, int32_t instanceID, int32_t timeStamp) {
  m_iParentActionNo = actionNo;
  m_iParentActionInstanceID = instanceID;
  m_iParentActionTimeStamp = timeStamp;
}

QdActionTargetInfo* QdProjectile::GetActionTargetInfo(int32_t index) { return m_kTargetList.GetTargetInfo(index); }
