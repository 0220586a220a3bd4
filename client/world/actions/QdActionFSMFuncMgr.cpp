#include "client/world/actions/QdActionFSMFuncMgr.h"

#include "base/memory/TSingleton.h"
#include "client/world/actions/QdActionFSM_Base.h"

QdActionFSMFuncMgr::QdActionFSMFuncMgr() {}

QdActionFSMFuncMgr::~QdActionFSMFuncMgr() = default;

QdActionFSMFuncMgr& QdActionFSMFuncMgr::Instance() { return Kt::TSingleton<QdActionFSMFuncMgr>::Instance(); }

QdActionFSM_Base* QdActionFSMFuncMgr::GetFSM(const std::string& name) const {
  const auto found = m_kStates.find(name);
  return found != m_kStates.end() ? found->second.get() : nullptr;
}
