/*
 * Checks a memory tracker that wraps another allocator, puts guard bytes around each block, keeps
 * a record for it and reports what is still allocated at shut-down. The fixture places a recording
 * allocator underneath, so tests can compare the size asked of the tracker with the size it passes
 * on. A test calls Start before allocating and Stop at the end, and reports are read back from a
 * redirected debugger file or from the log directory. The last test installs the tracker in the
 * engine and follows ordinary engine allocations.
 */
#include "engine/system/NiMemTracker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiStandardAllocator.h"
#include "engine/system/NiStaticDataManager.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

// The standard allocator, noting the sizes it is asked for.
class RecordingAllocator : public NiStandardAllocator {
 public:
  void* Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease, const char* file,
                 int line, const char* function) override {
    // The size is a reference that the base call may change, so it is noted first.
    sizes.push_back(size);
    return NiStandardAllocator::Allocate(size, alignment, kind, sizeKnownAtRelease, file, line, function);
  }
  std::vector<size_t> sizes;
};

class NiMemTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(win32::DebugOutput::SendToFile(m_dir / "debugger.txt"));
    NiMemTracker::SetLogDirectory((m_dir.Path() + "/").c_str());
  }
  void TearDown() override {
    NiLogger::SetOutputToDebugger(0, false);
    NiMemTracker::SetLogDirectory(nullptr);
    win32::DebugOutput::SendToStandardError();
  }
  // A tracker with guards and no log, started.
  NiMemTracker* Start(bool writeToLog = false, unsigned int records = 16, unsigned int growth = 4) {
    m_recorder = new RecordingAllocator;
    m_tracker = new NiMemTracker(m_recorder, writeToLog, records, growth, true, true);
    m_tracker->Initialize();
    return m_tracker;
  }
  void Stop() {
    // Shutting down produces the leak report and completes the log, so tests that check either
    // read it after this call.
    m_tracker->Shutdown();
    delete m_tracker;
  }
  void* Alloc(size_t size, size_t alignment = NI_MEM_DEFAULT_ALIGNMENT, NiMemEventType kind = NI_MEM_ALLOC) {
    // The file, line and function given here turn up again in the leak report and the XML log.
    return m_tracker->Allocate(size, alignment, kind, false, "src\\engine\\file.cpp", 12, "Function");
  }
  std::string Debugger() const { return vtest::ReadFile(m_dir / "debugger.txt"); }

  vtest::TempDir m_dir;
  NiMemTracker* m_tracker = nullptr;
  RecordingAllocator* m_recorder = nullptr;
};

TEST_F(NiMemTrackerTest, GuardsSurroundEachBlock) {
  Start();
  uint8_t* block = static_cast<uint8_t*>(Alloc(10, 4, NI_MEM_ALIGNED_ALLOC));
  ASSERT_NE(block, nullptr);
  // Each guard is as long as the alignment: 4 + 10 + 4 = 18. With the default alignment of 16 the
  // two guards add 32.
  EXPECT_EQ(m_recorder->sizes.back(), 18u);
  // From -4 to 13 this covers the front guard, the ten bytes of the block and the back guard; a
  // fresh block carries the same fill as its guards.
  for (int i = -4; i < 14; ++i) EXPECT_EQ(block[i], 0xBD) << i;
  EXPECT_TRUE(m_tracker->IsValidAddress(block));
  EXPECT_TRUE(m_tracker->IsValidAddress(block + 8));
  // The block ends at 10 and its back guard at 14, so 16 belongs to neither.
  EXPECT_FALSE(m_tracker->IsValidAddress(block + 16));
  EXPECT_FALSE(m_tracker->IsValidAddress(block + 200));
  EXPECT_TRUE(m_tracker->ValidateAllAllocUnits());
  m_tracker->Deallocate(block, NI_MEM_ALIGNED_FREE, NI_MEM_SIZE_UNKNOWN);

  void* standard = Alloc(10);  // the default alignment
  EXPECT_EQ(m_recorder->sizes.back(), 10u + 32);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(standard) % 16, 0u);
  m_tracker->Deallocate(standard, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  Stop();
}

