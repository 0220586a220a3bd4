#pragma once
// The one place where actions are made and unmade: one template per action
// name, read once from its XML definition, and fresh copies of it handed
// out. Every operation holds one re-entrant lock for its whole duration,
// since parsing a template and applying a released action's results both
// come back into the pool. Results of an action released on another thread
// wait for the main thread (ApplyPendingResults).
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/memory/TObjectPool.h"

class QdAction;
class QdActionTargetList;

class QdActionPool {
 public:
  // Names are limited to this many characters.
  static constexpr size_t MAX_NAME_LENGTH = 99;

  QdActionPool();
  ~QdActionPool();
  QdActionPool(const QdActionPool&) = delete;
  QdActionPool& operator=(const QdActionPool&) = delete;

  static QdActionPool& Instance();

  // A copy of the named action, or for an empty name an empty action (with
  // a log line when asked). Null when the name is too long, has no
  // definition, or its definition names another ID.
  QdAction* CreateAction(const std::string& name, bool logWhenEmpty = true);
  // Applies what the action's targets still hold, then deletes it and nulls
  // the pointer; null is ignored.
  void ReleaseAction(QdAction*& action);
  // Frees every template; the next request of a name reads its XML again.
  void Destroy();
  // Reads the templates listed in "../XML/PrepareActionList.xml".
  void LoadActionBeforeUse();

  // The thread that applies results: the one that calls this, at start-up.
  void SetMainThread();
  // Applies the results of actions released on other threads; main thread.
  void ApplyPendingResults();

  size_t GetTemplateCount() const;
  size_t GetPendingResultCount() const;

 private:
  // Reads a template and registers it; null when it cannot be used.
  QdAction* LoadTemplate(const std::string& name);
  void DeleteAction(QdAction*& action);
  bool IsMainThread() const;

  mutable std::recursive_mutex m_kLock;
  Kt::TObjectPool<QdAction> m_kObjectPool;
  std::map<std::string, QdAction*> m_kTemplates;
  std::thread::id m_kMainThread;
  std::deque<std::unique_ptr<QdActionTargetList>> m_kPendingResults;
};
