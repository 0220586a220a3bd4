#pragma once
// The registry of native action states by exact name. It is made on first
// use (Instance) with one object of every state class, and owns them.
#include <map>
#include <memory>
#include <string>

class QdActionFSM_Base;

class QdActionFSMFuncMgr {
 public:
  QdActionFSMFuncMgr();
  virtual ~QdActionFSMFuncMgr();
  QdActionFSMFuncMgr(const QdActionFSMFuncMgr&) = delete;
  QdActionFSMFuncMgr& operator=(const QdActionFSMFuncMgr&) = delete;

  static QdActionFSMFuncMgr& Instance();

  // Null when no state has exactly that name.
  QdActionFSM_Base* GetFSM(const std::string& name) const;
  size_t GetCount() const { return m_kStates.size(); }

 private:
  std::map<std::string, std::unique_ptr<QdActionFSM_Base>> m_kStates;
};
