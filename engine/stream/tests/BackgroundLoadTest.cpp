// Loads on the stream's own thread. A gate object holds the load inside its
// block until the test opens the gate, so each state is reached on purpose;
// every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "NifBytes.h"
#include "StreamTestClasses.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace {

// The tests steer a background load of a two-object file from the test thread. The usual path is
// to begin the load, wait until the loading thread is held inside the first object, ask for a
// pause, cancel or suspend, and then open the gate and check where the load ends up. The gate's
// entry count shows how many objects were reached, and a global counter shows how often a load
// reported that it had finished.
constexpr auto WAIT_LIMIT = std::chrono::seconds(10);

class Gate {
 public:
  // Called on the loading thread. The entry is counted before the wait, so with the gate closed a
  // successful WaitEntered(1) means the loader is held inside the first object.
  void Enter() {
    std::unique_lock<std::mutex> kLock(m_kMutex);
    ++m_iEntered;
    // One condition variable serves both directions, entries for the test and openings for the
    // loader, and each waiter checks its own predicate again.
    m_kChanged.notify_all();
    // An open gate lets the loader straight through. The result is ignored: after WAIT_LIMIT the
    // load goes on even if nobody opened the gate.
    m_kChanged.wait_for(kLock, WAIT_LIMIT, [this] { return m_bOpen; });
  }
  void Open() { SetOpen(true); }
  void Close() { SetOpen(false); }
  // The count runs over the gate's whole life and Close does not reset it, so a second load has to
  // be awaited with a higher number.
  bool WaitEntered(int iCount) {
    std::unique_lock<std::mutex> kLock(m_kMutex);
    return m_kChanged.wait_for(kLock, WAIT_LIMIT, [&] { return m_iEntered >= iCount; });
  }
  int Entered() {
    std::lock_guard<std::mutex> kLock(m_kMutex);
    return m_iEntered;
  }

 private:
  void SetOpen(bool bOpen) {
    std::lock_guard<std::mutex> kLock(m_kMutex);
    m_bOpen = bOpen;
    m_kChanged.notify_all();
  }

  std::mutex m_kMutex;
  std::condition_variable m_kChanged;
  int m_iEntered = 0;
  bool m_bOpen = false;
};

// Null means that objects load without waiting. The streams are locals of the test bodies, so they
// are gone before TearDown clears this.
Gate* g_pkGate = nullptr;

// Waits at the gate while its block is read; its block is empty.
class GateObject : public NiObject {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new GateObject; }
  void LoadFromStream(NiNIFStream& kStream) override {
    NiObject::LoadFromStream(kStream);
    if (g_pkGate) g_pkGate->Enter();
  }
};
NiImplementTypeRecord(GateObject, NiObject);

int g_iFinishedCalls = 0;

class CountingStream : public NiNIFStream {
 public:
  // The load must end while the object is still a CountingStream: once this destructor is over, a
  // virtual call no longer reaches the override below.
  ~CountingStream() override { BackgroundLoadCleanup(); }
  void BackgroundLoadFinished() override { ++g_iFinishedCalls; }
};

class BackgroundLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    NiNIFStream::RegisterLoader("GateObject", &GateObject::CreateObject);
    NiNIFStream kWriter;
    // With two objects, one read object is exactly half of the progress, and a pause has a
    // boundary to stop at.
    kWriter.InsertObject(new GateObject);
    kWriter.InsertObject(new GateObject);
    m_kFile = nifbytes::SaveToBytes(kWriter);
    m_kInput.reset(new NiMemoryStream(m_kFile.data(), static_cast<uint32_t>(m_kFile.size())));
    g_pkGate = &m_kGate;
    g_iFinishedCalls = 0;
  }
  void TearDown() override {
    m_kGate.Open();
    g_pkGate = nullptr;
    NiNIFStream::UnregisterLoader("GateObject");
  }

  // Polls until the state is reached, at most WAIT_LIMIT.
  static bool PollUntil(NiNIFStream& kStream, NiNIFStream::BackgroundLoadStatus eStatus) {
    auto kEnd = std::chrono::steady_clock::now() + WAIT_LIMIT;
    // The match is exact and sampled every millisecond, so wait only for states the load stays in,
    // such as PAUSED or IDLE; a passing one could be missed.
    while (kStream.BackgroundLoadPoll() != eStatus) {
      if (std::chrono::steady_clock::now() > kEnd) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  vtest::Bytes m_kFile;
  std::unique_ptr<NiMemoryStream> m_kInput;
  Gate m_kGate;
};

TEST_F(BackgroundLoad, CompletesAndIsCollectedByPolling) {
  CountingStream kStream;
  NiNIFStream::LoadProgress kProgress;
  // A value other than zero shows that the call writes the progress even when no load has begun.
  kProgress.m_fPercentRead = 0.5f;
  kStream.BackgroundLoadGetProgress(kProgress);
  EXPECT_EQ(kProgress.m_fPercentRead, 0.0f);

  ASSERT_TRUE(kStream.BackgroundLoadBegin(m_kInput.get()));
  EXPECT_FALSE(kStream.BackgroundLoadBegin(m_kInput.get()));
  ASSERT_TRUE(m_kGate.WaitEntered(1));
  EXPECT_EQ(kStream.BackgroundLoadPoll(&kProgress), NiNIFStream::LOADING);
  // The first object is still being read and does not count yet: 0 of 2.
  EXPECT_EQ(kProgress.m_fPercentRead, 0.0f);
  EXPECT_EQ(kProgress.m_fPercentLinked, 0.0f);

  m_kGate.Open();
  ASSERT_TRUE(PollUntil(kStream, NiNIFStream::IDLE));
  // Polling has already brought the stream to IDLE, yet the result can still be fetched, and the
  // finish is reported only once.
  EXPECT_TRUE(kStream.BackgroundLoadFinish());
  EXPECT_EQ(kStream.GetObjectCount(), 2u);
  EXPECT_EQ(g_iFinishedCalls, 1);
}

TEST_F(BackgroundLoad, PauseStopsAtTheNextObjectAndResumeCompletes) {
  CountingStream kStream;
  ASSERT_TRUE(kStream.BackgroundLoadBegin(m_kInput.get()));
  ASSERT_TRUE(m_kGate.WaitEntered(1));
  kStream.BackgroundLoadPause();
  // The loader is held inside the first object, so the pause is only requested. It takes effect
  // once that object is done: 1 of 2 read gives 0.5, and the gate has seen one entry.
  EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::PAUSING);
  m_kGate.Open();
  ASSERT_TRUE(PollUntil(kStream, NiNIFStream::PAUSED));
  NiNIFStream::LoadProgress kProgress;
  kStream.BackgroundLoadPoll(&kProgress);
  EXPECT_EQ(kProgress.m_fPercentRead, 0.5f);
  EXPECT_EQ(m_kGate.Entered(), 1);

  kStream.BackgroundLoadResume();
  ASSERT_TRUE(PollUntil(kStream, NiNIFStream::IDLE));
  EXPECT_TRUE(kStream.BackgroundLoadFinish());
  EXPECT_EQ(kStream.GetObjectCount(), 2u);
}

