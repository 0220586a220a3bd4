// A projectile's targets, its hit test, which hits this client reports, and
// the script events.
#include <algorithm>

#include "client/script/ScriptCall.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwProjectile.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetTransferInfoMan.h"
#include "client/world/objects/IWorld.h"
#include "client/world/projectile/QdProjectile.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "rules/skills/CSkillDef.h"

namespace {

// The result is 0 when there is no current world. CheckCollision leaves before asking in that
// case, because it also uses a stored time of 0 to mean that no hit has happened yet.
float ProjectileHitTime() {
  const IWorld* world = IWorld::GetCurrent();
  return world != nullptr ? world->GetAccumTime() : 0.0f;
}

// Null covers two cases, a GUID without a pilot and a pilot without an actor, so callers need one
// check only.
IActionActor* HitActorOf(const IPilotRegistry& registry, const Kt::GUID& guid) {
  const IActionPilot* pilot = registry.FindPilot(guid);
  return pilot != nullptr ? pilot->GetActor() : nullptr;
}

}  // namespace

void QdProjectile::DetachFromParent() {
  NiNode* parent = m_spNif != nullptr ? m_spNif->GetParent() : nullptr;
  if (parent == nullptr) return;
  // The world transform is taken while the parent still counts. Once detached, the scene's local
  // values are its world values, so a scene at (0, 0, 10) under an unrotated, unscaled parent at
  // (100, 0, 0) must be given (100, 0, 10) to stay in place.
  const NiTransform world = m_spNif->GetWorldTransform();
  parent->DetachChild(m_spNif);
  // A scene with an arrow's head and end keeps its whole former placement.
  if (m_spNif->FindByName("arrow_head") != nullptr && m_spNif->FindByName("arrow_end") != nullptr) {
    m_spNif->SetTranslate(world.m_Translate);
    m_spNif->SetRotate(world.m_Rotate);
    m_spNif->SetScale(world.m_fScale);
  } else {
    // Rotation and scale keep their local values here, so whatever the former parent added to them
    // is dropped.
    m_spNif->SetTranslate(world.m_Translate);
  }
}

// This also switches the target type to a location. A caller that aims at objects has to set its
// own type afterwards, as SetTargetObjectList does.
void QdProjectile::SetTargetLoc(const NiPoint3& location) {
  m_kTargetLoc = location;
  m_iTargetType = TARGET_LOCATION;
  DetachFromParent();
}

void QdProjectile::SetTargetObject(const QdActionTargetInfo& info) {
  QdActionTargetList list(m_kParentPilotGuid, m_iParentActionInstanceID, m_iParentActionNo,
                          static_cast<uint32_t>(m_iParentActionTimeStamp));
  list.Add(info);
  SetTargetObjectList(list, false);
}

// An empty list changes nothing: the previous targets, location and type all stay.
void QdProjectile::SetTargetObjectList(const QdActionTargetList& list, bool keepLocation) {
  if (list.empty()) return;
  // The outgoing list applies its effects before the assignment below replaces its entries.
  m_kTargetList.ApplyActionEffects(true, true, 0.0f, false);
  m_kTargetList = list;
  // Results the server sends later for these targets come to this one.
  QdActionTargetTransferInfoMan::Instance().AddTransferInfo_Projectile(m_kParentPilotGuid, m_iParentActionNo,
                                                                       m_iParentActionInstanceID, m_iUID);
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const QdActionTargetInfo& first = m_kTargetList.GetTargets().front();
  const IActionActor* actor = registry != nullptr ? HitActorOf(*registry, first.kTarget) : nullptr;
  if (actor != nullptr) {
    // Without an actor for the first target the old location stays, though the type still becomes
    // TARGET_OBJECTS.
    if (!keepLocation) SetTargetLoc(actor->GetABVShapeWorldPos(first.byABVIndex));
    DetachFromParent();
  }
  // This must follow SetTargetLoc, which has just set the type to TARGET_LOCATION.
  m_iTargetType = TARGET_OBJECTS;
}

