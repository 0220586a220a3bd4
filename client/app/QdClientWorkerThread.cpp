/*
 * Runs the client's background work in four thread groups, each with its own priority queue. A
 * Do... method wraps a request in a heap-made message, Place queues its pointer, and a thread in
 * svc takes it out, runs it by kind and deletes it. Start must come before works can be run, and
 * the stop and clearing flags make the posting methods turn new works away, run them or release
 * them on the caller's thread. Live threads and works in progress are counted under one lock and
 * condition, on which starting, clearing and joining wait. Times per kind are kept under a lock
 * shared by the groups.
 */
#include "client/app/QdClientWorkerThread.h"

#include <ace/OS_NS_sys_time.h>
#include <ace/OS_NS_unistd.h>
#include <ace/Thread_Manager.h>

#include <cstring>
#include <mutex>

#include "base/files/CachedProfile.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/tagDebugLogMessage.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdComputerInfo.h"
#include "client/app/QdIClientWorker.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdThreadSets.h"
#include "client/actor/QdPilot.h"
#include "client/world/effects/QdDropBox.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "base/util/Clock.h"
#include "platform/win32/ThreadControl.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr int kWorkerErrorChannel = 8;
constexpr int kWorkerWarningChannel = 9;
constexpr int kWorkerThreadChannel = 13;
constexpr int kWorkerStatChannel = 15;
constexpr int kWorkerAssertChannel = 16;

// Higher numbers leave a queue sooner, so within one queue a unit to add (6) goes before equipment
// (5), loads and clones (4) and deletes (2). The relative priority shifts these by up to 2, which
// lets kinds overlap: a delete at +2 stands level with a load at 0.
constexpr int kBaseDelete = 2;
constexpr int kBaseEquip = 5;
constexpr int kBaseAddUnit = 6;
constexpr int kBaseClone = 4;
constexpr int kBaseLoad = 4;

// Types are compared as whole values and not as bits: a boss, 0x22, contains the bit of a monster,
// 0x2, yet does not take the monster's branch in DoAddUnit.
constexpr uint32_t kUnitMonster = 0x2;
constexpr uint32_t kUnitGroundBox = 0x4;
constexpr uint32_t kUnitNpc = 0x10;
constexpr uint32_t kUnitBoss = 0x22;
constexpr uint32_t kUnitEntity = 0x100;

// The group whose loop the calling thread runs, and whether it is in a work.
thread_local const QdClientWorkerThread* t_pkWorkerGroup = nullptr;
// With t_pkWorkerGroup this tells OthersInProgress whether the caller is itself one of the works
// being counted.
thread_local bool t_bInWork = false;

uint32_t WorkerFrame() { return g_pkApp ? g_pkApp->GetFrameCount() : 0; }

// Set by start-up once every group runs.
std::atomic<bool>& WorkerSleepSwitch() {
  // Atomic because worker threads read it while another thread may set it; one switch serves all
  // groups.
  static std::atomic<bool> s_bUse{false};
  return s_bUse;
}

// One lock for the statistics of every group, held just for the short additions and while the
// table is printed.
std::mutex& WorkerStatLock() {
  static std::mutex kLock;
  return kLock;
}

QdThreadSets::Group ThreadSetOf(QdClientWorkerThread::GroupId eGroup) {
  switch (eGroup) {
    case QdClientWorkerThread::ADD_UNIT:
      return QdThreadSets::ADD_UNIT;
    case QdClientWorkerThread::EQUIPMENT:
      return QdThreadSets::EQUIPMENT;
    case QdClientWorkerThread::LOAD:
      return QdThreadSets::LOAD;
    default:
      return QdThreadSets::MEMORY;
  }
}

// ACE queues want an absolute time, not a span. One whole second is added to the given
// microseconds, so 300 means 1.0003 seconds from now.
ACE_Time_Value WorkerDeadline(long lMicroseconds) {
  return ACE_OS::gettimeofday() + ACE_Time_Value(1, lMicroseconds);
}

// Gives an empty string in place of null, because the result goes straight into %s. pkObject
// itself must not be null.
const char* ObjectClassName(NiAVObject* pkObject) {
  const NiTypeRecord* pkType = pkObject->GetTypeRecord();
  return pkType && pkType->GetName() ? pkType->GetName() : "";
}

const char* ObjectName(NiAVObject* pkObject) {
  const NiFixedString& kName = pkObject->GetName();
  return kName.Exists() ? static_cast<const char*>(kName) : "";
}

// Particle systems are known by the name of their class's record.
bool IsParticleSystem(NiAVObject* pkObject) {
  // Walks up the chain of base records, so classes derived from the particle system count too.
  for (const NiTypeRecord* pkType = pkObject->GetTypeRecord(); pkType; pkType = pkType->GetBase()) {
    if (pkType->GetName() && std::strcmp(pkType->GetName(), "NiParticleSystem") == 0) return true;
  }
  return false;
}

}  // namespace

QdClientWorkerThread::QdClientWorkerThread(GroupId eGroup) : m_eGroup(eGroup) {
  // With both marks equal, a poster held by a full queue can go on as soon as the queue has
  // drained to that same mark, and not just after a deeper drop.
  msg_queue()->high_water_mark(kQueueBytes);
  msg_queue()->low_water_mark(kQueueBytes);
  m_uiLastWorkEnd = Kt::TimeGetTime();
}