TEST_F(BackgroundLoad, CancelDuringTheObjectPassLeavesNothing) {
  CountingStream kStream;
  ASSERT_TRUE(kStream.BackgroundLoadBegin(m_kInput.get()));
  ASSERT_TRUE(m_kGate.WaitEntered(1));
  kStream.BackgroundLoadCancel();
  EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::CANCELLING);
  m_kGate.Open();
  EXPECT_FALSE(kStream.BackgroundLoadFinish());
  EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::IDLE);
  EXPECT_EQ(kStream.GetObjectCount(), 0u);
  EXPECT_EQ(m_kGate.Entered(), 1);
  EXPECT_EQ(g_iFinishedCalls, 0);
}

TEST_F(BackgroundLoad, FinishReleasesAPausedLoad) {
  CountingStream kStream;
  ASSERT_TRUE(kStream.BackgroundLoadBegin(m_kInput.get()));
  ASSERT_TRUE(m_kGate.WaitEntered(1));
  // Unlike BackgroundLoadPause, this shows PAUSED at once, while the loader is still inside the
  // first object.
  kStream.BackgroundLoadSuspendNow();
  EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::PAUSED);
  m_kGate.Open();
  EXPECT_TRUE(kStream.BackgroundLoadFinish());
  EXPECT_EQ(kStream.GetObjectCount(), 2u);
}

TEST_F(BackgroundLoad, CleanupAndDestructionStopAPausedLoad) {
  {
    // The input outlives the stream that reads it.
    NiMemoryStream kAgain(m_kFile.data(), static_cast<uint32_t>(m_kFile.size()));
    CountingStream kStream;
    ASSERT_TRUE(kStream.BackgroundLoadBegin(m_kInput.get()));
    ASSERT_TRUE(m_kGate.WaitEntered(1));
    kStream.BackgroundLoadPause();
    m_kGate.Open();
    ASSERT_TRUE(PollUntil(kStream, NiNIFStream::PAUSED));
    kStream.BackgroundLoadCleanup();
    EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::IDLE);
    EXPECT_EQ(kStream.GetObjectCount(), 0u);

    // A new load may begin once idle; the stream goes away while it is paused.
    m_kGate.Close();
    ASSERT_TRUE(kStream.BackgroundLoadBegin(&kAgain));
    // The first load paused after one entry, so the first object of this load makes the count 2.
    ASSERT_TRUE(m_kGate.WaitEntered(2));
    kStream.BackgroundLoadPause();
    m_kGate.Open();
    ASSERT_TRUE(PollUntil(kStream, NiNIFStream::PAUSED));
  }
  EXPECT_EQ(g_iFinishedCalls, 0);
}

// A running load is not cancelled by the clean-up: it waits for the load,
// whose objects stay.
TEST_F(BackgroundLoad, CleanupWaitsForARunningLoad) {
  CountingStream kStream;
  ASSERT_TRUE(kStream.BackgroundLoadBegin(m_kInput.get()));
  ASSERT_TRUE(m_kGate.WaitEntered(1));
  // The clean-up blocks this thread until the load is done, so the gate has to be opened first.
  m_kGate.Open();
  kStream.BackgroundLoadCleanup();
  EXPECT_EQ(kStream.GetBackgroundLoadStatus(), NiNIFStream::IDLE);
  EXPECT_EQ(kStream.GetObjectCount(), 2u);
  EXPECT_EQ(m_kGate.Entered(), 2);
  EXPECT_EQ(g_iFinishedCalls, 1);
}

TEST_F(BackgroundLoad, LoadsFilesByName) {
  m_kGate.Open();
  NiNIFStream kStream;
  // A missing file does not make the start fail; the error shows in the result of
  // BackgroundLoadFinish and in GetLastError.
  ASSERT_TRUE(kStream.BackgroundLoadBegin("no such folder/none.nif"));
  EXPECT_FALSE(kStream.BackgroundLoadFinish());
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::FILE_NOT_OPENED);
}

}  // namespace
