/*
 * Exercises the cloning of actor managers and the pool that stocks them, against a tiny model on
 * disk and a sequence source that counts its loads. Loading through the pool queues clone jobs on
 * a worker, which hands each job back to RunCloneJob to grow the stock. The fixture's worker holds
 * its jobs until a test runs or drops them, so stock sizes can be checked step by step; the last
 * test swaps in a real thread. The new-clone switch is global to QdActorManager, so it must be set
 * before the manager it should affect is created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/util/ClockService.h"
#include "client/actor/IAMCloneWorker.h"
#include "client/actor/QdAMPool2.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/scene/NiCloneContext.h"
#include "testing/TempDir.h"

namespace {

// Clone jobs kept until the test runs them.
class HeldCloneWorker : public IAMCloneWorker {
 public:
  explicit HeldCloneWorker(QdAMPool2& pool) : m_kPool(pool) {}
  bool DoCloneActor(QdAMPool2::AMInfo* entry, int32_t, int32_t) override {
    jobs.push_back(entry);
    return true;
  }
  // Draining must leave no job behind, so the held ones are run here, not dropped.
  // QdAMPool2::Destroy relies on this to end with an empty queue.
  void DrainCloneJobs() override { RunAll(); }
  void RunAll() {
    while (!jobs.empty()) {
      // The entry leaves the queue only after its clone is done, so jobs stays non-empty while a
      // job runs.
      m_kPool.RunCloneJob(jobs.front());
      jobs.pop_front();
    }
  }
  std::deque<QdAMPool2::AMInfo*> jobs;

 private:
  QdAMPool2& m_kPool;
};

// Member order matters: the source is installed before the pool exists and outlives it, and the
// worker is built with a reference to the pool.
class ActorManagerPoolTest : public ::testing::Test {
 protected:
  ActorManagerPoolTest() : worker(pool) {
    pool.SetCloneWorker(&worker);
    QdActorManager::SetUseNewClone(true);
  }
  ~ActorManagerPoolTest() override {
    // Members die in reverse order, the worker before the pool. Destroying the pool here lets it
    // drain jobs while the worker still exists.
    pool.Destroy();
    // Some tests turn the switch off, and being static it would otherwise carry over into the next
    // test.
    QdActorManager::SetUseNewClone(true);
  }

  // Writes the file first and then sets the path, so a test can call this again midway to change
  // the setting.
  void SetReuse(int value) {
    vtest::WriteFile(config / "Config.ini", "[Debug]\nUseAMReuse=" + std::to_string(value) + "\n");
    pool.SetConfigPath(vtest::Wide(config / "Config.ini"));
  }

  ActorManagerFiles files;
  CountingSequenceSource source;
  vtest::TempDir config;
  QdAMPool2 pool;
  HeldCloneWorker worker;
};

// The cast is unchecked: pass only managers that really are QdActorManager, such as clones made
// with the switch on.
QdActorManager* AsClonable(NiActorManager* manager) { return static_cast<QdActorManager*>(manager); }

}  // namespace

TEST_F(ActorManagerPoolTest, ClonesStartEmptyAndLoadSequencesOnce) {
  NiPointer<QdActorManager> loaded = QdActorManager::Create(files.KFMPath().c_str(), false, true);
  ASSERT_TRUE(loaded);
  ASSERT_NE(loaded->GetSourceNIF(), nullptr);
  NiPointer<NiActorManager> clone = loaded->Clone();
  ASSERT_TRUE(clone);
  QdActorManager* clonable = AsClonable(clone);
  EXPECT_TRUE(clonable->IsOnDemandSequences());
  EXPECT_EQ(clonable->GetSourceNIF(), loaded->GetSourceNIF());
  EXPECT_EQ(clone->GetSequence(5) == nullptr, false);
  EXPECT_EQ(source.loads[5], 1);
  EXPECT_TRUE(clone->SetTargetAnimation(5));
  EXPECT_TRUE(clone->SetTargetAnimation(5));
  EXPECT_EQ(source.loads[5], 1);
  // The invalid id is accepted as a target, while 42 is refused: the tool names only 0 to 9, so
  // the source returns null for it.
  EXPECT_TRUE(clone->SetTargetAnimation(NiActorManager::INVALID_SEQUENCE_ID));
  EXPECT_FALSE(clone->SetTargetAnimation(42));
  EXPECT_EQ(clone->GetSequence(42), nullptr);
  // Of the ten sequences named, just number 5 was asked for, so one is bound.
  EXPECT_EQ(clone->GetControllerManager()->GetSequenceCount(), 1u);
}

// A given cloning process is switched to exact names: the clone's model
// root is found by the source's name.
TEST_F(ActorManagerPoolTest, AGivenCloningProcessCopiesNamesExactly) {
  NiPointer<QdActorManager> loaded = QdActorManager::Create(files.KFMPath().c_str(), false, true);
  ASSERT_TRUE(loaded);
  // The context starts in a different mode, so the COPY_EXACT read back below shows that CloneEx
  // changes the caller's own object.
  NiCloneContext context(NiCloneContext::COPY_UNIQUE, '$');
  NiPointer<QdActorManager> clone = loaded->CloneEx(&context);
  EXPECT_EQ(context.GetCopyMode(), NiCloneContext::COPY_EXACT);
  ASSERT_TRUE(clone);
  ASSERT_NE(clone->GetNIFRoot(), nullptr);
  EXPECT_STREQ(clone->GetNIFRoot()->GetName(), loaded->GetSourceNIF()->GetName());
}

// Unloading first drops the old sequence from the controller manager, leaving 1 bound. Without it
// the old one stays bound beside the new, giving 2, though the id already leads to the new one.
TEST_F(ActorManagerPoolTest, ASequenceAddedAgainReplacesTheOldOneInTheMap) {
  const struct {
    bool bUnloadFirst;
    uint32_t uiSequencesBound;
  } kCases[] = {{true, 1u}, {false, 2u}};
  for (const auto& kCase : kCases) {
    NiPointer<NiActorManager> clone = QdActorManager::Create(files.KFMPath().c_str(), false, true)->Clone();
    QdActorManager* clonable = AsClonable(clone);
    // Asking the source directly gives two separate objects with the same name, "clip3".
    NiPointer<NiControllerSequence> first = source.GetSequence(*clone->GetKFMTool(), 3);
    NiPointer<NiControllerSequence> second = source.GetSequence(*clone->GetKFMTool(), 3);
    ASSERT_TRUE(clonable->AddLoadedSequence(3, first, kCase.bUnloadFirst));
    ASSERT_TRUE(clone->SetTargetAnimation(3));
    // One second into a two-second clip the first sequence is running, so finding it INACTIVE
    // later proves that it was stopped.
    clone->Update(1.0f);
    ASSERT_NE(first->GetState(), NiControllerSequence::INACTIVE);
    // The id is the target: either way the state machine is reset first.
    ASSERT_TRUE(clonable->AddLoadedSequence(3, second, kCase.bUnloadFirst));
    EXPECT_EQ(clone->GetSequence(3), second) << kCase.bUnloadFirst;
    EXPECT_EQ(clone->GetTargetAnimation(), NiActorManager::INVALID_SEQUENCE_ID) << kCase.bUnloadFirst;
    EXPECT_EQ(clone->GetControllerManager()->GetSequenceCount(), kCase.uiSequencesBound) << kCase.bUnloadFirst;
    EXPECT_EQ(first->GetState(), NiControllerSequence::INACTIVE) << kCase.bUnloadFirst;
  }
}

// Only sequences taken from the cache are let go, and the cache gives them
// again; a manager that loaded its own sequences keeps them.
TEST_F(ActorManagerPoolTest, OnlySequencesFromTheCacheAreReleased) {
  NiPointer<NiActorManager> clone = QdActorManager::Create(files.KFMPath().c_str(), false, true)->Clone();
  ASSERT_TRUE(clone);
  ASSERT_TRUE(clone->SetTargetAnimation(5));
  clone->Update(1.0f);
  // This pointer keeps the sequence alive past the release, so its state can still be read.
  NiPointer<NiControllerSequence> playing = clone->GetSequence(5);
  ASSERT_TRUE(playing);
  ASSERT_NE(playing->GetState(), NiControllerSequence::INACTIVE);
  clone->ReleaseCachedSequences();
  EXPECT_EQ(clone->GetControllerManager()->GetSequenceCount(), 0u);
  EXPECT_EQ(playing->GetState(), NiControllerSequence::INACTIVE);
  EXPECT_EQ(clone->GetTargetAnimation(), NiActorManager::INVALID_SEQUENCE_ID);
  EXPECT_NE(clone->GetSequence(5), nullptr);
  EXPECT_EQ(source.loads[5], 2) << "loaded from the cache again";

  // A manager created with the switch off holds its sequences as its own, so the same release call
  // leaves sequence 3 bound.
  QdActorManager::SetUseNewClone(false);
  NiPointer<QdActorManager> own = QdActorManager::Create(files.KFMPath().c_str(), false, true);
  ASSERT_TRUE(own);
  ASSERT_TRUE(own->AddLoadedSequence(3, source.GetSequence(*own->GetKFMTool(), 3), false));
  own->ReleaseCachedSequences();
  EXPECT_EQ(own->GetControllerManager()->GetSequenceCount(), 1u);
  EXPECT_NE(own->GetSequence(3), nullptr);
}

TEST_F(ActorManagerPoolTest, WithoutASourceOrModelRootThereIsNoClone) {
  QdActorManager::SetUseNewClone(false);
  NiPointer<QdActorManager> plain = QdActorManager::Create(files.KFMPath().c_str(), false, true);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->GetSourceNIF(), nullptr);
  EXPECT_EQ(plain->CloneEx(), nullptr);
  // The switch off: the engine's clone, which loads nothing on demand.
  NiPointer<NiActorManager> engineClone = plain->Clone();
  ASSERT_TRUE(engineClone);
  EXPECT_FALSE(engineClone->SetTargetAnimation(5));
  QdActorManager::SetUseNewClone(true);
  NiPointer<NiNode> other = new NiNode;
  other->SetName("Other");
  // The tool names "Root" as the model root, and a lone node called "Other" does not contain it.
  EXPECT_FALSE(plain->ChangeNIFRoot(other));
}

// Object id 5 still yields a manager, but with no entry behind it the pool refuses to take it
// back.
TEST_F(ActorManagerPoolTest, ObjectIdsThatAreNotPooledMakeNoEntry) {
  NiPointer<NiActorManager> manager = pool.LoadActorManager(files.KFMPath(), 5, false);
  ASSERT_TRUE(manager);
  EXPECT_EQ(pool.FindEntry(files.KFMPath()), nullptr);
  EXPECT_FALSE(pool.ReturnActorManager(manager));
  EXPECT_TRUE(worker.jobs.empty());
  EXPECT_FALSE(pool.LoadActorManager(files.KFMPath() + ".missing", 1, false));
}

// The first load stocks a template (1) and its job makes 2. Two is too few to serve from, so the
// second load leaves the stock alone and its job makes 3. The third load takes the last one,
// leaving 2, and queues another job.
TEST_F(ActorManagerPoolTest, StockGrowsWithJobsAndServesFromThreeOn) {
  NiPointer<NiActorManager> first = pool.LoadActorManager(files.KFMPath(), 1, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 1u);
  EXPECT_EQ(pool.FindEntry(files.KFMPath())->uiTargetSize, 5u);
  ASSERT_EQ(worker.jobs.size(), 1u);
  worker.RunAll();
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 2u);
  NiPointer<NiActorManager> second = pool.LoadActorManager(files.KFMPath(), 1, false);
  worker.RunAll();
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 3u);
  // Noted before the load, because serving removes this manager from the stock.
  const NiActorManager* last = pool.FindEntry(files.KFMPath())->kManagers.back();
  NiPointer<NiActorManager> third = pool.LoadActorManager(files.KFMPath(), 1, false);
  EXPECT_EQ(third, last);
  EXPECT_FALSE(third->GetNIFRoot()->GetAppCulled());
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 2u);
  EXPECT_EQ(worker.jobs.size(), 1u);
  // Preloading only loads.
  EXPECT_FALSE(pool.LoadActorManager(files.KFMPath(), 1, true));
}

TEST_F(ActorManagerPoolTest, ReturnsAreKeptUntilTheStockIsFull) {
  SetReuse(1);
  pool.LoadActorManager(files.KFMPath(), 2, true);
  NiPointer<NiActorManager> served = pool.LoadActorManager(files.KFMPath(), 2, false);
  // Dropped jobs never clone, so the stock stays at the template alone.
  worker.jobs.clear();
  ASSERT_TRUE(served);
  // The stock of object id 2 holds its template only: a return is let go.
  EXPECT_TRUE(pool.ReturnActorManager(served));
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 1u);
}

TEST_F(ActorManagerPoolTest, AReturnedManagerComesBackOnceAndReady) {
  SetReuse(1);
  NiPointer<NiActorManager> served = pool.LoadActorManager(files.KFMPath(), 1, false);
  ASSERT_TRUE(served->SetTargetAnimation(2));
  served->RegisterCallback(NiActorManager::ANIM_ACTIVATED, NiActorManager::ANY_SEQUENCE_ID);
  EXPECT_TRUE(pool.ReturnActorManager(served));
  // The template plus the returned manager.
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 2u);
  EXPECT_EQ(served->GetTargetAnimation(), NiActorManager::INVALID_SEQUENCE_ID);
  EXPECT_TRUE(served->GetNIFRoot()->GetAppCulled());
  // It is already in the stock; accepting it twice would let two callers receive the same manager.
  EXPECT_FALSE(pool.ReturnActorManager(served));
  SetReuse(0);
  NiPointer<NiActorManager> other = pool.LoadActorManager(files.KFMPath(), 1, false);
  // With reuse off the return still succeeds, but the manager is let go and the stock stays at 2.
  // True means the pool dealt with the manager, not that it kept it.
  EXPECT_TRUE(pool.ReturnActorManager(other));
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 2u);
}

TEST_F(ActorManagerPoolTest, AfterDestroyNothingIsHandedOutAndReturnsLetGo) {
  SetReuse(1);
  NiPointer<NiActorManager> served = pool.LoadActorManager(files.KFMPath(), 1, false);
  // Makes sure that Destroy has a waiting job to drain.
  ASSERT_FALSE(worker.jobs.empty());
  pool.Destroy();
  EXPECT_TRUE(worker.jobs.empty());
  EXPECT_FALSE(pool.LoadActorManager(files.KFMPath(), 1, false));
  EXPECT_TRUE(pool.ReturnActorManager(served));
  EXPECT_EQ(pool.FindEntry(files.KFMPath()), nullptr);
}

TEST_F(ActorManagerPoolTest, SurplusIsTrimmedAndReleasedOneEvery300ms) {
  Kt::ManualClock clock;
  // The tick starts 256 below the 32-bit limit, so the advance of 299 carries it past the wrap, to
  // 43. Elapsed time must come out right across it.
  clock.SetTick(0xFFFFFF00u);
  NiPointer<NiActorManager> served = pool.LoadActorManager(files.KFMPath(), 3, false);
  QdAMPool2::AMInfo* entry = pool.FindEntry(files.KFMPath());
  worker.jobs.clear();
  for (int i = 0; i < 4; ++i) entry->kManagers.push_back(entry->kManagers.front()->Clone());
  ASSERT_EQ(pool.GetStockSize(files.KFMPath()), 5u);
  pool.Update();
  EXPECT_EQ(pool.GetStockSize(files.KFMPath()), 3u);
  // Of 5 managers 3 stay; of the 2 surplus ones the same update already releases one, leaving 1
  // queued.
  EXPECT_EQ(pool.GetDeletionQueueSize(), 1u);
  clock.Advance(299);
  pool.Update();
  EXPECT_EQ(pool.GetDeletionQueueSize(), 1u);
  clock.Advance(QdAMPool2::DELETION_PERIOD_MS);
  pool.Update();
  EXPECT_EQ(pool.GetDeletionQueueSize(), 0u);
}

TEST_F(ActorManagerPoolTest, TwoThreadsUpdatingReleaseEachManagerOnce) {
  Kt::ManualClock clock;
  NiPointer<NiActorManager> served = pool.LoadActorManager(files.KFMPath(), 2, false);
  QdAMPool2::AMInfo* entry = pool.FindEntry(files.KFMPath());
  worker.jobs.clear();
  for (int i = 0; i < 40; ++i) entry->kManagers.push_back(entry->kManagers.front()->Clone());
  pool.Update();
  // 41 in stock, less 1 kept and 1 released at once. At one per period 39 rounds empty the queue,
  // and the 40th finds nothing to do.
  ASSERT_EQ(pool.GetDeletionQueueSize(), 39u);
  // The main loop and the loading screen update at once, round by round.
  for (int round = 0; round < 40; ++round) {
    // Advanced before both updates start, so a single release is due and the two threads compete
    // for it.
    clock.Advance(QdAMPool2::DELETION_PERIOD_MS);
    std::thread loadingScreen([this] { pool.Update(); });
    pool.Update();
    loadingScreen.join();
  }
  EXPECT_EQ(pool.GetDeletionQueueSize(), 0u);
}

TEST_F(ActorManagerPoolTest, DestroyWaitsForTheWorkerClones) {
  // A worker thread that clones slowly, as the client worker does.
  struct SlowWorker : IAMCloneWorker {
    explicit SlowWorker(QdAMPool2& pool) : pool(pool), thread([this] { Run(); }) {}
    ~SlowWorker() override {
      {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        stop = true;
      }
      wake.notify_all();
      thread.join();
    }
    bool DoCloneActor(QdAMPool2::AMInfo* entry, int32_t, int32_t) override {
      std::lock_guard<std::mutex> lock(mutex);
      jobs.push_back(entry);
      wake.notify_all();
      return true;
    }
    void DrainCloneJobs() override {
      std::unique_lock<std::mutex> lock(mutex);
      // An empty queue is not enough: the last job is popped before it is cloned, and busy covers
      // that gap.
      idle.wait(lock, [this] { return jobs.empty() && !busy; });
    }
    void Run() {
      std::unique_lock<std::mutex> lock(mutex);
      while (true) {
        wake.wait(lock, [this] { return stop || !jobs.empty(); });
        // Woken with no jobs means stop was set. Jobs still queued at that point are run first.
        if (jobs.empty()) return;
        QdAMPool2::AMInfo* entry = jobs.front();
        jobs.pop_front();
        busy = true;
        // Cloning runs unlocked, so loads can go on queueing jobs meanwhile.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pool.RunCloneJob(entry);
        lock.lock();
        busy = false;
        idle.notify_all();
      }
    }
    QdAMPool2& pool;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<QdAMPool2::AMInfo*> jobs;
    bool busy = false;
    bool stop = false;
    // Declared last so that the mutex, conditions and flags are ready before Run starts using
    // them.
    std::thread thread;
  };
  QdAMPool2 threaded;
  // Declared after the pool, so it is destroyed first and its thread has joined before the pool
  // goes away.
  SlowWorker slow(threaded);
  threaded.SetCloneWorker(&slow);
  for (int i = 0; i < 4; ++i) threaded.LoadActorManager(files.KFMPath(), 1, false);
  threaded.Destroy();
  EXPECT_TRUE(slow.jobs.empty());
  EXPECT_FALSE(threaded.IsAlive());
}