// The order matters: the flag ends the loops, deactivating wakes threads blocked on the queue, and
// joining makes sure no thread uses the members while they are destroyed.
QdClientWorkerThread::~QdClientWorkerThread() {
  m_bStop = true;
  msg_queue()->deactivate();
  if (thr_count() > 0) Join();
  // A deactivated queue hands nothing out: opened again, with no thread
  // left to take from it, so that the works still waiting are let go.
  msg_queue()->activate();
  // The deadline is already past when Take uses it, so the loop ends at the first empty look and
  // does not wait.
  const ACE_Time_Value kNow = ACE_OS::gettimeofday();
  while (tagWorkerThreadMessage* pkMessage = Take(kNow)) delete pkMessage;
  msg_queue()->deactivate();
}

// All four groups are made together on the first call, whichever group is asked for, and live
// until the program ends. A value without a case of its own gets the memory group.
QdClientWorkerThread& QdClientWorkerThread::Group(GroupId eGroup) {
  static QdClientWorkerThread kAddUnit(ADD_UNIT);
  static QdClientWorkerThread kEquipment(EQUIPMENT);
  static QdClientWorkerThread kLoad(LOAD);
  static QdClientWorkerThread kMemory(MEMORY);
  switch (eGroup) {
    case ADD_UNIT:
      return kAddUnit;
    case EQUIPMENT:
      return kEquipment;
    case LOAD:
      return kLoad;
    default:
      return kMemory;
  }
}

bool QdClientWorkerThread::Start(uint32_t uiThreads, int) {
  // 0 asks for one thread per processor, and for at least one when the processor count is given as
  // 0 or less.
  if (uiThreads == 0) uiThreads = static_cast<uint32_t>(std::max(1, QdComputerInfo::Get().iProcessorCount));
  // The flag has to be cleared and the queue opened before the threads start: svc would leave its
  // loop at once on a set flag, and a deactivated queue hands nothing out.
  m_bStop = false;
  msg_queue()->activate();
  // Joinable threads are what Join waits for through the thread manager. The last argument lets
  // threads be added even when the task already has some.
  return activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, static_cast<int>(uiThreads), 1) == 0;
}

// Adds steps of 1 or 2 to the base: 6 with -2 gives 4, and 6 with 2 gives 8. The values -3 and 3
// return the base unchanged, as Place treats them as tail and head of the queue; anything else is
// logged and treated like 0.
int QdClientWorkerThread::AdjustPriority(int iBase, int iRelative) {
  switch (iRelative) {
    case -2:
    case -1:
    case 1:
    case 2:
      return iBase + iRelative;
    case -3:
    case 0:
    case 3:
      return iBase;
    default:
      NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) 0\n", "QdClientWorkerThread::adjustPriority", __LINE__);
      return iBase;
  }
}

size_t QdClientWorkerThread::WorksWaiting() { return msg_queue()->message_count(); }

// The queue carries the message's own address, not a copy. When this succeeds the message belongs
// to the queue and may already be running or deleted, so the caller must not touch it again; when
// it fails the message is still the caller's to delete.
bool QdClientWorkerThread::Place(tagWorkerThreadMessage* pkMessage, int iBase, int iRelative) {
  pkMessage->fEnqueueTime = NiSystemSeconds();
  auto* pkBlock = new ACE_Message_Block(reinterpret_cast<const char*>(pkMessage), kMessageBytes);
  // No time limit: a full queue holds the poster until a worker takes a work.
  int iResult = -1;
  if (iRelative == -3) {
    pkBlock->msg_priority(0);
    iResult = msg_queue()->enqueue_tail(pkBlock, nullptr);
  } else if (iRelative == 3) {
    pkBlock->msg_priority(0);
    iResult = msg_queue()->enqueue_head(pkBlock, nullptr);
  } else {
    // The priority is unsigned, so a negative sum must be held at 0 or it would turn into a huge
    // one. The lowest sum of the present bases is a delete at -2, which gives just 0.
    pkBlock->msg_priority(static_cast<unsigned long>(std::max(0, AdjustPriority(iBase, iRelative))));
    iResult = msg_queue()->enqueue_prio(pkBlock, nullptr);
  }
  if (iResult != -1) return true;
  pkBlock->release();
  return false;
}

// Null when the deadline passes or the queue is deactivated. Otherwise the caller owns the message
// and has to delete it or place it again.
tagWorkerThreadMessage* QdClientWorkerThread::Take(const ACE_Time_Value& kWait) {
  ACE_Message_Block* pkBlock = nullptr;
  // A copy, because the queue takes a pointer to a time it may change.
  ACE_Time_Value kDeadline = kWait;
  if (msg_queue()->dequeue_head(pkBlock, &kDeadline) == -1) return nullptr;
  auto* pkMessage = reinterpret_cast<tagWorkerThreadMessage*>(pkBlock->base());
  // Frees the block alone: it was built around memory it does not own, so the message lives on.
  pkBlock->release();
  return pkMessage;
}

// --- Posting ---------------------------------------------------------------------

