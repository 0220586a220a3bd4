// Temporary actions: made from the pool for scripts that read an action's
// definition without running it.
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdActionPool.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"

// Turns the number into an action name, makes that action from the pool and files it under a new
// guid. A number without a name, or a name the pool cannot make, gives the null guid.
Kt::GUID QdActor::CreateTempActionByActionNo(int32_t iActionNo) {
  const std::wstring kName = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(iActionNo);
  if (kName.empty()) return Kt::GUID::NullData();
  QdAction* pkAction = QdActionPool::Instance().CreateAction(MB(kName));
  if (pkAction == nullptr) return Kt::GUID::NullData();
  const Kt::GUID kGuid = Kt::GUID::Create();
  if (!m_kTempActionMap.emplace(kGuid, pkAction).second) {
    // An action the map did not take has no other owner, so it goes back to the pool here.
    QdActionPool::Instance().ReleaseAction(pkAction);
    return Kt::GUID::NullData();
  }
  return kGuid;
}

// The map keeps ownership; the pointer is good only until the entry is removed or all are
// released.
QdAction* QdActor::GetTempAction(const Kt::GUID& kGuid) const {
  const auto kFound = m_kTempActionMap.find(kGuid);
  return kFound != m_kTempActionMap.end() ? kFound->second : nullptr;
}

void QdActor::RemoveTempAction(const Kt::GUID& kGuid) {
  const auto kFound = m_kTempActionMap.find(kGuid);
  if (kFound == m_kTempActionMap.end()) return;
  QdActionPool::Instance().ReleaseAction(kFound->second);
  m_kTempActionMap.erase(kFound);
}

void QdActor::ReleaseTempActions() {
  // The map holds plain pointers, so clearing it alone would not return the actions.
  for (auto& kEntry : m_kTempActionMap) QdActionPool::Instance().ReleaseAction(kEntry.second);
  m_kTempActionMap.clear();
}