// Copies results into the targets this projectile already holds and leaves in the incoming list
// what the caller still has to handle. With own targets A and B whose effects are not yet applied,
// an incoming A, B, C comes back as C alone. If the effects were already applied, A and B stay in
// it too.
void QdProjectile::ModifyTargetList(QdActionTargetList& incoming) {
  std::vector<QdActionTargetInfo>& entries = incoming.GetTargets();
  for (auto it = entries.begin(); it != entries.end();) {
    QdActionTargetInfo* own = m_kTargetList.FindTargetInfo(it->kTarget);
    if (own == nullptr) {
      ++it;
      continue;
    }
    own->kResult = it->kResult;
    own->iRemainHP = it->iRemainHP;
    if (m_kTargetList.IsActionEffectApplied()) {
      ++it;
    } else {
      it = entries.erase(it);
    }
  }
  // The stamp and the confirmation are set even when no incoming target matched.
  m_kTargetList.SetSyncStamp(incoming.GetSyncStamp());
  m_kTargetList.SetResultsConfirmed(true);
}

void QdProjectile::RaiseEvent(uint32_t bit, const char* suffix) {
  if ((m_dwEventFlag & bit) == 0) return;
  // The extra reference keeps the projectile alive if the script or OnRemove lets go of the
  // others.
  const NiPointer<QdProjectile> keep = this;
  if (!CallScriptBool((m_kScript + suffix).c_str(), lwProjectile(this))) OnRemove();
}

// Unlike RaiseEvent, this asks for no event bit, so the script is called whatever the definition
// lists.
void QdProjectile::OnTargetListModified() {
  const NiPointer<QdProjectile> keep = this;
  if (!CallScriptBool((m_kScript + "_OnTargetListModified").c_str(), lwProjectile(this))) OnRemove();
}

// The script receives the projectile's own target list, not the one FindHit filled, and ReportHit
// later trims and sends that same list.
int32_t QdProjectile::RaiseCollision(IActionActor* hitActor) {
  return CallScriptInt((m_kScript + "_OnCollision").c_str(), lwProjectile(this), lwActor(hitActor),
                       lwActionTargetList(&m_kTargetList));
}

NiAVObject* QdProjectile::SphereNode(const SProjectileCollItem& sphere) const {
  NiAVObject* node = sphere.m_kTargetNode.empty() ? nullptr : m_spNif->FindByName(sphere.m_kTargetNode.c_str());
  return node != nullptr ? node : m_spNif;
}

// Tests each sphere where it stands, then along the way it came, and stops at the first hit. A
// sphere of range 10 that moved 50 units in one step would pass over a target halfway; the bar
// catches it.
bool QdProjectile::FindHit(QdActionTargetList& found) {
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionPilot* pilot = registry != nullptr ? registry->FindPilot(m_kParentPilotGuid) : nullptr;
  if (pilot == nullptr) return false;
  // A definition without collision items gets one default sphere, which stays in the list for
  // later tests.
  if (m_kCollSphereList.empty()) m_kCollSphereList.push_back({DEFAULT_COLLISION_RANGE, "Scene Root", NiPoint3::ZERO});
  const IActionActor* caster = pilot->GetActor();
  if (caster != nullptr && caster->IsUnderMyControl() && registry->GetPlayerPilot() != nullptr) {
    pilot = registry->GetPlayerPilot();
  }
  bool hit = false;
  for (SProjectileCollItem& sphere : m_kCollSphereList) {
    const float range = sphere.m_fRange * m_fCollisionScale;
    const NiPoint3 center = SphereNode(sphere)->GetWorldTranslate();
    if (QdAction::FindTargets(m_iParentActionNo, QdAction::FIND_RANGE, center, NiPoint3::ZERO, 0.0f, 0.0f, range,
                              &found, 1, true, &found, pilot, true) > 0) {
      hit = true;
      break;
    }
    // There is no path to test without an earlier position, and a sphere that has not moved would
    // give a path of length 0 with no direction.
    if (sphere.m_kPrevPos == NiPoint3::ZERO || sphere.m_kPrevPos == center) continue;
    // The path since the last test, as a bar as wide as the sphere.
    NiPoint3 path = center - sphere.m_kPrevPos;
    const float length = path.Unitize();
    if (QdAction::FindTargets(m_iParentActionNo, QdAction::FIND_BAR, sphere.m_kPrevPos, path, length, range, 0.0f,
                              &found, 1, true, &found, pilot, true) > 0) {
      hit = true;
      break;
    }
  }
  // All positions are stored, including those of spheres the break skipped, so the next bar starts
  // from here.
  for (SProjectileCollItem& sphere : m_kCollSphereList) sphere.m_kPrevPos = SphereNode(sphere)->GetWorldTranslate();
  return hit;
}