bool QdClientWorkerThread::DoAddUnit(CUnit* pkUnit, QdWorld* pkWorld, int iRelative) {
  // On a false answer the unit is still the caller's. After a true one a worker either hands it to
  // the world or releases it.
  if (!pkUnit || !pkWorld) return false;
  const std::string kGuid = MB(pkUnit->GetID().str());
  const uint32_t uiType = static_cast<uint32_t>(pkUnit->UnitType());
  if (m_bStop || m_bClearing) {
    NiLogger(kWorkerErrorChannel, "[QdWorkerThread] DoAddUnit(%s, %d) while s(%d),p(%d)\n", kGuid.c_str(),
             static_cast<int>(uiType), m_bStop ? 1 : 0, m_bClearing ? 1 : 0);
    return false;
  }
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] DoAddUnit(%s, %d)(%d)\n", kGuid.c_str(), static_cast<int>(uiType),
           static_cast<int>(WorksWaiting()));
  const QdClientHooks& kHooks = ClientHooks();
  // The reservation has to exist before the work is queued, since RunAddUnit releases a unit whose
  // reservation it cannot find. A missing hook or a refused reservation ends the call with nothing
  // to undo.
  if (!kHooks.insertReservedPilot || !kHooks.insertReservedPilot(pkUnit->GetID(), uiType)) return false;
  uint8_t byOwnedBox = 0;
  // The type can override the caller's relative priority. From the base of 6 a monster gets 7, an
  // entity 8, the local player's own ground box 8 and another's box 4; other types keep what the
  // caller asked for.
  if (uiType == kUnitMonster) {
    iRelative = 1;
  } else if (uiType == kUnitEntity) {
    NiLogger(kWorkerWarningChannel, "[QdWorkerThread] DoAddUnit %d type added\n", static_cast<int>(uiType));
    iRelative = 2;
  } else if (uiType == kUnitNpc || uiType == kUnitBoss) {
    NiLogger(kWorkerWarningChannel, "[QdWorkerThread] DoAddUnit %d type added\n", static_cast<int>(uiType));
  } else if (uiType == kUnitGroundBox) {
    const bool bMine = kHooks.isMyDropBox && kHooks.isMyDropBox(pkWorld, pkUnit);
    byOwnedBox = bMine ? 1 : 0;
    iRelative = bMine ? 2 : -2;
  } else if (kHooks.linkOwner) {
    // Reached just by the types not named above. The link has to be made before the unit is
    // queued, because a worker may start building it straight after.
    kHooks.linkOwner(pkUnit);
  }
  // Name and guid are read here, before Place, while the unit is still surely with this thread.
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(
      tagDebugLogMessage(3, 1, L"ADD USER [" + pkUnit->GetID().str() + L":" + pkUnit->GetName() + L"]"));
  auto* pkMessage = new tagWorkerThreadMessage;
  pkMessage->iKind = tagWorkerThreadMessage::WTM_ADD_UNIT;
  pkMessage->pkUnit = pkUnit;
  pkMessage->pkWorld = pkWorld;
  pkMessage->byOwnedBox = byOwnedBox;
  if (Place(pkMessage, kBaseAddUnit, iRelative)) return true;
  delete pkMessage;
  // Nothing will build this unit now, so its reservation is taken back.
  if (kHooks.removeReservedPilot) kHooks.removeReservedPilot(pkUnit->GetID());
  return false;
}

bool QdClientWorkerThread::DoEquipItem(const Kt::GUID& kActor, int32_t iItemNo, uint8_t byOption, int32_t iGender,
                                       int32_t iClass, int iRelative) {
  if (kActor.IsNull())
    NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) kActorGuid != Kt::GUID::NullData()\n",
             "QdClientWorkerThread::DoEquipItem", __LINE__);
  // A null actor is logged above and then refused like a stopped or clearing group.
  if (kActor.IsNull() || m_bStop || m_bClearing) return false;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] Insert EquipItem(%s, %d, %d, %d, %d)(%d)\n",
           MB(kActor.str()).c_str(), iItemNo, byOption, iGender, iClass, static_cast<int>(WorksWaiting()));
  auto* pkMessage = new tagWorkerThreadMessage;
  pkMessage->iKind = tagWorkerThreadMessage::WTM_EQUIP_ITEM;
  pkMessage->kActorGuid = kActor;
  pkMessage->iItemNo = iItemNo;
  pkMessage->iGender = iGender;
  pkMessage->iClass = iClass;
  pkMessage->byOption = byOption;
  if (Place(pkMessage, kBaseEquip, iRelative)) {
    // Counts one queued load on the actor; Discard takes it back with -1 when the work is dropped
    // unrun.
    if (ClientHooks().equipLoadCount) ClientHooks().equipLoadCount(kActor, 1);
    return true;
  }
  delete pkMessage;
  NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) !\"Can't enqueue DoEquipItem to workerThread\\n\"\n",
           "QdClientWorkerThread::DoEquipItem", __LINE__);
  return false;
}

// The queue keeps the bare pointer, so the pool entry has to outlive the work. One request makes
// at most one clone.
bool QdClientWorkerThread::DoCloneActor(QdIActorClonePool* pkEntry, uint32_t, int iRelative) {
  if (!pkEntry || m_bStop || m_bClearing) return false;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] DoCloneActor(%s, %d)(%d)\n", pkEntry->Name(),
           static_cast<int>(pkEntry->CloneCount()), static_cast<int>(WorksWaiting()));
  auto* pkMessage = new tagWorkerThreadMessage;
  pkMessage->iKind = tagWorkerThreadMessage::WTM_CLONE_ACTOR;
  pkMessage->pkPoolEntry = pkEntry;
  if (Place(pkMessage, kBaseClone, iRelative)) return true;
  delete pkMessage;
  return false;
}

