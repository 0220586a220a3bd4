#pragma once
// The actor-manager pool's clone jobs on a worker group (the memory group
// in the client): each pool
// entry is seen by the group's clone work through a small view of its own,
// made on its first job and kept while the worker lives.
#include <map>
#include <memory>
#include <mutex>

#include "client/actor/IAMCloneWorker.h"

class QdClientWorkerThread;

class QdAMCloneWorker : public IAMCloneWorker {
 public:
  explicit QdAMCloneWorker(QdClientWorkerThread& kGroup);
  ~QdAMCloneWorker() override;

  // One clone work for the entry; the count is not used (each work adds at
  // most one clone).
  bool DoCloneActor(QdAMPool2::AMInfo* pkEntry, int32_t iCount, int32_t iPriority) override;
  // Drops every waiting work of the group and waits for those under way.
  void DrainCloneJobs() override;

 private:
  class EntryView;

  QdClientWorkerThread& m_kGroup;
  std::mutex m_kLock;
  std::map<QdAMPool2::AMInfo*, std::unique_ptr<EntryView>> m_kViews;
};