void QdProjectile::CheckCollision() {
  if (IWorld::GetCurrent() == nullptr || m_spNif == nullptr) return;
  if (!m_bMultipleAttack && m_bBroadcasted) return;
  const float now = ProjectileHitTime();
  // After a hit, testing rests for m_fCollisionCheckSec: with 0.25, a hit at 10.0 allows the next
  // test at 10.25.
  if (m_fLastCollisionTime != 0.0f) {
    if (now - m_fLastCollisionTime < m_fCollisionCheckSec) return;
    // No sweep spans the pause.
    for (SProjectileCollItem& sphere : m_kCollSphereList) sphere.m_kPrevPos = SphereNode(sphere)->GetWorldTranslate();
  }
  QdActionTargetList found;
  if (!FindHit(found) || found.empty()) return;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionActor* hitActor = HitActorOf(*registry, found.GetTargets().front().kTarget);
  if (hitActor == nullptr) return;
  const CSkillDef* skill = ActionSkillDef(m_iParentActionNo);
  if (skill != nullptr && skill->GetAbil(3190) == 0) {
    NiPoint3 toHit = hitActor->GetHitABVCenterPos() - m_kFireStartPos;
    NiPoint3 toTarget = m_kTargetLoc - m_kFireStartPos;
    toHit.Unitize();
    toTarget.Unitize();
    // With the firer at the origin and the target at (100, 0, 0), a hit at (-20, 0, 0) gives -1
    // and is dropped, while one straight to the side gives 0 and counts. Returning before the time
    // is stored means a dropped hit starts no pause.
    if (toHit.Dot(toTarget) < 0.0f) return;  // behind the firer
  }
  m_fLastCollisionTime = now;
  const NiPointer<QdProjectile> keep = this;
  // An answer of 0 means no targets. Nothing is reported then, but the pause has already begun.
  if (RaiseCollision(hitActor) == 0) {
    if (m_kOption.m_bAutoRemoveIfNoneTarget) OnTargetListModified();
    return;
  }
  ReportHit(skill);
}

void QdProjectile::ReportHit(const CSkillDef* skill) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* caster = registry->FindPilot(m_kParentPilotGuid);
  const CUnit* casterUnit = caster != nullptr ? caster->GetUnit() : nullptr;
  std::vector<QdActionTargetInfo>& entries = m_kTargetList.GetTargets();
  if (registry->IsMyPlayer(m_kParentPilotGuid) || (casterUnit != nullptr && registry->IsMySummon(casterUnit))) {
    if (skill == nullptr) return;
    int32_t most = skill->GetAbil(1007);
    if (skill->GetAbil(3125) > 0 && caster != nullptr && caster->GetAbil(3067) != 0) most += caster->GetAbil(3067);
    // A limit of 3 raised by 2 keeps the first five of eight entries. A negative limit cuts
    // nothing.
    if (most >= 0 && entries.size() > static_cast<size_t>(most)) entries.resize(static_cast<size_t>(most));
    g_kProjectileMan.BroadCast_PAction(this, m_kTargetList);
    return;
  }
  // Another's projectile: this client speaks only for its own units.
  Kt::GUID player;
  if (!registry->GetPlayerPilotGuid(player)) return;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [registry, &player](const QdActionTargetInfo& entry) {
                                 if (entry.kTarget == player) return false;
                                 const IActionPilot* pilot = registry->FindPilot(entry.kTarget);
                                 return pilot == nullptr || !registry->IsMySummon(pilot->GetUnit());
                               }),
                entries.end());
  // A list left empty is not sent here, whereas the branch for own projectiles sends its list
  // regardless.
  if (!entries.empty()) g_kProjectileMan.BroadCast_PAction(this, m_kTargetList);
}