bool QdClientWorkerThread::DoLoadResource(QdIClientWorker* pkWorker, const tagWorkerJob& kJob, int iRelative) {
  // Unlike the other posts this one also needs running threads, so a load asked for before Start
  // is refused.
  if (!pkWorker || !IsRunning() || m_bStop) return false;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] DoLoadResource(0x%08X worker, 0x%08X, %d, %d, %f, %s)(%d)\n",
           static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pkWorker)), kJob.uiID, kJob.byFlag, kJob.iKind,
           static_cast<double>(kJob.fValue), kJob.kPath.c_str(), static_cast<int>(WorksWaiting()));
  // While the queue is being cleared a queued job could be thrown away, so the job is done here,
  // on the caller's thread, and counts as accepted.
  if (m_bClearing) {
    pkWorker->DoWork(kJob);
    return true;
  }
  auto* pkMessage = new tagWorkerThreadMessage;
  pkMessage->iKind = tagWorkerThreadMessage::WTM_LOAD_RESOURCE;
  pkMessage->pkWorker = pkWorker;
  // The job is copied into the message, but pkWorker is a bare pointer and must stay alive until
  // the work has run.
  pkMessage->kJob = kJob;
  if (Place(pkMessage, kBaseLoad, iRelative)) return true;
  delete pkMessage;
  return false;
}

// True means the object has been taken care of, not that it was queued: with deferring switched
// off, or while stopping or clearing, its reference is dropped on this thread.
bool QdClientWorkerThread::DoDeleteObject(NiAVObject* pkObject, int iRelative) {
  if (!pkObject) return false;
  const std::wstring kConfig = g_pkApp ? g_pkApp->GetConfigPath() : std::wstring(L"../Config.ini");
  const bool bDefer = Kt::CachedProfile::Instance().ReadInt(kConfig, L"Debug", L"UseThreadDelete", 1) == 1;
  // Holds the object through the calls below. If nobody else has a reference, leaving the function
  // early destroys the object here.
  NiPointer<NiAVObject> spObject(pkObject);
  if (!bDefer) return true;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] DoDeleteObject(0x%08X,%d,%s,%s)(%d)\n",
           static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pkObject)), static_cast<int>(pkObject->GetRefCount()),
           ObjectClassName(pkObject), ObjectName(pkObject), static_cast<int>(WorksWaiting()));
  if (m_bStop || m_bClearing) return true;
  auto* pkMessage = new tagWorkerThreadMessage;
  pkMessage->iKind = tagWorkerThreadMessage::WTM_DELETE_OBJECT;
  pkMessage->spObject = spObject;
  // The parent holds a reference too. Detaching here takes the object out of the scene on the
  // caller's thread and leaves the worker to drop what remains.
  if (NiNode* pkParent = pkObject->GetParent()) pkParent->DetachChild(pkObject);
  // Dropped before the work is queued, so that RunDelete does not count this reference and mistake
  // the object for one still in use.
  spObject = nullptr;
  if (Place(pkMessage, kBaseDelete, iRelative)) return true;
  NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) !\"Can't enqueue DoDeleteObject to workerThread\\n\"\n",
           "QdClientWorkerThread::DoDeleteObject", __LINE__);
  // Deleting the message drops its reference, so a failed post can destroy the object on this
  // thread.
  delete pkMessage;
  return false;
}

// Takes particle systems alone and answers false for others. It neither reads the UseThreadDelete
// setting nor detaches the object from its parent, unlike DoDeleteObject.
bool QdClientWorkerThread::DoDeleteParticle(NiAVObject* pkObject, int iRelative) {
  if (!pkObject || !IsParticleSystem(pkObject)) return false;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] DoDeleteParticle(0x%08X,%d,%s,%s)(%d)\n",
           static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pkObject)), static_cast<int>(pkObject->GetRefCount()),
           ObjectClassName(pkObject), ObjectName(pkObject), static_cast<int>(WorksWaiting()));
  NiPointer<NiAVObject> spObject(pkObject);
  if (m_bStop || m_bClearing) return true;
  auto* pkMessage = new tagWorkerThreadMessage;
  pkMessage->iKind = tagWorkerThreadMessage::WTM_DELETE_OBJECT;
  pkMessage->spObject = spObject;
  spObject = nullptr;
  if (Place(pkMessage, kBaseDelete, iRelative)) return true;
  NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) !\"Can't enqueue DoDeleteObject to workerThread\\n\"\n",
           "QdClientWorkerThread::DoDeleteParticle", __LINE__);
  delete pkMessage;
  return false;
}

// --- The loop ----------------------------------------------------------------------

