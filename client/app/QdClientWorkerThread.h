#pragma once
// A group of worker threads with one priority queue of works: units to
// build, equipment models, actor-manager clones, load jobs and objects to
// delete. Producers post and return at once; a worker takes the work with
// the highest priority. Results reach the main thread only through queues of
// their receivers (the world's add-unit and equipment queues, a pool entry's
// list, the load job's owner).
//
// At most 5000 works wait; a post into a full queue waits, without a limit,
// until a worker takes a work. Each thread keeps its own state, so the group
// is busy while any of its threads runs a work; ClearAllWorks and Join never
// wait for the calling thread itself.
#include <ace/Task.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "base/memory/TObjectPool.h"
#include "client/script/tagTimeStat.h"
#include "client/app/tagWorkerThreadMessage.h"

KT_POOLED_STRUCT(tagWorkerThreadMessage);

class NiAVObject;
class QdPilot;

class QdClientWorkerThread : public ACE_Task<ACE_MT_SYNCH> {
 public:
  // The four groups, in the order shut-down stops them.
  enum GroupId : int32_t { ADD_UNIT = 0, EQUIPMENT, LOAD, MEMORY, GROUP_COUNT };

  static constexpr size_t kMessageBytes = 106;
  static constexpr size_t kQueueBytes = 530000;

  explicit QdClientWorkerThread(GroupId eGroup);
  ~QdClientWorkerThread() override;

  static QdClientWorkerThread& Group(GroupId eGroup);
  const Kt::CPoolObserver& MessagePool() const { return m_kMessagePool; }

  // Starts the threads (0: as many as processors) below normal priority.
  bool Start(uint32_t uiThreads, int iPriority);

  // Posting. The relative priority runs from -3 (to the tail) to 3 (to the
  // head); true when the work was queued (or done at once where it says).
  bool DoAddUnit(CUnit* pkUnit, QdWorld* pkWorld, int iRelative);
  bool DoEquipItem(const Kt::GUID& kActor, int32_t iItemNo, uint8_t byOption, int32_t iGender, int32_t iClass,
                   int iRelative);
  bool DoCloneActor(QdIActorClonePool* pkEntry, uint32_t uiMissingCount, int iRelative);
  // While the group clears its queue the job runs at once on the caller.
  bool DoLoadResource(QdIClientWorker* pkWorker, const tagWorkerJob& kJob, int iRelative);
  // With "Debug" / "UseThreadDelete" not 1, or while the group stops or
  // clears, the object is let go at once (true). Detaches it from its parent
  // on the calling thread.
  bool DoDeleteObject(NiAVObject* pkObject, int iRelative);
  bool DoDeleteParticle(NiAVObject* pkObject, int iRelative);

  // Drops (discardAll) or keeps at the tail every waiting work but the
  // equipment and unit works, which are always dropped; with discardAll
  // waits for works in progress on the group's other threads. True.
  bool ClearAllWorks(bool bDiscardAll);
  void PrintWorkStat() const;
  void SetStop(bool bStop) { m_bStop = bStop; }
  bool IsStopped() const { return m_bStop; }
  // Some thread of the group runs its loop.
  bool IsRunning() const { return m_iLiveThreads.load() > 0; }
  // Waits until some thread runs its loop.
  void WaitUntilRunning();
  int32_t WorksInProgress() const { return m_iWorksInProgress.load(); }
  size_t WorksWaiting();
  // Waits until the group's threads have left their loops (the calling
  // thread excepted).
  bool Join();
  const tagTimeStat& Stat(int32_t iKind) const { return m_akStats[iKind]; }

  static int AdjustPriority(int iBase, int iRelative);
  // The workers' sleep switch: while it is on, a work taken in the frame of
  // the last one, or right after it, traces the pause it stands for.
  static void SetUseWorkerSleep(bool bUse);
  static bool UseWorkerSleep();

  int svc() override;

 private:
  bool Place(tagWorkerThreadMessage* pkMessage, int iBase, int iRelative);
  tagWorkerThreadMessage* Take(const ACE_Time_Value& kWait);
  void Run(tagWorkerThreadMessage& kMessage);
  void TraceWorkerPause() const;
  void RunDelete(tagWorkerThreadMessage& kMessage);
  void RunEquip(tagWorkerThreadMessage& kMessage);
  void RunAddUnit(tagWorkerThreadMessage& kMessage);
  void RunClone(tagWorkerThreadMessage& kMessage);
  // A ground box's pilot shows the box: its keep time, whether it is ours
  // (drawn opaque) and its first item.
  static void FillDropBox(QdPilot& kPilot, CUnit& kUnit, uint8_t byOwnedBox);
  void ReleaseUnit(CUnit* pkUnit);
  void Discard(tagWorkerThreadMessage* pkMessage);
  // Works in progress on threads other than the calling one.
  int32_t OthersInProgress() const;
  // One work ended or one thread entered or left its loop: clearing,
  // joining and the start's wait, which wait for those, look again.
  void CountDown(std::atomic<int32_t>& kCount);
  void CountUp(std::atomic<int32_t>& kCount);

  const GroupId m_eGroup;
  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bClearing{false};
  std::atomic<int32_t> m_iLiveThreads{0};
  std::atomic<int32_t> m_iWorksInProgress{0};
  std::atomic<uint32_t> m_uiLastWorkEnd{0};
  std::atomic<uint32_t> m_uiLastWorkFrame{0};
  std::mutex m_kCountLock;
  std::condition_variable m_kCountDown;
  tagTimeStat m_akStats[tagWorkerThreadMessage::WTM_KIND_COUNT];
  // Named in the pool registry under the message type; works are made one
  // by one on the heap, not from it.
  Kt::TObjectPool<tagWorkerThreadMessage> m_kMessagePool;
};
