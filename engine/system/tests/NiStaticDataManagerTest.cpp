/*
 * Tests how NiStaticDataManager starts and stops the engine: memory, logger, system description, a
 * main library and the libraries added to its table. Small start and stop functions write their
 * names into g_events, and the tests compare that list with the expected order. The manager's
 * registrations are static, so the fixture's TearDown has to undo what a test left behind.
 */
#include "engine/system/NiStaticDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiStandardAllocator.h"
#include "engine/system/NiSystemDescription.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

std::vector<std::string> g_events;

void Note(const std::string& event) {
  // An event is marked when engine memory is not running. The expected lists contain no such mark,
  // so the hooks and libraries, including the pre-start and post-shutdown hooks, must run while
  // memory is available.
  g_events.push_back(event + (NiMemoryIsStarted() ? "" : " (no memory)"));
}

void InitA() { Note("init A"); }
void ShutdownA() { Note("shutdown A"); }
void InitB() { Note("init B"); }
void ShutdownB() { Note("shutdown B"); }
void InitLate() { Note("init late"); }
void ShutdownLate() { Note("shutdown late"); }
void InitMain() { Note("init main"); }
void ShutdownMain() { Note("shutdown main"); }
void PreStart() { Note("pre-start"); }
void PostShutdown() { Note("post-shutdown"); }
void EchoToEvents(const char* text) { g_events.push_back(text); }
void Nothing() {}

class NiStaticDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    ASSERT_TRUE(win32::DebugOutput::SendToFile(m_dir / "debugger.txt"));
  }
  // Shutting down comes first, so that the libraries stop in the manager's own order and not in
  // the order of removal below.
  void TearDown() override {
    NiStaticDataManager::Shutdown();
    NiStaticDataManager::RemoveLibrary(&InitA, &ShutdownA);
    NiStaticDataManager::RemoveLibrary(&InitB, &ShutdownB);
    NiStaticDataManager::RemoveLibrary(&InitLate, &ShutdownLate);
    NiStaticDataManager::SetMainLibrary(nullptr, nullptr);
    NiStaticDataManager::SetHooks(nullptr, nullptr);
    NiSetMessageCallback(nullptr);
    win32::DebugOutput::SendToStandardError();
  }
  vtest::TempDir m_dir;
};

TEST_F(NiStaticDataManagerTest, StartsInOrderAndShutsDownInReverse) {
  NiStaticDataManager::AddLibrary(&InitA, &ShutdownA);
  NiStaticDataManager::AddLibrary(&InitB, &ShutdownB);
  NiStaticDataManager::SetMainLibrary(&InitMain, &ShutdownMain);
  NiStaticDataManager::SetHooks(&PreStart, &PostShutdown);
  // Echoed messages join the same list as the events, which fixes their place in the sequence too.
  NiSetMessageCallback(&EchoToEvents);
  // Registering before Init must not run anything.
  EXPECT_TRUE(g_events.empty());

  NiStaticDataManager::Init();
  EXPECT_TRUE(NiStaticDataManager::IsInitialized());
  ASSERT_NE(NiSystemDescription::Get(), nullptr);
  EXPECT_GE(NiSystemDescription::Get()->GetProcessorCount(), 1u);
  // 1e9 ticks per second means that the performance counter counts nanoseconds.
  EXPECT_EQ(NiSystemDescription::Get()->GetPerformanceCounterHz(), 1e9f);

  NiStaticDataManager::AddLibrary(&InitLate, &ShutdownLate);  // starts at once
  NiStaticDataManager::Init();                                // already started: nothing
  NiStaticDataManager::Shutdown();
  EXPECT_FALSE(NiStaticDataManager::IsInitialized());
  EXPECT_FALSE(NiMemoryIsStarted());
  EXPECT_EQ(NiSystemDescription::Get(), nullptr);

  // The main library starts before the added ones although it was registered after them, and stops
  // last. The late library starts after the "Initialized" message and, being the newest, stops
  // first.
  const std::vector<std::string> expected = {
      "pre-start",     "init main",     "init A",        "init B",
      "NiStaticDataManager Initialized\n",
      "init late",     "shutdown late", "shutdown B",    "shutdown A",
      "shutdown main", "post-shutdown", "NiStaticDataManager Shutdown\n",
  };
  EXPECT_EQ(g_events, expected);
  EXPECT_EQ(vtest::ReadFile(m_dir / "debugger.txt"),
            "NiStaticDataManager Initialized\nNiStaticDataManager Shutdown\n");
}

TEST_F(NiStaticDataManagerTest, RemovingAStartedLibraryShutsItDown) {
  NiStaticDataManager::AddLibrary(&InitA, &ShutdownA);
  NiStaticDataManager::AddLibrary(&InitB, &ShutdownB);
  NiStaticDataManager::Init();
  // Removal runs "shutdown A" at once and takes the entry out, so the later Shutdown stops B
  // alone. Libraries are matched by both functions, so the mixed pair below finds nothing and B
  // keeps running.
  NiStaticDataManager::RemoveLibrary(&InitA, &ShutdownA);
  NiStaticDataManager::RemoveLibrary(&InitA, &ShutdownB);  // no such pair
  NiStaticDataManager::Shutdown();
  const std::vector<std::string> expected = {"init A", "init B", "shutdown A", "shutdown B"};
  EXPECT_EQ(g_events, expected);
}

TEST_F(NiStaticDataManagerTest, TheLibraryTableHoldsSixteen) {
  // Distinct pairs: the same two functions with different shut-downs.
  using Function = NiStaticDataManager::LibraryFunction;
  // Lambdas without captures convert to plain function pointers, which is the type the table
  // stores.
  static void (*const shutdowns[])() = {
      [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}};
  for (Function shutdown : shutdowns) EXPECT_TRUE(NiStaticDataManager::AddLibrary(&Nothing, shutdown));
  // The seventeenth library is refused with false. After the sixteen are removed the same call
  // succeeds, so removal frees the places.
  EXPECT_FALSE(NiStaticDataManager::AddLibrary(&InitA, &ShutdownA));
  // TearDown does not know these pairs, so they have to be removed here or they would fill the
  // table for later tests.
  for (Function shutdown : shutdowns) NiStaticDataManager::RemoveLibrary(&Nothing, shutdown);
  EXPECT_TRUE(NiStaticDataManager::AddLibrary(&InitA, &ShutdownA));
}

TEST_F(NiStaticDataManagerTest, InstallsTheGivenAllocatorAndResetsTheLogFiles) {
  std::string log = m_dir / "early.log";
  // The log file is opened before Init, so the count of 0 afterwards shows that starting up resets
  // the logger.
  ASSERT_EQ(NiLogger::OpenLogFile(log.c_str(), NiLogger::OPEN_OVERWRITE, false, false), 0);
  NiStandardAllocator allocator;
  NiEngineStartOptions options(&allocator, false);
  NiStaticDataManager::Init(&options);
  EXPECT_EQ(NiMemoryGetAllocator(), &allocator);
  EXPECT_EQ(NiLogger::GetOpenLogFileCount(), 0);
  void* block = NiMemAlloc(10);
  EXPECT_NE(block, nullptr);
  NiMemFree(block);
  // The allocator is a local and is destroyed before TearDown runs, so the manager has to let go
  // of it here. The block above is freed first, while its allocator is still installed.
  NiStaticDataManager::Shutdown();
  EXPECT_EQ(NiMemoryGetAllocator(), nullptr);
}

}  // namespace