int QdClientWorkerThread::svc() {
  const uint32_t uiThread = win32::CurrentThreadId();
  QdThreadSets::Instance().Add(ThreadSetOf(m_eGroup), uiThread);
  t_pkWorkerGroup = this;
  // Wakes callers in WaitUntilRunning, which look again at each change of the count.
  CountUp(m_iLiveThreads);
  while (!m_bStop) {
    // Waiting is limited to about a second, so an idle thread looks at the stop flag again even
    // when nobody wakes it.
    tagWorkerThreadMessage* pkMessage = Take(WorkerDeadline(300));
    if (!pkMessage) continue;
    ++m_iWorksInProgress;
    t_bInWork = true;
    NiLogger(kWorkerThreadChannel, "[QdWorkerThread] %d work start, %d task remains\n", pkMessage->iKind,
             static_cast<int>(WorksWaiting()));
    const float fStart = NiSystemSeconds();
    TraceWorkerPause();
    bool bFailed = false;
    // Nothing may escape here: the message, the flag and the count below must be put right even
    // when the work fails.
    try {
      Run(*pkMessage);
    } catch (...) {
      bFailed = true;
    }
    const int32_t iKind = pkMessage->iKind;
    // The kind is used as an array index, so values outside the table are left out of the
    // statistics.
    if (iKind >= tagWorkerThreadMessage::WTM_ADD_UNIT && iKind < tagWorkerThreadMessage::WTM_KIND_COUNT) {
      std::lock_guard<std::mutex> kGuard(WorkerStatLock());
      m_akStats[iKind].Add(NiSystemSeconds() - fStart);
    }
    // Deleted before the count goes down. Whoever waits in ClearAllWorks for the count can then
    // rely on the message's references being gone as well.
    delete pkMessage;
    m_uiLastWorkEnd = Kt::TimeGetTime();
    m_uiLastWorkFrame = WorkerFrame();
    t_bInWork = false;
    CountDown(m_iWorksInProgress);
    if (bFailed) {
      QdOskavel::EmergencyStop("a worker's work failed");
      // Leaves the loop but still goes through the clean-up below, so that joiners see this thread
      // end.
      break;
    }
  }
  if (m_iWorksInProgress.load() > 0)
    NiLogger(kWorkerWarningChannel, "[QdWorkerThread] when thread stop, task count is %d\n",
             static_cast<int>(m_iWorksInProgress.load()));
  // Lets a Join called from a worker of this group see one live thread fewer.
  CountDown(m_iLiveThreads);
  t_pkWorkerGroup = nullptr;
  QdThreadSets::Instance().Remove(ThreadSetOf(m_eGroup), uiThread);
  return 1;
}

// The pause the sleep switch stands for is only traced: no worker waits.
void QdClientWorkerThread::TraceWorkerPause() const {
  if (!UseWorkerSleep()) return;
  const uint32_t uiFrame = WorkerFrame();
  const bool bSameFrame = uiFrame == m_uiLastWorkFrame.load();
  const bool bJustEnded = Kt::TimeGetTime() - m_uiLastWorkEnd.load() <= 10;
  // A work started in the frame in which the last one ended gives 20, one within 10 of that end in
  // a later frame gives 5, and otherwise 0, which logs nothing.
  const int iPause = bSameFrame ? 20 : bJustEnded ? 5 : 0;
  if (iPause <= 0 || m_bStop) return;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d) 0x%0X thread sleep start(%d,%d,%d,%d)\n",
           static_cast<int>(uiFrame), static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)),
           bJustEnded ? 1 : 0, bSameFrame ? 1 : 0, iPause, 1);
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d) 0x%0X thread sleep end(%d)\n", static_cast<int>(uiFrame),
           static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)), 0);
}

void QdClientWorkerThread::SetUseWorkerSleep(bool bUse) { WorkerSleepSwitch() = bUse; }

bool QdClientWorkerThread::UseWorkerSleep() { return WorkerSleepSwitch().load(); }

void QdClientWorkerThread::Run(tagWorkerThreadMessage& kMessage) {
  switch (kMessage.iKind) {
    case tagWorkerThreadMessage::WTM_DELETE_OBJECT:
      RunDelete(kMessage);
      return;
    case tagWorkerThreadMessage::WTM_EQUIP_ITEM:
      RunEquip(kMessage);
      return;
    case tagWorkerThreadMessage::WTM_ADD_UNIT:
      RunAddUnit(kMessage);
      return;
    case tagWorkerThreadMessage::WTM_CLONE_ACTOR:
      RunClone(kMessage);
      return;
    // Kinds 4 to 6 share one path: the worker object named in the message does its own job.
    case 4:
    case 5:
    case 6:
      if (kMessage.pkWorker) kMessage.pkWorker->DoWork(kMessage.kJob);
      return;
    default:
      NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) 0 && \"THREAD Asserted Unknown MessageType\"\n",
               "QdClientWorkerThread::svc", __LINE__);
  }
}

void QdClientWorkerThread::RunDelete(tagWorkerThreadMessage& kMessage) {
  NiAVObject* pkObject = kMessage.spObject;
  if (!pkObject) return;
  char acLine[256];
  // The text is put together before the release, because class, name and count can no longer be
  // read once the object is gone.
  std::snprintf(acLine, sizeof acLine, "[QdWorkerThread](%d,%d) DeleteObject(0x%08X,%d,%s,%s)",
                static_cast<int>(WorkerFrame()), static_cast<int>(win32::CurrentThreadId()),
                static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pkObject)),
                static_cast<int>(pkObject->GetRefCount()), ObjectClassName(pkObject), ObjectName(pkObject));
  // A count of 1 means that just this message still holds the object. With 2, say, the release
  // below merely lowers the count and the object lives on elsewhere.
  const bool bLast = pkObject->GetRefCount() <= 1;
  if (!bLast) NiLogger(kWorkerThreadChannel, "%s\n", acLine);
  const float fStart = NiSystemSeconds();
  // For the last holder this runs the object's destructor on the worker's thread, and this is what
  // the two clock readings measure.
  kMessage.spObject = nullptr;
  if (!bLast) return;
  const float fElapsed = NiSystemSeconds() - fStart;
  {
    std::lock_guard<std::mutex> kGuard(WorkerStatLock());
    m_akStats[tagWorkerThreadMessage::WTM_DELETE_OBJECT].Add(fElapsed);
  }
  // The first number is the destruction alone, the second the whole time since the work was
  // queued.
  NiLogger(kWorkerStatChannel, "%s - %f, %f\n", acLine, static_cast<double>(fElapsed),
           static_cast<double>(NiSystemSeconds() - kMessage.fEnqueueTime));
}

