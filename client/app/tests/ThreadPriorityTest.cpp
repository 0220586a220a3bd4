/*
 * Checks which priorities, ideal processors and names the application gives its threads. Each test
 * fills the shared QdThreadSets registry with thread ids and calls methods of the application
 * object. The priority tests then read back what win32 recorded, while the naming test reads the
 * kernel's own thread names. The registry, the computer info and the window manager outlive a
 * test, so the fixture puts them back on both sides of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "client/app/QdComputerInfo.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdThreadSets.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/win32/Thread.h"
#include "platform/win32/ThreadControl.h"
#include "platform/win32/WindowManager.h"

namespace {

// Keeps the order of recording, which the tests rely on when they index the result.
std::vector<win32::ThreadRequest> RequestsOf(win32::ThreadRequest::Kind eKind) {
  std::vector<win32::ThreadRequest> kOut;
  for (const win32::ThreadRequest& kRequest : win32::RecordedThreadRequests()) {
    if (kRequest.kind == eKind) kOut.push_back(kRequest);
  }
  return kOut;
}

class ThreadPriorityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    QdThreadSets::Instance().Clear();
    m_kSavedInfo = QdComputerInfo::Get();
    // Fixed at four processors, because the expected ideal processors are counted from this
    // number.
    QdComputerInfo::Edit().iProcessorCount = 4;
    m_spApp = std::make_unique<QdOskavel>();
    // Cleared last, so requests made while the application is constructed are not counted.
    win32::ClearThreadRequests();
  }
  void TearDown() override {
    m_spApp.reset();
    QdThreadSets::Instance().Clear();
    QdComputerInfo::Edit() = m_kSavedInfo;
    win32::WindowManager::Get().Reset();
  }

  apptest::WorkingFolder m_kFolder;
  QdComputerInfo::Record m_kSavedInfo;
  std::unique_ptr<QdOskavel> m_spApp;
};

TEST_F(ThreadPriorityTest, SetsNeverRunAboveBelowNormalAndTheMainThreadNotAboveNormal) {
  QdThreadSets::Instance().Add(QdThreadSets::MEMORY, 70001);
  QdThreadSets::Instance().Add(QdThreadSets::MEMORY, 70002);
  // The first argument is the priority, the second picks the set: 1 is asked for and -1 recorded.
  // The main thread asks for 2 and gets 0.
  m_spApp->SetThreadSetPriority(1, 2);
  m_spApp->SetMainThreadPriority(2);
  const auto kPriorities = RequestsOf(win32::ThreadRequest::Kind::Priority);
  ASSERT_EQ(kPriorities.size(), 3u);
  EXPECT_EQ(kPriorities[0].value, -1);
  EXPECT_EQ(kPriorities[1].value, -1);
  EXPECT_EQ(kPriorities[2].value, 0);
  EXPECT_EQ(kPriorities[2].threadId, win32::CurrentThreadId());
  const auto kIdeal = RequestsOf(win32::ThreadRequest::Kind::IdealProcessor);
  ASSERT_EQ(kIdeal.size(), 3u);
  EXPECT_EQ(kIdeal[0].value, 2);  // thread 1 of four processors
  // Counted down from the main thread's 3: the set's first thread gets 2, the next 1.
  EXPECT_EQ(kIdeal[1].value, 1);
  EXPECT_EQ(kIdeal[2].value, 3);  // the main thread takes the last one
}

TEST_F(ThreadPriorityTest, TheAddUnitAndEquipmentSetIsCutAtTwentyThreads) {
  for (uint32_t i = 0; i < 16; ++i) QdThreadSets::Instance().Add(QdThreadSets::ADD_UNIT, 80000 + i);
  for (uint32_t i = 0; i < 10; ++i) QdThreadSets::Instance().Add(QdThreadSets::EQUIPMENT, 90000 + i);
  m_spApp->SetThreadSetPriority(-2, 1);
  const auto kPriorities = RequestsOf(win32::ThreadRequest::Kind::Priority);
  ASSERT_EQ(kPriorities.size(), 20u);
  // All 16 ADD_UNIT threads come first, leaving 20 - 16 = 4 places for equipment: 90000 to 90003.
  EXPECT_EQ(kPriorities.back().threadId, 90003u);
  EXPECT_EQ(kPriorities.back().value, -2);
}

TEST_F(ThreadPriorityTest, ThreadsAreNamedByTheirGroupAndNumber) {
  win32::Thread kLoader;
  win32::Thread kWorker;
  // The thread bodies return at once, so both threads wait for Resume below; otherwise their /proc
  // entries could be gone before the names are read.
  ASSERT_TRUE(kLoader.Create([] { return 0u; }, 0, true));
  ASSERT_TRUE(kWorker.Create([] { return 0u; }, 0, true));
  QdThreadSets::Instance().Add(QdThreadSets::LOADER, kLoader.Id());
  // Only entry 11 is a real thread; its place in the set gives the 11 in its name.
  for (uint32_t i = 0; i < 12; ++i) QdThreadSets::Instance().Add(QdThreadSets::LOAD, i == 11 ? kWorker.Id() : 60000 + i);
  // Linux keeps at most 15 characters of a thread name, and "LoadWorkerThr11" is exactly 15.
  auto kComm = [](uint32_t uiId) {
    std::ifstream kFile("/proc/self/task/" + std::to_string(uiId) + "/comm");
    std::string kName;
    std::getline(kFile, kName);
    return kName;
  };
  // NameThreads also renames the calling thread, so its name is kept here and given back for the
  // tests that follow.
  const std::string kOwnName = kComm(win32::CurrentThreadId());
  m_spApp->NameThreads();
  EXPECT_EQ(kComm(kLoader.Id()), "LoadingThread0");
  EXPECT_EQ(kComm(kWorker.Id()), "LoadWorkerThr11");
  EXPECT_EQ(kComm(win32::CurrentThreadId()), "Vaelorn");
  win32::SetThreadNameOf(win32::CurrentThreadId(), kOwnName);
  kLoader.Resume();
  kWorker.Resume();
}

}  // namespace
