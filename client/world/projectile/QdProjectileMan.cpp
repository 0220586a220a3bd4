/*
 * Keeps the live projectiles and the parsed definitions they are cloned from. A new projectile
 * takes its key from the action that fires it, then looks for a waiting server answer with that
 * key before it joins the live list. Deleting one only starts its removal; Update drops the
 * reference once the projectile is ready. Init has to run before target lists that arrive later
 * can be passed on to a projectile.
 */
#include "client/world/projectile/QdProjectileMan.h"

#include <tinyxml.h>

#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "rules/skills/CSkillDef.h"

QdProjectileMan g_kProjectileMan;

void QdProjectileMan::Init() {
  // The handler holds this manager's address, so the manager must live as long as the handler can
  // be called. Its false result tells the caller that no live projectile has that key.
  ActionSeams::Get().forwardToProjectile = [this](const Kt::GUID& caster, int32_t instanceID, int32_t uid,
                                                  QdActionTargetList& list) {
    QdProjectile* projectile = GetProjectile(caster, instanceID, uid);
    if (projectile == nullptr) return false;
    projectile->ModifyTargetList(list);
    return true;
  };
}

void QdProjectileMan::Clear() {
  ClearProjectiles();
  m_kDefMap.clear();
}

void QdProjectileMan::ClearProjectiles() {
  m_kPendingList.clear();
  m_kProjectileList.clear();
}

// Parses a definition on first use and keeps it. A failed one is not stored, so the next request
// tries again. The returned pointer belongs to the map and is good until Clear.
QdProjectile* QdProjectileMan::FindDefinition(const std::string& id) {
  const auto found = m_kDefMap.find(id);
  if (found != m_kDefMap.end()) return found->second;
  const TiXmlDocument* document = client::XmlDocumentById(id);
  if (document == nullptr) return nullptr;
  NiPointer<QdProjectile> definition = new QdProjectile;
  if (!definition->ParseXml(document->FirstChild())) return nullptr;
  m_kDefMap[id] = definition;
  return definition;
}

QdProjectile* QdProjectileMan::CreateNewProjectile(const std::string& id, QdAction* action, const Kt::GUID& caster) {
  // Only an empty id leads to the default; an unknown one gives null.
  QdProjectile* definition = FindDefinition(id.empty() ? DEFAULT_PROJECTILE_ID : id);
  if (definition == nullptr) return nullptr;
  NiPointer<QdProjectile> projectile = definition->Clone();
  if (action != nullptr) {
    int32_t actionNo = action->GetActionNo();
    const CSkillDef* skill = ActionSkillDef(actionNo);
    // A nonzero ability 3191 replaces the action number, so the projectile works, reports and
    // matches answers under that number instead of the action's own.
    if (skill != nullptr && skill->GetAbil(3191) != 0) actionNo = skill->GetAbil(3191);
    projectile->SetParentActionInfo(actionNo, action->GetActionInstanceID(),
                                    static_cast<int32_t>(action->GetTimeStamp()));
    projectile->SetParentPilotGuid(caster);
    projectile->SetUID(action->IncProjectileUID());
    // Must follow the three setters above, because the search compares the values they store.
    TakePendingAnswer(*projectile, *action);
  }
  m_kProjectileList.push_back(projectile);
  return projectile;
}

// Takes the first answer that fits and leaves any others waiting. The instance ID is not part of
// the match; it only decides whether the answer's time becomes the homing time.
void QdProjectileMan::TakePendingAnswer(QdProjectile& projectile, QdAction& action) {
  for (auto it = m_kPendingList.begin(); it != m_kPendingList.end(); ++it) {
    const SProjectileActionKey& key = it->kKey;
    if (key.iActionNo != projectile.GetParentActionNo() || key.iProjectileUID != projectile.GetUID() ||
        key.kCasterGuid != projectile.GetParentPilotGuid()) {
      continue;
    }
    // Copied before the erase, which destroys the entry the iterator points to.
    const SProjectileActionNotify answer = *it;
    m_kPendingList.erase(it);
    action.SetTargetList(answer.kTargets);
    projectile.SetTargetObjectList(answer.kTargets, false);
    projectile.SetClearTargetOnFire(false);
    if (action.GetActionInstanceID() == answer.kKey.iActionInstanceID) projectile.SetHomingTime(answer.fTime);
    return;
  }
}

// Projectiles created by events during this pass go to the end of the list and are still updated
// in it. Events must not call ClearProjectiles, since the iterator would then point to a destroyed
// entry.
void QdProjectileMan::Update(float time, float frameTime) {
  for (auto it = m_kProjectileList.begin(); it != m_kProjectileList.end();) {
    if ((*it)->IsReadyForDeletion()) {
      it = m_kProjectileList.erase(it);
      continue;
    }
    // The list's reference keeps it while its events run.
    const NiPointer<QdProjectile> projectile = *it;
    projectile->Update(time, frameTime);
    ++it;
  }
}

void QdProjectileMan::Draw(NiCullingProcess& culling, const NiCamera* camera) {
  for (const NiPointer<QdProjectile>& projectile : m_kProjectileList) projectile->Draw(culling, camera);
}

void QdProjectileMan::DrawSecondPass(NiCullingProcess& culling, const NiCamera* camera) {
  for (const NiPointer<QdProjectile>& projectile : m_kProjectileList) projectile->DrawSecondPass(culling, camera);
}

QdProjectile* QdProjectileMan::GetProjectile(const Kt::GUID& caster, int32_t instanceID, int32_t uid) const {
  for (const NiPointer<QdProjectile>& projectile : m_kProjectileList) {
    if (projectile->GetUID() == uid && projectile->GetParentActionInstanceID() == instanceID &&
        projectile->GetParentPilotGuid() == caster) {
      return projectile;
    }
  }
  return nullptr;
}

void QdProjectileMan::DeleteProjectile(const Kt::GUID& caster, int32_t instanceID, int32_t uid) {
  if (QdProjectile* projectile = GetProjectile(caster, instanceID, uid)) projectile->OnRemove();
}

void QdProjectileMan::DeleteProjectile(QdProjectile* projectile) {
  if (projectile == nullptr) {
    client::AssertLine("QdProjectileMan::DeleteProjectile", __LINE__, "pkProjectile");
    return;
  }
  // The pointer is looked up among the live projectiles before it is used, so one that has already
  // gone is ignored.
  for (const NiPointer<QdProjectile>& live : m_kProjectileList) {
    if (live == projectile) {
      projectile->OnRemove();
      return;
    }
  }
}