void QdClientWorkerThread::RunEquip(tagWorkerThreadMessage& kMessage) {
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] Fetch [%s,%d,%d]\n", MB(kMessage.kActorGuid.str()).c_str(),
           kMessage.iItemNo, kMessage.byOption);
  const float fStart = NiSystemSeconds();
  // Marks file loading as background work while the hook runs; the mark has to come off again
  // before other works follow.
  QdNiFile::SetBackgroundLoad(true);
  if (ClientHooks().equipItem)
    ClientHooks().equipItem(kMessage.kActorGuid, kMessage.iItemNo, kMessage.byOption, kMessage.iGender,
                            kMessage.iClass);
  QdNiFile::SetBackgroundLoad(false);
  const float fElapsed = NiSystemSeconds() - fStart;
  {
    std::lock_guard<std::mutex> kGuard(WorkerStatLock());
    m_akStats[tagWorkerThreadMessage::WTM_EQUIP_ITEM].Add(fElapsed);
  }
  // Every load goes into the statistics, but just those over a tenth of a second are logged with
  // their time: 0.25 is written, 0.05 is not.
  if (fElapsed > 0.1f)
    NiLogger(kWorkerStatChannel, "[QdWorkerThread] Fetch [%s,%d,%d,%f]\n", MB(kMessage.kActorGuid.str()).c_str(),
             kMessage.iItemNo, kMessage.byOption, static_cast<double>(fElapsed));
}

// Gives up a unit that will not enter the world. The reservation goes first, while the guid can
// still be read, then the unit leaves the registry, and the release comes last.
void QdClientWorkerThread::ReleaseUnit(CUnit* pkUnit) {
  if (!pkUnit) return;
  if (ClientHooks().removeReservedPilot) ClientHooks().removeReservedPilot(pkUnit->GetID());
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  kUnits.UnRegistUnit(pkUnit);
  kUnits.ReleaseUnit(pkUnit);
}

void QdClientWorkerThread::RunAddUnit(tagWorkerThreadMessage& kMessage) {
  CUnit* pkUnit = kMessage.pkUnit;
  QdWorld* pkWorld = kMessage.pkWorld;
  if (!pkUnit) {
    NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) pUnit\n", "QdClientWorkerThread::svc", __LINE__);
    return;
  }
  const QdClientHooks& kHooks = ClientHooks();
  // The world may have changed while the work was waiting, so the world it was posted for is
  // compared with the one loaded now.
  QdWorld* pkCurrent = kHooks.currentWorld ? kHooks.currentWorld() : nullptr;
  const bool bReserved = kHooks.isReservedPilot && kHooks.isReservedPilot(pkUnit->GetID());
  const bool bHasPilot = kHooks.hasPilot && kHooks.hasPilot(pkUnit->GetID());
  // Guid and type are copied now, as the log lines after the hand-over must not read a unit that
  // may be gone.
  const std::string kGuid = MB(pkUnit->GetID().str());
  const int iType = static_cast<int>(pkUnit->UnitType());
  // A unit is built just when its world is still the current one, its reservation still stands and
  // no pilot with its guid exists. In each other case it falls through to ReleaseUnit, so a
  // duplicate is dropped and not built twice.
  if (!pkWorld || !pkCurrent || pkCurrent != pkWorld || !bReserved || bHasPilot) {
    NiLogger(kWorkerThreadChannel,
             "[QdWorkerThread] Reserve Delete Unit because not correct status(%d, %d, %d, %d, %d, %d)\n",
             pkWorld ? 0 : 1, pkCurrent ? 0 : 1, pkCurrent != pkWorld ? 1 : 0, 0, bReserved ? 0 : 1,
             bHasPilot ? 1 : 0);
  } else {
    const float fNow = NiSystemSeconds();
    NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d,%d) StartAddUnit (%s,%d)(time : %f, %f)\n",
             static_cast<int>(WorkerFrame()), static_cast<int>(win32::CurrentThreadId()), kGuid.c_str(), iType, 0.0,
             static_cast<double>(fNow - kMessage.fEnqueueTime));
    QdNiFile::SetBackgroundLoad(true);
    QdPilot* pkPilot = kHooks.createPilot ? kHooks.createPilot(pkWorld, pkUnit) : nullptr;
    // A ground box gets its item and time before addUnit, after which other threads may see it.
    if (pkPilot && static_cast<uint32_t>(iType) == kUnitGroundBox) FillDropBox(*pkPilot, *pkUnit, kMessage.byOwnedBox);
    QdNiFile::SetBackgroundLoad(false);
    if (pkPilot && kHooks.addUnit) {
      NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d,%d) AddUnit (%s,%d)(time : %f, %f)\n",
               static_cast<int>(WorkerFrame()), static_cast<int>(win32::CurrentThreadId()), kGuid.c_str(), iType,
               static_cast<double>(NiSystemSeconds() - fNow), static_cast<double>(NiSystemSeconds() - kMessage.fEnqueueTime));
      if (kHooks.addUnit(pkWorld, pkUnit, pkPilot, kMessage.fEnqueueTime)) {
        NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d,%d) AddUnit Enqueued(%s,%d)(time : %f, %f)\n",
                 static_cast<int>(WorkerFrame()), static_cast<int>(win32::CurrentThreadId()), kGuid.c_str(), iType,
                 static_cast<double>(NiSystemSeconds() - fNow),
                 static_cast<double>(NiSystemSeconds() - kMessage.fEnqueueTime));
      }
      // Once addUnit has been called this method leaves the unit alone, whatever the answer.
      // ReleaseUnit below is for units that did not get that far.
      return;
    }
    NiLogger(kWorkerThreadChannel, "[QdWorkerThread] Reserve Delete Unit because CreatePilot Failed\n");
  }
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d,%d) Delete Unit(%s,%d)\n", static_cast<int>(WorkerFrame()),
           static_cast<int>(win32::CurrentThreadId()), kGuid.c_str(), iType);
  ReleaseUnit(pkUnit);
}

