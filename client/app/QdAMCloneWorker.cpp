/*
 * Turns clone requests for actor-manager pool entries into works of a worker group. DoCloneActor
 * gives the group a raw pointer to the entry's view, and the view's CloneOne leads back into
 * QdAMPool2, which runs the job.
 */
#include "client/app/QdAMCloneWorker.h"

#include "client/app/QdClientWorkerThread.h"
#include "client/app/tagWorkerThreadMessage.h"

class QdAMCloneWorker::EntryView : public QdIActorClonePool {
 public:
  explicit EntryView(QdAMPool2::AMInfo& kEntry) : m_kEntry(kEntry) {}
  const char* Name() const override { return m_kEntry.kKFMPath.c_str(); }
  uint32_t CloneCount() const override {
    std::lock_guard<std::mutex> kGuard(m_kEntry.kLock);
    return static_cast<uint32_t>(m_kEntry.kManagers.size());
  }
  uint32_t TargetCount() const override {
    std::lock_guard<std::mutex> kGuard(m_kEntry.kLock);
    return m_kEntry.uiTargetSize;
  }
  void CloneOne() override { QdAMPool2::Instance().RunCloneJob(&m_kEntry); }

 private:
  QdAMPool2::AMInfo& m_kEntry;
};

QdAMCloneWorker::QdAMCloneWorker(QdClientWorkerThread& kGroup) : m_kGroup(kGroup) {}
QdAMCloneWorker::~QdAMCloneWorker() = default;

bool QdAMCloneWorker::DoCloneActor(QdAMPool2::AMInfo* pkEntry, int32_t iCount, int32_t iPriority) {
  if (!pkEntry) return false;
  EntryView* pkView = nullptr;
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    std::unique_ptr<EntryView>& spView = m_kViews[pkEntry];
    if (!spView) spView = std::make_unique<EntryView>(*pkEntry);
    pkView = spView.get();
  }
  // A negative count becomes 0; cast unclamped, -1 would turn into 4294967295.
  return m_kGroup.DoCloneActor(pkView, static_cast<uint32_t>(iCount < 0 ? 0 : iCount), iPriority);
}

void QdAMCloneWorker::DrainCloneJobs() {
  // The group's works refer to the views by raw pointer, so they must be gone before the map that
  // owns the views is cleared.
  m_kGroup.ClearAllWorks(true);
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kViews.clear();
}
