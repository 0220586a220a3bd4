/*
 * Drives a group of worker threads that take works from one priority queue, then the loading
 * screen's wait loop and the loader behind it. Most of the group tests park the single thread
 * inside a gate job, queue further works behind it, let the gate go and check what ran, what was
 * dropped and what was refused. Works reach the rest of the program through the process-wide
 * client hooks, which tests replace and the fixture puts back once its threads have ended. The
 * loader tests run the wait on the test's own thread and check what ends it: finished steps with
 * screen time and logo over, or a quit message.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "base/util/ClockService.h"
#include "client/actor/QdAMPool2.h"
#include "client/app/NiAppWindow.h"
#include "client/app/QdAMCloneWorker.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientWorkerHooks.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdIClientWorker.h"
#include "client/app/QdLoader.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/app/tagWorkerJob.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/RegisteredActor.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "client/actor/QdPilot.h"
#include "client/world/effects/QdDropBox.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// Records the jobs it runs; the job with id 1 holds its thread until let go.
class GateWorker : public QdIClientWorker {
 public:
  bool DoWork(const tagWorkerJob& kJob) override {
    // Id 1 returns without entering m_kRun, so WaitRun counts the other ids alone: after jobs 1 to
    // 5 the list holds four entries.
    if (kJob.uiID == 1) {
      std::unique_lock<std::mutex> kGuard(m_kLock);
      m_bHeld = true;
      m_kChanged.notify_all();
      // The wait gives m_kLock up while it blocks, which lets WaitHeld and Open take it from the
      // test's thread. m_bOpen is not set back to false, so after Open a further job 1 would pass
      // straight through.
      m_kChanged.wait(kGuard, [this] { return m_bOpen; });
      return true;
    }
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_kRun.push_back(kJob.uiID);
    m_kChanged.notify_all();
    return true;
  }
  // Returns once job 1 occupies a worker thread. There is no time limit, so job 1 must already
  // have been accepted by a group whose thread can reach it.
  void WaitHeld() {
    std::unique_lock<std::mutex> kGuard(m_kLock);
    m_kChanged.wait(kGuard, [this] { return m_bHeld; });
  }
  void Open() {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_bOpen = true;
    m_kChanged.notify_all();
  }
  // Gives back a copy of the ids in the order they ran. After ten seconds it returns whatever is
  // there, so a work that did not run fails the caller's comparison and does not hang the test.
  // With a count of 0 it is an immediate snapshot.
  std::vector<uint32_t> WaitRun(size_t uiCount) {
    std::unique_lock<std::mutex> kGuard(m_kLock);
    m_kChanged.wait_for(kGuard, std::chrono::seconds(10), [&] { return m_kRun.size() >= uiCount; });
    return m_kRun;
  }

 private:
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  bool m_bHeld = false;
  bool m_bOpen = false;
  std::vector<uint32_t> m_kRun;
};

tagWorkerJob Job(uint32_t uiID) {
  tagWorkerJob kJob;
  kJob.uiID = uiID;
  return kJob;
}

class WorkerGroupTest : public ::testing::Test {
 protected:
  // The order matters. Join would wait forever on a thread still held in job 1, so the gate opens
  // first, and the stop must be set before the join for the loop to end. The hooks are put back
  // last, when no thread of this group can still be calling one.
  void TearDown() override {
    m_kWorker.Open();
    m_kGroup.SetStop(true);
    m_kGroup.Join();
    ClientHooks() = QdClientHooks();
  }

  // Declared before the group and so destroyed after it: queued works are given this worker's
  // address.
  GateWorker m_kWorker;
  QdClientWorkerThread m_kGroup{QdClientWorkerThread::LOAD};
};

// Start-up waits in this for the load group: its first thread ends the wait.
TEST_F(WorkerGroupTest, TheWaitForARunningThreadEndsWhenOneEntersItsLoop) {
  EXPECT_FALSE(m_kGroup.IsRunning()) << "not started";
  ASSERT_TRUE(m_kGroup.Start(2, -1));
  m_kGroup.WaitUntilRunning();
  EXPECT_TRUE(m_kGroup.IsRunning());
}

TEST_F(WorkerGroupTest, TheHeadAndTheTailGoBeforeAndAfterEveryWaitingWork) {
  EXPECT_FALSE(m_kGroup.DoLoadResource(&m_kWorker, Job(9), 0)) << "no thread runs yet";
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  // With the only thread held in job 1, the next four works pile up, and the order they run in
  // comes from the queue and not from how fast they were posted.
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(1), 0));
  m_kWorker.WaitHeld();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(2), 2));
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(3), -3));
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(4), 0));
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(5), 3));
  m_kWorker.Open();
  // Posted as 2, 3, 4, 5 with priorities 2, -3, 0 and 3. Priority 3 is the head, so job 5 runs
  // first; jobs 2 and 4 follow by falling priority; -3 is the tail, so job 3 runs last although it
  // was posted second.
  EXPECT_EQ(m_kWorker.WaitRun(4), (std::vector<uint32_t>{5, 2, 4, 3}));
  // A change of 2 is added, 4 + 2 = 6, while -3 and 7 leave the 4 as it was.
  EXPECT_EQ(QdClientWorkerThread::AdjustPriority(4, 2), 6);
  EXPECT_EQ(QdClientWorkerThread::AdjustPriority(4, -3), 4);
  EXPECT_EQ(QdClientWorkerThread::AdjustPriority(4, 7), 4);
}

// With the sleep switch on, a work taken in the frame of the last one
// traces the pause it stands for (20 in the same frame); no worker waits.
TEST_F(WorkerGroupTest, TheSleepSwitchTracesAWorkTakenInTheLastWorksFrame) {
  EngineLogCapture kLog(13);
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  QdClientWorkerThread::SetUseWorkerSleep(false);
  // Job 2 runs with the switch off and becomes the last work, the one job 3 is measured against.
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(2), 0));
  ASSERT_EQ(m_kWorker.WaitRun(1).size(), 1u);
  EXPECT_FALSE(kLog.Saw("thread sleep start")) << "the switch is off";
  QdClientWorkerThread::SetUseWorkerSleep(true);
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(3), 0));
  // The count is 2 because the list still holds job 2 from the first half.
  ASSERT_EQ(m_kWorker.WaitRun(2).size(), 2u);
  // The switch is static, shared by all groups, and TearDown does not touch it, so the test turns
  // it off itself.
  QdClientWorkerThread::SetUseWorkerSleep(false);
  // The log is read while the thread still runs, so these checks count on both traces being
  // written before job 3 is recorded.
  EXPECT_TRUE(kLog.Saw(",1,20,1)\n")) << kLog.Text();
  EXPECT_TRUE(kLog.Saw("thread sleep end(0)\n"));
}

// The clearing drops the waiting work, then waits for the one in progress,
// let go from another thread once nothing waits any more: it is woken by
// that work's end.
TEST_F(WorkerGroupTest, AClearingWaitsForTheWorkInProgressOnAnotherThread) {
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(1), 0));
  m_kWorker.WaitHeld();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(2), 0));
  // The only worker thread is held, so nothing but the clearing can bring the waiting count to 0.
  // The gate therefore opens only after job 2 has been dropped, and job 2 gets no chance to run.
  std::thread kOpener([this] {
    while (m_kGroup.WorksWaiting() > 0) std::this_thread::yield();
    m_kWorker.Open();
  });
  EXPECT_TRUE(m_kGroup.ClearAllWorks(true));
  EXPECT_EQ(m_kGroup.WorksInProgress(), 0);
  // A std::thread destroyed while still joinable ends the process, so it is joined before the
  // first ASSERT that could leave the test.
  kOpener.join();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(3), 0));
  // Job 1 is not recorded and job 2 was dropped, which leaves job 3 alone. It also shows that the
  // group takes works again after a clearing.
  EXPECT_EQ(m_kWorker.WaitRun(1), std::vector<uint32_t>{3}) << "the dropped work never ran";
}

// Another player's actor, whose equipment loads the program's worker hooks
// count.
using apptest::RegisteredActor;

TEST_F(WorkerGroupTest, ClearingKeepsOrDropsTheWorksThatAreNotUnitsOrEquipment) {
  InstallClientWorkerHooks();
  RegisteredActor kOther;
  ASSERT_TRUE(kOther.IsRegistered());
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(1), 0));
  m_kWorker.WaitHeld();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(2), 0));
  ASSERT_TRUE(m_kGroup.DoEquipItem(kOther.Guid(), 100, 0, 1, 1, 0));
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(3), 0));
  EXPECT_EQ(kOther.Actor().GetEquipCount(), 1) << "the queued load counts on its actor";
  // With false, only the equipment work goes, and jobs 2 and 3 stay. The call must also return
  // while job 1 is held: the gate is still shut, so waiting for the work in progress would block
  // for good.
  m_kGroup.ClearAllWorks(false);
  EXPECT_EQ(m_kGroup.WorksWaiting(), 2u) << "the equipment work went";
  EXPECT_EQ(kOther.Actor().GetEquipCount(), 0) << "its actor no longer waits for it";
  // The held work is let go as the clearing drops the last waiting work (an
  // equipment work at the tail gives its count back): the clearing then
  // waits for it.
  ASSERT_TRUE(m_kGroup.DoEquipItem(kOther.Guid(), 101, 0, 1, 1, -3));
  const auto fnCount = ClientHooks().equipLoadCount;
  // Replaced only after the equipment work is queued, since queueing calls the same hook and would
  // open the gate too early. The wrapper calls the earlier hook first; without that the actor's
  // count would stay at 1.
  ClientHooks().equipLoadCount = [this, fnCount](const Kt::GUID& kGuid, int32_t iChange) {
    fnCount(kGuid, iChange);
    m_kWorker.Open();
  };
  m_kGroup.ClearAllWorks(true);
  EXPECT_EQ(m_kGroup.WorksWaiting(), 0u);
  EXPECT_EQ(m_kGroup.WorksInProgress(), 0) << "clearing waits for the work in progress";
  EXPECT_EQ(kOther.Actor().GetEquipCount(), 0);
  // A count of 0 is met at once, so this reads the list as it stands: jobs 2 and 3 were dropped
  // and job 1 leaves no entry.
  EXPECT_TRUE(m_kWorker.WaitRun(0).empty());
}

TEST_F(WorkerGroupTest, ThePoolsCloneJobsWaitOnTheGroupRunThereAndDrainAway) {
  QdAMCloneWorker kClones(m_kGroup);
  QdAMPool2::AMInfo kEntry;
  kEntry.kKFMPath = "../Data/a.kfm";
  EXPECT_FALSE(kClones.DoCloneActor(nullptr, 1, 0));
  // The group has not been started, yet clone works are accepted and wait, where DoLoadResource is
  // refused before a thread runs. Shortages of 2 and 1 make two works, not three.
  ASSERT_TRUE(kClones.DoCloneActor(&kEntry, 2, 0));
  ASSERT_TRUE(kClones.DoCloneActor(&kEntry, 1, 0));
  EXPECT_EQ(m_kGroup.WorksWaiting(), 2u) << "one work each, whatever the shortage";
  kClones.DrainCloneJobs();
  EXPECT_EQ(m_kGroup.WorksWaiting(), 0u);
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  ASSERT_TRUE(kClones.DoCloneActor(&kEntry, 1, 0));
  // The entry has its stock (none wanted): the work runs and adds nothing.
  ASSERT_TRUE(apptest::RunWorksPostedSoFar(m_kGroup));
  EXPECT_EQ(m_kGroup.WorksWaiting(), 0u);
  EXPECT_TRUE(kEntry.kManagers.empty());
}

TEST_F(WorkerGroupTest, ACloneWorkTracesOnlyAnEntryShortOfItsTarget) {
  EngineLogCapture kLog({13, 16});
  QdAMCloneWorker kClones(m_kGroup);
  QdAMPool2::AMInfo kFull;
  kFull.kKFMPath = "../Data/full.kfm";
  QdAMPool2::AMInfo kShort;
  kShort.kKFMPath = "../Data/short.kfm";
  // One manager wanted and none held makes this entry short. kFull keeps its default target and
  // counts as stocked.
  kShort.uiTargetSize = 1;
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  ASSERT_TRUE(kClones.DoCloneActor(&kFull, 1, 0));
  ASSERT_TRUE(kClones.DoCloneActor(&kShort, 1, 0));
  ASSERT_TRUE(apptest::RunWorksPostedSoFar(m_kGroup));
  // Taken once, so that the positions found below all refer to the same text.
  const std::string kText = kLog.Text();
  EXPECT_EQ(kText.find("Clone Actor(../Data/full.kfm"), std::string::npos);
  const size_t uiFirst = kText.find("Clone Actor(../Data/short.kfm,0)\n");
  ASSERT_NE(uiFirst, std::string::npos);
  // Searching from one past the first match finds a second line if there is one, for either entry.
  EXPECT_EQ(kText.find("Clone Actor(", uiFirst + 1), std::string::npos) << "one line per work";
  // Nothing to clone from: the work asserts and adds nothing.
  EXPECT_NE(kText.find("[ASSERT](QdAMPool2::RunCloneJob-"), std::string::npos);
  EXPECT_TRUE(kShort.kManagers.empty());
}

TEST_F(WorkerGroupTest, AUnitWhoseWorldWasReplacedIsReleasedWithItsReservation) {
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* pkUnit = kUnits.CreateUnit(UT_CUSTOM_UNIT, Kt::GUID::Create());
  ASSERT_NE(pkUnit, nullptr);
  // Made-up addresses that serve only as distinct identities. Nothing may dereference them.
  auto* pkWorldA = reinterpret_cast<QdWorld*>(0x1000);
  auto* pkWorldB = reinterpret_cast<QdWorld*>(0x2000);
  std::vector<Kt::GUID> kRemoved;
  QdClientHooks& kHooks = ClientHooks();
  // The reservation is accepted and still stands, and no pilot exists yet, so the world is the one
  // condition that fails: the unit is posted for world A while the current world is B.
  kHooks.insertReservedPilot = [](const Kt::GUID&, uint32_t) { return true; };
  kHooks.isReservedPilot = [](const Kt::GUID&) { return true; };
  kHooks.hasPilot = [](const Kt::GUID&) { return false; };
  kHooks.currentWorld = [pkWorldB] { return pkWorldB; };
  kHooks.removeReservedPilot = [&kRemoved](const Kt::GUID& kGuid) { kRemoved.push_back(kGuid); };
  // Must not be reached. It runs on the worker thread, where ADD_FAILURE records the failure and
  // lets the work carry on.
  kHooks.createPilot = [](QdWorld*, CUnit*) -> QdPilot* {
    ADD_FAILURE() << "no pilot for a world that is gone";
    return nullptr;
  };
  // The manager is a singleton shared with other tests, so its release count is compared with this
  // starting value and not with a fixed number.
  const size_t uiReleased = kUnits.GetReleaseCount();
  apptest::ChannelCapture kThreads(13);
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  ASSERT_TRUE(m_kGroup.DoAddUnit(pkUnit, pkWorldA, 0));
  ASSERT_TRUE(apptest::RunWorksPostedSoFar(m_kGroup));
  // Joined before kRemoved is read, since the hook fills it on the worker thread without a lock.
  // The hook also refers to this local, which is gone by the time TearDown runs.
  m_kGroup.SetStop(true);
  m_kGroup.Join();
  ASSERT_EQ(kRemoved.size(), 1u);
  EXPECT_EQ(kRemoved[0], pkUnit->GetID());
  EXPECT_EQ(kUnits.GetReleaseCount(), uiReleased + 1);
  EXPECT_TRUE(kThreads.Contains("not correct status(0, 0, 1, 0, 0, 0)"));
  // Comes last because pkUnit is still read above after its release was counted.
  kUnits.ReleaseFlush();
}

TEST_F(WorkerGroupTest, AGroundBoxsPilotShowsItsKeepTimeOwnershipAndFirstItem) {
  EngineLogCapture kLog(13);
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  struct SCase {
    bool bMine;
    uint16_t wTimeMs;
    int32_t iItemNo;  // 0: an empty box
    // Whole seconds, cut and not rounded: 4999 gives 4, 999 gives 0, and 65535, the largest value
    // the field can hold, gives 65.
    uint16_t wKeepTime;
  } const kCases[] = {{true, 4999, 101, 4}, {false, 65535, 102, 65}, {true, 999, 0, 0}};
  for (const SCase& kCase : kCases) {
    auto* pkBox = dynamic_cast<QdGroundItemBox*>(kUnits.CreateUnit(UT_GROUNDBOX, Kt::GUID::Create()));
    ASSERT_NE(pkBox, nullptr);
    pkBox->SetBoxWord(kCase.wTimeMs);
    // The box is filled before it is posted, so the worker thread sees it complete.
    if (kCase.iItemNo != 0) {
      QdBase_Item kItem;
      kItem.SetItemNo(kCase.iItemNo);
      kItem.SetCount(1);
      pkBox->AddItem(kItem);
    }
    NiPointer<QdDropBox> spDropBox = new QdDropBox;
    QdPilot kPilot;
    kPilot.SetWorldObject(spDropBox);
    auto* pkWorld = reinterpret_cast<QdWorld*>(0x1000);
    std::mutex kLock;
    std::condition_variable kAdded;
    QdPilot* pkAdded = nullptr;
    QdClientHooks& kHooks = ClientHooks();
    kHooks.insertReservedPilot = [](const Kt::GUID&, uint32_t) { return true; };
    kHooks.isReservedPilot = [](const Kt::GUID&) { return true; };
    kHooks.hasPilot = [](const Kt::GUID&) { return false; };
    kHooks.isMyDropBox = [&kCase](QdWorld*, CUnit*) { return kCase.bMine; };
    kHooks.currentWorld = [pkWorld] { return pkWorld; };
    // Hands out the address of a local, so the group has to be joined before this pass of the loop
    // ends.
    kHooks.createPilot = [&kPilot](QdWorld*, CUnit*) { return &kPilot; };
    // Called on the worker thread. Setting pkAdded under the lock and then notifying is what wakes
    // the test below.
    kHooks.addUnit = [&](QdWorld*, CUnit*, QdPilot* pkPilot, float) {
      std::lock_guard<std::mutex> kGuard(kLock);
      pkAdded = pkPilot;
      kAdded.notify_all();
      return true;
    };
    // Each case has a group of its own, joined inside the loop, because the hooks refer to locals
    // that last for one pass only.
    QdClientWorkerThread kGroup(QdClientWorkerThread::ADD_UNIT);
    ASSERT_TRUE(kGroup.Start(1, -1));
    ASSERT_TRUE(kGroup.DoAddUnit(pkBox, pkWorld, 0));
    {
      std::unique_lock<std::mutex> kGuard(kLock);
      kAdded.wait_for(kGuard, std::chrono::seconds(10), [&] { return pkAdded != nullptr; });
    }
    kGroup.SetStop(true);
    // After the join no thread touches the box, the drop box or pkAdded, so the checks read them
    // without the lock.
    kGroup.Join();
    EXPECT_EQ(pkAdded, &kPilot);
    EXPECT_EQ(spDropBox->GetKeepTime(), kCase.wKeepTime) << kCase.wTimeMs;
    EXPECT_EQ(spDropBox->IsOpaque(), kCase.bMine);
    EXPECT_EQ(spDropBox->GetItemNo(), kCase.iItemNo);
    EXPECT_EQ(spDropBox->GetItemCount(), kCase.iItemNo != 0 ? 1u : 0u);
    EXPECT_EQ(pkBox->GetItems().size(), kCase.iItemNo != 0 ? 1u : 0u) << "the item stays in the box";
    kPilot.SetWorldObject(nullptr);
    // The hooks hold references to this pass's kCase, kPilot and kLock, so they are cleared before
    // those go out of scope.
    ClientHooks() = QdClientHooks();
    kUnits.UnRegistUnit(pkBox);
    kUnits.ReleaseUnit(pkBox);
  }
  kUnits.ReleaseFlush();
  EXPECT_TRUE(kLog.Saw(") AddUnit Enqueued(")) << "the world took the units";
}

// A group stopped while works wait lets them go when it goes: the objects
// held for deletion are released.
TEST(WorkerGroupEndTest, WorksLeftWaitingAreLetGoWithTheGroup) {
  NiPointer<NiNode> spObject = new NiNode;
  GateWorker kWorker;
  {
    QdClientWorkerThread kGroup(QdClientWorkerThread::MEMORY);
    ASSERT_TRUE(kGroup.Start(1, -1));
    while (!kGroup.IsRunning()) std::this_thread::yield();
    ASSERT_TRUE(kGroup.DoLoadResource(&kWorker, Job(1), 0));
    kWorker.WaitHeld();
    ASSERT_TRUE(kGroup.DoDeleteObject(spObject, 0));
    // The stop is set while the thread is still held. If the gate opened first, the thread could
    // take the deletion work before it saw the stop, and nothing would be left waiting.
    kGroup.SetStop(true);
    kWorker.Open();
    kGroup.Join();
    EXPECT_EQ(kGroup.WorksWaiting(), 1u);
    // One reference is spObject's and the other belongs to the waiting work. The stop and the join
    // do not drop it; the end of the group's scope does, which brings the count to 1.
    EXPECT_EQ(spObject->GetRefCount(), 2u);
  }
  EXPECT_EQ(spObject->GetRefCount(), 1u);
}

// Each group holds a message pool named after the message type, from
// which no work is made.
TEST_F(WorkerGroupTest, EachGroupHoldsAMessagePoolItAllocatesNothingFrom) {
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  ASSERT_TRUE(m_kGroup.DoLoadResource(&m_kWorker, Job(2), 0));
  EXPECT_EQ(m_kWorker.WaitRun(1), std::vector<uint32_t>{2});
  // These are the program's shared groups, reached by id; the fixture's own group is a separate
  // one.
  for (int32_t iGroup = 0; iGroup < QdClientWorkerThread::GROUP_COUNT; ++iGroup) {
    const Kt::CPoolObserver& kPool =
        QdClientWorkerThread::Group(static_cast<QdClientWorkerThread::GroupId>(iGroup)).MessagePool();
    EXPECT_EQ(kPool.GetName(), "struct tagWorkerThreadMessage") << iGroup;
    EXPECT_EQ(kPool.GetUseCount(), 0) << iGroup;
  }
  // This group has just run job 2, so a count of 0 shows that the work did not come from the pool.
  EXPECT_EQ(m_kGroup.MessagePool().GetUseCount(), 0);
}

TEST_F(WorkerGroupTest, AGroupThatStopsRefusesNewWorks) {
  ASSERT_TRUE(m_kGroup.Start(1, -1));
  while (!m_kGroup.IsRunning()) std::this_thread::yield();
  m_kGroup.SetStop(true);
  // Refused as soon as the stop is set, before the thread has been joined.
  EXPECT_FALSE(m_kGroup.DoLoadResource(&m_kWorker, Job(2), 0));
  EXPECT_FALSE(m_kGroup.DoEquipItem(Kt::GUID::Create(), 1, 0, 0, 0, 0));
  m_kGroup.Join();
  EXPECT_FALSE(m_kGroup.IsRunning());
}

class WaitLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { win32::WindowManager::Get().Reset(); }
  // Some tests leave the loader running and the screen active on purpose, so both are ended here.
  // The window manager is process-wide and is reset on both sides, so no state passes from one
  // test to the next.
  void TearDown() override {
    m_kLoader.Close();
    QdScreenUpdateThread::Instance().End();
    win32::WindowManager::Get().Reset();
  }

  // Declared ahead of the loader, so it is in place before the loader is built and outlasts it.
  apptest::FastClock m_kClock;
  QdLoader m_kLoader;
};

TEST_F(WaitLoopTest, StartUpCompletesOnlyAfterTenSecondsOfScreenAndThreeOfLogo) {
  // Atomic because the loader is started with two threads, either of which may run a step.
  std::atomic<int> iSteps{0};
  m_kLoader.SetStepRunner([&iSteps](uint32_t) {
    ++iSteps;
    return true;
  });
  const uint32_t uiLogoOpened = Kt::TimeGetTime();
  // The unsigned difference stays right even if the tick count wraps between the two readings. The
  // test is strict: 3000 ms is not enough, 3001 is.
  m_kLoader.SetLogoCheck([uiLogoOpened] { return Kt::TimeGetTime() - uiLogoOpened > 3000; });
  for (uint32_t uiStep = 1; uiStep <= 3; ++uiStep) ASSERT_TRUE(m_kLoader.PostStep(tagLoadMessage(uiStep)));
  m_kLoader.SetScriptReady();
  ASSERT_EQ(m_kLoader.Start(2), 0);
  const uint32_t uiStart = Kt::TimeGetTime();
  EXPECT_TRUE(m_kLoader.RunLoadingScreen());
  // The logo is satisfied soon after three seconds, so the ten seconds of screen time are the
  // bound that decides here.
  EXPECT_GE(Kt::TimeGetTime() - uiStart, 10000u);
  EXPECT_EQ(iSteps.load(), 3);
  EXPECT_TRUE(m_kLoader.IsStepsDone());
  EXPECT_TRUE(m_kLoader.IsScreenTimeOver());
  EXPECT_EQ(m_kLoader.PendingSteps(), 0u);
  EXPECT_FALSE(QdScreenUpdateThread::Instance().IsActive());
}

// Work a step hands over while the loader starts must not hold the first
// frame up: the frame comes first, the work at the end of the same turn.
TEST_F(WaitLoopTest, TheFirstFrameComesBeforeWorkAStepHandedToTheMainThread) {
  QdMainThreadTasks& kTasks = QdMainThreadTasks::Instance();
  // Makes the test's thread the one that runs handed-over work, as it is also the one that runs
  // the loading screen.
  kTasks.SetMainThread();
  std::vector<std::string> kOrder;
  QdScreenUpdateThread::Instance().SetDraw([&kOrder] { kOrder.push_back("frame"); });
  // The loader's thread blocks in RunAndWait until the main thread runs the work, so the step can
  // finish only if the wait loop runs tasks as well as drawing.
  m_kLoader.SetStepRunner([&](uint32_t) { return kTasks.RunAndWait([&kOrder] { kOrder.push_back("work"); }); });
  m_kLoader.SetLogoCheck([] { return true; });
  m_kLoader.SetScriptReady();
  // Logo, script and screen time are all settled beforehand, which leaves the unfinished step as
  // the only thing to wait for.
  m_kLoader.SetScreenTimeOver();
  ASSERT_TRUE(m_kLoader.PostStep(tagLoadMessage(1)));
  ASSERT_EQ(m_kLoader.Start(1), 0);
  while (kTasks.Pending() == 0) std::this_thread::yield();
  // The work is already pending here, so a loop that ran tasks before drawing would record "work"
  // first.
  EXPECT_TRUE(m_kLoader.RunLoadingScreen());
  // The draw function refers to kOrder, and the screen object outlives this test, so it must be
  // taken out.
  QdScreenUpdateThread::Instance().SetDraw(nullptr);
  kTasks.Close();
  // At least two, not exactly two, since further frames may be drawn before the wait ends.
  ASSERT_GE(kOrder.size(), 2u);
  EXPECT_EQ(kOrder[0], "frame");
  EXPECT_EQ(kOrder[1], "work");
  EXPECT_TRUE(m_kLoader.IsStepsDone());
}

// The quit message ends the wait at once, with the loading screen still
// active and the loader still running, both left to the shut-down.
TEST_F(WaitLoopTest, TheQuitMessageEndsTheWaitAndStaysForTheMainLoop) {
  m_kLoader.SetLogoCheck([] { return false; });
  // Posted before the wait begins, and with a logo that is never over, so the message is the only
  // way out.
  win32::PostQuitMessage(0);
  EXPECT_FALSE(m_kLoader.RunLoadingScreen());
  EXPECT_TRUE(QdScreenUpdateThread::Instance().IsActive());
  EXPECT_FALSE(m_kLoader.IsClosed());
  win32::MSG kMessage;
  // The wait has noticed the message and still left one to be found; PM_REMOVE takes it off the
  // queue here.
  ASSERT_TRUE(win32::PeekMessageW(&kMessage, nullptr, 0, 0, win32::PM_REMOVE));
  EXPECT_EQ(kMessage.message, win32::WM_QUIT);
}

// The program's quit closes its window, whose end posts the quit message:
// that message alone ends the wait, the screen time and logo never being over.
TEST_F(WaitLoopTest, AFailedStepStaysPendingAndAsksToQuit) {
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"Deduduru Application";
  kClass.lpfnWndProc = &NiAppWindow::MainWindowProc;
  // Registered before CreateMainWindow, since a window is created from a class that already
  // exists. MainWindowProc is what turns the closing of the window into the quit message.
  win32::RegisterClassExW(kClass);
  NiAppWindow::ResetProcedureState();
  QdOskavel kApp;
  ASSERT_NE(kApp.GetAppWindow()->CreateMainWindow(0, nullptr), nullptr);
  m_kLoader.SetLogoCheck([] { return false; });
  // Step 1 succeeds and step 2 fails, so one step is left pending and the steps do not count as
  // done.
  m_kLoader.SetStepRunner([](uint32_t uiStep) { return uiStep != 2; });
  ASSERT_TRUE(m_kLoader.PostStep(tagLoadMessage(1)));
  ASSERT_TRUE(m_kLoader.PostStep(tagLoadMessage(2)));
  ASSERT_EQ(m_kLoader.Start(2), 0);
  // Should the program never be asked, a quit of the test's own ends the wait.
  std::mutex kLock;
  std::condition_variable kEnded;
  bool bEnded = false;
  // Keeps the test from hanging. Its own quit would end the wait too, but would leave GetQuitting
  // false, so the check below still tells the two endings apart.
  std::thread kBound([&] {
    std::unique_lock<std::mutex> kGuard(kLock);
    if (!kEnded.wait_for(kGuard, std::chrono::seconds(10), [&] { return bEnded; })) win32::PostQuitMessage(0);
  });
  EXPECT_FALSE(m_kLoader.RunLoadingScreen());
  {
    std::lock_guard<std::mutex> kGuard(kLock);
    // Set under the lock, so the bounding thread cannot miss it between testing the flag and going
    // to sleep.
    bEnded = true;
  }
  kEnded.notify_all();
  // Joined while the lock, the condition and the flag it refers to still exist.
  kBound.join();
  EXPECT_TRUE(kApp.GetQuitting()) << "the failed step asked the program to quit";
  EXPECT_EQ(m_kLoader.PendingSteps(), 1u);
  EXPECT_FALSE(m_kLoader.IsStepsDone());
  win32::MSG kMessage;
  ASSERT_TRUE(win32::PeekMessageW(&kMessage, nullptr, 0, 0, win32::PM_REMOVE));
  EXPECT_EQ(kMessage.message, win32::WM_QUIT) << "left for the main loop";
}

}  // namespace