// The box is new and not yet in the world: only this thread sees it.
void QdClientWorkerThread::FillDropBox(QdPilot& kPilot, CUnit& kUnit, uint8_t byOwnedBox) {
  auto* pkBox = dynamic_cast<QdDropBox*>(kPilot.GetWorldObject());
  auto* pkGroundBox = dynamic_cast<QdGroundItemBox*>(&kUnit);
  if (pkBox == nullptr || pkGroundBox == nullptr) {
    NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) pkBox\n", "QdClientWorkerThread::svc", __LINE__);
    return;
  }
  // Whole thousands are kept and the rest is dropped: 45900 becomes 45.
  pkBox->SetKeepTime(static_cast<uint16_t>(pkGroundBox->GetTimeValue() / 1000));
  pkBox->SetOpaque(byOwnedBox != 0);
  QdBase_Item kItem;
  // When the box yields no item, the world object is left without one and is still added.
  if (pkGroundBox->PopItem(kItem, true) == Kt::S_OK) pkBox->SetItem(kItem);
}

void QdClientWorkerThread::RunClone(tagWorkerThreadMessage& kMessage) {
  QdIActorClonePool* pkEntry = kMessage.pkPoolEntry;
  if (!pkEntry) return;
  const uint32_t uiCount = pkEntry->CloneCount();
  // Looked at again when the work runs, as several requests for one entry may have waited
  // together. With a target of 3 and 3 clones made, the remaining requests do nothing.
  if (uiCount >= pkEntry->TargetCount()) return;
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread](%d,%d) Clone Actor(%s,%d)\n", static_cast<int>(WorkerFrame()),
           static_cast<int>(win32::CurrentThreadId()), pkEntry->Name(), static_cast<int>(uiCount));
  pkEntry->CloneOne();
}

// --- Clearing and stopping ---------------------------------------------------------

void QdClientWorkerThread::Discard(tagWorkerThreadMessage* pkMessage) {
  // The load was counted on the actor when it was queued, so dropping it has to be reported or the
  // actor would go on counting it.
  if (pkMessage->iKind == tagWorkerThreadMessage::WTM_EQUIP_ITEM && ClientHooks().equipLoadCount)
    ClientHooks().equipLoadCount(pkMessage->kActorGuid, -1);
  delete pkMessage;
}

// A worker may clear its own group from inside a work and must not wait for itself: with 3 works
// in progress, one of them the caller's, the answer is 2.
int32_t QdClientWorkerThread::OthersInProgress() const {
  return m_iWorksInProgress.load() - (t_pkWorkerGroup == this && t_bInWork ? 1 : 0);
}

void QdClientWorkerThread::CountDown(std::atomic<int32_t>& kCount) {
  {
    // Under the lock, so that a waiter between its look and its wait hears it.
    std::lock_guard<std::mutex> kGuard(m_kCountLock);
    --kCount;
  }
  m_kCountDown.notify_all();
}

// Raised under the lock for the same reason as in CountDown: a thread in WaitUntilRunning would
// otherwise miss the change.
void QdClientWorkerThread::CountUp(std::atomic<int32_t>& kCount) {
  {
    std::lock_guard<std::mutex> kGuard(m_kCountLock);
    ++kCount;
  }
  m_kCountDown.notify_all();
}

// Blocks until the group counts as running, so it must follow a Start that succeeded; nothing else
// here ends the wait.
void QdClientWorkerThread::WaitUntilRunning() {
  std::unique_lock<std::mutex> kGuard(m_kCountLock);
  m_kCountDown.wait(kGuard, [this] { return IsRunning(); });
}