TEST_F(NiMemTrackerTest, CatchesAnOverrun) {
  Start();
  uint8_t* block = static_cast<uint8_t*>(Alloc(10));
  // Index 10 is the first byte of the back guard.
  block[10] = 0;  // one byte past the end
  EXPECT_FALSE(m_tracker->IsValidAddress(block));
  EXPECT_FALSE(m_tracker->ValidateAllAllocUnits());
  EXPECT_EQ(Debugger().find("Memory Overrun Found At Allocation:\n"), 0u);
  // The front guard is damaged and the back one restored, so the next check can fail only because
  // of the front. It asks through an address inside the block, which must lead to the same guards.
  block[-1] = 0;
  block[10] = 0xBD;
  EXPECT_FALSE(m_tracker->IsValidAddress(block + 4));
  // Both guards are intact again before the block is released.
  block[-1] = 0xBD;
  EXPECT_TRUE(m_tracker->IsValidAddress(block + 4));
  m_tracker->Deallocate(block, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  Stop();
}

TEST_F(NiMemTrackerTest, CountsWhatWasNeverWritten) {
  Start();
  uint8_t* block = static_cast<uint8_t*>(Alloc(10));
  std::memset(block, 1, 6);
  m_tracker->Deallocate(block, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  NiMemTracker::Statistics stats = m_tracker->GetStatistics();
  // Six of the ten bytes were overwritten with a value other than the fill; the remaining four
  // count as never used when the block is released.
  EXPECT_EQ(stats.AllocatedButUnusedSize, 4);
  EXPECT_EQ(stats.ActiveAllocCount, 0);
  EXPECT_EQ(stats.TotalActiveSize, 0);
  Stop();
}

TEST_F(NiMemTrackerTest, KeepsStatisticsAndGrowsItsRecords) {
  Start(false, 2, 3);
  const int64_t unit = sizeof(NiAllocUnit);
  // A batch of records costs four bytes on top of the records themselves.
  EXPECT_EQ(m_tracker->GetStatistics().TotalTrackerOverhead, 2 * unit + 4);
  std::vector<void*> blocks;
  for (int i = 0; i < 3; ++i) blocks.push_back(Alloc(100));
  NiMemTracker::Statistics stats = m_tracker->GetStatistics();
  // The third block exceeds the two initial records, so a batch of three is added: five records
  // and twice the four bytes.
  EXPECT_EQ(stats.TotalTrackerOverhead, 5 * unit + 8);
  EXPECT_EQ(stats.PeakTrackerOverhead, stats.TotalTrackerOverhead);
  EXPECT_EQ(stats.ActiveAllocCount, 3);
  EXPECT_EQ(stats.PeakActiveAllocCount, 3);
  // One block counts 100 + 32 + 16 = 148 bytes.
  EXPECT_EQ(stats.TotalActiveSize, 3 * (100 + 32 + 16));  // guards and the size header
  m_tracker->Deallocate(blocks[0], NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  stats = m_tracker->GetStatistics();
  EXPECT_EQ(stats.ActiveAllocCount, 2);
  EXPECT_EQ(stats.PeakActiveAllocCount, 3);
  EXPECT_EQ(stats.TotalAllocCount, 3);
  // Peak and accumulated sizes keep counting the released block.
  EXPECT_EQ(stats.PeakActiveSize, 3 * 148);
  EXPECT_EQ(stats.AccumulatedSize, 3 * 148);
  m_tracker->ResetSummaryStats();
  EXPECT_EQ(m_tracker->GetStatistics().TotalAllocCount, 0);
  // A reset clears the totals, but the record storage still exists and so stays in the overhead.
  EXPECT_EQ(m_tracker->GetStatistics().TotalTrackerOverhead, 5 * unit + 8);
  m_tracker->Deallocate(blocks[1], NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  m_tracker->Deallocate(blocks[2], NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  m_tracker->Deallocate(blocks[2], NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);  // no record: ignored
  Stop();
}

TEST_F(NiMemTrackerTest, ReallocationMovesTheRecord) {
  Start();
  char* block = static_cast<char*>(Alloc(20));
  std::strcpy(block, "tracked text");
  // Size and alignment are passed by reference, so they need variables; the later calls do the
  // same.
  size_t size = 400, alignment = NI_MEM_DEFAULT_ALIGNMENT;
  char* moved = static_cast<char*>(m_tracker->Reallocate(block, size, alignment, NI_MEM_REALLOC, false,
                                                         NI_MEM_SIZE_UNKNOWN, nullptr, -1, nullptr));
  ASSERT_NE(moved, nullptr);
  EXPECT_STREQ(moved, "tracked text");
  EXPECT_EQ(static_cast<uint8_t>(moved[399]), 0xBD);  // the grown part is padded
  EXPECT_TRUE(m_tracker->IsValidAddress(moved));
  EXPECT_TRUE(m_tracker->ValidateAllAllocUnits());
  // A reallocation counts as a further allocation, while the number of live blocks stays at one.
  EXPECT_EQ(m_tracker->GetStatistics().TotalAllocCount, 2);
  EXPECT_EQ(m_tracker->GetStatistics().ActiveAllocCount, 1);

  size_t unknown = 10;
  int foreign = 0;
  // An address without a record is refused with null.
  EXPECT_EQ(m_tracker->Reallocate(&foreign, unknown, alignment, NI_MEM_REALLOC, false, NI_MEM_SIZE_UNKNOWN,
                                  nullptr, -1, nullptr),
            nullptr);
  size_t zero = 0;
  // A new size of zero releases the block and returns null, so no separate release follows.
  EXPECT_EQ(m_tracker->Reallocate(moved, zero, alignment, NI_MEM_REALLOC, false, NI_MEM_SIZE_UNKNOWN, nullptr, -1,
                                  nullptr),
            nullptr);
  EXPECT_EQ(m_tracker->GetStatistics().ActiveAllocCount, 0);
  Stop();
}

TEST_F(NiMemTrackerTest, ReportsLeaksAtShutDown) {
  Start();
  void* clean = Alloc(8);
  m_tracker->Deallocate(clean, NI_MEM_FREE, NI_MEM_SIZE_UNKNOWN);
  m_tracker->Shutdown();
  // A run without leaks writes nothing at all, not even a heading.
  EXPECT_EQ(Debugger(), "");  // nothing to report
  // The tracker can be started again after a shut-down.
  m_tracker->Initialize();

  // The report goes to log channel 0, which has to be enabled before Stop.
  NiLogger::SetOutputToDebugger(0, true);
  Alloc(24);  // leaked: the pools' shut-down takes its memory back
  Stop();
  std::string report = Debugger();
  EXPECT_NE(report.find("//       NiMemTracker Report:\n"), std::string::npos);
  EXPECT_NE(report.find("         There are 1 leaked allocations.\n"), std::string::npos);
  EXPECT_NE(report.find("\nLeaked Memory Report:\n"), std::string::npos);
  // The id is 0 although a block was allocated before the restart, so numbering begins anew. The
  // size is 24 + 32 + 16 = 72.
  EXPECT_NE(report.find("src\\engine\\file.cpp(12) : id = 0\tsize = 72\taddr='0x"), std::string::npos);
}

TEST_F(NiMemTrackerTest, WritesTheXmlLogAndItsStylesheet) {
  Start(true);
  // The block is left allocated so that the log has a unit to list.
  Alloc(24, NI_MEM_DEFAULT_ALIGNMENT);
  Stop();
  std::string log = vtest::ReadFile(m_dir / "NiMemory-Leaks.xml");
  EXPECT_EQ(log.find("<?xml version='1.0' ?>\n<?xml-stylesheet type='text/xsl' href='memoryleak.xsl'?>\n"
                     "<memory_log date='"),
            0u);
  EXPECT_NE(log.find("local)'>\n<active_memory_dump timestamp='"), std::string::npos);
  // The unit shows the 24 bytes requested, whereas the summary's 72 include guards and header.
  // Times vary from run to run, so the checks match the text around them.
  EXPECT_NE(log.find("<alloc_unit id='0' size='24' alloc_time='"), std::string::npos);
  // The short name is what follows the last backslash; the full path is kept beside it.
  EXPECT_NE(log.find("file='file.cpp' line='12' func='Function' long_file='src\\engine\\file.cpp' />"),
            std::string::npos);
  EXPECT_NE(log.find("TotalActiveSize='72' "), std::string::npos);
  EXPECT_NE(log.find("ActiveAllocCount='1' "), std::string::npos);
  const std::string end = "></memory_summary>\n</memory_log>\n";
  EXPECT_EQ(log.substr(log.size() - end.size()), end);
  std::string stylesheet = vtest::ReadFile(m_dir / "memoryleak.xsl");
  EXPECT_NE(stylesheet.find("<title>Memory Leak Report</title>"), std::string::npos);
  EXPECT_NE(stylesheet.find("memory_log/active_memory_dump/alloc_unit"), std::string::npos);
}

TEST(NiMemTrackerText, EscapesForXml) {
  // The apostrophe and the backtick become spaces. The log puts its attributes in single quotes,
  // so an apostrophe left in a value would end it early.
  EXPECT_EQ(NiMemTracker::FormatForXML("a<b>&'c`"), "a&lt;b&gt;&amp; c ");
}

TEST(NiMemTrackerEngine, TracksEngineObjectsWhenInstalled) {
  struct Thing : NiMemObject {
    int values[8];
  };
  NiMemTracker* tracker = new NiMemTracker(new NiStandardAllocator, false, 64, 16, true, true);
  NiEngineStartOptions options(tracker, true);
  // The tracker takes effect here, so the allocations to be counted must come after this call.
  NiStaticDataManager::Init(&options);
  Thing* thing = new Thing;
  Thing* things = new Thing[4];
  void* raw = NiMemAlloc(300);
  // The object, the array and the raw block are three allocations, as the array of four counts
  // once.
  EXPECT_EQ(tracker->GetStatistics().ActiveAllocCount, 3 + 1);  // the system description too
  EXPECT_TRUE(NiMemIsValidAddress(thing));
  delete thing;
  delete[] things;
  NiMemFree(raw);
  // The system description remains until the engine shuts down, which brings the count to 0.
  EXPECT_EQ(tracker->GetStatistics().ActiveAllocCount, 1);
  EXPECT_TRUE(tracker->ValidateAllAllocUnits());
  EXPECT_EQ(NiMemTracker::Get(), tracker);
  NiStaticDataManager::Shutdown();
  EXPECT_EQ(tracker->GetStatistics().ActiveAllocCount, 0);
}

}  // namespace