// Takes out the works that are waiting. Equipment and units to add are dropped in either case;
// other kinds are dropped with bDiscardAll and otherwise put back. With bDiscardAll it also waits
// for the works other threads are in the middle of.
bool QdClientWorkerThread::ClearAllWorks(bool bDiscardAll) {
  // Set before the works are counted, so that posts from now on are refused or handled by their
  // caller.
  m_bClearing = true;
  // The count is fixed here because works put back go to the tail: with 2 equipment works and 3
  // loads waiting, five turns drop the 2 and requeue the 3, and no load is met twice.
  const size_t uiWaiting = WorksWaiting();
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] ClearAllWorks start(%d) %d task is exist\n",
           static_cast<int>(WorkerFrame()), static_cast<int>(uiWaiting));
  int iCleared = 0;
  for (size_t i = 0; i < uiWaiting; ++i) {
    tagWorkerThreadMessage* pkMessage = Take(WorkerDeadline(1000));
    // The group's own threads go on taking works meanwhile, so a turn may find nothing before its
    // deadline.
    if (!pkMessage) continue;
    const int32_t iKind = pkMessage->iKind;
    if (iKind == tagWorkerThreadMessage::WTM_EQUIP_ITEM) {
      NiLogger(kWorkerThreadChannel, "[QdWorkerThread] %d work : item %d for %s\n", static_cast<int>(i),
               pkMessage->iItemNo, MB(pkMessage->kActorGuid.str()).c_str());
    } else if (iKind == tagWorkerThreadMessage::WTM_ADD_UNIT) {
      if (!pkMessage->pkUnit) {
        NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) pUnit\n", "QdClientWorkerThread::ClearAllWorks", __LINE__);
      } else {
        NiLogger(kWorkerThreadChannel, "[QdWorkerThread] %d work : add unit %s\n", static_cast<int>(i),
                 MB(pkMessage->pkUnit->GetID().str()).c_str());
        // A dropped unit has to be released as well, or its reservation and registration would
        // outlive the work. The message itself is deleted by Discard below.
        ReleaseUnit(pkMessage->pkUnit);
      }
    } else if (!bDiscardAll) {
      // -3 puts the work at the tail with priority 0, which keeps the order among the works put
      // back but lets later posts of higher priority pass them.
      if (!Place(pkMessage, 0, -3))
        NiLogger(kWorkerAssertChannel, "[ASSERT](%s-%d) !\"Enqueue failed\"\n", "QdClientWorkerThread::ClearAllWorks",
                 __LINE__);
      continue;
    }
    Discard(pkMessage);
    ++iCleared;
  }
  NiLogger(kWorkerThreadChannel, "[QdWorkerThread] ClearAllWorks end(%d) %d task cleared, %d task is exist\n",
           static_cast<int>(WorkerFrame()), iCleared, static_cast<int>(WorksWaiting()));
  if (bDiscardAll) {
    std::unique_lock<std::mutex> kGuard(m_kCountLock);
    // Looked at again after each wake-up, as the condition is shared with the live count and a
    // wake-up need not mean that the works are done. It also ends when the group no longer runs.
    while (OthersInProgress() > 0 && IsRunning()) {
      NiLogger(kWorkerWarningChannel,
               "[QdWorkerThread] %d working task exist, ClearAllWorks end(%d) %d task cleared, %d task is exist\n",
               static_cast<int>(OthersInProgress()), static_cast<int>(WorkerFrame()), iCleared,
               static_cast<int>(WorksWaiting()));
      m_kCountDown.wait(kGuard);
    }
  }
  // Cleared last, so that posts stay turned away for the whole wait as well.
  m_bClearing = false;
  return true;
}

bool QdClientWorkerThread::Join() {
  // A thread cannot wait for its own end, so a worker of this group waits until it is the last one
  // alive.
  if (t_pkWorkerGroup == this) {
    std::unique_lock<std::mutex> kGuard(m_kCountLock);
    m_kCountDown.wait(kGuard, [this] { return m_iLiveThreads.load() <= 1; });
    return true;
  }
  // Threads that have ended are joined too: they wait in the manager until then.
  return thr_mgr() == nullptr || thr_mgr()->wait_task(this) == 0;
}

void QdClientWorkerThread::PrintWorkStat() const {
  NiLogger(kWorkerStatChannel, "[QdWorkerThread] WorkerThread Stat -----\n");
  // Held for the whole table, so that no work adds its time between one row and the next.
  std::lock_guard<std::mutex> kGuard(WorkerStatLock());
  for (int32_t i = 0; i < tagWorkerThreadMessage::WTM_KIND_COUNT; ++i) {
    const tagTimeStat& kStat = m_akStats[i];
    const float fAverage = kStat.uiCount == 0 ? 0.0f : kStat.fTotal / static_cast<float>(kStat.uiCount);
    // The average without the shortest and the longest time: 1, 2 and 6 give 3 as plain average
    // and (9 - 1 - 6) / 1 = 2 here. Below three samples it is 0, as two would divide by zero.
    const float fTrimmed = kStat.uiCount < 3 ? 0.0f
                                             : (kStat.fTotal - kStat.fShortest - kStat.fLongest) /
                                                   static_cast<float>(kStat.uiCount - 2);
    NiLogger(kWorkerStatChannel, "\t\t %d Work %d times called, call time %f min %f, max %f, avg1 %f, avg2 %f\n", i,
             static_cast<int>(kStat.uiCount), static_cast<double>(kStat.fTotal), static_cast<double>(kStat.fShortest),
             static_cast<double>(kStat.fLongest), static_cast<double>(fAverage), static_cast<double>(fTrimmed));
  }
}
